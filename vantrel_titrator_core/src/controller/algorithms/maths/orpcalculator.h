#pragma once

#include "decimalrounder.h"

// Redox (ORP) electrode arithmetic: the redox value is the measured potential plus a
// calibration offset; a one-point calibration against a standard solution sets the offset.
class OrpCalculator
{
public:
    OrpCalculator();

    // (mV + offset) rounded to `decimals`; outOfRange 1 above 2000, 2 below -2000. A potential
    // or offset that cannot be used gives 9999 flagged above the range.
    float valueFromMv(int decimals, unsigned char &outOfRange, float mV, float offset) const;
    // The offset := standard - mV at once; status 9 when the offset or the standard lies
    // beyond ±2000 mV (or cannot be used; the offset is then kept), else status 0 and
    // acceptedOffset := the offset.
    void calibrate(float &acceptedOffset, int &status, float standard, float mV);
    // The reference solution's potential at a temperature: for a measured potential strictly
    // between 160 and 280 mV, status 0, `offset` := the difference and the standard's potential
    // is returned; otherwise status 1 and the measured potential.
    float standardSolution(int &status, float &offset, float mV, float temperature);
    void resetCalibration() { m_offset = 0.0f; }

    float offset() const { return m_offset; }
    void setOffset(float offset);
    float standardTemperature() const { return m_standardTemperature; }

private:
    float m_offset;
    float m_standardTemperature;
    DecimalRounder m_rounder;
};
