/*
 * Turns electrode potentials into ion concentrations through a piecewise line of mV against log10
 * of concentration, and builds that line from measured standards. Points gather in the working
 * set, calculateCalibration sorts them and derives a slope and intercept per segment, and
 * commitCalibration copies the result to the active set. concentrationFromMv takes its line from
 * the active set, so a calibration in progress does not disturb readings. The order is therefore
 * add, calculate, check the status, commit.
 */
#include "isecalculator.h"

#include "measurementconstants.h"

#include <QDebug>

#include <cmath>

using namespace Measurement;

namespace {
constexpr float kSlopeSentinel = 9999.0f;     // segment over a zero standard or equal logarithms
constexpr double kMaxSlope = 199.0;           // mV per decade
constexpr double kMinPointDistanceMv = 5.0;
constexpr double kMinPointDistanceRatio = 0.2;
constexpr float kMinConcentration = 1e-4f;
constexpr float kMaxConcentration = 6e7f;
constexpr float kMaxInRange = 19999.0f;
constexpr double kMaxPointMv = 10000.0;
const char kDefaultIon[] = "Ammonia (NH3)";

// Names are looked up byte for byte. No entry has charge 0, which defaultSlope relies on when it
// divides.
const QMap<QByteArray, int> &ionTable()
{
    static const QMap<QByteArray, int> table = {
        {"Ammonia (NH3)", 1},           {"Ammonium (NH4+)", 1},
        {"Bromide (Br-)", -1},          {"Cadmium (Cd2+)", 2},
        {"Calcium (Ca2+)", 2},          {"Carbon Dioxide (CO2)", 1},
        {"Chloride (Cl-)", -1},         {"Chlorine (Cl2)", 2},
        {"Copper (Cu2+)", 2},           {"Cyanide (CN-)", -1},
        {"Fluoride (F-)", -1},          {"Fluoroborate (BF4-)", -1},
        {"Iodide (I-)", -1},            {"Lead (Pb2+)", 2},
        {"Nitrate (NO3-)", -1},         {"Potassium (K+)", 1},
        {"Silver (Ag+)", 1},            {"Sodium (Na+)", 1},
        {"Sulfide (S2-)", -2},          {"Surfactant", 1},
        {"Thiocyanate (SCN-)", -1},     {"Monovalent Anion (X-)", -1},
        {"Monovalent Cation (X+)", 1},  {"Divalent Anion (X2-)", -2},
        {"Divalent Cation (X2+)", 2},
    };
    return table;
}

constexpr float kNoIntercept = -1e38f; // intercept of a segment over a zero standard

// value as a float, or the fallback when it does not fit.
float finiteOr(double value, float fallback)
{
    const float f = float(value);
    return std::isfinite(f) ? f : fallback;
}

void copyIn(float *to, const float *from, int count, float fill)
{
    for (int i = 0; i < IseCalculator::kMaxPoints; ++i)
        to[i] = (from && i < count) ? from[i] : fill;
}
} // namespace

IseCalculator::IseCalculator()
    : m_lastAddedStandard(0.0f),
      m_blankValue(0.0f),
      m_activeCount(0),
      m_activeAverageSlope(0.0f),
      m_workingCount(0),
      m_workingAverageSlope(0.0f),
      m_editFlag(false),
      m_ionName(kDefaultIon)
{
    clearSet(m_active);
    clearSet(m_working);
}

int IseCalculator::chargeOf(const QByteArray &name, bool *known)
{
    const auto it = ionTable().constFind(name);
    if (known)
        *known = it != ionTable().constEnd();
    return it != ionTable().constEnd() ? it.value() : 1;
}

QList<QByteArray> IseCalculator::ionNames()
{
    return ionTable().keys();
}

int IseCalculator::charge() const
{
    return chargeOf(m_ionName);
}

// The sign follows the charge: with 59.16 mV per decade, a charge of 2 gives 29.58 and a charge of
// -1 gives -59.16.
float IseCalculator::defaultSlope() const
{
    return float(kNernstSlope / charge());
}

void IseCalculator::clearSet(PointSet &set) const
{
    const float slope = defaultSlope();
    for (int i = 0; i < kMaxPoints; ++i) {
        set.e0[i] = 0.0f;
        set.slope[i] = slope;
        set.temperature[i] = 0.0f;
        set.standard[i] = 0.0f;
        set.mV[i] = 0.0f;
        set.tag[i] = 0;
    }
}

bool IseCalculator::setIonName(const QByteArray &name)
{
    bool known = false;
    chargeOf(name, &known);
    if (!known) {
        qWarning() << "IseCalculator: unknown ion" << name << "- keeping" << m_ionName;
        return false;
    }
    m_ionName = name;
    const float slope = defaultSlope();
    if (m_activeCount == 0)
        for (float &s : m_active.slope)
            s = slope;
    if (m_workingCount == 0)
        for (float &s : m_working.slope)
            s = slope;
    return true;
}

float IseCalculator::concentrationFromMv(int n, unsigned char &outOfRange, int tflag, double mV,
                                         double temperature, double factor, int bflag,
                                         int &decimals, float &slopeUsed) const
{
    decimals = 0;
    const double kelvin = tflag ? temperature - kAbsoluteZero : kReferenceKelvin;

    // Segment k runs from point k to point k + 1, with standards ascending. The search goes down
    // from the last segment to the first one whose start the reading has passed; the second branch
    // does the same for falling potentials. With points at 0, 59 and 118 mV, 70 mV gives segment 1
    // and -5 mV leaves k at 0, so readings outside the points extend the nearest segment.
    int k = 0;
    const int na = m_activeCount;
    if (na >= 2) {
        if (m_active.mV[0] < m_active.mV[1]) {
            for (int j = na - 2; j >= 1; --j)
                if (m_active.mV[j] <= mV) {
                    k = j;
                    break;
                }
        } else if (m_active.mV[0] > m_active.mV[1]) {
            for (int j = na - 2; j >= 1; --j)
                if (mV <= m_active.mV[j]) {
                    k = j;
                    break;
                }
        }
    }
    const float slope = m_active.slope[k];
    slopeUsed = slope;
    if (!std::isfinite(mV) || !std::isfinite(slope) || slope == 0.0f
        || !std::isfinite(m_active.e0[k]) || (tflag && !isUsableTemperature(temperature))) {
        outOfRange = AboveRange;
        return float(kOutOfRangeValue);
    }

    // The slope is scaled by kelvin over the reference temperature; without compensation the two
    // cancel. x is in decades: with e0 0, slope 59.16 and 118.32 mV it is 2, and the exponential
    // on the next line, with ln 10 as its factor, gives 100.
    const float x = float((mV - m_active.e0[k]) * kReferenceKelvin / (double(slope) * kelvin));
    float c = std::exp(x * 2.302585f);
    if (tflag == 1 && std::isfinite(factor))
        c = float(c * factor);
    if (bflag && na > 2)
        c -= m_blankValue;
    // An overflowed exponential times a factor of 0 is not a number, and would slip through both
    // limit comparisons below.
    if (std::isnan(c)) {
        outOfRange = AboveRange;
        return float(kOutOfRangeValue);
    }
    if (c < kMinConcentration)
        c = 0.0f;
    if (c > kMaxConcentration)
        c = kMaxConcentration;
    m_rounder.roundSignificant(c, decimals, n);
    // The limit is tested on the rounded value: 19960 to three significant digits becomes 20000
    // and is flagged above the range.
    outOfRange = c < 0.0f ? BelowRange : (c > kMaxInRange ? AboveRange : InRange);
    return c;
}

void IseCalculator::loadCalibration(const float *e0, const float *slope, const float *mV,
                                    float averageSlope, const float *temperature,
                                    const float *standard, const QByteArray &ionName, int count)
{
    if (count < 0)
        count = 0;
    if (count > kMaxPoints)
        count = kMaxPoints;
    setIonName(ionName);
    for (const float *a : {e0, slope, mV, temperature, standard})
        for (int i = 0; a && i < count; ++i)
            if (!std::isfinite(a[i])) {
                qWarning() << "IseCalculator: stored calibration holds values that are not"
                           << "numbers; the default calibration is used";
                count = 0;
                averageSlope = 0.0f;
                break;
            }
    copyIn(m_working.e0, e0, count, 0.0f);
    copyIn(m_working.slope, slope, count, defaultSlope());
    copyIn(m_working.mV, mV, count, 0.0f);
    copyIn(m_working.temperature, temperature, count, 0.0f);
    copyIn(m_working.standard, standard, count, 0.0f);
    for (int &t : m_working.tag)
        t = 0;
    m_workingCount = count;
    m_workingAverageSlope = std::isfinite(averageSlope) ? averageSlope : defaultSlope();
    commitCalibration();
}

void IseCalculator::resetCalibration()
{
    clearSet(m_active);
    clearSet(m_working);
    m_activeAverageSlope = 0.0f;
    m_activeCount = 0;
    m_workingCount = 0;
}

void IseCalculator::clearCalibrationPoints()
{
    clearSet(m_working);
    m_workingCount = 0;
}

void IseCalculator::addCalibrationPoint(int tag, int &status, double mV, double temperature,
                                        float standard)
{
    m_editFlag = false;
    // status is read as well as written: a refusal left over from an earlier call blocks the new
    // point, so the caller resets it first. Accepting a point leaves status unchanged.
    if (status == CalIsePointTooClose)
        return;
    if (!std::isfinite(mV) || std::fabs(mV) > kMaxPointMv || !isUsableTemperature(temperature)
        || !std::isfinite(standard) || !(standard > 0.0f)) {
        status = CalIsePointTooClose;
        return;
    }
    const int held = m_workingCount < kMaxPoints ? m_workingCount : kMaxPoints;
    for (int k = 0; k < held; ++k) {
        const double ck = m_working.standard[k];
        // The 20 % band is measured from the held standard, so the order of entry matters: with 10
        // held, 8.2 is refused (1.8 < 2), but with 8.2 held, 10 passes (1.8 > 1.64), provided the
        // potentials differ by 5 mV or more.
        if (std::fabs(mV - m_working.mV[k]) < kMinPointDistanceMv
            || std::fabs(double(standard) - ck) < ck * kMinPointDistanceRatio) {
            status = CalIsePointTooClose;
            return;
        }
    }
    // With six points held the slot wraps to 0 and the count goes back to 1, which hides the five
    // older entries behind it. The new point has still been compared with all six.
    const int slot = m_workingCount % kMaxPoints;
    m_working.mV[slot] = float(mV);
    m_working.temperature[slot] = float(temperature);
    m_working.standard[slot] = standard;
    m_working.tag[slot] = tag;
    // Sorting moves points between slots, so dropLastAddedPoint finds this one by its standard,
    // not by its position.
    m_lastAddedStandard = standard;
    m_workingCount = m_workingCount < kMaxPoints ? m_workingCount + 1 : 1;
}

void IseCalculator::dropLastAddedPoint()
{
    if (m_editFlag)
        return;
    for (int k = 0; k < m_workingCount; ++k) {
        if (m_working.standard[k] != m_lastAddedStandard)
            continue;
        // Slopes and intercepts are not shifted with the points, since they belong to pairs of
        // neighbours; calculateCalibration has to derive them again before a commit.
        for (int j = k; j + 1 < m_workingCount; ++j) {
            m_working.standard[j] = m_working.standard[j + 1];
            m_working.mV[j] = m_working.mV[j + 1];
            m_working.temperature[j] = m_working.temperature[j + 1];
            m_working.tag[j] = m_working.tag[j + 1];
        }
        const int last = m_workingCount - 1;
        m_working.standard[last] = 0.0f;
        m_working.mV[last] = 0.0f;
        m_working.temperature[last] = 0.0f;
        m_working.tag[last] = 0;
        m_working.e0[last] = 0.0f;
        m_working.slope[last] = defaultSlope();
        --m_workingCount;
        return;
    }
}

float IseCalculator::calculateCalibration(int &status)
{
    const int n = m_workingCount;
    PointSet &w = m_working;

    if (n < 2) {
        if (w.standard[0] > 0.0f) {
            m_workingCount = 1;
            w.slope[0] = defaultSlope();
            // A single point fixes the intercept through the default slope: 100 mV at standard 10
            // with slope 59.16 gives 100 - 59.16 = 40.84.
            w.e0[0] = finiteOr(double(w.mV[0]) - w.slope[0] * std::log10(double(w.standard[0])),
                               kNoIntercept);
        } else if (w.standard[0] != 0.0f) {
            // A negative standard (only a stored calibration can hold one).
            status = CalIsePointTooClose;
            dropLastAddedPoint();
            return 0.0f;
        }
    } else {
        // Ascending standards; potential, temperature and tag move with them.
        for (int i = 1; i < n; ++i) {
            const float c = w.standard[i], e = w.mV[i], t = w.temperature[i];
            const int tag = w.tag[i];
            int j = i - 1;
            while (j >= 0 && w.standard[j] > c) {
                w.standard[j + 1] = w.standard[j];
                w.mV[j + 1] = w.mV[j];
                w.temperature[j + 1] = w.temperature[j];
                w.tag[j + 1] = w.tag[j];
                --j;
            }
            w.standard[j + 1] = c;
            w.mV[j + 1] = e;
            w.temperature[j + 1] = t;
            w.tag[j + 1] = tag;
        }
        for (int i = 0; i <= n - 2; ++i) {
            const double ci = w.standard[i];
            // ln0 and ln1 are decimal logarithms, so the slope comes out per decade. The reference
            // temperature cancels: 100 mV at 1 and 158 mV at 10 give (100 - 158) / (0 - 1) = 58,
            // with intercept 100.
            const double ln0 = ci > 0.0 ? std::log10(ci) : 0.0;
            const double ln1 = w.standard[i + 1] > 0.0f ? std::log10(double(w.standard[i + 1])) : 0.0;
            // The sentinel leads to refusal below: the slopes must share a sign, so even averaged
            // over five segments it leaves about 2000, far beyond kMaxSlope.
            double slope = kSlopeSentinel;
            if (ci > 0.0 && ln0 != ln1)
                slope = double(w.mV[i] - w.mV[i + 1]) * kReferenceKelvin
                    / (kReferenceKelvin * ln0 - kReferenceKelvin * ln1);
            if (!std::isfinite(float(slope)))
                slope = kSlopeSentinel;
            w.slope[i] = float(slope);
            w.e0[i] = ci > 0.0 ? finiteOr(double(w.mV[i]) - slope * ln0, kNoIntercept)
                               : finiteOr(double(w.mV[i]) - 1e38, kNoIntercept);
        }
        // After sorting, the smallest standard is in entry 0, so this one test covers the whole
        // set.
        if (!(w.standard[0] > 0.0f)) {
            status = CalIsePointTooClose;
            dropLastAddedPoint();
            return 0.0f;
        }
        if (n > 2) {
            for (int i = 1; i <= n - 2; ++i) {
                // A curve that turns back gives two concentrations for one potential: 0, 59 and 40
                // mV make a rising and then a falling segment. The product is not positive for a
                // slope of 0 either.
                if (!(w.slope[i] * w.slope[0] > 0.0f)) {
                    status = CalIseSlopeError;
                    dropLastAddedPoint();
                    return 0.0f;
                }
            }
        }
    }

    const int count = m_workingCount;
    double average = w.slope[0];
    if (count >= 3) {
        double sum = 0.0;
        for (int i = 0; i < count - 1; ++i)
            sum += w.slope[i];
        average = sum / (count - 1);
    }
    // Stored before the check, so a refused average can still be read through workingAverageSlope,
    // and it is also returned.
    m_workingAverageSlope = float(average);
    // A slope of 0 has no sign: it is as wrong for the ion as a slope of the wrong sign.
    if (!(charge() * average > 0.0) || std::fabs(average) > kMaxSlope) {
        status = CalIseSlopeError;
        dropLastAddedPoint();
    } else {
        status = CalAccepted;
    }
    return float(average);
}

// Copies the working set as it stands, so its slopes and intercepts must be in place beforehand,
// either calculated or loaded.
void IseCalculator::commitCalibration()
{
    m_active = m_working;
    m_activeCount = m_workingCount;
    m_activeAverageSlope = m_workingAverageSlope;
}

void IseCalculator::getCalibrationResults(int &count, float *mV, float *standard, float *tag,
                                          float *slope, float *e0, float *temperature,
                                          int rows) const
{
    int n = m_activeCount < rows ? m_activeCount : rows;
    if (n < 0)
        n = 0;
    // Row i carries the slope and intercept of the segment from point i to the next, so with
    // several points the last row has no segment of its own. Null arrays are skipped.
    for (int i = 0; i < n; ++i) {
        if (mV)
            mV[i] = m_active.mV[i];
        if (standard)
            standard[i] = m_active.standard[i];
        if (tag)
            tag[i] = float(m_active.tag[i]);
        if (slope)
            slope[i] = m_active.slope[i];
        if (e0)
            e0[i] = m_active.e0[i];
        if (temperature)
            temperature[i] = m_active.temperature[i];
    }
    count = n;
}
