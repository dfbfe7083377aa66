#pragma once

#include "sandboxfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

// Helpers the loader's tests share: a stick in the sandbox, the OSTree stand-ins, waiting.
namespace LoaderTest {

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

// A stick in the port: the device node /dev/sda1 (a FIFO) and the folder the mount stand-in shows.
inline QString insertStick(const SandboxFixture &sb)
{
    QProcess::execute(QStringLiteral("mkfifo"), {sb.path(QStringLiteral("/dev/sda1"))});
    const QString folder = sb.root() + QStringLiteral("/sticks/stick");
    QDir().mkpath(folder);
    return folder;
}

inline void pullStick(const SandboxFixture &sb)
{
    QFile::remove(sb.path(QStringLiteral("/dev/sda1")));
}

// <root>/bin/ostree: the scripted stand-in of this folder, or the real tool.
inline void useScriptedOstree(const SandboxFixture &sb)
{
    const QString bin = sb.root() + QStringLiteral("/bin/ostree");
    QFile::remove(bin);
    QFile::link(QStringLiteral(LOADER_TEST_DIR "/scripted-ostree.sh"), bin);
}

inline void useRealOstree(const SandboxFixture &sb)
{
    const QString bin = sb.root() + QStringLiteral("/bin/ostree");
    QFile::remove(bin);
    QFile::link(QStringLiteral("/usr/bin/ostree"), bin);
}

inline void scriptOstree(const SandboxFixture &sb, const QString &sub, int exitCode, const QByteArray &out = {},
                         double delaySeconds = 0)
{
    const QString base = sb.root() + QStringLiteral("/standin/ostree-") + sub;
    writeFile(base + QStringLiteral(".exit"), QByteArray::number(exitCode));
    writeFile(base + QStringLiteral(".out"), out);
    if (delaySeconds > 0)
        writeFile(base + QStringLiteral(".delay"), QByteArray::number(delaySeconds));
    else
        QFile::remove(base + QStringLiteral(".delay"));
}

inline bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
    return true;
}

// Asks a question that answers from the event loop and waits for the answer:
// QCOMPARE(answer([&](auto done) { updater.checkUSBForUpdates(done); }), Yes).
constexpr int Yes = 1;
constexpr int No = 0;
constexpr int NoAnswer = -1;
inline int answer(const std::function<void(std::function<void(bool)>)> &ask, int ms = 60000)
{
    auto got = std::make_shared<int>(NoAnswer);
    ask([got](bool a) { *got = a ? Yes : No; });
    waitFor([got]() { return *got != NoAnswer; }, ms);
    return *got;
}

inline QList<QStringList> callsOf(const SandboxFixture &sb, const QString &program)
{
    QList<QStringList> out;
    for (const QStringList &c : sb.recordedCommands())
        if (!c.isEmpty() && c.first() == program)
            out.append(c);
    return out;
}

// Runs a real program and returns its trimmed standard output.
inline QString output(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace LoaderTest
