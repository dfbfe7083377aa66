/*
 * Exercises PhCalculator: conversion between potential and pH, buffer recognition, and the life of
 * a calibration. Points are added first, calculateCalibration then judges them and reports a
 * status, and commitCalibration comes before the conversions that rely on them; loadCalibration
 * brings in finished segments instead. Unusable input is expected to give the value 9999 or a
 * status code, not NaN. Each test run builds its own calculators, so the tests share no
 * calibration.
 */
#include "measurementconstants.h"
#include "phcalculator.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Buffers 4.01, 7.00 and 10.01 taken at 25 °C, committed.
void calibrateThreePoints(PhCalculator &calc)
{
    int status = 1;
    // The points go in out of pH order on purpose: threeSegmentConversions expects them back
    // sorted from 4.01 to 10.01.
    calc.addCalibrationPoint(status, 0.0f, 25.0f, 7.0f);
    calc.addCalibrationPoint(status, 177.0f, 25.0f, 4.01f);
    calc.addCalibrationPoint(status, -170.0f, 25.0f, 10.01f);
    // Accepted points leave status at 1; a refused one would show 8.
    QCOMPARE(status, 1);
    calc.calculateCalibration(0, status, 7.0f);
    QCOMPARE(status, 0);
    calc.commitCalibration();
}
} // namespace

class TestPhCalculator : public QObject
{
    Q_OBJECT
private slots:
    void phFromMvDefault_data();
    void phFromMvDefault();
    void unusableInputGivesSentinel_data();
    void unusableInputGivesSentinel();
    void mvFromPh();
    void bufferTables_data();
    void bufferTables();
    void recognitionGroupsAndWindows();
    void pointsTooCloseAreRefused();
    void sixthPointIsRefused();
    void averageSlopeAndAcceptance();
    void degenerateCalibrationsGiveStatusNotNaN();
    void threeSegmentConversions();
    void loadIsBounded();
    void finishingWithoutPointsKeepsTheDefault();
};

void TestPhCalculator::phFromMvDefault_data()
{
    QTest::addColumn<float>("mV");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<float>("pH");
    QTest::addColumn<int>("outOfRange");
    QTest::newRow("isopotential") << 0.0f << 25.0f << 3 << 7.0f << 0;
    QTest::newRow("one Nernst slope") << -59.16f << 25.0f << 3 << 8.0f << 0;
    // The slope grows with absolute temperature: 59.16 * 323.15 / 298.15 is about 64.12 mV per pH,
    // so -59.16 mV is 0.923 pH above 7 instead of 1.
    QTest::newRow("at 50 °C") << -59.16f << 50.0f << 3 << 7.923f << 0;
    QTest::newRow("at 0 °C") << 59.16f << 0.0f << 2 << 5.91f << 0;
    // 532.44 / 59.16 = 9 pH below 7 gives exactly -2, which still counts as in range.
    QTest::newRow("-2 exactly in range") << 532.44f << 25.0f << 3 << -2.0f << 0;
    QTest::newRow("20.5 above") << -798.66f << 25.0f << 3 << 20.5f << 1;
    QTest::newRow("-3 below") << 591.6f << 25.0f << 1 << -3.0f << 2;
}

void TestPhCalculator::phFromMvDefault()
{
    QFETCH(float, mV);
    QFETCH(float, temperature);
    QFETCH(int, decimals);
    QFETCH(float, pH);
    QFETCH(int, outOfRange);
    PhCalculator calc;
    unsigned char oor = 9;
    QCOMPARE(calc.phFromMv(decimals, oor, mV, temperature, 7.0f), pH);
    QCOMPARE(int(oor), outOfRange);
}

void TestPhCalculator::unusableInputGivesSentinel_data()
{
    QTest::addColumn<float>("mV");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<float>("slope");
    QTest::newRow("NaN potential") << kNaN << 25.0f << -59.16f;
    QTest::newRow("infinite potential") << kInf << 25.0f << -59.16f;
    QTest::newRow("no probe: 125 °C") << 10.0f << 125.0f << -59.16f;
    QTest::newRow("NaN temperature") << 10.0f << kNaN << -59.16f;
    QTest::newRow("below absolute zero") << 10.0f << -300.0f << -59.16f;
    QTest::newRow("loaded slope 0") << 10.0f << 25.0f << 0.0f;
}

void TestPhCalculator::unusableInputGivesSentinel()
{
    QFETCH(float, mV);
    QFETCH(float, temperature);
    QFETCH(float, slope);
    PhCalculator calc;
    // One stored point through pH 7 at 0 mV. With slope -59.16 this is a usable calibration, so in
    // those rows the sentinel can come only from the potential or the temperature.
    const float mv[] = {0.0f}, s[] = {slope}, off[] = {0.0f}, t[] = {25.0f}, b[] = {7.0f}, n[] = {7.0f};
    calc.loadCalibration(mv, s, off, -59.16f, t, b, n, 1);
    unsigned char oor = 0;
    QCOMPARE(calc.phFromMv(3, oor, mV, temperature, 7.0f), 9999.0f);
    QCOMPARE(int(oor), 1);
}

void TestPhCalculator::mvFromPh()
{
    PhCalculator calc;
    QCOMPARE(calc.mvFromPh(4.0, 25.0), 177.48);
    // At pH 7 the distance from the isopotential point is zero, so the temperature-dependent slope
    // has no effect.
    QCOMPARE(calc.mvFromPh(7.0, 40.0), 0.0);
    QCOMPARE(calc.mvFromPh(std::nan(""), 25.0), 9999.0);
    QCOMPARE(calc.mvFromPh(4.0, 130.0), 9999.0);
}

void TestPhCalculator::bufferTables_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<float>("mV");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<float>("nominal");
    QTest::addColumn<float>("value");
    // The nominal value only names the buffer; the returned value is its pH at the measured
    // temperature. The 7.00 buffer is 6.997 at 25 °C and 7.056 at 10 °C.
    QTest::newRow("USA 7.00 at 25") << 0 << 0.0f << 25.0f << 7.0f << 6.997f;
    QTest::newRow("USA 7.00 at 10") << 0 << 0.0f << 10.0f << 7.0f << 7.056f;
    QTest::newRow("USA 4.01 at 25") << 0 << 177.0f << 25.0f << 4.01f << 4.010f;
    QTest::newRow("USA 10.01 at 25") << 0 << -180.0f << 25.0f << 10.01f << 10.013f;
    QTest::newRow("USA 12.46 at 25") << 0 << -300.0f << 25.0f << 12.46f << 12.46f;
    QTest::newRow("USA 12.46 at 35") << 0 << -300.0f << 35.0f << 12.46f << 12.137f;
    QTest::newRow("USA 1.68 at 25") << 0 << 300.0f << 25.0f << 1.68f << 1.678f;
    QTest::newRow("DIN 9.18 at 25") << 1 << -120.0f << 25.0f << 9.18f << 9.184f;
    QTest::newRow("DIN 9.18 at 15") << 1 << -120.0f << 15.0f << 9.18f << 9.278f;
    QTest::newRow("DIN 6.86 at 25") << 1 << 0.0f << 25.0f << 6.86f << 6.865f;
    QTest::newRow("DIN 6.86 at 37") << 1 << 0.0f << 37.0f << 6.86f << 6.841f;
    QTest::newRow("DIN 4.01 at 25") << 1 << 177.0f << 25.0f << 4.01f << 4.010f;
}

void TestPhCalculator::bufferTables()
{
    QFETCH(int, group);
    QFETCH(float, mV);
    QFETCH(float, temperature);
    QFETCH(float, nominal);
    QFETCH(float, value);
    PhCalculator calc;
    // Starts at a value that is not expected, so that 11, the code for a recognised buffer, must
    // come from the call.
    int status = 0;
    unsigned char oor = 9;
    float nominalOut = 0.0f;
    QCOMPARE(calc.recognizeBuffer(group, status, oor, mV, temperature, 7.0f, nominalOut, 3), value);
    QCOMPARE(status, 11);
    QCOMPARE(nominalOut, nominal);
    QCOMPARE(int(oor), 0);
}

void TestPhCalculator::recognitionGroupsAndWindows()
{
    PhCalculator calc;
    int status = 0;
    unsigned char oor = 0;
    float nominal = 0.0f;
    // The windows are open: -60 mV is not the 7.00 buffer; the value is the measured pH.
    QCOMPARE(calc.recognizeBuffer(0, status, oor, -60.0f, 25.0f, 7.0f, nominal, 3), 8.014f);
    // Status 7 means that no buffer was recognised.
    QCOMPARE(status, 7);
    QCOMPARE(nominal, 0.0f);
    // No DIN buffer lies at 100 mV.
    calc.recognizeBuffer(1, status, oor, 100.0f, 25.0f, 7.0f, nominal, 3);
    QCOMPARE(status, 7);
    // Group 3: recognition off.
    calc.recognizeBuffer(3, status, oor, 0.0f, 25.0f, 7.0f, nominal, 3);
    QCOMPARE(status, 7);
    // Groups above 3: the first USA buffer only.
    calc.recognizeBuffer(5, status, oor, 0.0f, 25.0f, 7.0f, nominal, 3);
    QCOMPARE(status, 7);
    QCOMPARE(calc.recognizeBuffer(5, status, oor, -300.0f, 25.0f, 7.0f, nominal, 2), 12.46f);
    QCOMPARE(status, 11);
    // Group 2: the custom buffers, once set, within 50 mV of their Nernst potential.
    calc.recognizeBuffer(2, status, oor, 177.0f, 25.0f, 7.0f, nominal, 3);
    QCOMPARE(status, 7);
    const float custom[] = {4.0f, 9.5f};
    calc.setCustomBuffers(custom, 2);
    // The Nernst potential of pH 4.0 is 177.48 mV, so 160 mV is 17.48 mV off and matches. For 9.5
    // it is -147.9 mV, 7.9 mV from the reading used below. At 400 mV both are far outside 50 mV.
    QCOMPARE(calc.recognizeBuffer(2, status, oor, 160.0f, 25.0f, 7.0f, nominal, 3), 4.0f);
    QCOMPARE(status, 11);
    QCOMPARE(calc.recognizeBuffer(2, status, oor, -140.0f, 25.0f, 7.0f, nominal, 3), 9.5f);
    calc.recognizeBuffer(2, status, oor, 400.0f, 25.0f, 7.0f, nominal, 3);
    QCOMPARE(status, 7);
    // Without a usable temperature nothing is recognised and the value is the sentinel.
    QCOMPARE(calc.recognizeBuffer(0, status, oor, 0.0f, 130.0f, 7.0f, nominal, 3), 9999.0f);
    QCOMPARE(status, 7);
    QCOMPARE(int(oor), 1);
    // The temperature is good here; the NaN potential alone leads to the sentinel.
    QCOMPARE(calc.recognizeBuffer(0, status, oor, kNaN, 25.0f, 7.0f, nominal, 3), 9999.0f);
    QCOMPARE(status, 7);
}

void TestPhCalculator::pointsTooCloseAreRefused()
{
    PhCalculator calc;
    int status = 1;
    calc.addCalibrationPoint(status, 160.0f, 25.0f, 4.00f);
    // The potentials are 17 mV apart, so it is the pH distance that causes the refusal.
    calc.addCalibrationPoint(status, 177.0f, 25.0f, 4.01f); // 0.01 pH apart
    QCOMPARE(status, 8);
    QCOMPARE(calc.getCalPointCount(), 1);
    // Set back before each attempt, so that an 8 left by the previous refusal cannot pass for a
    // new one.
    status = 1;
    // Here the buffers are 3 pH apart and only the potentials are too close. Both distances must
    // be large enough.
    calc.addCalibrationPoint(status, 163.0f, 25.0f, 7.0f); // 3 mV apart
    QCOMPARE(status, 8);
    // The same buffer value replaces the held point.
    status = 1;
    // Only 5 mV from the held 160 mV, yet accepted, because an equal buffer value means measuring
    // the same point again. Potential and temperature are both overwritten and the count stays 1.
    calc.addCalibrationPoint(status, 165.0f, 24.0f, 4.00f);
    QCOMPARE(status, 1);
    QCOMPARE(calc.getCalPointCount(), 1);
    int count = 0;
    float mv[5], value[5], nominal[5], t[5];
    calc.getCalibrationPoints(count, mv, value, nominal, t);
    QCOMPARE(mv[0], 165.0f);
    QCOMPARE(t[0], 24.0f);
    // Points that cannot be used are refused the same way.
    for (float bad : {kNaN, kInf}) {
        status = 1;
        // The bad number is tried first as the potential, then as the buffer value, each time with
        // the other argument usable.
        calc.addCalibrationPoint(status, bad, 25.0f, 10.0f);
        QCOMPARE(status, 8);
        status = 1;
        calc.addCalibrationPoint(status, -150.0f, 25.0f, bad);
        QCOMPARE(status, 8);
    }
    status = 1;
    // 125 °C is the reading the conversion tests label as no probe; a point taken with it is
    // refused too.
    calc.addCalibrationPoint(status, -150.0f, 125.0f, 10.0f);
    QCOMPARE(status, 8);
    QCOMPARE(calc.getCalPointCount(), 1);
}

void TestPhCalculator::sixthPointIsRefused()
{
    PhCalculator calc;
    int status = 1;
    const float buffers[5] = {1.68f, 4.01f, 7.0f, 10.01f, 12.46f};
    const float mvs[5] = {300.0f, 177.0f, 0.0f, -180.0f, -300.0f};
    for (int i = 0; i < 5; ++i)
        calc.addCalibrationPoint(status, mvs[i], 25.0f, buffers[i]);
    QCOMPARE(status, 1);
    QCOMPARE(calc.getCalPointCount(), 5);
    // A sixth buffer has no slot.
    calc.addCalibrationPoint(status, -120.0f, 25.0f, 9.0f);
    QCOMPARE(status, 8);
    QCOMPARE(calc.getCalPointCount(), 5);
    // The unchecked variant skips the distance checks but still respects the limit of five, and
    // reports a full list through its return value.
    QVERIFY(!calc.addCalibrationPointUnchecked(-120.0f, 25.0f, 9.0f));
    int count = 0;
    float mv[5], value[5], nominal[5], t[5];
    calc.getCalibrationPoints(count, mv, value, nominal, t);
    QCOMPARE(count, 5);
    // The refused buffer must not have displaced or reordered the five held ones.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(value[i], buffers[i]);
}

void TestPhCalculator::averageSlopeAndAcceptance()
{
    struct Case { float slope; float percent; int status; };
    // Percentages are relative to the Nernst slope: -47 / -59.16 is 79.446 % and -71.5 / -59.16 is
    // 120.86 %. Too flat and too steep both give status 2.
    for (const Case c : {Case{-59.16f, 100.0f, 0}, Case{-47.0f, 79.446f, 2}, Case{-71.5f, 120.86f, 2}}) {
        PhCalculator calc;
        int status = 1;
        // Places the 4.01 buffer on a line through 0 mV at pH 7 with the wanted slope; for -59.16
        // that is -2.99 * -59.16, about 176.9 mV.
        calc.addCalibrationPoint(status, (4.01f - 7.0f) * c.slope, 25.0f, 4.01f);
        calc.addCalibrationPoint(status, 0.0f, 25.0f, 7.0f);
        calc.calculateCalibration(0, status, 7.0f);
        QCOMPARE(status, c.status);
        // The percentage is compared for the accepted slope only; the refused cases are checked by
        // status alone.
        if (c.status == 0)
            QVERIFY(qAbs(calc.getAverageSlope() - c.percent) < 1e-3);
    }
    // One point: the Nernst slope through it, 100 %.
    PhCalculator one;
    int status = 1;
    one.addCalibrationPoint(status, 10.0f, 25.0f, 7.0f);
    one.calculateCalibration(0, status, 7.0f);
    one.commitCalibration();
    QCOMPARE(status, 0);
    QCOMPARE(one.getAverageSlope(), 100.0f);
    unsigned char oor = 0;
    // The line passes through the calibrated point, so 10 mV reads as 7.0 and not as the default's
    // 6.831.
    QCOMPARE(one.phFromMv(3, oor, 10.0f, 25.0f, 7.0f), 7.0f);
}

void TestPhCalculator::degenerateCalibrationsGiveStatusNotNaN()
{
    // Two points of equal potential: slope 0, average 0 %.
    PhCalculator flat;
    // The unchecked call is needed to build this case, since addCalibrationPoint refuses points
    // whose potentials are too close.
    QVERIFY(flat.addCalibrationPointUnchecked(50.0f, 25.0f, 4.0f));
    QVERIFY(flat.addCalibrationPointUnchecked(50.0f, 25.0f, 7.0f));
    int status = 1;
    flat.calculateCalibration(0, status, 7.0f);
    QCOMPARE(status, 2);
    // Committed in spite of status 2, so that the conversions below really run on slope 0.
    flat.commitCalibration();
    unsigned char oor = 0;
    // Potential to pH divides by the slope, so slope 0 must end in the sentinel. The opposite
    // direction only multiplies by it and stays finite.
    QCOMPARE(flat.phFromMv(3, oor, 10.0f, 25.0f, 7.0f), 9999.0f);
    QCOMPARE(int(oor), 1);
    QVERIFY(std::isfinite(flat.mvFromPh(5.0, 25.0)));

    // Two points of equal abscissa: the slope sentinel, still a status.
    PhCalculator same;
    QVERIFY(same.addCalibrationPointUnchecked(50.0f, 25.0f, 7.0f));
    // With both buffers at 7.0 the slope would be 40 mV divided by 0 pH.
    QVERIFY(same.addCalibrationPointUnchecked(10.0f, 25.0f, 7.0f));
    status = 1;
    same.calculateCalibration(0, status, 7.0f);
    QCOMPARE(status, 2);
    same.commitCalibration();
    QVERIFY(std::isfinite(same.phFromMv(3, oor, 10.0f, 25.0f, 7.0f)));
}

void TestPhCalculator::threeSegmentConversions()
{
    PhCalculator calc;
    calibrateThreePoints(calc);
    // Counts the stored points, not the lines between them: three points give two usable slopes.
    QCOMPARE(calc.getSegmentCount(), 3);
    unsigned char oor = 0;
    // The slope between 4.01 and 7.00 is 177 / -2.99, about -59.2 mV per pH, so 100 mV lies 1.689
    // pH below 7.
    QCOMPARE(calc.phFromMv(3, oor, 100.0f, 25.0f, 7.0f), 5.311f);  // acid segment
    // Above pH 7 the slope is -170 / 3.01, about -56.48 mV per pH, so -100 mV lies 1.771 pH above
    // 7.
    QCOMPARE(calc.phFromMv(3, oor, -100.0f, 25.0f, 7.0f), 8.771f); // alkaline segment
    QCOMPARE(calc.mvFromPh(4.01, 25.0), 177.0);
    QCOMPARE(float(calc.mvFromPh(9.0, 25.0)), -113.0f);
    // Five pH units above 7 at about -56.48 mV each; the line from 7.00 to 10.01 is simply
    // extended.
    QCOMPARE(float(calc.mvFromPh(12.0, 25.0)), -282.4f); // beyond the last buffer: last segment
    int count = 0;
    float mv[5], b[5], n[5], s[5], off[5], t[5];
    calc.getCalibrationResults(count, mv, b, n, s, off, t);
    QCOMPARE(count, 3);
    QCOMPARE(b[0], 4.01f);
    QCOMPARE(b[2], 10.01f);
    QCOMPARE(s[2], 0.0f); // the last point starts no segment
}

void TestPhCalculator::loadIsBounded()
{
    PhCalculator calc;
    float a[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight entries are offered, but only the first five slots exist, so the count has to be cut.
    calc.loadCalibration(a, a, a, -59.16f, a, a, a, 8);
    QCOMPARE(calc.getSegmentCount(), 5);
    // A negative count must be treated as empty before any array is touched, since all of them are
    // null. Afterwards the default slope applies again: -59.16 mV reads as pH 8.
    calc.loadCalibration(nullptr, nullptr, nullptr, -59.16f, nullptr, nullptr, nullptr, -3);
    QCOMPARE(calc.getSegmentCount(), 0);
    unsigned char oor = 0;
    QCOMPARE(calc.phFromMv(3, oor, -59.16f, 25.0f, 7.0f), 8.0f);

    // A stored calibration holding a value that is not a number is not used.
    const float mv[] = {177.0f, 0.0f}, s[] = {-59.0f, kNaN}, off[] = {0.0f, 0.0f},
                t[] = {25.0f, 25.0f}, b[] = {4.01f, 7.0f};
    // Must be registered before the load that triggers the warning. The test also fails if no such
    // message appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not numbers"));
    // One NaN slope rejects the whole set, including the good first point, and the NaN average
    // must not be taken over either.
    calc.loadCalibration(mv, s, off, kNaN, t, b, b, 2);
    QCOMPARE(calc.getSegmentCount(), 0);
    // After a load this is the slope figure itself, whereas a calculated calibration reports a
    // percentage such as 100.
    QCOMPARE(calc.getAverageSlope(), -59.16f);
}

void TestPhCalculator::finishingWithoutPointsKeepsTheDefault()
{
    PhCalculator calc;
    int status = 1;
    // With no points this still succeeds with status 0 and 100 %, and the commit must not replace
    // the default line through pH 7 at 0 mV.
    calc.calculateCalibration(0, status, 7.0f);
    calc.commitCalibration();
    QCOMPARE(status, 0);
    QCOMPARE(calc.getSegmentCount(), 0);
    QCOMPARE(calc.getAverageSlope(), 100.0f);
    unsigned char oor = 0;
    QCOMPARE(calc.phFromMv(3, oor, 0.0f, 25.0f, 7.0f), 7.0f);
    QCOMPARE(calc.mvFromPh(4.0, 25.0), 177.48);
}

// Generates a main without an application object, which is enough because these tests need no
// event loop.
QTEST_APPLESS_MAIN(TestPhCalculator)
#include "tst_phcalculator.moc"
