/*
 * Tests how the data manager builds, stores, loads and replaces its calibration record with the
 * points that belong to it. A calibration starts from the measurement model's settings, collects
 * points one by one and gets its id when it is stored. Storing may also mark the current method as
 * calibrated, and loading or starting another calibration deletes the record held before. The
 * clock is fixed, so time texts can be compared exactly and the latest calibration is well
 * defined. The last test reads the same data through QML.
 */
#include "calibrationlogmodel.h"
#include "clock.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "sandboxfixture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The calibration and measurement records that the data manager owns and loads.
class tst_DataManagerRecords : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxFixture> m_sandbox;
    // Borrowed from the singleton, which cleanup destroys.
    DataManagerBase *m_dm = nullptr;

    // Gives -1 when the query fails or returns no row, so a failure can't pass for a count of 0.
    static int count(const QString &sql)
    {
        QSqlQuery q(sql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // A stored calibration of the given kind with `points` points, made as the pages make one.
    void calibrate(const QString &type, const QString &ion, int points)
    {
        // The kind and ion are set on the measurement model first, because the new calibration
        // takes them over from there.
        m_dm->measurementModel()->setReadMode(type);
        m_dm->measurementModel()->setIseType(ion);
        m_dm->initiateCalibrationModelFromMeasure();
        // The second argument becomes the point's calibration value, so three points get 7, 6 and
        // 5.
        for (int i = 0; i < points; ++i)
            m_dm->updateCalibrationPoint(-10.0f * i, 7.0f - i, 7.0f - i, 99.0f, 0.5f, 25.0f);
        QVERIFY(m_dm->insertCalibrationValue());
        // Moves the fixed clock on by a minute after storing, so that calibrations made one after
        // another have different times and "last" has one answer.
        Clock::setFixed(Clock::now().addSecs(60));
    }

private slots:
    void init()
    {
        // Fixed before the data manager is created, so that nothing done at its start uses the
        // real time.
        Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 0)));
        m_sandbox = std::make_unique<SandboxFixture>();
        QVERIFY(m_sandbox->isValid());
        QVERIFY(DatabaseConnection::open());
        m_dm = DataManagerBase::dmPtr();
    }
    // The data manager goes first, while its database is open; the clock is released last.
    void cleanup()
    {
        DataManagerBase::destroyInstance();
        m_dm = nullptr;
        DatabaseConnection::close();
        m_sandbox.reset();
        Clock::clearFixed();
    }

    void ownedRecordsAtStart()
    {
        QVERIFY(m_dm->measurementModel());
        QVERIFY(m_dm->calibrationCycleModel());
        // There is no calibration record until one is started or loaded, while the measurement and
        // cycle models exist from the start.
        QVERIFY(!m_dm->calibrationModel());
        QVERIFY(m_dm->getCalibrationCycles().isEmpty());
        // The instrument model was applied: the settings row of the measurement exists.
        QCOMPARE(count("SELECT count(*) FROM MeasurementTable"), 1);
        QCOMPARE(m_dm->measurementModel()->readMode(), QStringLiteral("pH"));
    }

    void pointsAndStore()
    {
        // Name and resolution differ from point data: they are set on the measurement model and
        // must turn up in the calibration record.
        m_dm->measurementModel()->setSensorName("E7");
        m_dm->measurementModel()->setResolution(0.01f);
        m_dm->initiateCalibrationModelFromMeasure();
        CalibrationModel *c = m_dm->calibrationModel();
        QVERIFY(c);
        QVERIFY(c->isCalibrationRunning());
        QCOMPARE(c->electrodeName(), QStringLiteral("E7"));
        QCOMPARE(c->electrodeType(), QStringLiteral("pH"));
        QCOMPARE(c->resolution(), 0.01f);

        // Set on the cycle model before the points are added; the first point is checked below to
        // have taken it over.
        m_dm->calibrationCycleModel()->setResolution(2);
        m_dm->updateCalibrationPoint(-1.5f, 7.0f, 7.0f, 99.5f, 0.25f, 24.5f);
        m_dm->setRawTemperatureCelcius(24.0f);   // a probe from now on
        m_dm->updateCalibrationPoint(170.0f, 4.01f, 4.0f, 98.0f, 0.5f, 24.0f);
        const QList<CalibrationCycleModel *> &points = m_dm->getCalibrationCycles();
        QCOMPARE(points.size(), 2);
        // Cycle numbers start at 1 and follow the order in which the points were added.
        QCOMPARE(points[0]->cycleNo(), 1);
        QCOMPARE(points[1]->cycleNo(), 2);
        // The fixed time 14:05 is written in 12-hour form after a day-first date.
        QCOMPARE(points[0]->timestamp(), QStringLiteral("21/12/2026 | 02:05 PM"));
        // The first point was taken before a raw temperature was set and counts as manual; the
        // second came after it and counts as ATC.
        QCOMPARE(points[0]->temperatureMode(), QStringLiteral("MAN"));
        QCOMPARE(points[1]->temperatureMode(), QStringLiteral("ATC"));
        QCOMPARE(points[0]->resolution(), 2);
        QCOMPARE(points[1]->calValue(), 4.01f);

        QVERIFY(m_dm->insertCalibrationValue());
        // The record in memory is still the same object and has received the id of its new row,
        // under which both points are stored.
        QCOMPARE(c->id(), 1);
        QCOMPARE(count("SELECT count(*) FROM calibrationCycleTable WHERE calibrationID='1'"), 2);
    }

    // A stored calibration of the current method's electrode kind is the method's last
    // calibration, in memory (announced) and in the method's row; any other kind leaves it.
    void methodLastCalibration_data()
    {
        QTest::addColumn<QString>("methodType");
        QTest::addColumn<QString>("methodIon");
        QTest::addColumn<QString>("calibratedType");
        QTest::addColumn<QString>("calibratedIon");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("pH method, pH") << "pH" << "" << "pH" << "" << true;
        QTest::newRow("pH method, redox") << "pH" << "" << "Redox" << "" << false;
        // A method says ISE-Titration or ISE-MKA where a measurement says ISE. These count as the
        // same kind, and the ion then decides: the same ion is recorded, another is not.
        QTest::newRow("ISE method, same ion") << "ISE-Titration" << "Sodium (Na+)" << "ISE" << "Sodium (Na+)" << true;
        QTest::newRow("ISE method, other ion") << "ISE-MKA" << "Sodium (Na+)" << "ISE" << "Chloride (Cl-)" << false;
        QTest::newRow("redox method, pH") << "Redox" << "" << "pH" << "" << false;
    }
    void methodLastCalibration()
    {
        QFETCH(QString, methodType);
        QFETCH(QString, methodIon);
        QFETCH(QString, calibratedType);
        QFETCH(QString, calibratedIon);
        QFETCH(bool, recorded);
        MethodModel *method = m_dm->methodModel();
        method->electrodeSetupModel()->setElectrodeType(methodType);
        method->electrodeSetupModel()->setIseType(methodIon);
        // Saving gives the method a row and an id of its own, which the test needs to read the
        // stored value back.
        QVERIFY(method->saveMethodValues(QStringLiteral("Acid")));
        const int id = method->id();
        QVERIFY(id != MethodModel::ReservedId);
        QCOMPARE(method->lastCalibration(), QString());
        // Made after the save, so that only signals caused by the calibration are counted.
        QSignalSpy changed(method, &MethodModel::valueChanged);

        Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(15, 7, 0)));
        calibrate(calibratedType, calibratedIon, 2);
        // 15:07 becomes 03:07 PM. The helper moves the clock on only after storing, so the added
        // minute does not show. Here the time comes first and the date is month first, unlike the
        // timestamp of a point.
        const QString expected = recorded ? QStringLiteral("03:07 PM | 12/21/2026") : QString();
        QCOMPARE(method->lastCalibration(), expected);
        QCOMPARE(changed.count() > 0, recorded);
        // A second model loads the method's row, which shows that the value reached the database
        // and not just the model in memory.
        MethodModel stored;
        QVERIFY(stored.loadFromDb(id));
        QCOMPARE(stored.lastCalibration(), expected);
    }

    // A method saved after its electrode was calibrated keeps the calibration.
    void savedMethodKeepsLastCalibration()
    {
        MethodModel *method = m_dm->methodModel();
        // Calibrates before the method is saved under a name; the save must carry the value over
        // into the stored row.
        calibrate("pH", "", 1);
        const QString at = method->lastCalibration();
        QVERIFY(!at.isEmpty());
        QVERIFY(method->saveMethodValues(QStringLiteral("Base")));
        QCOMPARE(method->lastCalibration(), at);
        MethodModel stored;
        QVERIFY(stored.loadFromDb(method->id()));
        QCOMPARE(stored.lastCalibration(), at);
    }

    void storeWithoutCalibrationFails()
    {
        // No calibration was started, so there is no record to store and the call must report
        // failure.
        QVERIFY(!m_dm->insertCalibrationValue());
    }

    void loadLastCalibrationOfKind()
    {
        // The five calibrations get ids 1 to 5 in this order. Their point counts differ, so a
        // wrong choice shows up.
        calibrate("pH", "", 3);
        calibrate("Redox", "", 1);
        calibrate("pH", "", 2);
        calibrate("ISE", "Fluoride", 2);
        calibrate("ISE", "Chloride", 1);

        // Ids 1 and 3 are both pH; the later one must be loaded, with its 2 points and not the 3
        // of the first.
        m_dm->loadLastCalibration("pH", "");
        QVERIFY(m_dm->calibrationModel());
        QCOMPARE(m_dm->calibrationModel()->id(), 3);
        QVERIFY(m_dm->calibrationModel()->isStored());
        QCOMPARE(m_dm->getCalibrationCycles().size(), 2);
        QCOMPARE(m_dm->getCalibrationCycles()[0]->calValue(), 7.0f);
        QCOMPARE(m_dm->getCalibrationCycles()[1]->cycleNo(), 2);

        // The kind is matched without regard to case and as an ISE kind. The ion then picks id 4,
        // although id 5 is a later ISE calibration.
        m_dm->loadLastCalibration("ise-titration", "Fluoride");
        QVERIFY(m_dm->calibrationModel());
        QCOMPARE(m_dm->calibrationModel()->id(), 4);
        QCOMPARE(m_dm->calibrationModel()->iseType(), QStringLiteral("Fluoride"));

        QPointer<CalibrationModel> previous = m_dm->calibrationModel();
        // No ATC calibration is stored, so the record becomes null and the points are emptied; the
        // pointer kept above shows that the old record was deleted.
        m_dm->loadLastCalibration("ATC", "");
        QVERIFY(!m_dm->calibrationModel());
        QVERIFY(m_dm->getCalibrationCycles().isEmpty());
        QVERIFY(previous.isNull());               // the replaced record is deleted
    }

    void calibrationFromTheLog()
    {
        calibrate("pH", "", 3);
        QVERIFY(m_dm->getCalibrationCyclesFromDb(1));
        QCOMPARE(m_dm->calibrationModel()->id(), 1);
        QCOMPARE(m_dm->getCalibrationCycles().size(), 3);
        // An unknown id makes the call fail and empties the points, but the calibration record
        // stays, unlike a failed search by kind.
        QVERIFY(!m_dm->getCalibrationCyclesFromDb(42));
        QVERIFY(m_dm->calibrationModel());
        QVERIFY(m_dm->getCalibrationCycles().isEmpty());
    }

    // The temperature-probe calibration, logged as the settings page does it; the next
    // calibration deletes the data manager's record, and the log entry stays readable.
    void temperatureCalibrationAndItsLog()
    {
        CalibrationLogModel log;
        // The first value becomes the point's calibration value and the third its offset; 0.8 is
        // 25.0 less 24.2.
        QVERIFY(m_dm->insertATCCalibrationValues(25.0f, 24.2f, 0.8f));
        CalibrationModel *atc = m_dm->calibrationModel();
        QVERIFY(atc);
        QCOMPARE(atc->electrodeType(), QStringLiteral("ATC"));
        QVERIFY(atc->isStored());
        QCOMPARE(m_dm->getCalibrationCycles().size(), 1);
        QCOMPARE(m_dm->getCalibrationCycles()[0]->calValue(), 25.0f);
        QCOMPARE(m_dm->getCalibrationCycles()[0]->offset(), 0.8f);
        QCOMPARE(count("SELECT count(*) FROM calibrationCycleTable"), 1);

        QVERIFY(log.saveLogValues(false, atc));
        // Read now, because atc points to a deleted object after the next call.
        const int id = atc->id();
        m_dm->initiateCalibrationModelFromMeasure();   // deletes the ATC record
        // The log entry must not rely on the deleted record: its id and electrode type have to be
        // readable afterwards.
        QCOMPARE(log.calibrationModel()->id(), id);
        QCOMPARE(log.calibrationModel()->electrodeType(), QStringLiteral("ATC"));
        QCOMPARE(log.calId(), id);
    }

    // What the calibration pages read through "dm".
    void visibleToThePages()
    {
        calibrate("pH", "", 2);
        // As the start-up registers the record types: without a module.
        qmlRegisterAnonymousType<CalibrationCycleModel>("Vantrel", 1);
        qmlRegisterAnonymousType<CalibrationModel>("Vantrel", 1);
        QQmlEngine engine;
        // The engine is a local, so it is gone before cleanup destroys the data manager it refers
        // to.
        engine.rootContext()->setContextProperty("dm", m_dm);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\n"
                          "QtObject {\n"
                          "  property int points: dm.calibrationcycles.length\n"
                          "  property real second: dm.calibrationcycles[1].calValue\n"
                          "  property string kind: dm.calibrationModel.electrodeType\n"
                          "  property int id: dm.calibrationModel.id\n"
                          "}\n", QUrl());
        // create() gives null on an error, and the message below then says why. The object is
        // declared last and so is destroyed before the component and the engine.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("points").toInt(), 2);
        // The second point of the helper has the value 7 - 1 = 6.
        QCOMPARE(object->property("second").toDouble(), 6.0);
        QCOMPARE(object->property("kind").toString(), QStringLiteral("pH"));
        QCOMPARE(object->property("id").toInt(), 1);
    }
};

QTEST_MAIN(tst_DataManagerRecords)
#include "tst_datamanagerrecords.moc"
