#include "sandboxfixture.h"
#include "temporaldatastore.h"
#include "volumetricdatastore.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

class TestDataStores : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SandboxFixture> m_sandbox;

    QByteArray readLog(const QString &relative) const
    {
        QFile f(m_sandbox->path(QStringLiteral("/var/Vantrel/log/") + relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void fill(VolumetricDataStore &store, double from, double step, int n,
                     const std::function<double(double)> &e)
    {
        for (int i = 0; i < n; ++i)
            store.addData(from + i * step, e(from + i * step));
    }
    static double tanhCurve(double v) { return 100 + 300 * std::tanh((v - 1010) / 120); }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<SandboxFixture>();
        QVERIFY(m_sandbox->isValid());
    }
    void cleanup() { m_sandbox.reset(); }

    void basePoints()
    {
        VolumetricDataStore store;
        QSignalSpy spy(&store, &DataStoreBase::NewDataReceived);
        int t = 0;
        double x = 0, y = 0;
        QVERIFY(!store.getLastPoint(t, x, y));
        QCOMPARE(t, -1);
        QCOMPARE(x, -1.0);
        QCOMPARE(store.getLastX(), -1.0);
        QCOMPARE(store.getSecondLastX(), 0.0);
        store.addData(10, 1);
        store.addData(30, 2);
        store.addData(70, 3);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(store.size(), 3);
        QCOMPARE(store.getXFromEnd(0), 70.0);
        QCOMPARE(store.getXFromEnd(2), 10.0);
        QCOMPARE(store.getXFromEnd(3), 0.0);
        QCOMPARE(store.getSecondLastX(), 30.0);
        QVERIFY(!store.getPoint(3, t, x, y));
        QVERIFY(store.getPointXY(1, x, y));
        QCOMPARE(x, 30.0);
    }

    void temporalFilterAndDerivatives()
    {
        TemporalDataStore store;
        QCOMPARE(store.firstDerivative().size(), 1);
        // Leading zeros leave the filter unprimed; the first non-zero reading primes it.
        store.addSample(0, 0.0);
        QCOMPARE(store.filtered().last(), 0.0);
        QCOMPARE(store.firstDerivative().size(), 1); // the first sample: no derivative
        store.addSample(250, 200.0);
        QVERIFY(std::fabs(store.filtered().last() - 200.0) < 1e-9);
        QCOMPARE(store.firstDerivative().size(), 2);
        QCOMPARE(store.secondDerivative().size(), 2); // the second: a first derivative only
        QVERIFY(std::fabs(store.lastFirstDerivative() - 800.0) < 1e-6); // 200 mV in 0.25 s
        // A ramp of 1 mV per sample (4 mV/s) once the filter has filled.
        for (int i = 1; i <= 8; ++i)
            store.addSample(250 + 250 * i, 200.0 + i);
        QVERIFY(std::fabs(store.lastFirstDerivative() - 4.0) < 1e-9);
        QVERIFY(std::fabs(store.lastSecondDerivative()) < 1e-9);
        double f = 0;
        QVERIFY(store.getLastFilteredValue(f));
        QVERIFY(std::fabs(f - 206.5) < 1e-9); // the filter lags by 1.5 samples
        QCOMPARE(store.filtered().size(), store.size());
        QCOMPARE(store.firstDerivative().size(), store.size());
        QCOMPARE(store.secondDerivative().size(), store.size());
        QCOMPARE(TemporalDataStore::rateOfChange(1000, 1500, 2.0, 3.0), 2.0);
    }

    // Repeated or decreasing time stamps: the interval counts as the nominal 250 ms instead of
    // dividing by zero (or flipping the sign of the drift).
    void repeatedTimeStampsStayFinite()
    {
        TemporalDataStore store;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not after"));
        for (int i = 0; i < 10; ++i)
            store.addSample(5000, 100.0 + i);
        for (double d : store.firstDerivative())
            QVERIFY(std::isfinite(d));
        for (double d : store.secondDerivative())
            QVERIFY(std::isfinite(d));
        QVERIFY(std::fabs(store.lastFirstDerivative() - 4.0) < 1e-9);
        store.addSample(4000, 110.0); // backwards: not a negative interval either
        QVERIFY(store.lastFirstDerivative() > 0);
        QCOMPARE(TemporalDataStore::rateOfChange(42, 42, 1.0, 2.0), 4.0);
    }

    void nonFinitePotentialsAreDropped()
    {
        TemporalDataStore store;
        store.addSample(0, 50.0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not finite"));
        QVERIFY(!store.addSample(250, std::nan("")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not finite"));
        QVERIFY(!store.addSample(500, INFINITY));
        QVERIFY(store.addSample(750, 50.0));
        QCOMPARE(store.size(), 2);
        QVERIFY(std::isfinite(store.lastFirstDerivative()));
    }

    void temporalLog()
    {
        TemporalDataStore store;
        store.addSample(1250, 123.456789);
        const QByteArray log = readLog(QStringLiteral("logFiles/temporalLogs/tlog-001.txt"));
        QVERIFY(log.contains("Logfile started\nI'm a log, look at me!\r\ntime, data, filtered\r\n"
                             "1250, 123.457, 123.457\r\n"));
    }

    void volumetricDerivativesStartLate()
    {
        VolumetricDataStore store;
        store.addData(0, 100);
        store.addData(100, 110);
        QCOMPARE(store.firstDerivative(), QVector<double>({0.0, 0.0}));
        store.addData(200, 120);
        QCOMPARE(store.firstDerivative().size(), 3);
        QVERIFY(std::fabs(store.firstDerivative().last() - 0.1) < 1e-12);
        QCOMPARE(store.secondDerivative().size(), 3);
        QVERIFY(std::fabs(store.filteredDerivative().last() - 0.05) < 1e-12); // unprimed filter
        store.addData(250, 150);
        QCOMPARE(store.secondDerivative().size(), 4);
        QCOMPARE(store.firstDerivative().size(), 4);
        const QByteArray log = readLog(QStringLiteral("logFiles/volumetricLogs/vlog-001.txt"));
        QVERIFY(log.contains("I'm a log, look at me!\r\nVol., Data, 1st_der, 2nd_der\r\n"
                             "0, 100, 0, 0\r\n100, 110, 0, 0\r\n200, 120, 0.1, 0\r\n"));
    }

    void liveEndpointOnATanhCurve()
    {
        VolumetricDataStore store;
        store.setMinEndpointVolume(100);
        store.setEndpointThreshold(0.2f);
        fill(store, 0, 50, 40, tanhCurve);
        QCOMPARE(store.getEndpointCount(), 1);
        QCOMPARE(store.getEndpointIndex(0), 21);
        QCOMPARE(store.getEndpointVolume(0), 1000.0);
        QCOMPARE(store.getEndpointDoseVolume(0), 50.0);
        QCOMPARE(store.getEndpointSignal(0), tanhCurve(1050));
        QCOMPARE(store.getEndpointVolume(2), 0.0);
        QCOMPARE(store.getEndpointIndex(2), 0);
        QCOMPARE(store.getEndpointSignal(2), 0.0);
        QCOMPARE(store.getEndpointDoseVolume(2), 0.0);
    }

    void fallingCurveIsDetectedToo()
    {
        VolumetricDataStore store;
        store.setMinEndpointVolume(100);
        fill(store, 0, 50, 40, [](double v) { return 200 - tanhCurve(v); });
        QCOMPARE(store.getEndpointCount(), 1);
        QCOMPARE(store.getEndpointIndex(0), 21);
    }

    void nothingAtOrBelowTheMinimumVolume()
    {
        VolumetricDataStore store;
        store.setMinEndpointVolume(1950);
        fill(store, 0, 50, 40, tanhCurve);
        QCOMPARE(store.getEndpointCount(), 0);
        store.setMinEndpointVolume(0); // ignored
        QCOMPARE(store.minEndpointVolume(), 1950.0);

        // The peak (point 21, at 1050 uL) is the first point past the minimum volume: the edge
        // of the window, never an end point, live or after the run.
        VolumetricDataStore edge;
        edge.setMinEndpointVolume(1000);
        fill(edge, 0, 50, 40, tanhCurve);
        QCOMPARE(edge.getEndpointCount(), 0);
        edge.searchEndpoints(1);
        QVERIFY(!edge.hasEndpoint(0));
    }

    void twoEndpoints()
    {
        // Two inflections, at 1000 and 3000 µL, with a deep valley between them.
        auto e = [](double v) { return 150 * std::tanh((v - 1000) / 100) + 150 * std::tanh((v - 3000) / 100); };
        VolumetricDataStore store;
        store.setMinEndpointVolume(100);
        fill(store, 0, 50, 90, e);
        QCOMPARE(store.getEndpointCount(), 2);
        QVERIFY(std::fabs(store.getEndpointVolume(0) - 1000) <= 50);
        QVERIFY(std::fabs(store.getEndpointVolume(1) - 3000) <= 50);
    }

    void afterRunSearch()
    {
        // The live detection needs five points past the peak: stop the curve three points after
        // it, where the slope has fallen below half the peak's.
        VolumetricDataStore store;
        store.setMinEndpointVolume(100);
        fill(store, 0, 50, 25, tanhCurve);
        QCOMPARE(store.getEndpointCount(), 0);
        store.searchEndpoints(1);
        QCOMPARE(store.getEndpointCount(), 0); // the live count stays
        QCOMPARE(store.getEndpointIndex(0), 21);
        QCOMPARE(store.getEndpointVolume(0), 1000.0);

        // Two expected on a curve with one clear peak: the second is not found.
        store.searchEndpoints(2);
        QVERIFY(store.hasEndpoint(0));
        QCOMPARE(store.getEndpointIndex(0), 21);
        QVERIFY(!store.hasEndpoint(1));
        QCOMPARE(store.getEndpointVolume(1), 0.0);

        // As many as the live detection confirmed: unchanged.
        VolumetricDataStore full;
        full.setMinEndpointVolume(100);
        fill(full, 0, 50, 40, tanhCurve);
        full.searchEndpoints(1);
        QCOMPARE(full.getEndpointIndex(0), 21);
    }

    // A bump on a steady slope of 1000 mV/mL, points every 100 uL: one of a tenth of the slope is
    // a wiggle (noise, a lagging electrode), though it adds some 20 mV over its doses; one that
    // stands well above its flanks is an end point, live and after the run.
    void bumpOnASteadySlope_data()
    {
        QTest::addColumn<double>("height"); // the bump's top, in slopes
        QTest::addColumn<bool>("endpoint");
        QTest::newRow("a tenth") << 0.1 << false;
        QTest::newRow("three times") << 3.0 << true;
    }
    void bumpOnASteadySlope()
    {
        QFETCH(double, height);
        QFETCH(bool, endpoint);
        const double width = 0.3; // mL
        auto e = [=](double ul) {
            const double v = ul / 1000;
            return 1000 * v + height * 1000 * width * std::sqrt(M_PI) / 2 * std::erf((v - 1.5) / width);
        };
        for (int expected : {1, 2}) {
            VolumetricDataStore store;
            store.setMinEndpointVolume(100);
            fill(store, 0, 100, 40, e);
            QCOMPARE(store.getEndpointCount(), endpoint ? 1 : 0);
            store.searchEndpoints(expected);
            QCOMPARE(store.hasEndpoint(0), endpoint);
            QVERIFY(!store.hasEndpoint(1));
            if (endpoint)
                QVERIFY2(std::fabs(store.getEndpointVolume(0) - 1500) <= 100, qPrintable(QString::number(store.getEndpointVolume(0))));
        }
    }

    // A weak inflection, 40 mV over some 0.6 mL (66.7 mV/mL at 1500 uL), at every dose size from
    // 2 to 100 uL: the same end point within 1 %, live and after the run.
    void oneEndpointAtEveryIncrement_data()
    {
        QTest::addColumn<double>("step");
        for (double step : {2.0, 5.0, 20.0, 100.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 uL").arg(step))) << step;
    }
    void oneEndpointAtEveryIncrement()
    {
        QFETCH(double, step);
        auto e = [](double v) { return 100 + 20 * std::tanh((v - 1500) / 300); };
        VolumetricDataStore live;
        live.setMinEndpointVolume(100);
        live.setEndpointThreshold(0.05f);
        fill(live, 0, step, int(3000 / step) + 1, e);
        QCOMPARE(live.getEndpointCount(), 1);
        QVERIFY2(std::fabs(live.getEndpointVolume(0) - 1500) <= 15,
                 qPrintable(QString::number(live.getEndpointVolume(0))));
        VolumetricDataStore after;
        after.setMinEndpointVolume(100);
        fill(after, 0, step, int(3000 / step) + 1, e);
        QCOMPARE(after.getEndpointCount(), 0); // below the threshold
        after.searchEndpoints(1);
        QVERIFY(after.hasEndpoint(0));
        QVERIFY2(std::fabs(after.getEndpointVolume(0) - 1500) <= 15,
                 qPrintable(QString::number(after.getEndpointVolume(0))));
    }

    // The noise of the run is measured from its points: 0.3 mV on a steady slope in 10 uL doses,
    // next to nothing on a smooth curve in coarse doses. A line read through 1 mV of noise has no
    // end point, however steep its wiggles.
    void noiseOfTheRun()
    {
        std::mt19937 random(3u);
        std::normal_distribution<double> noise(0.0, 0.3);
        VolumetricDataStore noisy;
        fill(noisy, 0, 10, 500, [&](double v) { return 100 + 0.02 * v + noise(random); });
        QVERIFY2(std::fabs(noisy.noise() - 0.3) < 0.05, qPrintable(QString::number(noisy.noise())));
        VolumetricDataStore smooth;
        fill(smooth, 0, 100, 40, tanhCurve);
        QVERIFY2(smooth.noise() < 0.05 * 0.3, qPrintable(QString::number(smooth.noise())));

        std::normal_distribution<double> wide(0.0, 1.0);
        for (double step : {10.0, 50.0, 400.0}) {
            VolumetricDataStore store;
            store.setMinEndpointVolume(100);
            fill(store, 0, step, int(20000 / step) + 1, [&](double v) { return 100 + 0.002 * v + wide(random); });
            QCOMPARE(store.getEndpointCount(), 0);
            store.searchEndpoints(1);
            QVERIFY2(!store.hasEndpoint(0),
                     qPrintable(QStringLiteral("%1 uL: %2").arg(step).arg(store.getEndpointVolume(0))));
        }
    }

    // A pre-dose to 2000 uL, the window from 2350 uL on the rising flank of the jump at 2500 uL:
    // the flank reaches back over the pre-dose to its foot, and the jump is kept.
    void preDoseOnTheRisingFlank()
    {
        auto e = [](double v) { return 100 + 20 * std::tanh((v - 2500) / 300); };
        VolumetricDataStore store;
        store.setMinEndpointVolume(2350);
        store.addData(0, e(0));
        fill(store, 2000, 10, 151, e);
        store.searchEndpoints(1);
        QVERIFY(store.hasEndpoint(0));
        QVERIFY2(std::fabs(store.getEndpointVolume(0) - 2500) <= 25,
                 qPrintable(QString::number(store.getEndpointVolume(0))));
    }

    // A slope that only falls from the first point (a sample that does not react), searched from
    // the second point on: the first slope rises from the derivative's padding, and is no peak.
    void slopeOnlyFallingHasNoEndpoint()
    {
        VolumetricDataStore store;
        store.setMinEndpointVolume(1);
        fill(store, 0, 50, 40, [](double v) { return 100 + 300 * (1 - std::exp(-v / 500)); });
        QCOMPARE(store.getEndpointCount(), 0);
        store.searchEndpoints(1);
        QVERIFY(!store.hasEndpoint(0));
        QCOMPARE(store.getEndpointVolume(0), 0.0);
    }

    // Short series: the searches and the end-point reads never run past the stored points.
    void shortSeries_data()
    {
        QTest::addColumn<int>("points");
        for (int n = 0; n <= 4; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void shortSeries()
    {
        QFETCH(int, points);
        VolumetricDataStore store;
        store.setMinEndpointVolume(1);
        fill(store, 0, 0, points, [](double) { return 5.0; }); // also: every volume the same
        store.searchEndpoints(1);
        store.searchEndpoints(2);
        QVERIFY(store.getEndpointIndex(0) < qMax(1, store.size()));
        QVERIFY(std::isfinite(store.getEndpointVolume(0)));
        QVERIFY(std::isfinite(store.getEndpointDoseVolume(0)));
        for (double d : store.secondDerivative())
            QVERIFY(std::isfinite(d));
    }
};

QTEST_GUILESS_MAIN(TestDataStores)
#include "tst_datastores.moc"
