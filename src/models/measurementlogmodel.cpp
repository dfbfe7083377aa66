/*
 * Appends direct measurements to measurementLogTable and keeps that table at a bounded size.
 * saveLogValues copies the record that measurementModel() returns, stores it through m_ring,
 * signals the outcome, then lets the ring drop the oldest entry together with its report row. The
 * record copied is either an assigned one or the log's own, so values must be set on it before the
 * save. listQuery supplies the rows that MeasurementModel::loadFromLogRecord reads back.
 */
#include "measurementlogmodel.h"

#include "clock.h"
#include "dbtext.h"
#include "measurementmodel.h"
#include "reportsetuptable.h"

#include <QDebug>
#include <QSqlRecord>

const QStringList MeasurementLogModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5")};

namespace {
// IF NOT EXISTS leaves a table that is already there as it is, so a column added here does not
// reach an existing database by itself. AUTOINCREMENT keeps SQLite from giving a deleted entry's
// id to a new one, which matters because reports refer to entries by id.
const char *const CreateStatement =
    "CREATE TABLE IF NOT EXISTS measurementLogTable ("
    "id integer primary key AUTOINCREMENT, "
    "readMode varchar(30), "
    "iseType varchar(30), "
    "stirSpeed varchar(30), "
    "sampleId varchar(30), "
    "sampleIdValue varchar(30), "
    "significantDigit integer, "
    "directMeasurementUnit varchar(30), "
    "scaledValue float, "
    "mv float, "
    "sensorName varchar(30), "
    "temperature varchar(30), "
    "isAtc integer, "
    "isAlarmActive integer, "
    "stabilizeState varchar(30), "
    "logCreatedAt DATETIME, "
    "logUpdatedAt DATETIME, "
    "resolution float, "
    "calLogId integer, "
    "calAvg float, "
    "calDateTime DATETIME)";

} // namespace

MeasurementLogModel::MeasurementLogModel(QObject *parent)
    : QObject(parent)
    , m_ring(QStringLiteral("measurementLogTable"), InitialId, Capacity, NoticeAbove, NoticeCode)
{
    // Created without a parent, so the destructor has to delete it.
    m_ownMeasurement = new MeasurementModel;
    m_measurementModel = m_ownMeasurement;
    m_ring.probe(QLatin1String(CreateStatement));
    // Trimming in saveLogValues also deletes from reportSetuptable, so the report table is set up
    // along with the log.
    ReportSetupTable::create();
}

MeasurementLogModel::~MeasurementLogModel()
{
    delete m_ownMeasurement;
}

MeasurementModel *MeasurementLogModel::measurementModel() const
{
    // m_measurementModel is a QPointer and turns null when the assigned record is destroyed. The
    // log then falls back to its own record, so the result can be dereferenced without a check.
    return m_measurementModel ? m_measurementModel.data() : m_ownMeasurement;
}

bool MeasurementLogModel::saveLogValues(bool isDataLogNotifOn)
{
    // One clock reading serves both times, so a new entry has equal created and updated times.
    const QDateTime now = Clock::now();
    m_createdAt = now;
    m_updatedAt = now;
    const MeasurementModel &m = *measurementModel();
    // The keys must match the column names in CreateStatement. isAlarmActive and stabilizeState
    // both derive from stability(): a stable reading stores a false alarm flag and "stabilized",
    // an unstable one a true flag and "stabilizing".
    const int newId = m_ring.insert(
        {{QStringLiteral("readMode"), m.readMode()},
         {QStringLiteral("iseType"), m.iseType()},
         {QStringLiteral("stirSpeed"), m.stirSpeed()},
         {QStringLiteral("sampleId"), m.sampleId()},
         {QStringLiteral("sampleIdValue"), m.sampleIdValue()},
         {QStringLiteral("significantDigit"), QString::number(m.significantDigits())},
         {QStringLiteral("directMeasurementUnit"), m.directMeasurementUnit()},
         {QStringLiteral("scaledValue"), DbText::number(m.scaledValue())},
         {QStringLiteral("mv"), DbText::number(m.mV()).toDouble()},
         {QStringLiteral("sensorName"), m.sensorName()},
         {QStringLiteral("temperature"), DbText::number(m.temp()).toDouble()},
         {QStringLiteral("isAtc"), DbText::flag(m.isATC())},
         {QStringLiteral("isAlarmActive"), DbText::flag(!m.stability())},
         {QStringLiteral("stabilizeState"),
          m.stability() ? QStringLiteral("stabilized") : QStringLiteral("stabilizing")},
         {QStringLiteral("logCreatedAt"), DbText::dateTime(m_createdAt)},
         {QStringLiteral("logUpdatedAt"), DbText::dateTime(m_updatedAt)},
         {QStringLiteral("resolution"), DbText::number(m.resolution()).toDouble()},
         {QStringLiteral("calLogId"), m.calLogId()},
         {QStringLiteral("calAvg"), DbText::number(m.calAvg()).toDouble()},
         {QStringLiteral("calDateTime"), DbText::dateTime(m.calDateTime())}},
        QStringLiteral("measureLog Save err"));
    const bool saved = newId > 0;
    // After a failed insert m_id still names the entry stored before.
    if (saved)
        m_id = newId;

    const int rows = m_ring.rowCount();
    if (rows >= 0) {
        // A due notice takes the place of logSaved, so a caller that must know whether the entry
        // was stored has to use the return value.
        if (m_ring.noticeDue(rows, isDataLogNotifOn))
            emit notificationSignal(QVariant(NoticeCode));
        else if (saved)
            emit logSaved();   // never "Measurement Saved" for an entry that was not stored
    }

    // The report row goes with its entry, otherwise it would refer to a measurement that no longer
    // exists.
    m_ring.trim(newId, QStringLiteral("id"), [this](const QSqlRecord &oldest) {
        const QVariant entryId = oldest.value(0);
        deleteRow(entryId.toInt());
        LogTableRing::exec(QStringLiteral("DELETE FROM reportSetuptable WHERE measurementId =:id"),
                           {{QStringLiteral(":id"), entryId}});
    });
    return saved;
}

QString MeasurementLogModel::listQuery()
{
    // SQLite's datetime() yields whole seconds, so entries saved within one second tie. The id
    // settles it: of 100007 and 100008 with the same time, 100008 comes first.
    return QStringLiteral("SELECT *  FROM measurementLogTable order  by datetime(logCreatedAt) DESC, id DESC");
}

void MeasurementLogModel::deleteRow(int id)
{
    LogTableRing::exec(QStringLiteral("DELETE FROM measurementLogTable WHERE id=:ID"),
                       {{QStringLiteral(":ID"), id}});
}

bool MeasurementLogModel::migrate(const QString &version)
{
    return LogTableRing::migrateByDrop(
        QStringLiteral("static bool MeasurementLogModel::migrate(const QString&)"),
        QStringLiteral("measurementLogTable"), version, noMigrateList,
        {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("1.4")});
}
