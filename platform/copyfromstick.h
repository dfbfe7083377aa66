#pragma once

#include "folderhandle.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

// Copies files off the stick: files of a folder held open (the stick's top folder) into a folder
// of the instrument, each whole or not at all, on a thread of its own: the thread that starts it
// waits for no read of the stick. Each file is opened through the folder's descriptor (a link is
// not followed, a FIFO or a device never blocks the open) and judged as opened: only regular
// files are copied. The copy has a deadline that follows the bytes to copy; past it, it is given
// up and says so. Its thread cannot be stopped inside a read or an open of a stick that no
// longer answers: it ends when that returns, removes what it wrote and never puts a file in
// place; until then it holds the stick's folder and the files it opened, and no copy starts.
// Each copy writes under temporary names of its own, so a thread given up never touches what a
// later one writes (".NAME.copyN.part"). The thread is never waited for, not even at the
// program's exit: what a copy cut by the exit or a power loss leaves is a stale temporary file,
// which its owner sweeps from the folder at the next start (WholeFile::removeStaleParts).
class CopyFromStick : public QObject
{
    Q_OBJECT
public:
    enum Outcome {
        Copied,   // every file lies whole in the target folder
        Failed,   // a file was not a regular one, could not be read or written
        TimedOut, // the copy did not end within its deadline
    };
    Q_ENUM(Outcome)

    explicit CopyFromStick(QObject *parent = nullptr);
    ~CopyFromStick() override;

    // Starts the copy of `names` (plain names in `from`) into the folder `to`, at most `bytes` in
    // all (what a look at them found; the files as opened may not hold more), within
    // deadlineMs(bytes); finished() follows once, from the event loop. False (and nothing
    // follows) when a copy is running, or the thread of one given up still reads the stick.
    bool start(FolderHandle from, const QStringList &names, const QString &to, qint64 bytes);
    // A copy is running: its end has not been told yet.
    bool isRunning() const { return m_state != nullptr; }
    // The thread of a copy given up has not ended yet: it still holds the stick's folder and
    // the files it opened (a mount it keeps busy).
    bool isStillReading() const;
    // The time a copy of that many bytes is given, in milliseconds.
    static int deadlineMs(qint64 bytes);

    // Tests only: every deadline is this many milliseconds (0: the deadline of the bytes).
    static void setDeadlineForTests(int ms);

signals:
    void finished(CopyFromStick::Outcome outcome);

private:
    struct State;
    Q_INVOKABLE void workerDone();
    void end(Outcome outcome);

    std::shared_ptr<State> m_state;
    // The last copy given up, until its thread has ended.
    std::shared_ptr<State> m_givenUp;
    QTimer m_deadline;
};
