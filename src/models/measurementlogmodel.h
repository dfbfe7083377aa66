#pragma once

#include "logtablering.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>

class MeasurementModel;

// The direct-measurement log, measurementLogTable: one entry per recorded measurement, a ring
// of 100 (context "measurementLogModel"). A save copies the record measurementModel refers to.
class MeasurementLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(MeasurementModel *measurementModel READ measurementModel WRITE setMeasurementModel NOTIFY valueChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY valueChanged)

public:
    static const int InitialId = 100001;
    static const int Capacity = 100;
    static const int NoticeAbove = 95;
    static const int NoticeCode = 7;
    static const QStringList noMigrateList;

    explicit MeasurementLogModel(QObject *parent = nullptr);
    ~MeasurementLogModel() override;

    int id() const { return m_id; }
    // The record the next entry copies: the one assigned, or the log's own record.
    MeasurementModel *measurementModel() const;
    QDateTime createdAt() const { return m_createdAt; }
    QDateTime updatedAt() const { return m_updatedAt; }

    void setId(int v) { m_id = v; }
    // Refers to a record owned elsewhere (not deleted by the log; forgotten when deleted).
    void setMeasurementModel(MeasurementModel *v) { m_measurementModel = v; }
    void setCreatedAt(const QDateTime &v) { m_createdAt = v; }
    void setUpdatedAt(const QDateTime &v) { m_updatedAt = v; }

    // The log list, newest first; each row fills a record with MeasurementModel::loadFromLogRecord.
    static QString listQuery();

    static bool migrate(const QString &version);

public slots:
    // Appends an entry, then sends either the nearly-full notice or logSaved, and removes the
    // oldest entry (with its report) past the capacity. A failed insert sends no logSaved and
    // returns false.
    bool saveLogValues(bool isDataLogNotifOn);
    void deleteRow(int id);

signals:
    void idChanged();
    void valueChanged();
    void notificationSignal(QVariant etype);
    void logSaved();

private:
    LogTableRing m_ring;
    int m_id = InitialId;
    MeasurementModel *m_ownMeasurement = nullptr;
    QPointer<MeasurementModel> m_measurementModel;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
};
