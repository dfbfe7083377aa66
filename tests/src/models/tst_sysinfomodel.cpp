/*
 * Runs the system information model against an SQLite file that is new for each test: reading the
 * stored version, choosing the current row, saving single values and adding columns to an older
 * table. init() freezes the clock and opens the default connection inside a sandbox, and cleanup()
 * takes these down in reverse. The model calls get no connection passed in, so they depend on that
 * default connection being open.
 */
#include "clock.h"
#include "sandboxfixture.h"
#include "sysinfomodel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

class TestSysInfoModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newDatabaseHasNoVersion();
    void newestRowIsCurrent();
    void settersSaveOnlyChanges();
    void migrationAddsMissingColumns();

private:
    int rows();
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TestSysInfoModel::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0)));
    m_sandbox = std::make_unique<SandboxFixture>();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(m_sandbox->path("/var/VantrelDB"));
    QVERIFY(db.open());
}

void TestSysInfoModel::cleanup()
{
    QSqlDatabase::database().close();
    // The temporary handle used for closing is gone by the end of its own statement, so nothing
    // refers to the connection any more when it is removed.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    m_sandbox.reset();
    Clock::clearFixed();
}

int TestSysInfoModel::rows()
{
    QSqlQuery q("SELECT COUNT(*) FROM systemInfo");
    // -1 marks a failed query, which keeps it apart from a table with 0 rows.
    return q.next() ? q.value(0).toInt() : -1;
}

void TestSysInfoModel::newDatabaseHasNoVersion()
{
    // Both flags start at the opposite of what is expected, so the call must really write them for
    // the test to pass.
    bool hasTable = true, readable = false;
    QCOMPARE(SysInfoModel::storedDatabaseVersion(&hasTable, &readable), QString());
    QVERIFY(!hasTable);
    QVERIFY(readable);
    SysInfoModel info;
    QVERIFY(info.recordNewRow());
    QCOMPARE(SysInfoModel::storedDatabaseVersion(&hasTable), QString("1.8"));
    QVERIFY(hasTable);
    QCOMPARE(info.appVersion(), QString("V3.4.0"));
    QCOMPARE(SysInfoModel::currentDatabaseVersion, QString("1.8"));
}

void TestSysInfoModel::newestRowIsCurrent()
{
    QVERIFY(SysInfoModel::createTable());
    QSqlQuery q;
    // The row that should win comes first and has the lower version. Picking by highest id or
    // highest dbVersion would return 'OLD' with 1.7; picking by timestamp gives 'NEW' with 1.6.
    QVERIFY(q.exec("INSERT INTO systemInfo (dbVersion, mfgSerialNum, timestamp) VALUES "
                   "('1.6', 'NEW', '2026-05-01T08:00:00.000'), ('1.7', 'OLD', '2025-01-01T08:00:00.000')"));
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QString("1.6"));
    SysInfoModel info;
    QVERIFY(info.load());
    QCOMPARE(info.mfgSerialNum(), QString("NEW"));
    QCOMPARE(info.dbVersion(), QString("1.6"));
}

void TestSysInfoModel::settersSaveOnlyChanges()
{
    SysInfoModel info;
    QVERIFY(info.load());
    QVERIFY(info.recordNewRow());
    QSignalSpy changed(&info, &SysInfoModel::valueChanged);
    info.setMspVersion("2.14");
    info.setMspVersion("2.14");
    info.setMfgSerialNum("Q5D-0042");
    info.setOsTreeHash("abc123");
    // Four setter calls give three signals, because the second "2.14" changes nothing. The row
    // count of 1 below shows that they update the row made by recordNewRow() and add none.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(rows(), 1);
    SysInfoModel reread;
    QVERIFY(reread.load());
    QCOMPARE(reread.mspVersion(), QString("2.14"));
    QCOMPARE(reread.mfgSerialNum(), QString("Q5D-0042"));
    QCOMPARE(reread.osTreeHash(), QString("abc123"));
}

void TestSysInfoModel::migrationAddsMissingColumns()
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE systemInfo (id INTEGER PRIMARY KEY AUTOINCREMENT, dbVersion varchar(30), "
                   "mfgSerialNum varchar(40), timestamp DATETIME)"));
    QVERIFY(q.exec("INSERT INTO systemInfo (dbVersion, mfgSerialNum, timestamp) VALUES ('1.5', 'SN', '2024-01-01T00:00:00.000')"));
    QVERIFY(SysInfoModel::migrate("1.5"));
    QVERIFY(QSqlDatabase::database().record("systemInfo").indexOf("osTreeHash") >= 0);
    // The expected warning must be announced before the call that logs it; QtTest also fails the
    // test if it never arrives.
    QTest::ignoreMessage(QtWarningMsg, "SysInfoModel : Migration failed for unknown version 7.0");
    QVERIFY(!SysInfoModel::migrate("7.0"));
    SysInfoModel info;
    QVERIFY(info.load());
    QCOMPARE(info.mfgSerialNum(), QString("SN"));
}

QTEST_GUILESS_MAIN(TestSysInfoModel)
#include "tst_sysinfomodel.moc"
