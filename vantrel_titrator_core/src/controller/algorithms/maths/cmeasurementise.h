#pragma once

#include "measurementbase.h"

class CStabilityISE;

// Ion-selective measurement: the ion concentration of the raw potential through the
// ion-selective calculator's calibration, rounded to significant digits.
class CMeasurementIse : public MeasurementBase
{
    Q_OBJECT
public:
    explicit CMeasurementIse(CStabilityISE *stability, QObject *parent = nullptr);
    ~CMeasurementIse() override;

    void UpdateMeasurement() override;
    // The measurement's factor (1.0 from the meter).
    void SetIsoPotentialPoint(double value) override { m_factor = value; }
    double GetFactor() const { return m_factor; }
    // Decimals of the last concentration.
    int GetDecimals() const { return m_decimals; }

private:
    double m_factor;
    int m_decimals;
};
