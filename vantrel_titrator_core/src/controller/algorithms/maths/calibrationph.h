/*
 * Declares the pH member of the calibration family, which overrides the base's calculation, point,
 * result and loading operations but inherits Hook and the setters. The settings and the calculator
 * pointer live in the base, so both have to be put in place before these operations have an
 * effect.
 */
#pragma once

#include "calibrationbase.h"

// pH calibration over the attached pH calculator, at the stored temperature, isopotential
// point, buffer group and resolution.
class CalibrationPH : public CalibrationBase
{
    Q_OBJECT
public:
    explicit CalibrationPH(QObject *parent = nullptr);

    // With no calculator attached status is left as it was, so a caller should initialise it.
    void CalculateCalibration(int &status) override;
    void GetCalibrationPoints(int &count, float *mV, float *value, float *nominal,
                              float *temperature) override;
    void GetCalibrationResults(int &count, float *mV, float *buffer, float *nominal, float *slope,
                               float *offset, float *temperature) override;
    float GetAverageSlope() override;
    float RecognizeBuffer(int &status, unsigned char &outOfRange, float &nominal, float mV) override;
    void AddCalibrationPoint(int &status, float mV, float value) override;
    void EditCalibrationPoint(int &status, float oldValue, float newValue, float mV) override;
    void SortCalibrationPoints() override;
    void LoadCalibration(const float *mV, const float *slope, const float *offset,
                         float averageSlope, const float *temperature, const float *buffer,
                         const float *nominal, int count) override;
};
