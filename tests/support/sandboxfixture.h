#pragma once

#include <QStringList>
#include <QTemporaryDir>

// A fresh sandbox root: the instrument folders, one recording stand-in per instrument
// program, and VANTREL_SANDBOX_ROOT pointing at it for this process. Create one per test
// case (or per test program) before any object that reads a path.
class SandboxFixture
{
public:
    SandboxFixture();
    ~SandboxFixture();

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }
    // The real location of an instrument path inside this sandbox.
    QString path(const QString &instrumentPath) const;

    // The calls the stand-ins recorded, one per line: name and arguments.
    QList<QStringList> recordedCommands() const;
    void clearRecordedCommands() const;
    // Runs the event loop until every program queued through CommandRunner::queue has
    // delivered its result; false when that takes longer than timeoutMs.
    static bool waitForQueuedCommands(int timeoutMs = 20000);
    // Scripts a stand-in's next answers (standard output and exit code).
    void setStandInAnswer(const QString &name, const QByteArray &output, int exitCode = 0) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousRoot;
    bool m_hadPreviousRoot = false;
    bool m_valid = false;
};
