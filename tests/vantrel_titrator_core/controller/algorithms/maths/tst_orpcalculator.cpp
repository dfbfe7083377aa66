/*
 * Exercises how OrpCalculator turns an electrode potential into a value, takes a calibration
 * offset and handles the standard solution. Qt Test calls each private slot, and one with a
 * `_data` partner runs once per row. Every run builds its own calculator, so no offset carries
 * over.
 */
#include "orpcalculator.h"

#include <QtTest>

#include <limits>

class TestOrpCalculator : public QObject
{
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void calibration_data();
    void calibration();
    void standardSolution();
};

void TestOrpCalculator::values_data()
{
    QTest::addColumn<float>("mV");
    QTest::addColumn<float>("offset");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("outOfRange");
    QTest::newRow("with offset") << 207.5f << 12.5f << 220.0f << 0;
    // At three decimals this rounds to 2000.000 and gets flag 0, while the next row keeps its
    // excess of 0.001 and gets 1. QCOMPARE on floats tolerates about one part in 100000, 0.02
    // here, so only the flag separates the two rows.
    QTest::newRow("2000.0004 rounds into range") << 2000.0004f << 0.0f << 2000.0f << 0;
    QTest::newRow("2000.001 above") << 2000.001f << 0.0f << 2000.001f << 1;
    QTest::newRow("-2000.5 below") << -2000.5f << 0.0f << -2000.5f << 2;
    QTest::newRow("negative offset") << 100.0f << -250.25f << -150.25f << 0;
    QTest::newRow("NaN potential") << std::numeric_limits<float>::quiet_NaN() << 0.0f << 9999.0f << 1;
    QTest::newRow("infinite offset") << 1.0f << std::numeric_limits<float>::infinity() << 9999.0f << 1;
}

void TestOrpCalculator::values()
{
    QFETCH(float, mV);
    QFETCH(float, offset);
    QFETCH(float, value);
    QFETCH(int, outOfRange);
    OrpCalculator calc;
    // No row expects 9, so the call has to write the flag itself.
    unsigned char oor = 9;
    QCOMPARE(calc.valueFromMv(3, oor, mV, offset), value);
    QCOMPARE(int(oor), outOfRange);
}

void TestOrpCalculator::calibration_data()
{
    QTest::addColumn<float>("standard");
    QTest::addColumn<float>("mV");
    QTest::addColumn<int>("status");
    QTest::addColumn<float>("offset");
    QTest::newRow("accepted") << 220.0f << 208.0f << 0 << 12.0f;
    QTest::newRow("offset 2000.2") << 2000.0f << -0.2f << 9 << 2000.2f;
    // The offset is only 2100 - 1500 = 600; the standard itself lies beyond 2000.
    QTest::newRow("standard above 2000") << 2100.0f << 1500.0f << 9 << 600.0f;
    QTest::newRow("NaN standard") << std::numeric_limits<float>::quiet_NaN() << 10.0f << 9 << 0.0f;
}

void TestOrpCalculator::calibration()
{
    QFETCH(float, standard);
    QFETCH(float, mV);
    QFETCH(int, status);
    QFETCH(float, offset);
    OrpCalculator calc;
    // Must still be -1 after a refusal: only status 0 hands the offset out.
    float accepted = -1.0f;
    int st = 1;
    calc.calibrate(accepted, st, standard, mV);
    QCOMPARE(st, status);
    QCOMPARE(calc.offset(), offset); // taken at once, even when refused
    QCOMPARE(accepted, status == 0 ? offset : -1.0f);
    calc.resetCalibration();
    QCOMPARE(calc.offset(), 0.0f);
}

void TestOrpCalculator::standardSolution()
{
    OrpCalculator calc;
    int status = 5;
    float offset = 0.0f;
    QCOMPARE(calc.standardSolution(status, offset, 200.0f, 25.0f), 419.5205f);
    QCOMPARE(status, 0);
    QCOMPARE(offset, 219.5205f);
    // Reaching 419.5205 from 150 mV would take an offset of 269.5205; the potential comes back
    // uncorrected instead.
    QCOMPARE(calc.standardSolution(status, offset, 150.0f, 25.0f), 150.0f);
    QCOMPARE(status, 1);
}

QTEST_APPLESS_MAIN(TestOrpCalculator)
#include "tst_orpcalculator.moc"
