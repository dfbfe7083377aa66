/*
 * Keeps a calibration record in step with its row in calibrationTable: creating the table,
 * storing, loading, finding the newest row of a kind and updating the average slope. Storing
 * inserts the calibration first, because each point needs the new row id, and changes the record's
 * own id and times only once everything has succeeded. The stored flag then decides whether a
 * later slope update may touch the database. Loading depends on the column order laid down in
 * createTable().
 */
#include "calibrationmodel.h"

#include "calibrationcyclemodel.h"
#include "clock.h"
#include "dbtext.h"
#include "logtablering.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

const QStringList CalibrationModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4")};

CalibrationModel::CalibrationModel(QObject *parent)
    : QObject(parent)
{
    // The table must exist before the query below, which would otherwise fail on a new database.
    createTable();
    // A fresh record starts from the newest stored average slope (of any kind), but never
    // takes that calibration's id: it has none until it is stored or loaded.
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT * FROM calibrationTable order by (mcreatedAt) DESC"))
        && query.next())
        m_avgSlope = DbText::toDouble(query.value(15), 0, "calibrationTable.avgSlope");
    // Closes the SELECT, which may still have unread rows, before the next statement works on the
    // schema.
    query.finish();
    CalibrationCycleModel::createTable();
}

bool CalibrationModel::createTable()
{
    // The column order is a contract: loadFromRecord() and the constructor read by position, from
    // id at 0 to avgSlope at 15. A column put in the middle would shift every later one. IF NOT
    // EXISTS leaves an existing table as it is, so a changed list does not reach it. AUTOINCREMENT
    // keeps the ids of deleted rows from being given out again while the table exists.
    QSqlQuery query;
    return query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS calibrationTable ("
        "id integer primary key AUTOINCREMENT, "
        "electrodeSetupId varchar(30), "
        "electrodeName varchar(30), "
        "electrodeType varchar(30), "
        "bufferGroup varchar(30), "
        "resolution varchar(30), "
        "iseType varchar(30), "
        "significantDigits varchar(30), "
        "directMeasureUnit varchar(30), "
        "methodId varchar(30), "
        "calNo varchar(30), "
        "sampleId varchar(30), "
        "stirSpeed varchar(30), "
        "mcreatedAt DATETIME, "
        "mupdatedAt DATETIME, "
        "avgSlope DOUBLE)"));
}

void CalibrationModel::copyFrom(const CalibrationModel &other)
{
    // The id and stored flag are copied too, so both records refer to the same row, and a slope
    // update through either one writes to it. A QObject cannot be copied as a whole, so a new
    // field has to be added here by hand. No valueChanged is emitted.
    m_id = other.m_id;
    m_stored = other.m_stored;
    m_electrodeSetupId = other.m_electrodeSetupId;
    m_electrodeName = other.m_electrodeName;
    m_electrodeType = other.m_electrodeType;
    m_bufferGroup = other.m_bufferGroup;
    m_resolution = other.m_resolution;
    m_iseType = other.m_iseType;
    m_significantDigits = other.m_significantDigits;
    m_directMeasureUnit = other.m_directMeasureUnit;
    m_methodId = other.m_methodId;
    m_avgSlope = other.m_avgSlope;
    m_avgOffset = other.m_avgOffset;
    m_calNo = other.m_calNo;
    m_sampleId = other.m_sampleId;
    m_stirSpeed = other.m_stirSpeed;
    m_isCalibrationRunning = other.m_isCalibrationRunning;
    m_mcreatedAt = other.m_mcreatedAt;
    m_mupdatedAt = other.m_mupdatedAt;
    m_stability = other.m_stability;
}

void CalibrationModel::loadFromRecord(const QSqlRecord &row)
{
    m_id = DbText::toInt(row.value(0), 0, "calibrationTable.id");
    // An unreadable id loads as 0 and leaves the record unstored, which keeps
    // updateAvgSlopeValue() away from the table. avgOffset, stability and the running flag have no
    // column and keep their values.
    m_stored = m_id > 0;
    m_electrodeSetupId = DbText::toInt(row.value(1), 0, "calibrationTable.electrodeSetupId");
    m_electrodeName = row.value(2).toString();
    m_electrodeType = row.value(3).toString();
    m_bufferGroup = row.value(4).toString();
    m_resolution = float(DbText::toDouble(row.value(5), 0.001, "calibrationTable.resolution"));
    m_iseType = row.value(6).toString();
    m_significantDigits = DbText::toInt(row.value(7), 1, "calibrationTable.significantDigits");
    m_directMeasureUnit = row.value(8).toString();
    m_methodId = DbText::toInt(row.value(9), 0, "calibrationTable.methodId");
    m_calNo = DbText::toInt(row.value(10), 0, "calibrationTable.calNo");
    m_sampleId = row.value(11).toString();
    m_stirSpeed = DbText::toInt(row.value(12), 0, "calibrationTable.stirSpeed");
    m_mcreatedAt = DbText::toDateTime(row.value(13), "calibrationTable.mcreatedAt");
    m_mupdatedAt = DbText::toDateTime(row.value(14), "calibrationTable.mupdatedAt");
    m_avgSlope = DbText::toDouble(row.value(15), 0, "calibrationTable.avgSlope");
}

QSqlRecord CalibrationModel::newestStored(const QString &electrodeType, const QString &iseType)
{
    // For example, "ise combo" with ion "Na" searches for type "ISE" and iseType "Na", while "pH"
    // searches for "pH" and ignores iseType.
    const bool ise = electrodeType.startsWith(QLatin1String("ISE"), Qt::CaseInsensitive);
    QSqlQuery query;
    if (ise) {
        query.prepare(QStringLiteral("SELECT * FROM calibrationTable WHERE electrodeType = :type AND "
                                     "iseType = :ise ORDER BY datetime(mcreatedAT) DESC LIMIT 1"));
        query.bindValue(QStringLiteral(":type"), QStringLiteral("ISE"));
        query.bindValue(QStringLiteral(":ise"), iseType);
    } else {
        query.prepare(QStringLiteral("SELECT * FROM calibrationTable WHERE electrodeType = :type "
                                     "ORDER BY datetime(mcreatedAT) DESC LIMIT 1"));
        query.bindValue(QStringLiteral(":type"), electrodeType);
    }
    // A failed query and a search without a match look the same to the caller: an empty record.
    if (!query.exec() || !query.next())
        return QSqlRecord();
    return query.record();
}

bool CalibrationModel::calibrates(const QString &electrodeType, const QString &iseType) const
{
    // Compares the fields in memory, stored or not. A record of kind "ISE" for "Na" matches
    // ("ise", "Na") but not ("ISE", "K"). Outside the ISE kinds letter case counts, so "ph" does
    // not match "pH".
    const auto isIse = [](const QString &kind) { return kind.startsWith(QLatin1String("ISE"), Qt::CaseInsensitive); };
    if (isIse(electrodeType))
        return isIse(m_electrodeType) && m_iseType == iseType;
    return m_electrodeType == electrodeType;
}

bool CalibrationModel::setCalibrationValues(bool isChangeFromHome,
                                            const QList<CalibrationCycleModel *> &points,
                                            const QString &operation)
{
    Q_UNUSED(isChangeFromHome)
    Q_UNUSED(operation)
    const QDateTime now = Clock::now();

    QSqlDatabase db = QSqlDatabase::database();
    // When no transaction can be started the inserts still run, and the failure path below has to
    // delete the rows itself.
    const bool inTransaction = db.transaction();

    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO calibrationTable (electrodeSetupId, electrodeName, electrodeType, "
        "bufferGroup, resolution, iseType, significantDigits, directMeasureUnit, methodId, calNo, "
        "sampleId, stirSpeed, mcreatedAt, mupdatedAt, avgSlope)VALUES(:electrodeSetupId, "
        ":electrodeName, :electrodeType, :bufferGroup, :resolution, :iseType, :significantDigits, "
        ":directMeasureUnit, :methodId, :calNo, :sampleId, :stirSpeed, :mcreatedAt, :mupdatedAt, "
        ":avgSlope)"));
    // Numbers are bound as text because their columns are varchar; avgSlope, a DOUBLE column, is
    // bound as a number.
    query.bindValue(QStringLiteral(":electrodeSetupId"), QString::number(m_electrodeSetupId));
    query.bindValue(QStringLiteral(":electrodeName"), m_electrodeName);
    query.bindValue(QStringLiteral(":electrodeType"), m_electrodeType);
    query.bindValue(QStringLiteral(":bufferGroup"), m_bufferGroup);
    query.bindValue(QStringLiteral(":resolution"), DbText::number(m_resolution));
    query.bindValue(QStringLiteral(":iseType"), m_iseType);
    query.bindValue(QStringLiteral(":significantDigits"), QString::number(m_significantDigits));
    query.bindValue(QStringLiteral(":directMeasureUnit"), m_directMeasureUnit);
    query.bindValue(QStringLiteral(":methodId"), QString::number(m_methodId));
    query.bindValue(QStringLiteral(":calNo"), QString::number(m_calNo));
    query.bindValue(QStringLiteral(":sampleId"), m_sampleId);
    query.bindValue(QStringLiteral(":stirSpeed"), QString::number(m_stirSpeed));
    query.bindValue(QStringLiteral(":mcreatedAt"), DbText::dateTime(now));
    query.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(now));
    query.bindValue(QStringLiteral(":avgSlope"), m_avgSlope);
    if (!query.exec()) {
        qDebug().noquote() << "calibrationTable insert:" << query.lastError().text();
        if (inTransaction)
            db.rollback();
        return false;
    }
    // Read before finish(), which makes the query inactive, and before the points insert rows of
    // their own on the same connection.
    const int newId = query.lastInsertId().toInt();
    query.finish();
    qDebug() << "calibrationTable last insert id" << newId;

    // Each point's state before the store, to put back if a later insert fails.
    struct Before { CalibrationCycleModel *point; int id; bool stored; QDateTime created, updated; };
    QList<Before> before;
    bool pointsStored = true;
    for (CalibrationCycleModel *point : points) {
        if (!point)
            continue;
        // Remembered before the attempt, so the point that fails is restored as well. If the
        // second of three points fails, the list holds two entries and the third was never
        // touched.
        before.append({point, point->m_id, point->m_stored, point->m_mcreatedAt, point->m_mupdatedAt});
        if (!point->setcalibrationCycleValues(newId)) {
            pointsStored = false;
            break;
        }
    }
    // The commit is tried only when every point was stored, and a failed commit takes the same
    // undo path as a failed point.
    if (pointsStored && (!inTransaction || db.commit())) {
        m_id = newId;
        m_stored = true;
        m_mcreatedAt = now;
        m_mupdatedAt = now;
        return true;
    }

    qDebug() << "CalibrationModel: storing the points failed; the calibration is not stored";
    // A successful rollback removes all the rows at once. Without a transaction, or when the
    // rollback fails, the rows are deleted by the new id, points first.
    if (!inTransaction || !db.rollback()) {
        LogTableRing::exec(QStringLiteral("DELETE FROM calibrationCycleTable WHERE calibrationID=:ID"),
                           {{QStringLiteral(":ID"), QString::number(newId)}});
        LogTableRing::exec(QStringLiteral("DELETE FROM calibrationTable WHERE id=:ID"),
                           {{QStringLiteral(":ID"), newId}});
    }
    // Written straight to the fields because setId() would mark the point as stored, even when
    // putting back the id of one that never was.
    for (const Before &b : before) {
        b.point->m_id = b.id;
        b.point->m_stored = b.stored;
        b.point->m_mcreatedAt = b.created;
        b.point->m_mupdatedAt = b.updated;
    }
    return false;
}

bool CalibrationModel::updateAvgSlopeValue(float val)
{
    // Widening 58.2f directly would give about 58.20000076. The field takes the new value even
    // when the method goes on to return false.
    m_avgSlope = DbText::number(val).toDouble();   // the typed value, without float noise
    if (!m_stored) {
        qDebug() << "CalibrationModel: average slope of a calibration that is not stored; no row updated";
        return false;
    }
    return LogTableRing::exec(
        QStringLiteral("UPDATE calibrationTable SET avgSlope=:slope_value WHERE id=:id_value"),
        {{QStringLiteral(":slope_value"), m_avgSlope}, {QStringLiteral(":id_value"), m_id}});
}

bool CalibrationModel::migrate(const QString &version)
{
    // The known versions are split into two lists without overlap: 1.4 to 1.7 in noMigrateList and
    // 1.1 to 1.3 here. CalibrationLogModel::migrate passes the same split for its own table.
    return LogTableRing::migrateByDrop(
        QStringLiteral("static bool CalibrationModel::migrate(const QString&)"),
        QStringLiteral("calibrationTable"), version, noMigrateList,
        {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3")});
}
