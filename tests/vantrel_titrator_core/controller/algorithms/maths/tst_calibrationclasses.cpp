/*
 * Checks the calibration wrappers, the standalone buffer recognition, the pair collector and the
 * pair sort against fixed values. The wrapper tests attach a calculator, act through the wrapper
 * and then look at both, since the points live in the calculator. Status variables carry a request
 * in and a result out, so the tests set them again between calls where an earlier result would be
 * taken for a request. Each test builds its own objects, so none depends on another having run.
 */
#include "bufferrecognition.h"
#include "calibrationph.h"
#include "calibrationpointcollector.h"
#include "ccalibrationorp.h"
#include "orpcalculator.h"
#include "phcalculator.h"

#include <QtTest>

#include <limits>

class TestCalibrationClasses : public QObject
{
    Q_OBJECT
private slots:
    void phCalibrationThroughTheWrapper();
    void editAndRemovePoints();
    void baseAndRedoxDoNothing();
    void standaloneRecognition_data();
    void standaloneRecognition();
    void collectorHoldsFivePairs();
    void pairSort();
};

void TestCalibrationClasses::phCalibrationThroughTheWrapper()
{
    PhCalculator calc;
    CalibrationPH cal;
    cal.AttachPhCalculator(&calc);
    QVERIFY(calc.usesFirstCopy());
    cal.SetTemperature(25.0);
    cal.SetIsoPotentialPoint(7.0);
    cal.SetBufferGroup(0);
    cal.SetResolution(0.01f);
    QCOMPARE(cal.resolutionIndex(), 2);

    int status = 0;
    unsigned char oor = 0;
    float nominal = 0.0f;
    // At 0 mV and 25 °C the standalone function below returns 6.996903; at the 0.01 resolution set
    // here the wrapper gives 7.00.
    const float v7 = cal.RecognizeBuffer(status, oor, nominal, 0.0f);
    QCOMPARE(status, 11);
    QCOMPARE(v7, 7.0f);
    QCOMPARE(cal.recognitionResult(), 7.0f);
    // Recognition has left 11 in status, so it is set back to 1 before the point is added.
    status = 1;
    cal.AddCalibrationPoint(status, 0.0f, v7);
    const float v4 = cal.RecognizeBuffer(status, oor, nominal, 177.0f);
    QCOMPARE(nominal, 4.01f);
    status = 1;
    cal.AddCalibrationPoint(status, 177.0f, v4);
    QCOMPARE(status, 1);
    cal.CalculateCalibration(status);
    QCOMPARE(status, 0);
    // A successful calculation moves the calculator off its first copy.
    QVERIFY(!calc.usesFirstCopy());
    // The slope is in percent of theory: 177 mV over 2.99 pH is about 59.2 mV per pH, against
    // 59.16 at 25 °C, so close to 100.
    QVERIFY(cal.GetAverageSlope() > 99.0f && cal.GetAverageSlope() < 101.0f);
    int count = 0;
    float mv[5], b[5], n[5], s[5], off[5], t[5];
    cal.GetCalibrationResults(count, mv, b, n, s, off, t);
    QCOMPARE(count, 2);
    // The 7.00 buffer was added first, yet the results come back in rising pH.
    QCOMPARE(n[0], 4.01f);
    QCOMPARE(n[1], 7.0f);
}

void TestCalibrationClasses::editAndRemovePoints()
{
    PhCalculator calc;
    CalibrationPH cal;
    cal.AttachPhCalculator(&calc);
    cal.SetTemperature(25.0);
    int status = 1;
    cal.AddCalibrationPoint(status, 177.0f, 4.0f);
    cal.AddCalibrationPoint(status, 0.0f, 7.0f);
    cal.AddCalibrationPoint(status, -177.0f, 10.0f);
    QCOMPARE(calc.getCalPointCount(), 3);
    // Moving 10 next to 7 is refused; moving it to 10.5 is taken.
    cal.EditCalibrationPoint(status, 10.0f, 7.1f, -180.0f);
    QCOMPARE(status, 8);
    status = 1;
    // The point is looked up by its value, so this also shows that the refused edit left it at
    // 10.0.
    cal.EditCalibrationPoint(status, 10.0f, 10.5f, -200.0f);
    QCOMPARE(status, 1);
    int count = 0;
    float mv[5], v[5], n[5], t[5];
    cal.GetCalibrationPoints(count, mv, v, n, t);
    QCOMPARE(v[2], 10.5f);
    QCOMPARE(mv[2], -200.0f);
    // Status 6 removes the point and closes the gap.
    status = 6;
    cal.EditCalibrationPoint(status, 4.0f, 0.0f, 0.0f);
    cal.GetCalibrationPoints(count, mv, v, n, t);
    QCOMPARE(count, 2);
    // The point at 7 has moved from index 1 to index 0.
    QCOMPARE(v[0], 7.0f);
    QCOMPARE(v[1], 10.5f);
    cal.Reset();
    QCOMPARE(calc.getCalPointCount(), 0);
}

void TestCalibrationClasses::baseAndRedoxDoNothing()
{
    OrpCalculator orp;
    orp.setOffset(12.0f);
    CCalibrationOrp cal;
    cal.AttachOrpCalculator(&orp);
    // 5 serves as a marker: it must survive every call in this test that takes status, which shows
    // that none of them writes it.
    int status = 5;
    cal.CalculateCalibration(status);
    QCOMPARE(status, 5);
    QCOMPARE(cal.GetAverageSlope(), 0.0f);
    unsigned char oor = 0;
    float nominal = 0.0f;
    QCOMPARE(cal.RecognizeBuffer(status, oor, nominal, 0.0f), 0.0f);
    // Reset is the call that does act here, taking the offset from 12 to 0.
    cal.Reset();
    QCOMPARE(orp.offset(), 0.0f);
    // Without a calculator CalibrationPH does nothing either.
    CalibrationPH empty;
    empty.AddCalibrationPoint(status, 0.0f, 7.0f);
    empty.CalculateCalibration(status);
    QCOMPARE(status, 5);
    // Works without a calculator, and an index above the range is held at 3.
    empty.SetResolutionIndex(9);
    QCOMPARE(empty.resolutionIndex(), 3);
}

void TestCalibrationClasses::standaloneRecognition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("mV");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<float>("pH");
    QTest::addColumn<QString>("message");
    QTest::newRow("USA 7.00") << 0 << 0.0f << 25.0f << 6.996903f << "Error: USA Auto Buffer recongnized:  7";
    QTest::newRow("USA none") << 0 << 80.0f << 25.0f << 0.0f << "Error: USA Auto Buffer not recognized.";
    // The result is the buffer's pH at the measured temperature, 9.278 at 15 °C, while the message
    // names its nominal 9.18.
    QTest::newRow("DIN 9.18 at 15") << 1 << -120.0f << 15.0f << 9.2781823f << "Error: DIN Auto Buffer recongnized:  9.18";
    QTest::newRow("DIN none") << 1 << -60.0f << 25.0f << 0.0f << "Error: DIN Auto Buffer not recognized.";
    QTest::newRow("unknown type") << 4 << 0.0f << 25.0f << 0.0f << "Error: Auto Buffer Recognition, undefined standard type";
}

void TestCalibrationClasses::standaloneRecognition()
{
    QFETCH(int, type);
    QFETCH(float, mV);
    QFETCH(float, temperature);
    QFETCH(float, pH);
    QFETCH(QString, message);
    // Must come before the call. Qt fails the test if exactly this text does not arrive, so the
    // rows repeat the messages letter for letter, spelling and double space included.
    QTest::ignoreMessage(QtDebugMsg, message.toUtf8().constData());
    QCOMPARE(autoBufferRecognition(type, mV, temperature), pH);
    // Both tables share the windows and polynomials of the calculator.
    QCOMPARE(dinBufferTable[2].phAt(25.0f), usaBufferTable[3].phAt(25.0f));
}

void TestCalibrationClasses::collectorHoldsFivePairs()
{
    CalibrationPointCollector c;
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(c.push(1, 10.0f * i, 4.0f), i);
    // A sixth pair has no place.
    QCOMPARE(c.push(1, 60.0f, 4.0f), 5);
    QCOMPARE(c.total(1), 5);
    float first = 0, second = 0;
    // Indexes start at 0, so 4 is the fifth pair and 5 is past the end.
    QVERIFY(c.pair(1, 4, first, second));
    QCOMPARE(first, 50.0f);
    QVERIFY(!c.pair(1, 5, first, second));
    // Pairs outside the windows, and lists that do not exist.
    QCOMPARE(c.push(2, 1000.0f, 1.0f), 0);
    QCOMPARE(c.push(2, 1.0f, -250.0f), 0);
    // A refused pair returns the unchanged count, here 0 for the empty list 2, whereas a list that
    // does not exist gives -1.
    QCOMPARE(c.push(2, std::numeric_limits<float>::quiet_NaN(), 1.0f), 0);
    QCOMPARE(c.push(4, 1.0f, 1.0f), -1);
    QCOMPARE(c.push(0, 1.0f, 1.0f), -1);
    QCOMPARE(c.step(), 5);
    c.clear(1);
    QCOMPARE(c.count(1), 0);
    QCOMPARE(c.step(), 0);
    c.push(1, 1.0f, 1.0f);
    // The step is not the pair count: one pair gives 2, five give 5 and an empty list gives 0.
    QCOMPARE(c.step(), 2);
    c.clearAll();
    QCOMPARE(c.total(1), 0);
}

void TestCalibrationClasses::pairSort()
{
    int a = 1, b = 2, c = 3;
    KeyPointerPair pairs[3] = {{3.0f, &c}, {1.0f, &a}, {2.0f, &b}};
    // Sorts by rising key, each pointer moving with its key: 3, 1, 2 becomes 1, 2, 3.
    sortKeyPointerPairs(pairs, 3);
    QCOMPARE(pairs[0].pointer, static_cast<void *>(&a));
    QCOMPARE(pairs[1].pointer, static_cast<void *>(&b));
    QCOMPARE(pairs[2].key, 3.0f);
    // A null array or a count of 0 must return without touching memory.
    sortKeyPointerPairs(nullptr, 3);
    sortKeyPointerPairs(pairs, 0);
}

QTEST_APPLESS_MAIN(TestCalibrationClasses)
#include "tst_calibrationclasses.moc"
