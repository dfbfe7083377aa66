// An end-point titration against the simulated slave: 10 mL of 0.01 M strong acid dosed with
// 0.1 M strong base toward the preset end point pH 7.00, which the chemistry reaches at 1.000 mL;
// then a multiple-known-addition run: 1 mM sodium in 50 mL (electrode 57 mV per decade) with
// additions of a 0.1 M standard, the concentration and slope recovered by the fit.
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

private:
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

void TstEndPointEndToEnd::knownAddition()
{
    QCOMPARE(m_fx.sim().control("model ise e0=150 z=1 cx=0.001 cs=0.1 v0=50"), QString("OK"));
    QCOMPARE(m_fx.sim().control("set slope 0.9635"), QString("OK")); // 57 mV per decade
    QCOMPARE(m_fx.sim().control("set tau 0.3"), QString("OK"));       // the model's 7 s otherwise
    DataManagerBase *dm = m_fx.startup().dataManager();
    m_fx.setUpPhMethod("Multiple Known Addition", 0.0f);
    dm->electrodeSetupModel()->setElectrodeType("ISE-MKA");
    dm->electrodeSetupModel()->setIseType("Sodium (Na+)");
    TitrationSetupModel *t = dm->titrationSetupModel();
    t->setIseType("Sodium (Na+)");
    t->setDisplayUnits("mV");
    t->setMaxTotalTitrantVolume(5.0f);
    t->setTotalSolutionVolume(50.0f);
    t->setSampleAmountValue(50.0f);
    t->setResultUnits("mM");
    t->setMkaProcessControl("User Defined");
    t->setMkaProcessControlConstant(12.0f);
    t->setMkaProcessControlMeasurement(20.0f);
    t->setMkaProcessControlPrecision(2.0f);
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

QTEST_MAIN(TstEndPointEndToEnd)
#include "tst_endpointendtoend.moc"
