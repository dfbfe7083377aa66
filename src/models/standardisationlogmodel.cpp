/*
 * Writes, completes and reads back entries of the standardisation log table. saveLogValues() takes
 * a snapshot of the records held in m_records, inserts it through m_ring and keeps the new id in
 * m_id. The average and RSD follow later: their setters fill the members, and
 * updateStandardisationLog() writes them to the row m_id names, so m_id must designate an entry by
 * then. The save also removes old entries together with the rows that belong to them.
 */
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

StandardisationLogModel::StandardisationLogModel(QObject *parent)
    : QObject(parent)
    , m_ring(QStringLiteral("standardisationLogTable"), InitialId, Capacity, NoticeAbove, NoticeCode)
{
    // The create statement, the insert in saveLogValues() and the reading in readRow() all use
    // standardisationLogColumns(), so a change to that list reaches all three and they stay in
    // step.
    m_ring.probe(LogSnapshot::createStatement(m_ring.table(), LogSnapshot::standardisationLogColumns()));
    // saveLogValues() deletes from reportSetupTable when it trims the log, so the table is created
    // here, before the first save.
    ReportSetupTable::create();
}

StandardisationLogModel::~StandardisationLogModel() = default;

// Two names differ from those in m_records: calibrationCycleModel is its calibrationPoint, and
// titrationModel is its run.
MethodModel *StandardisationLogModel::methodModel() const { return m_records.method(); }
ElectrodeSetupModel *StandardisationLogModel::electrodeSetupModel() const { return m_records.electrodeSetup(); }
CalibrationModel *StandardisationLogModel::calibrationModel() const { return m_records.calibration(); }
CalibrationCycleModel *StandardisationLogModel::calibrationCycleModel() const { return m_records.calibrationPoint(); }
TitrantSetupModel *StandardisationLogModel::titrantSetupModel() const { return m_records.titrantSetup(); }
TitrationModel *StandardisationLogModel::titrationModel() const { return m_records.run(); }

void StandardisationLogModel::setMethodModel(MethodModel *v) { m_records.setMethod(v); }
void StandardisationLogModel::setElectrodeSetupModel(ElectrodeSetupModel *v) { m_records.setElectrodeSetup(v); }
void StandardisationLogModel::setTitrantSetupModel(TitrantSetupModel *v) { m_records.setTitrantSetup(v); }
void StandardisationLogModel::setCalibrationModel(CalibrationModel *v) { m_records.setCalibration(v); }
void StandardisationLogModel::setCalibrationCycleModel(CalibrationCycleModel *v) { m_records.setCalibrationPoint(v); }
void StandardisationLogModel::setTitrationModel(TitrationModel *v) { m_records.setRun(v); }

bool StandardisationLogModel::saveLogValues(bool isDataLogNotifOn)
{
    // With no calibration found the calibration columns stay empty.
    const bool found = m_records.takeNewestCalibration();

    // A new entry has no average yet: the result pages write it with updateStandardisationLog.
    m_avgConc.clear();
    m_rsd.clear();

    LogSnapshot::Records records = m_records.snapshot(found);
    // Columns that belong to the log itself and not to one of the records are handed over by name.
    // Both texts were cleared above, so the row and the members start out equal.
    records.own = {{QStringLiteral("AvgConc"), m_avgConc}, {QStringLiteral("RSD"), m_rsd}};
    records.now = Clock::now();
    const int newId = m_ring.insert(LogSnapshot::values(LogSnapshot::standardisationLogColumns(), records),
                                    QStringLiteral("query errr"));
    // After a failed insert the model refers to no entry, never to the previous one.
    m_id = newId;

    // Counted after the insert and before the trim, so the new entry is included in the number the
    // notice is decided on.
    const int rows = m_ring.rowCount();
    if (m_ring.noticeDue(rows, isDataLogNotifOn))
        emit notificationSignal(QVariant(NoticeCode));

    // The callback gets the columns in the order asked for here: position 0 is the entry's id,
    // position 1 the id of its run. Changing the column string means changing both positions.
    m_ring.trim(newId, QStringLiteral("id, titration_Id"), [this](const QSqlRecord &oldest) {
        const int entryId = oldest.value(0).toInt();
        const int runId = oldest.value(1).toInt();
        deleteRow(entryId);
        // The run and its cycles are found by the run's id, the report setup by the entry's id.
        // The two ids come from different tables and must not be swapped.
        LogTableRing::exec(QStringLiteral("DELETE FROM titrationtable WHERE id=:ID"), {{QStringLiteral(":ID"), runId}});
        LogTableRing::exec(QStringLiteral("DELETE FROM titrationcycletable WHERE titrationId=:ID"),
                           {{QStringLiteral(":ID"), runId}});
        LogTableRing::exec(QStringLiteral("DELETE FROM reportSetupTable WHERE standardizationId=:id"),
                           {{QStringLiteral(":id"), entryId}});
    });
    // Tells only whether the insert worked; the notice and the trim have no part in the result.
    return newId > 0;
}

// Deletes the log entry alone. The run, cycle and report setup rows are removed by the trim
// callback in saveLogValues(). m_id is left unchanged, even when it names the deleted row.
void StandardisationLogModel::deleteRow(int id)
{
    LogTableRing::exec(QStringLiteral("DELETE FROM standardisationLogTable WHERE id=:ID"),
                       {{QStringLiteral(":ID"), id}});
}

bool StandardisationLogModel::updateStandardisationLog()
{
    // The same test as hasEntry(): 0 is what a failed save leaves, and InitialId is what a new
    // object holds before it has saved or read anything.
    if (m_id <= 0 || m_id == InitialId)
        return false;
    return LogTableRing::exec(
        QStringLiteral("UPDATE  standardisationLogTable SET AvgConc=:AvgConc , RSD=:rsd WHERE id=:ID"),
        {{QStringLiteral(":AvgConc"), m_avgConc}, {QStringLiteral(":rsd"), m_rsd}, {QStringLiteral(":ID"), m_id}});
}

void StandardisationLogModel::readRow(const QSqlRecord &row)
{
    m_id = DbText::toInt(row.value(0), 0, "id");
    // Values of the records go to m_records.targets(); the callback picks out the four columns the
    // log keeps in its own members and ignores any other name.
    LogSnapshot::readRow(LogSnapshot::standardisationLogColumns(), row, m_records.targets(),
                         [this](const LogSnapshot::Column &column, const QVariant &value) {
        // As a QByteArray the name is compared by its characters in the tests below.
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

// The version lists passed here do not overlap: 1.6 and 1.7 stand in noMigrateList, 1.1 to 1.5 in
// the last argument.
bool StandardisationLogModel::migrate(const QString &version)
{
    return LogTableRing::migrateByDrop(
        QStringLiteral("static bool StandardisationLogModel::migrate(const QString&)"),
        QStringLiteral("standardisationLogTable"), version, noMigrateList,
        {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("1.4"),
         QStringLiteral("1.5")});
}
