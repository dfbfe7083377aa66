// The Vantrel program itself, started offscreen in a sandbox root.
#include <algorithm>
#include "programrun.h"
#include "qmlerrorguard.h"
#include "sandboxfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyRootCreatesTheDatabase();
    void secondStartMigratesNothing();
    void startRemovesWhatACutCopyLeft();
    void unknownVersionIsRebuiltAndRestarted();

private:
    // Starts the program, waits until it reaches the event loop, ends it; its log.
    QString startProgram();
    QVariant scalar(const QString &sql);

    SandboxFixture *m_sandbox = nullptr;
};

void TestStartup::initTestCase()
{
    m_sandbox = new SandboxFixture;
    QVERIFY(m_sandbox->isValid());
}

void TestStartup::cleanupTestCase()
{
    delete m_sandbox;
}

QString TestStartup::startProgram()
{
    return ProgramRun::startAndStop(QStringLiteral(VANTREL_PROGRAM), *m_sandbox);
}

QVariant TestStartup::scalar(const QString &sql)
{
    return ProgramRun::scalar(*m_sandbox, sql);
}

static void verifyNoQmlError(const QString &log)
{
    QVERIFY2(!log.contains("did not load"), qPrintable(log));
    for (const QString &line : log.split('\n')) {
        if (QmlErrorGuard::isQmlError(line))
            QFAIL(qPrintable("QML error: " + line));
    }
}

// What every start runs by itself: the bare mount point made read-only, the USB gadget network
// switched on (no computer on the device port is known), the OSTree hash asked for.
static bool isStartupServiceCall(const QStringList &call)
{
    return (call.value(0) == "chmod" && call.value(1) == "444" && call.last().endsWith("/media/usb"))
           || call == QStringList({"connmanctl", "enable", "gadget"})
           || call == QStringList({"ostree", "rev-parse", "qt-os:linux/qt"});
}

static QList<QStringList> withoutStartupServiceCalls(QList<QStringList> calls)
{
    calls.erase(std::remove_if(calls.begin(), calls.end(), isStartupServiceCall), calls.end());
    return calls;
}

void TestStartup::emptyRootCreatesTheDatabase()
{
    const QString log = startProgram();
    QVERIFY2(log.contains("entering the event loop"), qPrintable(log));
    verifyNoQmlError(log);
    QVERIFY(log.contains("new database"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM setupTable").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM systemInfo").toInt(), 1);
    QCOMPARE(scalar("SELECT dbVersion FROM systemInfo").toString(), QString("1.8"));
    QVERIFY(withoutStartupServiceCalls(m_sandbox->recordedCommands()).isEmpty());
}

void TestStartup::secondStartMigratesNothing()
{
    // A database copy for the stick that a kill cut short is gone after the start, under its
    // name and under the one earlier versions gave it.
    const QStringList copies{m_sandbox->path("/var/Vantrel/VantrelDB.tostick"),
                             m_sandbox->path("/var/Vantrel/VantrelDB.stickcopy")};
    for (const QString &copy : copies) {
        QFile left(copy);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("SQLite format 3");
    }
    const QString log = startProgram();
    for (const QString &copy : copies)
        QVERIFY2(!QFile::exists(copy), qPrintable(copy));
    QVERIFY2(log.contains("entering the event loop"), qPrintable(log));
    verifyNoQmlError(log);
    QVERIFY(!log.contains("new database"));
    QVERIFY(!log.contains("migrating", Qt::CaseInsensitive));
    QCOMPARE(scalar("SELECT COUNT(*) FROM systemInfo").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM setupTable").toInt(), 1);
    QVERIFY(withoutStartupServiceCalls(m_sandbox->recordedCommands()).isEmpty());
}

// An update copy from the stick cut by the program's exit or a power loss leaves its temporary
// files in the work folder under the copier's names; the next start removes them, and keeps the
// files that are whole.
void TestStartup::startRemovesWhatACutCopyLeft()
{
    const QStringList parts{m_sandbox->path("/var/Vantrel/.Vantrel_V3.4.1.copy1.part"),
                            m_sandbox->path("/var/Vantrel/.Vantrel_V3.4.1.sig.copy1.part"),
                            m_sandbox->path("/var/Vantrel/.VantrelSlave_v1.30.hex.copy7.part")};
    const QString whole = m_sandbox->path("/var/Vantrel/Vantrel_V3.4.0");
    for (const QString &file : parts + QStringList{whole}) {
        QFile left(file);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(QByteArray(64 * 1024, 'x'));
    }
    const QString log = startProgram();
    QVERIFY2(log.contains("entering the event loop"), qPrintable(log));
    for (const QString &file : parts)
        QVERIFY2(!QFile::exists(file), qPrintable(file));
    QCOMPARE(QFileInfo(whole).size(), qint64(64 * 1024));
    QVERIFY(QFile::remove(whole));
}

void TestStartup::unknownVersionIsRebuiltAndRestarted()
{
    QVERIFY(scalar("UPDATE systemInfo SET dbVersion = '4.2'").isNull());
    QCOMPARE(scalar("SELECT dbVersion FROM systemInfo").toString(), QString("4.2"));
    const QString log = startProgram();
    QVERIFY2(log.contains("entering the event loop"), qPrintable(log));
    verifyNoQmlError(log);
    QVERIFY(QFile::exists(m_sandbox->path("/var/Vantrel/database_backup.json")));
    QCOMPARE(scalar("SELECT dbVersion FROM systemInfo ORDER BY id DESC").toString(), QString("1.8"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM systemInfo").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM setupTable").toInt(), 1);
    const auto calls = withoutStartupServiceCalls(m_sandbox->recordedCommands());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0], QStringList({"systemctl", "restart", "b2qt"}));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
