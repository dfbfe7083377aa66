/*
 * Runs DataManagerBase against a sandboxed database and checks the state its loaders leave behind.
 * init and cleanup run around every test function and data row, so rows and flags from one case
 * cannot reach the next. The tests plant rows with raw SQL or set model fields, call a loader,
 * often by name as QML would, then read getters, properties and the valueChanged count. A QPointer
 * shows whether an old record was freed, as it turns null when its object is deleted.
 */
#include "clock.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "setupmodel.h"
#include "measurementmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "titrationcyclemodel.h"
#include "sandboxfixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The data manager's flags and loaders that the pages read after a call: the standardisation
// flag and the other page state that the data manager derives from the stored records.
class tst_DataManagerState : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxFixture> m_sandbox;
    // Borrowed from the singleton: destroyInstance() in cleanup frees the object, so this pointer
    // is never deleted here, only cleared.
    DataManagerBase *m_dm = nullptr;

    // Uses the default connection, so the database must be open already. A failed statement is
    // logged with its SQL and gives false, which lets the QVERIFY around the call stop the test at
    // that statement.
    static bool exec(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return false;
        }
        return true;
    }

private slots:
    void init()
    {
        // Stopping the clock lets lastCalibrationForTitration compare a stored time with
        // Clock::now() exactly.
        Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 0)));
        m_sandbox = std::make_unique<SandboxFixture>();
        QVERIFY(m_sandbox->isValid());
        // The connection has to be open before the first dmPtr(), because the manager's start-up
        // already writes a default measurement row.
        QVERIFY(DatabaseConnection::open());
        m_dm = DataManagerBase::dmPtr();
    }
    void cleanup()
    {
        // Reverse order of init: the manager goes while its connection is still open, and the
        // sandbox with the database file goes last.
        DataManagerBase::destroyInstance();
        m_dm = nullptr;
        DatabaseConnection::close();
        m_sandbox.reset();
        Clock::clearFixed();
    }

    void standardizedFetch_data();
    void standardizedFetch();
    void standardizedFetchResetsForAnotherMethod();
    void calibrationFromTitration();
    void lastCalibrationForTitration();
    void initializeTitrationEmptiesCycles();
    void titrationCyclesFromLogReadOnce();
    void mkaRecordsReplaced();
    void measureFromDbLoadsTheNewestSettings();
};

// A run counts only if it is later than the titrant's last change: 11 December beats 10 December,
// 9 December does not. Without a titrant row nothing can outdate the run, and without a run there
// is nothing to count.
void tst_DataManagerState::standardizedFetch_data()
{
    QTest::addColumn<QString>("runUpdatedAt");     // empty: no standardisation run
    QTest::addColumn<QString>("titrantUpdatedAt"); // empty: no titrant row
    QTest::addColumn<bool>("standardised");
    QTest::newRow("run after the titrant's change") << "2026-12-11T10:00:00.000" << "2026-12-10T09:00:00.000" << true;
    QTest::newRow("run before the titrant's change") << "2026-12-09T10:00:00.000" << "2026-12-10T09:00:00.000" << false;
    QTest::newRow("no titrant row") << "2026-12-09T10:00:00.000" << "" << true;
    QTest::newRow("no standardisation run") << "" << "2026-12-10T09:00:00.000" << false;
}

void tst_DataManagerState::standardizedFetch()
{
    QFETCH(QString, runUpdatedAt);
    QFETCH(QString, titrantUpdatedAt);
    QFETCH(bool, standardised);
    // Another method's standardisation and method 7's titration run do not count.
    QVERIFY(exec("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) VALUES "
                 "('Titration', 7, '2026-12-12T10:00:00.000', '2026-12-12T10:00:00.000'),"
                 " ('Standardization', 8, '2026-12-12T10:00:00.000', '2026-12-12T10:00:00.000')"));
    // One arg() fills both places marked %1, so the created and updated times are equal and the
    // result does not depend on which of them is compared.
    if (!runUpdatedAt.isEmpty())
        QVERIFY(exec(QStringLiteral("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) "
                                    "VALUES ('Standardization', 7, '%1', '%1')").arg(runUpdatedAt)));
    // Clears whatever row method 7 may have, so the insert below is its only titrant row and the
    // "no titrant row" case really has none.
    QVERIFY(exec("DELETE FROM titrantSetupTable WHERE methodId = 7"));
    if (!titrantUpdatedAt.isEmpty())
        QVERIFY(exec(QStringLiteral("INSERT INTO titrantSetupTable (methodId, mupdatedAt) VALUES (7, '%1')")
                         .arg(titrantUpdatedAt)));

    // The flag must start false, otherwise the signal count at the end would not tell a change
    // from a repeat.
    QVERIFY(!m_dm->isStandardizedVal());
    QSignalSpy changed(m_dm, &DataManagerBase::valueChanged);
    // invokeMethod returns false if no invokable method has this name and argument, so this also
    // checks that QML can call it. On the same thread the call is direct and the result is ready
    // on the next line.
    QVERIFY(QMetaObject::invokeMethod(m_dm, "getStandardizedFetch", Q_ARG(int, 7)));
    QCOMPARE(m_dm->isStandardizedVal(), standardised);
    QCOMPARE(m_dm->property("isStandardizedVal").toBool(), standardised);
    // The signal marks a change of the flag, not a call: false to true gives one, false to false
    // gives none.
    QCOMPARE(changed.count(), standardised ? 1 : 0);
}

void tst_DataManagerState::standardizedFetchResetsForAnotherMethod()
{
    QVERIFY(exec("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) VALUES "
                 "('Standardization', 7, '2026-12-12T10:00:00.000', '2026-12-12T10:00:00.000')"));
    m_dm->getStandardizedFetch(7);
    QVERIFY(m_dm->isStandardizedVal());
    // A method without a standardisation clears the flag again.
    QSignalSpy changed(m_dm, &DataManagerBase::valueChanged);
    // The spy was created after the flag became true, so the single signal counted below belongs
    // to the fall back to false.
    m_dm->getStandardizedFetch(8);
    QVERIFY(!m_dm->isStandardizedVal());
    QCOMPARE(changed.count(), 1);
    // A broken table reads as not standardised.
    m_dm->getStandardizedFetch(7);
    // The flag has to be true again before the table goes; otherwise the false below could be left
    // over from method 8.
    QVERIFY(m_dm->isStandardizedVal());
    QVERIFY(exec("DROP TABLE titrationTable"));
    m_dm->getStandardizedFetch(7);
    QVERIFY(!m_dm->isStandardizedVal());
}

void tst_DataManagerState::calibrationFromTitration()
{
    // The settings are distinct and unusual, so each comparison further down shows that its field
    // came from the electrode setup.
    ElectrodeSetupModel *e = m_dm->electrodeSetupModel();
    e->setElectrodeName(QStringLiteral("Ion 9"));
    e->setElectrodeType(QStringLiteral("ISE-Titration"));
    e->setBufferGroup(QStringLiteral("DIN"));
    e->setResolution(0.1f);
    e->setIseType(QStringLiteral("Fluoride (F-)"));
    e->setSignificantDigits(3);
    e->setDirectMeasureUnit(QStringLiteral("mg/L"));
    m_dm->initiateCalibrationModelFromMeasure();
    // Watches the calibration built from the measurement. No event loop runs in between, so a null
    // pointer after the next call means that the old model was deleted during the call itself.
    QPointer<CalibrationModel> previous = m_dm->calibrationModel();
    QVERIFY(QMetaObject::invokeMethod(m_dm, "initiateCalibrationModelFromTitration"));
    QVERIFY(previous.isNull());
    CalibrationModel *c = m_dm->calibrationModel();
    QVERIFY(c);
    // The new calibration is already running, yet it starts with no cycles, as the last check
    // confirms.
    QVERIFY(c->isCalibrationRunning());
    QCOMPARE(c->electrodeName(), QStringLiteral("Ion 9"));
    QCOMPARE(c->electrodeType(), QStringLiteral("ISE-Titration"));
    QCOMPARE(c->bufferGroup(), QStringLiteral("DIN"));
    QCOMPARE(c->resolution(), 0.1f);
    QCOMPARE(c->iseType(), QStringLiteral("Fluoride (F-)"));
    QCOMPARE(c->significantDigits(), 3);
    QCOMPARE(c->directMeasureUnit(), QStringLiteral("mg/L"));
    QVERIFY(m_dm->getCalibrationCycles().isEmpty());
}

void tst_DataManagerState::lastCalibrationForTitration()
{
    m_dm->measurementModel()->setReadMode(QStringLiteral("pH"));
    m_dm->initiateCalibrationModelFromMeasure();
    // Shown with one decimal, 98.46 becomes the 98.5 in the text expected below.
    m_dm->calibrationModel()->setAvgSlope(98.46);
    QVERIFY(m_dm->insertCalibrationValue());
    m_dm->setupModel()->getLastCalibrationTime();
    m_dm->electrodeSetupModel()->setElectrodeType(QStringLiteral("pH"));
    QVERIFY(QMetaObject::invokeMethod(m_dm, "getLastCalibrationTimeForTitration"));
    // Equal to the millisecond because the clock has not moved since insertCalibrationValue().
    QCOMPARE(m_dm->LastTitrationCalibrationTime(), Clock::now());
    QCOMPARE(ShownText::fromVariant(m_dm->property("LastTitrationCalAvg")).english(), QStringLiteral("98.5% Avg Slope"));
    QVERIFY(m_dm->LastTitrationCalVisible());

    // Another electrode only hides the lines; time and text stay.
    m_dm->electrodeSetupModel()->setElectrodeType(QStringLiteral("Redox"));
    m_dm->getLastCalibrationTimeForTitration();
    QVERIFY(!m_dm->LastTitrationCalVisible());
    QCOMPARE(m_dm->LastTitrationCalAvg(), QStringLiteral("98.5% Avg Slope"));
    QVERIFY(m_dm->LastTitrationCalibrationTime().isValid());
}

void tst_DataManagerState::initializeTitrationEmptiesCycles()
{
    // After this point the run record holds one cycle, the one initializeTitration has to remove.
    m_dm->addCurvePoint(0.5, 612.0f);
    QCOMPARE(m_dm->titrationModel()->titrationCycles().size(), 1);
    QPointer<TitrationCycleModel> cycle = m_dm->titrationModel()->titrationCycles().first();
    // Created after addCurvePoint, so the one signal expected at the end covers only the reset.
    QSignalSpy changed(m_dm, &DataManagerBase::valueChanged);
    QVERIFY(QMetaObject::invokeMethod(m_dm, "initializeTitration"));
    QVERIFY(m_dm->titrationModel()->titrationCycles().isEmpty());
    QVERIFY(cycle.isNull()); // no page showed it
    QCOMPARE(changed.count(), 1);
}

void tst_DataManagerState::titrationCyclesFromLogReadOnce()
{
    QVERIFY(TitrationCycleModel::createTable());
    // Cycle 2 is stored before cycle 1 and run 6 has a row too: loading run 5 must give cycles 1
    // and 2, sorted by number and without the row of run 6.
    QVERIFY(exec("INSERT INTO titrationCycleTable (titrationId, cycleNo, inclInAvg) VALUES (5, 2, 1), (5, 1, 0), (6, 1, 1)"));
    m_dm->addCurvePoint(0.5, 612.0f); // the run record's own cycle
    QVERIFY(QMetaObject::invokeMethod(m_dm, "getTitrationCycleLogFromDb", Q_ARG(int, 5)));
    // Only the first read after a load gives the log's records. Keep the returned list in a
    // variable, as here, instead of calling titrationcycles() once for the count and again for
    // each element.
    QQmlListProperty<TitrationCycleModel> first = m_dm->titrationcycles();
    QCOMPARE(first.count(&first), 2);
    QCOMPARE(first.at(&first, 0)->cycleNo(), 1);
    QCOMPARE(first.at(&first, 1)->cycleNo(), 2);
    QPointer<TitrationCycleModel> loaded = first.at(&first, 0);
    // The next read is the run record's list again.
    QQmlListProperty<TitrationCycleModel> second = m_dm->titrationcycles();
    QCOMPARE(second.count(&second), 1);
    QCOMPARE(second.at(&second, 0), m_dm->titrationModel()->titrationCycles().first());
    // Another run replaces and frees the loaded records; a run without cycles gives none.
    m_dm->getTitrationCycleLogFromDb(99);
    QVERIFY(loaded.isNull());
    // The run record still has its one cycle, so a count of 0 shows that an empty log is handed
    // out as empty and does not fall back to that record.
    QQmlListProperty<TitrationCycleModel> none = m_dm->titrationcycles();
    QCOMPARE(none.count(&none), 0);
}

void tst_DataManagerState::mkaRecordsReplaced()
{
    QVERIFY(MKATitrationCycleModel::createTable());
    QVERIFY(MKAadditionModel::createTable());
    // Run 3 has two rows in each table and run 4 has one, so the counts tell replacing from
    // appending: after the second load they must be 1, where appending would give 3.
    QVERIFY(exec("INSERT INTO mkaTitrationCycleTable (titrationID, cycleNo) VALUES (3, 2), (3, 1), (4, 1)"));
    QVERIFY(exec("INSERT INTO mkaAdditionTable (titrationID, cycleNo, additionNo) VALUES (3, 1, 2), (3, 1, 1), (4, 1, 1)"));
    QVERIFY(QMetaObject::invokeMethod(m_dm, "getMKAtitrationCycleFromDB", Q_ARG(int, 3)));
    QVERIFY(QMetaObject::invokeMethod(m_dm, "getMKAadditionFromDB", Q_ARG(int, 3)));
    QCOMPARE(m_dm->mkaTitrationCycles().size(), 2);
    QCOMPARE(m_dm->mkaAdditionCycles().size(), 2);
    // The same records, read through the list property that QML binds to.
    QQmlListProperty<MKATitrationCycleModel> cycles = m_dm->mkaTitrationCycle();
    QCOMPARE(cycles.count(&cycles), 2);
    QPointer<MKATitrationCycleModel> cycle = m_dm->mkaTitrationCycles().first();
    QPointer<MKAadditionModel> addition = m_dm->mkaAdditionCycles().first();
    m_dm->getMKAtitrationCycleFromDB(4);
    m_dm->getMKAadditionFromDB(4);
    QVERIFY(cycle.isNull());
    QVERIFY(addition.isNull());
    QCOMPARE(m_dm->mkaTitrationCycles().size(), 1);
    QCOMPARE(m_dm->mkaAdditionCycles().size(), 1);
}

void tst_DataManagerState::measureFromDbLoadsTheNewestSettings()
{
    // This pointer is taken before the load and read after it, so the load must fill the existing
    // record and not put another in its place.
    MeasurementModel *measurement = m_dm->measurementModel();
    // The start-up wrote the default row; a newer row with other settings is the one loaded.
    QVERIFY(exec("UPDATE MeasurementTable SET mcreatedAt = '2026-01-01T08:00:00.000'"));
    // Its creation time, 20 December, is later than the 1 January just given to the default row,
    // which makes it the newest.
    QVERIFY(exec("INSERT INTO MeasurementTable (id, readMode, iseType, bufferGroup, resolution, stirSpeed,"
                 " sampleId, sampleIdValue, significantDigit, directMeasurementUnit, sensorName,"
                 " mcreatedAt, mupdatedAt) VALUES (20001, 'Redox', '', 0, 0.1, 'Fast', 'None', '', 3,"
                 " 'mV', 'Redox probe', '2026-12-20T09:00:00.000', '2026-12-20T09:00:00.000')"));
    // Unlike the record above, measure() must give another object after the load. The QPointer
    // turns null if the old one is deleted, so no stale address is compared.
    QPointer<MeasurementModel> before = m_dm->measure();
    QSignalSpy changed(m_dm, &DataManagerBase::valueChanged);
    m_dm->getMeasureFromDB();
    QCOMPARE(measurement->readMode(), QString("Redox"));
    QCOMPARE(measurement->stirSpeed(), QString("Fast"));
    QCOMPARE(measurement->sensorName(), QString("Redox probe"));
    QVERIFY(m_dm->measure() != nullptr);
    QVERIFY(m_dm->measure() != before.data());
    // The load may signal more than once, so only a lower limit is checked.
    QVERIFY(changed.count() >= 1);

    // An empty table leaves the record as it was.
    QVERIFY(exec("DELETE FROM MeasurementTable"));
    m_dm->getMeasureFromDB();
    QCOMPARE(measurement->readMode(), QString("Redox"));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_DataManagerState)
#include "tst_datamanagerstate.moc"
