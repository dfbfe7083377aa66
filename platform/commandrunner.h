#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

    // Runs and waits up to timeoutMs (NoLimit: until it ends).
    static Result run(const QString &command, const QStringList &arguments,
                      int timeoutMs = 30000);

    // Starts without waiting; the caller connects to the process's signals. Null when the
    // program is refused. The process is a child of parent.
    static QProcess *start(const QString &command, const QStringList &arguments, QObject *parent);
};
