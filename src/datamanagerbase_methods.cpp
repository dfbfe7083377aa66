// DataManagerBase: the method and setup models, and the device mode and current method's
// parameters the titrator core asks for (the class and the other files: datamanagerbase.h).
#include "datamanagerbase.h"

#include "cmeasurementcontext.h"
#include "vantrel_release.h"
#include "electrodesetupmodel.h"
#include "measurementlogmodel.h"
#include "methodmodel.h"
#include "namevaluemaps.h"
#include "setupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QDebug>

// --- Method and setup models --------------------------------------------------------------

ElectrodeSetupModel *DataManagerBase::electrodeSetupModel() const
{
    return m_methodModel->electrodeSetupModel();
}

TitrantSetupModel *DataManagerBase::titrantSetupModel() const
{
    return m_methodModel->titrantSetupModel();
}

TitrationSetupModel *DataManagerBase::titrationSetupModel() const
{
    return m_methodModel->titrationSetupModel();
}

// Picks the method to start with and loads it. The reserved method is stored first, so that the id
// the choice falls back on exists; when that fails, the failure is logged and the start goes on.
void DataManagerBase::loadStartupMethod()
{
    if (!MethodModel::ensureReservedMethod())
        qWarning() << "DataManagerBase: the reserved method could not be stored";
    MethodModel::hashClearPasswords();
    int id = m_setupModel ? m_setupModel->currentMethodId() : MethodModel::ReservedId;
    // The reserved id counts as no choice, just like the id of a deleted method. With 12 stored
    // but deleted and 7 the most recently updated, 7 is loaded; when mostRecentlyUpdatedId() gives
    // 0 or less, the reserved method is taken.
    if (id == MethodModel::ReservedId || !MethodModel::exists(id)) {
        const int recent = MethodModel::mostRecentlyUpdatedId();
        id = recent > 0 ? recent : int(MethodModel::ReservedId);
    }
    // A failed load returns before the setup record is touched, so the id stored there stays as it
    // was.
    if (!m_methodModel->loadFromDb(id)) {
        qWarning() << "DataManagerBase: method" << id << "could not be loaded; the defaults stay";
        return;
    }
    // The id really loaded is written back, so that a replaced choice does not have to be worked
    // out again at the next start.
    if (m_setupModel)
        m_setupModel->setCurrentMethodId(id);
    qDebug() << "DataManagerBase: current method" << id;
}

// The current id moves only after the load has succeeded, so the setup record never names a method
// that could not be read. The method list is read again and valueChanged() emitted in both cases,
// so a failed load still refreshes the pages.
void DataManagerBase::reInitializeMethodModel(int methodId)
{
    if (m_methodModel->loadFromDb(methodId)) {
        if (m_setupModel)
            m_setupModel->setCurrentMethodId(methodId);
    } else {
        qWarning() << "DataManagerBase: no method" << methodId << "to load";
    }
    getMethodsFromDB();
    emit valueChanged();
}

// --- Device mode and the current method's parameters for the titrator core -----------------

namespace {
// The answer of many getters below when neither a titration nor a standardisation is on. The int
// getters cast it to -999, which is exact. Some getters answer 0 instead, so a caller cannot test
// for this value everywhere.
const float NotThisMode = -999.0f;

// A text the map does not hold gives 0 here, whereas an unknown technique gives 1.
int processControlIndex(const QString &text)
{
    return NameValueMaps::valueOf(NameValueMaps::titrationProcessCtrlMap(), text, 0, "titrationProcessCtrlMap");
}

// An unknown technique text gives the millivolt curve (any value other than 0 and 3).
int techniqueIndex(const QString &text)
{
    return NameValueMaps::valueOf(NameValueMaps::titrationTechniqueMap(), text, 1, "titrationTechniqueMap");
}
} // namespace

// The flag is only stored and no signal is sent; the getters below read it at each call, so a
// change takes effect with the next question the core asks. It has to be still set when
// titrationCompleted() runs, which passes it on to the calculation.
void DataManagerBase::setBlankTitrationMode(bool blank)
{
    qDebug() << "blankTitrationMode" << blank;
    m_blankTitrationMode = blank;
}

int DataManagerBase::getTitrationTechnique() const
{
    if (inTitration()) {
        // In a titration this electrode type decides alone: the answer is 3 whatever technique
        // text the setup holds. A standardisation does not look at the electrode.
        if (electrodeSetupModel()->electrodeType() == QLatin1String("ISE-MKA"))
            return 3;
        return techniqueIndex(titrationSetupModel()->titrationTechnique());
    }
    if (inStandardization())
        return techniqueIndex(titrantSetupModel()->standTechnique());
    return 0;
}

int DataManagerBase::getTitrationProcessCtrl() const
{
    if (inTitration()) {
        // A blank run of a direct titration gets 2 without looking at the setup's text. A back
        // titration keeps its own process control in the blank run too, and so does a
        // standardisation.
        if (m_blankTitrationMode && !titrationSetupModel()->isBackTitration())
            return 2;
        return processControlIndex(titrationSetupModel()->titrationProcessControl());
    }
    if (inStandardization())
        return processControlIndex(titrantSetupModel()->standProcessControl());
    return 0;
}

// Reads the titration setup whatever the mode, so unlike getTitrationProcessCtrl() it gives the
// same answer when no run is on.
int DataManagerBase::getMKAProcessCtrl() const
{
    return processControlIndex(titrationSetupModel()->mkaProcessControl());
}

int DataManagerBase::getElectrode() const
{
    return NameValueMaps::electrodeIndex(electrodeSetupModel()->electrodeType(), electrodeSetupModel()->iseType());
}

// A blank run has one end point in both modes, however many the setup asks for. With three set up
// the answer is 3 in a normal titration and 1 in a blank one.
int DataManagerBase::getNoOfEndpoints() const
{
    if (inTitration())
        return m_blankTitrationMode ? 1 : titrationSetupModel()->noOfEndPoints();
    if (inStandardization())
        return m_blankTitrationMode ? 1 : titrantSetupModel()->noOfEndPoints();
    return int(NotThisMode);
}

// The three end point getters do not check the number of end points: the second and third values
// are answered from the setup even when getNoOfEndpoints() is 1. The count tells which of them
// apply.
float DataManagerBase::getEndpointValue_First() const
{
    if (inTitration())
        return titrationSetupModel()->endPointValues();
    return inStandardization() ? titrantSetupModel()->endPointsValues() : NotThisMode;
}

float DataManagerBase::getEndpointValue_Second() const
{
    if (inTitration())
        return titrationSetupModel()->endPointValues_Second();
    return inStandardization() ? titrantSetupModel()->endPointsValueSecond() : NotThisMode;
}

float DataManagerBase::getEndpointValue_Third() const
{
    if (inTitration())
        return titrationSetupModel()->endPointValues_Third();
    // the titrant setup has two end points: its second answers for the third
    return inStandardization() ? titrantSetupModel()->endPointsValueSecond() : NotThisMode;
}

float DataManagerBase::getPreDoseTitrantVolume() const
{
    if (inTitration()) {
        // Nothing is dosed ahead in the blank run of a direct titration, while a back titration
        // keeps its pre-dose volume. This is the same condition as in getTitrationProcessCtrl();
        // change the two together. For a standardisation the blank flag plays no part here.
        if (m_blankTitrationMode && !titrationSetupModel()->isBackTitration())
            return 0.0f;
        return titrationSetupModel()->preDoseTitrantVolume();
    }
    return inStandardization() ? titrantSetupModel()->preDoseTitrantVolume() : NotThisMode;
}

// Outside both modes this and the pre-stir time answer 0, not NotThisMode: no volume and no
// waiting time.
float DataManagerBase::getTitratrationOrStandardardizationMaxVolmL() const
{
    if (inTitration())
        return titrationSetupModel()->maxTotalTitrantVolume();
    return inStandardization() ? titrantSetupModel()->maxTotalVolume() : 0.0f;
}

float DataManagerBase::getTitratrationOrStandardardizationPreStir() const
{
    if (inTitration())
        return titrationSetupModel()->preStirDuration();
    return inStandardization() ? titrantSetupModel()->preStirDuration() : 0.0f;
}

float DataManagerBase::getDeltaE() const
{
    if (inTitration())
        return titrationSetupModel()->deltaE();
    return inStandardization() ? titrantSetupModel()->deltaE() : NotThisMode;
}

float DataManagerBase::getDeltaVmin() const
{
    if (inTitration())
        return titrationSetupModel()->deltaVmin();
    return inStandardization() ? titrantSetupModel()->deltaVmin() : NotThisMode;
}

float DataManagerBase::getDeltaVmax() const
{
    if (inTitration())
        return titrationSetupModel()->deltaVmax();
    return inStandardization() ? titrantSetupModel()->deltaVmax() : NotThisMode;
}

float DataManagerBase::getStabilityCriteria() const
{
    if (inTitration())
        return titrationSetupModel()->stablityCriteria();
    return inStandardization() ? titrantSetupModel()->stablityCriteria() : NotThisMode;
}

// The whole-number getters follow the same pattern as the float ones, with NotThisMode cast so
// that both branches are int.
int DataManagerBase::gettMin() const
{
    if (inTitration())
        return titrationSetupModel()->tMin();
    return inStandardization() ? titrantSetupModel()->tMin() : int(NotThisMode);
}

int DataManagerBase::gettMax() const
{
    if (inTitration())
        return titrationSetupModel()->tMax();
    return inStandardization() ? titrantSetupModel()->tMax() : int(NotThisMode);
}

int DataManagerBase::getThreshold() const
{
    if (inTitration())
        return titrationSetupModel()->threshold();
    return inStandardization() ? titrantSetupModel()->threshold() : int(NotThisMode);
}

int DataManagerBase::getIndexOfStirSpeed() const
{
    static const QStringList speeds{QStringLiteral("Very Slow"), QStringLiteral("Slow"), QStringLiteral("Medium"),
                                    QStringLiteral("Fast"), QStringLiteral("Very Fast")};
    // There is no third case here: whenever no titration is on, the titrant setup answers, even
    // when no standardisation is on either.
    const QString speed = inTitration() ? titrationSetupModel()->stirSpeed() : titrantSetupModel()->stirSpeed();
    // indexOf() gives -1 for a text not in the list, and adding 1 turns that into 0. "Very Slow"
    // gives 1 and "Very Fast" 5, so the order of the list is part of the result. The comparison is
    // case-sensitive.
    return speeds.indexOf(speed) + 1; // "No Stirring" and unknown texts: 0
}

QString DataManagerBase::titrationDisplayUnits() const
{
    return titrationSetupModel()->displayUnits();
}

float DataManagerBase::totalSolutionVolume() const
{
    return titrationSetupModel()->totalSolutionVolume();
}

float DataManagerBase::sampleAmountForResult() const
{
    return titrationSetupModel()->sampleAmountForResult();
}

#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
float DataManagerBase::sampleAmountAsVolume() const
{
    return titrationSetupModel()->sampleAmountAsVolume();
}
#endif

float DataManagerBase::mkaProcessControlConstant() const
{
    return titrationSetupModel()->mkaProcessControlConstant();
}

float DataManagerBase::mkaProcessControlMeasurement() const
{
    return titrationSetupModel()->mkaProcessControlMeasurement();
}

float DataManagerBase::mkaProcessControlPrecision() const
{
    return titrationSetupModel()->mkaProcessControlPrecision();
}

QString DataManagerBase::blankRequired() const
{
    return titrationSetupModel()->blankRequired();
}

float DataManagerBase::blankRequiredValue() const
{
    return titrationSetupModel()->blankRequiredValue();
}

float DataManagerBase::convertToResultUnits(float molar) const
{
    return titrationSetupModel()->convertToResultUnits(molar);
}

float DataManagerBase::titrantConcentrationMolar() const
{
    return titrantSetupModel()->titrantConcentrationMolar();
}

// Reads a setup value through Qt's property system. A name the model does not have gives an
// invalid QVariant and so an empty text, with no error: a renamed property shows up only as a
// missing value.
QString DataManagerBase::titrationSetupText(const char *property) const
{
    return titrationSetupModel()->property(property).toString();
}

// Converts through the measurement context when there is one, otherwise with the base class's own
// conversion. Although the method is const, it overwrites the temperature, the potential point and
// the raw millivolts held in the context.
float DataManagerBase::millivoltsToPH(float mV) const
{
    if (!m_MeasContext)
        return DataManager::millivoltsToPH(mV);
    m_MeasContext->SetTemperatuteDegreC(double(getTemperature()));
    m_MeasContext->SetInsoPotentialPoint(7);
    m_MeasContext->SetRawMv(double(mV));
    // The update works on the inputs set above, so it must come after them and before the result
    // is read; otherwise the value returned would belong to an earlier reading.
    m_MeasContext->UpdateMeasurement();
    return float(m_MeasContext->GetMeasuredValue());
}

// The reverse of millivoltsToPH(), with the same fallback. The temperature goes in as an argument
// here, and no raw reading is set in the context.
double DataManagerBase::phToMillivolts(float pH) const
{
    if (!m_MeasContext)
        return DataManager::phToMillivolts(pH);
    return m_MeasContext->Get_Mv_From_pH(double(pH), double(getTemperature()));
}

// The settings are copied out of the current method's electrode setup, so the result does not
// follow later edits. measurementProbe() and calibrationProbe() fill the same structure from the
// measurement and the calibration record.
DataManager::ProbeSettings DataManagerBase::electrodeProbe() const
{
    const ElectrodeSetupModel *e = electrodeSetupModel();
    ProbeSettings p;
    p.probeType = e->electrodeType();
    p.iseType = e->iseType();
    p.resolution = e->resolution();
    p.significantDigits = e->significantDigits();
    p.bufferGroup = e->bufferGroup();
    p.directMeasureUnit = e->directMeasureUnit();
    return p;
}

DataManager::ProbeSettings DataManagerBase::measurementProbe() const
{
    ProbeSettings p;
    // The measurement record keeps the probe type as its read mode; the other two sources call it
    // the electrode type.
    p.probeType = m_measurementModel->readMode();
    p.iseType = m_measurementModel->iseType();
    p.resolution = m_measurementModel->resolution();
    p.significantDigits = m_measurementModel->significantDigits();
    p.bufferGroup = m_measurementModel->bufferGroup();
    p.directMeasureUnit = m_measurementModel->directMeasurementUnit();
    return p;
}

// The return value tells whether a calibration record exists. A null pointer is allowed for a
// caller that only asks that, and without a record the caller's structure is left untouched.
bool DataManagerBase::calibrationProbe(ProbeSettings *settings) const
{
    if (!m_calibrationModel)
        return false;
    if (settings) {
        settings->probeType = m_calibrationModel->electrodeType();
        settings->iseType = m_calibrationModel->iseType();
        settings->resolution = m_calibrationModel->resolution();
        settings->significantDigits = m_calibrationModel->significantDigits();
        settings->bufferGroup = m_calibrationModel->bufferGroup();
        settings->directMeasureUnit = m_calibrationModel->directMeasureUnit();
    }
    return true;
}

// The points come out in the order of the cycle list, as copies; without cycles the result is
// empty.
QVector<DataManager::CalibrationPoint> DataManagerBase::calibrationPoints() const
{
    QVector<CalibrationPoint> points;
    for (const CalibrationCycleModel *c : m_calibrationCycles) {
        CalibrationPoint p;
        p.voltage = c->voltage();
        p.slope = c->slope();
        p.offset = c->offset();
        p.temperature = c->temperature();
        p.buffer = c->buffer();
        p.calValue = c->calValue();
        points.append(p);
    }
    return points;
}

// Without a calibration record the slope comes from the base class, so callers get a value in both
// cases.
float DataManagerBase::calibrationAvgSlope() const
{
    return m_calibrationModel ? float(m_calibrationModel->avgSlope()) : DataManager::calibrationAvgSlope();
}

// Without a calibration record there is nothing to update: the reading goes on unchanged.
void DataManagerBase::setCalibrationAvgSlope(float value)
{
    if (m_calibrationModel)
        m_calibrationModel->setAvgSlope(double(value));
}

void DataManagerBase::setCalibrationStability(bool stable)
{
    if (m_calibrationModel)
        m_calibrationModel->setStability(stable);
}

void DataManagerBase::setMeasurementReading(float scaled, float mV, bool stable)
{
    m_measurementModel->setScaledValue(scaled);
    m_measurementModel->setMV(mV);
    m_measurementModel->setStability(stable);
    // The temperature must come last: it ends with the ATC flag, whose change signal announces the
    // reading. A value set after it would not yet be there when the screen reads the record.
    setReadingTemperature(getTemperature());
}

void DataManagerBase::setReadingTemperature(float celsius)
{
    // The temperature of the reading and where it comes from (probe or manual input); the ATC
    // flag goes last, its change signal announces the whole reading to the reading screen.
    m_measurementModel->setTemp(celsius);
    m_measurementModel->setIsATC(temperatureProbePresent());
}

void DataManagerBase::setMeasureMessage(const QString &message)
{
    m_measurementModel->setMeasureMessage(message);
}

// This and the voltage setter write to the single live cycle record, whereas calibrationPoints()
// reads the list of cycles.
void DataManagerBase::setLivePointCalValue(float value)
{
    m_calibrationCycleModel->setCalValue(value);
}

void DataManagerBase::setLivePointVoltage(float mV)
{
    m_calibrationCycleModel->setVoltage(mV);
}
