#include "commandrunner.h"

#include "platformroot.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QQueue>
#include <QThreadStorage>
#include <QTimer>

const QStringList &CommandRunner::knownCommands()
{
    static const QStringList list{
        QStringLiteral("bash"),      QStringLiteral("echo"),         QStringLiteral("grep"),
        QStringLiteral("mount"),     QStringLiteral("umount"),       QStringLiteral("mkdir"),
        QStringLiteral("chmod"),     QStringLiteral("cp"),           QStringLiteral("rm"),
        QStringLiteral("find"),      QStringLiteral("tar"),          QStringLiteral("date"),
        QStringLiteral("/sbin/hwclock"), QStringLiteral("/sbin/reboot"), QStringLiteral("systemctl"),
        QStringLiteral("connmanctl"), QStringLiteral("ostree"),      QStringLiteral("python"),
    };
    return list;
}

QString CommandRunner::standInName(const QString &command)
{
    return QFileInfo(command).fileName();
}

QString CommandRunner::resolve(const QString &command)
{
    if (!knownCommands().contains(command))
        return QString();
    if (!PlatformRoot::isSandboxed())
        return command;
    const QString standIn = PlatformRoot::root() + QStringLiteral("/bin/") + standInName(command);
    return QFileInfo(standIn).isExecutable() ? standIn : QString();
}

static QString refusedReason(const QString &command)
{
    if (!CommandRunner::knownCommands().contains(command))
        return QStringLiteral("unknown program");
    return QStringLiteral("no stand-in in the sandbox");
}

CommandRunner::Result CommandRunner::run(const QString &command, const QStringList &arguments,
                                         int timeoutMs)
{
    Result result;
    const QString program = resolve(command);
    if (program.isEmpty()) {
        qWarning() << "CommandRunner: refused" << command << arguments << "-" << refusedReason(command);
        return result;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        qWarning() << "CommandRunner: could not start" << program << process.errorString();
        return result;
    }
    result.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        result.timedOut = true;
        qWarning() << "CommandRunner:" << command << "did not end within" << timeoutMs << "ms";
        process.kill();
        process.waitForFinished(KillGraceMs);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    if (!result.timedOut)
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QProcess *CommandRunner::start(const QString &command, const QStringList &arguments, QObject *parent)
{
    const QString program = resolve(command);
    if (program.isEmpty()) {
        qWarning() << "CommandRunner: refused" << command << arguments << "-" << refusedReason(command);
        return nullptr;
    }
    auto *process = new QProcess(parent);
    process->start(program, arguments);
    return process;
}

namespace {

CommandRunner::Kill &killForTests()
{
    static CommandRunner::Kill kill;
    return kill;
}

void killProgram(QProcess *process)
{
    if (killForTests())
        killForTests()(process);
    else
        process->kill();
}

struct Job {
    QString command;
    QStringList arguments;
    int timeoutMs = CommandRunner::NoLimit;
    bool hasContext = false;
    QPointer<QObject> context;
    CommandRunner::Done done;
    quint64 id = 0;
};

// One lane of a thread's queue: one program at a time, in the order queued, through QProcess's
// signals, so that the thread's event loop never waits for a program.
class CommandLane : public QObject
{
public:
    CommandLane()
    {
        m_limit.setSingleShot(true);
        connect(&m_limit, &QTimer::timeout, this, &CommandLane::limitReached);
        m_grace.setSingleShot(true);
        connect(&m_grace, &QTimer::timeout, this, &CommandLane::graceOver);
    }

    ~CommandLane() override
    {
        // Nothing is delivered any more once the thread ends.
        m_jobs.clear();
        if (m_process) {
            m_process->disconnect(this);
            // A program running as the thread ends gets a moment to finish, then it is ended.
            if (!m_process->waitForFinished(2000)) {
                killProgram(m_process);
                m_process->waitForFinished(CommandRunner::KillGraceMs);
            }
            if (m_process->state() != QProcess::NotRunning)
                letGo(m_process);
        }
        for (QProcess *process : qAsConst(m_givenUp)) {
            if (process && process->state() != QProcess::NotRunning)
                letGo(process);
        }
    }

    void add(Job job)
    {
        m_jobs.enqueue(std::move(job));
        if (!m_process && !m_startPending) {
            // Never inside the caller's own call: its result comes from the event loop.
            m_startPending = true;
            QTimer::singleShot(0, this, [this] { m_startPending = false; startNext(); });
        }
    }

    bool cancel(quint64 id)
    {
        for (int i = 0; i < m_jobs.size(); ++i) {
            if (m_jobs.at(i).id == id) {
                m_jobs.removeAt(i);
                return true;
            }
        }
        return false;
    }

    int count() const { return m_jobs.size() + (m_process ? 1 : 0); }

private:
    void startNext()
    {
        while (!m_process && !m_jobs.isEmpty()) {
            m_current = m_jobs.dequeue();
            m_result = CommandRunner::Result();
            const QString program = CommandRunner::resolve(m_current.command);
            if (program.isEmpty()) {
                qWarning() << "CommandRunner: refused" << m_current.command << m_current.arguments << "-"
                           << refusedReason(m_current.command);
                deliver();
                continue;
            }
            m_process = new QProcess(this);
            connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart || !m_process)
                    return;
                qWarning() << "CommandRunner: could not start" << m_current.command << m_process->errorString();
                finishCurrent(false);
            });
            connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                    [this](int, QProcess::ExitStatus) { finishCurrent(true); });
            m_process->start(program, m_current.arguments);
            if (m_current.timeoutMs != CommandRunner::NoLimit)
                m_limit.start(m_current.timeoutMs);
        }
    }

    void limitReached()
    {
        QProcess *process = m_process;
        if (!process)
            return;
        // A thread held up past the limit may find the program started, even ended, long
        // before: what it told, not handled yet, is looked at first (an end is delivered from
        // inside the look).
        if (process->state() == QProcess::Starting)
            process->waitForStarted(0);
        if (m_process == process && process->state() == QProcess::Running)
            process->waitForFinished(0);
        if (m_process != process)
            return; // it had ended, or could not start: delivered already
        timedOut(process);
    }

    // Past its limit: killed, and given a short while to end.
    void timedOut(QProcess *process)
    {
        m_result.timedOut = true;
        QDebug warning = qWarning();
        warning << "CommandRunner:" << m_current.command << "did not end within" << m_current.timeoutMs << "ms";
        // A program still starting is killed again once it has started, should the first kill
        // have come too early for it.
        if (process->state() == QProcess::Starting) {
            warning << "(still starting)";
            connect(process, &QProcess::started, process, [process] { killProgram(process); });
        }
        killProgram(process);
        m_grace.start(CommandRunner::KillGraceMs);
    }

    void graceOver()
    {
        QProcess *process = m_process;
        if (!process || process->waitForFinished(0) || m_process != process)
            return;
        giveUp();
    }

    // The program did not end after its kill: delivered as timed out, left to end by itself.
    void giveUp()
    {
        QProcess *process = m_process;
        qWarning() << "CommandRunner:" << m_current.command << "did not end after it was killed; given up";
        m_limit.stop();
        m_grace.stop();
        m_process = nullptr;
        process->disconnect(this);
        // Deleted once it has ended: deleting a running QProcess waits for it.
        connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process, &QObject::deleteLater);
        connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                process->deleteLater();
        });
        m_givenUp.removeAll(nullptr);
        m_givenUp << process;
        m_result.started = true;
        m_result.exitCode = -1;
        deliver();
        startNext();
    }

    // A program that outlives the queue is not waited for (it may never end).
    static void letGo(QProcess *process)
    {
        process->disconnect();
        process->setParent(nullptr);
    }

    void finishCurrent(bool started)
    {
        m_limit.stop();
        m_grace.stop();
        QProcess *process = m_process;
        m_process = nullptr;
        m_result.started = started;
        if (started) {
            m_result.standardOutput = process->readAllStandardOutput();
            m_result.standardError = process->readAllStandardError();
            if (!m_result.timedOut)
                m_result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        }
        process->disconnect(this);
        process->deleteLater();
        deliver();
        startNext();
    }

    void deliver()
    {
        const Job job = m_current;
        m_current = Job();
        if (!job.done || (job.hasContext && !job.context))
            return;
        job.done(m_result);
    }

    QQueue<Job> m_jobs;
    Job m_current;
    CommandRunner::Result m_result;
    QProcess *m_process = nullptr;
    QList<QPointer<QProcess>> m_givenUp;
    QTimer m_limit;
    QTimer m_grace;
    bool m_startPending = false;
};

// The queue of one thread: the ordered lane of every program, and the lane of the restarts and
// reboots the user asked for, which waits for nothing in the first.
class CommandQueue
{
public:
    static CommandQueue *forThisThread()
    {
        static QThreadStorage<CommandQueue *> queues;
        if (!queues.hasLocalData())
            queues.setLocalData(new CommandQueue);
        return queues.localData();
    }

    quint64 add(Job job, bool urgent)
    {
        job.id = ++m_lastId;
        const quint64 id = job.id;
        (urgent ? m_urgent : m_ordered).add(std::move(job));
        return id;
    }

    bool cancel(quint64 id) { return m_ordered.cancel(id) || m_urgent.cancel(id); }
    int count() const { return m_ordered.count() + m_urgent.count(); }

private:
    CommandLane m_ordered;
    CommandLane m_urgent;
    quint64 m_lastId = 0;
};

Job makeJob(const QString &command, const QStringList &arguments, int timeoutMs, QObject *context,
            CommandRunner::Done done)
{
    Job job;
    job.command = command;
    job.arguments = arguments;
    job.timeoutMs = timeoutMs;
    job.hasContext = context != nullptr;
    job.context = context;
    job.done = std::move(done);
    return job;
}

} // namespace

quint64 CommandRunner::queue(const QString &command, const QStringList &arguments, int timeoutMs,
                             QObject *context, Done done)
{
    return CommandQueue::forThisThread()->add(makeJob(command, arguments, timeoutMs, context, std::move(done)), false);
}

quint64 CommandRunner::queueUrgent(const QString &command, const QStringList &arguments, int timeoutMs,
                                   QObject *context, Done done)
{
    return CommandQueue::forThisThread()->add(makeJob(command, arguments, timeoutMs, context, std::move(done)), true);
}

bool CommandRunner::cancel(quint64 job)
{
    return CommandQueue::forThisThread()->cancel(job);
}

int CommandRunner::queuedCount()
{
    return CommandQueue::forThisThread()->count();
}

void CommandRunner::setKillForTests(Kill kill)
{
    killForTests() = std::move(kill);
}
