/*
 * Keeps the inputs of an electrode reading (raw potential, temperature, resolution) and turns a
 * computed value into the displayed one. The path runs through evaluate(): it records the range
 * code, hands the value and raw potential to the stability criterion, which writes the displayed
 * value and filtered potential through pointers, and then overrides the result of an out-of-range
 * reading. The virtual methods are neutral defaults that do nothing or return zero, except the
 * getter of the measured value.
 */
#include "measurementbase.h"

#include "cstability.h"
#include "measurementconstants.h"

#include "decimalrounder.h"

#include <cmath>

MeasurementBase::MeasurementBase(CStability *stability, QObject *parent)
    : QObject(parent),
      m_rawMv(0.0),
      m_temperature(25.0),
      m_temperatureFlag(0),
      m_resolutionIndex(3),
      m_probeKind(PhProbe),
      m_spareMode(0),
      m_spareSlope(0.0f),
      m_measuredValue(0.0),
      m_filteredMv(0.0),
      m_isStable(false),
      m_stability(stability),
      m_outOfRange(0),
      m_calPointCount(0),
      m_iseCalc(nullptr),
      m_orpCalc(nullptr),
      m_phCalc(nullptr)
{
}

MeasurementBase::~MeasurementBase() = default;

void MeasurementBase::UpdateMeasurement() {}
void MeasurementBase::Hook() {}
void MeasurementBase::SetIsoPotentialPoint(double) {}
void MeasurementBase::SetBufferGroup(int) {}
void MeasurementBase::SetOffset(float) {}
int MeasurementBase::GetCalPointCount() const { return 0; }
double MeasurementBase::Get_Mv_From_pH(double, double) const { return 0.0; }
float MeasurementBase::GetOffset() const { return 0.0f; }
double MeasurementBase::GetMeasuredValue() { return m_measuredValue; }
int MeasurementBase::GetBufferGroup() const { return 0; }
double MeasurementBase::GetIsoPotentialPoint() const { return 0.0; }

void MeasurementBase::Update_Measurement() {}

void MeasurementBase::SetTemperature(double celsius)
{
    m_temperature = celsius;
    m_temperatureFlag = 0;
}

void MeasurementBase::SetTemperature(double celsius, int flag)
{
    m_temperature = celsius;
    m_temperatureFlag = flag;
}

void MeasurementBase::SetResolutionIndex(int index)
{
    if (index >= 0 && index <= 4)
        m_resolutionIndex = index;
}

void MeasurementBase::SetDisplayResolution(float step)
{
    m_resolutionIndex = DecimalRounder::indexForStep(step);
}

bool MeasurementBase::isSmallNegative(double value)
{
    // The lower bound stops just short of -0.05: -0.03 qualifies, while -0.05 and 0.0 do not.
    return value < 0.0 && value >= -0.04999;
}

double MeasurementBase::GetStableMv()
{
    // The replacement is written back to the member, so GetFilteredMv() returns 1e-6 afterwards
    // too.
    if (isSmallNegative(m_filteredMv))
        m_filteredMv = 1e-6;
    return m_filteredMv;
}

int MeasurementBase::RunStabilityCheck(double value, double mV)
{
    // Without a criterion the displayed value and filtered potential keep their previous contents,
    // and 0 reads as unstable.
    if (!m_stability)
        return 0;
    return m_stability->CheckStability(m_resolutionIndex, &m_measuredValue, &m_filteredMv, value, mV);
}

void MeasurementBase::ResetStability()
{
    if (m_stability)
        m_stability->Reset();
    m_isStable = false;
}

void MeasurementBase::evaluate(double value, unsigned char outOfRange)
{
    m_outOfRange = outOfRange;
    if (!std::isfinite(m_rawMv) || !std::isfinite(value)) {
        // Nothing to average: a poisoned filter would hold NaN for ten readings.
        ResetStability();
        m_outOfRange = Measurement::AboveRange;
        m_measuredValue = Measurement::kOutOfRangeValue;
        m_filteredMv = Measurement::kOutOfRangeValue;
        return;
    }
    m_isStable = RunStabilityCheck(value, m_rawMv) != 0;
    // The check above has already run, so the criterion has been given this reading too; only the
    // value is replaced, and m_filteredMv keeps what the criterion wrote.
    if (m_outOfRange != 0) {
        m_isStable = false;
        m_measuredValue = Measurement::kOutOfRangeValue;
    }
}
