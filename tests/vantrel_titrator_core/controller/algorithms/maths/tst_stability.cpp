#include "cstabilityise.h"
#include "cstabilityorp.h"
#include "cstabilityph.h"
#include "movingaverage.h"

#include <QtTest>

#include <memory>

namespace {
// Feeds `count` readings; returns the 1-based evaluation that first turned stable (0: never).
int feed(CStability &c, int index, int count, double value, double mV, double *valueOut = nullptr,
         double *mvOut = nullptr)
{
    int firstStable = 0;
    for (int i = 1; i <= count; ++i) {
        double v = 0, m = 0;
        if (c.CheckStability(index, &v, &m, value, mV) && !firstStable)
            firstStable = i;
        if (valueOut)
            *valueOut = v;
        if (mvOut)
            *mvOut = m;
    }
    return firstStable;
}

std::unique_ptr<CStability> make(const QString &kind)
{
    if (kind == "pH")
        return std::make_unique<CStabilityPH>();
    if (kind == "redox")
        return std::make_unique<CStabilityORP>();
    return std::make_unique<CStabilityISE>();
}
} // namespace

class TestStability : public QObject
{
    Q_OBJECT
private slots:
    void movingAverage();
    void constantReadingTurnsStable_data();
    void constantReadingTurnsStable();
    void valueStepAgainstTolerance_data();
    void valueStepAgainstTolerance();
    void stableReadingLeavingToleranceResets();
    void driftingPotentialNeverStable();
    void iseHoldTolerance_data();
    void iseHoldTolerance();
};

void TestStability::movingAverage()
{
    MovingAverage a;
    QCOMPARE(a.push(3.0), 3.0); // window 0: the input itself
    QVERIFY(!a.isFull());
    a.setWindow(10);
    for (int i = 1; i <= 9; ++i) {
        QCOMPARE(a.push(i), double(i));
        QVERIFY(!a.isFull());
    }
    QCOMPARE(a.push(10), 5.5);
    QVERIFY(a.isFull());
    QCOMPARE(a.push(21), 7.5); // 2..10 and 21
    a.setWindow(80);
    QCOMPARE(a.window(), MovingAverage::kCapacity);
    a.reset();
    QVERIFY(!a.isFull());
}

void TestStability::constantReadingTurnsStable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::newRow("pH") << "pH" << 3 << 7.0;
    QTest::newRow("redox") << "redox" << 3 << 220.0;
    QTest::newRow("ion-selective") << "ise" << 4 << 12.5;
}

void TestStability::constantReadingTurnsStable()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(double, value);
    auto c = make(kind);
    // Nine readings fill the filters, three warm up the drift test, then 26 passing readings.
    double v = 0, m = 0;
    QCOMPARE(feed(*c, index, 37, value, -12.0, &v, &m), 0);
    QCOMPARE(v, value);
    QCOMPARE(c->CheckStability(index, &v, &m, value, -12.0), 1);
    QVERIFY(c->isStable());
    QCOMPARE(v, value);
    QCOMPARE(m, -12.0);

    // The sample counter survives a reset, so the drift test needs no new warm-up.
    c->Reset();
    QVERIFY(!c->isStable());
    QCOMPARE(feed(*c, index, 40, value, -12.0), 35);
}

void TestStability::valueStepAgainstTolerance_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("resets");
    // pH at three decimals holds within 0.004 pH; one reading of the window moves the
    // average by a tenth of its step.
    QTest::newRow("average moves 0.005") << 0.05 << true;
    QTest::newRow("average moves 0.003") << 0.03 << false;
}

void TestStability::valueStepAgainstTolerance()
{
    QFETCH(double, step);
    QFETCH(bool, resets);
    CStabilityPH c;
    QCOMPARE(feed(c, 3, 20, 7.0, 10.0), 0);
    const int before = c.consecutiveCount();
    QCOMPARE(before, 8);
    double v = 0, m = 0;
    QCOMPARE(c.CheckStability(3, &v, &m, 7.0 + step, 10.0), 0);
    QCOMPARE(c.consecutiveCount(), resets ? 0 : before + 1);
}

void TestStability::stableReadingLeavingToleranceResets()
{
    CStabilityPH c;
    QCOMPARE(feed(c, 2, 38, 7.0, 10.0), 38);
    double v = 0, m = 0;
    // Within 0.015 pH of the held value: still stable, the held pair shown.
    QCOMPARE(c.CheckStability(2, &v, &m, 7.1, 10.3), 1);
    QCOMPARE(v, 7.0);
    QCOMPARE(m, 10.0);
    // The average moves to 7.03: beyond the tolerance, the whole criterion restarts.
    QCOMPARE(c.CheckStability(2, &v, &m, 7.2, 10.0), 0);
    QVERIFY(!c.isStable());
    QCOMPARE(c.consecutiveCount(), 0);
    QCOMPARE(v, 7.2);
    // Ten fresh readings are needed before counting starts again.
    QCOMPARE(feed(c, 2, 9, 7.0, 10.0), 0);
    QCOMPARE(c.consecutiveCount(), 0);
}

void TestStability::driftingPotentialNeverStable()
{
    CStabilityORP c;
    int stable = 0;
    for (int i = 0; i < 200; ++i) {
        double v = 0, m = 0;
        // 0.1 mV per reading: a drift of 6 mV per minute of the abscissa.
        stable += c.CheckStability(3, &v, &m, 100.0, 100.0 + 0.1 * i);
    }
    QCOMPARE(stable, 0);
    QVERIFY(qAbs(c.lastDrift() - 6.0) < 1e-2);
}

void TestStability::iseHoldTolerance_data()
{
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("0.5") << 0.5 << 0.003;
    QTest::newRow("5") << 5.0 << 0.02;
    QTest::newRow("50") << 50.0 << 0.09;
    QTest::newRow("500") << 500.0 << 0.5;
    QTest::newRow("1500") << 1500.0 << 2.0;
}

void TestStability::iseHoldTolerance()
{
    QFETCH(double, c);
    QFETCH(double, tolerance);
    QCOMPARE(CStabilityISE::holdTolerance(2, c), tolerance);
}

QTEST_APPLESS_MAIN(TestStability)
#include "tst_stability.moc"
