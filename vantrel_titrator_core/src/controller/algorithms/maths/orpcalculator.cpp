/*
 * Adds a calibration offset to a redox potential and flags results beyond ±2000 mV. The conversion
 * uses the offset its caller passes, not the stored one, so a newly calibrated offset counts only
 * once it is handed back in.
 */
#include "orpcalculator.h"

#include "measurementconstants.h"

#include <cmath>

using namespace Measurement;

namespace {
constexpr float kMaxRedoxMv = 2000.0f;
constexpr float kMaxOffsetMv = 2000.1f;
} // namespace

OrpCalculator::OrpCalculator() : m_offset(0.0f), m_standardTemperature(25.0f) {}

void OrpCalculator::setOffset(float offset)
{
    m_offset = std::isfinite(offset) ? offset : 0.0f;
}

float OrpCalculator::valueFromMv(int decimals, unsigned char &outOfRange, float mV,
                                 float offset) const
{
    const float sum = mV + offset;
    // Testing the sum catches a NaN or infinity in either operand.
    if (!std::isfinite(sum)) {
        outOfRange = AboveRange;
        return float(kOutOfRangeValue);
    }
    const float value = m_rounder.round(decimals, sum);
    // The range is judged on the rounded value, so the flag agrees with the number shown.
    outOfRange = value > kMaxRedoxMv ? AboveRange : (value < -kMaxRedoxMv ? BelowRange : InRange);
    return value;
}

void OrpCalculator::calibrate(float &acceptedOffset, int &status, float standard, float mV)
{
    const float offset = standard - mV;
    if (!std::isfinite(offset) || !std::isfinite(standard)) {
        status = CalRedoxOutOfRange;
        return;
    }
    m_offset = offset;
    const float reading = mV + offset;
    if (std::fabs(offset) > kMaxOffsetMv || reading > kMaxRedoxMv || reading < -kMaxRedoxMv) {
        status = CalRedoxOutOfRange;
        return;
    }
    acceptedOffset = offset;
    status = CalAccepted;
}

float OrpCalculator::standardSolution(int &status, float &offset, float mV, float temperature)
{
    // The negated comparison also turns away a NaN potential.
    if (!(mV > 160.0f && mV < 280.0f) || !isUsableTemperature(temperature)) {
        status = CalNeutral;
        return mV;
    }
    const double t = temperature;
    // At 25 °C this gives 437.8154 - 15.4549 - 2.84 = 419.52 mV, so a measured 220 mV yields an
    // offset of about 199.5.
    const float standard = float(437.8154 - 0.618195 * t - 0.004544 * t * t);
    offset = standard - mV;
    m_standardTemperature = temperature;
    status = CalAccepted;
    return standard;
}
