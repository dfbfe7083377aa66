/*
 * Computes pH from the raw potential, the temperature and the isopotential point at each update,
 * then hands it with the out-of-range flag to evaluate(). The reverse conversion goes through the
 * same calculator.
 */
#include "cmeasurementph.h"

#include "cstabilityph.h"
#include "phcalculator.h"

CMeasurementPH::CMeasurementPH(CStabilityPH *stability, QObject *parent)
    : MeasurementBase(stability, parent), m_isoPotentialPoint(7.0), m_bufferGroup(0)
{
    m_phCalc = new PhCalculator;
    m_probeKind = PhProbe;
}

CMeasurementPH::~CMeasurementPH()
{
    delete m_phCalc;
}

void CMeasurementPH::UpdateMeasurement()
{
    unsigned char outOfRange = 0;
    const float pH = m_phCalc->phFromMv(m_resolutionIndex, outOfRange, float(m_rawMv),
                                        float(m_temperature), float(m_isoPotentialPoint));
    evaluate(pH, outOfRange);
}

void CMeasurementPH::Hook() {}

int CMeasurementPH::GetCalPointCount() const
{
    return m_phCalc->getCalPointCount();
}

double CMeasurementPH::Get_Mv_From_pH(double pH, double temperature) const
{
    // Works on the caller's pH and temperature, not on the stored reading.
    return m_phCalc->mvFromPh(pH, temperature);
}
