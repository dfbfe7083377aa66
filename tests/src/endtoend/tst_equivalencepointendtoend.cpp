// Equivalence-point titrations on the titration's defaults (Routine, one end point, 20 mL at
// most unless the row says otherwise, no pre-dose, the simulator's 0.02 mV of noise) against the
// simulated slave: 50 mL samples of its acid-base model titrated with 0.1 M titrant. An end point
// is a peak of the slope inside the run: a jump behind a steeper start is found, and a run whose
// slope only falls from its start (a sample that does not react) or still rises at its last point
// goes to its maximum volume and says that it found none. The same jump is found in fine doses,
// a noisy electrode makes none, and a reading off for a moment on the way to a jump (the
// simulator's excursion) is no end point.
#include "datamanagerbase.h"
#include "endtoendfixture.h"
#include "logmanager.h"
#include "titrationcontrollerbase.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QGuiApplication>
#include <QtTest>

class TstEquivalencePointEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sample_data();
    void sample();

private:
    EndToEndFixture m_fx;
};

void TstEquivalencePointEndToEnd::initTestCase()
{
    QVERIFY(m_fx.start({"--time-scale", "40", "--seed", "5"}));
    QTRY_VERIFY_WITH_TIMEOUT(m_fx.startup().dataManager()->mspVersion() == QLatin1String("1.23"), 20000);
}

void TstEquivalencePointEndToEnd::sample_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<float>("preDoseMl");
    QTest::addColumn<float>("maxMl");
    QTest::addColumn<double>("endPointMl"); // 0: no end point
    QTest::addColumn<double>("withinMl");   // how far the electrode's noise moves it from run to run
    QTest::addColumn<double>("tau");        // the electrode's time constant, s
    QTest::addColumn<QString>("control");   // the process control
    QTest::addColumn<float>("deltaE");      // User Defined: the target, mV (doses 0.001-0.5 mL)
    QTest::addColumn<double>("noise");      // mV
    QTest::addColumn<float>("doseMl");      // User Defined: a fixed increment (0: doses 0.001-0.5 mL)
    QTest::addColumn<QString>("excursion"); // the simulator's excursion
    // The simulator's 0.02 mV of noise and Routine unless the row says otherwise.
    auto row = [](const char *tag, const char *model, float preDose, float most, double endPoint, double within,
                  double tau, const char *control = "Routine", float deltaE = 0.0f, double noise = 0.02,
                  float dose = 0.0f, const char *excursion = "off") {
        QTest::newRow(tag) << QString(model) << preDose << most << endPoint << within << tau << QString(control) << deltaE
                           << noise << dose << QString(excursion);
    };
    // Boric acid's weak inflection (the model's: 4.966 mL) stands clear of the steep start and is
    // found by the after-run search (4.953 mL seen).
    row("boric acid", "strong=0 weak=0.01 pka1=9.24 titrant=0.1 v0=50",
        0.0f, 20.0f, 4.966, 0.020, 0.3);
    row("boric acid after a pre-dose", "strong=0 weak=0.01 pka1=9.24 titrant=0.1 v0=50",
        0.5f, 20.0f, 4.966, 0.010, 1.5);
    row("hydrochloric acid", "strong=0.01 titrant=0.1 v0=50",
        0.0f, 20.0f, 4.9983, 0.0005, 1.5);
    row("acetic acid", "strong=0 weak=0.01 pka1=4.76 titrant=0.1 v0=50",
        0.0f, 20.0f, 4.9987, 0.0005, 1.5);
    row("phosphoric acid", "strong=0 weak=0.005 pka1=2.15 pka2=7.20 pka3=12.35 titrant=0.1 v0=50",
        0.0f, 20.0f, 2.4989, 0.0005, 1.5);
    row("ammonia with hydrochloric acid", "strong=-0.01 weak=0.01 pka1=9.25 titrant=-0.1 v0=50",
        0.0f, 20.0f, 4.9989, 0.0005, 1.5);
    // A jump behind a steeper start.
    row("weak acid of pKa 7.5", "strong=0 weak=0.01 pka1=7.5 titrant=0.1 v0=50",
        0.0f, 20.0f, 5.000, 0.005, 1.5);
    row("weak base of pKa 6.5 with hydrochloric acid", "strong=-0.01 weak=0.01 pka1=6.5 titrant=-0.1 v0=50",
        0.0f, 20.0f, 5.000, 0.005, 1.5);
    // No jump inside the run: a slope that only falls from the start, or still rises at the end.
    row("sodium hydroxide with sodium hydroxide", "strong=-0.01 titrant=0.1 v0=50",
        0.0f, 20.0f, 0.0, 0.0, 1.5);
    row("acetic acid, 4 mL at most", "strong=0 weak=0.01 pka1=4.76 titrant=0.1 v0=50",
        0.0f, 4.0f, 0.0, 0.0, 1.5);
    // A weak jump in fine doses (2 mV a dose), after a pre-dose that leaves the window on its
    // rising flank; a sample that does not react, read through 1 mV of noise.
    row("boric acid in fine doses", "strong=0 weak=0.01 pka1=9.24 titrant=0.1 v0=50",
        4.0f, 7.0f, 4.966, 0.050, 0.3, "User Defined", 2.0f, 0.02);
    row("water with 1 mV of noise", "strong=0 titrant=0.1 v0=50",
        0.0f, 1.0f, 0.0, 0.0, 1.5, "Quick", 0.0f, 1.0);
    row("hydrochloric acid, 4.5 mL at most", "strong=0.01 titrant=0.1 v0=50",
        0.0f, 4.5f, 0.0, 0.0, 1.5);
    // A reading 10 mV off in the curve's direction while the burette stands at the dose that
    // reaches 4 mL (a bubble on the membrane), back on the curve at the next dose, in fixed 50 uL
    // doses after a 3.5 mL pre-dose: no end point there, and the run goes on to the jump. A quick
    // electrode (0.3 s) keeps the stands across the jump short: some 2 minutes, where 1.5 s takes 4.
    row("hydrochloric acid with an excursion", "strong=0.01 titrant=0.1 v0=50",
        3.5f, 6.0f, 5.000, 0.050, 0.3, "User Defined", 10.0f, 0.02, 0.05f, "mv=-10 ml=4");
    row("hydrochloric acid in 50 uL doses", "strong=0.01 titrant=0.1 v0=50",
        3.5f, 6.0f, 5.000, 0.050, 0.3, "User Defined", 10.0f, 0.02, 0.05f);
}

void TstEquivalencePointEndToEnd::sample()
{
    QFETCH(QString, model);
    QFETCH(float, preDoseMl);
    QFETCH(float, maxMl);
    QFETCH(double, endPointMl);
    QFETCH(double, withinMl);
    QFETCH(double, tau);
    QFETCH(QString, control);
    QFETCH(float, deltaE);
    QFETCH(double, noise);
    QFETCH(float, doseMl);
    QFETCH(QString, excursion);
    QCOMPARE(m_fx.sim().control("model acid-base " + model), QString("OK"));
    QCOMPARE(m_fx.sim().control("excursion " + excursion), QString("OK"));
    QCOMPARE(m_fx.sim().control("set tau " + QString::number(tau)), QString("OK"));
    QCOMPARE(m_fx.sim().control("set noise " + QString::number(noise)), QString("OK"));
    QCOMPARE(m_fx.sim().control("sample"), QString("OK"));
    DataManagerBase *dm = m_fx.startup().dataManager();
    m_fx.setUpPhMethod("Equivalence Pt.", preDoseMl);
    TitrationSetupModel *t = dm->titrationSetupModel();
    t->setTitrationProcessControl(control);
    if (control == QLatin1String("User Defined")) {
        t->setDeltaE(deltaE);
        t->setDeltaVmin(doseMl > 0 ? doseMl : 0.001f);
        t->setDeltaVmax(doseMl > 0 ? doseMl : 0.5f);
        t->setStablityCriteria(5.0f);
        t->setTMin(2);
        t->setTMax(10);
        t->setThreshold(100);
    }
    t->setMaxTotalTitrantVolume(maxMl);
    t->setSampleAmountValue(50.0f);
    const EndToEndFixture::Run run = m_fx.runTitration(600000);
    QVERIFY(run.completed);
    const TitrationCycleModel *cycle = dm->titrationModel()->currentTitrationCycle();
    QVERIFY(cycle);
    qInfo() << QTest::currentDataTag() << "took" << run.wallMs << "ms," << run.points << "points: end point"
            << QString::number(cycle->veqp(), 'f', 5) << "mL, result" << cycle->calCon();
    QVERIFY2(qAbs(cycle->veqp() - endPointMl) <= withinMl + 1e-9, qPrintable(QString::number(cycle->veqp(), 'f', 5)));

    QFile log(dm->titrationLogFile->currentFileName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const QString last = text.mid(text.lastIndexOf("Titration Summary"));
    if (endPointMl > 0) {
        // The result is the hand formula from the end point found: V x C / sample volume.
        QVERIFY2(qAbs(cycle->calCon() - cycle->veqp() * 0.1 / 50.0) <= 1e-7, qPrintable(QString::number(cycle->calCon())));
        QVERIFY2(!last.contains("No end point found"), qPrintable(last));
    } else {
        QVERIFY2(qIsNaN(cycle->calCon()), qPrintable(QString::number(cycle->calCon()))); // no result
        QVERIFY2(last.contains("End Point 1 Volume Dispensed (ul):No end point found\r\n"), qPrintable(last));
    }
}

int main(int argc, char *argv[])
{
    // A run to the maximum volume on the Routine waits takes a few minutes.
    qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    QGuiApplication app(argc, argv);
    TstEquivalencePointEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_equivalencepointendtoend.moc"
