#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QProcess;

// Runs the instrument's external programs, always with an argument list (never a shell line
// built from data). Only the programs in knownCommands() can be run. In a sandbox each one is
// replaced by the stand-in <root>/bin/<name>, which records its argument vector; a program
// without a stand-in is refused with a warning and never run on the host.
class CommandRunner
{
public:
    struct Result {
        bool started = false;
        bool timedOut = false;
        int exitCode = -1;
        QByteArray standardOutput;
        QByteArray standardError;
        bool ok() const { return started && !timedOut && exitCode == 0; }
    };

    static constexpr int NoLimit = -1;

    // Programs as the instrument names them ("mount", "/sbin/reboot", "python", ...).
    static const QStringList &knownCommands();

    // The file that would run for a program: the program itself on the instrument, the
    // stand-in in a sandbox; empty when the program is not known or has no stand-in.
    static QString resolve(const QString &command);

    // The stand-in's name inside <root>/bin ("/sbin/hwclock" -> "hwclock").
    static QString standInName(const QString &command);

    // Runs and waits up to timeoutMs (NoLimit: until it ends). Not for the application's GUI
    // thread: it waits for the program (tests use it).
    static Result run(const QString &command, const QStringList &arguments,
                      int timeoutMs = 30000);

    using Done = std::function<void(const Result &)>;

    // After the kill at a program's limit, how long it has to end before it is given up.
    static constexpr int KillGraceMs = 1000;

    // Queues the program and returns at once: the programs queued this way run one at a time,
    // in the order they were queued, each killed at timeoutMs (NoLimit: none). `done` is
    // called with the result from the event loop of the queuing thread once the program has
    // ended, timed out or was refused; never when `context` has been destroyed by then (a
    // null context: always). Results arrive in the order the programs were queued. A program
    // still starting at its limit is killed as soon as it can be; one that has not ended
    // KillGraceMs after the kill (stuck in the kernel, as a mount of a failing stick can be) is
    // delivered as timed out and left to end by itself, and the queue goes on.
    // Returns the job's number for cancel().
    static quint64 queue(const QString &command, const QStringList &arguments, int timeoutMs,
                         QObject *context = nullptr, Done done = Done());
    // As queue(), for a restart or reboot the user asked for: it runs at once, beside whatever
    // queue() runs and ahead of what waits there (the stick's programs), so it waits behind no
    // program. Such programs run one at a time among themselves.
    static quint64 queueUrgent(const QString &command, const QStringList &arguments, int timeoutMs,
                               QObject *context = nullptr, Done done = Done());
    // Takes a queued program out of the queue if it has not started yet (its `done` is never
    // called then); false when it has started or ended already.
    static bool cancel(quint64 job);
    // How many queued programs have not delivered their result yet (this thread's queue).
    static int queuedCount();

    using Kill = std::function<void(QProcess *)>;
    // Tests only: what the queue does to a program at its limit (by default QProcess::kill,
    // SIGKILL). A kill that does nothing stands for a program that SIGKILL does not end, such as
    // a mount stuck in the kernel; an empty one restores SIGKILL.
    static void setKillForTests(Kill kill);

    // Starts without waiting; the caller connects to the process's signals. Null when the
    // program is refused. The process is a child of parent.
    static QProcess *start(const QString &command, const QStringList &arguments, QObject *parent);
};
