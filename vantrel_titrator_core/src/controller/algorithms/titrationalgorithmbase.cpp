/*
 * Runs a titration as a polled step machine: a call of getDispenseVolume() handles the current
 * step and returns the volume to dispense now, with 0 meaning nothing this time. The waits hang on
 * isSignalStable(), which compares the store's derivatives with a threshold and the time since
 * m_doseTimer was last started. dispenseComplete() must therefore follow a delivery, or the waits
 * are measured from an older start. The dosing step tests for the end first and asks computeDose()
 * only if the run goes on. Limits and waits come from tables indexed by electrode and process
 * control.
 */
#include "titrationalgorithmbase.h"

#include "dosesizing.h"

#include "datamanager.h"
#include "temporaldatastore.h"
#include "volumetricdatastore.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

TitrationAlgorithmBase::TitrationAlgorithmBase(TemporalDataStore *temporalStore,
                                               VolumetricDataStore *volumetricStore)
    : QObject(nullptr)
    , m_endReason(QStringLiteral("Uknown"))
    , m_temporalStore(temporalStore)
    , m_volumetricStore(volumetricStore)
{
    m_dataManager = DataManager::instance();
    if (!m_dataManager) {
        // Without the application's data manager every parameter takes its default, and the
        // run ends at once by its (zero) maximum volume.
        qWarning() << "TitrationAlgorithmBase: no data manager registered";
        // Parented to this object, so Qt deletes it together with the algorithm.
        m_ownDataManager = new DataManager(this);
        m_dataManager = m_ownDataManager;
    }
    // The non-virtual helper is called directly: a virtual call from a constructor would not reach
    // a subclass's setProcessControlParams().
    applyBaseProcessControlParams();
    m_doseTimer.start();
    m_step = 0;
    m_complete = false;
    // Held to 0..3 because getEndpointResults() has room for three volumes.
    m_expectedEndpoints = quint8(qBound(0, m_dataManager->getNoOfEndpoints(), 3));
    m_endpointsReached = 0;
}

TitrationAlgorithmBase::~TitrationAlgorithmBase() = default;

void TitrationAlgorithmBase::dispenseComplete()
{
    m_doseTimer.start();
    onDispenseComplete();
}

// Turns mL into whole µL by cutting off the fraction, so 1.5 gives 1500. Values too large for
// quint32 give its maximum.
quint32 TitrationAlgorithmBase::toThousandths(float value)
{
    const float scaled = value * 1000.0f;
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here.
    if (!(scaled > 0.0f))
        return 0;
    // As a float this literal rounds to 2^32, so anything the conversion below could not represent
    // is caught first; converting it would be undefined.
    if (scaled >= 4294967295.0f)
        return 0xffffffffu;
    return quint32(scaled);
}

quint32 TitrationAlgorithmBase::preDoseMicroLitres() const
{
    return toThousandths(m_dataManager->getPreDoseTitrantVolume());
}

float TitrationAlgorithmBase::maxVolumeMicroLitres() const
{
    return m_dataManager->getTitratrationOrStandardardizationMaxVolmL() * 1000.0f;
}

bool TitrationAlgorithmBase::displayUnitIsPH() const
{
    return m_dataManager->titrationDisplayUnits() == QLatin1String("pH");
}

double TitrationAlgorithmBase::lastFilteredValue() const
{
    // The value handed back when there is no store.
    double value = -1.0;
    if (m_temporalStore)
        m_temporalStore->getLastFilteredValue(value);
    return value;
}

double TitrationAlgorithmBase::lastFirstTimeDerivative() const
{
    return m_temporalStore ? m_temporalStore->lastFirstDerivative() : 0.0;
}

void TitrationAlgorithmBase::applyBaseProcessControlParams()
{
    qDebug() << "default setProcessControlParams";
    // Electrode and process control are read first, since every lookup below is indexed by them.
    m_processCtrl = m_dataManager->getTitrationProcessCtrl();
    m_electrode = m_dataManager->getElectrode();
    m_fixedDose = quint32(m_baseDoseTable.lookup(m_electrode, m_processCtrl));
    m_stabilityThreshold = m_stabilityCriteriaTable.lookupFloat(m_electrode, m_processCtrl);
    m_minWait = quint32(m_tMinTable.lookup(m_electrode, m_processCtrl));
    m_maxWait = quint32(m_tMaxTable.lookup(m_electrode, m_processCtrl));
    if (m_volumetricStore) {
        // End points count from the pre-dose plus one fixed dose: 5000 µL and 100 µL give a
        // minimum of 5100 µL.
        m_volumetricStore->setMinEndpointVolume(double(preDoseMicroLitres() + m_fixedDose));
        m_volumetricStore->setSecondDerivativeLimit(
            m_secondDerivativeLimitTable.lookupFloat(m_electrode, m_processCtrl));
    }
}

void TitrationAlgorithmBase::setProcessControlParams()
{
    applyBaseProcessControlParams();
}

quint32 TitrationAlgorithmBase::nextPreDoseChunk() const
{
    // Unsigned subtraction: call this only while isPreDoseComplete() is false, or the difference
    // wraps to a huge value. From a total of 0, a pre-dose of 5000 µL goes out as 2000, 2000 and
    // 1000.
    const quint32 remaining = preDoseMicroLitres() - m_total;
    return std::min<quint32>(remaining, 2000);
}

quint32 TitrationAlgorithmBase::getDispenseVolume()
{
    quint32 dose = 0;
    switch (m_step) {
    case 0:
        // In pH display the initial reading has its own threshold and longest wait. They are set
        // on every poll of this step and replaced by the table values once the reading is
        // accepted.
        if (displayUnitIsPH()) {
            m_stabilityThreshold = 0.08333f;
            m_maxWait = quint32(m_preDoseTMaxTable.lookup(m_electrode, m_processCtrl));
        }
        if (isSignalStable()) {
            m_stabilityThreshold = m_stabilityCriteriaTable.lookupFloat(m_electrode, m_processCtrl);
            m_maxWait = quint32(m_tMaxTable.lookup(m_electrode, m_processCtrl));
            qDebug() << "Initial pH complete at time:" << m_doseTimer.elapsed();
            m_step = preDoseMicroLitres() != 0 ? 1 : 3;
        }
        break;
    case 1:
        if (isPreDoseComplete()) {
            m_step = 2;
        } else if (isSignalStable()) {
            // Recorded before the chunk is added to m_total, so the reading is paired with the
            // volume that produced it.
            recordDataPoint();
            dose = nextPreDoseChunk();
        }
        break;
    case 2:
        // The settling after the pre-dose borrows the pre-dose waits; the normal ones return as
        // soon as it is accepted, and the timer starts again for the first dose.
        m_minWait = quint32(m_preDoseTMinTable.lookup(m_electrode, m_processCtrl));
        m_maxWait = quint32(m_preDoseTMaxTable.lookup(m_electrode, m_processCtrl));
        if (isSignalStable()) {
            m_minWait = quint32(m_tMinTable.lookup(m_electrode, m_processCtrl));
            m_maxWait = quint32(m_tMaxTable.lookup(m_electrode, m_processCtrl));
            m_doseTimer.start();
            m_step = 3;
        }
        break;
    case 3:
        // The first 0 ends the initial doses for good, so an override cannot use 0 to ask for more
        // time.
        dose = getInitialDose();
        if (dose == 0)
            m_step = 4;
        break;
    case 4:
        if (isEndReached())
            m_step = 5;
        else
            dose = computeDose();
        break;
    case 5:
        // One more settled reading is taken after the last dose, so the final volume has its point
        // before the run is marked complete.
        if (isSignalStable()) {
            recordDataPoint();
            m_step = 6;
            m_complete = true;
        }
        break;
    default:
        break;
    }
    // A dose counts as soon as it is handed out, not when it is delivered.
    m_total += dose;
    return dose;
}

bool TitrationAlgorithmBase::isSignalStable()
{
    if (m_dataManager->getDispenseInProgress())
        return false;
    const double first = lastFirstTimeDerivative();
    // Kept on every poll outside a dispense, even before the minimum wait has passed.
    m_drift = float(first);
    const qint64 elapsed = m_doseTimer.elapsed();
    if (elapsed <= qint64(m_minWait))
        return false;
    const double second = m_temporalStore ? m_temporalStore->lastSecondDerivative() : 0.0;
    // Both derivatives must be small: with a threshold of 0.5, the first must stay under 0.5 and
    // the second under 2.
    if (m_stabilityThreshold > std::fabs(first) && std::fabs(second) < 4 * m_stabilityThreshold) {
        qDebug() << "Stability slope condition met.  Required:" << m_stabilityThreshold
                 << " currently: " << first;
        qDebug() << "current second derivative" << second;
        qDebug() << "Stability met at time:" << elapsed;
        return true;
    }
    // A signal that does not settle is accepted after the longest wait, so it cannot hold up the
    // run.
    if (elapsed > qint64(m_maxWait)) {
        qDebug() << "Stability max wait time expired at:" << elapsed;
        qDebug() << "slope is" << first << "Required" << m_stabilityThreshold;
        return true;
    }
    return false;
}

void TitrationAlgorithmBase::recordDataPoint()
{
    if (m_volumetricStore)
        m_volumetricStore->addData(double(m_total), lastFilteredValue());
}

void TitrationAlgorithmBase::updateMaxSlope()
{
    double s = 0.0;
    const int n = m_volumetricStore ? m_volumetricStore->size() : 0;
    if (n >= 2) {
        double v1 = 0.0, e1 = 0.0, v0 = 0.0, e0 = 0.0;
        m_volumetricStore->getPointXY(n - 1, v1, e1);
        m_volumetricStore->getPointXY(n - 2, v0, e0);
        const double dv = v1 - v0;
        // Two points at the same volume carry no slope.
        if (dv > 0.0)
            s = std::clamp(std::fabs(e1 - e0), 1e-9, 1e4) / dv;
    }
    const qint64 elapsed = m_doseTimer.elapsed();
    // A steeper slope replaces the maximum at once. A flatter one is averaged in only if this wait
    // and the one before stayed within the limit: 4 and 2 give 3, otherwise 4 stays.
    if (s > m_maxSlope)
        m_maxSlope = s;
    else if (m_slopeAveraging && elapsed <= qint64(m_maxWait))
        m_maxSlope = (s + m_maxSlope) / 2;
    m_slopeAveraging = elapsed <= qint64(m_maxWait);
}

float TitrationAlgorithmBase::staleSignalFactor() const
{
    const float limit = 0.9f;
    // A threshold of 0.5 with a drift of 1 gives 0.45. Zero drift divides to infinity or NaN,
    // which the next test turns into 0.9.
    float f = (m_stabilityThreshold * limit) / float(std::fabs(lastFirstTimeDerivative()));
    if (std::isinf(f) || std::isnan(f) || f > limit)
        f = limit;
    return f;
}

quint32 TitrationAlgorithmBase::computeDose()
{
    // 0 tells the step machine to ask again on its next call.
    if (!isSignalStable())
        return 0;
    recordDataPoint();
    return m_fixedDose;
}

bool TitrationAlgorithmBase::isEndReached()
{
    m_endpointsReached = quint8(m_volumetricStore ? m_volumetricStore->getEndpointCount() : 0);
    const float maxVolume = maxVolumeMicroLitres();
    // Volume is tested first, so it is the reason given when both ends are met in the same call.
    // An expected count of 0 meets the second test at once.
    if (float(m_total) >= maxVolume) {
        m_endReason = QStringLiteral("Reached max dispense vol: ") + QString::number(maxVolume, 'g', 6);
        return true;
    }
    if (m_endpointsReached >= m_expectedEndpoints) {
        m_endReason = QStringLiteral("Reached final equivalence point at count: ")
            + QString::number(m_endpointsReached);
        return true;
    }
    return false;
}

std::array<double, 3> TitrationAlgorithmBase::getEndpointResults()
{
    std::array<double, 3> results{{0.0, 0.0, 0.0}};
    for (int i = 0; i < m_expectedEndpoints && i < 3; ++i)
        results[size_t(i)] = m_volumetricStore ? m_volumetricStore->getEndpointVolume(i) : 0.0;
    return results;
}

quint32 TitrationAlgorithmBase::finishCurveDose(double dose)
{
    // The factor is at most 0.9, so a dose after an overlong wait shrinks.
    if (m_doseTimer.elapsed() > qint64(m_maxWait))
        dose *= double(staleSignalFactor());
    quint32 result = DoseSizing::limit(dose, m_previousDose, m_doseGrowthFactor, m_deltaVmin, m_deltaVmax);
    // The cut comes after the limits, so a minimum dose cannot push the total past the maximum
    // volume.
    result = DoseSizing::cutToRemaining(result, m_total, maxVolumeMicroLitres());
    if (m_firstDose) {
        m_firstDose = false;
        result = m_fixedDose;
    }
    qDebug() << "output dose" << result;
    // Stored after the first-dose replacement, so the next dose is limited against what was really
    // returned.
    m_previousDose = result;
    return result;
}

void TitrationAlgorithmBase::loadCurveProcessControl()
{
    m_processCtrl = m_dataManager->getTitrationProcessCtrl();
    m_electrode = m_dataManager->getElectrode();
    const int e = m_electrode;
    // The user's values go into the tables before the lookups below, which would otherwise return
    // the old ones.
    m_deltaETable.setUserDefinedFloat(e, m_dataManager->getDeltaE());
    m_deltaVmaxTable.setUserDefined(e, int(toThousandths(m_dataManager->getDeltaVmax())));
    m_deltaVminTable.setUserDefined(e, int(toThousandths(m_dataManager->getDeltaVmin())));
    m_stabilityCriteriaTable.setUserDefinedFloat(e, m_dataManager->getStabilityCriteria() / 60);
    m_tMinTable.setUserDefined(e, int(toThousandths(float(m_dataManager->gettMin()))));
    m_tMaxTable.setUserDefined(e, int(toThousandths(float(m_dataManager->gettMax()))));

    const int m = m_processCtrl;
    m_fixedDose = quint32(m_firstDoseTable.lookup(e, m));
    m_deltaE = m_deltaETable.lookupFloat(e, m);
    m_deltaVmax = quint32(m_deltaVmaxTable.lookup(e, m));
    m_deltaVmin = quint32(m_deltaVminTable.lookup(e, m));
    m_stabilityThreshold = m_stabilityCriteriaTable.lookupFloat(e, m);
}
