/*
 * Exercises the conversion of electrode potentials to concentrations and the calibration behind
 * it. Points are first gathered in a working set, calculateCalibration judges them and yields the
 * slope, and commitCalibration puts them in force for later readings. The status variable is
 * passed in and out: it stays 1 while points are accepted, becomes 10 for a refused point, and the
 * calculation sets 0 for success or 6 for a slope error. Readings rest on c = 10^(mV / slope)
 * until a calibration is in force.
 */
#include "isecalculator.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Reads one potential at 25 degrees with temperature compensation off. With the default n of 3 the
// result has four significant digits, so callers compare with rounded values such as 31.62.
float concentration(const IseCalculator &calc, double mV, int n = 3, int *outOfRange = nullptr)
{
    // Neither 0 nor 1, so a conversion that does not write the flag cannot pass for a valid
    // answer.
    unsigned char oor = 9;
    int decimals = 0;
    float slope = 0.0f;
    const float c = calc.concentrationFromMv(n, oor, 0, mV, 25.0, 1.0, 0, decimals, slope);
    if (outOfRange)
        *outOfRange = oor;
    return c;
}
} // namespace

class TestIseCalculator : public QObject
{
    Q_OBJECT
private slots:
    void ionTable_data();
    void ionTable();
    void unknownIonIsRefused();
    void defaultCalibration();
    void concentrationRange_data();
    void concentrationRange();
    void unusableInputGivesSentinel();
    void twoStandards_data();
    void twoStandards();
    void mixedSlopesAreRejected();
    void pointsRefused_data();
    void pointsRefused();
    void seventhPointRestarts();
    void multiSegmentReading();
    void resultsAreBounded();
};

void TestIseCalculator::ionTable_data()
{
    QTest::addColumn<QByteArray>("ion");
    QTest::addColumn<int>("charge");
    QTest::newRow("ammonia") << QByteArray("Ammonia (NH3)") << 1;
    QTest::newRow("fluoride") << QByteArray("Fluoride (F-)") << -1;
    QTest::newRow("calcium") << QByteArray("Calcium (Ca2+)") << 2;
    QTest::newRow("sulfide") << QByteArray("Sulfide (S2-)") << -2;
    // The charge is a table entry and cannot be read off the formula: Cl2 carries none but counts
    // as 2, and CO2 below counts as 1.
    QTest::newRow("chlorine") << QByteArray("Chlorine (Cl2)") << 2;
    QTest::newRow("carbon dioxide") << QByteArray("Carbon Dioxide (CO2)") << 1;
    QTest::newRow("divalent anion") << QByteArray("Divalent Anion (X2-)") << -2;
    QTest::newRow("surfactant") << QByteArray("Surfactant") << 1;
}

void TestIseCalculator::ionTable()
{
    QFETCH(QByteArray, ion);
    QFETCH(int, charge);
    bool known = false;
    QCOMPARE(IseCalculator::chargeOf(ion, &known), charge);
    QVERIFY(known);
    IseCalculator calc;
    QVERIFY(calc.setIonName(ion));
    // The sign of the charge carries over to the slope: sulfide with -2 gives -29.58 mV per
    // decade.
    QCOMPARE(calc.defaultSlope(), float(59.16 / charge));
    QCOMPARE(IseCalculator::ionNames().size(), 25);
}

void TestIseCalculator::unknownIonIsRefused()
{
    IseCalculator calc;
    QCOMPARE(calc.ionName(), QByteArray("Ammonia (NH3)"));
    QVERIFY(calc.setIonName("Fluoride (F-)"));
    // Must come before the call that logs. The test also fails if the warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown ion"));
    // Names must match exactly, including case and formula. A refused name leaves the former ion
    // and its charge in place.
    QVERIFY(!calc.setIonName("fluoride"));
    QCOMPARE(calc.ionName(), QByteArray("Fluoride (F-)"));
    QCOMPARE(calc.charge(), -1);
}

void TestIseCalculator::defaultCalibration()
{
    IseCalculator calc;
    QVERIFY(calc.setIonName("Fluoride (F-)"));
    // -59.16 mV divided by the slope of -59.16 is one decade above 1, hence 10. The new ion's
    // slope applies here without a reset.
    QCOMPARE(concentration(calc, -59.16), 10.0f);
    QVERIFY(calc.setIonName("Calcium (Ca2+)"));
    calc.resetCalibration();
    QCOMPARE(calc.defaultSlope(), 29.58f);
    QCOMPARE(concentration(calc, 29.58 * 2), 100.0f);
}

void TestIseCalculator::concentrationRange_data()
{
    QTest::addColumn<double>("mV");
    QTest::addColumn<float>("c");
    QTest::addColumn<int>("outOfRange");
    // Sodium, default slope 59.16 mV per decade.
    QTest::newRow("20000 above") << 59.16 * std::log10(20000.0) << 20000.0f << 1;
    QTest::newRow("7e7 limited to 6e7") << 59.16 * std::log10(7e7) << 6e7f << 1;
    // The potential stands for 1e-5. It reads as 0 without raising the flag, unlike values above
    // the range, which are flagged even where the number is kept.
    QTest::newRow("below 1e-4 is 0") << 59.16 * -5.0 << 0.0f << 0;
    QTest::newRow("12345.6 in range") << 59.16 * std::log10(12345.6) << 12350.0f << 0;
}

void TestIseCalculator::concentrationRange()
{
    QFETCH(double, mV);
    QFETCH(float, c);
    QFETCH(int, outOfRange);
    IseCalculator calc;
    QVERIFY(calc.setIonName("Sodium (Na+)"));
    int oor = 9;
    QCOMPARE(concentration(calc, mV, 3, &oor), c);
    QCOMPARE(oor, outOfRange);
}

void TestIseCalculator::unusableInputGivesSentinel()
{
    IseCalculator calc;
    int oor = 0;
    // 9999 could also be a real concentration, so callers have to look at the flag to recognise
    // the sentinel.
    QCOMPARE(concentration(calc, std::numeric_limits<double>::quiet_NaN(), 3, &oor), 9999.0f);
    QCOMPARE(oor, 1);
    QCOMPARE(concentration(calc, std::numeric_limits<double>::infinity(), 3, &oor), 9999.0f);
    QCOMPARE(oor, 1);
    // A stored slope of 0.
    const float e0[] = {0.0f}, slope[] = {0.0f}, mv[] = {0.0f}, t[] = {25.0f}, std1[] = {1.0f};
    // The arrays hold one element each, matching the single stored point. The slope is the divisor
    // of the conversion, so 0 must end in the sentinel.
    calc.loadCalibration(e0, slope, mv, 0.0f, t, std1, "Sodium (Na+)", 1);
    QCOMPARE(concentration(calc, 10.0, 3, &oor), 9999.0f);
    QCOMPARE(oor, 1);
    // Temperature compensation without a probe.
    IseCalculator comp;
    unsigned char o = 0;
    int decimals = 0;
    float used = 0.0f;
    // With compensation on, the third argument being 1, the temperature takes part in the result
    // and 125 degrees makes it unusable.
    QCOMPARE(comp.concentrationFromMv(3, o, 1, 10.0, 125.0, 1.0, 0, decimals, used), 9999.0f);
    QCOMPARE(int(o), 1);
}

void TestIseCalculator::twoStandards_data()
{
    QTest::addColumn<QByteArray>("ion");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("count");
    QTest::newRow("fluoride: accepted") << QByteArray("Fluoride (F-)") << 0 << 2;
    // -58 mV per decade has the wrong sign for a cation: the second point is dropped.
    QTest::newRow("sodium: wrong sign") << QByteArray("Sodium (Na+)") << 6 << 1;
}

void TestIseCalculator::twoStandards()
{
    QFETCH(QByteArray, ion);
    QFETCH(int, status);
    QFETCH(int, count);
    IseCalculator calc;
    QVERIFY(calc.setIonName(ion));
    calc.clearCalibrationPoints();
    int st = 1;
    calc.addCalibrationPoint(3, st, 0.0, 25.0, 1.0f);
    calc.addCalibrationPoint(3, st, -58.0, 25.0, 10.0f);
    // The sign of the slope is not judged while points are added, so both ions get this far.
    QCOMPARE(st, 1);
    // The slope is returned even when it is rejected: (-58 - 0) / (log10(10) - log10(1)) = -58.
    // Only the status tells the two rows apart.
    QCOMPARE(calc.calculateCalibration(st), -58.0f);
    QCOMPARE(st, status);
    QCOMPARE(calc.workingCount(), count);
}

void TestIseCalculator::mixedSlopesAreRejected()
{
    IseCalculator calc;
    QVERIFY(calc.setIonName("Fluoride (F-)"));
    int st = 1;
    calc.addCalibrationPoint(3, st, 0.0, 25.0, 1.0f);
    calc.addCalibrationPoint(3, st, -58.0, 25.0, 10.0f);
    calc.addCalibrationPoint(3, st, -50.0, 25.0, 100.0f); // -58 then +8 mV per decade
    QCOMPARE(calc.workingCount(), 3);
    // A plain mean of the two segments would be -25. Mixed signs give 0 instead, and the last
    // point is dropped from the working set.
    QCOMPARE(calc.calculateCalibration(st), 0.0f);
    QCOMPARE(st, 6);
    QCOMPARE(calc.workingCount(), 2);
}

void TestIseCalculator::pointsRefused_data()
{
    QTest::addColumn<double>("mV");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<float>("standard");
    // Each row breaks one condition against a first point of 0 mV and standard 10. Here 11 is only
    // 10 % away, while the potential is far enough.
    QTest::newRow("within 20 %") << -100.0 << 25.0 << 11.0f;
    QTest::newRow("within 5 mV") << -3.0 << 25.0 << 100.0f;
    QTest::newRow("zero standard") << -100.0 << 25.0 << 0.0f;
    QTest::newRow("negative standard") << -100.0 << 25.0 << -5.0f;
    QTest::newRow("NaN standard") << -100.0 << 25.0 << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("NaN potential") << std::numeric_limits<double>::quiet_NaN() << 25.0 << 100.0f;
    QTest::newRow("no probe") << -100.0 << 125.0 << 100.0f;
}

void TestIseCalculator::pointsRefused()
{
    QFETCH(double, mV);
    QFETCH(double, temperature);
    QFETCH(float, standard);
    IseCalculator calc;
    int st = 1;
    calc.addCalibrationPoint(3, st, 0.0, 25.0, 10.0f);
    calc.addCalibrationPoint(3, st, mV, temperature, standard);
    // A refused point changes the status but leaves the points already gathered untouched.
    QCOMPARE(st, 10);
    QCOMPARE(calc.workingCount(), 1);
}

void TestIseCalculator::seventhPointRestarts()
{
    IseCalculator calc;
    int st = 1;
    for (int i = 0; i < 6; ++i)
        calc.addCalibrationPoint(3, st, 60.0 * i, 25.0, float(std::pow(10.0, i)));
    QCOMPARE(st, 1);
    QCOMPARE(calc.workingCount(), 6);
    // The working set holds six points. One more discards them and becomes the first of a new set,
    // with no error status.
    calc.addCalibrationPoint(3, st, 400.0, 25.0, 1e7f);
    QCOMPARE(st, 1);
    QCOMPARE(calc.workingCount(), 1);
}

void TestIseCalculator::multiSegmentReading()
{
    IseCalculator calc;
    QVERIFY(calc.setIonName("Fluoride (F-)"));
    int st = 1;
    calc.addCalibrationPoint(3, st, -116.0, 25.0, 100.0f);
    calc.addCalibrationPoint(3, st, 0.0, 25.0, 1.0f);
    calc.addCalibrationPoint(3, st, -58.0, 25.0, 10.0f);
    QCOMPARE(calc.calculateCalibration(st), -58.0f);
    QCOMPARE(st, 0);
    calc.commitCalibration();
    QCOMPARE(calc.activeCount(), 3);
    QCOMPARE(calc.activeAverageSlope(), -58.0f);
    // The points were entered out of order, but lie on one line of -58 mV per decade: -87 / -58 =
    // 1.5 and 10^1.5 = 31.62.
    QCOMPARE(concentration(calc, -87.0), 31.62f);
    QCOMPARE(concentration(calc, -29.0), 3.162f);
}

void TestIseCalculator::resultsAreBounded()
{
    IseCalculator calc;
    int st = 1;
    for (int i = 0; i < 6; ++i)
        calc.addCalibrationPoint(i, st, 59.0 * i, 25.0, float(std::pow(10.0, i)));
    calc.calculateCalibration(st);
    QCOMPARE(st, 0);
    calc.commitCalibration();
    float mv[6], standard[6], tag[6], slope[6], e0[6], t[6];
    int count = 0;
    // The last argument is the capacity of the caller's arrays and limits the count, although six
    // points are in force.
    calc.getCalibrationResults(count, mv, standard, tag, slope, e0, t, 5);
    QCOMPARE(count, 5);
    calc.getCalibrationResults(count, mv, standard, tag, slope, e0, t, 6);
    QCOMPARE(count, 6);
    QCOMPARE(standard[5], 1e5f);
    // The first argument of addCalibrationPoint comes back unchanged as the tag of that point.
    QCOMPARE(tag[5], 5.0f);
}

QTEST_APPLESS_MAIN(TestIseCalculator)
#include "tst_isecalculator.moc"
