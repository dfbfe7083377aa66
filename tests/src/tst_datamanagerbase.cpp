/*
 * Checks the data manager and the settings it works with: versions, clock, temperature, rinse
 * counts and the maps from page texts to numbers. The manager is a singleton, so a value set in
 * one test would show in the next. Therefore init() opens and migrates a database in a new sandbox
 * for each test or data row, and cleanup() destroys the manager, closes the database and removes
 * the sandbox, in that order. Tests fetch the manager through dmPtr() and must not keep the
 * pointer beyond their end.
 */
#include "clock.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "namevaluemaps.h"
#include "sandboxfixture.h"
#include "setupmodel.h"
#include "sysinfomodel.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestDataManagerBase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void singletonOwnsTheSettingsAndSystemInformation();
    void startValuesAndVersions();
    void pagesReadTheAppClock();
    void probeTemperature();
    void rinseCycles();
    void maps_data();
    void maps();

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TestDataManagerBase::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(DatabaseConnection::open());
    // Migration works on the open database, so it comes after open() and before a test first asks
    // for the manager.
    QVERIFY(DataMigrator::dmPtr()->migrate());
}

void TestDataManagerBase::cleanup()
{
    DataManagerBase::destroyInstance();
    DatabaseConnection::close();
    // Without this, init() would build the next sandbox while the old one still exists, since an
    // assignment to a unique_ptr destroys the old object last.
    m_sandbox.reset();
}

// Both access functions must give the same object, and none may be left after destroyInstance().
// cleanup() then calls destroyInstance() a second time, so it has to accept that there is no
// instance.
void TestDataManagerBase::singletonOwnsTheSettingsAndSystemInformation()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    QCOMPARE(DataManagerBase::dmPtr(), dm);
    QCOMPARE(DataManager::instance(), static_cast<DataManager *>(dm));
    QVERIFY(dm->setupModel());
    QVERIFY(dm->sysInfoModel());
    // The version of the database as init() has migrated it; a migration to a higher version
    // changes this value.
    QCOMPARE(dm->sysInfoModel()->dbVersion(), QString("1.8"));
    DataManagerBase::destroyInstance();
    QVERIFY(!DataManager::instance());
}

// Reads the values before anything has been set, then follows the versions and the serial number
// through their setters.
void TestDataManagerBase::startValuesAndVersions()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    QCOMPARE(dm->titratorModelNo(), QString("Q5d"));
    QCOMPARE(dm->titratorModelString(), QString("Pyxen Line Q5d All-in-One"));
    QVERIFY(!dm->appVersionNumber().contains("-g"));
    QVERIFY(dm->appVersionNumber().startsWith("V"));
    QVERIFY(!dm->buildNumber().isEmpty());
    QCOMPARE(dm->titrationQMLVersion(), QString("V3.4.0"));
    QCOMPARE(dm->mfgSerialNum(), QString("Unknown"));
    QCOMPARE(dm->getMspVersion(), QString("Unknown Version"));
    QCOMPARE(dm->mspQmlVersion(), QString());
    QCOMPARE(dm->getTemperature(), 25.0f);

    QSignalSpy updated(dm, &DataManagerBase::mspVersionUpdated);
    QSignalSpy changed(dm, &DataManagerBase::valueChanged);
    dm->setMspVersion("2.14");
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dm->mspQmlVersion(), QString()); // shown only once loaded
    // Publishes the stored version to the pages: setMspVersion() alone reports mspVersionUpdated
    // but leaves mspQmlVersion() empty. The two calls together give one valueChanged.
    dm->getLoadedMspVersion();
    QCOMPARE(dm->mspQmlVersion(), QString("2.14"));
    QCOMPARE(changed.count(), 1);

    QSignalSpy serial(dm, &DataManagerBase::mfgSerialNumChanged);
    dm->setMfgSerialNum("Q5D-0042");
    QCOMPARE(serial.count(), 1);
    // The serial number set on the manager is also written to the settings.
    QCOMPARE(dm->setupModel()->mfgSerialNo(), QString("Q5D-0042"));

    dm->setTitrationCoreVersion("3.4.0");
    QCOMPARE(dm->titrationQMLCoreVersion(), QString("3.4.0"));
}

// The pages' "now" is the application clock, as a local date and time.
void TestDataManagerBase::pagesReadTheAppClock()
{
    // Built without a time zone and therefore local time, so the text comes out the same in
    // whatever zone the test runs.
    const QDateTime fixed(QDate(2016, 4, 15), QTime(14, 35, 7));
    Clock::setFixed(fixed);
    QQmlEngine engine;
    // The engine does not take ownership of the manager, and it is gone before cleanup() destroys
    // the manager.
    engine.rootContext()->setContextProperty(QStringLiteral("dm"), DataManagerBase::dmPtr());
    QQmlExpression expr(engine.rootContext(), nullptr,
                        QStringLiteral("Qt.formatDateTime(dm.currentDateTime(), 'yyyy-MM-dd hh:mm:ss')"));
    const QString text = expr.evaluate().toString();
    // Released before the checks, as a failing one returns at once and would leave the clock fixed
    // for the later tests.
    Clock::clearFixed();
    QVERIFY2(!expr.hasError(), qPrintable(expr.error().toString()));
    QCOMPARE(text, QStringLiteral("2016-04-15 14:35:07"));
}

// probeTemperature() is the reading plus the offset, or the manual temperature when there is no
// probe; probeTemp() is the reading without the offset. With 30.0 read and an offset of 0.5 they
// give 30.5 and 30.0.
void TestDataManagerBase::probeTemperature()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    SetupModel *setup = dm->setupModel();
    setup->setTemperatureInput(22.0f);
    setup->setTemperatureOffset(0.5f);
    QSignalSpy reading(dm, &DataManagerBase::temperatureDataAvailable);
    QSignalSpy probe(dm, &DataManagerBase::probeTempChanged);

    QVERIFY(!dm->isProbePresent());
    QCOMPARE(dm->probeTemperature(), 22.0f);

    dm->setRawTemperatureCelcius(30.0f);
    QVERIFY(dm->isProbePresent());
    QCOMPARE(dm->probeTemperature(), 30.5f);
    QCOMPARE(dm->probeTemp(), 30.0f);
    QCOMPARE(reading.count(), 1);
    QCOMPARE(probe.count(), 1);

    // The offset of the time of the reading holds until the next reading.
    setup->setTemperatureOffset(1.0f);
    QCOMPARE(dm->probeTemperature(), 30.5f);

    // 125 °C or more: no probe; the manual temperature; the last reading stays shown.
    dm->setRawTemperatureCelcius(125.0f);
    QVERIFY(!dm->isProbePresent());
    QCOMPARE(dm->probeTemperature(), 22.0f);
    QCOMPARE(dm->probeTemp(), 30.0f);
    // A value that means no probe is not announced as a reading.
    QCOMPARE(reading.count(), 1);
    setup->setTemperatureInput(18.0f);
    // Without a probe, a new manual temperature takes effect at once.
    QCOMPARE(dm->getTemperature(), 18.0f);
}

void TestDataManagerBase::rinseCycles()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    QCOMPARE(dm->rinseCycles(), 3);
    QCOMPARE(dm->lastStartRinseCycles(), 3);
    QSignalSpy changed(dm, &DataManagerBase::rinseCyclesChanged);
    dm->setRinseCycles(5);
    QCOMPARE(changed.count(), 1);
    dm->setLastStartRinseCycles(5);
    // Still 1: storing the count of the last start does not report a change of the rinse cycles.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dm->lastStartRinseCycles(), 5);
}

// The texts have to match the keys exactly, down to the full stop in "Preset End Pt.". Two texts
// may share a number, as both ISE techniques do with 2.
void TestDataManagerBase::maps_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("pH") << "electrode" << "pH" << 0;
    QTest::newRow("Redox") << "electrode" << "Redox" << 1;
    QTest::newRow("ISE-Titration") << "electrode" << "ISE-Titration" << 2;
    QTest::newRow("ISE-MKA") << "electrode" << "ISE-MKA" << 2;
    QTest::newRow("Preset End Pt.") << "technique" << "Preset End Pt." << 0;
    QTest::newRow("Equivalence Pt.") << "technique" << "Equivalence Pt." << 1;
    QTest::newRow("Multiple Known Addition") << "technique" << "Multiple Known Addition" << 3;
    QTest::newRow("Routine") << "process" << "Routine" << 0;
    QTest::newRow("Quick") << "process" << "Quick" << 1;
    QTest::newRow("Careful") << "process" << "Careful" << 2;
    QTest::newRow("User Defined") << "process" << "User Defined" << 3;
    QTest::newRow("ppm") << "unit" << "ppm" << 0;
    QTest::newRow("Molar") << "unit" << "Molar" << 1;
    QTest::newRow("None") << "unit" << "None" << 5;
}

void TestDataManagerBase::maps()
{
    QFETCH(QString, map);
    QFETCH(QString, text);
    QFETCH(int, value);
    using namespace NameValueMaps;
    // A map name other than the first three selects the unit map.
    const QHash<QString, int> &m = map == "electrode" ? electrodeIndexMap()
        : map == "technique"                          ? titrationTechniqueMap()
        : map == "process"                            ? titrationProcessCtrlMap()
                                                      : directMeasureUnitIndexMap();
    QCOMPARE(valueOf(m, text, -1, "test"), value);
    // Has to stand before the call that warns. The test also fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no entry"));
    // The changed text, such as "ph?" for "pH", is in none of the maps, so the given fallback of
    // -1 comes back.
    QCOMPARE(valueOf(m, text.toLower() + "?", -1, "test"), -1);

    // For the ISE techniques the ion's charge decides: Ca2+ and S2- are divalent, F- is
    // monovalent. For pH the ion has no effect.
    QCOMPARE(electrodeIndex("ISE-Titration", "Calcium (Ca2+)"), int(IseDivalent));
    QCOMPARE(electrodeIndex("ISE-MKA", "Sulfide (S2-)"), int(IseDivalent));
    QCOMPARE(electrodeIndex("ISE-Titration", "Fluoride (F-)"), int(IseMonovalent));
    QCOMPARE(electrodeIndex("pH", "Calcium (Ca2+)"), int(PhElectrode));
}

// Runs without a GUI application; the QML expression needs an engine but no window.
QTEST_GUILESS_MAIN(TestDataManagerBase)
#include "tst_datamanagerbase.moc"
