#pragma once

#include "vantrel_release.h"

#include "logtablering.h"
#include "runlogrecords.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class CalibrationCycleModel;
class QSqlRecord;
class CalibrationModel;
class ElectrodeSetupModel;
class MethodModel;
class StandardisationLogModel;
class TitrantSetupModel;
class TitrationModel;
class TitrationSetupModel;

// The titration log, titrationLogTable: one snapshot entry per finished titration (sample and
// blank runs), a ring of 100. The long-lived object ("titrationLogModel") saves entries and
// links each to the standardisation of the titrant in force; list objects hold one entry each.
//
// The log owns the records it creates; a record assigned through a setter is only referred
// to (a deleted one falls back to the log's own).
class TitrationLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(MethodModel *methodModel READ methodModel WRITE setMethodModel NOTIFY valueChanged)
    Q_PROPERTY(ElectrodeSetupModel *electrodeSetupModel READ electrodeSetupModel WRITE setElectrodeSetupModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationModel *calibrationModel READ calibrationModel WRITE setCalibrationModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationCycleModel *calibrationCycleModel READ calibrationCycleModel WRITE setCalibrationCycleModel NOTIFY valueChanged)
    Q_PROPERTY(TitrantSetupModel *titrantSetupModel READ titrantSetupModel WRITE setTitrantSetupModel NOTIFY valueChanged)
    Q_PROPERTY(TitrationModel *titrationModel READ titrationModel WRITE setTitrationModel NOTIFY valueChanged)
    Q_PROPERTY(TitrationSetupModel *titrationSetupModel READ titrationSetupModel WRITE setTitrationSetupModel NOTIFY valueChanged)
    Q_PROPERTY(StandardisationLogModel *standardisationLogModel READ standardisationLogModel WRITE setStandardisationLogModel NOTIFY valueChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)
    Q_PROPERTY(QString rsd READ rsd WRITE setRsd NOTIFY valueChanged)
    Q_PROPERTY(QString AvgConc READ AvgConc WRITE setAvgConc NOTIFY valueChanged)
#if VANTREL_HAS_STANDARDISATION_COPY
    Q_PROPERTY(int standardisationId READ standardisationId WRITE setStandardisationId NOTIFY valueChanged)
#endif

public:
    static const int InitialId = 400001;
    static const int Capacity = 100;
    static const int NoticeAbove = 95;
    static const int NoticeCode = 6;
    static const QStringList noMigrateList;

    // Whether the method (by id) counts as standardised. The data manager installs its own
    // (which also refreshes its flag for the pages); until then TitrationModel's rule decides.
    using StandardisedCheck = std::function<bool(int methodId)>;
    static void setStandardisedCheck(const StandardisedCheck &check);

    explicit TitrationLogModel(QObject *parent = nullptr);
    ~TitrationLogModel() override;

    int id() const { return m_id; }
    MethodModel *methodModel() const;
    ElectrodeSetupModel *electrodeSetupModel() const;
    CalibrationModel *calibrationModel() const;
    CalibrationCycleModel *calibrationCycleModel() const;
    TitrantSetupModel *titrantSetupModel() const;
    TitrationModel *titrationModel() const;
    TitrationSetupModel *titrationSetupModel() const;
    StandardisationLogModel *standardisationLogModel() const;
    QDateTime createdAt() const { return m_createdAt; }
    QDateTime updatedAt() const { return m_updatedAt; }
    int count() const { return m_count; }
    QString rsd() const { return m_rsd; }
    QString AvgConc() const { return m_avgConc; }
    int standardisationId() const { return m_standardisationId; }

    void setId(int v) { m_id = v; }
    void setMethodModel(MethodModel *v);
    void setElectrodeSetupModel(ElectrodeSetupModel *v);
    void setCalibrationModel(CalibrationModel *v);
    void setCalibrationCycleModel(CalibrationCycleModel *v);
    void setTitrantSetupModel(TitrantSetupModel *v);
    void setTitrationModel(TitrationModel *v);
    void setTitrationSetupModel(TitrationSetupModel *v);
    void setStandardisationLogModel(StandardisationLogModel *v);
    void setCreatedAt(const QDateTime &v) { m_createdAt = v; }
    void setUpdatedAt(const QDateTime &v) { m_updatedAt = v; }
    void setCount(int v) { m_count = v; }
    void setRsd(const QString &v) { m_rsd = v; }
    void setAvgConc(const QString &v) { m_avgConc = v; }
    void setStandardisationId(int v) { m_standardisationId = v; }

    // Whether `id` designates a stored entry (the writes below have a row to go to).
    Q_INVOKABLE bool hasEntry() const { return m_id > 0 && m_id != InitialId; }

    // Fills this (list) object from a row of "SELECT * FROM <log table>", taken by position.
    void readRow(const QSqlRecord &row);

    static bool migrate(const QString &version);

public slots:
    // Writes a new entry from the records, links the standardisation in force, sends the
    // nearly-full notice and trims the ring. The entry starts without average and RSD texts.
    // False, with `id` 0 (no entry), when the insert fails.
    bool saveLogValues(bool isDataLogNotifOn);
    void deleteRow(int id);
    // Write into this model's entry; false while it refers to none or when the write fails.
    bool updateLog();
    bool saveBlankConc(float blankConcentration);

signals:
    void valueChanged();
    void notificationSignal(QVariant etype);

private:
    void linkStandardisation();

    LogTableRing m_ring;
    int m_id = InitialId;
    RunLogRecords m_records;
    TitrationSetupModel *m_ownTitrationSetup = nullptr;
    StandardisationLogModel *m_ownStandardisation = nullptr;
    QPointer<TitrationSetupModel> m_titrationSetupModel;
    QPointer<StandardisationLogModel> m_standardisationLogModel;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
    int m_count = 0;
    QString m_avgConc;
    QString m_rsd;
    int m_standardisationId = 0;
};
