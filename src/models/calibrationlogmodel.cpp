#include "calibrationlogmodel.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "clock.h"
#include "dbtext.h"
#include "reportsetuptable.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

const QStringList CalibrationLogModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4")};

namespace {
const char *const CreateStatement =
    "CREATE TABLE IF NOT EXISTS calibrationLogTable ("
    "id integer primary key AUTOINCREMENT, "
    "methodId integer, "
    "methodName varchar(30), "
    "methodPassword varchar(30), "
    "method_CreatedAt DATETIME, "
    "method_UpdatedAt DATETIME, "
    "electrodeSetup_Id integer, "
    "electrodeSetup_Name varchar(30), "
    "electrodeSetup_Type varchar(30), "
    "electrodeSetup_BufferGroup varchar(30), "
    "electrodeSetup_Resolution varchar(30), "
    "electrodeSetup_IseType varchar(30), "
    "electrodeSetup_SignificantDigits varchar(30), "
    "electrodeSetup_DirectMeasureUnit varchar(30), "
    "electrodeSetup_MethodId integer, "
    "electrodeSetup_CreatedAt DATETIME, "
    "electrodeSetup_UpdatedAt DATETIME, "
    "calibration_Id integer, "
    "calibration_ElectrodeSetup_Id varchar(30), "
    "calibration_ElectrodeName varchar(30), "
    "calibration_ElectrodeType varchar(30), "
    "calibration_BufferGroup varchar(30), "
    "calibration_Resolution varchar(30), "
    "calibration_IseType varchar(30), "
    "calibration_SignificantDigits varchar(30), "
    "calibration_DirectMeasureUnit varchar(30), "
    "calibration_MethodId varchar(30), "
    "calibration_CalNo varchar(30), "
    "calibration_SampleId varchar(30), "
    "calibration_StirSpeed varchar(30), "
    "calibration_CreatedAt DATETIME, "
    "calibration_UpdatedAt DATETIME, "
    "calibrationCycle_Id integer, "
    "calibrationCycle_Timestamp varchar(30), "
    "calibrationCycle_Voltage varchar(30), "
    "calibrationCycle_Volume varchar(30), "
    "calibrationCycle_Slope varchar(30), "
    "calibrationCycle_CalValue varchar(30), "
    "calibrationCycle_CreatedAt DATETIME, "
    "calibrationCycle_UpdatedAt DATETIME, "
    "logCreatedAt DATETIME, "
    "logUpdatedAt DATETIME)";
} // namespace

CalibrationLogModel::CalibrationLogModel(QObject *parent)
    : QObject(parent)
    , m_ring(QStringLiteral("calibrationLogTable"), InitialId, Capacity, NoticeAbove, NoticeCode)
{
    m_ownCalibration = new CalibrationModel;
    m_ownPoint = new CalibrationCycleModel;
    m_calibrationModel = m_ownCalibration;
    m_calibrationCycleModel = m_ownPoint;
    m_ring.probe(QLatin1String(CreateStatement));
    ReportSetupTable::create();
}

CalibrationLogModel::~CalibrationLogModel()
{
    delete m_ownCalibration;
    delete m_ownPoint;
}

CalibrationModel *CalibrationLogModel::calibrationModel() const
{
    return m_calibrationModel ? m_calibrationModel.data() : m_ownCalibration;
}

CalibrationCycleModel *CalibrationLogModel::calibrationCycleModel() const
{
    return m_calibrationCycleModel ? m_calibrationCycleModel.data() : m_ownPoint;
}

bool CalibrationLogModel::saveLogValues(bool isDataLogNotifOn, CalibrationModel *dmCalibrationModel)
{
    if (!dmCalibrationModel || !dmCalibrationModel->isStored()) {
        qDebug() << "calibrationLog: no stored calibration to log; nothing saved";
        return false;
    }
    // A snapshot: the entry keeps its own copy, whatever later becomes of the given record.
    const QDateTime now = Clock::now();
    const CalibrationModel &c = *dmCalibrationModel;
    const CalibrationCycleModel &p = *calibrationCycleModel();
    const int newId = m_ring.insert(
        {{QStringLiteral("calibration_Id"), c.id()},
         {QStringLiteral("calibration_ElectrodeSetup_Id"), QString::number(c.electrodeSetupId())},
         {QStringLiteral("calibration_ElectrodeName"), c.electrodeName()},
         {QStringLiteral("calibration_ElectrodeType"), c.electrodeType()},
         {QStringLiteral("calibration_BufferGroup"), c.bufferGroup()},
         {QStringLiteral("calibration_Resolution"), DbText::number(c.resolution())},
         {QStringLiteral("calibration_IseType"), c.iseType()},
         {QStringLiteral("calibration_SignificantDigits"), QString::number(c.significantDigits())},
         {QStringLiteral("calibration_DirectMeasureUnit"), c.directMeasureUnit()},
         {QStringLiteral("calibration_MethodId"), QString::number(c.methodId())},
         {QStringLiteral("calibration_CalNo"), QString::number(c.calNo())},
         {QStringLiteral("calibration_SampleId"), c.sampleId()},
         {QStringLiteral("calibration_StirSpeed"), QString::number(c.stirSpeed())},
         {QStringLiteral("calibration_CreatedAt"), DbText::dateTime(c.mcreatedAt())},
         {QStringLiteral("calibration_UpdatedAt"), DbText::dateTime(c.mupdatedAt())},
         {QStringLiteral("calibrationCycle_Id"), p.id()},
         {QStringLiteral("calibrationCycle_Timestamp"), p.timestamp()},
         {QStringLiteral("calibrationCycle_Voltage"), DbText::number(p.voltage())},
         {QStringLiteral("calibrationCycle_Volume"), DbText::number(p.volume())},
         {QStringLiteral("calibrationCycle_Slope"), DbText::number(p.slope())},
         {QStringLiteral("calibrationCycle_CalValue"), DbText::number(p.calValue())},
         {QStringLiteral("calibrationCycle_CreatedAt"), DbText::dateTime(p.mcreatedAt())},
         {QStringLiteral("calibrationCycle_UpdatedAt"), DbText::dateTime(p.mupdatedAt())},
         {QStringLiteral("logCreatedAt"), DbText::dateTime(now)},
         {QStringLiteral("logUpdatedAt"), DbText::dateTime(now)}},
        QStringLiteral("calibrationLog Save err"));
    if (newId <= 0)
        return false;

    m_ownCalibration->copyFrom(c);
    m_calibrationModel = m_ownCalibration;
    m_calId = c.id();
    m_id = newId;

    const int rows = m_ring.rowCount();
    if (m_ring.noticeDue(rows, isDataLogNotifOn))
        emit notificationSignal(QVariant(NoticeCode));

    m_ring.trim(newId, QStringLiteral("id,calibration_Id"), [this](const QSqlRecord &oldest) {
        const QVariant entryId = oldest.value(0);
        const QString calibrationId = oldest.value(1).toString();
        deleteRow(entryId.toInt());
        LogTableRing::exec(QStringLiteral("DELETE FROM calibrationtable WHERE id=:ID"),
                           {{QStringLiteral(":ID"), oldest.value(1).toInt()}});
        LogTableRing::exec(QStringLiteral("DELETE FROM calibrationcycletable WHERE calibrationID=:ID"),
                           {{QStringLiteral(":ID"), calibrationId}});
        LogTableRing::exec(QStringLiteral("DELETE FROM reportSetupTable WHERE calibrationId=:id"),
                           {{QStringLiteral(":id"), entryId}});
    });
    return true;
}

QString CalibrationLogModel::listQuery()
{
    return QStringLiteral(
        "SELECT id,electrodeSetup_Name,electrodeSetup_Type,methodId,methodName,calibration_Id,"
        "calibration_ElectrodeName,calibration_ElectrodeType,logCreatedAt FROM calibrationLogTable "
        "order by datetime(logCreatedAt) DESC");
}

void CalibrationLogModel::loadListEntry(const QSqlRecord &row)
{
    m_id = DbText::toInt(row.value(QStringLiteral("id")), InitialId, "calibrationLogTable.id");
    m_calId = DbText::toInt(row.value(QStringLiteral("calibration_Id")), 0, "calibrationLogTable.calibration_Id");
    m_electrodeName = row.value(QStringLiteral("calibration_ElectrodeName")).toString();
    m_electrodeType = row.value(QStringLiteral("calibration_ElectrodeType")).toString();
    m_createdAt = DbText::toDateTime(row.value(QStringLiteral("logCreatedAt")), "calibrationLogTable.logCreatedAt");
    m_calibrationModel = m_ownCalibration;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM calibrationTable WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), m_calId);
    if (query.exec() && query.next())
        m_ownCalibration->loadFromRecord(query.record());
}

void CalibrationLogModel::deleteRow(int id)
{
    LogTableRing::exec(QStringLiteral("DELETE FROM calibrationLogTable WHERE id=:ID"),
                       {{QStringLiteral(":ID"), id}});
}

bool CalibrationLogModel::migrate(const QString &version)
{
    return LogTableRing::migrateByDrop(
        QStringLiteral("static bool CalibrationLogModel::migrate(const QString&)"),
        QStringLiteral("calibrationLogTable"), version, noMigrateList,
        {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3")});
}
