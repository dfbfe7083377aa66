/*
 * Keeps one calibration point in memory and as a row of calibrationCycleTable. A point becomes
 * stored either by inserting it or by loading it from a record, and both set the id and the stored
 * flag that a later slope update relies on. The table's column order ties creation and loading
 * together, because records are read by position. Migration works on the table as a whole and
 * touches no point held in memory.
 */
#include "calibrationcyclemodel.h"

#include "clock.h"
#include "dbtext.h"
#include "logtablering.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// For these versions migrate() goes straight to TableMigration::run, without looking for the table
// or preparing any step.
const QStringList CalibrationCycleModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4")};

CalibrationCycleModel::CalibrationCycleModel(QObject *parent)
    : QObject(parent)
{
}

void CalibrationCycleModel::setCalValue(float v)
{
    // Changes only the value in memory and signals on every call, even when the value is the same.
    m_calValue = v;
    emit valueChanged();
}

bool CalibrationCycleModel::createTable()
{
    QSqlQuery query;
    // An existing table is left as it is, so a column changed here does not reach databases that
    // already have the table. A column added or moved also shifts the positions used in
    // loadFromRecord().
    return query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS calibrationCycleTable ("
        "id integer primary key AUTOINCREMENT, "
        "calibrationID varchar(30), "
        "timestamp varchar(30), "
        "voltage varchar(30), "
        "volume varchar(30), "
        "slope varchar(30), "
        "calValue varchar(30), "
        "temperature varchar(30), "
        "cycleNo int, "
        "offset float, "
        "temperatureMode varchar(10), "
        "resolution int, "
        "mcreatedAt DATETIME, "
        "mupdatedAt DATETIME, "
        "buffer float)"));
}

bool CalibrationCycleModel::setcalibrationCycleValues(int calibrationId)
{
    // Read once, so that the creation and update times of a new row are identical.
    const QDateTime now = Clock::now();
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO calibrationCycleTable (calibrationID, timestamp, voltage, volume, slope, "
        "calValue, temperature, offset, temperatureMode, resolution, mcreatedAt, mupdatedAt, "
        "buffer) VALUES (:cID, :tStamp, :volt, :volume, :slope, :cVal, :temperature, :offset, "
        ":temperatureMode, :resolution, :mcreatedAt, :mupdatedAt, :buffer)"));
    query.bindValue(QStringLiteral(":cID"), QString::number(calibrationId));
    query.bindValue(QStringLiteral(":tStamp"), m_timestamp);
    query.bindValue(QStringLiteral(":volt"), DbText::number(m_voltage));
    query.bindValue(QStringLiteral(":volume"), DbText::number(m_volume));
    query.bindValue(QStringLiteral(":slope"), DbText::number(m_slope));
    query.bindValue(QStringLiteral(":cVal"), DbText::number(m_calValue));
    // The column is declared varchar, so SQLite converts the bound number to text when storing it.
    query.bindValue(QStringLiteral(":temperature"), DbText::number(m_temperature).toDouble());
    query.bindValue(QStringLiteral(":offset"), DbText::number(m_offset).toDouble());
    query.bindValue(QStringLiteral(":temperatureMode"), m_temperatureMode);
    query.bindValue(QStringLiteral(":resolution"), m_resolution);
    query.bindValue(QStringLiteral(":mcreatedAt"), DbText::dateTime(now));
    query.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(now));
    query.bindValue(QStringLiteral(":buffer"), DbText::number(m_buffer).toDouble());
    // On failure the id, times and stored flag keep their earlier values.
    if (!query.exec()) {
        qDebug().noquote() << "calibrationCycleTable insert:" << query.lastError().text();
        return false;
    }
    // Later slope updates go to this row. Calling the insert again adds a second row and moves the
    // id to it.
    m_id = query.lastInsertId().toInt();
    m_mcreatedAt = now;
    m_mupdatedAt = now;
    m_stored = true;
    return true;
}

bool CalibrationCycleModel::updateSlopeValue(float val)
{
    // The slope in memory changes even when the call returns false, because the point is not
    // stored or the update fails.
    m_slope = val;
    if (!m_stored) {
        qDebug() << "CalibrationCycleModel: slope of a point that is not stored; no row updated";
        return false;
    }
    return LogTableRing::exec(
        QStringLiteral("UPDATE calibrationCycleTable SET slope=:slope_value WHERE id=:id_value"),
        {{QStringLiteral(":slope_value"), DbText::number(m_slope).toDouble()},
         {QStringLiteral(":id_value"), m_id}});
}

void CalibrationCycleModel::loadFromRecord(const QSqlRecord &row)
{
    // The record must carry all columns in the order of createTable(), as "SELECT *" gives them.
    // Positions 1 and 8, calibrationID and cycleNo, are not read. The fields are set directly, so
    // valueChanged is not emitted.
    m_id = DbText::toInt(row.value(0), UnstoredId, "calibrationCycleTable.id");
    m_stored = true;
    m_timestamp = row.value(2).toString();
    m_voltage = float(DbText::toDouble(row.value(3), 0, "calibrationCycleTable.voltage"));
    m_volume = float(DbText::toDouble(row.value(4), 0, "calibrationCycleTable.volume"));
    m_slope = float(DbText::toDouble(row.value(5), 0, "calibrationCycleTable.slope"));
    m_calValue = float(DbText::toDouble(row.value(6), 0, "calibrationCycleTable.calValue"));
    m_temperature = float(DbText::toDouble(row.value(7), 0, "calibrationCycleTable.temperature"));
    m_offset = float(DbText::toDouble(row.value(9), 0, "calibrationCycleTable.offset"));
    m_temperatureMode = row.value(10).toString();
    m_resolution = DbText::toInt(row.value(11), 0, "calibrationCycleTable.resolution");
    m_mcreatedAt = DbText::toDateTime(row.value(12), "calibrationCycleTable.mcreatedAt");
    m_mupdatedAt = DbText::toDateTime(row.value(13), "calibrationCycleTable.mupdatedAt");
    m_buffer = float(DbText::toDouble(row.value(14), 0, "calibrationCycleTable.buffer"));
}

bool CalibrationCycleModel::migrate(const QString &version)
{
    const QString model = QStringLiteral("static bool CalibrationCycleModel::migrate(const QString&)");
    if (noMigrateList.contains(version))
        return TableMigration::run(model, version, noMigrateList);

    QSqlQuery query;
    // count(*) yields one row even without a match, so the value, 1 or 0, tells whether the table
    // exists.
    const bool exists = query.exec(QStringLiteral(
                            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                            "name = 'calibrationCycleTable'"))
        && query.next() && query.value(0).toInt() == 1;
    // SQLite refuses to drop a table while a read is still open on the connection, so the query
    // ends before any step runs.
    query.finish();
    qDebug() << "tableExists " << exists;
    // A missing table counts as success, and TableMigration::run is not called.
    if (!exists) {
        qDebug() << "no table to migrate - tableExists: " << exists;
        return true;
    }
    QMap<QString, TableMigration::Step> steps;
    // Versions 1.1 to 1.3 each get a step made by dropTableStep. Nothing here copies rows or
    // creates the table again; createTable() does the latter.
    for (const QString &old : {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3")})
        steps.insert(old, LogTableRing::dropTableStep(model, QStringLiteral("calibrationCycleTable"), old));
    return TableMigration::run(model, version, noMigrateList, steps);
}
