/*
 * Turns the raw potential into an ion concentration: on each update the calculator created here
 * computes the value from potential, temperature and factor, and its out-of-range flag goes with
 * it to evaluate().
 */
#include "cmeasurementise.h"

#include "cstabilityise.h"
#include "isecalculator.h"

CMeasurementIse::CMeasurementIse(CStabilityISE *stability, QObject *parent)
    : MeasurementBase(stability, parent), m_factor(1.0), m_decimals(0)
{
    m_iseCalc = new IseCalculator;
    m_probeKind = IseProbe;
}

CMeasurementIse::~CMeasurementIse()
{
    delete m_iseCalc;
}

void CMeasurementIse::UpdateMeasurement()
{
    unsigned char outOfRange = 0;
    float slopeUsed = 0.0f;
    const float c = m_iseCalc->concentrationFromMv(m_resolutionIndex, outOfRange, 0, m_rawMv,
                                                   m_temperature, m_factor, 0, m_decimals, slopeUsed);
    evaluate(c, outOfRange);
}
