/*
 * Titrates towards preset potentials, sizing doses from the distance to the end point aimed at and
 * stopping once the signal has passed the last one. When the display unit is pH, initialize must
 * run once before dosing, because the constructor stores the end points as the data manager gives
 * them. computeDose records points, and isEndReached advances m_endpointsReached, which in turn
 * selects the end point computeDose aims at. getEndpointResults reads the volumes from the
 * recorded curve.
 */
#include "titrationalgendpoint.h"

#include "datamanager.h"
#include "dosesizing.h"
#include "temporaldatastore.h"
#include "volumetricdatastore.h"
#include "volumetricmath.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

TitrationAlgEndPoint::TitrationAlgEndPoint(TemporalDataStore *temporalStore,
                                           VolumetricDataStore *volumetricStore)
    : TitrationAlgorithmBase(temporalStore, volumetricStore)
{
    m_approachFactor = 0.2;
    setProcessControlParams();
    m_previousDose = 1;
    m_firstDose = true;
    m_endpoints = {{double(m_dataManager->getEndpointValue_First()),
                    double(m_dataManager->getEndpointValue_Second()),
                    double(m_dataManager->getEndpointValue_Third())}};
}

void TitrationAlgEndPoint::setProcessControlParams()
{
    loadCurveProcessControl();
    const int e = m_electrode;
    const int m = m_processCtrl;
    m_endpointBand = double(m_endpointBandTable.lookupFloat(e, m));
    // Sets the earliest end point volume to the pre-dose plus four fixed doses: 1000 µL and 50 µL
    // give 1200 µL.
    if (m_volumetricStore)
        m_volumetricStore->setMinEndpointVolume(double(preDoseMicroLitres() + 4 * m_fixedDose));
}

void TitrationAlgEndPoint::initialize()
{
    if (!displayUnitIsPH())
        return;
    // Converts in place, so a second call would take millivolts for pH values.
    for (int i = 0; i < m_expectedEndpoints && i < 3; ++i)
        m_endpoints[size_t(i)] = m_dataManager->phToMillivolts(float(m_endpoints[size_t(i)]));
}

quint32 TitrationAlgEndPoint::computeDose()
{
    if (!isSignalStable())
        return 0;
    recordDataPoint();
    const double e = lastFilteredValue();
    // Holds the index inside the array once all three end points have been counted.
    const size_t aim = std::min<size_t>(m_endpointsReached, 2);
    // A fifth of the remaining distance, but never less than the table step. With a step of 10 mV,
    // 100 mV to go gives 20 mV, while 30 mV to go gives 10 mV rather than 6.
    m_deltaE = float(std::max(std::fabs(e - m_endpoints[aim]) * m_approachFactor,
                              double(m_deltaETable.lookupFloat(m_electrode, m_processCtrl))));
    updateMaxSlope();
    double dose = double(m_deltaE) / m_maxSlope;
    return finishCurveDose(dose);
}

// Not a pure query: a call may advance m_endpointsReached, and by one at most, even if the signal
// has jumped past two end points.
bool TitrationAlgEndPoint::isEndReached()
{
    const float maxVolume = maxVolumeMicroLitres();
    if (float(m_total) >= maxVolume) {
        m_endReason = QStringLiteral("Max volume reached: ") + QString::number(maxVolume, 'g', 6);
        return true;
    }
    if (!m_volumetricStore || m_volumetricStore->size() <= 3)
        return false;
    double v0 = 0.0, e0 = 0.0;
    if (!m_volumetricStore->getPointXY(0, v0, e0)) {
        qDebug() << "Error: no data at point 1 in volume data store!";
        return false;
    }
    const double e = m_volumetricStore->getLastY();
    // The direction of the curve is judged against the first point, so the signal must first have
    // moved at least 9 mV from it.
    if (std::fabs(e - e0) < 9.0)
        return false;
    const int k = m_endpointsReached;
    if (k >= 3)
        return true;
    const double p = m_endpoints[size_t(k)];
    const double b = m_endpointBand;
    // Falling curve: for an end point of 100 mV and a band of 1 mV, the signal must drop below 99
    // mV to count.
    if (e <= e0 && e < p - b) {
        m_endpointsReached = quint8(k + 1);
        if (k + 1 < m_expectedEndpoints)
            return false;
        m_endReason = QStringLiteral("Passed below final endpoint: ") + QString::number(p, 'g', 6);
        return true;
    }
    if (e > e0 && e > p + b) {
        m_endpointsReached = quint8(k + 1);
        if (k + 1 < m_expectedEndpoints)
            return false;
        m_endReason = QStringLiteral("Passed above final endpoint: ") + QString::number(p, 'g', 6);
        return true;
    }
    return false;
}

std::array<double, 3> TitrationAlgEndPoint::getEndpointResults()
{
    std::array<double, 3> results{{0.0, 0.0, 0.0}};
    if (!m_volumetricStore)
        return results;
    for (int i = 0; i < m_expectedEndpoints && i < 3; ++i) {
        double volume = 0.0;
        // An end point the curve never crossed keeps the volume 0.
        if (VolumetricMath::volumeAtSignal(*m_volumetricStore, m_endpoints[size_t(i)], volume))
            results[size_t(i)] = volume;
    }
    return results;
}
