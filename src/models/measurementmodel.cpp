/*
 * Holds the settings and latest reading of a direct measurement and stores them in
 * MeasurementTable, which is meant to have exactly one row. createMeasurementTableAndLoadModel has
 * to run first, because setMeasurementValues only updates an existing row and fails without one.
 * Both writers share bindSettings, and both table readers share NewestRowQuery and
 * loadFromTableRecord. Loading fills the members directly and emits the change signals afterwards
 * in one go. migrate adapts a table written by an earlier version before it is loaded.
 */
#include "measurementmodel.h"

#include "clock.h"
#include "dbtext.h"
#include "logtablering.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// migrate hands these versions to TableMigration::run without any steps, before it looks at the
// versions that have one.
const QStringList MeasurementModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4"),
    QStringLiteral("1.3")};

namespace {


// The id has no AUTOINCREMENT: the default row brings its own. A new column needs a migration step
// as well, since IF NOT EXISTS does not alter an existing table, and the INSERT, the UPDATE,
// bindSettings and loadFromTableRecord have to learn about it too.
const char *const CreateStatement =
    "CREATE TABLE IF NOT EXISTS MeasurementTable ("
    "id integer primary key, "
    "readMode varchar(30), "
    "iseType varchar(30), "
    "bufferGroup varchar(30), "
    "resolution float, "
    "stirSpeed varchar(30), "
    "sampleId varchar(30), "
    "sampleIdValue varchar(30), "
    "significantDigit int, "
    "directMeasurementUnit varchar(30), "
    "scaledValue float, "
    "mv float, "
    "sensorName varchar(30), "
    "temperature varchar(30), "
    "calibrationTime varchar(30), "
    "isAtc int, "
    "methodId int, "
    "mcreatedAt DATETIME, "
    "mupdatedAt DATETIME, "
    "calLogId integer, "
    "calAvg float, "
    "calDateTime DATETIME)";

} // namespace

// The settings and reading columns of MeasurementTable, in their stored forms, bound from a
// record (the default row and the update write the same).
static void bindSettings(QSqlQuery &query, const MeasurementModel &m)
{
    // The query must already be prepared, and its placeholders must have these names. The id and
    // the two row times are not bound here: the INSERT needs all three, the UPDATE only
    // mupdatedAt, so each caller binds its own.
    query.bindValue(QStringLiteral(":readMode"), m.readMode());
    query.bindValue(QStringLiteral(":iseType"), m.iseType());
    query.bindValue(QStringLiteral(":bufferGroup"), m.bufferGroup());
    query.bindValue(QStringLiteral(":resolution"), DbText::number(m.resolution()).toDouble());
    query.bindValue(QStringLiteral(":stirSpeed"), m.stirSpeed());
    query.bindValue(QStringLiteral(":sampleId"), m.sampleId());
    query.bindValue(QStringLiteral(":sampleIdValue"), m.sampleIdValue());
    query.bindValue(QStringLiteral(":significantDigit"), m.significantDigits());
    query.bindValue(QStringLiteral(":directMeasurementUnit"), m.directMeasurementUnit());
    query.bindValue(QStringLiteral(":scaledValue"), DbText::number(m.scaledValue()).toDouble());
    query.bindValue(QStringLiteral(":mv"), DbText::number(m.mV()).toDouble());
    query.bindValue(QStringLiteral(":sensorName"), m.sensorName());
    query.bindValue(QStringLiteral(":temperature"), DbText::number(m.temp()).toDouble());
    // The flag is stored as a number, and loadFromTableRecord takes only 1 as true.
    query.bindValue(QStringLiteral(":isAtc"), DbText::flag(m.isATC()));
    query.bindValue(QStringLiteral(":calLogId"), m.calLogId());
    query.bindValue(QStringLiteral(":calAvg"), DbText::number(m.calAvg()).toDouble());
    query.bindValue(QStringLiteral(":calDateTime"), DbText::dateTime(m.calDateTime()));
}

MeasurementModel::MeasurementModel(QObject *parent)
    : QObject(parent)
{
}

// These setters store first and then emit, so a connected slot already reads the new value. They
// do not compare with the old value, so setting the same value again signals again; a slot that
// writes back to the same property would loop.
void MeasurementModel::setReadMode(const QString &v) { m_readMode = v; emit readModeChanged(); }
void MeasurementModel::setStirSpeed(const QString &v) { m_stirSpeed = v; emit stirSpeedChanged(); }
void MeasurementModel::setSampleId(const QString &v) { m_sampleId = v; emit sampleIdChanged(); }

void MeasurementModel::setSampleIdValue(const QString &v)
{
    m_sampleIdValue = v;
    qDebug().noquote() << "Sample Id Value       " + v;
    emit sampleIdValueChanged();
}

void MeasurementModel::setSignificantDigits(int v) { m_significantDigits = v; emit significantDigitsChanged(); }
void MeasurementModel::setDirectMeasurementUnit(const QString &v) { m_directMeasurementUnit = v; emit directMeasurementUnitChanged(); }
void MeasurementModel::setScaledValue(float v) { m_scaledValue = v; emit scaledValueChanged(); }
void MeasurementModel::setSensorName(const QString &v) { m_sensorName = v; emit sensorNameChanged(); }
void MeasurementModel::setIsATC(bool v) { m_isATC = v; emit measurementValueChanged(); }
void MeasurementModel::setTemp(float v) { m_temp = v; emit tempChanged(); }
void MeasurementModel::setStability(bool v) { m_stability = v; emit valueChanged(); }
void MeasurementModel::setCalLogId(int v) { m_calLogId = v; emit calLogIdValueChanged(); }
void MeasurementModel::setCalAvg(float v) { m_calAvg = v; emit calAvgValueChanged(); }
void MeasurementModel::setCalDateTime(const QDateTime &v) { m_calDateTime = v; emit calDateTimeValueChanged(); }
void MeasurementModel::setMeasureMessage(const QString &v) { m_measureMessage = v; emit measureMessageChanged(); }

int MeasurementModel::decimalsFromResolution(float resolution)
{
    // A float cannot hold 0.1 or 0.01 exactly, so the test uses a narrow window instead of
    // equality. For example, 0.01 fails the first window, lies between 0.009 and 0.011 and gives
    // 2. Values outside both windows, such as 0.001, 0.05 or 1, give 3.
    if (resolution > 0.09f && resolution < 0.11f)
        return 1;
    if (resolution > 0.009f && resolution < 0.011f)
        return 2;
    return 3;
}

void MeasurementModel::loadFromTableRecord(const QSqlRecord &row)
{
    // Columns are looked up by name, so their order in the table does not matter. For a column the
    // row lacks, QSqlRecord gives an invalid QVariant, which toString() turns into an empty text.
    const auto v = [&row](const char *name) { return row.value(QLatin1String(name)); };
    // Members are set without their setters, so no signal goes out while the record is half
    // loaded; the callers emit them afterwards. Stability has no column and keeps its present
    // value.
    m_id = DbText::toInt(v("id"), 0, "MeasurementTable.id");
    m_readMode = v("readMode").toString();
    m_iseType = v("iseType").toString();
    m_bufferGroup = v("bufferGroup").toString();
    // The 0.001 passed here, like the 4 for significantDigit, repeats the member's initial value
    // in the header; the two places should be changed together.
    m_resolution = float(DbText::toDouble(v("resolution"), 0.001, "MeasurementTable.resolution"));
    m_stirSpeed = v("stirSpeed").toString();
    m_sampleId = v("sampleId").toString();
    m_sampleIdValue = v("sampleIdValue").toString();
    m_significantDigits = DbText::toInt(v("significantDigit"), 4, "MeasurementTable.significantDigit");
    m_directMeasurementUnit = v("directMeasurementUnit").toString();
    m_scaledValue = float(DbText::toDouble(v("scaledValue"), 0, "MeasurementTable.scaledValue"));
    m_mV = float(DbText::toDouble(v("mv"), 0, "MeasurementTable.mv"));
    m_sensorName = v("sensorName").toString();
    m_temp = float(DbText::toDouble(v("temperature"), 0, "MeasurementTable.temperature"));
    m_isATC = DbText::toInt(v("isAtc"), 0, "MeasurementTable.isAtc") == 1;
    m_mcreatedAt = DbText::toDateTime(v("mcreatedAt"), "MeasurementTable.mcreatedAt");
    m_mupdatedAt = DbText::toDateTime(v("mupdatedAt"), "MeasurementTable.mupdatedAt");
    m_calLogId = DbText::toInt(v("calLogId"), 0, "MeasurementTable.calLogId");
    m_calAvg = float(DbText::toDouble(v("calAvg"), 0, "MeasurementTable.calAvg"));
    m_calDateTime = DbText::toDateTime(v("calDateTime"), "MeasurementTable.calDateTime");
}

void MeasurementModel::loadFromLogRecord(const QSqlRecord &row)
{
    const auto v = [&row](const char *name) { return row.value(QLatin1String(name)); };
    // The id becomes that of the log entry, not that of the settings row. No signals are emitted,
    // so the record should be filled before anything is bound to it.
    m_id = DbText::toInt(v("id"), 0, "measurementLogTable.id");
    m_readMode = v("readMode").toString();
    m_iseType = v("iseType").toString();
    m_stirSpeed = v("stirSpeed").toString();
    m_sampleId = v("sampleId").toString();
    m_sampleIdValue = v("sampleIdValue").toString();
    m_significantDigits = DbText::toInt(v("significantDigit"), 4, "measurementLogTable.significantDigit");
    m_directMeasurementUnit = v("directMeasurementUnit").toString();
    m_scaledValue = float(DbText::toDouble(v("scaledValue"), 0, "measurementLogTable.scaledValue"));
    m_mV = float(DbText::toDouble(v("mv"), 0, "measurementLogTable.mv"));
    m_sensorName = v("sensorName").toString();
    m_temp = float(DbText::toDouble(v("temperature"), 0, "measurementLogTable.temperature"));
    // The log names its times differently; they land in the same two members as the times of the
    // settings row.
    m_mcreatedAt = DbText::toDateTime(v("logCreatedAt"), "measurementLogTable.logCreatedAt");
    m_mupdatedAt = DbText::toDateTime(v("logUpdatedAt"), "measurementLogTable.logUpdatedAt");
    // bufferGroup is not a column of the log, so a record filled here keeps the one it had.
    m_isATC = DbText::toInt(v("isAtc"), 0, "measurementLogTable.isAtc") == 1;
    m_resolution = float(DbText::toDouble(v("resolution"), 0.001, "measurementLogTable.resolution"));
    m_calLogId = DbText::toInt(v("calLogId"), 0, "measurementLogTable.calLogId");
    m_calAvg = float(DbText::toDouble(v("calAvg"), 0, "measurementLogTable.calAvg"));
    m_calDateTime = DbText::toDateTime(v("calDateTime"), "measurementLogTable.calDateTime");
}

namespace {
// Normally there is one row to find; if there are several, the one created last wins. SQLite
// ignores case in column names, so mcreatedAT finds mcreatedAt.
const char NewestRowQuery[] = "SELECT * FROM MeasurementTable ORDER BY datetime(mcreatedAT) DESC limit 1";
} // namespace

void MeasurementModel::createMeasurementTableAndLoadModel()
{
    QSqlQuery create;
    // Can run on every start, as an existing table is left alone. The result is not checked here;
    // a missing table shows up in the query that follows.
    create.exec(QLatin1String(CreateStatement));

    QSqlQuery query;
    // The else branch covers an empty table as well as a query that fails. In both cases the
    // record ends up with default settings, whether or not they can be stored.
    if (query.exec(QLatin1String(NewestRowQuery)) && query.next()) {
        loadFromTableRecord(query.record());
        // Ends the SELECT so that it does not hold the table while other statements write. The
        // values have been copied into the members by then.
        query.finish();
        // The table has one sampleIdValue, but the record keeps a separate text for each way of
        // naming samples. With "Manual" and the value "S-12", m_sampleIDManual becomes "S-12" and
        // m_sampleIDAutoInc is emptied; with "None", both are emptied.
        if (m_sampleId == QLatin1String("Auto-Incremental")) {
            m_sampleIDAutoInc = m_sampleIdValue;
            m_sampleIDManual.clear();
        } else if (m_sampleId == QLatin1String("Manual")) {
            m_sampleIDAutoInc.clear();
            m_sampleIDManual = m_sampleIdValue;
        } else {
            m_sampleIDAutoInc.clear();
            m_sampleIDManual.clear();
        }
        // An iseType left from another read mode must not stay with pH or Redox. It is cleared in
        // the record only; the stored row changes with the next setMeasurementValues.
        if ((m_readMode == QLatin1String("pH") || m_readMode == QLatin1String("Redox"))
            && !m_iseType.isEmpty()) {
            m_iseType.clear();
            qDebug() << " - MeasurementTable - Cleaning up iseType";
        }
    } else {
        query.finish();
        qDebug() << " --- MeasurementTable - CREATING DEFAULT ---- ";
        // These values must be set before the INSERT is bound, because bindSettings reads them
        // from this object. The columns not set here take what the members hold, on a fresh record
        // the header's initial values such as "Medium", "USA" and 4 digits.
        setReadMode(QStringLiteral("pH"));
        setIseType(QString());
        setDirectMeasurementUnit(QStringLiteral("pH"));
        m_mcreatedAt = Clock::now();
        m_mupdatedAt = m_mcreatedAt;
        // The upper bound of bounded() is exclusive, so the id lies between 10000 and 15000. It
        // cannot collide, as the row goes into an empty table.
        m_id = QRandomGenerator::global()->bounded(10000, 15001);
        QSqlQuery insert;
        insert.prepare(QStringLiteral(
            "INSERT INTO MeasurementTable (id, readMode, iseType, bufferGroup, resolution, "
            "stirSpeed, sampleId, sampleIdValue, significantDigit,  directMeasurementUnit, "
            "scaledValue, mv, sensorName, temperature, isAtc, mcreatedAt, mupdatedAt, calLogId, "
            "calAvg, calDateTime) VALUES (:id, :readMode, :iseType, :bufferGroup, :resolution, "
            ":stirSpeed, :sampleId, :sampleIdValue, :significantDigit, :directMeasurementUnit, "
            ":scaledValue, :mv, :sensorName, :temperature, :isAtc, :mcreatedAt, :mupdatedAt, "
            ":calLogId, :calAvg, :calDateTime)"));
        insert.bindValue(QStringLiteral(":id"), m_id);
        bindSettings(insert, *this);
        insert.bindValue(QStringLiteral(":mcreatedAt"), DbText::dateTime(m_mcreatedAt));
        insert.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(m_mupdatedAt));
        // A failed insert is only logged. The record keeps its defaults and the pages still show
        // them, but setMeasurementValues will find no row to update.
        if (!insert.exec())
            qDebug().noquote() << "MeasurementTable default row:" << insert.lastError().text();
    }

    // Needed on both paths: loading bypasses the setters, and the default branch uses them for
    // just a few members.
    emitAllChanged();
}

bool MeasurementModel::loadNewestStored()
{
    QSqlQuery query;
    if (!query.exec(QLatin1String(NewestRowQuery)) || !query.next())
        return false;
    // Only the columns are taken over. The split of the sample id value and the clearing of
    // iseType belong to createMeasurementTableAndLoadModel, so m_sampleIDAutoInc and
    // m_sampleIDManual stay as they were.
    loadFromTableRecord(query.record());
    query.finish();
    emitAllChanged();
    return true;
}

void MeasurementModel::emitAllChanged()
{
    // Called once all members are set, so a slot that reads several properties sees them from the
    // same row. measureMessageChanged is left out because no column backs the message.
    emit readModeChanged();
    emit stirSpeedChanged();
    emit sampleIdChanged();
    emit significantDigitsChanged();
    emit directMeasurementUnitChanged();
    emit scaledValueChanged();
    emit sensorNameChanged();
    emit tempChanged();
    emit sampleIdValueChanged();
    emit valueChanged();
    emit measurementValueChanged();
    emit calLogIdValueChanged();
    emit calAvgValueChanged();
    emit calDateTimeValueChanged();
}

bool MeasurementModel::setMeasurementValues(MeasurementModel *measurement)
{
    if (!measurement) {
        qDebug() << "MeasurementModel::setMeasurementValues: no measurement given";
        return false;
    }
    // The stored values come from the record passed in, while this object takes over nothing but
    // the update time. Its other members change only when it loads again, for example with
    // loadNewestStored.
    m_mupdatedAt = Clock::now();
    QSqlQuery query;
    // There is no WHERE, so the statement writes to every row and relies on there being just one.
    // The id and mcreatedAt are not in the list and keep their values.
    query.prepare(QStringLiteral(
        "UPDATE MeasurementTable SET readMode=:readMode, iseType=:iseType, "
        "bufferGroup=:bufferGroup, resolution=:resolution, stirSpeed=:stirSpeed, "
        "sampleId=:sampleId, sampleIdValue=:sampleIdValue, significantDigit=:significantDigit,  "
        "directMeasurementUnit=:directMeasurementUnit, scaledValue=:scaledValue, "
        "sensorName=:sensorName, temperature=:temperature, mv=:mv, isAtc=:isAtc, "
        "mupdatedAt=:mupdatedAt, calLogId=:calLogId, calAvg=:calAvg, calDateTime=:calDateTime"));
    bindSettings(query, *measurement);
    query.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(m_mupdatedAt));
    if (!query.exec()) {
        qDebug().noquote() << "MeasurementTable update:" << query.lastError().text();
        return false;
    }
    // An UPDATE that matches no row still counts as executed, so an empty table is noticed only by
    // the number of rows. SQLite counts matched rows, so saving unchanged settings is still a
    // success.
    if (query.numRowsAffected() < 1) {
        qDebug() << "MeasurementTable update: no settings row to write";
        return false;
    }
    return true;
}

bool MeasurementModel::migrate(const QString &version)
{
    const QString model = QStringLiteral("static bool MeasurementModel::migrate(QString)");
    if (noMigrateList.contains(version))
        return TableMigration::run(model, version, noMigrateList);
    // A version without a step is no failure: "1.8", for instance, returns true and the table is
    // not touched.
    if (version != QLatin1String("1.1") && version != QLatin1String("1.2")) {
        qDebug().noquote() << model << ": no step for" << version;
        return true;
    }

    // A missing table is left alone: the first load creates it in the current layout.
    const auto steps = QMap<QString, TableMigration::Step>{
        {QStringLiteral("1.1"), []() {
             // The INSERT and the UPDATE name these three columns and would fail on a table that
             // lacks them. Version 1.2 has an empty step, so it passes straight on to the row
             // check below.
             const bool ok = TableMigration::addMissingColumns(
                 QStringLiteral("MeasurementTable"),
                 {{QStringLiteral("calLogId"), QStringLiteral("integer")},
                  {QStringLiteral("calAvg"), QStringLiteral("float")},
                  {QStringLiteral("calDateTime"), QStringLiteral("DATETIME")}});
             qDebug() << "migration_succeeded: " << ok;
             return ok;
         }},
        {QStringLiteral("1.2"), []() { return true; }},
    };
    if (!TableMigration::run(model, version, noMigrateList, steps))
        return false;

    // Older releases could leave more than the one settings row.
    QSqlQuery rows;
    // If the count cannot be read, as when the table does not exist yet, there are no surplus rows
    // to remove and the migration counts as done.
    if (!rows.exec(QStringLiteral("SELECT count(*) FROM MeasurementTable")) || !rows.next())
        return true;
    const int count = rows.value(0).toInt();
    // The SELECT has to end before the DELETE on the same table.
    rows.finish();
    if (count < 2)
        return true;
    qDebug() << " --- MeasurementTable incorrect - deleting all rows --- " << count;
    // With two or more rows all of them go, not just the surplus ones. The stored settings are
    // lost, and the next createMeasurementTableAndLoadModel finds an empty table and writes the
    // default row.
    const bool ok = LogTableRing::exec(QStringLiteral("DELETE FROM MeasurementTable"));
    qDebug() << "migration_succeeded: " << ok;
    return ok;
}
