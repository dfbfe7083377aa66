#pragma once

#include "measurementbase.h"

class CStabilityORP;

// Redox measurement: the raw potential plus the redox calculator's offset.
class CMeasurementOrp : public MeasurementBase
{
    Q_OBJECT
public:
    explicit CMeasurementOrp(CStabilityORP *stability, QObject *parent = nullptr);
    ~CMeasurementOrp() override;

    void UpdateMeasurement() override;
    void SetOffset(float offset) override;
    float GetOffset() const override;
    // A value in [-0.04999, 0) is returned as 1e-6 and stored so.
    double GetMeasuredValue() override;
};
