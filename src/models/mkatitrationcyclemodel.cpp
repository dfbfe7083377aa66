/*
 * Carries one known-addition cycle between a model object, its row in mkaTitrationCycleTable and a
 * JSON object. readJson fills the fields from JSON, setMKATitrationCycleValues inserts them as a
 * new row, and loadForRun queries a run's rows in cycle order. createTable fixes the column order
 * on which readRow depends, since it reads by position. Numbers and dates pass through DbText, and
 * the running duration through RunTimeText, on the way in and on the way out.
 */
#include "mkatitrationcyclemodel.h"

#include "clock.h"
#include "dbtext.h"
#include "mkajson.h"
#include "runrows.h"
#include "runtimetext.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

MKATitrationCycleModel::MKATitrationCycleModel(QObject *parent)
    : QObject(parent)
{
    // Makes the table on the default connection, which must be open by now; with a table already
    // present this changes nothing. A failure is only logged, and the object is still constructed.
    createTable();
    // The initial duration is the current time of day, not zero; readJson and readRow both replace
    // it.
    m_runningDuration = Clock::now().time();
}

bool MKATitrationCycleModel::createTable()
{
    QSqlQuery q;
    // The order of the columns is a contract with readRow, from id at 0 to inclAvg at 15. An
    // existing table is left as it is, so a column added to this text does not reach databases
    // that already have the table.
    if (!q.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS mkaTitrationCycleTable(id integer primary key AUTOINCREMENT,"
            "cycleNo integer,titrationID integer,avgCalconc float,avgVolume float,"
            "sampleAmountValue float,temperature float,runningDuration varchar(20),avgmVvalue float,"
            "avgPrecision float,spikeRecovery float,slope float,mcreatedAt DATETIME,"
            "mupdatedAt DATETIME,lastRuntime varchar(50),inclAvg int)"))) {
        qWarning() << "Error" << q.lastError().text();
        return false;
    }
    return true;
}

bool MKATitrationCycleModel::setMKATitrationCycleValues(int id, QDateTime createdAt)
{
    // Worked out from createdAt, so a text set earlier by readJson or the setter is overwritten,
    // even if the insert then fails. createdAt is used for nothing else; the mcreatedAt column
    // comes from the member.
    m_lastRunTime = RunTimeText::cycleRunTime(createdAt);
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT INTO mkaTitrationCycleTable (cycleNo, titrationID, avgCalconc, avgVolume, "
        "sampleAmountValue, temperature, runningDuration, avgmVvalue, avgPrecision, spikeRecovery, "
        "slope, mcreatedAt, mupdatedAt, lastRuntime, inclAvg)VALUES(:cycleNo, :titrationID, "
        ":avgCalconc, :avgVolume, :sampleAmountValue, :temperature, :runningDuration, :avgmVvalue, "
        ":avgPrecision, :spikeRecovery, :slope, :mcreatedAt, :mupdatedAt, :lastRuntime, :inclAvg)"));
    q.bindValue(QStringLiteral(":cycleNo"), m_cycleno);
    // The run comes from the argument; m_titrationID is neither read nor updated here.
    q.bindValue(QStringLiteral(":titrationID"), id);
    q.bindValue(QStringLiteral(":avgCalconc"), DbText::number(m_avgCalconc));
    q.bindValue(QStringLiteral(":avgVolume"), DbText::number(m_avgVolume));
    q.bindValue(QStringLiteral(":sampleAmountValue"), DbText::number(m_sampleAmountValue));
    q.bindValue(QStringLiteral(":temperature"), DbText::number(m_temperature));
    q.bindValue(QStringLiteral(":runningDuration"), RunTimeText::durationText(m_runningDuration));
    q.bindValue(QStringLiteral(":avgmVvalue"), DbText::number(m_avgmVvalue));
    q.bindValue(QStringLiteral(":avgPrecision"), DbText::number(m_avgPrecision));
    q.bindValue(QStringLiteral(":spikeRecovery"), DbText::number(m_spikeRecovery));
    q.bindValue(QStringLiteral(":slope"), DbText::number(m_slope));
    q.bindValue(QStringLiteral(":mcreatedAt"), DbText::dateTime(m_mcreatedAt));
    q.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(m_mupdatedAt));
    q.bindValue(QStringLiteral(":lastRuntime"), m_lastRunTime);
    q.bindValue(QStringLiteral(":inclAvg"), m_inclAvg);
    if (!q.exec()) {
        qWarning() << "MKATitrationCycleModel: cycle" << m_cycleno << "of run" << id
                   << "not stored:" << q.lastError().text();
        m_id = 0;
        return false;
    }
    // Each successful call adds a row: storing the same object twice gives two rows, and the id
    // then names the newer one.
    m_id = q.lastInsertId().toInt();
    return true;
}

// Assigns its fields without regard to what they held, so a missing key resets the field to 0, an
// empty text or an invalid time. This includes inclAvg, whose initial value is 1. The id and the
// run number are not touched.
void MKATitrationCycleModel::readJson(const QJsonObject &o)
{
    m_avgCalconc = MkaJson::number(o, "avgCalconc");
    m_avgPrecision = MkaJson::number(o, "avgPrecision");
    m_avgVolume = MkaJson::number(o, "avgVolume");
    m_avgmVvalue = MkaJson::number(o, "avgmVvalue");
    m_cycleno = MkaJson::integral(o, "cycleno");
    m_inclAvg = MkaJson::integral(o, "inclAvg");
    m_lastRunTime = MkaJson::text(o, "lastRunTime");
    m_mcreatedAt = MkaJson::dateTime(o, "mcreatedAt");
    m_mupdatedAt = MkaJson::dateTime(o, "mupdatedAt");
    m_runningDuration = MkaJson::duration(o, "runningDuration");
    m_sampleAmountValue = MkaJson::number(o, "sampleAmountValue");
    m_slope = MkaJson::number(o, "slope");
    m_spikeRecovery = MkaJson::number(o, "spikeRecovery");
    m_temperature = MkaJson::number(o, "temperature");
}

void MKATitrationCycleModel::readRow(const QSqlRecord &row)
{
    // The positions follow the column list in createTable; a column inserted in the middle there
    // would shift the fields after it.
    m_id = DbText::toInt(row.value(0), 0, "mkaTitrationCycleTable.id");
    m_cycleno = DbText::toInt(row.value(1), 0, "mkaTitrationCycleTable.cycleNo");
    m_titrationID = DbText::toInt(row.value(2), 0, "mkaTitrationCycleTable.titrationID");
    m_avgCalconc = float(DbText::toDouble(row.value(3), 0, "mkaTitrationCycleTable.avgCalconc"));
    m_avgVolume = float(DbText::toDouble(row.value(4), 0, "mkaTitrationCycleTable.avgVolume"));
    m_sampleAmountValue = float(DbText::toDouble(row.value(5), 0, "mkaTitrationCycleTable.sampleAmountValue"));
    m_temperature = float(DbText::toDouble(row.value(6), 0, "mkaTitrationCycleTable.temperature"));
    m_runningDuration = RunTimeText::durationFromText(row.value(7));
    m_avgmVvalue = float(DbText::toDouble(row.value(8), 0, "mkaTitrationCycleTable.avgmVvalue"));
    m_avgPrecision = float(DbText::toDouble(row.value(9), 0, "mkaTitrationCycleTable.avgPrecision"));
    m_spikeRecovery = float(DbText::toDouble(row.value(10), 0, "mkaTitrationCycleTable.spikeRecovery"));
    m_slope = float(DbText::toDouble(row.value(11), 0, "mkaTitrationCycleTable.slope"));
    m_mcreatedAt = DbText::toDateTime(row.value(12), "mkaTitrationCycleTable.mcreatedAt");
    m_mupdatedAt = DbText::toDateTime(row.value(13), "mkaTitrationCycleTable.mupdatedAt");
    m_lastRunTime = row.value(14).toString();
    // Passes 1 where the other integers pass 0, in line with the member's initial value.
    m_inclAvg = DbText::toInt(row.value(15), 1, "mkaTitrationCycleTable.inclAvg");
}

QList<MKATitrationCycleModel *> MKATitrationCycleModel::loadForRun(int titrationId)
{
    // SELECT * delivers the columns in table order, as readRow's fixed positions need; a list of
    // names in another order would mix up the fields.
    return RunRows::load<MKATitrationCycleModel>(
        QStringLiteral("SELECT * FROM mkaTitrationCycleTable WHERE titrationID = :ID ORDER BY cycleNo"), titrationId,
        "MKATitrationCycleModel: cannot load the cycles of run");
}
