/*
 * Builds an ordered list of numbered scripts and runs them one at a time, then calls the exit
 * handler with 0 even when some of them failed. runStartupScripts fills m_scripts;
 * runAllScriptsAndExit closes the script before, takes the next name and starts it through
 * runScript. A finish, a failed start and the watchdog lead back there through the event loop, so
 * one must be running. m_process and m_generation together tell which script is current, which
 * keeps a late signal from skipping one.
 */
#include "scriptrunner.h"

#include "platformroot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

static QString scriptFolder()
{
    return PlatformRoot::path(QStringLiteral("/opt/startup/"));
}

ScriptRunner *ScriptRunner::srPtr()
{
    static ScriptRunner *instance = new ScriptRunner;
    return instance;
}

ScriptRunner::ScriptRunner(QObject *parent)
    : QObject(parent)
    , m_exit([](int status) { std::exit(status); })
{
    m_watchdog = new QTimer;
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &ScriptRunner::processWatchdog);
}

int ScriptRunner::watchdogLimit()
{
    if (PlatformRoot::isSandboxed()) {
        bool ok = false;
        const int scaled = qEnvironmentVariableIntValue("VANTREL_LOADER_WATCHDOG_MS", &ok);
        // Zero, a negative value or text that is no number leaves the limit at WatchdogMs.
        if (ok && scaled > 0)
            return scaled;
    }
    return WatchdogMs;
}

// Numbered names compare by value, so 010_ comes before 020_, and both come before a name without
// a number. Two names with the same number, or with none, count as equal, and the stable sort then
// keeps their order from the directory listing.
bool ScriptRunner::compareNames(const QString &a, const QString &b)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+)_"));
    const QRegularExpressionMatch ma = number.match(a);
    const QRegularExpressionMatch mb = number.match(b);
    if (ma.hasMatch() && mb.hasMatch())
        return ma.captured(1).toLongLong() < mb.captured(1).toLongLong();
    return ma.hasMatch();
}

void ScriptRunner::runStartupScripts()
{
    QStringList list = QDir(scriptFolder()).entryList({QStringLiteral("???_*.sh")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                      QDir::Name | QDir::IgnoreCase);
    std::stable_sort(list.begin(), list.end(), &ScriptRunner::compareNames);
    qDebug() << "Scripts Found:" << list;
    m_scripts = list;
    runAllScriptsAndExit();
}

void ScriptRunner::finishCurrent()
{
    // Stopped first, so that the limit of the script that ended cannot fire against the next one.
    m_watchdog->stop();
    if (!m_process)
        return;
    QProcess *p = m_process;
    m_process = nullptr;
    // A process that never started has no exit of its own, so its exit code and status cannot be
    // used to judge it.
    const bool started = p->error() != QProcess::FailedToStart;
    if (started && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && p->state() == QProcess::NotRunning) {
        qDebug().noquote() << "Script " + p->program() + " complete";
        qDebug().noquote() << p->readAllStandardOutput();
    } else {
        qDebug().noquote() << "Startup script " + p->program() + " failed: " + QString::fromLocal8Bit(p->readAllStandardError())
                                  + (started ? QString() : p->errorString());
        qDebug().noquote() << p->readAllStandardOutput();
        qDebug() << p->exitCode() << (p->exitStatus() == QProcess::NormalExit && started ? "NormalExit" : "CrashExit");
    }
    disconnect(p, nullptr, this, nullptr);
    // Deleted from the event loop, because this may be running inside the process's own finished
    // signal.
    p->deleteLater();
}

void ScriptRunner::runAllScriptsAndExit()
{
    finishCurrent();
    static const QRegularExpression numbered(QStringLiteral("^(\\d\\d\\d)_"));
    if (m_scripts.isEmpty()) {
        m_exit(0);
        return;
    }
    QString name = m_scripts.takeFirst();
    // The file pattern takes any three characters before the underscore, so abc_x.sh is listed and
    // dropped here. The last name taken may be unnumbered too, hence the test after the loop.
    while (!numbered.match(name).hasMatch() && !m_scripts.isEmpty())
        name = m_scripts.takeFirst();
    if (!numbered.match(name).hasMatch()) {
        m_exit(0);
        return;
    }
    m_watchdog->start(watchdogLimit());
    runScript(scriptFolder() + name);
}

// Each end of a script (its finish, a failed start, the watchdog) advances the list once: only
// the process that is still the current one may do so.
void ScriptRunner::advanceFrom(quint64 generation)
{
    if (m_process && generation == m_generation)
        runAllScriptsAndExit();
}

void ScriptRunner::runScript(const QString &path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto *p = new QProcess;
    m_process = p;
    // Captured by value below: a callback of script 3 that arrives while script 4 runs carries 3
    // and is ignored by advanceFrom.
    const quint64 gen = ++m_generation;
    p->setWorkingDirectory(scriptFolder());
    connect(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this, gen]() { advanceFrom(gen); });
    // A script that cannot start reports no end: fail it at once instead of waiting for the watchdog.
    connect(p, &QProcess::errorOccurred, this, [this, gen](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            QTimer::singleShot(0, this, [this, gen]() { advanceFrom(gen); });
    });
    // The script itself is the program, with no arguments and no shell.
    p->start(path, QStringList());
    qDebug().noquote() << "Running: " + path;
}

void ScriptRunner::processWatchdog()
{
    qDebug() << "ERROR: Script timeout!  Killing script and continuing.";
    QProcess *p = m_process;
    if (!p) {
        runAllScriptsAndExit();
        return;
    }
    const quint64 gen = m_generation;
    // A process that is not running will send no finished signal after a kill, so the list moves
    // on at once.
    if (p->state() == QProcess::NotRunning) {
        advanceFrom(gen);
        return;
    }
    p->kill();
    // The kill reports the end through finished(); advance here if it does not come soon.
    QTimer::singleShot(2000, this, [this, gen]() { advanceFrom(gen); });
}
