#include "algorithmtestkit.h"
#include "sandboxfixture.h"
#include "titrationalgmka.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

// The multiple-known-addition technique, replayed on an ion-selective electrode that follows the
// model exactly: E = E0 + S log10((Cx V0 + Cs v) / (V0 + v)).
class TestTitrationAlgMKA : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<FakeDataManager> m_dm;

    static bool allFinite(const QList<QVariantList> &emitted)
    {
        for (const QVariantList &args : emitted)
            for (const QVariant &v : args)
                if (!std::isfinite(v.toDouble()))
                    return false;
        return true;
    }
    QByteArray readLog(const QString &fileName) const
    {
        QFile f(fileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }
    void init()
    {
        m_sandbox = std::make_unique<SandboxFixture>();
        m_dm = std::make_unique<FakeDataManager>();
        m_dm->technique = 3;
        m_dm->electrode = ElectrodeKind::IseMonovalent;
        m_dm->totalSolution = 50;
        m_dm->sampleAmount = 50;
        m_dm->titrantMolar = 0.1f;
        m_dm->mkaPrecision = 1.0f;
        m_dm->maxVolume = 20;
    }
    void cleanup()
    {
        m_dm.reset();
        m_sandbox.reset();
    }

    void formulas()
    {
        // V0 50 mL, 0.5 mL of 0.1 M standard, a rise of 17.8 mV at 59.2 mV/decade.
        QVERIFY(std::fabs(TitrationAlgMKA::singleAdditionConcentration(50, 0.5, 117.8, 100, 59.2, 0.1) - 9.8198e-4) < 1e-8);
        QVERIFY(std::fabs(TitrationAlgMKA::precisionOf({0.98, 1.00, 1.02}) - 1.6010f) < 1e-4f);
        QVERIFY(std::fabs(TitrationAlgMKA::precisionOf({1.00, 1.02, 0.98}) - 1.6663f) < 1e-4f);
        QCOMPARE(TitrationAlgMKA::precisionOf({1.0, 1.0}), 999.0f);
        QCOMPARE(TitrationAlgMKA::standardPotential(100, 59.2, 0.01), 100 + 2 * 59.2);
    }

    void parameters_data()
    {
        QTest::addColumn<int>("electrode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("increment");
        QTest::addColumn<float>("stability");
        QTest::addColumn<quint32>("minWait");
        QTest::addColumn<quint32>("maxWait");
        QTest::addColumn<quint32>("minDose");
        QTest::addColumn<quint32>("maxDose");
        QTest::addColumn<double>("slope");
        QTest::newRow("monovalent Routine") << 2 << 0 << 10.0f << 0.05f << 15000u << 90000u << 50u << 2000u << double(59.2f);
        QTest::newRow("monovalent Quick") << 2 << 1 << 6.0f << 0.0833f << 10000u << 60000u << 100u << 4000u << double(59.2f);
        QTest::newRow("divalent Routine") << 3 << 0 << 5.0f << 0.025f << 15000u << 90000u << 50u << 2000u << double(29.6f);
        QTest::newRow("divalent Careful") << 3 << 2 << 9.0f << 0.008335f << 20000u << 120000u << 50u << 2000u << double(29.6f);
        QTest::newRow("User Defined") << 2 << 3 << 12.0f << 0.1f << 5000u << 30000u << 20u << 700u << double(59.2f);
    }
    void parameters()
    {
        QFETCH(int, electrode);
        QFETCH(int, mode);
        m_dm->electrode = electrode;
        m_dm->mkaProcessCtrl = mode;
        // The method's own values: used in User Defined mode only.
        m_dm->mkaConstant = 12;
        m_dm->mkaMeasurement = 6;
        m_dm->tMin = 5;
        m_dm->tMax = 30;
        m_dm->deltaVmin = 0.02f;
        m_dm->deltaVmax = 0.7f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        TitrationAlgMKA alg(&ts, &vs);
        QTEST(alg.constantIncrement(), "increment");
        QTEST(alg.stabilityThreshold(), "stability");
        QTEST(alg.minWait(), "minWait");
        QTEST(alg.maxWait(), "maxWait");
        QTEST(alg.minDose(), "minDose");
        QTEST(alg.maxDose(), "maxDose");
        QTEST(alg.nominalSlope(), "slope");
        QCOMPARE(alg.precision(), 999.0f);
    }

    void blankOnlyWhenEnteredByHand()
    {
        m_dm->blankValue = 0.0002f;
        m_dm->blankMode = QStringLiteral("manual entry");
        TemporalDataStore ts;
        VolumetricDataStore vs;
        {
            TitrationAlgMKA alg(&ts, &vs);
            QCOMPARE(alg.blank(), 0.0f);
        }
        m_dm->blankMode = QStringLiteral("Manual Entry");
        TitrationAlgMKA alg(&ts, &vs);
        QCOMPARE(alg.blank(), 0.0002f);
    }

    // The worked run: Cx 1 mM, S 57 mV/decade, E0 150 mV, Cs 0.1 M into 50 mL.
    void replayRecoversTheSample()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::Ise();
        TitrationAlgMKA alg(&ts, &vs);
        QSignalSpy points(&alg, &TitrationAlgMKA::sigMKAPointsToUI);
        QSignalSpy done(&alg, &TitrationAlgMKA::sigMKACompleteToUI);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);

        // 50 µL first; it moves the potential by 2.3346 mV, so one top-up of
        // (10 - 2.3346) x 50 / 2.3346 = 164 µL completes the first addition (8.714 mV); the next
        // addition repeats its 214 µL scaled to 10 mV: 245 µL.
        QVERIFY(r.doses.size() >= 3);
        QCOMPARE(r.doses.mid(0, 3), (QVector<quint32>{50, 164, 245}));

        // Reports: before any addition, after the first (single-addition estimate at the nominal
        // slope), after each later addition.
        QVERIFY(points.size() >= 4);
        const QVariantList first = points.at(0);
        QCOMPARE(first.at(0).toDouble(), 0.0);
        QCOMPARE(first.at(2).toDouble(), 0.0);
        QCOMPARE(first.at(3).toFloat(), 999.0f);
        QCOMPARE(first.at(5).toDouble(), 0.0);
        QCOMPARE(first.at(6).toDouble(), 0.0);
        const QVariantList second = points.at(1);
        QCOMPARE(second.at(0).toDouble(), 0.214);
        QCOMPARE(second.at(5).toDouble(), double(59.2f));
        QCOMPARE(second.at(3).toFloat(), 999.0f);
        const double single = TitrationAlgMKA::singleAdditionConcentration(
            50, 0.214, Beakers::Ise()(214), Beakers::Ise()(0), double(59.2f), double(0.1f));
        QVERIFY(std::fabs(second.at(2).toDouble() - single * 1000) < 1e-4);

        // The fits recover the electrode exactly, so the precision end comes at the fourth
        // addition (the first three concentrations include the nominal-slope estimate).
        QCOMPARE(alg.additionCount(), 4);
        QCOMPARE(alg.endReason(), QStringLiteral("Uknown"));
        QVERIFY(std::fabs(alg.concentration() - 1.0) < 1e-4); // mM
        QVERIFY(std::fabs(alg.params()(2) - 57.0) < 1e-3);
        QVERIFY(std::fabs(alg.params()(1) - 150.0) < 1e-2);
        QCOMPARE(done.size(), 1);
        QVERIFY(std::fabs(done.at(0).at(2).toFloat() - 100.0f) < 0.1f); // spike recovery, %
        QVERIFY(allFinite(points));

        const QByteArray log = readLog(alg.logFileName());
        QVERIFY(log.contains("\r\nAdd, Vol., mV, E0, slope, Conc., Precision, Drift\r\n0, 0, -21, 0, 0, 0, 999, 0\r\n"));
        QVERIFY(log.contains("\r\n1, 0.214, "));
        QVERIFY(log.endsWith("\r\n") && log.contains("\r\nSpike Recovery: "));
        QCOMPARE(log.count("\r\n"), 2 + 5 + 1);
    }

    void fallingResponseGetsANegativeSlope()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        Beakers::Ise anion;
        anion.slope = -57;
        replay.beaker = anion;
        TitrationAlgMKA alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(alg.nominalSlope(), -double(59.2f));
        QCOMPARE(alg.lowerBounds()(2), -60.0);
        QCOMPARE(alg.upperBounds()(2), -50.0);
        QVERIFY(std::fabs(alg.params()(2) + 57.0) < 1e-3);
        QVERIFY(std::fabs(alg.concentration() - 1.0) < 1e-4);
    }

    void slopeOnItsBoundIsRefittedAtTheNominalSlope()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        Beakers::Ise steep;
        steep.slope = 66; // beyond the upper bound of 60
        replay.beaker = steep;
        TitrationAlgMKA alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(alg.params()(2), double(59.2f));
    }

    // The top-up count belongs to the run: a run stopped in the middle of its top-ups leaves
    // nothing to the next one, which makes its own four top-ups before it accepts the addition.
    void topUpCountIsPerRun()
    {
        Beakers::Ise weak;
        weak.slope = 0.5; // far too little response for the 8 mV the first addition needs
        {
            TemporalDataStore ts;
            VolumetricDataStore vs;
            Replay replay;
            replay.beaker = weak;
            TitrationAlgMKA stopped(&ts, &vs);
            replay.stopWhen = [&stopped] { return stopped.topUpCount() == 3; };
            replay.run(stopped, ts, *m_dm);
            QCOMPARE(stopped.topUpCount(), 3);
        }
        m_dm->setDispenseInProgress(false); // the stop brings the burette home
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = weak;
        TitrationAlgMKA next(&ts, &vs);
        QCOMPARE(next.topUpCount(), 0);
        int topUps = 0;
        replay.onSample = [&topUps](TitrationAlgorithmBase &a, int) {
            auto &mka = static_cast<TitrationAlgMKA &>(a);
            topUps = mka.state() == 1 ? mka.topUpCount() : topUps;
        };
        replay.stopWhen = [&next] { return next.state() >= 2; };
        const ReplayResult r = replay.run(next, ts, *m_dm);
        QCOMPARE(topUps, 4);
        QCOMPARE(r.doses.size(), 1 + 4);
        QCOMPARE(r.doses.mid(1), QVector<quint32>(4, 1000u)); // each at most 1000 µL
    }

    // Doses are cut to what remains of the permitted volume; the run ends there.
    void dosesStayWithinTheMaximumVolume()
    {
        m_dm->maxVolume = 0.3f;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::Ise();
        TitrationAlgMKA alg(&ts, &vs);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.doses, (QVector<quint32>{50, 164, 86}));
        QCOMPARE(alg.getTotalDispensed(), 300u);
        QCOMPARE(r.endReason, QStringLiteral("Reached max dispense vol: 300"));
    }

    // No standard concentration: the first estimate has no finite E0 and the run ends with an
    // error, without handing infinity to the page.
    void noFiniteFirstEstimateEndsTheRun()
    {
        m_dm->titrantMolar = 0;
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::Ise();
        TitrationAlgMKA alg(&ts, &vs);
        QSignalSpy points(&alg, &TitrationAlgMKA::sigMKAPointsToUI);
        QSignalSpy done(&alg, &TitrationAlgMKA::sigMKACompleteToUI);
        QTest::ignoreMessage(QtWarningMsg, "Known addition failed: no finite estimate after the first addition");
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.endReason, QStringLiteral("Known addition failed: no finite estimate after the first addition"));
        QVERIFY(allFinite(points));
        QCOMPARE(done.size(), 0);
        const QByteArray log = readLog(alg.logFileName());
        QVERIFY(!log.contains("inf") && !log.contains("nan"));
    }

    // An estimate that is not finite is no result: the previous one stands in the report, the
    // log and the concentration history, and the run still ends.
    void nonFiniteEstimateKeepsThePreviousOne()
    {
        m_dm->resultUnitsFailFrom = 3; // the second fit's concentration is not finite
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::Ise();
        TitrationAlgMKA alg(&ts, &vs);
        QSignalSpy points(&alg, &TitrationAlgMKA::sigMKAPointsToUI);
        QSignalSpy done(&alg, &TitrationAlgMKA::sigMKACompleteToUI);
        QTest::ignoreMessage(QtWarningMsg, "Known-addition fit gave no usable estimate; keeping the previous one");
        QTest::ignoreMessage(QtWarningMsg, "Known-addition fit gave no usable estimate; keeping the previous one");
        QTest::ignoreMessage(QtWarningMsg, "Known-addition fit gave no usable estimate; keeping the previous one");
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QVERIFY(allFinite(points));
        QCOMPARE(alg.additionCount(), 5); // no precision from kept estimates: the fifth ends it
        QCOMPARE(alg.concentrationHistory().size(), 2);
        QCOMPARE(points.at(3).at(2), points.at(2).at(2));
        QCOMPARE(done.size(), 1);
        QVERIFY(std::isfinite(done.at(0).at(0).toDouble()));
        const QByteArray log = readLog(alg.logFileName());
        QVERIFY(!log.contains("inf") && !log.contains("nan"));
    }

    // A flat electrode: every top-up and addition takes the largest dose, nothing becomes a
    // value that is not finite, and the run ends at the maximum volume.
    void flatElectrodeEndsAtTheMaximumVolume()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = [](double) { return 80.0; };
        TitrationAlgMKA alg(&ts, &vs);
        QSignalSpy points(&alg, &TitrationAlgMKA::sigMKAPointsToUI);
        QSignalSpy done(&alg, &TitrationAlgMKA::sigMKACompleteToUI);
        const ReplayResult r = replay.run(alg, ts, *m_dm);
        QVERIFY(r.complete);
        QCOMPARE(r.doses.mid(0, 5), (QVector<quint32>{50, 1000, 1000, 1000, 1000}));
        QCOMPARE(r.endReason, QStringLiteral("Reached max dispense vol: 20000"));
        QVERIFY(alg.getTotalDispensed() <= 20000u);
        QVERIFY(allFinite(points));
        QVERIFY(allFinite(done));
    }

    // The data manager hands the points and the result on to the page as texts.
    void dataManagerPassesReportsOn()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::Ise();
        TitrationAlgMKA alg(&ts, &vs);
        connect(&alg, &TitrationAlgMKA::sigMKAPointsToUI, m_dm.get(), &DataManager::getSigMKAPointsToUI);
        connect(&alg, &TitrationAlgMKA::sigMKACompleteToUI, m_dm.get(), &DataManager::getMKATitrationCompleted);
        QSignalSpy points(m_dm.get(), &DataManager::sigMKAPointsToUI);
        QSignalSpy done(m_dm.get(), &DataManager::mkaTitrationCompleted);
        replay.run(alg, ts, *m_dm);
        QVERIFY(points.size() >= 4);
        QCOMPARE(points.at(0).at(0).toString(), QStringLiteral("0"));
        QCOMPARE(points.at(0).at(1).toString(), QStringLiteral("-21"));
        QCOMPARE(points.at(0).at(3).toString(), QStringLiteral("999"));
        QCOMPARE(points.at(1).at(0).toString(), QStringLiteral("0.214"));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QString::number(alg.concentration()));
    }


    void stoppedRunWritesNoSpikeRecovery()
    {
        TemporalDataStore ts;
        VolumetricDataStore vs;
        Replay replay;
        replay.beaker = Beakers::Ise();
        TitrationAlgMKA alg(&ts, &vs);
        QSignalSpy done(&alg, &TitrationAlgMKA::sigMKAPointsToUI);
        replay.stopWhen = [&alg] { return alg.state() == 3; };
        replay.run(alg, ts, *m_dm);
        QVERIFY(!readLog(alg.logFileName()).contains("Spike Recovery"));
    }
};

QTEST_GUILESS_MAIN(TestTitrationAlgMKA)
#include "tst_titrationalgmka.moc"
