#pragma once

#include "logtablering.h"
#include "runlogrecords.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class CalibrationCycleModel;
class QSqlRecord;
class CalibrationModel;
class ElectrodeSetupModel;
class MethodModel;
class TitrantSetupModel;
class TitrationModel;
class TitrationSetupModel;

// The standardisation (titrant) log, standardisationLogTable: one snapshot entry per finished
// standardisation run, a ring of 100. The long-lived object ("standardisationLogModel") saves
// entries; list objects hold one entry each; the child of every titration log describes the
// standardisation in force for that titration.
//
// The log owns the records it creates; a record assigned through a setter is only referred
// to (a deleted one falls back to the log's own).
class StandardisationLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(MethodModel *methodModel READ methodModel WRITE setMethodModel NOTIFY valueChanged)
    Q_PROPERTY(ElectrodeSetupModel *electrodeSetupModel READ electrodeSetupModel WRITE setElectrodeSetupModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationModel *calibrationModel READ calibrationModel WRITE setCalibrationModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationCycleModel *calibrationCycleModel READ calibrationCycleModel WRITE setCalibrationCycleModel NOTIFY valueChanged)
    Q_PROPERTY(TitrantSetupModel *titrantSetupModel READ titrantSetupModel WRITE setTitrantSetupModel NOTIFY valueChanged)
    Q_PROPERTY(TitrationModel *titrationModel READ titrationModel WRITE setTitrationModel NOTIFY valueChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)
    Q_PROPERTY(QString AvgConc READ AvgConc WRITE setAvgConc NOTIFY valueChanged)
    Q_PROPERTY(QString RSD READ RSD WRITE setRSD NOTIFY valueChanged)

public:
    static const int InitialId = 300001;
    static const int Capacity = 100;
    static const int NoticeAbove = 95;
    static const int NoticeCode = 5;
    static const QStringList noMigrateList;

    explicit StandardisationLogModel(QObject *parent = nullptr);
    ~StandardisationLogModel() override;

    int id() const { return m_id; }
    MethodModel *methodModel() const;
    ElectrodeSetupModel *electrodeSetupModel() const;
    CalibrationModel *calibrationModel() const;
    CalibrationCycleModel *calibrationCycleModel() const;
    TitrantSetupModel *titrantSetupModel() const;
    TitrationModel *titrationModel() const;
    QDateTime createdAt() const { return m_createdAt; }
    QDateTime updatedAt() const { return m_updatedAt; }
    int count() const { return m_count; }
    QString AvgConc() const { return m_avgConc; }
    QString RSD() const { return m_rsd; }

    void setId(int v) { m_id = v; }
    void setMethodModel(MethodModel *v);
    void setElectrodeSetupModel(ElectrodeSetupModel *v);
    void setCalibrationModel(CalibrationModel *v);
    void setCalibrationCycleModel(CalibrationCycleModel *v);
    void setTitrantSetupModel(TitrantSetupModel *v);
    void setTitrationModel(TitrationModel *v);
    void setCreatedAt(const QDateTime &v) { m_createdAt = v; }
    void setUpdatedAt(const QDateTime &v) { m_updatedAt = v; }
    void setCount(int v) { m_count = v; }
    void setAvgConc(const QString &v) { m_avgConc = v; }
    void setRSD(const QString &v) { m_rsd = v; }

    // The titrant record this log made itself (the titration log's link writes into it).
    TitrantSetupModel *ownTitrantSetupRecord() const { return m_records.ownTitrantSetup(); }
    // The calibration record this log made itself (filled by the calibration lookup).
    CalibrationModel *ownCalibrationRecord() const { return m_records.ownCalibration(); }

    // Whether `id` designates a stored entry (the writes below have a row to go to).
    Q_INVOKABLE bool hasEntry() const { return m_id > 0 && m_id != InitialId; }

    // Fills this (list) object from a row of "SELECT * FROM <log table>", taken by position.
    void readRow(const QSqlRecord &row);

    static bool migrate(const QString &version);

public slots:
    // Writes a new entry from the records; the entry starts without average and RSD texts.
    // False, with `id` 0 (no entry), when the insert fails.
    bool saveLogValues(bool isDataLogNotifOn);
    void deleteRow(int id);
    // Writes the AvgConc and RSD texts into this model's entry; false when none was changed.
    bool updateStandardisationLog();

signals:
    void valueChanged();
    void notificationSignal(QVariant etype);

private:
    LogTableRing m_ring;
    int m_id = InitialId;
    RunLogRecords m_records;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
    int m_count = 0;
    QString m_avgConc;
    QString m_rsd;
};
