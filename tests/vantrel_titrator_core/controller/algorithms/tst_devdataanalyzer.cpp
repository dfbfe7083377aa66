/*
 * Checks DevDataAnalyzer's slopes, spreads, settling flags and log output on short synthetic
 * curves whose answers can be worked by hand. Before each test a fresh sandbox is built and the
 * clock is frozen, and only then does the test construct its analyzer, because the log files are
 * looked up inside the sandbox under names that carry the frozen time. Points and samples go in
 * through separate add calls, and results are read back by index or from the log text.
 */
#include "clock.h"
#include "devdataanalyzer.h"
#include "sandboxfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <memory>

class TestDevDataAnalyzer : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SandboxFixture> m_sandbox;

    // Gives an empty array if the log cannot be opened, so the caller's line count check fails
    // before any row is indexed.
    QByteArray titrationLog() const
    {
        const QString dir = m_sandbox->path(QStringLiteral("/var/Vantrel/log/logFiles/titrationDevLogs/"));
        QFile f(dir + QStringLiteral("titrationDevLog_26-12-21-09-00-00.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<SandboxFixture>();
        // Must match the 26-12-21-09-00-00 in the expected log file names.
        Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(9, 0, 0)));
    }
    void cleanup()
    {
        Clock::clearFixed();
        m_sandbox.reset();
    }

    void slopesSpreadsAndFlags()
    {
        DevDataAnalyzer a;
        QVERIFY(QFile::exists(m_sandbox->path(QStringLiteral(
            "/var/Vantrel/log/logFiles/daqDevLogs/daqDevLog_26-12-21-09-00-00.txt"))));
        // A ramp of 0.0001 per ms: slope from the fifth point on (over the four before it),
        // spread and flags from the ninth.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(a.addTitrationPoint(1000 + 250 * i, 0, 0.025f * i), i + 1);
        QCOMPARE(a.point(3).slope, 0.0f);
        // 0.025 per 250 ms is 1e-4 per ms.
        QVERIFY(std::fabs(a.point(4).slope - 1e-4f) < 1e-9f);
        QCOMPARE(a.point(7).spread, 0.0f);
        QCOMPARE(a.point(0).time, 0);
        // Times count from the first point: 1000 + 250 * 9 - 1000 = 2250.
        QCOMPARE(a.point(9).time, 2250);
        QVERIFY(a.point(8).spread < 1e-6f);
        QCOMPARE(a.point(8).slopeSettled, 1);  // 0.0005 >= 0.0001
        QCOMPARE(a.point(8).spreadSettled, 1);
        QVERIFY(a.previousSlopeSettled());
        QCOMPARE(a.newestPointIndex(), 9);
        // Read while the analyzer is still alive, so its rows must already have reached the file.
        const QList<QByteArray> lines = titrationLog().split('\n');
        QVERIFY(lines.size() >= 11);
        QCOMPARE(lines.at(1), QByteArray("0,0,0,0,0,0,0,0,0"));
        // Row 9 holds point 8, as row 0 comes before the points: 0.025 * 8 = 0.2 at 2000 ms.
        QCOMPARE(lines.at(9).left(lines.at(9).indexOf(',', 0)), QByteArray("0.2"));
        QVERIFY(lines.at(9).startsWith("0.2,2000,"));
        QVERIFY(lines.at(9).endsWith(",1,1,0,0,0"));

        // A flat signal: the slope is floored at 1e-5.
        DevDataAnalyzer flat;
        for (int i = 0; i < 6; ++i)
            flat.addTitrationPoint(250 * i, 1, 5.0f);
        QCOMPARE(flat.point(5).slope, 1e-5f);
    }

    void repeatedTimeStampsStayFinite()
    {
        DevDataAnalyzer a;
        for (int i = 0; i < 12; ++i)
            a.addTitrationPoint(4000, 2, float(i));
        for (int i = 0; i < 12; ++i) {
            QVERIFY(std::isfinite(a.point(i).slope));
            QVERIFY(std::isfinite(a.point(i).spread));
        }
        a.addDaqSample(1, 0, 10.0f, 1.0f, 0.0f);
        a.addDaqSample(1, 0, 10.0f, 2.0f, 0.0f); // the same x
        // With no distance in x the slope falls back to 1e-4 instead of dividing 1 by 0.
        QCOMPARE(a.sampleSlope(1), 1e-4f);
        QVERIFY(std::isfinite(a.daqSlopeSpread()));
    }

    void daqSamples()
    {
        DevDataAnalyzer a;
        QCOMPARE(a.newestSampleIndex(), -1);
        // Also 0 when nothing is stored, so only newestSampleIndex() tells an empty store from one
        // sample.
        QCOMPARE(a.lastSampleIndex(), 0);
        for (int i = 0; i < 6; ++i)
            a.addDaqSample(0, i, float(i), float(2 * i), 0.5f);
        QCOMPARE(a.sampleCount(), 6);
        QCOMPARE(a.sampleSlope(3), 2.0f);
        QCOMPARE(a.sampleY(5000), a.sampleY(1023)); // clamped
        QCOMPARE(a.sampleCode(4), 4);
        QCOMPARE(a.daqSlopeSpread(), 0.0f); // five equal slopes
    }

    void unsettledAndMarks()
    {
        // A steep curve never settles: twelve unsettled points at 250 ms make the 3000 ms.
        DevDataAnalyzer a;
        for (int i = 0; i < 12; ++i)
            a.addTitrationPoint(250 * i, 0, 0.1f * float(i * i));
        QVERIFY(a.isUnsettledFor(0, 1000));
        // Eleven points fail even with 1000, so a smaller second argument does not lower the
        // demand of twelve.
        QVERIFY(!a.isUnsettledFor(1, 1000)); // only eleven from there

        // Mark A on the point before the index asks for 1.2 times as many.
        DevDataAnalyzer marked;
        // Set before any point exists, the mark lands on the first one added.
        marked.setMarkA();
        for (int i = 0; i < 13; ++i)
            marked.addTitrationPoint(250 * i, 0, 0.1f * float(i * i));
        QVERIFY(marked.markABefore(1));
        // 12 * 1.2 = 14.4, cut to 14, while indices 1 to 12 offer twelve points.
        QVERIFY(!marked.isUnsettledFor(1, 3000)); // 12 of 14
        QVERIFY(a.isUnsettledFor(0, 3000));
    }

    void learnsTheSpreadThreshold()
    {
        DevDataAnalyzer a;
        for (int i = 0; i < 12; ++i)
            a.addTitrationPoint(250 * i, 0, 0.025f * i);
        a.learnSpreadThreshold(0);
        // Learning with 0 shows up in threshold 1; threshold 0 still reads 0.0002.
        QVERIFY(a.spreadThreshold(1) < 1e-6f);
        QCOMPARE(a.spreadThreshold(0), 0.0002f);
        a.learnSpreadThreshold(3); // nothing
        QCOMPARE(a.spreadThreshold(3), 0.00025f);
    }

    void almostEqual()
    {
        QVERIFY(DevDataAnalyzer::almostEqual(1.0f, std::nextafter(1.0f, 2.0f), 1));
        // The last argument counts representable floats between the values; 1.0001 lies about 839
        // steps above 1.
        QVERIFY(!DevDataAnalyzer::almostEqual(1.0f, 1.0001f, 4));
        QVERIFY(DevDataAnalyzer::almostEqual(0.0f, -0.0f, 0));
        QVERIFY(DevDataAnalyzer::almostEqual(-1.0f, std::nextafter(-1.0f, 0.0f), 1));
        QVERIFY(!DevDataAnalyzer::almostEqual(-1.0f, 1.0f, 1000));
        // The first value comes back unchanged, not averaged with empty slots.
        QCOMPARE(DevDataAnalyzer().rollingAve(7), 7.0f);
    }

    void resetAndDump()
    {
        DevDataAnalyzer a;
        a.addTitrationPoint(0, 0, 1.0f);
        a.addDaqSample(0, 0, 1, 1, 0);
        a.reset();
        QCOMPARE(a.pointCount(), 0);
        QCOMPARE(a.sampleCount(), 0);
        QCOMPARE(a.newestPointIndex(), -1);
        a.dumpPoints();
        QFile f(m_sandbox->path(QStringLiteral("/var/Vantrel/log/logFiles/daqDevLogs/daqDevLog_26-12-21-09-00-00.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The dump writes a row for every slot, even with no points stored, plus one further line.
        QCOMPARE(f.readAll().count('\n'), 1 + DevDataAnalyzer::MaxPoints);
    }
};

QTEST_GUILESS_MAIN(TestDevDataAnalyzer)
#include "tst_devdataanalyzer.moc"
