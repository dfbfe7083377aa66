#include "standardisationlogmodel.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "clock.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"
#include "dbtext.h"
#include "logsnapshot.h"
#include "reportsetuptable.h"
#include "titrationmodel.h"

#include <QDebug>
#include <QSqlRecord>

const QStringList StandardisationLogModel::noMigrateList = {QStringLiteral("1.7"), QStringLiteral("1.6")};

template <typename T>
static T *orOwn(const QPointer<T> &assigned, T *own)
{
    return assigned ? assigned.data() : own;
}

StandardisationLogModel::StandardisationLogModel(QObject *parent)
    : QObject(parent)
    , m_ring(QStringLiteral("standardisationLogTable"), InitialId, Capacity, NoticeAbove, NoticeCode)
{
    m_ownMethod = new MethodModel;
    m_ownElectrodeSetup = new ElectrodeSetupModel;
    m_ownCalibration = new CalibrationModel;
    m_ownCalibrationPoint = new CalibrationCycleModel;
    m_ownTitrantSetup = new TitrantSetupModel;
    m_ownTitration = new TitrationModel;
    m_ring.probe(LogSnapshot::createStatement(m_ring.table(), LogSnapshot::standardisationLogColumns()));
    ReportSetupTable::create();
}

StandardisationLogModel::~StandardisationLogModel()
{
    delete m_ownMethod;
    delete m_ownElectrodeSetup;
    delete m_ownCalibration;
    delete m_ownCalibrationPoint;
    delete m_ownTitrantSetup;
    delete m_ownTitration;
}

MethodModel *StandardisationLogModel::methodModel() const { return orOwn(m_methodModel, m_ownMethod); }
ElectrodeSetupModel *StandardisationLogModel::electrodeSetupModel() const { return orOwn(m_electrodeSetupModel, m_ownElectrodeSetup); }
CalibrationModel *StandardisationLogModel::calibrationModel() const { return orOwn(m_calibrationModel, m_ownCalibration); }
CalibrationCycleModel *StandardisationLogModel::calibrationCycleModel() const { return orOwn(m_calibrationCycleModel, m_ownCalibrationPoint); }
TitrantSetupModel *StandardisationLogModel::titrantSetupModel() const { return orOwn(m_titrantSetupModel, m_ownTitrantSetup); }
TitrationModel *StandardisationLogModel::titrationModel() const { return orOwn(m_titrationModel, m_ownTitration); }

void StandardisationLogModel::setMethodModel(MethodModel *v) { m_methodModel = v; }
void StandardisationLogModel::setElectrodeSetupModel(ElectrodeSetupModel *v) { m_electrodeSetupModel = v; }
void StandardisationLogModel::setTitrantSetupModel(TitrantSetupModel *v) { m_titrantSetupModel = v; }
void StandardisationLogModel::setCalibrationModel(CalibrationModel *v) { m_calibrationModel = v; }
void StandardisationLogModel::setCalibrationCycleModel(CalibrationCycleModel *v) { m_calibrationCycleModel = v; }
void StandardisationLogModel::setTitrationModel(TitrationModel *v) { m_titrationModel = v; }

bool StandardisationLogModel::saveLogValues(bool isDataLogNotifOn)
{
    const ElectrodeSetupModel *electrode = electrodeSetupModel();
    // The calibration of the entry is the one the lookup finds, copied into the log's own
    // record; with none the calibration columns stay empty and the record says "none" (id 0).
    m_calibrationModel = m_ownCalibration;
    const bool found = LogSnapshot::findCalibration(electrode->electrodeType(), electrode->iseType(),
                                                    m_ownCalibration);
    if (!found)
        m_ownCalibration->loadFromRecord(QSqlRecord());

    // A new entry has no average yet: the result pages write it with updateStandardisationLog.
    m_avgConc.clear();
    m_rsd.clear();

    LogSnapshot::Records records;
    records.method = methodModel();
    records.electrodeSetup = electrode;
    records.calibration = found ? m_ownCalibration : nullptr;
    records.calibrationPoint = calibrationCycleModel();
    records.titrantSetup = titrantSetupModel();
    records.run = titrationModel();
    records.own = {{QStringLiteral("AvgConc"), m_avgConc}, {QStringLiteral("RSD"), m_rsd}};
    records.now = Clock::now();
    const int newId = m_ring.insert(LogSnapshot::values(LogSnapshot::standardisationLogColumns(), records),
                                    QStringLiteral("query errr"));
    // After a failed insert the model refers to no entry, never to the previous one.
    m_id = newId;

    const int rows = m_ring.rowCount();
    if (m_ring.noticeDue(rows, isDataLogNotifOn))
        emit notificationSignal(QVariant(NoticeCode));

    m_ring.trim(newId, QStringLiteral("id, titration_Id"), [this](const QSqlRecord &oldest) {
        const int entryId = oldest.value(0).toInt();
        const int runId = oldest.value(1).toInt();
        deleteRow(entryId);
        LogTableRing::exec(QStringLiteral("DELETE FROM titrationtable WHERE id=:ID"), {{QStringLiteral(":ID"), runId}});
        LogTableRing::exec(QStringLiteral("DELETE FROM titrationcycletable WHERE titrationId=:ID"),
                           {{QStringLiteral(":ID"), runId}});
        LogTableRing::exec(QStringLiteral("DELETE FROM reportSetupTable WHERE standardizationId=:id"),
                           {{QStringLiteral(":id"), entryId}});
    });
    return newId > 0;
}

void StandardisationLogModel::deleteRow(int id)
{
    LogTableRing::exec(QStringLiteral("DELETE FROM standardisationLogTable WHERE id=:ID"),
                       {{QStringLiteral(":ID"), id}});
}

bool StandardisationLogModel::updateStandardisationLog()
{
    if (m_id <= 0 || m_id == InitialId)
        return false;
    return LogTableRing::exec(
        QStringLiteral("UPDATE  standardisationLogTable SET AvgConc=:AvgConc , RSD=:rsd WHERE id=:ID"),
        {{QStringLiteral(":AvgConc"), m_avgConc}, {QStringLiteral(":rsd"), m_rsd}, {QStringLiteral(":ID"), m_id}});
}

void StandardisationLogModel::readRow(const QSqlRecord &row)
{
    m_id = DbText::toInt(row.value(0), 0, "id");
    LogSnapshot::Targets targets;
    targets.method = methodModel();
    targets.electrodeSetup = electrodeSetupModel();
    targets.calibration = calibrationModel();
    targets.calibrationPoint = calibrationCycleModel();
    targets.titrantSetup = titrantSetupModel();
    targets.run = titrationModel();
    LogSnapshot::readRow(LogSnapshot::standardisationLogColumns(), row, targets,
                         [this](const LogSnapshot::Column &column, const QVariant &value) {
        const QByteArray name(column.name);
        if (name == "AvgConc")
            m_avgConc = value.toString();
        else if (name == "RSD")
            m_rsd = value.toString();
        else if (name == "logCreatedAt")
            m_createdAt = value.toDateTime();
        else if (name == "logUpdatedAt")
            m_updatedAt = value.toDateTime();
    });
}

bool StandardisationLogModel::migrate(const QString &version)
{
    return LogTableRing::migrateByDrop(
        QStringLiteral("static bool StandardisationLogModel::migrate(const QString&)"),
        QStringLiteral("standardisationLogTable"), version, noMigrateList,
        {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("1.4"),
         QStringLiteral("1.5")});
}
