/*
 * Drives the measurement context as an operator would, through readings, calibration points and
 * results for pH, ion-selective and redox probes. The selected probe type decides which
 * measurement answers, and a potential set by SetRawMv takes effect through UpdateMeasurement. A
 * calibration runs from StartCalibration through a start, a stable reading and an acceptance for
 * each point; pH and ion-selective ones then need FinishCalibration, while redox is complete after
 * one point. Status 1 means that points may follow, 0 means success, and 11 marks a point taken by
 * override. The rejected cases end in 2, 6, 8, 9 or 10.
 */
#include "cmeasurementcontext.h"
#include "cmeasurementise.h"
#include "cmeasurementorp.h"
#include "cmeasurementph.h"
#include "cstabilityph.h"
#include "isecalculator.h"
#include "phcalculator.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
enum { Ph = 0, Ise = 1, Redox = 2 };

// Holds the potential until the reading is stable; true when it is.
bool settle(CMeasurementContext &ctx, double mV, int samples = 45)
{
    ctx.SetRawMv(mV);
    for (int i = 0; i < samples; ++i)
        ctx.UpdateMeasurement();
    return ctx.IsStable() == 1;
}

// Takes a stable point at mV and accepts it; returns the status.
int takePoint(CMeasurementContext &ctx, double mV, double editedValue = std::nan(""))
{
    ctx.StartCalibrationPoint();
    if (!settle(ctx, mV))
        return -1;
    // Runs after the reading has settled and before any edit, so a typed value replaces the one
    // offered from the measurement.
    ctx.GetCalibrationPointValue();
    if (!std::isnan(editedValue))
        ctx.EditCalibrationValue(editedValue);
    ctx.AcceptCalibrationPoint(!std::isnan(editedValue));
    return ctx.GetCalibrationStatus();
}

// Leaves the context with a calibration begun but no point started. The default calibration still
// serves the readings: 7 - mV / 59.16 at 25 degrees.
void startPh(CMeasurementContext &ctx)
{
    ctx.SetProbeType(Ph);
    ctx.SetupPhMeasurement(0, 0.001f, 7.0);
    ctx.SetTemperatuteDegreC(25.0);
    ctx.StartCalibration();
}

void startIse(CMeasurementContext &ctx, const QString &ion)
{
    ctx.SetProbeType(Ise);
    // The 3 gives readings of four significant digits and comes back as the tag of each accepted
    // point.
    ctx.SetupIseMeasurement(3, 1.0);
    ctx.SetIseType(ion);
    // Follows the choice of ion, so that the calibration begins from that ion's default slope.
    ctx.ResetCalibration();
    ctx.SetTemperatuteDegreC(25.0);
    ctx.StartCalibration();
}
} // namespace

class TestMeasurementContext : public QObject
{
    Q_OBJECT
private slots:
    void resolutionSettings();
    void phReadingsAndRange();
    void smallNegativeBecomesTiny();
    void otherProbeTypeGivesSentinels();
    void unusableInputGivesSentinels_data();
    void unusableInputGivesSentinels();
    void phCalibrationThreePoints();
    void phSameBufferReplacesOrIsRefused();
    void phSixthPointIsRefused();
    void phOnePointKeepsItsSlope();
    void phCalibrationSlopeError();
    void redoxTypedStandard();
    void iseRejectedCalibrationIsNoSuccess();
    void iseSixPointsFitTheResultTable();
    void iseTooClosePointIsRejected();
    void overrideOutOfRange();
    void resetCalibration();
};

void TestMeasurementContext::resolutionSettings()
{
    // Declared before the measurement that receives its address, so it is destroyed after it.
    CStabilityPH stability;
    CMeasurementPH m(&stability);
    QCOMPARE(m.GetResolutionIndex(), 3);
    m.SetDisplayResolution(0.5f);
    QCOMPARE(m.GetResolutionIndex(), 0);
    // The resolution need not be an exact power of ten: 0.00105 still selects three decimals.
    m.SetDisplayResolution(0.00105f);
    QCOMPARE(m.GetResolutionIndex(), 3);
    m.SetDisplayResolution(0.01f);
    QCOMPARE(m.GetResolutionIndex(), 2);
    // An index outside the range is ignored and the former one stays, whereas DecimalRounder
    // clamps such an index.
    m.SetResolutionIndex(7);
    QCOMPARE(m.GetResolutionIndex(), 2);

    CMeasurementContext ctx;
    // No probe has type 7, yet the resolution reaches the three measurements. Redox ends at one
    // decimal where the others take two.
    ctx.SetProbeType(7);
    ctx.SetDisplayResolutionInFloat(0.01f);
    QCOMPARE(ctx.phMeasurement()->GetResolutionIndex(), 2);
    QCOMPARE(ctx.iseMeasurement()->GetResolutionIndex(), 2);
    QCOMPARE(ctx.orpMeasurement()->GetResolutionIndex(), 1);
    QCOMPARE(ctx.GetResolutionIndex(), 1);
    QCOMPARE(ctx.GetOutOfRangeCode(), -1);
}

void TestMeasurementContext::phReadingsAndRange()
{
    CMeasurementContext ctx;
    ctx.SetupPhMeasurement(0, 0.001f, 7.0);
    ctx.SetTemperatuteDegreC(25.0);
    QVERIFY(settle(ctx, -59.16));
    QCOMPARE(ctx.GetMeasuredValue(), 8.0);
    // The inverse of the reading: (7 - 4) * 59.16 = 177.48 mV.
    QCOMPARE(ctx.Get_Mv_From_pH(4.0, 25.0), 177.48);
    // pH 20.5: the sentinel, never stable.
    QVERIFY(!settle(ctx, -798.66, 60));
    QCOMPARE(ctx.GetMeasuredValue(), 9999.0);
    QCOMPARE(ctx.IsOutOfRange(), 1);
    // pH -2 exactly is in range.
    ctx.SetRawMv(532.44);
    // One update is enough for exactly -2, as 7 - 532.44 / 59.16 shows. The earlier -798.66 mV
    // leaves no trace in the value.
    ctx.UpdateMeasurement();
    QCOMPARE(ctx.IsOutOfRange(), 0);
    QCOMPARE(ctx.GetMeasuredValue(), -2.0);
}

void TestMeasurementContext::smallNegativeBecomesTiny()
{
    CMeasurementContext ctx;
    ctx.SetProbeType(Redox);
    ctx.SetupOrpMeasurement(0.001f, 7.0);
    ctx.SetRawMv(-0.02);
    ctx.UpdateMeasurement();
    // A negative potential this close to zero is replaced by a tiny positive one. -0.03 is still
    // replaced and -0.05 is not, so the boundary lies between them.
    QCOMPARE(ctx.GetMeasuredValue(), 1e-6);
    ctx.SetRawMv(-0.03);
    ctx.UpdateMeasurement();
    QCOMPARE(ctx.GetStableMv(), 1e-6);
    QCOMPARE(ctx.orpMeasurement()->GetFilteredMv(), 1e-6); // stored so
    ctx.SetRawMv(-0.05);
    ctx.UpdateMeasurement();
    QCOMPARE(ctx.GetStableMv(), -0.05);
}

void TestMeasurementContext::otherProbeTypeGivesSentinels()
{
    CMeasurementContext ctx;
    ctx.SetProbeType(5);
    ctx.SetRawMv(10.0);
    ctx.UpdateMeasurement(); // all three
    // An unknown probe type has its own sentinel, -100000, and is not reported as out of range.
    // Unusable input on a known probe gives 9999 with the flag set.
    QCOMPARE(ctx.GetMeasuredValue(), -100000.0);
    QCOMPARE(ctx.GetStableMv(), -100000.0);
    QCOMPARE(ctx.Get_Mv_From_pH(4.0, 25.0), -100000.0);
    QCOMPARE(ctx.IsStable(), 0);
    QCOMPARE(ctx.IsOutOfRange(), 0);
    QCOMPARE(ctx.GetAverageSlope(), 0.0);
    // Preset to the opposite of what is expected, so the call has to write its outputs even when
    // it produces no point.
    float value = 1, mV = 1;
    bool produced = true;
    ctx.OverrideCalibrationPoint(value, mV, produced);
    QVERIFY(!produced);
    QCOMPARE(value, 0.0f);
    ctx.SetProbeType(Redox);
    // A known probe without a pH scale answers 0, not the sentinel of an unknown type.
    QCOMPARE(ctx.Get_Mv_From_pH(4.0, 25.0), 0.0);
    ctx.SetProbeType(Ise);
    QCOMPARE(ctx.Get_Mv_From_pH(4.0, 25.0), 0.0);
}

void TestMeasurementContext::unusableInputGivesSentinels_data()
{
    QTest::addColumn<int>("probe");
    QTest::addColumn<double>("mV");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("stableMv");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("pH: NaN potential") << int(Ph) << nan << 25.0 << 9999.0;
    QTest::newRow("pH: infinite potential") << int(Ph) << -inf << 25.0 << 9999.0;
    // A bad temperature spoils only the pH value. The potential itself is good and is still
    // reported as 10.
    QTest::newRow("pH: no probe") << int(Ph) << 10.0 << 125.0 << 10.0;
    QTest::newRow("pH: NaN temperature") << int(Ph) << 10.0 << nan << 10.0;
    QTest::newRow("redox: NaN potential") << int(Redox) << nan << 25.0 << 9999.0;
    QTest::newRow("ion-selective: NaN potential") << int(Ise) << nan << 25.0 << 9999.0;
    QTest::newRow("ion-selective: infinite potential") << int(Ise) << inf << 25.0 << 9999.0;
}

void TestMeasurementContext::unusableInputGivesSentinels()
{
    QFETCH(int, probe);
    QFETCH(double, mV);
    QFETCH(double, temperature);
    QFETCH(double, stableMv);
    CMeasurementContext ctx;
    ctx.SetProbeType(probe);
    ctx.SetTemperatuteDegreC(temperature);
    // The 50 samples exceed the 45 that suffice for a good reading, so failing to settle is due to
    // the input.
    QVERIFY(!settle(ctx, mV, 50));
    QCOMPARE(ctx.GetMeasuredValue(), 9999.0);
    QCOMPARE(ctx.GetStableMv(), stableMv);
    QCOMPARE(ctx.IsOutOfRange(), 1);
    // A point cannot be taken from it.
    float value = 0, pointMv = 0;
    bool produced = true;
    ctx.OverrideCalibrationPoint(value, pointMv, produced);
    QVERIFY(!produced);
    // Good readings afterwards settle as usual.
    ctx.SetTemperatuteDegreC(25.0);
    // A NaN kept in a running filter would spoil later results, so bad samples must leave nothing
    // behind.
    QVERIFY(settle(ctx, 20.0));
    // The sentinel 9999 is finite as well, so the range flag checked next is what rules it out.
    QVERIFY(std::isfinite(ctx.GetMeasuredValue()));
    QCOMPARE(ctx.IsOutOfRange(), 0);
}

void TestMeasurementContext::phCalibrationThreePoints()
{
    CMeasurementContext ctx;
    startPh(ctx);
    QCOMPARE(takePoint(ctx, 0.0), 1);
    // The reported buffer is the nominal 7.0, while the calibration uses its value at 25 degrees,
    // 6.997.
    QCOMPARE(ctx.GetRecognisedBuffer(), 7.0f);
    QCOMPARE(takePoint(ctx, 177.0), 1);
    QCOMPARE(takePoint(ctx, -177.0), 1);
    // The result table fills as points are accepted, before the calibration is finished.
    QCOMPARE(ctx.GetResultCount(), 3);
    QCOMPARE(ctx.GetResult(0, CMeasurementContext::ColValue), 4.010f); // sorted by buffer value

    ctx.FinishCalibration();
    QCOMPARE(ctx.GetCalibrationStatus(), 0);
    QVERIFY(!ctx.IsCalibrationRejected());
    QCOMPARE(ctx.GetResultCount(), 3);
    const float values[3] = {4.010f, 6.997f, 10.013f};
    const float nominals[3] = {4.01f, 7.0f, 10.01f};
    for (int i = 0; i < 3; ++i) {
        float mv, value, nominal, t, slope, offset;
        QVERIFY(ctx.GetResultRow(i, mv, value, nominal, t, slope, offset));
        QCOMPARE(value, values[i]);
        QCOMPARE(nominal, nominals[i]);
        QCOMPARE(t, 25.0f);
        // Slopes are percentages of 59.16 mV per pH. Between the first two buffers 177 / (6.997 -
        // 4.010) is about 59.26, or 100.2 %.
        QVERIFY(slope > 95.0f && slope < 105.0f);
    }
    // The last point shows the slope of the segment that ends there.
    QCOMPARE(ctx.GetResult(2, CMeasurementContext::ColSlope),
             ctx.GetResult(1, CMeasurementContext::ColSlope));
    float a, b, c, d, e, f;
    QVERIFY(!ctx.GetResultRow(3, a, b, c, d, e, f));
    QVERIFY(ctx.GetAverageSlope() > 95.0 && ctx.GetAverageSlope() < 105.0);
    // The new calibration is in force.
    QCOMPARE(ctx.phMeasurement()->GetCalPointCount(), 3);
    QVERIFY(settle(ctx, 0.0));
    // The default calibration would read 7.000 at 0 mV. That is 0.003 away and outside the
    // tolerance, so passing shows that the new one is used.
    QVERIFY(qAbs(ctx.GetMeasuredValue() - 6.997) < 0.002);
}

void TestMeasurementContext::phSameBufferReplacesOrIsRefused()
{
    CMeasurementContext ctx;
    startPh(ctx);
    QCOMPARE(takePoint(ctx, 177.0), 1);
    QCOMPARE(takePoint(ctx, 0.0), 1);
    QCOMPARE(takePoint(ctx, 2.0), 1); // the same 7.00 value at the same temperature: replaced
    QCOMPARE(ctx.GetResultCount(), 2);
    // Row 1, because 6.997 sorts after 4.010. The replaced point takes over the new potential and
    // the count stays at two.
    QCOMPARE(ctx.GetResult(1, CMeasurementContext::ColMv), 2.0f);
    ctx.SetTemperatuteDegreC(26.0); // 7.00 buffer now reads 6.992: a different, too close value
    // Refusal gives status 8 and keeps the two points taken before.
    QCOMPARE(takePoint(ctx, 1.0), 8);
    QVERIFY(ctx.IsCalibrationRejected());
    QCOMPARE(ctx.GetResultCount(), 2);
}

void TestMeasurementContext::phSixthPointIsRefused()
{
    CMeasurementContext ctx;
    startPh(ctx);
    for (double mV : {300.0, 177.0, 0.0, -180.0, -300.0})
        QCOMPARE(takePoint(ctx, mV), 1);
    QCOMPARE(ctx.GetResultCount(), 5);
    // The limit is five buffers and the sixth is turned away. The ion-selective calculator instead
    // starts a new set when its own limit is passed.
    QCOMPARE(takePoint(ctx, -120.0, 9.0), 8); // a typed sixth buffer
    QCOMPARE(ctx.GetResultCount(), 5);
    QCOMPARE(ctx.phMeasurement()->GetCalPointCount(), 5);
}

void TestMeasurementContext::phOnePointKeepsItsSlope()
{
    CMeasurementContext ctx;
    startPh(ctx);
    QCOMPARE(takePoint(ctx, 10.0), 1);
    ctx.FinishCalibration();
    QCOMPARE(ctx.GetCalibrationStatus(), 0);
    QCOMPARE(ctx.GetResultCount(), 1);
    // A single row has no neighbour to borrow a slope from.
    QCOMPARE(ctx.GetResult(0, CMeasurementContext::ColSlope), 100.0f);
    QCOMPARE(ctx.GetAverageSlope(), 100.0);
}

void TestMeasurementContext::phCalibrationSlopeError()
{
    CMeasurementContext ctx;
    startPh(ctx);
    QCOMPARE(takePoint(ctx, 0.0), 1);
    // The point is accepted although the slope is poor, since only FinishCalibration judges it:
    // 140 / 2.987 is about 46.9 mV per pH, or 79 %.
    QCOMPARE(takePoint(ctx, 140.0), 1); // 4.01 buffer: -46.8 mV/pH
    ctx.FinishCalibration();
    QCOMPARE(ctx.GetCalibrationStatus(), 2);
    QVERIFY(ctx.IsCalibrationRejected());
}

void TestMeasurementContext::redoxTypedStandard()
{
    CMeasurementContext ctx;
    ctx.SetProbeType(Redox);
    ctx.SetupOrpMeasurement(0.001f, 7.0);
    ctx.StartCalibration();
    ctx.StartCalibrationPoint();
    QVERIFY(settle(ctx, 208.0));
    QCOMPARE(ctx.GetCalibrationPointValue(), 208.0);
    ctx.EditCalibrationValue(220.0);
    QCOMPARE(ctx.GetCalibrationPointValue(), 220.0);
    ctx.AcceptCalibrationPoint(true);
    // The calibration is complete with this one point, without FinishCalibration.
    QCOMPARE(ctx.GetCalibrationStatus(), 0);
    QCOMPARE(ctx.GetPointValue(), 220.0f);
    QCOMPARE(ctx.GetPointMv(), 208.0f);
    // The offset is the typed standard less the measured potential, 220 - 208. The point keeps 208
    // as its potential.
    QCOMPARE(ctx.GetOrpOffset(), 12.0);
    // The typed value is used once: the next stable reading shows the measured value again.
    ctx.StartCalibrationPoint();
    QVERIFY(settle(ctx, 208.0));
    // 208 + 12 equals the value typed before, so this alone cannot show that the typed one is
    // gone. The reading at 100 mV, giving 112, does.
    QCOMPARE(ctx.GetCalibrationPointValue(), 220.0);
    QVERIFY(settle(ctx, 100.0, 60));
    QCOMPARE(ctx.GetCalibrationPointValue(), 112.0);
    // A standard beyond the range.
    ctx.EditCalibrationValue(2500.0);
    ctx.AcceptCalibrationPoint(true);
    QCOMPARE(ctx.GetCalibrationStatus(), 9);
    QVERIFY(ctx.IsCalibrationRejected());
}

void TestMeasurementContext::iseRejectedCalibrationIsNoSuccess()
{
    CMeasurementContext ctx;
    startIse(ctx, "Sodium (Na+)");
    QVERIFY(settle(ctx, 30.0));
    // Read with the default slope and kept for the comparison at the end, which needs the same 30
    // mV.
    const double before = ctx.GetMeasuredValue();
    QCOMPARE(takePoint(ctx, 0.0, 1.0), 1);
    QCOMPARE(takePoint(ctx, -58.0, 10.0), 1);
    ctx.FinishCalibration();
    // -58 mV per decade for a cation: a slope error, handed over as no result at all.
    QCOMPARE(ctx.GetCalibrationStatus(), 6);
    QVERIFY(ctx.IsCalibrationRejected());
    // The calculator keeps one working point after such an error, but the context reports none, so
    // callers cannot show a rejected result as valid.
    QCOMPARE(ctx.GetResultCount(), 0);
    float a, b, c, d, e, f;
    QVERIFY(!ctx.GetResultRow(0, a, b, c, d, e, f));
    // The calibration in force before the attempt still serves the readings.
    QCOMPARE(ctx.iseMeasurement()->iseCalculator()->activeCount(), 0);
    QVERIFY(settle(ctx, 30.0));
    QCOMPARE(ctx.GetMeasuredValue(), before);
}

void TestMeasurementContext::iseSixPointsFitTheResultTable()
{
    CMeasurementContext ctx;
    startIse(ctx, "Fluoride (F-)");
    // Potentials whose default readings stay within the range, so that each settles.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(takePoint(ctx, 200.0 - 58.0 * i, std::pow(10.0, i - 2)), 1);
    ctx.FinishCalibration();
    QCOMPARE(ctx.GetCalibrationStatus(), 0);
    QCOMPARE(ctx.GetResultCount(), 6);
    for (int i = 0; i < 6; ++i) {
        float mv, value, tag, t, slope, offset;
        QVERIFY(ctx.GetResultRow(i, mv, value, tag, t, slope, offset));
        QCOMPARE(mv, float(200.0 - 58.0 * i));
        QCOMPARE(value, float(std::pow(10.0, i - 2)));
        QCOMPARE(tag, 3.0f);
        QCOMPARE(t, 25.0f);
    }
    float a, b, c, d, e, f;
    QVERIFY(!ctx.GetResultRow(6, a, b, c, d, e, f));
    // A row past the end gives 0 rather than an error, so callers have to check the count or use
    // GetResultRow.
    QCOMPARE(ctx.GetResult(6, CMeasurementContext::ColMv), 0.0f);
    QVERIFY(qAbs(ctx.GetAverageSlope() + 58.0) < 1e-3);
    QVERIFY(settle(ctx, -3.0)); // half way between the standards 10 and 100
    // The neighbouring points lie at 26 and -32 mV, so the result is 10^1.5. The float is widened
    // because the expected value must carry the same float rounding as the reading.
    QCOMPARE(ctx.GetMeasuredValue(), double(31.62f));
}

void TestMeasurementContext::iseTooClosePointIsRejected()
{
    CMeasurementContext ctx;
    startIse(ctx, "Fluoride (F-)");
    QCOMPARE(takePoint(ctx, 0.0, 10.0), 1);
    // The potentials are 20 mV apart, which is enough. The standards 10 and 11 are too close and
    // cause the refusal.
    QCOMPARE(takePoint(ctx, -20.0, 11.0), 10);
    QVERIFY(ctx.IsCalibrationRejected());
    QCOMPARE(takePoint(ctx, -20.0, 0.0), 10); // a zero standard
}

void TestMeasurementContext::overrideOutOfRange()
{
    CMeasurementContext ctx;
    startPh(ctx);
    ctx.StartCalibrationPoint();
    ctx.SetRawMv(-900.0);
    ctx.UpdateMeasurement();
    float value = 0, mV = 0;
    bool produced = true;
    // -900 mV is about pH 22.2. An override skips the wait for stability but still needs a reading
    // within range.
    ctx.OverrideCalibrationPoint(value, mV, produced);
    QVERIFY(!produced);
    QVERIFY(!ctx.IsPointTaken());
    ctx.SetRawMv(177.0);
    ctx.UpdateMeasurement();
    // A single update after the new potential is enough here. The buffer is recognised as in a
    // normal point, so 177 mV gives 4.010.
    ctx.OverrideCalibrationPoint(value, mV, produced);
    QVERIFY(produced);
    QVERIFY(ctx.IsPointTaken());
    QCOMPARE(ctx.GetCalibrationStatus(), 11);
    QCOMPARE(value, 4.010f);
    QCOMPARE(mV, 177.0f);
}

void TestMeasurementContext::resetCalibration()
{
    CMeasurementContext ctx;
    startPh(ctx);
    QCOMPARE(takePoint(ctx, 177.0), 1);
    QCOMPARE(takePoint(ctx, 0.0), 1);
    ctx.FinishCalibration();
    QCOMPARE(ctx.GetResultCount(), 2);
    ctx.ResetCalibration();
    QCOMPARE(ctx.GetCalibrationStatus(), 1);
    QCOMPARE(ctx.GetResultCount(), 0);
    QCOMPARE(ctx.GetAverageSlope(), 100.0);
    // The two points just discarded would have given about 177.59 mV, so the exact default value
    // shows that they no longer count.
    QCOMPARE(ctx.Get_Mv_From_pH(4.0, 25.0), 177.48); // the default calibration again
}

QTEST_APPLESS_MAIN(TestMeasurementContext)
#include "tst_measurementcontext.moc"
