#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QProcess;
class QTimer;

// Runs the start-up scripts of /opt/startup one after another, each under a watchdog, and ends
// the process with exit status 0 after the last one.
class ScriptRunner : public QObject
{
    Q_OBJECT
public:
    static ScriptRunner *srPtr();
    explicit ScriptRunner(QObject *parent = nullptr);

    static constexpr int WatchdogMs = 600000;
    // The watchdog limit in force: ten minutes; a sandbox may scale it down through
    // VANTREL_LOADER_WATCHDOG_MS (never on the instrument).
    static int watchdogLimit();
    static bool compareNames(const QString &a, const QString &b);

    void runStartupScripts();
    void runScript(const QString &path);

    // How the process ends; tests put a recorder in place of the C library's exit.
    void setExitHandler(std::function<void(int)> handler) { m_exit = std::move(handler); }

signals:
    void scriptComplete();

public slots:
    void runAllScriptsAndExit();
    void processWatchdog();

private:
    void finishCurrent();
    void advanceFrom(quint64 generation);

    QProcess *m_process = nullptr;
    QTimer *m_watchdog = nullptr;
    QStringList m_scripts;
    quint64 m_generation = 0;
    std::function<void(int)> m_exit;
};
