#pragma once

#include <cmath>

// Values shared by the electrode arithmetic: sentinels, calibration status codes and the
// validity of a temperature.
namespace Measurement {

// The value of a reading outside its electrode's range (and of a reading that cannot be
// computed: a non-finite potential or temperature, a temperature without a probe, a zero slope).
constexpr double kOutOfRangeValue = 9999.0;
// Returned by the measurement context for a probe type that is none of pH, ion-selective, redox.
constexpr double kOtherProbeValue = -100000.0;
// A temperature of this or more means no probe is connected.
constexpr double kNoProbeTemperature = 125.0;
constexpr double kAbsoluteZero = -273.15;
// Slopes are normalised to 25 °C.
constexpr double kReferenceKelvin = 298.15;
constexpr double kNernstSlope = 59.16; // mV per decade at 25 °C

// Out-of-range codes of a reading.
enum OutOfRange : unsigned char { InRange = 0, AboveRange = 1, BelowRange = 2 };

// Calibration status codes.
enum CalibrationStatus {
    CalAccepted = 0,
    CalNeutral = 1,
    CalPhSlopeError = 2,
    CalPhSlopePercentError = 3,
    CalPhRemovePoint = 6,
    CalIseSlopeError = 6,
    CalBufferNotRecognised = 7,
    CalIseHandSlopeError = 7,
    CalPhPointTooClose = 8,
    CalRedoxOutOfRange = 9,
    CalIsePointTooClose = 10,
    CalBufferRecognised = 11,
    CalIseRemovePoint = 12,
};

// A temperature that the arithmetic can use: finite, above absolute zero, below the no-probe mark.
inline bool isUsableTemperature(double celsius)
{
    return std::isfinite(celsius) && celsius > kAbsoluteZero && celsius < kNoProbeTemperature;
}

} // namespace Measurement
