/*
 * Converts between potential and pH through a piecewise linear calibration, and builds that
 * calibration from buffer points. Points are collected and calculated in one set of arrays while
 * the conversions read a second, active set; committing copies the first over the second, and
 * loading a stored calibration fills both. A calibration therefore runs in the order reset,
 * recognise and add each point, calculate, check the status, commit. Recognition also leaves the
 * buffer's nominal value behind for the next point added.
 */
#include "phcalculator.h"

#include "bufferrecognition.h"
#include "measurementconstants.h"

#include <QDebug>

#include <cmath>
#include <initializer_list>

using namespace Measurement;

namespace {
constexpr float kDefaultSlope = -59.16f;  // mV/pH at 25 °C
constexpr float kSameBuffer = 1e-4f;      // pH: the same buffer value
constexpr float kMinPointDistanceMv = 5.0f;
constexpr float kMinPointDistancePh = 0.2f;
constexpr float kEqualAbscissaSlope = 1e20f;
constexpr float kMinPh = -2.0f;
constexpr float kMaxPh = 20.0f;
constexpr float kMaxPointMv = 10000.0f;   // far beyond any electrode potential

// All five slots are written: source entries below `count`, `fill` in the rest, and `fill`
// throughout when the source is null.
void copyIn(float *to, const float *from, int count, float fill)
{
    for (int i = 0; i < PhCalculator::kMaxPoints; ++i)
        to[i] = (from && i < count) ? from[i] : fill;
}

// True when the first `count` entries of every given array are finite numbers.
bool allFinite(std::initializer_list<const float *> arrays, int count)
{
    // A null array is skipped and so counts as finite, which matches copyIn() replacing it by fill
    // values.
    for (const float *a : arrays)
        for (int i = 0; a && i < count; ++i)
            if (!std::isfinite(a[i]))
                return false;
    return true;
}

// A null destination means the caller does not want that column; any other must have room for five
// floats, whatever the point count is.
void copyOut(float *to, const float *from)
{
    if (!to)
        return;
    for (int i = 0; i < PhCalculator::kMaxPoints; ++i)
        to[i] = from[i];
}
} // namespace

PhCalculator::PhCalculator()
    : m_averageSlope(0.0f),
      m_segmentCount(0),
      m_customBufferCount(kCustomBufferCount),
      m_customBuffers{},
      m_customBuffersSet(false),
      m_ph7Potential(0.0f),
      m_pointCount(0),
      m_pendingNominal(0.0f),
      m_useFirstCopy(false)
{
    for (int i = 0; i < kMaxPoints; ++i) {
        m_activeMv[i] = 0.0f;
        // A placeholder: while m_segmentCount is 0 the conversions use the default slope and do
        // not read these rows.
        m_activeSlope[i] = 1.0f;
        m_activeOffset[i] = 0.0f;
        m_activeTemperature[i] = 25.0f;
        m_activeBuffer[i] = 0.0f;
        m_activeNominal[i] = 0.0f;
        m_buffer[i] = 0.0f;
        m_mv[i] = 0.0f;
        m_temperature[i] = 25.0f;
        m_nominal[i] = 0.0f;
        m_slope[i] = 0.0f;
        m_offset[i] = 0.0f;
    }
}

float PhCalculator::phFromMv(int decimals, unsigned char &outOfRange, float mV, float temperature,
                             float isoPotential) const
{
    // Without a calibration, offset 0 and the default slope stay in force, so 0 mV reads as the
    // isopotential pH.
    const int n = m_segmentCount;
    float offset = 0.0f;
    float slope = kDefaultSlope;
    if (n > 0) {
        int k = 0;
        // Points are in ascending pH, so their potentials normally fall with the index. With 177,
        // 0, -177 and -296 mV, a reading of 50 stays in segment 0, -100 takes segment 1 and -250
        // segment 2; anything below -296 extends the last segment, n - 2. Row n - 1 must not be
        // chosen, as its slope is 0. One or two points leave only row 0.
        if (n >= 3 && !(mV >= m_activeMv[1])) {
            k = n - 2;
            for (int j = 1; j <= n - 2; ++j) {
                if (mV >= m_activeMv[j + 1]) {
                    k = j;
                    break;
                }
            }
        }
        offset = m_activeOffset[k];
        slope = m_activeSlope[k];
    }

    // A NaN potential passes through the segment search and is caught here, as is the zero slope
    // that would otherwise be a divisor.
    if (!std::isfinite(mV) || !isUsableTemperature(temperature) || !std::isfinite(isoPotential)
        || !std::isfinite(slope) || slope == 0.0f || !std::isfinite(offset)) {
        outOfRange = AboveRange;
        return float(kOutOfRangeValue);
    }

    // Scales the reading to the 25 °C at which slopes are held. With the default slope and
    // isopotential pH 7, -177.48 mV is 7 + 3 = pH 10.00 at 25 °C, but at 50 °C the factor 298.15 /
    // 323.15 = 0.9226 makes it pH 9.77.
    const float factor = float(kReferenceKelvin / (double(temperature) - kAbsoluteZero));
    float pH = isoPotential + (mV - offset) / slope * factor;
    if (!std::isfinite(pH)) {
        outOfRange = AboveRange;
        return float(kOutOfRangeValue);
    }
    pH = m_rounder.round(decimals, pH);
    outOfRange = pH < kMinPh ? BelowRange : (pH > kMaxPh ? AboveRange : InRange);
    return pH;
}

double PhCalculator::mvFromPh(double pH, double temperature) const
{
    if (!std::isfinite(pH) || !isUsableTemperature(temperature))
        return kOutOfRangeValue;
    const int n = m_segmentCount;
    // The bracket is the ideal slope at the temperature: 54.2 + 4.96 = 59.16 at 25 °C, so pH 4
    // gives 177.48 mV. This result is not rounded, unlike the calibrated one below.
    if (n == 0)
        return -(54.2 + 0.1984 * temperature) * (pH - 7.0);

    int k = -1;
    // Both ends are inclusive and the first match wins, so a pH equal to a shared buffer uses the
    // lower segment. A single point skips the loop and falls to row 0.
    for (int j = 0; j <= n - 2; ++j) {
        if (m_activeBuffer[j] <= pH && pH <= m_activeBuffer[j + 1]) {
            k = j;
            break;
        }
    }
    // Outside the buffers the nearest end segment is extended: with 4, 7 and 10, pH 12 uses
    // segment 1 and pH 2 segment 0.
    if (k < 0)
        k = (n > 2 && pH > m_activeBuffer[0] && pH >= m_activeBuffer[n - 1]) ? n - 2 : 0;

    // The temperature ratio is the inverse of the factor in phFromMv(). The pivot is fixed at pH
    // 7, as this method takes no isopotential point.
    const double mV = double(m_activeOffset[k])
        + ((temperature - kAbsoluteZero) / kReferenceKelvin) * (pH - 7.0) * double(m_activeSlope[k]);
    if (!std::isfinite(float(mV)))
        return kOutOfRangeValue;
    return m_rounder.round(1, float(mV));
}

float PhCalculator::recognizeBuffer(int group, int &status, unsigned char &outOfRange, float mV,
                                    float temperature, float isoPotential, float &nominalOut,
                                    int decimals)
{
    status = CalAccepted;
    float value = 0.0f;
    const bool usable = std::isfinite(mV) && isUsableTemperature(temperature);

    if (!usable || group < 0 || group == 3) {
        // Recognition off, or nothing to recognise from.
    } else if (group == 2) {
        const double perPh = 54.2 + 0.1984 * double(temperature);
        // Until custom buffers are set the count is 0, so the loop finds nothing and the reading
        // ends as not recognised.
        const int custom = m_customBuffersSet ? m_customBufferCount : 0;
        for (int i = 0; i < custom && i < kCustomBufferCount; ++i) {
            // Potential an ideal electrode would show in this buffer. For pH 4 at 25 °C it is
            // 177.48 mV, so readings strictly between 127.48 and 227.48 match. The loop does not
            // stop at a match, so where windows overlap the later buffer wins: with 4.0 and 4.5
            // held in that order, 160 mV gives 4.5.
            const double centre = (7.0 - double(m_customBuffers[i])) * perPh;
            if (centre - 50.0 < mV && mV < centre + 50.0) {
                status = CalBufferRecognised;
                value = m_customBuffers[i];
                nominalOut = value;
                m_pendingNominal = value;
            }
        }
    } else {
        const BufferTableEntry *table = usaBufferTable;
        int rows = kUsaBufferCount;
        if (group == 1) {
            table = dinBufferTable;
            rows = kDinBufferCount;
        } else if (group > 3) {
            rows = 1;
        }
        // Here too the last matching row wins. The value returned follows the temperature through
        // phAt(), while the nominal stays the row's fixed figure.
        for (int i = 0; i < rows; ++i) {
            if (table[i].lowerMv < mV && mV < table[i].upperMv) {
                status = CalBufferRecognised;
                nominalOut = table[i].nominalPh;
                m_pendingNominal = table[i].nominalPh;
                value = table[i].phAt(temperature);
            }
        }
    }

    // The pending nominal is cleared so that a point taken at its measured pH does not inherit the
    // nominal of an earlier buffer. nominalOut is left as the caller had it.
    if (status != CalBufferRecognised) {
        status = CalBufferNotRecognised;
        m_pendingNominal = 0.0f;
        return phFromMv(decimals, outOfRange, mV, temperature, isoPotential);
    }
    const float result = m_rounder.round(decimals, value);
    outOfRange = (result < kMinPh || result > kMaxPh) ? AboveRange : InRange;
    return result;
}

void PhCalculator::loadCalibration(const float *mV, const float *slope, const float *offset,
                                   float averageSlope, const float *temperature,
                                   const float *buffer, const float *nominal, int count)
{
    if (count < 0)
        count = 0;
    if (count > kMaxPoints)
        count = kMaxPoints;
    // One bad number discards the whole set, not just its row: with a count of 0 the copies below
    // fill every slot with defaults.
    if (!allFinite({mV, slope, offset, temperature, buffer}, count)) {
        qWarning() << "PhCalculator: stored calibration holds values that are not numbers;"
                   << "the default calibration is used";
        count = 0;
    }
    copyIn(m_activeMv, mV, count, 0.0f);
    copyIn(m_activeSlope, slope, count, 0.0f);
    copyIn(m_activeOffset, offset, count, 0.0f);
    copyIn(m_activeTemperature, temperature, count, 25.0f);
    copyIn(m_activeBuffer, buffer, count, 0.0f);
    copyIn(m_activeNominal, nominal, count, 0.0f);
    // Mirroring into the set in progress lets points be added to or edited in a stored calibration
    // without taking them all again.
    for (int i = 0; i < kMaxPoints; ++i) {
        m_mv[i] = m_activeMv[i];
        m_slope[i] = m_activeSlope[i];
        m_offset[i] = m_activeOffset[i];
        m_temperature[i] = m_activeTemperature[i];
        m_buffer[i] = m_activeBuffer[i];
        m_nominal[i] = m_activeNominal[i];
    }
    m_pointCount = count;
    m_segmentCount = count;
    // A stored average that is not a number stands for the Nernst slope.
    m_averageSlope = std::isfinite(averageSlope) ? averageSlope : kDefaultSlope;
}

void PhCalculator::resetCalibration()
{
    // Only the counts change. A zero m_segmentCount switches the conversions to the default at
    // once, without a commit; the average slope keeps its value until the next calculation or
    // load.
    m_pointCount = 0;
    m_segmentCount = 0;
}

bool PhCalculator::pointIsUsable(float mV, float temperature, float bufferValue) const
{
    return std::isfinite(mV) && std::fabs(mV) <= kMaxPointMv && isUsableTemperature(temperature)
        && std::isfinite(bufferValue) && bufferValue >= kMinPh && bufferValue <= kMaxPh;
}

bool PhCalculator::tooCloseToHeld(float mV, float bufferValue, int except) const
{
    // Being near in either potential or pH is enough to refuse. Against a held pH 7.0 at 0 mV, pH
    // 7.1 at -20 mV fails on pH and pH 8 at -4 mV fails on potential. `except` lets an edited
    // point skip itself; -1 matches no index.
    for (int k = 0; k < m_pointCount; ++k) {
        if (k == except)
            continue;
        if (std::fabs(mV - m_mv[k]) <= kMinPointDistanceMv
            || std::fabs(bufferValue - m_buffer[k]) <= kMinPointDistancePh)
            return true;
    }
    return false;
}

void PhCalculator::addCalibrationPoint(int &status, float mV, float temperature, float bufferValue)
{
    // Status is written only on refusal. A point that is taken leaves the caller's value in place,
    // so it must be initialised before the call.
    if (status == CalPhPointTooClose)
        return;
    if (!pointIsUsable(mV, temperature, bufferValue)) {
        status = CalPhPointTooClose;
        return;
    }
    // Replacement comes before the closeness test, which would refuse an equal buffer value, and
    // before the capacity test, so a point can be retaken when all five are held.
    for (int k = 0; k < m_pointCount; ++k) {
        if (std::fabs(bufferValue - m_buffer[k]) < kSameBuffer) {
            m_mv[k] = mV;
            m_temperature[k] = temperature;
            m_buffer[k] = bufferValue;
            return;
        }
    }
    // A sixth buffer has no slot: refused like a point that cannot be taken.
    if (tooCloseToHeld(mV, bufferValue, -1) || m_pointCount >= kMaxPoints) {
        status = CalPhPointTooClose;
        return;
    }
    addCalibrationPointUnchecked(mV, temperature, bufferValue);
}

bool PhCalculator::addCalibrationPointUnchecked(float mV, float temperature, float bufferValue)
{
    // Capacity and usability are tested again because this method can be called directly.
    if (m_pointCount >= kMaxPoints || !pointIsUsable(mV, temperature, bufferValue))
        return false;
    const int slot = m_pointCount;
    m_mv[slot] = mV;
    m_temperature[slot] = temperature;
    m_buffer[slot] = bufferValue;
    m_nominal[slot] = m_pendingNominal;
    // Zero until calculateCalibration() runs; phFromMv() answers a zero slope with 9999.
    m_slope[slot] = 0.0f;
    m_offset[slot] = 0.0f;
    ++m_pointCount;
    return true;
}

void PhCalculator::editCalibrationPoint(int &status, float oldValue, float newValue, float mV,
                                        float temperature)
{
    int k = -1;
    for (int j = 0; j < m_pointCount; ++j) {
        if (std::fabs(m_buffer[j] - oldValue) < kSameBuffer) {
            k = j;
            break;
        }
    }
    // An unknown old value changes nothing, and status is left as passed.
    if (k < 0)
        return;
    // Status is an input here: the remove code selects deletion, and the new value, potential and
    // temperature are then ignored.
    if (status == CalPhRemovePoint) {
        // Later rows move down one place, since the other loops expect the held points in rows 0
        // to m_pointCount - 1 without gaps.
        for (int j = k; j + 1 < m_pointCount; ++j) {
            m_buffer[j] = m_buffer[j + 1];
            m_mv[j] = m_mv[j + 1];
            m_temperature[j] = m_temperature[j + 1];
            m_nominal[j] = m_nominal[j + 1];
            m_slope[j] = m_slope[j + 1];
            m_offset[j] = m_offset[j + 1];
        }
        --m_pointCount;
        m_buffer[m_pointCount] = 0.0f;
        m_mv[m_pointCount] = 0.0f;
        m_nominal[m_pointCount] = 0.0f;
        m_slope[m_pointCount] = 0.0f;
        m_offset[m_pointCount] = 0.0f;
        return;
    }
    // The point is compared with the others but not with itself, so a small correction to its own
    // value is allowed.
    if (!pointIsUsable(mV, temperature, newValue) || tooCloseToHeld(mV, newValue, k)) {
        status = CalPhPointTooClose;
        return;
    }
    // The new value may break the ascending order, and the row's slope and offset still belong to
    // the old point; calculateCalibration() must run before a commit to restore both.
    m_buffer[k] = newValue;
    m_mv[k] = mV;
    m_temperature[k] = temperature;
}

void PhCalculator::sortCalibrationPoints()
{
    // Insertion sort: stable, at most five points.
    for (int i = 1; i < m_pointCount; ++i) {
        // Slope and offset are not moved with the row, so they are valid only after
        // calculateCalibration() has rewritten them.
        const float b = m_buffer[i], e = m_mv[i], t = m_temperature[i], nom = m_nominal[i];
        int j = i - 1;
        while (j >= 0 && m_buffer[j] > b) {
            m_buffer[j + 1] = m_buffer[j];
            m_mv[j + 1] = m_mv[j];
            m_temperature[j + 1] = m_temperature[j];
            m_nominal[j + 1] = m_nominal[j];
            --j;
        }
        m_buffer[j + 1] = b;
        m_mv[j + 1] = e;
        m_temperature[j + 1] = t;
        m_nominal[j + 1] = nom;
    }
}

void PhCalculator::calculateCalibration(int /*mode*/, int &status, float isoPotential)
{
    if (!std::isfinite(isoPotential))
        isoPotential = 7.0f;
    const int n = m_pointCount;
    if (n == 0) {
        // Nothing was taken: the default calibration stays.
        m_averageSlope = 100.0f;
        status = CalAccepted;
        return;
    }
    if (n == 1) {
        // One point cannot define a slope, so the default is assumed and only the offset is
        // fitted. For pH 4 at 180 mV, 25 °C and isopotential pH 7, the offset is 180 - 177.48 =
        // 2.52 mV.
        m_slope[0] = kDefaultSlope;
        m_offset[0] = float(double(m_mv[0])
                            - double(m_buffer[0] - isoPotential) * m_slope[0]
                                  * (double(m_temperature[0]) - kAbsoluteZero) / kReferenceKelvin);
        m_ph7Potential = m_offset[0] + (7.0f - isoPotential) * m_slope[0];
        m_averageSlope = 100.0f; // fewer than two points
        status = CalAccepted;
        return;
    }

    sortCalibrationPoints();
    double sum = 0.0;
    for (int i = 0; i <= n - 2; ++i) {
        // Each pH distance is weighted by its point's kelvin temperature, so buffers measured at
        // different temperatures share one line whose slope refers to 25 °C. With pH 4 at 174 mV
        // and pH 7 at 0 mV, both at 25 °C, x0 = -894.45 and x1 = 0, giving -174 * 298.15 / 894.45
        // = -58 mV/pH.
        const double x0 = double(m_buffer[i] - isoPotential) * (double(m_temperature[i]) - kAbsoluteZero);
        const double x1 = double(m_buffer[i + 1] - isoPotential)
            * (double(m_temperature[i + 1]) - kAbsoluteZero);
        // Stands in for an infinite slope when two points share an abscissa, avoiding a division
        // by zero; it throws the average far outside the accepted band below.
        double slope = kEqualAbscissaSlope;
        if (x1 != x0) {
            slope = double(m_mv[i + 1] - m_mv[i]) * kReferenceKelvin / (x1 - x0);
            if (!std::isfinite(slope) || std::fabs(slope) > kEqualAbscissaSlope)
                slope = kEqualAbscissaSlope;
        }
        m_slope[i] = float(slope);
        m_offset[i] = float(double(m_mv[i])
                            - double(m_buffer[i] - isoPotential) * slope
                                  * (double(m_temperature[i]) - kAbsoluteZero) / kReferenceKelvin);
        m_ph7Potential = float(double(m_offset[i]) + (7.0 - isoPotential) * slope);
        sum += slope;
    }
    // The last point starts no segment of its own.
    m_slope[n - 1] = 0.0f;
    m_offset[n - 1] = 0.0f;

    // Dividing by one percent of the Nernst slope gives a percentage: an average of -58 becomes
    // 98.04.
    const double average = (sum / (n - 1)) / -0.5916;
    // Written as a negation so that NaN is refused too. On refusal m_averageSlope keeps its
    // earlier value, but the segment slopes and offsets in progress are already overwritten, and
    // commitCalibration() does not test the status; the caller has to.
    if (!(std::fabs(average) >= 80.0 && std::fabs(average) <= 120.0)) {
        status = CalPhSlopeError;
        return;
    }
    m_averageSlope = float(average);
    status = CalAccepted;
}

void PhCalculator::commitCalibration()
{
    for (int i = 0; i < kMaxPoints; ++i) {
        m_activeMv[i] = m_mv[i];
        m_activeSlope[i] = m_slope[i];
        m_activeOffset[i] = m_offset[i];
        m_activeTemperature[i] = m_temperature[i];
        m_activeBuffer[i] = m_buffer[i];
        m_activeNominal[i] = m_nominal[i];
    }
    // This count puts the copied rows in force. It is the number of points, so the conversions
    // stop at segment n - 2 when there are two or more.
    m_segmentCount = m_pointCount;
}

void PhCalculator::getCalibrationPoints(int &count, float *mV, float *bufferValue, float *nominal,
                                        float *temperature) const
{
    count = m_pointCount;
    copyOut(mV, m_mv);
    copyOut(bufferValue, m_buffer);
    copyOut(nominal, m_nominal);
    copyOut(temperature, m_temperature);
}

void PhCalculator::getCalibrationResults(int &count, float *mV, float *buffer, float *nominal,
                                         float *slope, float *offset, float *temperature) const
{
    // Read from the active set, so it can differ from getCalibrationPoints() until a commit.
    count = m_segmentCount;
    copyOut(mV, m_activeMv);
    copyOut(buffer, m_activeBuffer);
    copyOut(nominal, m_activeNominal);
    copyOut(slope, m_activeSlope);
    copyOut(offset, m_activeOffset);
    copyOut(temperature, m_activeTemperature);
}

void PhCalculator::setCustomBuffers(const float *values, int count)
{
    m_customBufferCount = 0;
    for (int i = 0; i < kCustomBufferCount; ++i) {
        // A null array, an index past `count` and a non-finite entry are all treated as not given.
        const bool given = values && i < count && std::isfinite(values[i]);
        m_customBuffers[i] = given ? values[i] : 0.0f;
        if (given)
            m_customBufferCount = i + 1;
    }
    m_customBuffersSet = m_customBufferCount > 0;
}
