/*
 * Writes a snapshot of a stored calibration into the log table and rebuilds list entries from it.
 * A save runs in a fixed order: insert the row, copy the calibration into the log's own record,
 * check the row count for the notice, then trim the ring. A failed insert stops it before the
 * object changes. Trimming also deletes the rows in other tables that belong to the removed entry.
 * Reading back takes the list columns from the log row but the calibration itself from
 * calibrationTable.
 */
#include "calibrationlogmodel.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "clock.h"
#include "dbtext.h"
#include "logsnapshot.h"
#include "reportsetuptable.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

const QStringList CalibrationLogModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4")};

// A save writes the calibration, its point and the log's times; the method and electrode
// setup columns stay empty.
static const QVector<LogSnapshot::Column> &savedColumns()
{
    // Built once, on the first call, in the order of calibrationLogColumns(); later saves reuse
    // the same list.
    static const QVector<LogSnapshot::Column> columns = [] {
        QVector<LogSnapshot::Column> out;
        for (const LogSnapshot::Column &c : LogSnapshot::calibrationLogColumns()) {
            if (c.source == LogSnapshot::Source::Calibration || c.source == LogSnapshot::Source::CalibrationPoint
                || c.source == LogSnapshot::Source::Now)
                out.append(c);
        }
        return out;
    }();
    return columns;
}

CalibrationLogModel::CalibrationLogModel(QObject *parent)
    : QObject(parent)
    , m_ring(QStringLiteral("calibrationLogTable"), InitialId, Capacity, NoticeAbove, NoticeCode)
{
    // Both own records are created without a parent, so the destructor must delete them. The
    // QPointers start on them and may later be moved to records owned elsewhere.
    m_ownCalibration = new CalibrationModel;
    m_ownPoint = new CalibrationCycleModel;
    m_calibrationModel = m_ownCalibration;
    m_calibrationCycleModel = m_ownPoint;
    // The table is described with the full column list, not savedColumns(), so the columns a save
    // leaves empty still exist.
    m_ring.probe(LogSnapshot::createStatement(m_ring.table(), LogSnapshot::calibrationLogColumns()));
    ReportSetupTable::create();
}

CalibrationLogModel::~CalibrationLogModel()
{
    delete m_ownCalibration;
    delete m_ownPoint;
}

CalibrationModel *CalibrationLogModel::calibrationModel() const
{
    // The QPointer turns null when an assigned record is deleted, and the getter then falls back
    // to the own record, so callers do not get null.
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
    const CalibrationModel &c = *dmCalibrationModel;
    LogSnapshot::Records records;
    records.calibration = &c;
    records.calibrationPoint = calibrationCycleModel();
    records.now = Clock::now();
    const int newId = m_ring.insert(LogSnapshot::values(savedColumns(), records),
                                    QStringLiteral("calibrationLog Save err"));
    // Returning here leaves the own record, calId and id on the previous entry.
    if (newId <= 0)
        return false;

    m_ownCalibration->copyFrom(c);
    m_calibrationModel = m_ownCalibration;
    m_calId = c.id();
    m_id = newId;

    // Counted after the insert and before the trim, so the new entry is included and the oldest is
    // not yet gone.
    const int rows = m_ring.rowCount();
    if (m_ring.noticeDue(rows, isDataLogNotifOn))
        emit notificationSignal(QVariant(NoticeCode));

    // The callback reads by position: value(0) is the log entry's id, value(1) its calibration's
    // id. Calibration and points go by the second, the report row by the first, although its
    // column is called calibrationId.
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
    // datetime() drops fractions of a second, so entries of the same second tie and the id
    // decides: 200008 comes before 200007.
    return QStringLiteral(
        "SELECT id,electrodeSetup_Name,electrodeSetup_Type,methodId,methodName,calibration_Id,"
        "calibration_ElectrodeName,calibration_ElectrodeType,logCreatedAt FROM calibrationLogTable "
        "order by datetime(logCreatedAt) DESC, id DESC");
}

void CalibrationLogModel::loadListEntry(const QSqlRecord &row)
{
    m_id = DbText::toInt(row.value(QStringLiteral("id")), InitialId, "calibrationLogTable.id");
    m_calId = DbText::toInt(row.value(QStringLiteral("calibration_Id")), 0, "calibrationLogTable.calibration_Id");
    m_electrodeName = row.value(QStringLiteral("calibration_ElectrodeName")).toString();
    m_electrodeType = row.value(QStringLiteral("calibration_ElectrodeType")).toString();
    m_createdAt = DbText::toDateTime(row.value(QStringLiteral("logCreatedAt")), "calibrationLogTable.logCreatedAt");
    // Switch back to the own record first, so that the getter returns what is loaded here and not
    // a record assigned earlier.
    m_calibrationModel = m_ownCalibration;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM calibrationTable WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), m_calId);
    if (query.exec() && query.next())
        m_ownCalibration->loadFromRecord(query.record());
}

void CalibrationLogModel::deleteRow(int id)
{
    // Removes the log row alone; the calibration, its points and the report stay unless the trim
    // in saveLogValues deletes them too.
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
