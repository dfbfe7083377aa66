/*
 * Declares the pH kind of measurement, which adds an isopotential point and a buffer group to the
 * base state. Its setters only store, so a new isopotential point takes effect at the next
 * UpdateMeasurement().
 */
#pragma once

#include "measurementbase.h"

class CStabilityPH;

// pH measurement: the pH of the raw potential through the pH calculator's calibration.
class CMeasurementPH : public MeasurementBase
{
    Q_OBJECT
public:
    explicit CMeasurementPH(CStabilityPH *stability, QObject *parent = nullptr);
    ~CMeasurementPH() override;

    void UpdateMeasurement() override;
    void Hook() override;
    void SetIsoPotentialPoint(double value) override { m_isoPotentialPoint = value; }
    // UpdateMeasurement() does not read the group.
    void SetBufferGroup(int group) override { m_bufferGroup = group; }
    int GetCalPointCount() const override;
    double Get_Mv_From_pH(double pH, double temperature) const override;
    // Small negative values are returned unchanged, unlike in the redox measurement.
    double GetMeasuredValue() override { return m_measuredValue; }
    int GetBufferGroup() const override { return m_bufferGroup; }
    double GetIsoPotentialPoint() const override { return m_isoPotentialPoint; }

private:
    double m_isoPotentialPoint;
    int m_bufferGroup; // 0 USA set, 1 DIN set
};
