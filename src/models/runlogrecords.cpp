/*
 * Resolves one current record of each kind and bundles the results into the pointer sets that
 * LogSnapshot works on. Each accessor decides anew through orOwn(), so a pointer from it can be
 * out of date after an assignment or a deletion. For a new entry takeNewestCalibration() runs
 * first, and its answer is what snapshot() expects as calibrationFound.
 */
#include "runlogrecords.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationmodel.h"

#include <QSqlRecord>

RunLogRecords::RunLogRecords()
    : m_ownMethod(new MethodModel)
    , m_ownElectrodeSetup(new ElectrodeSetupModel)
    , m_ownCalibration(new CalibrationModel)
    , m_ownCalibrationPoint(new CalibrationCycleModel)
    , m_ownTitrantSetup(new TitrantSetupModel)
    , m_ownRun(new TitrationModel)
{
}

// Defaulted here and not in the header, because the unique_ptr members need the complete record
// types to delete them.
RunLogRecords::~RunLogRecords() = default;

MethodModel *RunLogRecords::method() const { return orOwn(m_method, m_ownMethod.get()); }
ElectrodeSetupModel *RunLogRecords::electrodeSetup() const { return orOwn(m_electrodeSetup, m_ownElectrodeSetup.get()); }
CalibrationModel *RunLogRecords::calibration() const { return orOwn(m_calibration, m_ownCalibration.get()); }
CalibrationCycleModel *RunLogRecords::calibrationPoint() const { return orOwn(m_calibrationPoint, m_ownCalibrationPoint.get()); }
TitrantSetupModel *RunLogRecords::titrantSetup() const { return orOwn(m_titrantSetup, m_ownTitrantSetup.get()); }
TitrationModel *RunLogRecords::run() const { return orOwn(m_run, m_ownRun.get()); }

bool RunLogRecords::takeNewestCalibration()
{
    const ElectrodeSetupModel *electrode = electrodeSetup();
    // Assigned before the search, so that a calibration set from outside is dropped even when
    // nothing is found.
    m_calibration = m_ownCalibration.get();
    const bool found = LogSnapshot::findCalibration(electrode->electrodeType(), electrode->iseType(),
                                                    m_ownCalibration.get());
    // An empty record clears what an earlier entry left in the own calibration.
    if (!found)
        m_ownCalibration->loadFromRecord(QSqlRecord());
    return found;
}

LogSnapshot::Records RunLogRecords::snapshot(bool calibrationFound) const
{
    LogSnapshot::Records records;
    records.method = method();
    records.electrodeSetup = electrodeSetup();
    // The own record, not calibration(): it is the one takeNewestCalibration() fills.
    records.calibration = calibrationFound ? m_ownCalibration.get() : nullptr;
    records.calibrationPoint = calibrationPoint();
    records.titrantSetup = titrantSetup();
    records.run = run();
    return records;
}

LogSnapshot::Targets RunLogRecords::targets() const
{
    LogSnapshot::Targets targets;
    targets.method = method();
    targets.electrodeSetup = electrodeSetup();
    targets.calibration = calibration();
    targets.calibrationPoint = calibrationPoint();
    targets.titrantSetup = titrantSetup();
    targets.run = run();
    return targets;
}
