// An end-point titration against the simulated slave: 10 mL of 0.01 M strong acid dosed with
// 0.1 M strong base toward the preset end point pH 7.00, which the chemistry reaches at 1.000 mL.
#include "datamanagerbase.h"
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

private:
    EndToEndFixture m_fx;
};

void TstEndPointEndToEnd::initTestCase()
{
    QVERIFY(m_fx.start({"--time-scale", "40", "--model", "acid-base strong=0.01 titrant=0.1 v0=10",
                        "--noise", "0.005", "--seed", "11"}));
    QCOMPARE(m_fx.sim().control("set tau 0.3"), QString("OK"));
    QTRY_VERIFY_WITH_TIMEOUT(m_fx.startup().dataManager()->mspVersion() == QLatin1String("1.23"), 5000);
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

QTEST_MAIN(TstEndPointEndToEnd)
#include "tst_endpointendtoend.moc"
