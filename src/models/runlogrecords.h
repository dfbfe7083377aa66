#pragma once

#include "logsnapshot.h"

#include <QPointer>

#include <memory>

class CalibrationCycleModel;
class CalibrationModel;
class ElectrodeSetupModel;
class MethodModel;
class TitrantSetupModel;
class TitrationModel;

// The records the two run logs (titration, standardisation) snapshot and read back: for each,
// the one the log made itself and the one assigned to it. An assigned record is only referred
// to (a deleted one falls back to the log's own); the own records live as long as the log.
class RunLogRecords
{
public:
    RunLogRecords();
    ~RunLogRecords();
    RunLogRecords(const RunLogRecords &) = delete;
    RunLogRecords &operator=(const RunLogRecords &) = delete;

    // The assigned record while it lives, else the own one.
    template <typename T>
    static T *orOwn(const QPointer<T> &assigned, T *own)
    {
        return assigned ? assigned.data() : own;
    }

    MethodModel *method() const;
    ElectrodeSetupModel *electrodeSetup() const;
    CalibrationModel *calibration() const;
    CalibrationCycleModel *calibrationPoint() const;
    TitrantSetupModel *titrantSetup() const;
    TitrationModel *run() const;

    void setMethod(MethodModel *v) { m_method = v; }
    void setElectrodeSetup(ElectrodeSetupModel *v) { m_electrodeSetup = v; }
    void setCalibration(CalibrationModel *v) { m_calibration = v; }
    void setCalibrationPoint(CalibrationCycleModel *v) { m_calibrationPoint = v; }
    void setTitrantSetup(TitrantSetupModel *v) { m_titrantSetup = v; }
    void setRun(TitrationModel *v) { m_run = v; }

    CalibrationModel *ownCalibration() const { return m_ownCalibration.get(); }
    TitrantSetupModel *ownTitrantSetup() const { return m_ownTitrantSetup.get(); }

    // The calibration of a new entry: the newest stored one for the electrode setup, copied into
    // the own record, which becomes the calibration of the log. With none the own record is
    // emptied (it says "none", id 0). Returns whether one was found.
    bool takeNewestCalibration();

    // The records of a save (the calibration only when one was found) and the records a stored
    // entry is read back into; the log adds its own records and values.
    LogSnapshot::Records snapshot(bool calibrationFound) const;
    LogSnapshot::Targets targets() const;

private:
    std::unique_ptr<MethodModel> m_ownMethod;
    std::unique_ptr<ElectrodeSetupModel> m_ownElectrodeSetup;
    std::unique_ptr<CalibrationModel> m_ownCalibration;
    std::unique_ptr<CalibrationCycleModel> m_ownCalibrationPoint;
    std::unique_ptr<TitrantSetupModel> m_ownTitrantSetup;
    std::unique_ptr<TitrationModel> m_ownRun;
    QPointer<MethodModel> m_method;
    QPointer<ElectrodeSetupModel> m_electrodeSetup;
    QPointer<CalibrationModel> m_calibration;
    QPointer<CalibrationCycleModel> m_calibrationPoint;
    QPointer<TitrantSetupModel> m_titrantSetup;
    QPointer<TitrationModel> m_run;
};
