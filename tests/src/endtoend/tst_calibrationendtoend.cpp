// Calibrations and a direct measurement from the back end against the simulated slave: a
// three-buffer pH calibration that recovers the electrode's slope and offset, a calibration whose
// slope is out of range, a measurement through the stored calibration, and a meter without a
// calibration record.
#include "datamanagerbase.h"
#include "endtoendfixture.h"
#include "metercontroller.h"
#include "titrationcontrollerbase.h"

#include <QSignalSpy>
#include <QtTest>

class TstCalibrationEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void threeBufferPhCalibration();
    void measurementThroughTheCalibration();
    void slopeOutOfRangeIsRejected();
    void calibrationSampleWithoutACalibrationRecord();

private:
    // The beaker holds buffer `nominal` (USA group) and the electrode has settled in it.
    void dipInto(const QString &nominal);
    void startPhCalibration();

    EndToEndFixture m_fx;
    DataManagerBase *m_dm = nullptr;
    MeterController *m_mc = nullptr;
    TitrationControllerBase *m_tc = nullptr;
};

void TstCalibrationEndToEnd::initTestCase()
{
    QVERIFY(m_fx.start({"--time-scale", "40", "--model", "buffer nominal=7.00 group=0", "--noise", "0.005",
                        "--seed", "5"}));
    QCOMPARE(m_fx.sim().control("set tau 0.3"), QString("OK"));
    QCOMPARE(m_fx.sim().control("set slope 0.95"), QString("OK"));
    QCOMPARE(m_fx.sim().control("set offset 12"), QString("OK"));
    m_dm = m_fx.startup().dataManager();
    m_mc = m_fx.startup().meterController();
    m_tc = m_fx.startup().titrationController();
    QVERIFY(m_mc && m_tc);
    QTRY_VERIFY_WITH_TIMEOUT(m_dm->mspVersion() == QLatin1String("1.23"), 20000);
}

void TstCalibrationEndToEnd::dipInto(const QString &nominal)
{
    const int mark = m_fx.sim().mark();
    QCOMPARE(m_fx.sim().control("model buffer nominal=" + nominal + " group=0"), QString("OK"));
    // The reading follows over a few probe polls.
    QTRY_VERIFY_WITH_TIMEOUT(m_fx.sim().commandsSince(mark, false).count(QStringLiteral("MG")) >= 6, 30000);
}

void TstCalibrationEndToEnd::startPhCalibration()
{
    MeasurementModel *m = m_dm->measurementModel();
    m->setReadMode("pH");
    m->setBufferGroup("USA");
    m->setResolution(0.01f);
    m_dm->setDeviceMode("Calibration");
    m_dm->initiateCalibrationModelFromMeasure();
    m_mc->qmlStartCalibration();
    QVERIFY(m_mc->isCalibrating());
}

void TstCalibrationEndToEnd::threeBufferPhCalibration()
{
    startPhCalibration();
    QSignalSpy slopeError(m_mc, &MeterController::showQmlSlopeError);
    const QStringList buffers{"4.01", "7.00", "10.01"};
    for (int i = 0; i < buffers.size(); ++i) {
        dipInto(buffers.at(i));
        QSignalSpy stable(m_mc, &MeterController::qmlStableCalibration);
        m_mc->qmlStartCalPoint();
        QVERIFY2(stable.wait(30000), qPrintable("no stable reading in buffer " + buffers.at(i)));
        // The live point shows the recognised buffer.
        QVERIFY2(qAbs(m_dm->calibrationCycleModel()->calValue() - buffers.at(i).toFloat()) < 0.02,
                 qPrintable(QString::number(m_dm->calibrationCycleModel()->calValue())));
        m_mc->accptCalibration(false);
        QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
        QCOMPARE(m_mc->getCalDonePoint(), i + 1);
    }
    m_mc->calDone();
    QCOMPARE(slopeError.count(), 0);
    QVERIFY(!m_mc->isCalibrating());
    const QList<CalibrationCycleModel *> &points = m_dm->getCalibrationCycles();
    QCOMPARE(points.size(), 3);
    qInfo() << "average slope" << m_dm->calibrationModel()->avgSlope();
    QVERIFY2(qAbs(m_dm->calibrationModel()->avgSlope() - 95.0) < 1.0,
             qPrintable(QString::number(m_dm->calibrationModel()->avgSlope())));
    for (const CalibrationCycleModel *p : points) {
        qInfo() << "point" << p->buffer() << p->calValue() << p->voltage() << p->slope() << p->offset();
        // E = offset - slope * 59.16 * (pH - 7)
        const double expected = 12.0 - 0.95 * 59.16 * (double(p->calValue()) - 7.0);
        QVERIFY2(qAbs(double(p->voltage()) - expected) < 1.0, qPrintable(QString::number(p->voltage())));
    }
    // The offset (the potential at pH 7) of the segments the points start.
    QVERIFY2(qAbs(points.at(0)->offset() - 12.0f) < 0.5f, qPrintable(QString::number(points.at(0)->offset())));
    QVERIFY2(qAbs(points.at(1)->offset() - 12.0f) < 0.5f, qPrintable(QString::number(points.at(1)->offset())));
    QVERIFY(m_dm->insertCalibrationValue());
}

void TstCalibrationEndToEnd::measurementThroughTheCalibration()
{
    // pH 7.00 buffer read back through the stored calibration (offset 12 mV taken out).
    dipInto("7.00");
    QSignalSpy stable(m_mc, &MeterController::qmlStableCalibration);
    m_tc->qmlStartMeasure();
    QCOMPARE(m_dm->deviceMode(), QString("Measurement"));
    QVERIFY(stable.wait(30000));
    const float pH = m_dm->measurementModel()->scaledValue();
    QVERIFY2(qAbs(pH - 7.0f) < 0.03f, qPrintable(QString::number(pH)));
    QVERIFY(qAbs(m_dm->measurementModel()->mV() - 12.0f) < 1.0f);
    QVERIFY(m_dm->measurementModel()->stability());
    m_tc->qmlStopMeasure();
    QCOMPARE(m_mc->meterState(), int(MeterController::METER_IDLE));
    QCOMPARE(m_dm->deviceMode(), QString());
}

void TstCalibrationEndToEnd::slopeOutOfRangeIsRejected()
{
    QCOMPARE(m_fx.sim().control("set slope 0.75"), QString("OK"));
    startPhCalibration();
    QSignalSpy slopeError(m_mc, &MeterController::showQmlSlopeError);
    for (const QString &buffer : {QStringLiteral("7.00"), QStringLiteral("4.01")}) {
        dipInto(buffer);
        m_mc->qmlStartCalPoint();
        QTest::qWait(500); // at least half a second into the point (a loaded machine only waits longer)
        // The override takes the reading without waiting for stability.
        m_mc->qmlOverrideCalibration();
        QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
        m_mc->accptCalibration(true);
        QCOMPARE(m_mc->isSlopeErrorOnAccept(), 0);
    }
    m_mc->calDone();
    QCOMPARE(slopeError.count(), 1);
    QCOMPARE(m_mc->isSlopeErrorOnAccept(), 1);
    QVERIFY(m_dm->getCalibrationCycles().isEmpty());
    QCOMPARE(m_fx.sim().control("set slope 0.95"), QString("OK"));
}

void TstCalibrationEndToEnd::calibrationSampleWithoutACalibrationRecord()
{
    // A calibration reading with no calibration record (none started, none loaded): the
    // record's stability is skipped, the live point still shows the reading.
    m_dm->loadLastCalibration("Redox", QString()); // none stored: no current calibration
    QVERIFY(!m_dm->calibrationModel());
    m_dm->setDeviceMode("Calibration");
    m_mc->qmlStartCalPoint();
    m_dm->calibrationCycleModel()->setVoltage(-12345.0f);
    QSignalSpy reading(m_mc, &MeterController::qmlUnStableCalibration);
    QSignalSpy stableReading(m_mc, &MeterController::qmlStableCalibration);
    QTRY_VERIFY_WITH_TIMEOUT(reading.count() + stableReading.count() > 0, 20000);
    QVERIFY(m_dm->calibrationCycleModel()->voltage() != -12345.0f);
    m_mc->qmlStopCalibration();
}

QTEST_MAIN(TstCalibrationEndToEnd)
#include "tst_calibrationendtoend.moc"
