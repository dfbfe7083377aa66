/*
 * Runs LogTableRing against an SQLite file: creating the table, inserting, counting, the notice,
 * trimming the oldest entry and dropping the table on migration. init() gives each test a new
 * database on Qt's default connection, which the helpers' queries use without being handed it.
 * runTable is there from init(), but demoLogTable exists only once a test has called probe().
 * save() chains insert, count, notice and trim in that order, and the expected numbers depend on
 * the count coming before the trim.
 */
#include "logtablering.h"
#include "sandboxfixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// The shared ring on a small stand-in log (capacity 5, notice above 3 rows) with one
// dependent table, so that every branch of the ring shows without a hundred saves.
class tst_LogTableRing : public QObject
{
    Q_OBJECT

private:
    // Owned by this class: made in init(), deleted in cleanup(). ring.db lies under its root, so
    // the connection has to be closed before it goes.
    SandboxFixture *m_sandbox = nullptr;
    const QString m_create = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS demoLogTable (id integer primary key AUTOINCREMENT, "
        "runId integer, note varchar(30), logCreatedAt DATETIME)");

    // The numbers are, in order, the initial id, the capacity, the row count above which a notice
    // is due, and the notice code.
    LogTableRing ring() const { return LogTableRing(QStringLiteral("demoLogTable"), 900001, 5, 3, 4); }

    static int count(const QString &sql)
    {
        // A failed query gives -1, which keeps "no such table" apart from a table with 0 rows.
        QSqlQuery q;
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    static QList<int> ids(const QString &table)
    {
        // Ascending order makes the result comparable with a literal list; a failed query just
        // gives an empty one.
        QList<int> out;
        QSqlQuery q(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(table));
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }

    // One save as a log model drives it: insert, count and notice, trim with the dependents.
    struct Outcome { int id; int rows; bool notice; bool trimmed; };
    Outcome save(const LogTableRing &r, int runId, bool notificationOn)
    {
        // The run row goes in first and does not depend on the log insert, so it stays behind when
        // that insert fails.
        Outcome o{};
        LogTableRing::exec(QStringLiteral("INSERT INTO runTable (id) VALUES (:id)"), {{":id", runId}});
        o.id = r.insert({{QStringLiteral("runId"), runId},
                         {QStringLiteral("note"), QStringLiteral("run %1").arg(runId)},
                         {QStringLiteral("logCreatedAt"), QStringLiteral("2026-12-21T10:00:00.000")}},
                        QStringLiteral("demoLog Save err"));
        // Counted with the new row in and before the trim, so a save past the capacity reports 6
        // rows, not 5.
        o.rows = r.rowCount();
        o.notice = r.noticeDue(o.rows, notificationOn);
        // The callback does the deleting, first the log row and then its run. It finds the id as
        // value 0 because the column list starts with id, and it needs runId in that list to reach
        // the dependent row.
        o.trimmed = r.trim(o.id, QStringLiteral("id, runId"), [](const QSqlRecord &oldest) {
            LogTableRing::exec(QStringLiteral("DELETE FROM demoLogTable WHERE id=:ID"),
                               {{":ID", oldest.value(0)}});
            LogTableRing::exec(QStringLiteral("DELETE FROM runTable WHERE id=:ID"),
                               {{":ID", oldest.value(QStringLiteral("runId"))}});
        });
        return o;
    }

private slots:
    void init()
    {
        m_sandbox = new SandboxFixture;
        QVERIFY(m_sandbox->isValid());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_sandbox->root() + QStringLiteral("/ring.db"));
        QVERIFY(db.open());
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE runTable (id integer primary key)")));
    }

    void cleanup()
    {
        // Close, remove the connection, then delete the sandbox: the database file must no longer
        // be in use when its directory goes. The QSqlDatabase handle here is a temporary, so none
        // is left when removeDatabase() runs.
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        delete m_sandbox;
        m_sandbox = nullptr;
    }

    void probeCreatesMissingTableAndKeepsExisting()
    {
        const LogTableRing r = ring();
        QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE name='demoLogTable'"), 0);
        r.probe(m_create);
        QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE name='demoLogTable'"), 1);
        QCOMPARE(save(r, 1, false).id, 1);
        // The second probe meets a table with one row; the count of 1 after it shows that the
        // table was not created afresh.
        r.probe(m_create);
        QCOMPARE(count("SELECT count(*) FROM demoLogTable"), 1);
        QCOMPARE(r.initialId(), 900001);
        QCOMPARE(r.capacity(), 5);
        QCOMPARE(r.noticeCode(), 4);
    }

    void insertNamesColumnsInOrder()
    {
        const LogTableRing r = ring();
        r.probe(m_create);
        QCOMPARE(r.insert({{QStringLiteral("runId"), 7}, {QStringLiteral("note"), QStringLiteral("x")}},
                          QStringLiteral("err")), 1);
        QSqlQuery q(QStringLiteral("SELECT runId, note, logCreatedAt FROM demoLogTable"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 7);
        QCOMPARE(q.value(1).toString(), QStringLiteral("x"));
        // logCreatedAt was not among the inserted pairs, so it stays NULL instead of shifting the
        // other values.
        QVERIFY(q.value(2).isNull());
    }

    void failedInsertGivesNoIdAndNoTrim()
    {
        const LogTableRing r = ring();          // table never created
        // The expected debug message is part of the test: if it does not come, QtTest reports a
        // failure.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^demoLog Save err"));
        const Outcome o = save(r, 1, true);
        QCOMPARE(o.id, 0);
        QCOMPARE(o.rows, -1);                   // no table, no count
        QVERIFY(!o.notice);
        QVERIFY(!o.trimmed);
        QCOMPARE(count("SELECT count(*) FROM runTable"), 1);
    }

    void ringNoticeAndTrim()
    {
        const LogTableRing r = ring();
        r.probe(m_create);
        for (int i = 1; i <= 5; ++i) {
            const Outcome o = save(r, 100 + i, true);
            QCOMPARE(o.id, i);
            QCOMPARE(o.rows, i);
            // Saves 1 to 3 give no notice; saves 4 and 5 do, with 4 and 5 rows counted.
            QCOMPARE(o.notice, i > 3);
            QVERIFY(!o.trimmed);
        }
        // Past the capacity: counted before the trim (6 rows), then the oldest goes with its run.
        Outcome o = save(r, 106, false);
        QCOMPARE(o.id, 6);
        QCOMPARE(o.rows, 6);
        QVERIFY(!o.notice);                     // switch off
        QVERIFY(o.trimmed);
        QCOMPARE(ids("demoLogTable"), (QList<int>{2, 3, 4, 5, 6}));
        QCOMPARE(ids("runTable"), (QList<int>{102, 103, 104, 105, 106}));

        // Single rows removed: the test is on the id, so the next save still trims.
        LogTableRing::exec(QStringLiteral("DELETE FROM demoLogTable WHERE id IN (3, 4)"));
        // The log holds 2, 5 and 6 here, and the save adds 7, so only 4 rows are counted. The id
        // is still past the capacity: 7 - 5 = 2, so entry 2 goes although the table is not full.
        o = save(r, 107, true);
        QCOMPARE(o.id, 7);
        QCOMPARE(o.rows, 4);
        QVERIFY(o.notice);                      // 4 > 3
        QVERIFY(o.trimmed);
        QCOMPARE(ids("demoLogTable"), (QList<int>{5, 6, 7}));
        // Runs 103 and 104 are still in runTable, because the direct DELETE above touched the log
        // table alone.
        QVERIFY(!ids("runTable").contains(102));
    }

    void trimOfEmptyTableEnds()
    {
        const LogTableRing r = ring();
        r.probe(m_create);
        bool called = false;
        // Id 50 is far past the capacity of 5, but there is no oldest row to hand over, so the
        // callback is not run and the result is false.
        QVERIFY(!r.trim(50, QStringLiteral("id"), [&](const QSqlRecord &) { called = true; }));
        QVERIFY(!called);
    }

    void migrateByDrop_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("tableKept");
        // The first version list keeps the table and the second drops it, both with true. A
        // version in neither list, whether older (0.9) or newer (1.8), gives false and leaves the
        // table alone.
        QTest::newRow("listed") << "1.7" << true << true;
        QTest::newRow("old") << "1.2" << true << false;
        QTest::newRow("unknown older") << "0.9" << false << true;
        QTest::newRow("current") << "1.8" << false << true;
    }

    void migrateByDrop()
    {
        QFETCH(QString, version);
        QFETCH(bool, result);
        QFETCH(bool, tableKept);
        ring().probe(m_create);
        QCOMPARE(LogTableRing::migrateByDrop("Demo", "demoLogTable", version, {"1.7", "1.6"},
                                             {"1.1", "1.2", "1.3"}), result);
        QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE name='demoLogTable'"),
                 tableKept ? 1 : 0);
    }

    void dropOfMissingTableSucceeds()
    {
        // The version asks for a drop, but probe() was not called; a table that is already absent
        // counts as success.
        QVERIFY(LogTableRing::migrateByDrop("Demo", "demoLogTable", "1.1", {}, {"1.1"}));
    }
};

QTEST_GUILESS_MAIN(tst_LogTableRing)
#include "tst_logtablering.moc"
