/*
 * Keeps the additions of a run as rows of mkaAdditionTable. An object is filled from JSON, then
 * inserted under the run's identifier, and loadForRun later fetches a run's rows in measuring
 * order. Reading a row goes by column position, so the table definition, the insert and readRow
 * have to be changed together.
 */
#include "mkaadditionmodel.h"

#include "dbtext.h"
#include "mkajson.h"
#include "runrows.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

MKAadditionModel::MKAadditionModel(QObject *parent)
    : QObject(parent)
{
    // Runs for each object constructed; once the table exists the statement does nothing. The
    // result is not checked here, so a failure shows in the log and again when an insert fails.
    createTable();
}

bool MKAadditionModel::createTable()
{
    QSqlQuery q;
    // The column order fixes the positions used in readRow. An existing table is left as it is, so
    // a column added here does not reach it.
    if (!q.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS mkaAdditionTable(id integer primary key AUTOINCREMENT,"
            "additionNo integer,cycleNo integer,titrationID integer,volume float,mVvalue float,"
            "calConc float,precision float,mcreatedAt DATETIME,mupdatedAt DATETIME,drift float,"
            "slope float,E0 float)"))) {
        qWarning() << "Error" << q.lastError().text();
        return false;
    }
    return true;
}

// Takes the run's identifier, not the addition's, and writes it in place of m_titrationID. Each
// call inserts a new row, so calling it twice stores the addition twice.
bool MKAadditionModel::setMKAadditionValues(int id)
{
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT into mkaAdditionTable(additionNo, cycleNo, titrationID, volume, mVvalue,calConc, "
        "precision, mcreatedAt, mupdatedAt, drift, slope, E0)VALUES(:additionNo, :cycleNo, "
        ":titrationID, :volume, :mVvalue, :calConc, :precision, :mcreatedAt, :mupdatedAt, :drift, "
        ":slope, :E0)"));
    q.bindValue(QStringLiteral(":additionNo"), m_additionNo);
    q.bindValue(QStringLiteral(":cycleNo"), m_cycleno);
    q.bindValue(QStringLiteral(":titrationID"), id);
    // Numbers and dates pass through DbText here and are converted back by DbText in readRow, so
    // both sides must keep to the same form.
    q.bindValue(QStringLiteral(":volume"), DbText::number(m_volume));
    q.bindValue(QStringLiteral(":mVvalue"), DbText::number(m_mVvalue));
    q.bindValue(QStringLiteral(":calConc"), DbText::number(m_calConc));
    q.bindValue(QStringLiteral(":precision"), DbText::number(m_precision));
    q.bindValue(QStringLiteral(":mcreatedAt"), DbText::dateTime(m_mcreatedAt));
    q.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(m_mupdatedAt));
    q.bindValue(QStringLiteral(":drift"), DbText::number(m_drift));
    q.bindValue(QStringLiteral(":slope"), DbText::number(m_slope));
    q.bindValue(QStringLiteral(":E0"), DbText::number(m_e0));
    if (!q.exec()) {
        qWarning() << "MKAadditionModel: addition" << m_additionNo << "of cycle" << m_cycleno
                   << "of run" << id << "not stored:" << q.lastError().text();
        // 0 marks an addition without a row, since automatic identifiers start at 1.
        m_id = 0;
        return false;
    }
    m_id = q.lastInsertId().toInt();
    return true;
}

// Leaves m_id and m_titrationID alone: the first comes from the insert, the run is named only when
// storing. The key "cycleno" is lower case, unlike the column cycleNo, and JSON keys are
// case-sensitive.
void MKAadditionModel::readJson(const QJsonObject &o)
{
    m_additionNo = MkaJson::integral(o, "additionNo");
    m_cycleno = MkaJson::integral(o, "cycleno");
    m_volume = MkaJson::number(o, "volume");
    m_mVvalue = MkaJson::number(o, "mVvalue");
    m_calConc = MkaJson::number(o, "calConc");
    m_precision = MkaJson::number(o, "precision");
    m_mcreatedAt = MkaJson::dateTime(o, "mcreatedAt");
    m_mupdatedAt = MkaJson::dateTime(o, "mupdatedAt");
    m_drift = MkaJson::number(o, "drift");
    m_slope = MkaJson::number(o, "slope");
    m_e0 = MkaJson::number(o, "E0");
}

void MKAadditionModel::readRow(const QSqlRecord &row)
{
    // Positions follow the CREATE TABLE statement, from 0 for id to 12 for E0. A column inserted
    // in the middle would shift the later values into the wrong members.
    m_id = DbText::toInt(row.value(0), 0, "mkaAdditionTable.id");
    m_additionNo = DbText::toInt(row.value(1), 0, "mkaAdditionTable.additionNo");
    m_cycleno = DbText::toInt(row.value(2), 0, "mkaAdditionTable.cycleNo");
    m_titrationID = DbText::toInt(row.value(3), 0, "mkaAdditionTable.titrationID");
    m_volume = float(DbText::toDouble(row.value(4), 0, "mkaAdditionTable.volume"));
    m_mVvalue = float(DbText::toDouble(row.value(5), 0, "mkaAdditionTable.mVvalue"));
    m_calConc = float(DbText::toDouble(row.value(6), 0, "mkaAdditionTable.calConc"));
    m_precision = float(DbText::toDouble(row.value(7), 0, "mkaAdditionTable.precision"));
    m_mcreatedAt = DbText::toDateTime(row.value(8), "mkaAdditionTable.mcreatedAt");
    m_mupdatedAt = DbText::toDateTime(row.value(9), "mkaAdditionTable.mupdatedAt");
    m_drift = float(DbText::toDouble(row.value(10), 0, "mkaAdditionTable.drift"));
    m_slope = float(DbText::toDouble(row.value(11), 0, "mkaAdditionTable.slope"));
    m_e0 = float(DbText::toDouble(row.value(12), 0, "mkaAdditionTable.E0"));
}

QList<MKAadditionModel *> MKAadditionModel::loadForRun(int titrationId)
{
    // Sorted by cycle, then by addition: rows stored as 2/1, 1/2, 1/1 come back as 1/1, 1/2, 2/1.
    // SELECT * delivers the columns in table order, which readRow counts on.
    return RunRows::load<MKAadditionModel>(
        QStringLiteral("SELECT * FROM mkaAdditionTable WHERE titrationID = :ID ORDER BY cycleNo, additionNo"), titrationId,
        "MKAadditionModel: cannot load the additions of run");
}
