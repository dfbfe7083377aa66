/*
 * Computes the redox value from the raw potential and the offset kept in the calculator, so a
 * changed offset reaches the measured value only at the next UpdateMeasurement().
 */
#include "cmeasurementorp.h"

#include "cstabilityorp.h"
#include "orpcalculator.h"

CMeasurementOrp::CMeasurementOrp(CStabilityORP *stability, QObject *parent)
    : MeasurementBase(stability, parent)
{
    m_orpCalc = new OrpCalculator;
    m_probeKind = RedoxProbe;
}

CMeasurementOrp::~CMeasurementOrp()
{
    delete m_orpCalc;
}

void CMeasurementOrp::UpdateMeasurement()
{
    unsigned char outOfRange = 0;
    const float value = m_orpCalc->valueFromMv(m_resolutionIndex, outOfRange, float(m_rawMv),
                                               m_orpCalc->offset());
    evaluate(value, outOfRange);
}

void CMeasurementOrp::SetOffset(float offset)
{
    m_orpCalc->setOffset(offset);
}

float CMeasurementOrp::GetOffset() const
{
    return m_orpCalc->offset();
}

double CMeasurementOrp::GetMeasuredValue()
{
    // This getter changes state: a stored -0.03 becomes 1e-6 for later readers too, while -0.3 is
    // returned as it is.
    if (isSmallNegative(m_measuredValue))
        m_measuredValue = 1e-6;
    return m_measuredValue;
}
