#pragma once

#include "decimalrounder.h"

// pH electrode arithmetic: pH from a potential and mV from a pH through a multi-segment
// calibration normalised to 25 °C, recognition of calibration buffers, and the calibration
// itself (up to five buffer points, segment slopes and offsets, average slope in percent of the
// Nernst slope). Slopes are in mV/pH at 25 °C (-59.16 for a Nernstian electrode); offsets are a
// segment's mV at the isopotential point.
class PhCalculator
{
public:
    static constexpr int kMaxPoints = 5;
    static constexpr int kCustomBufferCount = 5;

    PhCalculator();

    // Measured pH rounded to `decimals`; outOfRange 2 below -2, 1 above 20, else 0. A potential
    // or temperature that cannot be used, or a calibration slope of 0, gives 9999 flagged above
    // the range.
    float phFromMv(int decimals, unsigned char &outOfRange, float mV, float temperature,
                   float isoPotential) const;
    // Potential of a pH through the active calibration (9999 for a pH or temperature that cannot
    // be used).
    double mvFromPh(double pH, double temperature) const;

    // Value of a calibration point: the recognised buffer's pH at the temperature (status 11,
    // nominalOut the buffer's nominal value) or the measured pH (status 7). Group 0 USA, 1 DIN,
    // 2 the custom buffers, 3 recognition off, above 3 the first USA buffer only.
    float recognizeBuffer(int group, int &status, unsigned char &outOfRange, float mV,
                          float temperature, float isoPotential, float &nominalOut, int decimals);

    // Installs a stored calibration (count entries of each array, at most five) as both the
    // active one and the one in progress; the average slope is stored unchanged.
    void loadCalibration(const float *mV, const float *slope, const float *offset,
                         float averageSlope, const float *temperature, const float *buffer,
                         const float *nominal, int count);
    // Starts a new calibration: no points; the default calibration is in force until the next
    // commit or load.
    void resetCalibration();
    // Accepts a point (status 8 when refused: too close to a held point, the calibration full,
    // or a potential, temperature or value that cannot be used). A held point of the same
    // buffer value is replaced. A caller's status of 8 makes the call do nothing.
    void addCalibrationPoint(int &status, float mV, float temperature, float bufferValue);
    // Without the closeness checks (still refused when full or unusable); true when added.
    bool addCalibrationPointUnchecked(float mV, float temperature, float bufferValue);
    // Finds the point of `oldValue`: with status 6 removes it, otherwise replaces its value,
    // potential and temperature (status 8 when the new point is too close to another).
    void editCalibrationPoint(int &status, float oldValue, float newValue, float mV,
                              float temperature);
    void sortCalibrationPoints();
    // Segment slopes and offsets (mode 0; mode 1 is treated as 0), average slope, acceptance:
    // status 0, or 2 for an average outside 80 to 120 %.
    void calculateCalibration(int mode, int &status, float isoPotential);
    void commitCalibration();

    int getCalPointCount() const { return m_pointCount; }
    int getSegmentCount() const { return m_segmentCount; }
    // The points in progress (arrays of five).
    void getCalibrationPoints(int &count, float *mV, float *bufferValue, float *nominal,
                              float *temperature) const;
    // The five rows of the active calibration (arrays of five) and its point count.
    void getCalibrationResults(int &count, float *mV, float *buffer, float *nominal, float *slope,
                               float *offset, float *temperature) const;
    float getAverageSlope() const { return m_averageSlope; }
    float getPh7Potential() const { return m_ph7Potential; }

    // The custom buffers of group 2 (at most five values); until they are set, group 2
    // recognises nothing.
    void setCustomBuffers(const float *values, int count);

    // Selection between the two copies of the active slopes and offsets; the copies are always
    // identical, so the flag only records the caller's choice.
    void setUseFirstCopy(bool first) { m_useFirstCopy = first; }
    void clearUseFirstCopy() { m_useFirstCopy = false; }
    bool usesFirstCopy() const { return m_useFirstCopy; }

private:
    bool pointIsUsable(float mV, float temperature, float bufferValue) const;
    bool tooCloseToHeld(float mV, float bufferValue, int except) const;

    // Active calibration.
    float m_activeMv[kMaxPoints];
    float m_activeSlope[kMaxPoints];
    float m_activeOffset[kMaxPoints];
    float m_activeTemperature[kMaxPoints];
    float m_activeBuffer[kMaxPoints];
    float m_activeNominal[kMaxPoints];
    float m_averageSlope;
    int m_segmentCount;
    int m_customBufferCount;
    float m_customBuffers[kCustomBufferCount];
    bool m_customBuffersSet;

    // Calibration in progress.
    float m_buffer[kMaxPoints];
    float m_mv[kMaxPoints];
    float m_temperature[kMaxPoints];
    float m_nominal[kMaxPoints];
    float m_slope[kMaxPoints];
    float m_offset[kMaxPoints];
    float m_ph7Potential;
    int m_pointCount;
    float m_pendingNominal; // nominal of the recognised buffer, for the next point taken

    bool m_useFirstCopy;
    DecimalRounder m_rounder;
};
