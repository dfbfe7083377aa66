#pragma once

#include "decimalrounder.h"

#include <QObject>

class CStability;
class IseCalculator;
class OrpCalculator;
class PhCalculator;

// What the three electrode measurements share: the raw potential and the temperature in, the
// displayed value, the potential shown with it, the stable flag and the out-of-range code out.
// While a reading is unstable the value is the one just computed and the potential the raw one;
// once stable both are the averages the stability criterion holds.
class MeasurementBase : public QObject
{
    Q_OBJECT
public:
    enum ProbeKind { PhProbe = 0, IseProbe = 1, RedoxProbe = 2 };

    // The criterion is not owned.
    explicit MeasurementBase(CStability *stability, QObject *parent = nullptr);
    ~MeasurementBase() override;

    virtual void UpdateMeasurement();
    virtual void Hook();
    virtual void SetIsoPotentialPoint(double value);
    virtual void SetBufferGroup(int group);
    virtual void SetOffset(float offset);
    virtual int GetCalPointCount() const;
    virtual double Get_Mv_From_pH(double pH, double temperature) const;
    virtual float GetOffset() const;
    virtual double GetMeasuredValue();
    virtual int GetBufferGroup() const;
    virtual double GetIsoPotentialPoint() const;

    void SetRawMv(double mV) { m_rawMv = mV; }
    double GetRawMv() const { return m_rawMv; }
    // Stores the temperature (°C) and clears the temperature flag.
    void SetTemperature(double celsius);
    void SetTemperature(double celsius, int flag);
    double GetTemperature() const { return m_temperature; }
    int GetTemperatureFlag() const { return m_temperatureFlag; }

    // 0 to 4; any other index leaves it unchanged.
    void SetResolutionIndex(int index);
    // 0.001 -> 3 decimals, 0.01 -> 2, 0.1 -> 1 (each within 1e-4), anything else -> 0.
    void SetDisplayResolution(float step);
    int GetResolutionIndex() const { return m_resolutionIndex; }

    int GetProbeKind() const { return m_probeKind; }
    int IsStable() const { return m_isStable ? 1 : 0; }
    int IsOutOfRange() const { return m_outOfRange != 0 ? 1 : 0; }
    int GetOutOfRangeCode() const { return m_outOfRange; }
    bool IsAboveRange() const { return m_outOfRange == 1; }
    bool IsBelowRange() const { return m_outOfRange == 2; }
    // The potential shown with the value; a value in [-0.04999, 0) becomes 1e-6.
    double GetStableMv();
    double GetFilteredMv() const { return m_filteredMv; }

    int RunStabilityCheck(double value, double mV);
    void ResetStability();

    void SetSpareMode(int mode) { m_spareMode = mode; }
    int GetSpareMode() const { return m_spareMode; }
    void SetSpareSlope(float slope) { m_spareSlope = slope; }
    float GetSpareSlope() const { return m_spareSlope; }

    void SetCalPointCount(int count) { m_calPointCount = count; }
    void SetOutOfRangeCode(unsigned char code) { m_outOfRange = code; }

    PhCalculator *phCalculator() const { return m_phCalc; }
    IseCalculator *iseCalculator() const { return m_iseCalc; }
    OrpCalculator *orpCalculator() const { return m_orpCalc; }

public slots:
    void Update_Measurement();

protected:
    // One evaluation: the value and its out-of-range code from the kind's calculator, then the
    // stability check. A non-finite potential is a reading that cannot be evaluated: shown as
    // 9999 with the potential 9999, never stable, the criterion restarted.
    void evaluate(double value, unsigned char outOfRange);
    // A value in [-0.04999, 0) is shown as 1e-6.
    static bool isSmallNegative(double value);

    double m_rawMv;
    double m_temperature;
    int m_temperatureFlag;
    int m_resolutionIndex;
    int m_probeKind;
    int m_spareMode;
    float m_spareSlope;
    double m_measuredValue;
    double m_filteredMv;
    bool m_isStable;
    CStability *m_stability;
    unsigned char m_outOfRange;
    int m_calPointCount;
    IseCalculator *m_iseCalc;
    OrpCalculator *m_orpCalc;
    PhCalculator *m_phCalc;
    DecimalRounder m_rounder;
};
