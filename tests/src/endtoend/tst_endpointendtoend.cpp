// An end-point titration against the simulated slave: 10 mL of 0.01 M strong acid dosed with
// 0.1 M strong base toward the preset end point pH 7.00, which the chemistry reaches at 1.000 mL;
// then a multiple-known-addition run: 1 mM sodium in 50 mL (electrode 57 mV per decade) with
// additions of a 0.1 M standard, the concentration and slope recovered by the fit; and the
// simulator's default ion-selective sample read through a noisy electrode.
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "titrationsetupmodel.h"

#include <QSignalSpy>
#include "endtoendfixture.h"
#include "titrationcontrollerbase.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"

#include <QtTest>

class TstEndPointEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void presetEndPoint();
    void knownAddition();
    void knownAdditionOfANoisyElectrode();

private:
    // A known-addition method on the sodium electrode: 50 mL of sample, results in mM, User
    // Defined process control with this increment (mV), stability (mV/min) and precision (%).
    TitrationSetupModel *setUpKnownAdditionMethod(float maxVolumeMl, float increment, float stability,
                                                  float precision);
    EndToEndFixture m_fx;
};

void TstEndPointEndToEnd::initTestCase()
{
    QVERIFY(m_fx.start({"--time-scale", "40", "--model", "acid-base strong=0.01 titrant=0.1 v0=10",
                        "--noise", "0.005", "--seed", "11"}));
    QCOMPARE(m_fx.sim().control("set tau 0.3"), QString("OK"));
    QTRY_VERIFY_WITH_TIMEOUT(m_fx.startup().dataManager()->mspVersion() == QLatin1String("1.23"), 20000);
}

void TstEndPointEndToEnd::presetEndPoint()
{
    m_fx.setUpPhMethod("Preset End Pt.", 0.7f);
    const EndToEndFixture::Run run = m_fx.runTitration(90000);
    QVERIFY(run.completed);
    qInfo() << "end-point titration took" << run.wallMs << "ms," << run.points << "curve points";
    DataManagerBase *dm = m_fx.startup().dataManager();
    const TitrationCycleModel *cycle = dm->titrationModel()->currentTitrationCycle();
    QVERIFY(cycle);
    qInfo() << "end point at" << cycle->veqp() << "mL, result" << cycle->calCon();
    // The end point lies on the steep part of the curve: within one of the smallest doses.
    QVERIFY2(qAbs(cycle->veqp() - 1.0) <= 0.02, qPrintable(QString::number(cycle->veqp())));
    QVERIFY(qAbs(cycle->calCon() - 0.01) <= 0.0002);
    QCOMPARE(m_fx.startup().titrationController()->state(), int(TitrationController::TITRATION_STATE_IDLE));
}

TitrationSetupModel *TstEndPointEndToEnd::setUpKnownAdditionMethod(float maxVolumeMl, float increment,
                                                                   float stability, float precision)
{
    DataManagerBase *dm = m_fx.startup().dataManager();
    m_fx.setUpPhMethod("Multiple Known Addition", 0.0f);
    dm->electrodeSetupModel()->setElectrodeType("ISE-MKA");
    dm->electrodeSetupModel()->setIseType("Sodium (Na+)");
    TitrationSetupModel *t = dm->titrationSetupModel();
    t->setIseType("Sodium (Na+)");
    t->setDisplayUnits("mV");
    t->setMaxTotalTitrantVolume(maxVolumeMl);
    t->setTotalSolutionVolume(50.0f);
    t->setSampleAmountValue(50.0f);
    t->setResultUnits("mM");
    t->setMkaProcessControl("User Defined");
    t->setMkaProcessControlConstant(increment);
    t->setMkaProcessControlMeasurement(stability);
    t->setMkaProcessControlPrecision(precision);
    return t;
}

void TstEndPointEndToEnd::knownAddition()
{
    QCOMPARE(m_fx.sim().control("model ise e0=150 z=1 cx=0.001 cs=0.1 v0=50"), QString("OK"));
    QCOMPARE(m_fx.sim().control("set slope 0.9635"), QString("OK")); // 57 mV per decade
    QCOMPARE(m_fx.sim().control("set tau 0.3"), QString("OK"));       // the model's 7 s otherwise
    DataManagerBase *dm = m_fx.startup().dataManager();
    setUpKnownAdditionMethod(5.0f, 12.0f, 20.0f, 2.0f);
    QCOMPARE(dm->getTitrationTechnique(), 3);
    QSignalSpy points(dm, &DataManager::sigMKAPointsToUI);
    QSignalSpy done(dm, &DataManager::mkaTitrationCompleted);
    const EndToEndFixture::Run run = m_fx.runTitration(90000);
    QVERIFY(run.completed);
    // Its points reach the pages through the data manager, not as curve points.
    QCOMPARE(run.points, 0);
    qInfo() << "known-addition run took" << run.wallMs << "ms," << points.count() << "additions reported";
    QCOMPARE(done.count(), 1);
    qInfo() << "concentration" << done.at(0).at(0).toString() << "slope" << done.at(0).at(1).toString()
            << "spike recovery" << done.at(0).at(2).toString();
    QVERIFY(points.count() >= 3);
    const double concentration = done.at(0).at(0).toString().toDouble();
    QVERIFY2(qAbs(concentration - 1.0) < 0.03, qPrintable(done.at(0).at(0).toString()));
    // The fit finds the electrode's own slope, not the nominal one.
    QVERIFY2(qAbs(done.at(0).at(1).toString().toDouble() - 57.0) < 1.0, qPrintable(done.at(0).at(1).toString()));
}

// The simulator's default sample (1 mM in 50 mL, E0 100 mV, 59.16 mV per decade, 0.1 M
// standard) read through an electrode with 0.2 mV of noise: every estimate of the run, the
// three-point fit after the second addition included, stays near the sample's concentration.
void TstEndPointEndToEnd::knownAdditionOfANoisyElectrode()
{
    QCOMPARE(m_fx.sim().control("model ise"), QString("OK"));
    QCOMPARE(m_fx.sim().control("set slope 1"), QString("OK"));
    QCOMPARE(m_fx.sim().control("set noise 0.2"), QString("OK"));
    QCOMPARE(m_fx.sim().control("set tau 0.5"), QString("OK")); // the model's 7 s otherwise
    QCOMPARE(m_fx.sim().control("set temperature 25"), QString("OK"));
    DataManagerBase *dm = m_fx.startup().dataManager();
    TitrationSetupModel *t = setUpKnownAdditionMethod(8.0f, 10.0f, 12.0f, 1.0f);
    t->setTMin(2);
    t->setTMax(8);
    t->setDeltaVmin(0.05f);
    t->setDeltaVmax(2.0f);
    QSignalSpy points(dm, &DataManager::sigMKAPointsToUI);
    QSignalSpy done(dm, &DataManager::mkaTitrationCompleted);
    const EndToEndFixture::Run run = m_fx.runTitration(120000);
    QStringList estimates;
    for (int i = 1; i < points.count(); ++i)
        estimates << points.at(i).at(0).toString() + " mL: " + points.at(i).at(2).toString();
    qInfo() << "known-addition run took" << run.wallMs << "ms, estimates (mM)" << estimates;
    QVERIFY(run.completed);
    QCOMPARE(done.count(), 1);
    qInfo() << "slope" << done.at(0).at(1).toString();
    QVERIFY(points.count() >= 4);
    for (int i = 1; i < points.count(); ++i) {
        const double estimate = points.at(i).at(2).toString().toDouble();
        QVERIFY2(estimate > 0.7 && estimate < 1.4, qPrintable(estimates.join(", ")));
    }
    const double concentration = done.at(0).at(0).toString().toDouble();
    QVERIFY2(qAbs(concentration - 1.0) < 0.1, qPrintable(done.at(0).at(0).toString()));
}

QTEST_MAIN(TstEndPointEndToEnd)
#include "tst_endpointendtoend.moc"
