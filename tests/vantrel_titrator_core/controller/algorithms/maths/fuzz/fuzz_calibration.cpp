// Fuzz entry for the calibration arithmetic: an input is read as a sequence of operations on
// the pH calibration wrapper, the three calculators and the measurement context, with arbitrary
// potentials, temperatures, values and stored calibrations. After every operation the results
// must be finite, the counts within their tables and the status codes known; any breach aborts.

#include "calibrationph.h"
#include "calibrationpointcollector.h"
#include "cmeasurementcontext.h"
#include "decimalrounder.h"
#include "isecalculator.h"
#include "orpcalculator.h"
#include "phcalculator.h"

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Serves one fuzz input as a stream that never runs dry. Once the data is used up, byte() gives 0,
// so value() reads kind 0 and two zero bytes and yields 0.0. An operation cut off in the middle of
// its operands therefore still runs to its end. The data is borrowed, not copied, and must outlive
// the object.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Mostly plausible values (a tenth of a signed 16-bit number), sometimes a special one,
    // sometimes raw float bits.
    float value()
    {
        const uint8_t kind = byte();
        // Of the 256 kinds, 160 give a number from -3276.8 to 3276.7, the next 70 pick a special
        // and the last 26 give raw bits.
        if (kind < 160) {
            const int16_t v = int16_t(uint16_t(byte()) | uint16_t(byte()) << 8);
            return v / 10.0f;
        }
        if (kind < 230) {
            static const float specials[] = {
                0.0f, -0.0f, 7.0f, 4.01f, 10.01f, 177.0f, -177.0f, 25.0f, 125.0f, -273.15f,
                -59.16f, 59.16f, 1e-4f, 1e6f, 6e7f, 1e20f, 2000.0f, -2000.0f, 1.0f, 10.0f,
                std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::denorm_min()};
            // The table has 25 entries, so selector bytes 20 and 45 both pick NaN. A new entry
            // shifts this mapping and changes what stored inputs mean.
            return specials[byte() % (sizeof specials / sizeof specials[0])];
        }
        // The bits are put together low byte first by shifting, which gives the same float on a
        // host of either byte order: 00 00 80 7f becomes 0x7f800000, positive infinity.
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= uint32_t(byte()) << (8 * i);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    void values(float *out, int n)
    {
        for (int i = 0; i < n; ++i)
            out[i] = value();
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Aborts by itself instead of through assert, so the checks also work in builds with NDEBUG. As it
// is a function, calls placed in its condition run in every build.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "calibration fuzz: broken invariant: %s\n", what);
        std::abort();
    }
}

// The gaps are deliberate parts of the check: 4, 5 and anything below 0 or above 12 count as a
// broken invariant. A new status code has to be added here before the context may report it.
bool knownStatus(int s)
{
    return (s >= 0 && s <= 3) || (s >= 6 && s <= 12);
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// Holds after any context operation, whatever came before it, including a context that has had no
// sample or calibration yet. The upper limit on the result count matters to case 15, which uses
// that count to walk the rows.
void checkContext(CMeasurementContext &ctx)
{
    require(std::isfinite(ctx.GetMeasuredValue()), "context value finite");
    require(std::isfinite(ctx.GetStableMv()), "context potential finite");
    require(std::isfinite(ctx.GetAverageSlope()), "context average slope finite");
    require(std::isfinite(ctx.Get_Mv_From_pH(7.0, 25.0)), "context mV from pH finite");
    require(ctx.GetResultCount() >= 0 && ctx.GetResultCount() <= CMeasurementContext::kResultRows,
            "result count within the table");
    require(knownStatus(ctx.GetCalibrationStatus()), "context status known");
    require(ctx.IsStable() == 0 || ctx.IsStable() == 1, "stable flag");
}

} // namespace

// The C linkage gives the unmangled name that libFuzzer and the replay program link against. All
// calculators are built anew on each call, so a failing input reproduces on its own; just the
// message handler outlives the call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A static initialiser runs once per process, so the handler is installed on the first input
    // only. Qt still aborts on a fatal message after the handler returns.
    static bool quiet = (qInstallMessageHandler(quietMessages), true);
    (void)quiet;

    Input in(data, size);
    PhCalculator ph;
    CalibrationPH cal;
    // The wrapper works on ph through this pointer, which is why later checks read the point count
    // from ph. Being declared first, ph is destroyed after cal.
    cal.AttachPhCalculator(&ph);
    IseCalculator ise;
    OrpCalculator orp;
    CMeasurementContext ctx;
    CalibrationPointCollector collector;
    DecimalRounder rounder;
    const QList<QByteArray> ions = IseCalculator::ionNames();

    int steps = 0;
    // Each pass takes at least the operation byte, so the loop ends with the data; the cap of 2000
    // limits the time spent on very long inputs.
    while (!in.empty() && steps++ < 2000) {
        // Status is both input and output for some calls, so each operation starts from 1 and not
        // from what the previous one left.
        int status = 1;
        unsigned char oor = 0;
        switch (in.byte() % 20) {
        case 0:
            cal.SetTemperature(in.value());
            break;
        case 1: {
            // Group and resolution index run from 0 to 5, past the highest resolution index of 3
            // that the wrapper keeps.
            cal.SetBufferGroup(in.byte() % 6);
            cal.SetResolutionIndex(in.byte() % 6);
            float nominal = 0.0f;
            const float v = cal.RecognizeBuffer(status, oor, nominal, in.value());
            require(std::isfinite(v), "recognised value finite");
            require(status == 7 || status == 11, "recognition status");
            break;
        }
        case 2: {
            const float mV = in.value();
            cal.AddCalibrationPoint(status, mV, in.value());
            require(ph.getCalPointCount() <= PhCalculator::kMaxPoints, "pH points bounded");
            break;
        }
        case 3: {
            // Status 6 asks for the point at oldValue to be removed, 1 for it to be changed. The
            // old value is arbitrary, so often no point matches it. Removal lowers the count,
            // hence the check against 0 as well.
            status = (in.byte() & 1) ? 6 : 1;
            const float oldValue = in.value(), newValue = in.value();
            cal.EditCalibrationPoint(status, oldValue, newValue, in.value());
            require(ph.getCalPointCount() >= 0 && ph.getCalPointCount() <= PhCalculator::kMaxPoints,
                    "pH points bounded after an edit");
            break;
        }
        case 4: {
            cal.SetIsoPotentialPoint(in.value());
            // May run with no points, or with points that allow no slope. Status 2 is accepted
            // then, but the results and the average must still be usable.
            cal.CalculateCalibration(status);
            require(status == 0 || status == 2, "pH calibration status");
            int count = 0;
            float mv[5], b[5], n[5], s[5], off[5], t[5];
            cal.GetCalibrationResults(count, mv, b, n, s, off, t);
            require(count >= 0 && count <= 5, "pH result count");
            require(std::isfinite(cal.GetAverageSlope()), "pH average finite");
            break;
        }
        case 5: {
            float a[6][5];
            for (auto &row : a)
                in.values(row, 5);
            // The count runs from -1 to 7 while each row has five values, so the loader must limit
            // it itself.
            cal.LoadCalibration(a[0], a[1], a[2], in.value(), a[3], a[4], a[5], int(in.byte() % 9) - 1);
            require(ph.getSegmentCount() <= PhCalculator::kMaxPoints, "pH load bounded");
            break;
        }
        case 6: {
            const float mV = in.value(), t = in.value();
            const float pH = ph.phFromMv(in.byte() % 9, oor, mV, t, 7.0f);
            require(std::isfinite(pH), "pH finite");
            require(std::isfinite(ph.mvFromPh(in.value(), t)), "mV from pH finite");
            break;
        }
        case 7: {
            const float mV = in.value(), t = in.value();
            // Nothing clears the points between operations except the calculator's own calls, so
            // repeated additions press against the table limit.
            ise.addCalibrationPoint(in.byte() % 5, status, mV, t, in.value());
            require(ise.workingCount() >= 0 && ise.workingCount() <= IseCalculator::kMaxPoints,
                    "ion-selective points bounded");
            break;
        }
        case 8: {
            const float average = ise.calculateCalibration(status);
            require(status == 0 || status == 6 || status == 10, "ion-selective status");
            require(std::isfinite(average), "ion-selective average finite");
            // The commit follows a failed calculation too, so the reading below must stay finite
            // whatever status came back.
            ise.commitCalibration();
            int decimals = 0;
            float slopeUsed = 0.0f;
            const float c = ise.concentrationFromMv(in.byte() % 6, oor, in.byte() & 1, in.value(),
                                                    in.value(), in.value(), in.byte() & 1, decimals,
                                                    slopeUsed);
            require(std::isfinite(c), "concentration finite");
            require(decimals >= 0 && decimals <= 4, "concentration decimals");
            float mv[6], st[6], tag[6], s[6], e0[6], t[6];
            int count = 0;
            // The last argument is 1 to 6 and so stays within the six entries of each array.
            ise.getCalibrationResults(count, mv, st, tag, s, e0, t, 1 + in.byte() % 6);
            require(count >= 0 && count <= 6, "ion-selective result count");
            break;
        }
        case 9: {
            float a[5][6];
            for (auto &row : a)
                in.values(row, 6);
            // An index equal to the list size is out of range, and QList::value then returns the
            // fallback, an unknown ion name. The count below runs from -1 to 8 against rows of
            // six.
            const QByteArray ion = ions.value(in.byte() % (ions.size() + 1), "no such ion");
            ise.loadCalibration(a[0], a[1], a[2], in.value(), a[3], a[4], ion, int(in.byte() % 10) - 1);
            require(ise.activeCount() >= 0 && ise.activeCount() <= IseCalculator::kMaxPoints,
                    "ion-selective load bounded");
            break;
        }
        case 10:
            ise.setIonName(ions.value(in.byte() % (ions.size() + 1), "no such ion"));
            // The Nernst slope per decade is inversely proportional to the charge, so zero must
            // not appear even after an unknown name.
            require(ise.charge() != 0, "ion charge");
            break;
        case 11: {
            float accepted = 0.0f;
            const float standard = in.value();
            orp.calibrate(accepted, status, standard, in.value());
            require(status == 0 || status == 9, "redox status");
            // Checked whether the calibration was taken or refused: a NaN standard must not leave
            // its mark on the stored offset.
            require(std::isfinite(orp.offset()), "redox offset finite");
            require(std::isfinite(orp.valueFromMv(in.byte() % 9, oor, in.value(), orp.offset())),
                    "redox value finite");
            break;
        }
        case 12: {
            static const int probes[] = {0, 1, 2, 5};
            ctx.SetProbeType(probes[in.byte() % 4]);
            ctx.SetDisplayResolutionInFloat(in.value());
            ctx.SetTemperatuteDegreC(in.value());
            const float mV = in.value();
            // Feeds the same potential 1 to 48 times, so the stability criterion sees both short
            // and long steady runs.
            const int samples = 1 + in.byte() % 48;
            ctx.SetRawMv(mV);
            for (int i = 0; i < samples; ++i)
                ctx.UpdateMeasurement();
            checkContext(ctx);
            break;
        }
        case 13:
            ctx.SetupPhMeasurement(in.byte() % 5, in.value(), 7.0);
            ctx.SetupIseMeasurement(in.byte() % 6, 1.0);
            ctx.SetIseType(QString::fromLatin1(ions.value(in.byte() % (ions.size() + 1), "x")));
            ctx.StartCalibration();
            checkContext(ctx);
            break;
        case 14: {
            // Sequences are arbitrary, so a point may be started without StartCalibration or after
            // a finish. Bit 0 of the next byte edits the value first and bit 1 goes to the accept
            // call: 3 edits and passes a nonzero flag, 0 does neither.
            ctx.StartCalibrationPoint();
            require(std::isfinite(ctx.GetCalibrationPointValue()), "point value finite");
            const uint8_t how = in.byte();
            if (how & 1)
                ctx.EditCalibrationValue(in.value());
            ctx.AcceptCalibrationPoint(how & 2);
            checkContext(ctx);
            break;
        }
        case 15: {
            ctx.FinishCalibration();
            checkContext(ctx);
            for (int r = 0; r < ctx.GetResultCount(); ++r) {
                float mv, value, nominal, t, slope, offset;
                // Every row below the reported count must be readable. The floats start
                // uninitialised, so they mean something only after GetResultRow has succeeded.
                require(ctx.GetResultRow(r, mv, value, nominal, t, slope, offset), "result row");
                require(std::isfinite(mv) && std::isfinite(t), "result row finite");
            }
            break;
        }
        case 16: {
            float value = 0.0f, mV = 0.0f;
            bool produced = false;
            ctx.OverrideCalibrationPoint(value, mV, produced);
            // The outputs are checked only when the call says it produced a point.
            if (produced)
                require(std::isfinite(value) && std::isfinite(mV), "override finite");
            break;
        }
        case 17: {
            float x = in.value();
            // Rounding overwrites x, so its finiteness is noted beforehand. NaN and infinity may
            // stay as they are, but decimals must be set for them too: the initial -1 would fail
            // the check.
            const bool finite = std::isfinite(x);
            int decimals = -1;
            rounder.roundSignificant(x, decimals, in.byte() % 8);
            require(!finite || std::isfinite(x), "significant rounding finite");
            require(decimals >= 0 && decimals <= 4, "significant decimals");
            const float y = in.value();
            require(!std::isfinite(y) || std::isfinite(rounder.round(in.byte() % 10, y)),
                    "decimal rounding finite");
            break;
        }
        case 18: {
            const float first = in.value();
            // List 4 does not exist and must be refused without disturbing lists 1 to 3.
            collector.push(1 + in.byte() % 4, first, in.value());
            for (int l = 1; l <= 3; ++l)
                require(collector.count(l) <= CalibrationPointCollector::kPairsPerList, "pairs bounded");
            break;
        }
        case 19: {
            float a[7][6];
            for (auto &row : a)
                in.values(row, 6);
            // One count from -1 to 8 serves both loaders, whose rows hold six values; the
            // ion-selective one leaves the last two rows unused.
            const int count = int(in.byte() % 10) - 1;
            if (in.byte() & 1)
                ctx.LoadPhCalibration(a[0], a[1], a[2], in.value(), a[3], a[4], a[5], count);
            else
                ctx.LoadIseCalibration(a[0], a[1], a[2], in.value(), a[3], a[4],
                                       QString::fromLatin1(ions.value(in.byte() % ions.size())), count);
            ctx.SetOrpOffset(in.value());
            checkContext(ctx);
            break;
        }
        }
    }
    return 0;
}
