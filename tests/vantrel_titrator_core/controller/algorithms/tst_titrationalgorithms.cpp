#include "algorithmtestkit.h"
#include "beakermodel.h"
#include "equivalencepanel.h"
#include "sandboxfixture.h"
#include "titrationalgendpoint.h"
#include "titrationalgmillivolt.h"

#include <QtTest>

#include <memory>
#include <random>

// The base step machine, the end-point and the millivolt technique, replayed on synthesised
// sample series.
class TestTitrationAlgorithms : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<FakeDataManager> m_dm;

    static double flat(double) { return 100.0; }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }
    void init()
    {
        m_sandbox = std::make_unique<SandboxFixture>();
        m_dm = std::make_unique<FakeDataManager>();
    }
    void cleanup()
    {
        m_dm.reset();
        m_sandbox.reset();
    }

    void baseParameters()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        m_dm->preDose = 0.5f;
        TitrationAlgorithmBase alg(&ts, &vs);
        QCOMPARE(alg.fixedDose(), 100u);
        QCOMPARE(alg.stabilityThreshold(), 0.133f);
        QCOMPARE(alg.minWait(), 2000u);
        QCOMPARE(alg.maxWait(), 8000u);
        QCOMPARE(vs.minEndpointVolume(), 600.0);
        QCOMPARE(vs.secondDerivativeLimit(), 0.0002f);
        QCOMPARE(alg.endReason(), QStringLiteral("Uknown"));
    }

    // Flat signal, Routine, no pre-dose: the base doses its fixed 100 µL after each minimum wait
    // until the volume handed out reaches the maximum.
    void baseFlatCurveEndsAtMaximumVolume()
    {
        m_dm->maxVolume = 1.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        TitrationAlgorithmBase alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.doses, QVector<quint32>(10, 100));
        QCOMPARE(r.endReason, QStringLiteral("Reached max dispense vol: 1000"));
        QCOMPARE(r.endpoints, (std::array<double, 3>{{0.0, 0.0, 0.0}}));
        QCOMPARE(vs.size(), 11); // a point before each dose and the final one
    }

    void preDoseInChunks()
    {
        m_dm->preDose = 3.5f;
        m_dm->maxVolume = 3.7f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        QVector<int> steps;
        replay.onSample = [&steps](TitrationAlgorithmBase &a, int) {
            if (steps.isEmpty() || steps.last() != a.step())
                steps.append(a.step());
        };
        TitrationAlgorithmBase alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QCOMPARE(r.doses, (QVector<quint32>{2000, 1500, 100, 100}));
        QCOMPARE(steps, (QVector<int>{0, 1, 2, 3, 4, 5, 6}));
        double x = 0, y = 0;
        QVERIFY(vs.getPointXY(0, x, y) && x == 0.0);
        QVERIFY(vs.getPointXY(1, x, y) && x == 2000.0);
    }

    void zeroPreDoseSkipsTheSettleStep()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        replay.maxSamples = 40;
        QVector<int> steps;
        replay.onSample = [&steps](TitrationAlgorithmBase &a, int) {
            if (steps.isEmpty() || steps.last() != a.step())
                steps.append(a.step());
        };
        TitrationAlgorithmBase alg(&ts, &vs);
        replay.run(alg, ts, *m_dm);
        QCOMPARE(steps.mid(0, 3), (QVector<int>{0, 3, 4}));
    }

    void stabilityTest()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay; // the dose timer follows Replay::now()
        TitrationAlgorithmBase alg(&ts, &vs);
        for (int i = 0; i < 8; ++i)
            ts.addSample(250 * i, 100.0); // perfectly flat
        // Not before the minimum wait, and never while a dose is being delivered.
        Replay::now() = 2000;
        QCOMPARE(alg.getDispenseVolume(), 0u);
        QCOMPARE(alg.step(), 0);
        m_dm->setDispenseInProgress(true);
        Replay::now() = 60000;
        alg.getDispenseVolume();
        QCOMPARE(alg.step(), 0);
        m_dm->setDispenseInProgress(false);
        alg.getDispenseVolume();
        QCOMPARE(alg.step(), 3);

        // A drifting signal is taken as stable once the maximum wait has run out.
        TemporalDataStore drifting;
        Replay::now() = 0;
        TitrationAlgorithmBase alg2(&drifting, &vs);
        for (int i = 0; i < 8; ++i)
            drifting.addSample(250 * i, 100.0 + 5 * i); // 20 mV/s
        Replay::now() = 8000;
        alg2.getDispenseVolume();
        QCOMPARE(alg2.step(), 0);
        Replay::now() = 8001;
        alg2.getDispenseVolume();
        QCOMPARE(alg2.step(), 3);
    }

    void maximumVolumeUsesTheVolumeHandedOut()
    {
        m_dm->maxVolume = 0.25f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        replay.dispenseSamples = 1000000; // the burette never reports a dose done
        replay.maxSamples = 200;
        TitrationAlgorithmBase alg(&ts, &vs);
        replay.run(alg, ts, *m_dm);
        // Dosed once, still in progress: nothing delivered, yet the end test counts the 100 µL.
        QCOMPARE(alg.getTotalDispensed(), 100u);
        m_dm->setDispenseInProgress(false);
        QVERIFY(!alg.isEndReached());
    }

    void baseResultsWithOneEndpoint()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        vs.setMinEndpointVolume(100);
        for (int i = 0; i < 40; ++i)
            vs.addData(50 * i, 100 + 300 * std::tanh((50 * i - 1010) / 120.0));
        TitrationAlgorithmBase alg(&ts, &vs);
        QCOMPARE(alg.getEndpointResults(), (std::array<double, 3>{{1000.0, 0.0, 0.0}}));
    }

    // --- end point ---

    void endpointParameters_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("firstDose");
        QTest::addColumn<float>("deltaE");
        QTest::newRow("Routine") << 0 << 10u << 10.0f;
        QTest::newRow("Quick") << 1 << 25u << 15.0f;
        QTest::newRow("Careful") << 2 << 8u << 6.0f;
    }
    void endpointParameters()
    {
        QFETCH(int, mode);
        QFETCH(quint32, firstDose);
        QFETCH(float, deltaE);
        m_dm->processCtrl = mode;
        m_dm->preDose = 1.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgEndPoint alg(&ts, &vs);
        QCOMPARE(alg.fixedDose(), firstDose);
        QCOMPARE(alg.deltaE(), deltaE);
        QCOMPARE(vs.minEndpointVolume(), double(1000 + 4 * firstDose));
    }

    void endpointUserDefined()
    {
        m_dm->processCtrl = 3;
        m_dm->stabilityCriteria = 6;
        m_dm->tMin = 3;
        m_dm->tMax = 12;
        m_dm->deltaE = 4;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgEndPoint alg(&ts, &vs);
        QCOMPARE(alg.stabilityThreshold(), 0.1f);
        QCOMPARE(alg.deltaE(), 4.0f);
        // The base read its waits before the User Defined column was written.
        QCOMPARE(alg.minWait(), 2000u);
        QCOMPARE(alg.maxWait(), 8000u);
        QCOMPARE(alg.fixedDose(), 10u); // no User Defined first dose: the Routine one
    }

    // In User Defined mode the method's maximum wait holds from the end of the initial reading,
    // and both waits from the end of the settle step after the pre-dose.
    void userDefinedWaitsTakeOverStepByStep()
    {
        m_dm->processCtrl = 3;
        m_dm->stabilityCriteria = 6;
        m_dm->tMin = 3;
        m_dm->tMax = 12;
        m_dm->deltaE = 10;
        m_dm->deltaVmin = 0.01f;
        m_dm->deltaVmax = 0.4f;
        m_dm->preDose = 1.0f;
        m_dm->maxVolume = 1.05f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        QMap<int, QPair<quint32, quint32>> waitsByStep;
        replay.onSample = [&waitsByStep](TitrationAlgorithmBase &a, int) {
            if (!waitsByStep.contains(a.step()))
                waitsByStep.insert(a.step(), qMakePair(a.minWait(), a.maxWait()));
        };
        TitrationAlgEndPoint alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(waitsByStep.value(0), qMakePair(2000u, 8000u));
        QCOMPARE(waitsByStep.value(1), qMakePair(2000u, 12000u));
        QCOMPARE(waitsByStep.value(4), qMakePair(3000u, 12000u));
        QCOMPARE(r.doses.mid(0, 2), (QVector<quint32>{1000, 10}));
    }

    void endPointsInPHConvertAtInitialize()
    {
        m_dm->displayUnits = QStringLiteral("pH");
        m_dm->noOfEndpoints = 2;
        m_dm->endpoint1 = 4.0f;
        m_dm->endpoint2 = 9.0f;
        m_dm->endpoint3 = 11.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgEndPoint alg(&ts, &vs);
        QCOMPARE(alg.endpoints()[0], 4.0);
        alg.initialize();
        QVERIFY(std::fabs(alg.endpoints()[0] - 3 * 59.16) < 1e-3);
        QVERIFY(std::fabs(alg.endpoints()[1] + 2 * 59.16) < 1e-3);
        QCOMPARE(alg.endpoints()[2], 11.0); // beyond the expected count: untouched
    }

    // Flat curve, end point far away: 20 % of the distance as target step, the slope estimate
    // halving at each dose, growth at most x4, at most 400 µL, the last dose cut to the
    // remainder, and the end by the maximum volume.
    void endpointFlatCurve()
    {
        m_dm->endpoint1 = 300;
        m_dm->maxVolume = 2.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        TitrationAlgEndPoint alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.doses, (QVector<quint32>{10, 40, 160, 400, 400, 400, 400, 190}));
        QCOMPARE(r.endReason, QStringLiteral("Max volume reached: 2000"));
        QCOMPARE(r.endpoints[0], 0.0); // never reached
    }

    void endpointPassesPresetPoints()
    {
        m_dm->noOfEndpoints = 2;
        m_dm->endpoint1 = 200;
        m_dm->endpoint2 = 300;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgEndPoint alg(&ts, &vs);
        for (double e : {150.0, 160.0, 180.0, 201.0})
            vs.addData(vs.size() * 50.0, e);
        QVERIFY(!alg.isEndReached());
        QCOMPARE(alg.endpointsReached(), 0);
        vs.addData(250, 201.5);
        QVERIFY(!alg.isEndReached());
        QCOMPARE(alg.endpointsReached(), 1);
        vs.addData(300, 301.2);
        QVERIFY(alg.isEndReached());
        QCOMPARE(alg.endReason(), QStringLiteral("Passed above final endpoint: 300"));
    }

    void endpointNeedsNineMillivoltsOfMovement()
    {
        m_dm->endpoint1 = 105;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgEndPoint alg(&ts, &vs);
        for (double e : {100.0, 102.0, 104.0, 106.0, 108.9})
            vs.addData(vs.size() * 50.0, e);
        QVERIFY(!alg.isEndReached());
    }

    // Strong acid titrated with strong base to a preset end point at pH 4.0, given in pH: the
    // end point converts through the data manager at initialize(); the run passes below it (the
    // potential falls as the pH rises) and the reported volume is the chemistry's to within 1 µL.
    void endpointStrongAcidToPH4()
    {
        m_dm->displayUnits = QStringLiteral("pH");
        m_dm->endpoint1 = 4.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::strongAcidMv;
        TitrationAlgEndPoint alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QVERIFY(std::fabs(alg.endpoints()[0] - 3 * 59.16) < 1e-3);
        QCOMPARE(r.endReason, QStringLiteral("Passed below final endpoint: ") + QString::number(alg.endpoints()[0], 'g', 6));
        QCOMPARE(r.doses.first(), 10u);
        for (int i = 1; i < r.doses.size(); ++i) {
            QVERIFY(r.doses[i] >= 10u && r.doses[i] <= 400u);
            QVERIFY(r.doses[i] <= 4 * r.doses[i - 1]);
        }
        // The volume by the rule: the cubic through the point before the bracketing pair, the
        // pair and the point after, worked here by Lagrange interpolation and bisection.
        const double target = alg.endpoints()[0];
        int bracket = -1;
        for (int i = 0; i + 1 < vs.size() && bracket < 0; ++i) {
            double xa, ya, xb, yb;
            vs.getPointXY(i, xa, ya);
            vs.getPointXY(i + 1, xb, yb);
            if (ya > target && target >= yb)
                bracket = i;
        }
        QVERIFY(bracket >= 1 && bracket + 2 < vs.size());
        double xs[4], ys[4];
        for (int k = 0; k < 4; ++k)
            vs.getPointXY(bracket - 1 + k, xs[k], ys[k]);
        auto cubic = [&](double x) {
            double sum = 0;
            for (int a = 0; a < 4; ++a) {
                double term = ys[a];
                for (int b = 0; b < 4; ++b)
                    if (b != a)
                        term *= (x - xs[b]) / (xs[a] - xs[b]);
                sum += term;
            }
            return sum;
        };
        double lo = xs[1], hi = xs[2];
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2;
            (cubic(mid) > target ? lo : hi) = mid;
        }
        QVERIFY2(std::fabs(r.endpoints[0] - lo) <= 1.0, qPrintable(QStringLiteral("%1 vs %2").arg(r.endpoints[0]).arg(lo)));
        // And the chemistry's volume lies within the dose that crossed the end point.
        QVERIFY(std::fabs(r.endpoints[0] - Beakers::strongAcidVolumeAtPH(4.0)) <= xs[2] - xs[1]);
    }

    // A curve that jumps past the end point with the first dose: the run ends by the end test
    // and the volume comes from the straight line through the bracketing pair.
    void endpointJumpAtTheFirstDose()
    {
        m_dm->endpoint1 = 300;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = [](double v) { return v > 0 ? 400.0 : 100.0; };
        TitrationAlgEndPoint alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.endReason, QStringLiteral("Passed above final endpoint: 300"));
        QVERIFY(std::fabs(r.endpoints[0] - 10.0 * 200.0 / 300.0) < 1e-6);
    }

    // Every sample with the same slave time stamp: the drift stays defined, doses stay finite
    // and the run ends by its maximum volume.
    void endpointWithFrozenTimeStamps()
    {
        m_dm->endpoint1 = 300;
        m_dm->maxVolume = 2.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        replay.sameTimeStamp = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not after"));
        TitrationAlgEndPoint alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.doses, (QVector<quint32>{10, 40, 160, 400, 400, 400, 400, 190}));
        QCOMPARE(r.endReason, QStringLiteral("Max volume reached: 2000"));
    }

    // Potentials that are not numbers now and then: those samples are dropped by the store and
    // the run goes on as with a clean signal.
    void endpointWithNonFinitePotentials()
    {
        m_dm->endpoint1 = 300;
        m_dm->maxVolume = 2.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        int n = 0;
        replay.beaker = [&n](double) { return ++n % 7 == 0 ? std::nan("") : 100.0; };
        TitrationAlgEndPoint alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.doses, (QVector<quint32>{10, 40, 160, 400, 400, 400, 400, 190}));
        for (int i = 0; i < vs.size(); ++i) {
            double x = 0, y = 0;
            vs.getPointXY(i, x, y);
            QVERIFY(std::isfinite(y));
        }
    }

    // --- millivolt ---

    void millivoltMinimumEndpointVolume()
    {
        m_dm->preDose = 5.0f;
        m_dm->maxVolume = 20.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgMillivolt alg(&ts, &vs);
        QCOMPARE(vs.minEndpointVolume(), 5250.0);
        QCOMPARE(vs.endpointThreshold(), 0.2f); // Routine threshold
    }

    void millivoltFlatCurve()
    {
        m_dm->maxVolume = 2.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = flat;
        TitrationAlgMillivolt alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        // The slope of a flat curve is clamped to 1e-9 mV per dose, so the halved slope estimate
        // stays a hair above 1/4, 1/8, ... and the doses truncate to one below 40, 80, 160, 320.
        QCOMPARE(r.doses, (QVector<quint32>{10, 39, 79, 159, 319, 400, 400, 400, 194}));
        QCOMPARE(r.endReason, QStringLiteral("Reached max dispense vol: 2000"));
    }

    // The refinement of the worked curve: points every 50 µL on 100 + 300 tanh((V - 1010)/120),
    // one end point confirmed at index 21; the cubic over points 18 to 22 puts it at 1008.84 µL.
    void millivoltRefinesTheWorkedCurve()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgMillivolt alg(&ts, &vs);
        vs.setMinEndpointVolume(100);
        vs.setEndpointThreshold(0.2f);
        for (int i = 0; i < 40; ++i)
            vs.addData(50 * i, 100 + 300 * std::tanh((50 * i - 1010) / 120.0));
        QCOMPARE(vs.getEndpointCount(), 1);
        QCOMPARE(vs.getEndpointIndex(0), 21);
        const auto results = alg.getEndpointResults();
        QVERIFY2(std::fabs(results[0] - 1008.84) < 0.005, qPrintable(QString::number(results[0], 'f', 4)));
        QCOMPARE(results[1], 0.0);
        QVERIFY(std::fabs(m_dm->epResult1() - 100.0) < 5.0);
        QCOMPARE(m_dm->epResult2(), 0.0f);
    }

    // Replayed tanh curve: the slope estimate doubles the dose up to the largest one, a 400 µL
    // dose crosses most of the jump, then the doses fall to the smallest; the run ends as soon as
    // the live detection confirms the one expected end point: five falling points at least, and
    // here six, until the slope has fallen by a fifth of the peak's (the jump is wide against
    // the 10 µL doses). The cubic over five points that
    // span the 400 µL gap puts the inflection more than one dose from the detected peak, so the
    // result is the detected midpoint (x(6) + x(8)) / 2 = (1006 + 1029) / 2 µL.
    void millivoltReplayTanh()
    {
        m_dm->maxVolume = 3.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = [](double v) { return 100 + 300 * std::tanh((v - 1010) / 120.0); };
        TitrationAlgMillivolt alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.endReason, QStringLiteral("Reached final equivalence point at count: 1"));
        QCOMPARE(r.doses, (QVector<quint32>{10, 39, 79, 159, 319, 400, 13, 10, 10, 10, 10, 10, 10, 10}));
        QCOMPARE(vs.getEndpointIndex(0), 8);
        QVERIFY2(std::fabs(r.endpoints[0] - 1017.5) <= 1.0, qPrintable(QString::number(r.endpoints[0], 'f', 3)));
    }

    // Strong acid and strong base, display unit pH: the equivalence volume within one smallest
    // dose of the chemistry's 5000 µL, the end-point value reported as a pH near 7.
    void millivoltStrongAcid()
    {
        m_dm->displayUnits = QStringLiteral("pH");
        m_dm->maxVolume = 10.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::strongAcidMv;
        TitrationAlgMillivolt alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.endReason, QStringLiteral("Reached final equivalence point at count: 1"));
        QVERIFY2(std::fabs(r.endpoints[0] - 5000.0) <= 10.0, qPrintable(QString::number(r.endpoints[0], 'f', 3)));
        QVERIFY2(m_dm->epResult1() > 5.0f && m_dm->epResult1() < 9.0f, qPrintable(QString::number(m_dm->epResult1())));
    }

    // A slow electrode (time constant 1.5 s) with a little deterministic noise: the stability
    // test waits it out and the equivalence point still lands within a smallest dose or two.
    void millivoltSlowNoisyElectrode()
    {
        m_dm->maxVolume = 10.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.tauMs = 1500;
        quint32 seed = 12345;
        replay.beaker = Beakers::strongAcidMv;
        replay.noise = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (double(seed >> 8) / double(1u << 24) - 0.5) * 0.1;
        };
        TitrationAlgMillivolt alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.endReason, QStringLiteral("Reached final equivalence point at count: 1"));
        QVERIFY2(std::fabs(r.endpoints[0] - 5000.0) <= 20.0, qPrintable(QString::number(r.endpoints[0], 'f', 3)));
    }

    // --- the equivalence point on the simulated slave's chemistry ---

    // 50 mL samples of the simulated slave's acid-base model titrated with 0.1 M titrant on the
    // titration's defaults (Routine, one end point, 20 mL at most, no pre-dose) unless the row
    // says otherwise, the electrode following the beaker at once unless the row gives it noise
    // (Gaussian, fixed seed) or a time constant. An end point is a peak of the slope inside the
    // run that stands out from its flanks (docs/algorithms.md): a steeper start hides no later
    // jump, a run whose slope only falls from its start or still rises at its last point has
    // none, and two are reported only where there are two peaks. Boric acid's weak inflection
    // (4966 uL) stays below the threshold, so the live detection never confirms it; the after-run
    // search finds it, behind the steep start as after a pre-dose. The volumes of the samples
    // with a clear jump are those the detection gave before (each within a smallest dose of the
    // chemistry's).
    void equivalencePointOnSimulatedBeakers_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<float>("preDose");
        QTest::addColumn<float>("maxVolume"); // mL
        QTest::addColumn<int>("endPoints");
        QTest::addColumn<double>("noise"); // mV, standard deviation
        QTest::addColumn<double>("tauMs");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QVector<double>>("volumes"); // µL, to 0.01 µL; 0: no end point
        const QString found = QStringLiteral("Reached final equivalence point at count: ");
        const QString atMaximum = QStringLiteral("Reached max dispense vol: 20000");
        const QString boric = QStringLiteral("strong=0 weak=0.01 pka1=9.24 titrant=0.1 v0=50");
        const QString hcl = QStringLiteral("strong=0.01 titrant=0.1 v0=50");
        const QString acetic = QStringLiteral("strong=0 weak=0.01 pka1=4.76 titrant=0.1 v0=50");
        const QString phosphoric = QStringLiteral("strong=0 weak=0.005 pka1=2.15 pka2=7.20 pka3=12.35 titrant=0.1 v0=50");
        const QString naoh = QStringLiteral("strong=-0.01 titrant=0.1 v0=50");
        QTest::newRow("boric acid: weak inflection behind the steep start")
            << boric << 0.0f << 20.0f << 1 << 0.0 << 0.0 << atMaximum << QVector<double>{4952.61};
        QTest::newRow("boric acid after a pre-dose")
            << boric << 0.5f << 20.0f << 1 << 0.0 << 0.0 << atMaximum << QVector<double>{4964.70};
        // No model: 60 (1 - exp(-V / 40 uL)) + 250 tanh((V - 3000 uL) / 60 uL) mV, steepest
        // at the first drops until the jump at 3000 uL.
        QTest::newRow("steep start, clear jump later")
            << QString() << 0.0f << 20.0f << 1 << 0.0 << 0.0 << found + "1" << QVector<double>{3005.0};
        QTest::newRow("hydrochloric acid") << hcl << 0.0f << 20.0f << 1 << 0.0 << 0.0 << found + "1" << QVector<double>{4997.78};
        QTest::newRow("acetic acid") << acetic << 0.0f << 20.0f << 1 << 0.0 << 0.0 << found + "1" << QVector<double>{4998.50};
        QTest::newRow("phosphoric acid")
            << phosphoric << 0.0f << 20.0f << 1 << 0.0 << 0.0 << found + "1" << QVector<double>{2498.65};
        QTest::newRow("phosphoric acid, two end points")
            << phosphoric << 0.0f << 20.0f << 2 << 0.0 << 0.0 << found + "2" << QVector<double>{2498.65, 4998.67};
        QTest::newRow("ammonia with hydrochloric acid")
            << "strong=-0.01 weak=0.01 pka1=9.25 titrant=-0.1 v0=50" << 0.0f << 20.0f << 1 << 0.0 << 0.0 << found + "1"
            << QVector<double>{4998.72};
        // A jump behind a steeper start (the slope falls from 589 mV/mL to 37 and rises to 425).
        QTest::newRow("weak acid of pKa 7.5")
            << "strong=0 weak=0.01 pka1=7.5 titrant=0.1 v0=50" << 0.0f << 20.0f << 1 << 0.0 << 0.0 << found + "1"
            << QVector<double>{4996.85};
        QTest::newRow("weak base of pKa 6.5 with hydrochloric acid")
            << "strong=-0.01 weak=0.01 pka1=6.5 titrant=-0.1 v0=50" << 0.0f << 20.0f << 1 << 0.0 << 0.0 << found + "1"
            << QVector<double>{4996.85};
        // A sample that does not react: the slope only falls from the start, by a few percent
        // here and there with noise or a lagging electrode.
        QTest::newRow("sodium hydroxide with sodium hydroxide")
            << naoh << 0.0f << 20.0f << 1 << 0.0 << 0.0 << atMaximum << QVector<double>{0};
        QTest::newRow("sodium hydroxide with sodium hydroxide, 0.02 mV of noise")
            << naoh << 0.0f << 20.0f << 1 << 0.02 << 0.0 << atMaximum << QVector<double>{0};
        QTest::newRow("sodium hydroxide with sodium hydroxide, an electrode of 1.5 s")
            << naoh << 0.0f << 20.0f << 1 << 0.0 << 1500.0 << atMaximum << QVector<double>{0};
        QTest::newRow("sodium hydroxide with sodium hydroxide, 0.2 mV of noise and an electrode of 3 s")
            << naoh << 0.0f << 20.0f << 1 << 0.2 << 3000.0 << atMaximum << QVector<double>{0};
        // The equivalence past the maximum: the slope still rises, or is still flat, at the end.
        QTest::newRow("hydrochloric acid, 4.5 mL at most")
            << hcl << 0.0f << 4.5f << 1 << 0.0 << 0.0 << "Reached max dispense vol: 4500" << QVector<double>{0};
        QTest::newRow("acetic acid, 4 mL at most")
            << acetic << 0.0f << 4.0f << 1 << 0.0 << 0.0 << "Reached max dispense vol: 4000" << QVector<double>{0};
        QTest::newRow("phosphate buffer, its equivalence past the maximum")
            << "strong=0 weak=0.05 pka1=2.15 pka2=7.20 pka3=12.35 titrant=0.1 v0=50" << 0.0f << 20.0f << 1 << 0.0 << 0.0
            << atMaximum << QVector<double>{0};
        // Two asked of a curve with one jump: the second is not found.
        QTest::newRow("acetic acid, two asked")
            << acetic << 0.0f << 20.0f << 2 << 0.0 << 0.0 << atMaximum << QVector<double>{4998.50, 0};
        QTest::newRow("hydrochloric acid, two asked")
            << hcl << 0.0f << 20.0f << 2 << 0.0 << 0.0 << atMaximum << QVector<double>{4997.78, 0};
    }
    void equivalencePointOnSimulatedBeakers()
    {
        QFETCH(QString, model);
        QFETCH(float, preDose);
        QFETCH(float, maxVolume);
        QFETCH(int, endPoints);
        QFETCH(double, noise);
        QFETCH(double, tauMs);
        QFETCH(QString, reason);
        QFETCH(QVector<double>, volumes);
        BeakerModel beaker;
        QString error;
        if (!model.isEmpty())
            QVERIFY2(beaker.setModel(QStringLiteral("acid-base"), EquivalencePanel::parameters(model), &error),
                     qPrintable(error));
        m_dm->preDose = preDose;
        m_dm->maxVolume = maxVolume;
        m_dm->noOfEndpoints = endPoints;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.tauMs = tauMs;
        std::mt19937 random(5u);
        std::normal_distribution<double> gauss(0.0, noise > 0 ? noise : 1.0);
        if (noise > 0)
            replay.noise = [&] { return gauss(random); };
        replay.beaker = [&](double ul) {
            if (model.isEmpty())
                return 60 * (1 - std::exp(-ul / 40)) + 250 * std::tanh((ul - 3000) / 60);
            beaker.newSample();
            beaker.add(ul);
            return beaker.equilibriumMv();
        };
        TitrationAlgMillivolt alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.endReason, reason);
        for (int i = 0; i < volumes.size(); ++i) {
            QVERIFY2(std::fabs(r.endpoints[size_t(i)] - volumes[i]) < 0.005,
                     qPrintable(QString::number(r.endpoints[size_t(i)], 'f', 2)));
            QCOMPARE(vs.hasEndpoint(i), volumes[i] > 0);
        }
    }

    // The replay plays the electrode as the simulated slave does: the lag acts on the potential and
    // the noise is added to each reading after it. Reading for reading against the slave's own
    // beaker on the same seed through a titration of water on a 3 s electrode, and the store's
    // noise there reads the noise played (a fifth of it would reach the store through the lag).
    void replayReadsAsTheSimulatedSlave()
    {
        const auto model = EquivalencePanel::parameters(QStringLiteral("strong=0 titrant=0.1 v0=50"));
        BeakerModel slave, curve;
        QString error;
        QVERIFY2(slave.setModel(QStringLiteral("acid-base"), model, &error), qPrintable(error));
        QVERIFY(curve.setModel(QStringLiteral("acid-base"), model, &error));
        const double sigma = 0.3;
        slave.setTau(3.0);
        slave.setNoise(sigma);
        slave.seed(17u);
        m_dm->maxVolume = 5.0f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.tauMs = 3000;
        std::mt19937 random(17u);
        replay.noise = [&random, sigma] {
            std::normal_distribution<double> gauss(0.0, sigma);
            return gauss(random);
        };
        double delivered = 0;
        replay.beaker = [&](double ul) {
            delivered = ul;
            curve.newSample();
            curve.add(ul);
            return curve.equilibriumMv();
        };
        int compared = 0;
        double worst = 0;
        replay.onSample = [&](TitrationAlgorithmBase &, int) {
            slave.add(delivered - slave.addedUl());
            const double expected = slave.sample(Replay::now());
            int t = 0;
            double x = 0, y = 0;
            if (ts.getLastPoint(t, x, y)) {
                worst = std::max(worst, std::fabs(y - expected));
                ++compared;
            }
        };
        TitrationAlgMillivolt alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QVERIFY(compared > 100);
        QVERIFY2(worst < 1e-9, qPrintable(QStringLiteral("%1 mV apart").arg(worst)));
        // Each point is the mean of two readings: the store reads 0.23-0.25 mV for 0.3 mV.
        QVERIFY2(vs.noise() > 0.6 * sigma && vs.noise() < sigma, qPrintable(QString::number(vs.noise())));
    }

    // The panel: samples of the simulated slave's acid-base model (50 mL, 0.1 M titrant) on one
    // setting each, run on as many seeds of the electrode's noise as the row gives (one where it
    // has none), judged against the model's inflection: within 1 % or 20 uL on a clean curve, 2 %
    // on a noisy or lagging one (1 % through the slave's default electrode, 0.02 mV after 1.5 s),
    // or within the dose across the inflection where that is larger; "No end point" where the
    // sample does not react. A row names its setting as equivalence_panel prints it (the wider
    // panel, run by hand: docs/algorithms.md). Of the rows before "water: Routine, 2 mV", every
    // one but those marked "both" fails on the rule that judged a peak by its potential over its
    // two doses (3 mV); from it on, every one but those marked "both" fails on the rule before
    // the one that judges a point off for a moment, a broad top and a dose across a jump. A row
    // marked "seed N" runs its seeds from N (1 otherwise).
    void equivalencePanel_data()
    {
        QTest::addColumn<int>("seeds");
        QTest::addColumn<int>("required"); // runs that must pass
        // Fine increments: the same jump at every dose size.
        QTest::newRow("boric acid: User Defined dE 2 mV") << 1 << 1;
        QTest::newRow("boric acid: User Defined fixed 10 uL") << 1 << 1;
        QTest::newRow("boric acid: Careful ISE++, 7 s") << 1 << 1;
        QTest::newRow("acid of pKa 7.75 0.02 M: User Defined dE 1 mV") << 1 << 1;
        QTest::newRow("weak base of pKa 6 with HCl: User Defined dE 1 mV") << 1 << 1;
        QTest::newRow("acid of pKa 8.5 0.005 M: User Defined fixed 5 uL") << 1 << 1;
        QTest::newRow("acid of pKa 9.24 0.005 M: User Defined dE 0.3 mV") << 1 << 1;
        QTest::newRow("hydrochloric acid: User Defined fixed 1 uL, pre-dose 80 %, 130 % at most (both)") << 1 << 1;
        QTest::newRow("phosphoric acid: User Defined dE 1 mV, 2 asked") << 1 << 1;
        QTest::newRow("acetic acid: Quick (both)") << 1 << 1;
        QTest::newRow("acid of pKa 7.5: Careful redox, 1.5 s (both)") << 1 << 1;
        // A pre-dose that leaves the window on the rising flank of the jump.
        QTest::newRow("boric acid: Routine, 1.5 s, pre-dose 80 %") << 1 << 1;
        QTest::newRow("acid of pKa 9.24 0.005 M: Routine, 1.5 s, pre-dose 80 %") << 1 << 1;
        QTest::newRow("acid of pKa 9.24 0.005 M: Routine, 1.5 s, pre-dose 85 %") << 1 << 1;
        QTest::newRow("acetic acid 0.005 M: Routine, 1.5 s, pre-dose 50 % (both)") << 1 << 1;
        // Noise after a lag: the jump found within 2 % in nine runs of ten, no end point where
        // there is none.
        QTest::newRow("boric acid: Routine, 0.3 mV, 3 s") << 10 << 9;
        QTest::newRow("acid of pKa 8.5 0.005 M: Routine, 0.1 mV, 7 s") << 10 << 9;
        QTest::newRow("acid of pKa 9.24 0.005 M: Routine, 0.3 mV, 1.5 s") << 10 << 9;
        QTest::newRow("HCl and acetic acid: Routine, 0.3 mV, 3 s, 2 asked") << 10 << 9;
        QTest::newRow("water: Routine, 0.3 mV, 3 s") << 10 << 10;
        QTest::newRow("sodium hydroxide: Routine, 0.1 mV, 7 s") << 10 << 10;
        QTest::newRow("sodium hydroxide: Careful, 7 s (both)") << 1 << 1;
        // 1 mV: no end point where there is none, no early one, the clear jumps found.
        QTest::newRow("sodium hydroxide: Routine, 1 mV") << 10 << 10;
        QTest::newRow("water: Routine, 1 mV, 1.5 s") << 10 << 10;
        QTest::newRow("phosphate buffer: Routine, 1 mV") << 5 << 5;
        QTest::newRow("acid of pKa 7.75 0.02 M: Routine, 1 mV") << 10 << 10;
        QTest::newRow("acetic acid: Routine, 1 mV, 3 s (both)") << 10 << 10;
        QTest::newRow("hydrochloric acid: Routine, 1 mV, 2 asked") << 10 << 10;
        QTest::newRow("hydrochloric acid: Routine, 1 mV (both)") << 10 << 10;
        // 2 mV of white noise: held by the floor of 10 sigma (without it, 1 of 10 seeds).
        QTest::newRow("water: Routine, 2 mV (both)") << 10 << 10;
        // A point off for a moment, in and against the curve's direction: no end point there.
        QTest::newRow("hydrochloric acid: User Defined fixed 5 uL, excursion 10 mV at 80 %") << 1 << 1;
        QTest::newRow("hydrochloric acid: User Defined dE 0.5 mV, excursion 10 mV at 40 % (both)") << 1 << 1;
        QTest::newRow("hydrochloric acid: User Defined fixed 50 uL, 0.02 mV, 1.5 s, excursion 10 mV at 80 %") << 5 << 5;
        QTest::newRow("acid of pKa 8: User Defined dE 5 mV, excursion 10 mV at 98 %") << 1 << 1;
        QTest::newRow("hydrochloric acid: Routine, excursion -15 mV at 40 % (both)") << 1 << 1;
        QTest::newRow("boric acid: User Defined dE 5 mV, excursion 6 mV at 90 %") << 1 << 1;
        QTest::newRow("boric acid: User Defined dE 5 mV, excursion -10 mV at 96 %") << 1 << 1;
        // A reading that wanders: no end point where there is none.
        QTest::newRow("water: User Defined dE 0.5 mV, wander 0.99 of 1 mV") << 10 << 10;
        QTest::newRow("water: User Defined fixed 50 uL, wander 0.99 of 0.5 mV (both)") << 10 << 10;
        QTest::newRow("sodium hydroxide: Routine, wander 0.97 of 1 mV (both)") << 10 << 10;
        // A slow wander over coarse doses bends a slope that no span makes sure: the top of a
        // peak must be sure (without it, an end point at 0.315 and 5.318 mL).
        QTest::newRow("sodium hydroxide: Routine, wander 0.99 of 1 mV (seed 709)") << 1 << 1;
        QTest::newRow("phosphate buffer: Routine, wander 0.99 of 1 mV (seed 709)") << 1 << 1;
        // A broad top: one answer at every increment through the slave's default electrode.
        QTest::newRow("boric acid: User Defined fixed 20 uL, 0.02 mV, 1.5 s") << 5 << 5;
        QTest::newRow("acid of pKa 9.24 0.02 M: User Defined fixed 50 uL, 0.02 mV, 1.5 s") << 5 << 5;
        QTest::newRow("ammonia with HCl: User Defined fixed 10 uL, 0.02 mV, 1.5 s (both)") << 5 << 5;
        // Fine doses on a noisy electrode find what Routine finds.
        QTest::newRow("boric acid: User Defined fixed 1 uL, 1 mV, pre-dose 80 %, 130 % at most") << 10 << 9;
        QTest::newRow("ammonia with HCl: User Defined dE 5 mV, 1 mV (both)") << 10 << 9;
        // A weak first inflection; a jump one coarse dose crosses.
        QTest::newRow("diprotic acid of pKa 1.25 and 4.27: Routine, 2 asked") << 1 << 1;
        QTest::newRow("hydrochloric acid 0.002 M: User Defined dE 100 mV") << 1 << 1;
    }
    void equivalencePanel()
    {
        QFETCH(int, seeds);
        QFETCH(int, required);
        QString name = QString::fromLatin1(QTest::currentDataTag());
        const int mark = name.indexOf(QLatin1String("(seed "));
        const int firstSeed = mark >= 0 ? name.mid(mark + 6).section(QLatin1Char(')'), 0, 0).toInt() : 1;
        QVERIFY(firstSeed > 0);
        name = name.left(name.indexOf(QLatin1String(" (")) >= 0 ? name.indexOf(QLatin1String(" (")) : name.size());
        const int colon = name.indexOf(QLatin1String(": "));
        const EquivalencePanel::Sample sample = EquivalencePanel::sample(name.left(colon));
        QVERIFY(!sample.name.isEmpty());
        const EquivalencePanel::Setting setting = EquivalencePanel::parse(name.mid(colon + 2));
        QCOMPARE(EquivalencePanel::describe(setting), name.mid(colon + 2));
        const QVector<double> inflection = EquivalencePanel::inflections(sample);
        int passed = 0;
        QStringList failures;
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            const EquivalencePanel::Outcome out = EquivalencePanel::run(sample, inflection, setting, unsigned(seed));
            QVERIFY2(!out.falseStop, qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(out.verdict)));
            if (out.pass)
                ++passed;
            else
                failures.append(QStringLiteral("seed %1: %2").arg(seed).arg(out.verdict));
        }
        QVERIFY2(passed >= required, qPrintable(failures.join(QStringLiteral(" | "))));
    }
};

QTEST_GUILESS_MAIN(TestTitrationAlgorithms)
#include "tst_titrationalgorithms.moc"
