/*
 * Doses for a set potential step per addition and reports the inflections of the recorded curve as
 * equivalence points. The volumetric store detects them, using the minimum volume and threshold
 * set up here, and getEndpointResults refines each with a local cubic. That method also hands the
 * first two potentials to the data manager, so calling it has an effect beyond its return value.
 */
#include "titrationalgmillivolt.h"

#include "datamanager.h"
#include "dosesizing.h"
#include "temporaldatastore.h"
#include "volumetricdatastore.h"
#include "volumetricmath.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

TitrationAlgMillivolt::TitrationAlgMillivolt(TemporalDataStore *temporalStore,
                                             VolumetricDataStore *volumetricStore)
    : TitrationAlgorithmBase(temporalStore, volumetricStore)
{
    setProcessControlParams();
    m_previousDose = 1;
    m_firstDose = true;
}

void TitrationAlgMillivolt::setProcessControlParams()
{
    loadCurveProcessControl();
    const int e = m_electrode;
    const int m = m_processCtrl;
    // Must precede the lookup below: without an entry for mode 3, the table would fall back to its
    // Routine value.
    m_thresholdTable.setUserDefinedFloat(e, float(m_dataManager->getThreshold()) / 1000);

    if (m_volumetricStore) {
        const quint32 p = preDoseMicroLitres();
        const quint32 maxVolume = toThousandths(m_dataManager->getTitratrationOrStandardardizationMaxVolmL());
        // Five percent past the pre-dose, capped at the maximum volume. For a pre-dose of 2000 µL,
        // a fixed dose of 20 µL and a large maximum, 2100 beats 2000 + 4 * 20 = 2080.
        const quint32 pastPreDose = std::min(quint32(double(p) * 1.05), maxVolume);
        m_volumetricStore->setMinEndpointVolume(double(std::max(pastPreDose, p + 4 * m_fixedDose)));
        m_volumetricStore->setEndpointThreshold(m_thresholdTable.lookupFloat(e, m));
    }
}

quint32 TitrationAlgMillivolt::computeDose()
{
    if (!isSignalStable())
        return 0;
    recordDataPoint();
    updateMaxSlope();
    // The potential step wanted divided by the steepest slope gives the volume expected to produce
    // it.
    double dose = double(m_deltaE) / m_maxSlope;
    return finishCurveDose(dose);
}

std::array<double, 3> TitrationAlgMillivolt::getEndpointResults()
{
    std::array<double, 3> volumes{{0.0, 0.0, 0.0}};
    std::array<double, 3> potentials{{0.0, 0.0, 0.0}};
    if (m_volumetricStore) {
        m_volumetricStore->searchEndpoints(m_expectedEndpoints);
        for (int i = 0; i < m_expectedEndpoints && i < 3; ++i) {
            if (!m_volumetricStore->hasEndpoint(i))
                continue; // not found: volume and potential stay 0
            const int idx = m_volumetricStore->getEndpointIndex(i);
            // Five points, from three before the detected index to one after it. A window outside
            // the data yields zero coefficients, which make v below NaN and so select the detected
            // values.
            const VolumetricMath::Coefficients c = VolumetricMath::fitCubic5(*m_volumetricStore, idx - 3);
            const VolumetricMath::Coefficients d2 =
                VolumetricMath::derivativeCoefficients(VolumetricMath::derivativeCoefficients(c));
            // The second derivative is d2[0] + d2[1] v, with its root at the inflection: -12 + 6 v
            // gives 2 mL, or 2000 µL.
            const double v = -d2[0] / d2[1];
            double e = VolumetricMath::evaluatePolynomial(c, v);
            double volume = v * 1000.0;
            const double detected = m_volumetricStore->getEndpointVolume(i);
            // The refined point counts only while it stays within one end point dose of the
            // detected volume.
            if (!std::isfinite(volume) || !std::isfinite(e)
                || std::fabs(volume - detected) > m_volumetricStore->getEndpointDoseVolume(i)) {
                volume = detected;
                e = m_volumetricStore->getEndpointSignal(i);
            }
            // Converted last, since the polynomial and the stored signal are in mV.
            if (displayUnitIsPH())
                e = double(m_dataManager->millivoltsToPH(float(e)));
            volumes[size_t(i)] = volume;
            potentials[size_t(i)] = e;
        }
    }
    m_dataManager->setEpResult1(float(potentials[0]));
    m_dataManager->setEpResult2(float(potentials[1]));
    return volumes;
}
