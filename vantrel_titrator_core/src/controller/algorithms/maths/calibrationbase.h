#pragma once

#include "decimalrounder.h"

#include <QObject>

class OrpCalculator;
class PhCalculator;

// Virtual calibration operations over a pH or redox calculator attached from outside (not
// owned). The base does nothing and returns 0; CalibrationPH drives the pH calculator.
class CalibrationBase : public QObject
{
    Q_OBJECT
public:
    explicit CalibrationBase(QObject *parent = nullptr);

    virtual void CalculateCalibration(int &status);
    // Arrays of five.
    virtual void GetCalibrationPoints(int &count, float *mV, float *value, float *nominal,
                                      float *temperature);
    virtual void GetCalibrationResults(int &count, float *mV, float *buffer, float *nominal,
                                       float *slope, float *offset, float *temperature);
    virtual float GetAverageSlope();
    virtual float RecognizeBuffer(int &status, unsigned char &outOfRange, float &nominal, float mV);
    virtual void AddCalibrationPoint(int &status, float mV, float value);
    virtual void EditCalibrationPoint(int &status, float oldValue, float newValue, float mV);
    virtual void SortCalibrationPoints();
    virtual void LoadCalibration(const float *mV, const float *slope, const float *offset,
                                 float averageSlope, const float *temperature, const float *buffer,
                                 const float *nominal, int count);
    virtual void Hook();

    void SetTemperature(double celsius);
    void SetTemperature(double celsius, int flag);
    void SetIsoPotentialPoint(double pH) { m_isoPotentialPoint = pH; }
    void SetBufferGroup(unsigned char group) { m_bufferGroup = group; }
    // 0 to 4; any other index is ignored.
    void SetResolutionIndex(int index);
    // 0.001 -> 3, 0.01 -> 2, 0.1 -> 1 (each within 1e-4), else 0.
    void SetResolution(float step);
    // Attaching selects the calculator's first copy of its active slopes and offsets.
    void AttachPhCalculator(PhCalculator *calculator);
    void AttachOrpCalculator(OrpCalculator *calculator) { m_orpCalc = calculator; }
    // Clears the pH calculator's calibration in progress and the redox offset, for whichever
    // calculators are attached.
    void Reset();

    double temperature() const { return m_temperature; }
    int resolutionIndex() const { return m_resolutionIndex; }
    float recognitionResult() const { return m_recognitionResult; }

protected:
    double m_temperature;
    double m_isoPotentialPoint;
    unsigned char m_bufferGroup;
    int m_temperatureFlag;
    int m_spare1;
    int m_resolutionIndex;
    int m_spare2;
    OrpCalculator *m_orpCalc;
    PhCalculator *m_phCalc;
    float m_recognitionResult;
    DecimalRounder m_rounder;
};
