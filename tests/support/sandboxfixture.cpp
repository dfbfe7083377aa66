#include "sandboxfixture.h"

#include "commandrunner.h"

#include <QTest>

#include "platformroot.h"

#include <QDir>
#include <QFile>
#include <QProcess>

SandboxFixture::SandboxFixture()
    : m_dir(QDir::tempPath() + QStringLiteral("/vantrel-sandbox-XXXXXX"))
{
    // The flag tells a variable set to an empty string from one not set, so that the destructor
    // can restore either state.
    m_hadPreviousRoot = qEnvironmentVariableIsSet(PlatformRoot::EnvVariable);
    m_previousRoot = qgetenv(PlatformRoot::EnvVariable);
    if (!m_dir.isValid())
        return;
    const int rc = QProcess::execute(QStringLiteral(VANTREL_STANDIN_DIR "/make-sandbox.sh"),
                                     {m_dir.path()});
    m_valid = rc == 0;
    qputenv(PlatformRoot::EnvVariable, m_dir.path().toUtf8());
    // Comes after the variable is set, here and in the destructor, so that the reload meets the
    // new value.
    PlatformRoot::reload();
}

SandboxFixture::~SandboxFixture()
{
    if (m_hadPreviousRoot)
        qputenv(PlatformRoot::EnvVariable, m_previousRoot);
    else
        qunsetenv(PlatformRoot::EnvVariable);
    PlatformRoot::reload();
}

QString SandboxFixture::path(const QString &instrumentPath) const
{
    return m_dir.path() + instrumentPath;
}

QList<QStringList> SandboxFixture::recordedCommands() const
{
    QList<QStringList> calls;
    QFile log(m_dir.path() + QStringLiteral("/commands.log"));
    if (!log.open(QIODevice::ReadOnly))
        return calls;
    const QList<QByteArray> lines = log.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The newline after the last call leaves an empty piece, which is no call; "a\tb\tc" gives
        // three strings.
        if (!line.isEmpty())
            calls.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
    }
    return calls;
}

bool SandboxFixture::waitForQueuedCommands(int timeoutMs)
{
    return QTest::qWaitFor([] { return CommandRunner::queuedCount() == 0; }, timeoutMs);
}

void SandboxFixture::clearRecordedCommands() const
{
    QFile log(m_dir.path() + QStringLiteral("/commands.log"));
    log.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void SandboxFixture::setStandInAnswer(const QString &name, const QByteArray &output, int exitCode) const
{
    QFile out(m_dir.path() + QStringLiteral("/standin/") + name + QStringLiteral(".out"));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(output);
    QFile code(m_dir.path() + QStringLiteral("/standin/") + name + QStringLiteral(".exit"));
    if (code.open(QIODevice::WriteOnly | QIODevice::Truncate))
        code.write(QByteArray::number(exitCode));
}
