/*
 * Puts pH, ion-selective and redox measurement behind one interface and picks the member by
 * m_probeType. Settings and raw potentials go in first, then UpdateMeasurement runs and the
 * getters read the current member. A calibration runs StartCalibration, then for each point
 * StartCalibrationPoint, GetCalibrationPointValue or OverrideCalibrationPoint, an optional
 * EditCalibrationValue and AcceptCalibrationPoint, and ends with FinishCalibration. These steps
 * share m_pointValue, m_pointTaken, m_orpStandardValue and m_calStatus, so their order matters.
 * Result rows are kept in m_results, and m_resultCount tells how many of them count.
 */
#include "cmeasurementcontext.h"

#include "cmeasurementise.h"
#include "cmeasurementorp.h"
#include "cmeasurementph.h"
#include "cstabilityise.h"
#include "cstabilityorp.h"
#include "cstabilityph.h"
#include "isecalculator.h"
#include "measurementconstants.h"
#include "orpcalculator.h"
#include "phcalculator.h"

#include <cmath>

using namespace Measurement;

namespace {
constexpr int kPh = 0;
constexpr int kIse = 1;
constexpr int kRedox = 2;
// Turns a slope in mV per pH into a percentage of the ideal -59.16 mV: -59.16 gives 100 and -57
// gives about 96.3. The negative divisor makes a normal, falling slope positive.
constexpr double kPercentPerMvPh = 100.0 / -59.16;
} // namespace

CMeasurementContext::CMeasurementContext(QObject *parent)
    : QObject(parent),
      m_probeType(kPh),
      m_pointTaken(false),
      m_calStatus(CalNeutral),
      m_orpStandardValue(0.0f),
      m_recognisedBuffer(0.0f),
      m_pointMv(0.0f),
      m_pointValue(0.0f),
      m_resultCount(0)
{
    // Each stability object is made before the measurement that takes its pointer.
    m_phStability = new CStabilityPH;
    m_ph = new CMeasurementPH(m_phStability);
    m_orpStability = new CStabilityORP;
    m_orp = new CMeasurementOrp(m_orpStability);
    m_iseStability = new CStabilityISE;
    m_ise = new CMeasurementIse(m_iseStability);
    clearResults();
}

CMeasurementContext::~CMeasurementContext()
{
    // The measurements go first because they were given pointers to the stability objects deleted
    // after them.
    delete m_ph;
    delete m_orp;
    delete m_ise;
    delete m_phStability;
    delete m_orpStability;
    delete m_iseStability;
}

// Null for any other probe type. Callers have to handle that: they address all three members or
// return a fixed value.
MeasurementBase *CMeasurementContext::current() const
{
    switch (m_probeType) {
    case kPh:
        return m_ph;
    case kIse:
        return m_ise;
    case kRedox:
        return m_orp;
    default:
        return nullptr;
    }
}

void CMeasurementContext::clearResults()
{
    for (auto &row : m_results)
        for (float &cell : row)
            cell = 0.0f;
    // The count is cleared with the cells, since the row getters rely on it to tell valid rows
    // from empty ones.
    m_resultCount = 0;
}

void CMeasurementContext::SetDisplayResolutionInFloat(float step)
{
    if (MeasurementBase *m = current()) {
        m->SetDisplayResolution(step);
        return;
    }
    m_ph->SetDisplayResolution(step);
    m_ise->SetDisplayResolution(step);
    // With no current member the redox resolution is fixed at 0.1, whatever step was passed.
    m_orp->SetDisplayResolution(0.1f);
}

void CMeasurementContext::SetTemperatuteDegreC(double celsius)
{
    // Temperature and raw potential go to all three members, not just the current one, so a change
    // of probe type finds them already set.
    m_ph->SetTemperature(celsius);
    m_orp->SetTemperature(celsius);
    m_ise->SetTemperature(celsius);
}

void CMeasurementContext::SetInsoPotentialPoint(double pH)
{
    m_ph->SetIsoPotentialPoint(pH);
}

void CMeasurementContext::SetRawMv(double mV)
{
    m_ph->SetRawMv(mV);
    m_orp->SetRawMv(mV);
    m_ise->SetRawMv(mV);
}

void CMeasurementContext::UpdateMeasurement()
{
    // Only the current member is updated; the others keep their earlier results until they become
    // current or the type is none of the three.
    if (MeasurementBase *m = current()) {
        m->UpdateMeasurement();
        return;
    }
    m_ph->UpdateMeasurement();
    m_orp->UpdateMeasurement();
    m_ise->UpdateMeasurement();
}

double CMeasurementContext::GetMeasuredValue()
{
    MeasurementBase *m = current();
    return m ? m->GetMeasuredValue() : kOtherProbeValue;
}

double CMeasurementContext::GetStableMv()
{
    MeasurementBase *m = current();
    return m ? m->GetStableMv() : kOtherProbeValue;
}

double CMeasurementContext::Get_Mv_From_pH(double pH, double celsius)
{
    switch (m_probeType) {
    case kPh:
        // Only the pH member converts. The other two known types answer 0, which is also a
        // possible potential, so check the probe type before using the result.
        return m_ph->Get_Mv_From_pH(pH, celsius);
    case kIse:
    case kRedox:
        return 0.0;
    default:
        return kOtherProbeValue;
    }
}

void CMeasurementContext::SetupPhMeasurement(int bufferGroup, float resolutionStep,
                                             double isoPotential)
{
    m_ph->SetDisplayResolution(resolutionStep);
    m_ph->SetBufferGroup(bufferGroup);
    m_ph->SetIsoPotentialPoint(isoPotential);
}

void CMeasurementContext::SetupIseMeasurement(int significantDigits, double factor)
{
    m_ise->SetResolutionIndex(significantDigits);
    // The factor travels through the isopotential setter that the members have in common.
    m_ise->SetIsoPotentialPoint(factor);
}

void CMeasurementContext::SetupOrpMeasurement(float resolutionStep, double /*isoPotential*/)
{
    m_orp->SetDisplayResolution(resolutionStep);
}

void CMeasurementContext::LoadPhCalibration(const float *mV, const float *slope,
                                            const float *offset, float averageSlope,
                                            const float *temperature, const float *buffer,
                                            const float *nominal, int count)
{
    m_ph->phCalculator()->loadCalibration(mV, slope, offset, averageSlope, temperature, buffer,
                                          nominal, count);
}

void CMeasurementContext::LoadIseCalibration(const float *mV, const float *standard,
                                             const float *slope, float averageSlope,
                                             const float *offset, const float *temperature,
                                             const QString &ionName, int count)
{
    // The calculator takes offset, slope and mV in a different order from this method. The arrays
    // are all float pointers, so a swapped pair would still compile. Characters of the ion name
    // outside Latin-1 do not survive the conversion.
    m_ise->iseCalculator()->loadCalibration(offset, slope, mV, averageSlope, temperature, standard,
                                            ionName.toLatin1(), count);
}

void CMeasurementContext::SetOrpOffset(double mV)
{
    m_orp->SetOffset(float(mV));
}

double CMeasurementContext::GetOrpOffset() const
{
    // SetOrpOffset stores an offset for any probe type, but it is read back only while redox is
    // current; otherwise 0 is returned.
    return m_probeType == kRedox ? double(m_orp->GetOffset()) : 0.0;
}

void CMeasurementContext::SetIseType(const QString &ionName)
{
    // The name is dropped unless the ion-selective probe is current, so the probe type has to be
    // set first.
    if (m_probeType == kIse)
        m_ise->iseCalculator()->setIonName(ionName.toLatin1());
}

int CMeasurementContext::IsStable() const
{
    MeasurementBase *m = current();
    return m ? m->IsStable() : 0;
}

int CMeasurementContext::IsOutOfRange() const
{
    MeasurementBase *m = current();
    return m ? m->IsOutOfRange() : 0;
}

void CMeasurementContext::ResetStability()
{
    if (MeasurementBase *m = current()) {
        m->ResetStability();
        return;
    }
    m_ph->ResetStability();
    m_orp->ResetStability();
    m_ise->ResetStability();
}

void CMeasurementContext::ResetCalibration()
{
    m_calStatus = CalNeutral;
    // The rows of a discarded calibration are no result any more.
    clearResults();
    // With no current member the calibrations of all three calculators are reset.
    const bool all = current() == nullptr;
    if (all || m_probeType == kPh) {
        m_ph->phCalculator()->resetCalibration();
        m_ph->SetCalPointCount(0);
    }
    if (all || m_probeType == kIse)
        m_ise->iseCalculator()->resetCalibration();
    if (all || m_probeType == kRedox)
        m_orp->orpCalculator()->resetCalibration();
}

void CMeasurementContext::StartCalibration()
{
    m_pointTaken = false;
    // A calibration's rows are its own points, for every kind of probe.
    clearResults();
    switch (m_probeType) {
    case kPh:
        m_ph->phCalculator()->resetCalibration();
        m_ph->SetCalPointCount(0);
        m_ph->ResetStability();
        m_pointValue = 0.0f;
        break;
    case kIse:
        // Only the collected points are cleared here, whereas ResetCalibration resets the whole
        // calculator.
        m_ise->iseCalculator()->clearCalibrationPoints();
        m_ise->ResetStability();
        m_pointValue = 0.0f;
        break;
    case kRedox:
        m_orp->orpCalculator()->resetCalibration();
        m_orp->ResetStability();
        m_pointValue = 0.0f;
        // A standard entered for an earlier calibration must not be taken for this one; 0 means
        // none entered.
        m_orpStandardValue = 0.0f;
        break;
    default:
        m_ph->phCalculator()->resetCalibration();
        m_ph->SetCalPointCount(0);
        m_ise->iseCalculator()->resetCalibration();
        m_orp->orpCalculator()->resetCalibration();
        m_ph->ResetStability();
        m_orp->ResetStability();
        m_ise->ResetStability();
        m_pointValue = 0.0f;
        m_orpStandardValue = 0.0f;
        break;
    }
}

void CMeasurementContext::StartCalibrationPoint()
{
    // Points accepted earlier stay; only the state of the point being measured starts again.
    m_pointTaken = false;
    ResetStability();
}

float CMeasurementContext::recognisePoint()
{
    unsigned char outOfRange = 0;
    // Works on the filtered potential. The calculator writes m_calStatus and m_recognisedBuffer
    // through references, so a mere look at the point value can change the status.
    const float value = m_ph->phCalculator()->recognizeBuffer(
        m_ph->GetBufferGroup(), m_calStatus, outOfRange, float(m_ph->GetFilteredMv()),
        float(m_ph->GetTemperature()), float(m_ph->GetIsoPotentialPoint()), m_recognisedBuffer,
        m_ph->GetResolutionIndex());
    m_ph->SetOutOfRangeCode(outOfRange);
    return value;
}

double CMeasurementContext::GetCalibrationPointValue()
{
    switch (m_probeType) {
    case kIse:
        m_pointValue = float(m_ise->GetMeasuredValue());
        m_pointMv = float(m_ise->GetFilteredMv());
        break;
    case kRedox:
        // An entered standard takes precedence over the reading. Magnitudes below 0.001 count as
        // not entered: 220 gives 220, while 0 gives the measured value.
        m_pointValue = std::fabs(m_orpStandardValue) >= 0.001f ? m_orpStandardValue
                                                               : float(m_orp->GetMeasuredValue());
        m_pointMv = float(m_orp->GetFilteredMv());
        break;
    // Handles pH and also any other probe type, which is treated as pH here.
    default:
        m_pointValue = recognisePoint();
        m_pointMv = float(m_ph->GetFilteredMv());
        break;
    }
    return m_pointValue;
}

void CMeasurementContext::OverrideCalibrationPoint(float &value, float &mV, bool &produced)
{
    MeasurementBase *m = current();
    if (!m) {
        value = 0.0f;
        mV = 0.0f;
        m_pointValue = 0.0f;
        produced = false;
        // The point counts as taken although nothing was produced, so produced is what a caller
        // has to test.
        m_pointTaken = true;
        return;
    }
    // An out-of-range reading leaves value, mV and the stored point untouched; only produced is
    // set.
    if (m->IsOutOfRange()) {
        produced = false;
        return;
    }
    switch (m_probeType) {
    case kPh:
        value = recognisePoint();
        mV = float(m_ph->GetFilteredMv());
        break;
    case kIse:
        value = float(m_ise->GetMeasuredValue());
        mV = float(m_ise->GetFilteredMv());
        break;
    // Only redox gets here, since other types already returned with the null member above.
    default:
        value = float(m_orp->GetMeasuredValue());
        mV = float(m_orp->GetFilteredMv());
        m_pointMv = mV;
        break;
    }
    m_pointValue = value;
    produced = true;
    m_pointTaken = true;
}

void CMeasurementContext::EditCalibrationValue(double value)
{
    switch (m_probeType) {
    case kPh:
    case kIse:
        // Replaces the value that AcceptCalibrationPoint will use. It has to come after
        // GetCalibrationPointValue or OverrideCalibrationPoint, because both overwrite
        // m_pointValue.
        m_pointValue = float(value);
        break;
    case kRedox:
        // Kept apart from m_pointValue: AcceptCalibrationPoint uses it only when called with
        // userEdited set.
        m_orpStandardValue = float(value);
        break;
    default:
        break;
    }
}

void CMeasurementContext::AcceptCalibrationPoint(bool userEdited)
{
    // Cleared first, so that a code found afterwards belongs to this point and not to an earlier
    // one.
    m_calStatus = CalNeutral;
    switch (m_probeType) {
    case kPh: {
        PhCalculator *calc = m_ph->phCalculator();
        calc->addCalibrationPoint(m_calStatus, float(m_ph->GetFilteredMv()),
                                  float(m_ph->GetTemperature()), m_pointValue);
        // A point too close to another ends the step here, and the result rows stay as the
        // previous point left them.
        if (m_calStatus == CalPhPointTooClose)
            return;
        // Sorted before reading back, so the rows below follow the calculator's order and not the
        // order of measurement.
        calc->sortCalibrationPoints();
        int count = 0;
        float mV[PhCalculator::kMaxPoints], value[PhCalculator::kMaxPoints],
            nominal[PhCalculator::kMaxPoints], temperature[PhCalculator::kMaxPoints];
        calc->getCalibrationPoints(count, mV, value, nominal, temperature);
        // The rows are rebuilt from all points each time. Slope and offset stay 0 until
        // FinishCalibration fills them.
        clearResults();
        for (int i = 0; i < count && i < PhCalculator::kMaxPoints; ++i) {
            m_results[i][ColMv] = mV[i];
            m_results[i][ColValue] = value[i];
            m_results[i][ColNominal] = nominal[i];
            m_results[i][ColTemperature] = temperature[i];
        }
        m_resultCount = count;
        m_ph->SetCalPointCount(count);
        break;
    }
    case kIse:
        // No rows are written for this probe yet; they appear when FinishCalibration succeeds.
        m_ise->iseCalculator()->addCalibrationPoint(m_ise->GetResolutionIndex(), m_calStatus,
                                                   m_ise->GetFilteredMv(), m_ise->GetTemperature(),
                                                   m_pointValue);
        break;
    case kRedox: {
        const float filtered = float(m_orp->GetFilteredMv());
        float standard;
        // The standard is chosen in this order: the edited value, the value of a point already
        // taken, then the present reading. The last case also stores the reading, so m_pointValue
        // matches the standard used in all three.
        if (userEdited) {
            m_pointValue = m_orpStandardValue;
            standard = m_orpStandardValue;
        } else if (m_pointTaken) {
            standard = m_pointValue;
        } else {
            m_pointValue = float(m_orp->GetMeasuredValue());
            standard = m_pointValue;
        }
        m_pointMv = filtered;
        float accepted = 0.0f;
        // One point completes a redox calibration, so it takes effect here and FinishCalibration
        // has nothing left to do. The accepted value is not used further.
        m_orp->orpCalculator()->calibrate(accepted, m_calStatus, standard, filtered);
        // Used up, so that the next point does not pick up the same standard.
        m_orpStandardValue = 0.0f;
        break;
    }
    default:
        break;
    }
}

void CMeasurementContext::FinishCalibration()
{
    if (m_probeType == kPh) {
        PhCalculator *calc = m_ph->phCalculator();
        // Calculate, commit and read back in this order: the commit takes over the calculated
        // values, and the rows are then filled from the calculator's results.
        calc->calculateCalibration(0, m_calStatus, float(m_ph->GetIsoPotentialPoint()));
        calc->commitCalibration();
        int count = 0;
        float mV[PhCalculator::kMaxPoints], buffer[PhCalculator::kMaxPoints],
            nominal[PhCalculator::kMaxPoints], slope[PhCalculator::kMaxPoints],
            offset[PhCalculator::kMaxPoints], temperature[PhCalculator::kMaxPoints];
        calc->getCalibrationResults(count, mV, buffer, nominal, slope, offset, temperature);
        clearResults();
        // Limits the copy to the size of the local arrays.
        if (count > PhCalculator::kMaxPoints)
            count = PhCalculator::kMaxPoints;
        for (int i = 0; i < count; ++i) {
            m_results[i][ColMv] = mV[i];
            m_results[i][ColValue] = buffer[i];
            m_results[i][ColNominal] = nominal[i];
            m_results[i][ColTemperature] = temperature[i];
            m_results[i][ColSlope] = float(slope[i] * kPercentPerMvPh);
            m_results[i][ColOffset] = offset[i];
        }
        m_resultCount = count;
        m_ph->SetCalPointCount(count);
        // The last point starts no segment: it shows the slope of the segment that ends there.
        if (count >= 2) {
            // Finds the last row whose slope is below 0.001. With slopes of 98, 97 and 0 percent k
            // becomes 2, the last row, which then takes 97 from row 1. At least two rows are
            // needed for the neighbour to exist.
            int k = 0;
            for (int i = 0; i < count; ++i)
                if (m_results[i][ColSlope] < 0.001f)
                    k = i;
            if (k == count - 1)
                m_results[k][ColSlope] = m_results[k - 1][ColSlope];
            else if (k == 0)
                m_results[0][ColSlope] = m_results[1][ColSlope];
        }
        return;
    }
    // Redox and other types pass both branches, so their status and rows stay unchanged.
    if (m_probeType == kIse) {
        IseCalculator *calc = m_ise->iseCalculator();
        calc->calculateCalibration(m_calStatus);
        // Cleared before the status is tested, so a rejected calibration leaves no rows behind.
        clearResults();
        if (m_calStatus == CalIseSlopeError || m_calStatus == CalIsePointTooClose) {
            // Rejected: the calibration in force before stays, and nothing is handed over.
            return;
        }
        calc->commitCalibration();
        int count = 0;
        float mV[kResultRows], standard[kResultRows], tag[kResultRows], slope[kResultRows],
            e0[kResultRows], temperature[kResultRows];
        // The last argument tells the calculator how many entries the local arrays hold.
        calc->getCalibrationResults(count, mV, standard, tag, slope, e0, temperature, kResultRows);
        for (int i = 0; i < count; ++i) {
            m_results[i][ColMv] = mV[i];
            m_results[i][ColValue] = standard[i];
            m_results[i][ColNominal] = tag[i];
            m_results[i][ColTemperature] = temperature[i];
            m_results[i][ColSlope] = slope[i];
            m_results[i][ColOffset] = e0[i];
        }
        m_resultCount = count;
    }
}

double CMeasurementContext::GetAverageSlope() const
{
    switch (m_probeType) {
    case kPh: {
        const PhCalculator *calc = m_ph->phCalculator();
        // Fewer than two points span no segment to take a slope from, so the ideal 100 percent is
        // returned.
        return calc->getCalPointCount() < 2 ? 100.0 : double(calc->getAverageSlope());
    }
    case kIse:
        return m_ise->iseCalculator()->activeAverageSlope();
    default:
        return 0.0;
    }
}

bool CMeasurementContext::IsCalibrationRejected() const
{
    // Any status not listed counts as accepted, so a new rejection code has to be added here as
    // well.
    switch (m_calStatus) {
    case CalPhSlopeError:
    case CalIseSlopeError:
    case CalPhPointTooClose:
    case CalRedoxOutOfRange:
    case CalIsePointTooClose:
        return true;
    default:
        return false;
    }
}

bool CMeasurementContext::GetResultRow(int row, float &mV, float &value, float &nominal,
                                       float &temperature, float &slope, float &offset) const
{
    // Tested against both the count and the size of the table, so a count larger than the table
    // cannot lead to a read past its end. On false the outputs are not written.
    if (row < 0 || row >= m_resultCount || row >= kResultRows)
        return false;
    mV = m_results[row][ColMv];
    value = m_results[row][ColValue];
    nominal = m_results[row][ColNominal];
    temperature = m_results[row][ColTemperature];
    slope = m_results[row][ColSlope];
    offset = m_results[row][ColOffset];
    return true;
}

float CMeasurementContext::GetResult(int row, int column) const
{
    // The 0 for a bad row or column looks the same as a stored 0; GetResultRow tells the two apart
    // for rows.
    if (row < 0 || row >= m_resultCount || row >= kResultRows || column < 0
        || column >= ResultColumns)
        return 0.0f;
    return m_results[row][column];
}

int CMeasurementContext::GetResolutionIndex() const
{
    MeasurementBase *m = current();
    // Other probe types report index 1, where GetOutOfRangeCode reports -1.
    return m ? m->GetResolutionIndex() : 1;
}

int CMeasurementContext::GetOutOfRangeCode() const
{
    MeasurementBase *m = current();
    return m ? m->GetOutOfRangeCode() : -1;
}
