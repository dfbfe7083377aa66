// The report store: one row per titration or standardisation (saved again: replaced), a row per
// calibration or measurement save, empty images as NULL, and the schema steps.
#include "modeltestdb.h"
#include "reportmodel.h"

#include <memory>

class TstReportModel : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before each test function and each data row, so every case starts on a
    // database without rows of an earlier one. The time passed in is the start time for the saves.
    void init() { m_db = std::make_unique<ModelTestDb>(QDateTime(QDate(2024, 3, 14), QTime(9, 5))); }
    void cleanup() { m_db.reset(); }

    void titrationSavedTwiceKeepsOneRow();
    void saveKinds_data();
    void saveKinds();
    void migrate_data();
    void migrate();

private:
    // The condition is pasted into the SQL as it stands, so a caller quotes text values itself, as
    // saveKinds() does for reportType. A query that fails gives -1, which keeps a broken statement
    // apart from a count of 0.
    static int count(const QString &where)
    {
        QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM reportSetupTable WHERE ") + where);
        return q.next() ? q.value(0).toInt() : -1;
    }
    std::unique_ptr<ModelTestDb> m_db;
};

void TstReportModel::titrationSavedTwiceKeepsOneRow()
{
    QVERIFY(m_db->isOpen());
    ReportModel model;
    model.setReportString("first");
    model.setGraphString("g1");
    model.setCycleImage1("png1");
    model.setCycleImage2("0");
    model.setDateFormat(1);
    model.setReportValues(7, "Titration", QDateTime(QDate(2024, 3, 14), QTime(9, 5)));
    QVERIFY(model.id() > 0);
    model.setReportString("second");
    model.setGraphString("g2");
    model.setCycleImage1("png2");
    model.setDateFormat(3);
    // The clock moves on a day before the second save, so that the two time columns can be told
    // apart: logTimeStamp keeps 14 March 09:05, while mcreatedAt takes 15 March.
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    model.setReportValues(7, "Titration", QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    QCOMPARE(count("titrationId = 7"), 1);
    // There is no WHERE here: the row read is the one just counted. strftime() brings both times
    // to a fixed form, so the checks do not depend on how the text is stored.
    QSqlQuery q("SELECT reportString, graphString, cycleImage1, cycleImage2 IS NULL, dateFormat, "
                "strftime('%Y-%m-%d %H:%M', logTimeStamp), strftime('%Y-%m-%d', mcreatedAt), standardizationId, "
                "measurementId, calibrationId FROM reportSetupTable");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("second"));
    QCOMPARE(q.value(1).toString(), QString("g1"));          // graph and images of the first save
    QCOMPARE(q.value(2).toByteArray(), QByteArray("png1"));
    QCOMPARE(q.value(3).toInt(), 1);                          // the number 0 is no image
    QCOMPARE(q.value(4).toInt(), 3);
    QCOMPARE(q.value(5).toString(), QString("2024-03-14 09:05"));
    QCOMPARE(q.value(6).toString(), QString("2024-03-15"));
    QCOMPARE(q.value(7).toInt(), 0);
    QCOMPARE(q.value(8).toInt(), 0);
    QCOMPARE(q.value(9).toInt(), 0);
}

// Both saves use the id 12 and differ in time by a minute. Calibrations and measurements add a row
// each time, and a standardisation replaces its own.
void TstReportModel::saveKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("idColumn");
    QTest::addColumn<int>("rowsAfterTwoSaves");
    QTest::newRow("calibration") << "Calibration" << "calibrationId" << 2;
    QTest::newRow("measurement") << "Measurement" << "measurementId" << 2;
    QTest::newRow("standardisation") << "Standardization" << "standardizationId" << 1;
}

void TstReportModel::saveKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, idColumn);
    QFETCH(int, rowsAfterTwoSaves);
    ReportModel model;
    model.setReportString("[[\"a\",1,2,\"b\",3,4,0]]");
    model.setReportValues(12, kind, QDateTime(QDate(2024, 5, 1), QTime(17, 45)));
    model.setReportValues(12, kind, QDateTime(QDate(2024, 5, 1), QTime(17, 46)));
    QCOMPARE(count(idColumn + " = 12"), rowsAfterTwoSaves);
    QCOMPARE(count("reportType = '" + kind + "'"), rowsAfterTwoSaves);
    // The id goes into the column of its kind and must not turn up as a titration's id as well.
    QCOMPARE(count("titrationId = 12"), 0);
}

void TstReportModel::migrate_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rowsLeft");   // -1: the table is gone
    QTest::newRow("1.7") << "1.7" << true << 3;
    QTest::newRow("1.6") << "1.6" << true << 3;
    QTest::newRow("1.5") << "1.5" << true << 1;
    QTest::newRow("1.2") << "1.2" << true << -1;
    QTest::newRow("1.5 without the table") << "1.5" << true << -1;
    QTest::newRow("1.0") << "1.0" << false << 3;
}

void TstReportModel::migrate()
{
    QFETCH(QString, version);
    QFETCH(bool, result);
    QFETCH(int, rowsLeft);
    QSqlQuery q;
    // No ReportModel is built in this case, since that would create the table. The step from 1.5
    // must succeed without one and must not create it either.
    if (QTest::currentDataTag() == QString("1.5 without the table")) {
        QVERIFY(ReportModel::migrate(version));
        QVERIFY(!q.exec("SELECT COUNT(*) FROM reportSetupTable"));
        return;
    }
    if (version == "1.5") {
        // The layout of 1.5: no standardizationId column.
        QVERIFY(q.exec("CREATE TABLE reportSetupTable (id integer primary key AUTOINCREMENT, reportType varchar(20), "
                       "titrationId integer, reportString varchar(20000), measurementId integer, calibrationId integer)"));
    } else {
        // The object is dropped at once; building it is what creates the table for the inserts
        // below.
        ReportModel model;
    }
    for (const char *kind : {"Titration", "Standardization", "Calibration"})
        QVERIFY(q.exec(QString("INSERT INTO reportSetupTable (reportType) VALUES ('%1')").arg(kind)));
    QCOMPARE(ReportModel::migrate(version), result);
    // exec() fails when the table is gone, and that becomes the -1 of the data rows. For 1.0 the
    // step reports false and all three rows stay.
    const bool exists = q.exec("SELECT COUNT(*) FROM reportSetupTable") && q.next();
    QCOMPARE(exists ? q.value(0).toInt() : -1, rowsLeft);
    // The one row left is not enough: the step must also have added the column that the old layout
    // lacks.
    if (version == "1.5")
        QVERIFY(q.exec("SELECT standardizationId FROM reportSetupTable"));
}

QTEST_GUILESS_MAIN(TstReportModel)
#include "tst_reportmodel.moc"
