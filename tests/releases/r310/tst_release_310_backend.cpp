// The back end of release 3.1.0: its schema (version 1.7, directMeasureTable with its one
// placeholder row, a plain integer method id), the log deletion that keeps the run records,
// and the method-results PDF on the stick with its file-name rule.
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"
#include "calibrationlogmodel.h"
#include "directmeasuremodel.h"
#include "reportcontroller.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "stickmount.h"
#include "sysinfomodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "usbdisk.h"
#include "vantrel_release.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>
#include <memory>

// Drives the data manager, the record models and the report controller against a database in a
// sandbox and checks the results with direct SQL, the meta-object system and the PDF files on a
// simulated stick. The sandbox, the database and the data manager are set up once and shared, so
// rows written by one test stay for the next unless it removes them. Tests therefore compare
// counts taken before and after, or use method ids of their own. PDF tests go through the mounted
// stick and look at its folder afterwards.
static_assert(VANTREL_HAS_DIRECT_MEASURE_RECORDS && VANTREL_HAS_METHOD_RESULTS_PDF && !VANTREL_HAS_BURETTE_REFILL_SPLIT,
              "built against release 3.1.0");

class TestRelease310Backend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void schema();
    void directMeasureMigration_data();
    void directMeasureMigration();
    void cycleHasNoDirectMeasures();
    void deleteTitrationLogKeepsTheRuns();
    void deleteLogsLeavesTheCalibrationLog();
    void standardisedByExistence();
    void methodReportOnTheStick();
    void methodReportNameRule_data();
    void methodReportNameRule();
    void methodReportConcentrationInUse_data();
    void methodReportConcentrationInUse();

private:
    static int count(const QString &sql);
    QString stick() const { return m_sandbox->root() + QStringLiteral("/sticks/stick"); }
    void report(const QString &reportType, const QString &filename);

    std::unique_ptr<SandboxFixture> m_sandbox;
    DataManagerBase *m_dm = nullptr;
    TitrationLogModel *m_log = nullptr;
};

// Returns the first column of the first row, or -1 when the query fails or yields no row, so a
// missing table cannot pass for an empty one. It also serves to read a single integer, such as an
// id.
int TestRelease310Backend::count(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

void TestRelease310Backend::initTestCase()
{
    // The sandbox comes first because the database, the data manager and the stick folder are
    // opened or created after it and are meant to live inside it.
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    m_dm = DataManagerBase::dmPtr();
    m_log = new TitrationLogModel(this);
    ResourceManager::rmPtr();
    QDir().mkpath(stick());
    // A FIFO is a special file that can be made without root rights, unlike a block device node.
    QCOMPARE(mkfifo(QFile::encodeName(m_sandbox->path("/dev/sda1")).constData(), 0600), 0);
}

void TestRelease310Backend::cleanupTestCase()
{
    // Closed here, while the sandbox still exists; it goes with the test object, after this
    // function.
    DatabaseConnection::close();
}

void TestRelease310Backend::schema()
{
    QCOMPARE(SysInfoModel::currentDatabaseVersion, QString("1.7"));
    // One placeholder row, written once, loaded into the data manager's record.
    QCOMPARE(count("SELECT COUNT(*) FROM directMeasureTable"), 1);
    const int id = count("SELECT id FROM directMeasureTable");
    // The id is accepted anywhere from 10000 to 15000, both ends included, so later checks compare
    // with the value read and not with a constant.
    QVERIFY2(id >= 10000 && id <= 15000, qPrintable(QString::number(id)));
    QVERIFY(m_dm->directMeasureModel());
    QCOMPARE(m_dm->directMeasureModel()->id(), id);
    QCOMPARE(m_dm->directMeasureModel()->mcreatedAt(), m_dm->directMeasureModel()->mupdatedAt());
    // A second model must take over the existing row: the count stays 1 and the id is the same.
    DirectMeasureModel second;
    QCOMPARE(count("SELECT COUNT(*) FROM directMeasureTable"), 1);
    QCOMPARE(second.id(), id);
    // The method table keeps a plain integer id.
    QSqlQuery q("SELECT sql FROM sqlite_master WHERE name = 'methodSetupTable'");
    QVERIFY(q.next());
    // SQLite keeps the text of the CREATE statement, so this depends on the exact lower-case
    // spelling and spacing used there.
    QVERIFY2(q.value(0).toString().contains("id integer primary key"), qPrintable(q.value(0).toString()));
    QVERIFY(!q.value(0).toString().contains("AUTOINCREMENT", Qt::CaseInsensitive));
    // What the release does not have.
    QCOMPARE(m_dm->metaObject()->indexOfMethod("copyStandardization(int,int)"), -1);
    // Shows that the lookup by signature does find a method that exists, which gives the -1
    // results around it their meaning.
    QCOMPARE(m_dm->metaObject()->indexOfMethod("deleteLogs()") >= 0, true);
    QCOMPARE(m_log->metaObject()->indexOfProperty("standardisationId"), -1);
    QCOMPARE(m_dm->reportController()->metaObject()->indexOfMethod("handleScreenShotImage()"), -1);
}

void TestRelease310Backend::directMeasureMigration_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("nothingToDo");
    QTest::newRow("1.7") << "1.7" << true;
    QTest::newRow("1.1") << "1.1" << true;
    QTest::newRow("1.8 of a later release") << "1.8" << false;
    QTest::newRow("empty") << "" << false;
    // Read as a number, 1.10 would equal 1.1 and give true like the row above; the expected false
    // requires the version to be treated as text.
    QTest::newRow("1.10") << "1.10" << false;
}

void TestRelease310Backend::directMeasureMigration()
{
    QFETCH(QString, version);
    QFETCH(bool, nothingToDo);
    QCOMPARE(DirectMeasureModel::migrate(version), nothingToDo);
}

void TestRelease310Backend::cycleHasNoDirectMeasures()
{
    TitrationCycleModel cycle;
    QCOMPARE(cycle.directMeasuresCount(), 0);
    // With a count of 0, index 0 is already past the end; -1 covers the negative side. Both must
    // give null.
    QVERIFY(!cycle.directMeasure(0));
    QVERIFY(!cycle.directMeasure(-1));
}

void TestRelease310Backend::deleteTitrationLogKeepsTheRuns()
{
    QSqlQuery q;
    QVector<int> logIds;
    // Each pass builds a complete run: the record, one cycle, a log entry and a report setup, all
    // tied together by the run's id.
    for (int run = 1; run <= 2; ++run) {
        QVERIFY(q.exec(QString("INSERT INTO titrationTable (titrationType, methodId) VALUES ('Titration', %1)").arg(run)));
        // Fetched at once, because the next exec on the same query replaces the last insert id.
        const int runId = q.lastInsertId().toInt();
        QVERIFY(q.exec(QString("INSERT INTO titrationCycleTable (cycleNo, inclInAvg, titrationId) VALUES (1, 1, %1)").arg(runId)));
        QVERIFY(q.exec(QString("INSERT INTO titrationLogTable (titration_Id) VALUES (%1)").arg(runId)));
        logIds << q.lastInsertId().toInt();
        QVERIFY(q.exec(QString("INSERT INTO reportSetupTable (reportType, titrationId) VALUES ('Titration', %1)").arg(runId)));
    }
    // A report setup of another type, which has to survive: the deletion must select by report
    // type and not empty the table.
    QVERIFY(q.exec("INSERT INTO reportSetupTable (reportType, titrationId) VALUES ('Calibration', 7)"));
    // Taken after the inserts and just before the deletion, so runs left by other tests do not
    // matter.
    const int runs = count("SELECT COUNT(*) FROM titrationTable");
    const int cycles = count("SELECT COUNT(*) FROM titrationCycleTable");

    m_dm->deleteTitrationLog();

    QCOMPARE(count("SELECT COUNT(*) FROM titrationLogTable"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM reportSetupTable WHERE reportType = 'Titration'"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM reportSetupTable WHERE reportType = 'Calibration'"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM titrationTable"), runs);
    QCOMPARE(count("SELECT COUNT(*) FROM titrationCycleTable"), cycles);
    // Numbering goes on from the old sequence.
    QVERIFY(q.exec("INSERT INTO titrationLogTable (titration_Id) VALUES (99)"));
    // If the two entries had ids 1 and 2, the new one must get 3. A table without a kept sequence
    // would start again at 1 once emptied.
    QCOMPARE(q.lastInsertId().toInt(), logIds.last() + 1);
    QVERIFY(q.exec("DELETE FROM titrationLogTable"));
}

void TestRelease310Backend::deleteLogsLeavesTheCalibrationLog()
{
    QSqlQuery q;
    QVERIFY(q.exec("INSERT INTO titrationLogTable (titration_Id) VALUES (5)"));
    CalibrationLogModel calibrationLog;
    QVERIFY(q.exec("INSERT INTO calibrationLogTable (id) VALUES (NULL)"));
    const int calibrations = count("SELECT COUNT(*) FROM calibrationLogTable");
    // Without this, two failed counts of -1, or two zeros, would compare as equal below.
    QVERIFY(calibrations > 0);
    m_dm->deleteLogs();
    QCOMPARE(count("SELECT COUNT(*) FROM titrationLogTable"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM calibrationLogTable"), calibrations);
}

void TestRelease310Backend::standardisedByExistence()
{
    QSqlQuery q;
    // Method 42 has no run yet, which gives the negative case before the row is added.
    m_dm->getStandardizedFetch(42);
    QVERIFY(!m_dm->isStandardizedVal());
    QVERIFY(q.exec("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) "
                   "VALUES ('Standardization', 42, '2016-01-01T10:00:00', '2016-01-01T10:00:00')"));
    // The titrant was changed after its standardisation: still standardised in this release.
    q.exec("INSERT INTO titrantSetupTable (methodId, mupdatedAt) VALUES (42, '2020-01-01T10:00:00')");
    // The lookup is repeated after the insert, since the flag read on the next line is asked for
    // separately.
    m_dm->getStandardizedFetch(42);
    QVERIFY(m_dm->isStandardizedVal());
    // Storing the standardised concentration stamps the setup rows.
    TitrantSetupModel titrant;
    QVERIFY(titrant.updateMethodTable(42, 0.1f));
    QSqlQuery stamp("SELECT mupdatedAt FROM titrantSetupTable WHERE methodId = 42");
    // ISO timestamps begin with the year and sort as text in time order, so a string comparison
    // tells which is later.
    if (stamp.next())
        QVERIFY(stamp.value(0).toString() > QString("2020-01-01T10:00:00"));
}

// Generates one report with empty JSON objects for its data and returns after the stick has been
// unmounted again, waiting up to 20 seconds. The callers can then look for the file in the stick's
// folder without racing the writer.
void TestRelease310Backend::report(const QString &reportType, const QString &filename)
{
    // With the stick's mount held, as the application's callers hold it.
    QVERIFY(StickMount::run(ResourceManager::rmPtr()->usbDisk, [&](bool) {
        m_dm->reportController()->methodPdfGeneration(QString(), "{}", "{}", "{}", "{}", "Method A", "2016-04-15",
                                                      "{}", 1, reportType, filename);
    }));
    QTRY_VERIFY_WITH_TIMEOUT(!ResourceManager::rmPtr()->usbDisk->isMounted(), 20000);
}

void TestRelease310Backend::methodReportOnTheStick()
{
    // The report type is matched by case: "Method" goes to the MethodReport folder, while "method"
    // further down counts as another type.
    report("Method", "m.pdf");
    const QString file = stick() + "/PyxenLine_export/MethodReport/m.pdf";
    QVERIFY(QFileInfo(file).isFile());
#ifdef VANTREL_PDFINFO
    // The content checks are compiled in only where the path of the pdfinfo tool is defined; the
    // file's existence is checked either way.
    QProcess info;
    info.start(VANTREL_PDFINFO, {file});
    QVERIFY(info.waitForFinished(20000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(out.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(out));
    QVERIFY2(out.contains("(A3)"), qPrintable(out));
    QVERIFY2(out.contains("Report: Method Results"), qPrintable(out));
#endif
    // Any other report type writes to the top folder; ".pdf" is added to a bare name.
    report("method", "other");
    QVERIFY(QFileInfo(stick() + "/other.pdf").isFile());
}

// The rows are names that name no file, or that carry a path with them: upwards, into a sub folder
// or absolute.
void TestRelease310Backend::methodReportNameRule_data()
{
    QTest::addColumn<QString>("filename");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("slash") << "/";
    QTest::newRow("backslash") << "\\";
    QTest::newRow("parent") << "../m.pdf";
    QTest::newRow("sub folder") << "a/m.pdf";
    QTest::newRow("absolute") << "/tmp/m.pdf";
}

void TestRelease310Backend::methodReportNameRule()
{
    QFETCH(QString, filename);
    auto pdfs = [this]() {
        QStringList found;
        // Searches the whole sandbox and not just the report folder, so a file that landed
        // anywhere else in it is found as well.
        QDirIterator it(m_sandbox->root(), {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    };
    const QStringList before = pdfs();
    const QDateTime started = QDateTime::currentDateTime();
    report("Method", filename);
    QCOMPARE(pdfs(), before);
    // This path lies outside the sandbox and may hold an unrelated older file, so its mere
    // existence proves nothing. It has to be older than the start by more than a second, a margin
    // for coarse file times: with a start at 10:00:05, a file from 10:00:03 passes and one from
    // 10:00:04.5 does not.
    QVERIFY(!QFileInfo::exists("/tmp/m.pdf") || QFileInfo("/tmp/m.pdf").lastModified() < started.addSecs(-1));
}

void TestRelease310Backend::methodReportConcentrationInUse_data()
{
    QTest::addColumn<QString>("titrant");
    QTest::addColumn<QString>("shown");
    // The mode is Standardization, so the manual entry of 0.5 M is ignored; 100 with four digits
    // becomes 100.0 and keeps mM although results are in M.
    QTest::newRow("nominal 100 mM under a result unit of M")
        << R"({"concInputMode": "Standardization", "titrantConcentrationValue": 100, "titrantConcentration": "mM",
               "resultUnits": "M", "concInputMode_manualEntry": 0.5, "concInputMode_Unit": "M"})"
        << "100.0 mM";
    // With an empty unit the result unit N is used, and 0.0987654 is rounded to four significant
    // digits, 0.09877.
    QTest::newRow("standardised without a unit of its own")
        << R"({"concInputMode": "Standardization", "titrantConcentrationValue": 0.0987654, "titrantConcentration": "",
               "resultUnits": "N"})"
        << "0.09877 N";
    // In manual mode the entered 50 mM wins over the titrant's 100 mM.
    QTest::newRow("entered")
        << R"({"concInputMode": "Manual Entry", "titrantConcentrationValue": 100, "titrantConcentration": "mM",
               "resultUnits": "M", "concInputMode_manualEntry": 50, "concInputMode_Unit": "mM"})"
        << "50.00 mM";
}

// The titrant's actual concentration is the one the results are computed with, in its own unit.
void TestRelease310Backend::methodReportConcentrationInUse()
{
#ifndef VANTREL_PDFTOTEXT
    QSKIP("pdftotext is not installed");
#else
    QFETCH(QString, titrant);
    QFETCH(QString, shown);
    // The row itself names the result unit as its unit, so the expected mM of the first data row
    // shows that the report must look beyond this setting.
    const QString rows = R"({"1": {"heading": "Titrant Actual Concentration", "value": "titrantConcentration", "index": 2,
                                   "digit": 4, "unitValue": "resultUnits"}})";
    QVERIFY(StickMount::run(ResourceManager::rmPtr()->usbDisk, [&](bool) {
        m_dm->reportController()->methodPdfGeneration(rows, "{}", titrant, "{}", "{}", "Method A", "2016-04-15", "{}",
                                                      1, "Method", "concentration.pdf");
    }));
    const QString file = stick() + "/PyxenLine_export/MethodReport/concentration.pdf";
    QVERIFY(QFileInfo(file).isFile());
    QProcess pdf;
    // The layout option keeps the heading and its value on one line, as the expression below
    // needs; the final dash sends the text to standard output.
    pdf.start(VANTREL_PDFTOTEXT, {"-layout", file, "-"});
    QVERIFY(pdf.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdf.readAllStandardOutput());
    // Captures two words with one space between them, the number and its unit.
    const QRegularExpression row("Titrant Actual Concentration\\s+(\\S+ \\S+)");
    const QRegularExpressionMatch match = row.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text.left(400)));
    QCOMPARE(match.captured(1), shown);
    // The sandbox is shared by all data rows, so a file left here could let the next row pass on
    // old content.
    QVERIFY(QFile::remove(file));
#endif
}

QTEST_MAIN(TestRelease310Backend)
#include "tst_release_310_backend.moc"
