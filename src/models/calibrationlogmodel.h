#pragma once

#include "logtablering.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CalibrationModel;
class CalibrationCycleModel;
class QSqlRecord;

// The calibration log, calibrationLogTable: one entry per stored calibration, a ring of 50.
// The log object (context "calibrationLogModel") saves entries; the data manager's list
// objects hold one entry each.
//
// A save copies the given calibration into the log's own record: the data manager deletes its
// calibration when the next one starts, and the log must not follow it.
class CalibrationLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(CalibrationModel *calibrationModel READ calibrationModel WRITE setCalibrationModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationCycleModel *calibrationCycleModel READ calibrationCycleModel WRITE setCalibrationCycleModel NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeName READ electrodeName WRITE setElectrodeName NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(int calId READ calId WRITE setCalId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)

public:
    static const int InitialId = 200001;
    static const int Capacity = 50;
    static const int NoticeAbove = 45;
    static const int NoticeCode = 8;
    static const QStringList noMigrateList;

    explicit CalibrationLogModel(QObject *parent = nullptr);
    ~CalibrationLogModel() override;

    int id() const { return m_id; }
    // The calibration of the entry: the log's own record unless a record was assigned.
    CalibrationModel *calibrationModel() const;
    CalibrationCycleModel *calibrationCycleModel() const;
    QString electrodeName() const { return m_electrodeName; }
    QString electrodeType() const { return m_electrodeType; }
    int calId() const { return m_calId; }
    QDateTime createdAt() const { return m_createdAt; }
    QDateTime updatedAt() const { return m_updatedAt; }
    int count() const { return m_count; }

    void setId(int v) { m_id = v; }
    // Refers to a record owned elsewhere (not deleted by the log; forgotten when deleted).
    void setCalibrationModel(CalibrationModel *v) { m_calibrationModel = v; }
    void setCalibrationCycleModel(CalibrationCycleModel *v) { m_calibrationCycleModel = v; }
    void setElectrodeName(const QString &v) { m_electrodeName = v; }
    void setElectrodeType(const QString &v) { m_electrodeType = v; }
    void setCalId(int v) { m_calId = v; }
    void setCreatedAt(const QDateTime &v) { m_createdAt = v; }
    void setUpdatedAt(const QDateTime &v) { m_updatedAt = v; }
    void setCount(int v) { m_count = v; }

    // The log list, newest first: the statement, and one entry from each of its rows (id, calId,
    // electrode name and kind, creation time, and the entry's calibration as stored).
    static QString listQuery();
    void loadListEntry(const QSqlRecord &row);

    static bool migrate(const QString &version);

public slots:
    // Appends an entry for the given stored calibration, warns when the log is nearly full and
    // removes the oldest entry (with its calibration, points and report) past the capacity.
    // False, with nothing written, for no calibration, one that is not stored, or a failed insert.
    bool saveLogValues(bool isDataLogNotifOn, CalibrationModel *dmCalibrationModel);
    void deleteRow(int id);

signals:
    void valueChanged();
    void notificationSignal(QVariant etype);

private:
    LogTableRing m_ring;
    int m_id = InitialId;
    CalibrationModel *m_ownCalibration = nullptr;
    CalibrationCycleModel *m_ownPoint = nullptr;
    QPointer<CalibrationModel> m_calibrationModel;
    QPointer<CalibrationCycleModel> m_calibrationCycleModel;
    QString m_electrodeName;
    QString m_electrodeType;
    int m_calId = 0;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
    int m_count = 0;
};
