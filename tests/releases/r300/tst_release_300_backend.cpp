// The back end of release 3.0.0: its schema without serving sizes, the log lists read in one
// call, the migration lists that stop at 1.6, the wipe without VACUUM, the known-addition sample
// amount as a volume and the refusal of a weighed sample without a density, the settings error
// box and the report controller's resource-manager slot.
#include "algorithmtestkit.h"
#include "burettecontroller.h"
#include "calibrationlogmodel.h"
#include "databaseconnection.h"
#include "directmeasuremodel.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "electrodesetupmodel.h"
#include "measurementlogmodel.h"
#include "metercontroller.h"
#include "methodmodel.h"
#include "mspcontroller.h"
#include "platformroot.h"
#include "reportcontroller.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "serialport.h"
#include "setupmodel.h"
#include "standardisationlogmodel.h"
#include "sysinfomodel.h"
#include "titrationalgmka.h"
#include "titrationcontrollerbase.h"
#include "titrationlogmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"
#include "vantrel_release.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

// Checks the back end libraries against the behaviour expected of one release, and stops the build
// when one of the feature flags below is off. init() gives each test row a fresh sandbox, a
// migrated database and the data manager, and cleanup() takes them down in reverse order. The
// tests look at the back end from three sides: SQL on the same database, Qt's meta-object looked
// up by name, and direct C++ calls on models and controllers. No device is needed: a replayed
// electrode feeds the algorithm, and a QBuffer collects what the controllers send.
static_assert(VANTREL_HAS_LOG_LISTS_IN_ONE_CALL && VANTREL_HAS_SETUP_WITHOUT_SERVING
                  && VANTREL_HAS_MKA_SAMPLE_AS_VOLUME && VANTREL_HAS_SETUP_SHOW_ERROR
                  && VANTREL_HAS_REPORT_RM_SLOT && VANTREL_HAS_MIGRATE_LISTS_TO_1_6
                  && VANTREL_HAS_WIPE_WITHOUT_VACUUM,
              "built against the libraries of release 3.0.0");

// The known-addition data manager of the algorithm tests, with this release's sample volume.
class VolumeDataManager : public FakeDataManager
{
public:
    // Kept apart from the inherited sampleAmount, so that a test can give the two different values
    // and see which one the algorithm divides by.
    float sampleVolume = 50;
    float sampleAmountAsVolume() const override { return sampleVolume; }
};

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each data
// row, so no row sees the database of another. A slot ending in _data only fills the table for its
// namesake.
class TestRelease300Backend : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void schemaHasNoServingSize();
    void logListReadInOneCall_data();
    void logListReadInOneCall();
    void methodAndDirectMeasureListsStopAt16_data();
    void methodAndDirectMeasureListsStopAt16();
    void newerDatabaseIsRebuiltWithoutVacuum_data();
    void newerDatabaseIsRebuiltWithoutVacuum();
    void sampleAmountAsVolume_data();
    void sampleAmountAsVolume();
    void knownAdditionDividesByTheSampleVolume();
    void weighedSampleWithoutDensityRefusesTheRun_data();
    void weighedSampleWithoutDensityRefusesTheRun();
    void showErrorBlocksUntilClosed();
    void reportControllerKeepsTheResourceManager();

private:
    // Runs one statement on the default connection and gives the first column of the first row.
    // Where there is no row, as after an INSERT or DELETE, it gives the last insert id instead. A
    // failed statement only warns and gives an invalid QVariant, so a caller that depends on
    // success has to check for it.
    static QVariant exec(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return QVariant();
        }
        return q.next() ? q.value(0) : q.lastInsertId();
    }

    std::unique_ptr<SandboxFixture> m_sandbox;
    // Borrowed from DataManagerBase::dmPtr() and never deleted through this pointer; it must not
    // be used once destroyInstance() has run.
    DataManagerBase *m_dm = nullptr;
};

// The sandbox has to stand before the database is opened in it, and the migration has to be
// through before the data manager is fetched. The four log models are built for their constructors
// alone and are gone on return; logListReadInOneCall() then writes to the log tables without a
// model of its own.
void TestRelease300Backend::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    QVERIFY(DataMigrator::dmPtr()->migrate());
    m_dm = DataManagerBase::dmPtr();
    TitrationLogModel titrationLog;
    StandardisationLogModel standardisationLog;
    CalibrationLogModel calibrationLog;
    MeasurementLogModel measurementLog;
}

// The data manager goes while the connection is still open, and the sandbox goes last, once the
// database file in it is closed.
void TestRelease300Backend::cleanup()
{
    DataManagerBase::destroyInstance();
    DatabaseConnection::close();
    m_sandbox.reset();
}

void TestRelease300Backend::schemaHasNoServingSize()
{
    QCOMPARE(SysInfoModel::currentDatabaseVersion, QStringLiteral("1.6"));
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QStringLiteral("1.6"));

    MethodModel method; // creates the method tables with their setups
    QStringList columns;
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(titrationSetupTable)")));
    // Column 1 of a table_info row is the column's name.
    while (q.next())
        columns << q.value(1).toString();
    QVERIFY2(columns.contains(QStringLiteral("sampleDensity")), qPrintable(columns.join(',')));
    QVERIFY(!columns.contains(QStringLiteral("servingSize")));
    QVERIFY(!columns.contains(QStringLiteral("servingUnit")));

    const QMetaObject *mo = &TitrationSetupModel::staticMetaObject;
    QCOMPARE(mo->indexOfProperty("servingSize"), -1);
    QCOMPARE(mo->indexOfProperty("servingUnit"), -1);
    // A related property that does exist shows that the lookups above were made on the right
    // class.
    QVERIFY(mo->indexOfProperty("servingNo") >= 0);
}

// Slot and list names are looked up as strings, so they must match the declarations letter for
// letter, "calibratoinLogList" included; its C++ getter is spelled calibrationLogList().
void TestRelease300Backend::logListReadInOneCall_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("entries");
    QTest::newRow("titration") << "titrationLogTable" << QByteArray("getTitrationLogListFromDb")
                               << QByteArray("titrationLogList") << 200;
    QTest::newRow("standardisation") << "standardisationLogTable" << QByteArray("getStandardizationLogListFromDb")
                                     << QByteArray("standLogList") << 30;
    QTest::newRow("calibration") << "calibrationLogTable" << QByteArray("getcalibrationLogListFromDb")
                                 << QByteArray("calibratoinLogList") << 30;
    QTest::newRow("measurement") << "measurementLogTable" << QByteArray("getMeasurementLogListFromDb")
                                 << QByteArray("measures") << 30;
}

void TestRelease300Backend::logListReadInOneCall()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, list);
    QFETCH(int, entries);
    const QMetaObject *mo = m_dm->metaObject();
    QCOMPARE(mo->indexOfMethod("startLogFetch(QString)"), -1);
    // A misspelt or missing name gives index -1 and thereby an invalid property, which the next
    // check catches.
    const QMetaProperty property = mo->property(mo->indexOfProperty(list));
    QVERIFY(property.isValid());
    QCOMPARE(property.notifySignal().name(), QByteArray("valueChanged"));

    // Entries one minute apart, written oldest first.
    exec("DELETE FROM " + table);
    {
        // The block ends the prepared INSERT before the lists are read.
        QSqlQuery insert;
        QVERIFY(insert.prepare("INSERT INTO " + table + " (logCreatedAt) VALUES (:at)"));
        // Even 200 entries stay within one day (08:00 to 11:19), so the ISO texts sort in the same
        // order as the times.
        const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
        for (int i = 0; i < entries; ++i) {
            insert.bindValue(":at", start.addSecs(60 * i).toString(Qt::ISODate));
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
    }
    // Read back rather than taken as 1. The expected order counts on consecutive ids: 30 entries
    // from id 1 must come back as 30, 29, ... 1.
    const int firstId = exec("SELECT MIN(id) FROM " + table).toInt();
    // Reads the list afresh at each call, through the typed getter that belongs to the row; any
    // name not matched before falls to measures().
    auto ids = [&] {
        QList<int> out;
        if (list == "titrationLogList")
            for (auto *e : m_dm->titrationLogList()) out << e->property("id").toInt();
        else if (list == "standLogList")
            for (auto *e : m_dm->standLogList()) out << e->property("id").toInt();
        else if (list == "calibratoinLogList")
            for (auto *e : m_dm->calibrationLogList()) out << e->property("id").toInt();
        else
            for (auto *e : m_dm->measures()) out << e->property("id").toInt();
        return out;
    };
    QList<int> newestFirst;
    for (int i = entries - 1; i >= 0; --i)
        newestFirst << firstId + i;

    // A first read, so that the second has entries to free.
    QVERIFY(QMetaObject::invokeMethod(m_dm, slot.constData()));
    QCOMPARE(ids(), newestFirst);
    // A QPointer turns null when its object is deleted, which shows the fate of the old entry
    // without touching it.
    QPointer<QObject> former = list == "titrationLogList" ? static_cast<QObject *>(m_dm->titrationLogList().first())
                               : list == "standLogList"   ? static_cast<QObject *>(m_dm->standLogList().first())
                               : list == "calibratoinLogList"
                                   ? static_cast<QObject *>(m_dm->calibrationLogList().first())
                                   : static_cast<QObject *>(m_dm->measures().first());

    // Whenever the list is announced it is whole.
    QList<int> sizesSeen;
    // Notes the length of the list at each announcement. One signal with the full list gives
    // {200}; a list announced empty and then again when filled would give {0, 200} and fail the
    // comparison.
    const auto watch = connect(m_dm, &DataManagerBase::valueChanged, this, [&] { sizesSeen << ids().size(); });
    QVERIFY(QMetaObject::invokeMethod(m_dm, slot.constData()));
    disconnect(watch);
    QCOMPARE(sizesSeen, QList<int>{entries});
    QCOMPARE(ids(), newestFirst);
    // The test runs no event loop between the slot and this check, so entries merely queued with
    // deleteLater() would still be alive here.
    QVERIFY2(!former, "the entries of the former list are freed");
    if (list == "measures") {
        // Serial numbers run against the list order: of 30 measurements the newest, at the front,
        // has 30 and the oldest 1.
        QCOMPARE(m_dm->measures().first()->sno(), entries);
        QCOMPARE(m_dm->measures().last()->sno(), 1);
    }
    // Nothing is left to come later.
    sizesSeen.clear();
    // The value -1 is only a mark; any announcement during the wait makes the list non-empty.
    connect(m_dm, &DataManagerBase::valueChanged, this, [&] { sizesSeen << -1; });
    // Runs the event loop, so that timers or queued calls left over from the read would get their
    // turn.
    QTest::qWait(50);
    QVERIFY(sizesSeen.isEmpty());
}

void TestRelease300Backend::methodAndDirectMeasureListsStopAt16_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("nothingToDo");
    for (const char *v : {"1.6", "1.5", "1.4", "1.3", "1.2", "1.1"})
        QTest::newRow(v) << QString::fromLatin1(v) << true;
    QTest::newRow("1.7") << "1.7" << false;
    QTest::newRow("1.8") << "1.8" << false;
    // Sets text apart from number: read as a number, 1.10 would equal the known 1.1, but it has to
    // count as unknown.
    QTest::newRow("1.10") << "1.10" << false;
    QTest::newRow("empty") << QString() << false;
}

void TestRelease300Backend::methodAndDirectMeasureListsStopAt16()
{
    QFETCH(QString, version);
    QFETCH(bool, nothingToDo);
    QCOMPARE(MethodModel::noMigrateList.contains(version), nothingToDo);
    // Has to come before the call that warns. The test also fails if the message never comes, so
    // the warning itself is required.
    if (!nothingToDo)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Migration failed for unknown version"));
    QCOMPARE(MethodModel::migrate(version), nothingToDo);
    QCOMPARE(DirectMeasureModel::noMigrateList.contains(version), nothingToDo);
    QCOMPARE(DirectMeasureModel::migrate(version), nothingToDo);
}

void TestRelease300Backend::newerDatabaseIsRebuiltWithoutVacuum_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("1.7") << "1.7";
    QTest::newRow("1.8") << "1.8";
}

// Compares the file's size before and after the rebuild, each time with the connection closed.
void TestRelease300Backend::newerDatabaseIsRebuiltWithoutVacuum()
{
    QFETCH(QString, version);
    // A database a later release wrote: its version is unknown here, so the file is backed up
    // and rebuilt at this release's version; the rebuild leaves the file's pages as they are.
    exec("CREATE TABLE filler (x blob)");
    // Adds about 200 kB (50 times 4096 bytes), so that a file shrunk by the rebuild would be
    // clearly smaller than before.
    for (int i = 0; i < 50; ++i)
        exec("INSERT INTO filler VALUES (zeroblob(4096))");
    QSqlQuery stamp;
    QVERIFY(stamp.prepare("UPDATE systemInfo SET dbVersion = :v"));
    stamp.bindValue(":v", version);
    QVERIFY(stamp.exec());
    // The same order as in cleanup(). From here on m_dm is stale, and the test does not use it
    // again.
    DataManagerBase::destroyInstance();
    DatabaseConnection::close();
    const qint64 before = QFileInfo(PlatformRoot::databaseFile()).size();

    QVERIFY(DatabaseConnection::open());
    // Accepts one warning of any wording, but insists that there is one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Rebuilt);
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QStringLiteral("1.6"));
    QVERIFY(QFile::exists(DataMigrator::backupFile()));
    // The filler table is gone while its pages remain, which tells a rebuild from a database left
    // untouched.
    QVERIFY(!QSqlDatabase::database().tables().contains(QStringLiteral("filler")));
    DatabaseConnection::close();
    // Without VACUUM the freed pages stay in the file.
    QVERIFY2(QFileInfo(PlatformRoot::databaseFile()).size() >= before,
             qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(QFileInfo(PlatformRoot::databaseFile()).size())));
    // Leaves an open connection for cleanup(), as the other tests do.
    QVERIFY(DatabaseConnection::open());
}

// The kind decides the rule: with "Volume" in this exact case the value is taken as it is,
// otherwise it is divided by the density, as in 10 / 2 = 5 or 3 / 1.5 = 2.
void TestRelease300Backend::sampleAmountAsVolume_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("density");
    QTest::addColumn<float>("volume");
    QTest::newRow("weight over density") << "Fixed Sample Weight" << 10.0f << 2.0f << 5.0f;
    QTest::newRow("volume as it is") << "Fixed Sample Volume" << 10.0f << 2.0f << 10.0f;
    QTest::newRow("volume, no density needed") << "Fixed Volume" << 10.0f << 0.0f << 10.0f;
    QTest::newRow("lower-case volume is a weight") << "Fixed sample volume" << 10.0f << 2.0f << 5.0f;
    QTest::newRow("variable weight") << "Variable Weight" << 3.0f << 1.5f << 2.0f;
    // A density of 0 or less gives no amount, never an infinite one.
    QTest::newRow("weight, density 0") << "Fixed Weight" << 10.0f << 0.0f << 0.0f;
    QTest::newRow("weight, density below 0") << "Fixed Weight" << 10.0f << -1.0f << 0.0f;
}

void TestRelease300Backend::sampleAmountAsVolume()
{
    QFETCH(QString, kind);
    QFETCH(float, value);
    QFETCH(float, density);
    QFETCH(float, volume);
    TitrationSetupModel setup;
    setup.setSampleAmount(kind);
    setup.setSampleAmountValue(value);
    setup.setSampleDensity(density);
    // An expected 0 occurs only in the rows with a weighed sample and no usable density, and there
    // the debug message is part of the result.
    if (volume == 0.0f)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("sampleAmountAsVolume: the sample is weighed"));
    QCOMPARE(setup.sampleAmountAsVolume(), volume);
    QVERIFY(std::isfinite(setup.sampleAmountAsVolume()));
}

void TestRelease300Backend::knownAdditionDividesByTheSampleVolume()
{
    // The replayed electrode of the known-addition tests holds 1 mM in 50 mL of solution: with a
    // sample volume of 25 mL the sample holds twice the concentration, whatever amount the
    // result-unit rule would give.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    VolumeDataManager dm;
    dm.technique = 3;
    dm.electrode = ElectrodeKind::IseMonovalent;
    // 1 mM in 50 mL is 0.05 mmol; over the 25 mL of sampleVolume that makes 2 mM. Dividing by
    // sampleAmount, which is 50, would give 1 mM, so the check at the end tells the two apart.
    dm.totalSolution = 50;
    dm.sampleAmount = 50;
    dm.sampleVolume = 25;
    dm.titrantMolar = 0.1f;
    dm.mkaPrecision = 1.0f;
    dm.maxVolume = 20;
    TemporalDataStore ts;
    VolumetricDataStore vs;
    Replay replay;
    replay.beaker = Beakers::Ise();
    TitrationAlgMKA alg(&ts, &vs);
    const ReplayResult r = replay.run(alg, ts, dm);
    // The filter is global to the process. It is put back before the checks because a failing
    // QVERIFY returns at once and would leave debug output off for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(r.complete);
    QVERIFY2(std::fabs(alg.concentration() - 2.0) < 1e-3, qPrintable(QString::number(alg.concentration())));
}

// An empty reason means that the method may run; the other texts are compared in full, so a change
// of wording has to be made here too.
void TestRelease300Backend::weighedSampleWithoutDensityRefusesTheRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("density");
    QTest::addColumn<QString>("reason");
    QTest::newRow("density 0") << "Fixed Weight" << 10.0f << 0.0f
                               << "The sample density must be above 0 for a weighed sample";
    QTest::newRow("density below 0") << "Variable Weight" << 10.0f << -2.0f
                                     << "The sample density must be above 0 for a weighed sample";
    QTest::newRow("no amount") << "Fixed Volume" << 0.0f << 1.0f << "The method's sample amount is not set";
    QTest::newRow("runs") << "Fixed Weight" << 10.0f << 2.0f << QString();
}

void TestRelease300Backend::weighedSampleWithoutDensityRefusesTheRun()
{
    QFETCH(QString, kind);
    QFETCH(float, value);
    QFETCH(float, density);
    QFETCH(QString, reason);
    // Together with the device mode set below, this selects technique 3, the one
    // knownAdditionDividesByTheSampleVolume() sets by hand.
    m_dm->electrodeSetupModel()->setElectrodeType(QStringLiteral("ISE-MKA"));
    TitrationSetupModel *setup = m_dm->titrationSetupModel();
    setup->setSampleAmount(kind);
    setup->setSampleAmountValue(value);
    setup->setSampleDensity(density);
    setup->setMaxTotalTitrantVolume(20);
    m_dm->setDeviceMode(QStringLiteral("Titration"));
    QCOMPARE(m_dm->getTitrationTechnique(), 3);

    auto *link = new mspController;
    // Takes the place of the serial device: whatever the controllers write ends up in
    // wire->data(), where it can be measured.
    auto *wire = new QBuffer(link);
    wire->open(QIODevice::ReadWrite);
    link->msp->setDevice(wire);
    auto *bc = new BuretteController(link, link);
    auto *mc = new MeterController(link, link);
    auto *tc = new TitrationControllerBase(link, bc, mc, link);
    // Handed in as if it had been received from the device, and before the size is taken, so that
    // anything written in answer is not counted against the refused start.
    link->port()->receiveChunk("BSG 10\r");
    const qint64 sentBefore = wire->data().size();
    QSignalSpy refused(tc, &TitrationControllerBase::titrationRefused);
    QCOMPARE(tc->methodRefusal(), reason);
    // The row without a reason checks methodRefusal() alone; no titration is started for it.
    if (!reason.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("qmlStartTitration refused"));
        tc->qmlStartTitration();
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), reason);
        // An unchanged size shows that the refusal came before any command was written.
        QCOMPARE(wire->data().size(), sentBefore);
        QCOMPARE(tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
    }
    // The titration controller was given bc, mc and link, so it is deleted while these still
    // exist; deleting link first would take them away from under it.
    delete tc;
    delete link;
}

void TestRelease300Backend::showErrorBlocksUntilClosed()
{
    SetupModel settings;
    QString shown;
    bool closedByTimer = false;
    // Set up before the call, because showError() does not return while its box is open. The box's
    // own event loop fires the timer, which reads the box and then clicks OK to let the call
    // return.
    QTimer::singleShot(300, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        QVERIFY(box->windowTitle().isEmpty() || box->windowTitle() == QCoreApplication::applicationName());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        closedByTimer = true;
        box->button(QMessageBox::Ok)->click();
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(QMetaObject::invokeMethod(&settings, "showError"));
    // Nothing else runs an event loop here, so a showError() that returned at once would leave
    // this false.
    QVERIFY(closedByTimer);
    // Leaves 50 ms of slack below the timer's 300 ms.
    QVERIFY(clock.elapsed() >= 250);
    QCOMPARE(shown, QStringLiteral("Please Enter Instrument Name"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestRelease300Backend::reportControllerKeepsTheResourceManager()
{
    ReportController report;
    const QMetaObject *mo = report.metaObject();
    // The lookup takes the normalized signature, without spaces or parameter name.
    QVERIFY(mo->indexOfSlot("initResourceManagerPtr(ResourceManager*)") >= 0);
    // The argument is not used: a null pointer is as good as any.
    report.initResourceManagerPtr(nullptr);
    // The manager is there although null was passed in, so it does not come from the argument.
    QVERIFY(ResourceManager::rmPtr());
}

// Built with Qt Widgets, this macro creates a QApplication, which the message box of
// showErrorBlocksUntilClosed() cannot do without.
QTEST_MAIN(TestRelease300Backend)
#include "tst_release_300_backend.moc"
