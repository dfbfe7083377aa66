/*
 * Determines a concentration by known addition: it doses standard, records the stable potential
 * after each addition and fits concentration, standard potential and slope to the readings.
 * getDispenseVolume drives the run as a state machine in m_mkaState, moving forward from the
 * baseline reading through the first addition and its estimate to repeated fitted additions, and
 * ending in state 4. m_params holds concentration, E0 and slope in that order. Volumes are µL in
 * m_total and the store, but mL in m_volumes and the model.
 */
#include "titrationalgmka.h"

#include "datamanager.h"
#include "temporaldatastore.h"
#include "volumetricdatastore.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

TitrationAlgMKA::TitrationAlgMKA(TemporalDataStore *temporalStore, VolumetricDataStore *volumetricStore)
    : TitrationAlgorithmBase(temporalStore, volumetricStore)
{
    m_model.minConcentration = 1e-9;
    m_model.fixedSlope = 59.2;
    m_model.slopeFixed = false;
    m_fitOptions.jacobianStep = 1e-10;
    m_fitOptions.tolerance = 1e-11;
    m_fitOptions.maxIterations = 100;
    m_mkaLog.setLogfileDir(QStringLiteral("logFiles/mkaLogs"));
    m_mkaLog.setLogfileBasename(QStringLiteral("mkalog"));
    // Has to come before setParameterBounds, which takes its slope limits from the values loaded
    // here.
    setProcessControlParams();
    readMethodParameters();
    m_params = Eigen::VectorXd::Zero(3);
    m_lowerBounds = Eigen::VectorXd::Zero(3);
    m_upperBounds = Eigen::VectorXd::Zero(3);
    setParameterBounds();
    m_mkaState = 0;
    // Stands for no precision yet; it is replaced once three estimates exist.
    m_precision = 999.0f;
    m_concentration = 0.0;
    m_additionCount = 0;
    m_topUpCount = 0;
    m_mkaLog.newCyclicLogfile(100);
    m_mkaLog.writeLogLine(QStringLiteral("I'm a log, look at me!\r\n"));
    m_mkaLog.writeLogLine(QStringLiteral("Add, Vol., mV, E0, slope, Conc., Precision, Drift\r\n"));
}

void TitrationAlgMKA::writeUserDefinedParams()
{
    const int e = m_electrode;
    m_mkaIncrementTable.setUserDefinedFloat(e, m_dataManager->mkaProcessControlConstant());
    // Divided by 60 because the table holds mV/s; the drift is likewise multiplied by 60 when
    // reported.
    m_mkaStabilityTable.setUserDefinedFloat(e, m_dataManager->mkaProcessControlMeasurement() / 60);
    m_mkaTMinTable.setUserDefined(e, int(toThousandths(float(m_dataManager->gettMin()))));
    m_mkaTMaxTable.setUserDefined(e, int(toThousandths(float(m_dataManager->gettMax()))));
    m_mkaDeltaVmaxTable.setUserDefined(e, int(toThousandths(m_dataManager->getDeltaVmax())));
    m_mkaDeltaVminTable.setUserDefined(e, int(toThousandths(m_dataManager->getDeltaVmin())));
}

// Writes the method's own values into the tables before looking anything up, so that mode 3 finds
// them. The three slope tables get no such entry here, and mode 3 falls back to Routine for them.
void TitrationAlgMKA::setProcessControlParams()
{
    m_processCtrl = m_dataManager->getMKAProcessCtrl();
    m_electrode = m_dataManager->getElectrode();
    writeUserDefinedParams();
    const int e = m_electrode;
    const int m = m_processCtrl;
    m_stabilityThreshold = m_mkaStabilityTable.lookupFloat(e, m);
    m_minWait = quint32(m_mkaTMinTable.lookup(e, m));
    m_maxWait = quint32(m_mkaTMaxTable.lookup(e, m));
    m_constantIncrement = m_mkaIncrementTable.lookupFloat(e, m);
    m_maxDose = quint32(m_mkaDeltaVmaxTable.lookup(e, m));
    m_minDose = quint32(m_mkaDeltaVminTable.lookup(e, m));
    // A positive magnitude at this point; getDispenseVolume gives it the sign of the response
    // after the first addition.
    m_nominalSlope = double(m_mkaNominalSlopeTable.lookupFloat(e, m));
    m_maxElectrodeSlope = double(m_mkaMaxSlopeTable.lookupFloat(e, m));
    m_minElectrodeSlope = double(m_mkaMinSlopeTable.lookupFloat(e, m));
}

void TitrationAlgMKA::readMethodParameters()
{
    m_totalSolutionVolume = m_dataManager->totalSolutionVolume();
#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
    m_sampleAmount = m_dataManager->sampleAmountAsVolume();
#else
    m_sampleAmount = m_dataManager->sampleAmountForResult();
#endif
    m_standardConcentration = m_dataManager->titrantConcentrationMolar();
    m_precisionLimit = m_dataManager->mkaProcessControlPrecision();
    // A blank is subtracted only when entered by hand; otherwise it is zero.
    m_blank = m_dataManager->blankRequired() == QLatin1String("Manual Entry")
        ? m_dataManager->blankRequiredValue()
        : 0.0f;
    m_model.sampleVolume = double(m_totalSolutionVolume);
    m_model.standardConcentration = double(m_standardConcentration);
}

// Compares the latest stored potential with the first. With fewer than two points it assumes a
// rising response, which is what the constructor's bounds are based on; no change at all counts as
// falling.
int TitrationAlgMKA::responseSign() const
{
    if (!m_volumetricStore || m_volumetricStore->size() < 2)
        return 1;
    double x0 = 0.0, y0 = 0.0;
    m_volumetricStore->getPointXY(0, x0, y0);
    return m_volumetricStore->getLastY() - y0 > 0 ? 1 : -1;
}

// Limits for the fit, in the order of m_params. The slope limits depend on the direction of the
// response, so this must run again once that is known.
void TitrationAlgMKA::setParameterBounds()
{
    m_lowerBounds(0) = 1e-9;
    m_upperBounds(0) = 2.0;
    m_lowerBounds(1) = -1024;
    m_upperBounds(1) = 1024;
    if (responseSign() > 0) {
        m_lowerBounds(2) = m_minElectrodeSlope;
        m_upperBounds(2) = m_maxElectrodeSlope;
    } else {
        // Negated and swapped, so that the lower limit stays below the upper: 50 to 60 becomes -60
        // to -50.
        m_lowerBounds(2) = -m_maxElectrodeSlope;
        m_upperBounds(2) = -m_minElectrodeSlope;
    }
}

// Distance of the present signal from the last recorded point, not from the last dose, so it grows
// over successive top-ups.
double TitrationAlgMKA::potentialChange() const
{
    const double last = m_potentials.size() > 0 ? m_potentials(m_potentials.size() - 1) : 0.0;
    return std::fabs(lastFilteredValue() - last);
}

// Brings a computed volume into the range m_minDose to m_maxDose. NaN and negative values end up
// as the minimum dose, not as zero, and infinity as the maximum; callers rely on this when they
// divide by a potential change of 0.
quint32 TitrationAlgMKA::limitDose(double dose) const
{
    quint32 d = 0;
    if (std::isnan(dose) || dose <= 0.0)
        d = 0;
    else if (dose >= 4294967295.0)
        d = 0xffffffffu;
    else
        d = quint32(dose);
    if (d >= m_maxDose)
        d = m_maxDose;
    if (d < m_minDose)
        d = m_minDose;
    return d;
}

quint32 TitrationAlgMKA::topUpVolume() const
{
    const double dE = potentialChange();
    const double sinceLastPoint = double(m_total) - (m_volumetricStore ? m_volumetricStore->getLastX() : 0.0);
    // Extends the response since the last point in a straight line: 4 mV after 50 µL, with 10 mV
    // wanted, asks for (10 - 4) * 50 / 4 = 75 µL.
    return limitDose((double(m_constantIncrement) - dE) * sinceLastPoint / dE);
}

// Scales the last recorded addition to one constant increment: if 100 µL moved the potential by 8
// mV and 10 mV is wanted, the next is 125 µL. Without two points to compare, the minimum dose is
// used.
quint32 TitrationAlgMKA::nextAdditionVolume() const
{
    const Eigen::Index n = m_potentials.size();
    if (!m_volumetricStore || n < 2)
        return limitDose(0.0);
    const double dv = m_volumetricStore->getXFromEnd(0) - m_volumetricStore->getXFromEnd(1);
    const double de = std::fabs(m_potentials(n - 1) - m_potentials(n - 2));
    return limitDose(dv * double(m_constantIncrement) / de);
}

// Applied after limitDose, so the result may fall below the minimum dose or be 0. With 9900 µL
// dispensed of 10000, a dose of 200 becomes 100.
quint32 TitrationAlgMKA::cutToRemaining(quint32 dose) const
{
    // Never beyond the method's permitted volume, as the other techniques.
    const float maxVolume = maxVolumeMicroLitres();
    if (float(m_total) + float(dose) > maxVolume) {
        const float remaining = maxVolume - float(m_total);
        return remaining > 0.0f ? quint32(remaining) : 0;
    }
    return dose;
}

quint32 TitrationAlgMKA::computeDose()
{
    // The volume that raises the modelled concentration by one constant increment of potential.
    const double cx = m_params(0);
    const double s = std::fabs(m_params(2));
    const double v0 = double(m_totalSolutionVolume);
    const double cs = double(m_standardConcentration);
    const double vLast = (m_volumetricStore ? m_volumetricStore->getLastX() : 0.0) / 1000.0;
    // Concentration now in the beaker: the sample diluted by the standard added so far, plus that
    // standard.
    const double cNow = (std::max(cx, 0.0) * v0 + cs * vLast) / (v0 + vLast);
    const double cNext = cNow * std::pow(10.0, double(m_constantIncrement) / s);
    // Solves (cx v0 + cs v) / (v0 + v) = cNext for v. With v0 = 100 mL, cx = 0.001, cs = 0.1 and
    // cNext = 0.0015, v is about 0.508 mL in total, from which the volume already added is then
    // taken.
    const double vNext = v0 * (cNext - std::max(cx, 0.0)) / (cs - cNext);
    return cutToRemaining(limitDose((vNext - vLast) * 1000.0));
}

// Estimates the sample concentration from two potentials, e0 before and e1 after adding v. The
// addition multiplies the concentration by q, and dilution leaves the share r of the sample, so q
// c = r c + (1 - r) cs. With v0 = 99, v = 1, cs = 0.1 and q = 1.99, c is 0.01 * 0.1 / (1.99 -
// 0.99) = 0.001.
double TitrationAlgMKA::singleAdditionConcentration(double v0, double v, double e1, double e0,
                                                    double slope, double cs)
{
    const double r = v0 / (v + v0);
    const double q = std::pow(10.0, (e1 - e0) / slope);
    return std::fabs((1 - r) * cs / (q - r));
}

double TitrationAlgMKA::standardPotential(double e, double slope, double c)
{
    // The electrode equation e = E0 + slope * log10(c) solved for E0: 100 mV at 0.001 with slope
    // 59.2 gives 277.6 mV.
    return e - slope * std::log10(c);
}

double TitrationAlgMKA::toResultUnits(double cx) const
{
    // Refers the blank-corrected amount in the whole solution to the sample taken: 0.002 in 100 mL
    // from a sample of 50 gives 0.004 before unit conversion.
    const float value = float((cx - double(m_blank)) * double(m_totalSolutionVolume) / double(m_sampleAmount));
    return double(m_dataManager->convertToResultUnits(value));
}

// Relative spread, in percent, of the last three estimates. The deviation divides by 3, not 2, and
// is related to the newest value rather than the mean: 9, 11, 10 gives 0.816 / 10, about 8.2 %.
float TitrationAlgMKA::precisionOf(const QList<double> &history)
{
    if (history.size() < 3)
        return 999.0f;
    const int n = history.size();
    const double mean = (history[n - 1] + history[n - 2] + history[n - 3]) / 3.0;
    double sum = 0.0;
    for (int i = n - 3; i < n; ++i)
        sum += (history[i] - mean) * (history[i] - mean);
    const double s = std::sqrt(sum / 3.0);
    const float precision = float(s * 100.0 / history[n - 1]);
    // A newest value of 0 gives no spread to judge by.
    return std::isfinite(precision) ? precision : 999.0f;
}

void TitrationAlgMKA::updatePrecision()
{
    if (m_concentrationHistory.size() >= 3)
        m_precision = precisionOf(m_concentrationHistory);
}

// Appends the present total and potential to the store and to the matrices the fit reads. The
// matrices take their length from the store, so row i stays the same reading in all of them.
// Without a store nothing is recorded, which state 2 detects by the row count.
void TitrationAlgMKA::recordDataPoint()
{
    const double potential = lastFilteredValue();
    if (!m_volumetricStore)
        return;
    m_volumetricStore->addData(double(m_total), potential);
    const int n = m_volumetricStore->size();
    // The conservative form keeps the earlier readings; a plain resize would not preserve them.
    m_volumes.conservativeResize(n, 1);
    m_volumes(n - 1, 0) = double(m_total) / 1000.0;
    m_potentials.conservativeResize(n);
    m_potentials(n - 1) = potential;
}

// Checks the fitted model against the third reading, that is the second addition: the
// concentration its potential implies, less the sample's share, as a percentage of the standard
// added. With 0.0029 measured, 0.001 from the sample and 0.002 from standard, recovery is 95 %.
// Fewer than three readings give 0.
void TitrationAlgMKA::computeSpikeRecovery()
{
    if (m_volumes.rows() < 3) {
        m_spikeRecovery = 0.0f;
        return;
    }
    const float w = float(m_volumes(2, 0));
    const float e2 = float(m_potentials(2));
    const float cx = float(m_params(0));
    const float e0 = float(m_params(1));
    const float s = float(m_params(2));
    const float v0 = m_totalSolutionVolume;
    const float measured = std::pow(10.0f, (e2 - e0) / s);
    const float fromSample = cx * v0 / (w + v0);
    const float fromStandard = w * m_standardConcentration / (w + v0);
    m_spikeRecovery = (measured - fromSample) * 100.0f / fromStandard;
    if (!std::isfinite(m_spikeRecovery)) {
        qWarning() << "spike recovery not finite, reported as 0";
        m_spikeRecovery = 0.0f;
    }
    qDebug() << "spike recovery" << m_spikeRecovery;
}

void TitrationAlgMKA::reportAddition()
{
    const double potential = m_potentials.size() > 0 ? m_potentials(m_potentials.size() - 1) : 0.0;
    qDebug() << "MKA addition" << m_additionCount << m_total << potential;
    qDebug() << "E0 slope conc Precision:" << m_params(1) << m_params(2) << m_concentration << m_precision;
    // The arguments carry the slope before E0, whereas the log line below writes E0 first, in the
    // order of its heading.
    emit sigMKAPointsToUI(QVariant(double(m_total) / 1000.0), QVariant(potential), QVariant(m_concentration),
                          QVariant(m_precision), QVariant(m_drift * 60), QVariant(m_params(2)),
                          QVariant(m_params(1)));
    auto g = [](double v) { return QString::number(v, 'g', 6); };
    m_mkaLog.writeLogLine(QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8\r\n")
                              .arg(QString::number(m_additionCount), g(double(m_total) / 1000.0), g(potential),
                                   g(m_params(1)), g(m_params(2)), g(m_concentration),
                                   g(double(m_precision)), g(double(m_drift * 60))));
}

void TitrationAlgMKA::reportCompletion()
{
    emit sigMKACompleteToUI(QVariant(m_concentration), QVariant(m_params(2)), QVariant(m_spikeRecovery));
    m_mkaLog.writeLogLine(QStringLiteral("Spike Recovery: %1\r\n").arg(QString::number(double(m_spikeRecovery), 'g', 6)));
}

// Ends the run without a result: the state moves to 4, where no more is dosed, and neither the
// spike recovery nor the completion signal is produced.
void TitrationAlgMKA::failRun(const QString &reason)
{
    qWarning().noquote() << reason;
    m_endReason = reason;
    m_mkaState = 4;
    m_complete = true;
}

bool TitrationAlgMKA::isEndReached()
{
    const float maxVolume = m_dataManager->getTitratrationOrStandardardizationMaxVolmL();
    if (float(m_total) >= maxVolume * 1000) {
        m_endReason = QStringLiteral("Reached max dispense vol: ") + QString::number(maxVolume * 1000, 'g', 6);
        return true;
    }
    // Ends after the fifth addition, or sooner when the spread of the estimates drops below the
    // limit. The spread needs three estimates, so it cannot end the run before the third addition.
    return m_additionCount > 4 || m_precision < m_precisionLimit;
}

// Performs one step of the run and returns the volume to dispense, 0 while waiting. A dose is
// judged in a later call, once the signal is stable again, so the total recorded with a reading
// already includes it.
quint32 TitrationAlgMKA::getDispenseVolume()
{
    quint32 dose = 0;
    switch (m_mkaState) {
    case 0:
        if (!isSignalStable())
            break;
        m_additionCount = 0;
        // Baseline reading before any standard is added; it becomes row 0 of the matrices.
        recordDataPoint();
        reportAddition();
        m_mkaState = 1;
        dose = 50;
        break;
    case 1:
        if (!isSignalStable())
            break;
        // Enough is 80 percent of the increment, 8 mV of 10. After four top-ups the run goes on
        // with whatever change there is, so a weak response cannot hold it here.
        if (float(potentialChange()) >= 0.8f * m_constantIncrement || m_topUpCount > 3) {
            // No dose goes with this change of state, so the next call takes its reading from the
            // same solution.
            m_mkaState = 2;
            m_topUpCount = 0;
        } else {
            ++m_topUpCount;
            dose = std::min<quint32>(topUpVolume(), 1000);
        }
        break;
    case 2: {
        if (!isSignalStable())
            break;
        ++m_additionCount;
        recordDataPoint();
        // Needs the point just recorded, since the direction comes from two readings. This state
        // is passed once per run, so the sign is applied only once; the bounds are then rebuilt to
        // match.
        m_nominalSlope *= responseSign();
        setParameterBounds();
        if (m_volumes.rows() < 2) {
            failRun(QStringLiteral("Known addition failed: no reading after the first addition"));
            break;
        }
        const double cx = singleAdditionConcentration(double(m_totalSolutionVolume), m_volumes(1, 0),
                                                      m_potentials(1), m_potentials(0), m_nominalSlope,
                                                      double(m_standardConcentration));
        const double e0 = standardPotential(m_potentials(0), m_nominalSlope, cx);
        const double concentration = toResultUnits(cx);
        // Tested before anything is stored, so that the fits of the later additions start from
        // finite parameters.
        if (!std::isfinite(cx) || cx <= 0.0 || !std::isfinite(e0) || !std::isfinite(concentration)) {
            // No estimate exists yet to fall back on.
            failRun(QStringLiteral("Known addition failed: no finite estimate after the first addition"));
            break;
        }
        m_params(0) = cx;
        m_concentration = concentration;
        // The first estimate also counts towards the three that the precision needs.
        m_concentrationHistory.append(m_concentration);
        m_params(2) = m_nominalSlope;
        m_params(1) = e0;
        reportAddition();
        m_mkaState = 3;
        dose = nextAdditionVolume();
        break;
    }
    case 3: {
        if (!isSignalStable())
            break;
        const double dE = potentialChange();
        // Tops up at most four times per addition. At the maximum volume a top-up could dispense
        // nothing, so the reading is taken as it is.
        if (float(dE) < 0.8f * m_constantIncrement && m_topUpCount <= 3 && !isEndReached()) {
            ++m_topUpCount;
            dose = topUpVolume();
            qDebug() << "not quite yet" << dE << dose;
            break;
        }
        // The previous addition may have ended with a fixed slope; each new one first tries to fit
        // all three parameters.
        m_model.slopeFixed = false;
        ++m_additionCount;
        m_topUpCount = 0;
        recordDataPoint();

        // Starts from the last estimate, but on a copy, so that a failed fit leaves m_params as it
        // was.
        Eigen::VectorXd p = m_params;
        int rc = fitKnownAddition(m_fitOptions, m_model, m_volumes, m_potentials, p, m_lowerBounds, m_upperBounds);
        // Equality within a relative 1e-12, since a slope held at its limit may differ from it by
        // rounding.
        auto onBound = [](double s, double bound) {
            return std::fabs(s - bound) * 1e12 <= std::min(std::fabs(s), std::fabs(bound));
        };
        // A slope at its limit is the bound speaking rather than the readings. The fit is repeated
        // for concentration and E0 alone, with the slope held at its nominal value.
        if (rc == FitOk && (onBound(p(2), m_lowerBounds(2)) || onBound(p(2), m_upperBounds(2)))) {
            m_model.slopeFixed = true;
            m_model.fixedSlope = m_nominalSlope;
            Eigen::VectorXd p2 = p.head(2);
            const Eigen::VectorXd lower2 = m_lowerBounds.head(2);
            const Eigen::VectorXd upper2 = m_upperBounds.head(2);
            rc = fitKnownAddition(m_fitOptions, m_model, m_volumes, m_potentials, p2, lower2, upper2);
            // Back to three entries, because the reports and the spike recovery read the slope
            // from m_params(2).
            p = Eigen::Vector3d(p2(0), p2(1), m_nominalSlope);
        }
        const double concentration = p.allFinite() ? toResultUnits(p(0)) : 0.0;
        if (rc == FitOk && p.allFinite() && std::isfinite(concentration)) {
            m_params = p;
            m_concentration = concentration;
            m_concentrationHistory.append(m_concentration);
            updatePrecision();
        } else {
            // A singular or undefined fit is no estimate: the previous one stands.
            qWarning() << "Known-addition fit gave no usable estimate; keeping the previous one";
        }
        // Also runs when the fit was rejected; the addition is then reported with the previous
        // estimate.
        reportAddition();
        if (isEndReached()) {
            m_mkaState = 4;
            m_complete = true;
            // Before reportCompletion, which sends and logs the value computed here.
            computeSpikeRecovery();
            reportCompletion();
        } else {
            dose = nextAdditionVolume();
        }
        break;
    }
    default:
        break;
    }
    // The one place where a dose is cut to the permitted volume and added to the total, so the
    // states above leave m_total alone.
    dose = cutToRemaining(dose);
    m_total += dose;
    return dose;
}
