#include "commandrunner.h"

#include "platformroot.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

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
        process.waitForFinished(1000);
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
