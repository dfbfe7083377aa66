// The meter controller over a data manager that records what it is handed: calibrations that
// finish rejected (pH slope, ion-selective slope) hand no points over, a point too close discards
// the calibration, out-of-range and unstable readings on the live point, the probe-type rule, and
// samples while idle.
#include "cmeasurementcontext.h"
#include "datamanager.h"
#include "metercontroller.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
class MeterDataManager : public DataManager
{
public:
    ProbeSettings calibration;
    bool hasCalibration = true;
    ProbeSettings measurement;
    // One row per point, in the argument order of updateCalibrationPoint: 0 mV, 1 pH or standard
    // value, 2 buffer, 3 slope, 4 offset, 5 temperature. The tests read the columns by these
    // indexes, so the order must stay.
    QVector<QVector<float>> handedPoints;
    QVector<CalibrationPoint> stored;
    // The -1 here and in the two live fields means "never written"; tests compare against it to
    // prove that the controller left a value alone.
    float avgSlope = -1;
    float liveValue = -1;
    float liveVoltage = -1;
    int stabilityWrites = 0;
    QString message;

    bool calibrationProbe(ProbeSettings *settings) const override
    {
        // Without a record the caller's settings stay as they were and only the false result tells
        // it.
        if (hasCalibration && settings)
            *settings = calibration;
        return hasCalibration;
    }
    ProbeSettings measurementProbe() const override { return measurement; }
    QVector<CalibrationPoint> calibrationPoints() const override { return stored; }
    float calibrationAvgSlope() const override { return 58.0f; }
    void setCalibrationAvgSlope(float value) override { avgSlope = value; }
    void setCalibrationStability(bool) override { ++stabilityWrites; }
    void setLivePointCalValue(float value) override { liveValue = value; }
    void setLivePointVoltage(float mV) override { liveVoltage = mV; }
    void setMeasureMessage(const QString &m) override { message = m; }
    void updateCalibrationPoint(float fmV, float pH, float Buff, float Slope, float Offset, float Temp) override
    {
        handedPoints.append({fmV, pH, Buff, Slope, Offset, Temp});
    }
    // A new record: the points handed over so far belong to the finished one.
    int nextCalibrations = 0;
    // Counting the calls lets a test tell a record begun by the controller itself from one that a
    // calibration start made.
    void beginNextCalibration() override
    {
        ++nextCalibrations;
        handedPoints.clear();
    }
};
} // namespace

// Qt Test runs init and cleanup around every test slot and again for every row of its _data slot.
class TestMeterController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rejectedCalibrationHandsNothingOver_data();
    void rejectedCalibrationHandsNothingOver();
    void goodIseCalibrationHandsItsPointsOver();
    void pointTooCloseDiscardsTheCalibration();
    void redoxCalibrationHandsItsOffsetOver();
    void liveCalibrationPoint();
    void calibrationWithoutARecord();
    void probeTypeRule();
    void storedIseCalibrationOfAnotherUnit_data();
    void storedIseCalibrationOfAnotherUnit();
    void samplesWhileIdleChangeNothing();
    void nextCalibrationHoldsItsOwnPoints_data();
    void nextCalibrationHoldsItsOwnPoints();

private:
    // Repeats one potential so that the reading can settle; the sample index passed as the first
    // argument starts at 0 again with each call.
    void feed(double mV, int samples = 60)
    {
        for (int i = 0; i < samples; ++i)
            m_mc->execute(i, mV);
    }
    void startCalibration(const QString &type, const QString &ion);
    void takePoint(double mV, float standard);

    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<MeterDataManager> m_dm;
    mspController *m_link = nullptr;
    MeterController *m_mc = nullptr;
};

// The data manager is built before the controller, which is not given it as an argument; the last
// compare proves that both still share one measurement context.
void TestMeterController::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    m_dm = std::make_unique<MeterDataManager>();
    m_link = new mspController;
    m_mc = new MeterController(m_link, m_link);
    QCOMPARE(m_dm->m_MeasContext, m_mc->measurementContext());
}

// Tears down in the reverse order of init: the link goes while the data manager still exists, and
// the sandbox goes last.
void TestMeterController::cleanup()
{
    delete m_link;
    m_link = nullptr;
    m_dm.reset();
    m_sandbox.reset();
}

// Fills the calibration record before the start, so that the probe under test is already in place
// when the controller asks for it. The resolution, digits and buffer group are the same for every
// probe type.
void TestMeterController::startCalibration(const QString &type, const QString &ion)
{
    m_dm->calibration.probeType = type;
    m_dm->calibration.iseType = ion;
    m_dm->calibration.resolution = 0.01f;
    m_dm->calibration.significantDigits = 3;
    m_dm->calibration.bufferGroup = QStringLiteral("USA");
    m_dm->setDeviceMode(QStringLiteral("Calibration"));
    m_mc->qmlStartCalibration();
    QVERIFY(m_mc->isCalibrating());
    QVERIFY(m_mc->isConnected());
}

// Takes one point from start to acceptance. A standard above 0 is entered by hand before
// accepting, as for ion-selective and redox probes; 0 means no entry, and the controller finds the
// pH buffer from the reading.
void TestMeterController::takePoint(double mV, float standard)
{
    m_mc->qmlStartCalPoint();
    feed(mV);
    if (standard > 0) {
        m_mc->calEdit(standard);
        m_mc->accptCalibration(true);
    } else {
        m_mc->accptCalibration(false);
    }
}

// The pH row gives 139.4 / (7.00 - 4.01) = 46.6 mV per pH, and 46.6 / 59.16 (theory at 25 degC) is
// 79 %. In the ISE row the standards 1 and 10 are one decade apart, so the slope is -58 / 1.
void TestMeterController::rejectedCalibrationHandsNothingOver_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ion");
    QTest::addColumn<double>("mV1");
    QTest::addColumn<float>("standard1");
    QTest::addColumn<double>("mV2");
    QTest::addColumn<float>("standard2");
    // pH 7.00 and 4.01 buffers 139 mV apart: a slope of 79 %.
    QTest::newRow("pH slope 79 %") << "pH" << QString() << 0.0 << 0.0f << 139.4 << 0.0f;
    // -58 mV per decade for a cation: an ion-selective slope error.
    QTest::newRow("ISE slope error") << "ISE-Titration" << "Sodium (Na+)" << 0.0 << 1.0f << -58.0 << 10.0f;
}

void TestMeterController::rejectedCalibrationHandsNothingOver()
{
    QFETCH(QString, type);
    QFETCH(QString, ion);
    QFETCH(double, mV1);
    QFETCH(float, standard1);
    QFETCH(double, mV2);
    QFETCH(float, standard2);
    startCalibration(type, ion);
    QSignalSpy slopeError(m_mc, &MeterController::showQmlSlopeError);
    takePoint(mV1, standard1);
    takePoint(mV2, standard2);
    // Both points are accepted without complaint; the slope is judged only in calDone, which must
    // raise the error exactly once.
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
    QCOMPARE(slopeError.count(), 0);
    m_mc->calDone();
    QCOMPARE(slopeError.count(), 1);
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 1);
    QVERIFY(m_dm->handedPoints.isEmpty());
    QCOMPARE(m_dm->avgSlope, -1.0f);
    QVERIFY(!m_mc->isCalibrating());
}

void TestMeterController::goodIseCalibrationHandsItsPointsOver()
{
    startCalibration("ISE-Titration", "Sodium (Na+)");
    takePoint(0.0, 1.0f);
    takePoint(58.0, 10.0f);
    m_mc->calDone();
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
    QCOMPARE(m_dm->handedPoints.size(), 2);
    // Index 1 is the second point; for an ion-selective probe its pH column carries the standard,
    // here 10.
    QCOMPARE(m_dm->handedPoints.at(1).at(0), 58.0f);
    QCOMPARE(m_dm->handedPoints.at(1).at(1), 10.0f);
    // From 0 to 58 mV over log10(10 / 1) = 1 decade gives 58 mV per decade, the rejected row's
    // slope with the sign turned.
    QVERIFY(qAbs(m_dm->avgSlope - 58.0f) < 0.01f);
}

void TestMeterController::pointTooCloseDiscardsTheCalibration()
{
    startCalibration("pH", QString());
    QSignalSpy slopeError(m_mc, &MeterController::showQmlSlopeError);
    // 177 mV / 59.16 is 2.99 pH below 7.00, so this is the 4.01 buffer, and with 0 mV as 7.00 the
    // first two points make a sound slope.
    takePoint(177.0, 0.0f);
    takePoint(0.0, 0.0f);
    QCOMPARE(m_mc->getCalDonePoint(), 2);
    // At 26 degC the 7.00 buffer reads 6.992: a different value too close to the held one.
    m_dm->setRawTemperatureCelcius(26.0f);
    takePoint(1.0, 0.0f);
    // Unlike a bad slope, this error comes on accepting the point, without calDone, and the two
    // good points are dropped with it.
    QCOMPARE(slopeError.count(), 1);
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 1);
    QCOMPARE(m_mc->meterState(), int(MeterController::METER_RUNNING));
    QCOMPARE(m_mc->measurementContext()->GetResultCount(), 0);
}

// A single point completes a redox calibration; what it yields is an offset, standard minus
// reading: 220 - 230 = -10 mV.
void TestMeterController::redoxCalibrationHandsItsOffsetOver()
{
    startCalibration("Redox", QString());
    takePoint(230.0, 220.0f);
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
    m_mc->calDone();
    QCOMPARE(m_dm->handedPoints.size(), 1);
    const QVector<float> point = m_dm->handedPoints.at(0);
    QCOMPARE(point.at(0), 230.0f);
    QCOMPARE(point.at(1), 220.0f);
    QCOMPARE(point.at(2), 0.0f); // no buffer
    QCOMPARE(point.at(3), 0.0f); // no slope
    // The offset goes into the average-slope column.
    QCOMPARE(m_dm->avgSlope, point.at(4));
    QVERIFY(qAbs(point.at(4) + 10.0f) < 0.01f); // 220 mV standard read as 230 mV
}

void TestMeterController::liveCalibrationPoint()
{
    startCalibration("pH", QString());
    m_mc->qmlStartCalPoint();
    QSignalSpy stable(m_mc, &MeterController::qmlStableCalibration);
    QSignalSpy unstable(m_mc, &MeterController::qmlUnStableCalibration);
    // An unstable reading shows the unfiltered sample.
    m_mc->execute(0, 100.0);
    QCOMPARE(unstable.count(), 1);
    QCOMPARE(m_dm->liveVoltage, 100.0f);
    QCOMPARE(m_dm->millivolts(), 100.0f);
    // A stable reading out of range: 9999 and no signal.
    m_mc->qmlStartCalPoint();
    stable.clear();
    feed(-1500.0, 80);
    QCOMPARE(m_dm->liveValue, 9999.0f);
    QCOMPARE(stable.count(), 0);
}

void TestMeterController::calibrationWithoutARecord()
{
    // No calibration record: the probe of the measurement settings stays, and samples update
    // the live point without any record to write into.
    m_dm->hasCalibration = false;
    m_dm->setDeviceMode(QStringLiteral("Calibration"));
    // The probe is set directly rather than through startCalibration, since there is no record to
    // take it from.
    m_mc->measEngProbeUpdate("pH", QString(), 0.01f, 3);
    m_mc->qmlStartCalibration();
    m_mc->execute(0, 50.0);
    QCOMPARE(m_dm->liveVoltage, 50.0f);
    // Nothing is compared after these two calls; they only have to run through without a record.
    m_mc->calDone();
    m_mc->qmlStopCalibration();
}

// The type is matched without regard to case and shortened to "ISE". The ion is kept for an
// ion-selective probe and dropped for pH, even when one is passed.
void TestMeterController::probeTypeRule()
{
    m_mc->measEngProbeUpdate("ise-titration", "Sodium (Na+)", 0.1f, 4);
    QCOMPARE(m_mc->meterProbeType(), QString("ISE"));
    QCOMPARE(m_mc->meterIseProbeType(), QString("Sodium (Na+)"));
    m_mc->measEngProbeUpdate("pH", "Sodium (Na+)", 0.01f, 3);
    QCOMPARE(m_mc->meterProbeType(), QString("pH"));
    QCOMPARE(m_mc->meterIseProbeType(), QString());
    QCOMPARE(m_mc->resolution(), 0.01f);
}

void TestMeterController::storedIseCalibrationOfAnotherUnit_data()
{
    QTest::addColumn<QString>("calibrationUnit");
    QTest::addColumn<QString>("message");
    QTest::newRow("same unit") << "ppm" << QString();
    QTest::newRow("another unit") << "M" << "Please Calibrate ";
}

void TestMeterController::storedIseCalibrationOfAnotherUnit()
{
    QFETCH(QString, calibrationUnit);
    QFETCH(QString, message);
    m_dm->calibration.probeType = "ISE";
    m_dm->calibration.iseType = "Sodium (Na+)";
    m_dm->calibration.directMeasureUnit = calibrationUnit;
    DataManager::CalibrationPoint a, b;
    a.voltage = 0;
    a.calValue = 1;
    a.slope = 58;
    b.voltage = 58;
    b.calValue = 10;
    b.slope = 58;
    m_dm->stored = {a, b};
    m_dm->measurement.probeType = "ISE";
    m_dm->measurement.iseType = "Sodium (Na+)";
    m_dm->measurement.directMeasureUnit = "ppm";
    // A text that neither row expects, so the compare below passes only if the start of the
    // measurement wrote a message.
    m_dm->message = QStringLiteral("unset");
    m_dm->setDeviceMode(QStringLiteral("Measurement"));
    m_mc->qmlStartMeasure();
    QCOMPARE(m_mc->meterProbeType(), QString("ISE"));
    QCOMPARE(m_dm->message, message);
    // Holds for both rows: the request to calibrate does not keep the measurement from running.
    QCOMPARE(m_mc->meterState(), int(MeterController::METER_RUNNING));
}

// The device mode alone starts nothing; with no measurement or calibration started, samples must
// leave the live point and the stability untouched.
void TestMeterController::samplesWhileIdleChangeNothing()
{
    QSignalSpy stable(m_mc, &MeterController::qmlStableCalibration);
    QSignalSpy unstable(m_mc, &MeterController::qmlUnStableCalibration);
    m_dm->setDeviceMode(QStringLiteral("Measurement"));
    feed(25.0, 10);
    QCOMPARE(stable.count() + unstable.count(), 0);
    QCOMPARE(m_dm->liveVoltage, -1.0f);
    QCOMPARE(m_dm->stabilityWrites, 0);
}


void TestMeterController::nextCalibrationHoldsItsOwnPoints_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ion");
    QTest::addColumn<bool>("startedAgain");
    QTest::addColumn<QVector<double>>("firstMv");
    QTest::addColumn<QVector<double>>("secondMv");
    QTest::addColumn<QVector<float>>("standards");
    // pH: one point in the 7.00 buffer, then 4.01 and 7.00 (a slope near 95 %).
    const QVector<double> onePh{0.0};
    // 168 / 2.99 = 56.2 mV per pH, and 56.2 / 59.16 is 95 %, which calDone accepts.
    const QVector<double> twoPh{168.0, 0.0};
    // Both runs index this list, so it needs as many entries as the longer one.
    const QVector<float> read{0.0f, 0.0f};
    // Calibrated again from the finished calibration's first page (its slope page left with back).
    QTest::newRow("pH, from the first page") << "pH" << QString() << false << onePh << twoPh << read;
    // Started again as a calibration starts (the popup, the set-up page, the measurement screen).
    QTest::newRow("pH, started again") << "pH" << QString() << true << onePh << twoPh << read;
}

void TestMeterController::nextCalibrationHoldsItsOwnPoints()
{
    QFETCH(QString, type);
    QFETCH(QString, ion);
    QFETCH(bool, startedAgain);
    QFETCH(QVector<double>, firstMv);
    QFETCH(QVector<double>, secondMv);
    QFETCH(QVector<float>, standards);
    startCalibration(type, ion);
    for (int i = 0; i < firstMv.size(); ++i)
        takePoint(firstMv.at(i), standards.at(i));
    m_mc->calDone();
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
    QCOMPARE(m_dm->handedPoints.size(), firstMv.size());
    // The data manager keeps the finished calibration; the next one hands only its own points.
    m_dm->handedPoints.clear();
    if (startedAgain)
        startCalibration(type, ion);
    for (int i = 0; i < secondMv.size(); ++i)
        takePoint(secondMv.at(i), standards.at(i));
    // Counts 2, not 3: the first calibration's point must not be carried into the second.
    QCOMPARE(m_mc->getCalDonePoint(), secondMv.size());
    m_mc->calDone();
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
    QCOMPARE(m_dm->handedPoints.size(), secondMv.size());
    for (int i = 0; i < secondMv.size(); ++i)
        QCOMPARE(m_dm->handedPoints.at(i).at(0), float(secondMv.at(i)));
    // A new record only where no calibration start made one.
    QCOMPARE(m_dm->nextCalibrations, startedAgain ? 0 : 1);
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestMeterController)
#include "tst_metercontroller.moc"
