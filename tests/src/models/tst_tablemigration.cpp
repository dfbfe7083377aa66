/*
 * Checks the migration helper by itself: running the step that belongs to a stored version,
 * dropping a table, and adding columns that an existing table lacks. The step test works with
 * plain callbacks and expected log texts, while the other two change real tables through the
 * default SQLite connection that init() opens in a sandbox.
 */
#include "sandboxfixture.h"
#include "tablemigration.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

class TestTableMigration : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void protocol();
    void dropOfAMissingTableSucceeds();
    void missingColumnsAreAdded();

private:
    SandboxFixture *m_sandbox = nullptr;
};

void TestTableMigration::init()
{
    m_sandbox = new SandboxFixture;
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(m_sandbox->path("/var/VantrelDB"));
    QVERIFY(db.open());
}

void TestTableMigration::cleanup()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    delete m_sandbox;
}

void TestTableMigration::protocol()
{
    int ran = 0;
    // Four outcomes follow from this map and the list {"1.7"}: 1.7 is listed, so nothing runs and
    // the result is true; 1.3 runs its step once; the step of 1.2 reports failure, which run()
    // passes on; 2.5 is in neither and is refused.
    const QMap<QString, TableMigration::Step> steps{{"1.3", [&ran] { ++ran; return true; }},
                                                   {"1.2", [] { return false; }}};
    QTest::ignoreMessage(QtDebugMsg, "Model : Nothing to be done for 1.7");
    QVERIFY(TableMigration::run("Model", "1.7", {"1.7"}, steps));
    QVERIFY(TableMigration::run("Model", "1.3", {"1.7"}, steps));
    QCOMPARE(ran, 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("step from 1.2 failed"));
    QVERIFY(!TableMigration::run("Model", "1.2", {"1.7"}, steps));
    QTest::ignoreMessage(QtWarningMsg, "Model : Migration failed for unknown version 2.5");
    QVERIFY(!TableMigration::run("Model", "2.5", {"1.7"}, steps));
}

void TestTableMigration::dropOfAMissingTableSucceeds()
{
    QVERIFY(TableMigration::dropTable("neverCreatedTable"));
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE oldTable (id INTEGER)"));
    QVERIFY(TableMigration::dropTable("oldTable"));
    QVERIFY(!QSqlDatabase::database().tables().contains("oldTable"));
}

void TestTableMigration::missingColumnsAreAdded()
{
    // A table that does not exist counts as success, not as an error.
    QVERIFY(TableMigration::addMissingColumns("absentTable", {{"a", "INTEGER"}}));
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, a INTEGER)"));
    QVERIFY(q.exec("INSERT INTO t (a) VALUES (7)"));
    // Column a is already there and must be skipped, since SQLite refuses a duplicate column. The
    // 7 read back below shows that the existing row survives.
    QVERIFY(TableMigration::addMissingColumns("t", {{"a", "INTEGER"}, {"b", "varchar(30)"}}));
    QVERIFY(QSqlDatabase::database().record("t").indexOf("b") >= 0);
    QVERIFY(q.exec("SELECT a FROM t") && q.next());
    QCOMPARE(q.value(0).toInt(), 7);
}

QTEST_GUILESS_MAIN(TestTableMigration)
#include "tst_tablemigration.moc"
