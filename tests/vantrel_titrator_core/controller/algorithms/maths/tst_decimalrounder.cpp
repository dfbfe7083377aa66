/*
 * Checks rounding to a number of decimals, rounding to significant digits, the power of ten of a
 * value and the evaluation of a polynomial. Qt Test runs the private slots as test functions; a
 * slot ending in _data fills a table first, and its namesake then runs once per row. Table and
 * test body are tied only by column name and type, so both must change together. Float comparisons
 * are relative, so a row that expects 0 passes only on an exact zero.
 */
#include "decimalrounder.h"

#include <QtTest>

#include <limits>

class TestDecimalRounder : public QObject
{
    Q_OBJECT
private slots:
    void roundToDecimals_data();
    void roundToDecimals();
    void roundSignificant_data();
    void roundSignificant();
    void decadeIsBounded_data();
    void decadeIsBounded();
    void polynomial();
};

void TestDecimalRounder::roundToDecimals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("expected");
    QTest::newRow("tie up") << 0 << 2.5f << 3.0f;
    QTest::newRow("tie negative away from zero") << 0 << -2.5f << -3.0f;
    QTest::newRow("small to zero") << 1 << 0.04f << 0.0f;
    QTest::newRow("negative tie one decimal") << 1 << -0.05f << -0.1f;
    // The index is the number of decimals kept: 3 turns 6.9969 into 6.997.
    QTest::newRow("buffer value") << 3 << 6.9969f << 6.997f;
    QTest::newRow("negative two decimals") << 2 << -1.234f << -1.23f;
    QTest::newRow("index above 7 clamped") << 12 << 2.5f << 2.5f;
    QTest::newRow("negative index as 0") << -1 << 2.6f << 3.0f;
}

void TestDecimalRounder::roundToDecimals()
{
    QFETCH(int, index);
    QFETCH(float, x);
    QFETCH(float, expected);
    DecimalRounder r;
    QCOMPARE(r.round(index, x), expected);
}

void TestDecimalRounder::roundSignificant_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("expected");
    QTest::addColumn<int>("decimals");
    // One digit more than n is kept. The decimals are n minus the decade, held to 0..4: 12.3456
    // has decade 1 and gives 3 - 1 = 2, while 0.012345 has decade -2 and its 5 is cut to 4.
    QTest::newRow("4 digits, two decimals") << 12.3456f << 3 << 12.35f << 2;
    QTest::newRow("at most four decimals") << 0.012345f << 3 << 0.0123f << 4;
    QTest::newRow("2 digits of 123.4") << 123.4f << 1 << 120.0f << 0;
    // Rounded once: to 1235 first and then to three digits would give 1240.
    QTest::newRow("3 digits of 1234.5678") << 1234.5678f << 2 << 1230.0f << 0;
    QTest::newRow("tie away from zero") << 1235.0f << 2 << 1240.0f << 0;
    QTest::newRow("carry into the next decade") << 999.6f << 2 << 1000.0f << 0;
    QTest::newRow("carry below 10^n") << 99.96f << 2 << 100.0f << 0;
    // Rounding at three decimals gives 10.000, which lies in decade 1, so the decimals drop from 3
    // to 2 and four digits remain.
    QTest::newRow("carry keeps digits") << 9.9996f << 3 << 10.0f << 2;
    QTest::newRow("zero") << 0.0f << 3 << 0.0f << 3;
    QTest::newRow("negative: decade 0") << -1.23456f << 3 << -1.235f << 3;
    QTest::newRow("one digit below 1") << 0.5f << 0 << 0.5f << 1;
    QTest::newRow("above a million") << 1234567.0f << 3 << 1235000.0f << 0;
    QTest::newRow("largest concentration") << 6e7f << 4 << 6e7f << 0;
}

void TestDecimalRounder::roundSignificant()
{
    QFETCH(float, x);
    QFETCH(int, n);
    QFETCH(float, expected);
    QFETCH(int, decimals);
    DecimalRounder r;
    // No row expects -1, so a call that leaves the output unset fails.
    int d = -1;
    r.roundSignificant(x, d, n);
    QCOMPARE(x, expected);
    QCOMPARE(d, decimals);
}

void TestDecimalRounder::decadeIsBounded_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("decade");
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("negative") << -5.0f << 0;
    QTest::newRow("0.5") << 0.5f << -1;
    // The logarithm is rounded down, not towards zero: log10(0.05) is about -1.3 and gives -2.
    QTest::newRow("0.05") << 0.05f << -2;
    QTest::newRow("1") << 1.0f << 0;
    QTest::newRow("9.99") << 9.99f << 0;
    QTest::newRow("10") << 10.0f << 1;
    QTest::newRow("999999") << 999999.0f << 5;
    // The power table repeats 10^6 in its last entry: a search over it would say 7 here.
    QTest::newRow("2.5e6") << 2.5e6f << 6;
    QTest::newRow("6e7") << 6e7f << 7;
    QTest::newRow("1e20 bounded") << 1e20f << 7;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 0;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void TestDecimalRounder::decadeIsBounded()
{
    QFETCH(float, x);
    QFETCH(int, decade);
    QCOMPARE(DecimalRounder::decade(x), decade);
}

void TestDecimalRounder::polynomial()
{
    const double c[] = {1.0, 2.0, 3.0};
    // Coefficients start at the constant term and the second argument is the degree: 1 + 2*2 + 3*4
    // = 17. A negative degree or a null array gives 0.
    QCOMPARE(evaluatePolynomial(c, 2, 2.0), 17.0);
    QCOMPARE(evaluatePolynomial(c, 0, 2.0), 1.0);
    QCOMPARE(evaluatePolynomial(c, -1, 2.0), 0.0);
    QCOMPARE(evaluatePolynomial(nullptr, 2, 2.0), 0.0);
}

QTEST_APPLESS_MAIN(TestDecimalRounder)
#include "tst_decimalrounder.moc"
