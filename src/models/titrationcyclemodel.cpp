/*
 * Collects one titration cycle while it runs and stores it as a row of titrationCycleTable.
 * Construction makes sure the table exists and starts the clock; addPoint then extends the curve,
 * addTitrationCompletion freezes the duration and takes the results, and setTitrationCycleValues
 * inserts the row, so it comes last. In the other direction, readRow fills the fields from a row
 * and loadForRun fetches the cycles of a run. The table definition, the insert and readRow share
 * one column layout and must change together.
 */
#include "titrationcyclemodel.h"
#include "directmeasuremodel.h"

#include "clock.h"
#include "dbtext.h"
#include "runrows.h"
#include "runtimetext.h"
#include "tablemigration.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

// A version belongs here only if its titrationCycleTable already has the layout that createTable
// writes, because readRow finds the columns by position.
const QStringList TitrationCycleModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4")};

TitrationCycleModel::TitrationCycleModel(QObject *parent)
    : QObject(parent)
{
    qDebug() << "TitrationCycleModel::TitrationCycleModel";
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    m_directMeasures.clear();
#endif
    // Each new object runs this, which also brings the table back after migrate() has dropped an
    // older one.
    createTable();
    // The later duration is measured from this moment, so the object has to be created when the
    // cycle starts. Until a completion freezes it, m_runningDuration holds the time of day of the
    // start.
    m_clockStart = Clock::now();
    m_runningDuration = m_clockStart.time();
}

#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
void TitrationCycleModel::appendDirectMeasure(DirectMeasureModel *record)
{
    qDebug() << "TitrationCycleModel::appendDirectMeasure";
    m_directMeasures.append(record);
}
#endif

// An existing table is left as it is, even with another layout; that is why migrate() drops the
// old ones. inclInAvg accepts only 0 or 1, and an insert with another value or NULL is refused.
// New columns belong at the end, since readRow counts positions.
bool TitrationCycleModel::createTable()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS titrationCycleTable(id integer primary key AUTOINCREMENT,"
            "cycleNo integer,sampleId varchar(30),calcon varchar(50),calcon2 varchar(50),"
            "calcon3 varchar(50),veqp varchar(50),veqp2 varchar(50),veqp3 varchar(50),"
            "initialpH varchar(30),inclInAvg BOOLEAN NOT NULL CHECK (inclInAvg IN (0,1)),"
            "titrationId integer,graphPoints varchar(400),mcreatedAt DATETIME,mupdatedAt DATETIME,"
            "lastRunTime varchar(30),sampleAmountValue float,reagentAmountValue float,"
            "standAmountValue float,temperature float,runningDuration varchar(10),cycleImage BLOB,"
            "epValue1 float,epValue2 float )"))) {
        qWarning() << "TitrationCycleModel: cannot create titrationCycleTable:" << q.lastError().text();
        return false;
    }
    return true;
}

// Versions 1.1 to 1.3 lose their table together with its stored cycles; the table is not recreated
// here but by the next createTable(). Exempt versions never reach the step, because
// TableMigration::run tests the list first.
bool TitrationCycleModel::migrate(const QString &fromVersion)
{
    qDebug() << "static bool TitrationCycleModel::migrate(const QString&)" << " : ";
    // Every version outside noMigrateList first looks for the table: without one there is
    // nothing to bring over, whatever the version.
    const TableMigration::Step step = [fromVersion] {
        QSqlQuery count;
        const bool tableExists = count.exec(QStringLiteral(
                                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name = 'titrationCycleTable'"))
            && count.next() && count.value(0).toInt() == 1;
        count.finish();   // an open statement would lock the table against the drop
        qDebug() << "tableExists " << (tableExists ? "true" : "false");
        if (!tableExists) {
            qDebug() << "no table to migrate - tableExists: " << "false";
            return true;
        }
        static const QStringList dropped = {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3")};
        // This test comes after the table check, so an unknown version fails only when there is a
        // table that would have to be brought over.
        if (!dropped.contains(fromVersion)) {
            qWarning().noquote() << "TitrationCycleModel : Migration failed for unknown version " + fromVersion;
            return false;
        }
        qDebug().noquote() << "Migrating schema from " + fromVersion;
        QSqlQuery drop;
        if (!drop.exec(QStringLiteral("DROP TABLE titrationCycleTable"))) {
            qWarning() << "DROP TABLE titrationCycleTable" << drop.lastError().text();
            return false;
        }
        return true;
    };
    // The step is registered under the very version being migrated, so run() finds it for each
    // version outside the list and the step itself decides which ones it knows.
    return TableMigration::run(QStringLiteral("TitrationCycleModel"), fromVersion, noMigrateList,
                               {{fromVersion, step}});
}

// Appends one "(x|y)" pair to the comma-separated curve text. For x = 1.5, y = 7.016, a resolution
// of 0.01 and unit pH, it adds "(1.500|7.02)". Units other than pH get one decimal for y, whatever
// the resolution.
void TitrationCycleModel::addPoint(float x, float y, float resolution, QString displayUnits)
{
    int decimals = 1;
    if (displayUnits == QLatin1String("pH")) {
        // The resolution is compared as rounded text because a float such as 0.1f is not equal to
        // the double 0.1. A resolution of 0.01 gives "0.0" here and "0.01" in the next test, hence
        // two decimals; 0.001 fails both and gets three.
        if (QString::number(resolution, 'f', 1) == QLatin1String("0.1"))
            decimals = 1;
        else if (QString::number(resolution, 'f', 2) == QLatin1String("0.01"))
            decimals = 2;
        else
            decimals = 3;
    }
    const QString point = QLatin1Char('(') + QString::number(x, 'f', 3) + QLatin1Char('|')
        + QString::number(y, 'f', decimals) + QLatin1Char(')');
    // The comma goes only between points, so the text has no leading separator and splitting it at
    // commas gives one part per point.
    if (m_graphPoints.isEmpty())
        m_graphPoints = point;
    else
        m_graphPoints += QLatin1Char(',') + point;
}

// Sets the running duration to the time since construction in whole seconds; milliseconds are
// dropped. Each call measures again from the same start, so a second completion would replace the
// first duration.
void TitrationCycleModel::freezeRunningDuration()
{
    constexpr qint64 day = 24 * 3600 * 1000;
    // A QTime holds less than 24 hours, so longer spans wrap: 25 hours become 1 hour. The
    // remainder is negative if the clock was set back, and adding a day brings it into range:
    // -60000 ms becomes 86340000 ms, or 23:59:00.
    qint64 ms = m_clockStart.msecsTo(Clock::now()) % day;
    if (ms < 0)
        ms += day;
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms / 60000) % 60;
    const qint64 seconds = (ms / 1000) % 60;
    // The parts have no leading zeros, which the "h:m:s" format below accepts: 3725000 ms gives 1,
    // 2 and 5, so "1:2:5" is read as 01:02:05.
    const QString durationStr = QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(seconds);
    qDebug() << "durationStr" << durationStr;
    m_runningDuration = QTime::fromString(durationStr, QStringLiteral("h:m:s"));
}

// For a cycle with a single result: the second and third results and volumes keep the values they
// had. The signals follow once both fields are set, so a handler of either one sees the new pair.
void TitrationCycleModel::addTitrationCompletion(float calCon, float veqp)
{
    qDebug() << "TitrationCycleModel::addTitrationCompletion";
    freezeRunningDuration();
    m_calCon = calCon;
    m_veqp = veqp;
    emit veqpChanged();
    emit calConChanged();
}

// Index 0 goes to the unnumbered fields, 1 and 2 to those numbered 2 and 3, in results and volumes
// alike. The doubles are narrowed to float; a NaN for an end point without a result survives this
// and is handled by resultText when stored.
void TitrationCycleModel::addTitrationCompletion(const std::array<double, 3> &results,
                                                 const std::array<double, 3> &volumes)
{
    qDebug() << "TitrationCycleModel::addTitrationCompletion with Array";
    freezeRunningDuration();
    m_calCon = float(results[0]);
    m_calCon2 = float(results[1]);
    m_calCon3 = float(results[2]);
    m_veqp = float(volumes[0]);
    m_veqp2 = float(volumes[1]);
    m_veqp3 = float(volumes[2]);
    emit veqpChanged();
    emit calConChanged();
}

// A result column: an end point without a result (NaN) is stored as an empty text.
static QString resultText(float value)
{
    // The test also catches infinity, so an infinite result is read back by resultFrom as NaN.
    return qIsFinite(value) ? DbText::number(value) : QString(QLatin1String(""));
}

// The counterpart of resultText: NULL or blank text becomes NaN rather than 0, which keeps "no
// result" apart from a result of zero.
static float resultFrom(const QVariant &stored, const char *column)
{
    if (stored.isNull() || stored.toString().trimmed().isEmpty())
        return std::numeric_limits<float>::quiet_NaN();
    return float(DbText::toDouble(stored, 0, column));
}

// Inserts a new row on each call and never updates one, so it should run once per cycle. The id is
// that of the run and goes into titrationId; the row's own id comes from the database. createdAt
// serves only to work out lastRunTime.
bool TitrationCycleModel::setTitrationCycleValues(int id, QDateTime createdAt)
{
    // The clock is read once and copied, so the creation and update times of a new row are
    // identical.
    m_mcreatedAt = Clock::now();
    m_mupdatedAt = m_mcreatedAt;
    qDebug() << "running Duration " << m_runningDuration;
    qDebug() << "points " << m_graphPoints;
    qDebug() << "points length" << m_graphPoints.split(QLatin1Char(',')).size();
    m_lastRunTime = RunTimeText::cycleRunTime(createdAt);

    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT INTO titrationCycleTable (cycleNo, sampleId, calcon, calcon2, calcon3, veqp, veqp2, "
        "veqp3, initialpH, inclInAvg, titrationId, graphPoints, mcreatedAt, mupdatedAt, lastRunTime, "
        "sampleAmountValue, reagentAmountValue, standAmountValue, temperature, runningDuration, "
        "cycleImage, epValue1, epValue2)VALUES(:cycleNo, :sampleId, :calcon, :calcon2, :calcon3, "
        ":veqp, :veqp2, :veqp3, :initialpH, :inclInAvg, :titrationId, :graphPoints, :mcreatedAt, "
        ":mupdatedAt, :lastRunTime, :sampleAmountValue, :reagentAmountValue, :standAmountValue, "
        ":temperature, :runningDuration, :cycleImage, :epValue1, :epValue2)"));
    q.bindValue(QStringLiteral(":cycleNo"), m_cycleNo);
    q.bindValue(QStringLiteral(":sampleId"), m_sampleId);
    // Only the three results go through resultText; the volumes below are written as plain
    // numbers, just as readRow reads them without resultFrom.
    q.bindValue(QStringLiteral(":calcon"), resultText(m_calCon));
    q.bindValue(QStringLiteral(":calcon2"), resultText(m_calCon2));
    q.bindValue(QStringLiteral(":calcon3"), resultText(m_calCon3));
    q.bindValue(QStringLiteral(":veqp"), DbText::number(m_veqp));
    q.bindValue(QStringLiteral(":veqp2"), DbText::number(m_veqp2));
    q.bindValue(QStringLiteral(":veqp3"), DbText::number(m_veqp3));
    q.bindValue(QStringLiteral(":initialpH"), m_initialpH);
    q.bindValue(QStringLiteral(":inclInAvg"), m_inclInAvg);
    q.bindValue(QStringLiteral(":titrationId"), id);
    q.bindValue(QStringLiteral(":graphPoints"), m_graphPoints);
    q.bindValue(QStringLiteral(":mcreatedAt"), DbText::dateTime(m_mcreatedAt));
    q.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(m_mupdatedAt));
    q.bindValue(QStringLiteral(":lastRunTime"), m_lastRunTime);
    q.bindValue(QStringLiteral(":sampleAmountValue"), DbText::number(m_sampleAmountValue));
    q.bindValue(QStringLiteral(":reagentAmountValue"), DbText::number(m_reagentAmountValue));
    q.bindValue(QStringLiteral(":standAmountValue"), DbText::number(m_standAmountValue));
    q.bindValue(QStringLiteral(":temperature"), DbText::number(m_temperature));
    q.bindValue(QStringLiteral(":runningDuration"), RunTimeText::durationText(m_runningDuration));
    q.bindValue(QStringLiteral(":cycleImage"), m_cycleImage);
    q.bindValue(QStringLiteral(":epValue1"), DbText::number(m_epValue1));
    q.bindValue(QStringLiteral(":epValue2"), DbText::number(m_epValue2));
    if (!q.exec()) {
        qWarning() << "TitrationCycleModel: cycle" << m_cycleNo << "of run" << id
                   << "not stored:" << q.lastError().text();
        // After a failed insert the id is 0, so an id from an earlier successful store cannot be
        // mistaken for this cycle's row.
        m_id = 0;
        return false;
    }
    m_id = q.lastInsertId().toInt();
    return true;
}

// Reads by position, from 0 for id to 23 for epValue2, in the column order of createTable. A
// column inserted in the middle of that definition would shift each field after it without an
// error.
void TitrationCycleModel::readRow(const QSqlRecord &row)
{
    m_id = DbText::toInt(row.value(0), 0, "titrationCycleTable.id");
    m_cycleNo = DbText::toInt(row.value(1), 0, "titrationCycleTable.cycleNo");
    m_sampleId = row.value(2).toString();
    m_calCon = resultFrom(row.value(3), "titrationCycleTable.calcon");
    m_calCon2 = resultFrom(row.value(4), "titrationCycleTable.calcon2");
    m_calCon3 = resultFrom(row.value(5), "titrationCycleTable.calcon3");
    m_veqp = float(DbText::toDouble(row.value(6), 0, "titrationCycleTable.veqp"));
    m_veqp2 = float(DbText::toDouble(row.value(7), 0, "titrationCycleTable.veqp2"));
    m_veqp3 = float(DbText::toDouble(row.value(8), 0, "titrationCycleTable.veqp3"));
    m_initialpH = row.value(9).toString();
    m_inclInAvg = DbText::toInt(row.value(10), 1, "titrationCycleTable.inclInAvg");
    m_titrationId = DbText::toInt(row.value(11), 0, "titrationCycleTable.titrationId");
    m_graphPoints = row.value(12).toString();
    m_mcreatedAt = DbText::toDateTime(row.value(13), "titrationCycleTable.mcreatedAt");
    m_mupdatedAt = DbText::toDateTime(row.value(14), "titrationCycleTable.mupdatedAt");
    m_lastRunTime = row.value(15).toString();
    m_sampleAmountValue = float(DbText::toDouble(row.value(16), 1, "titrationCycleTable.sampleAmountValue"));
    m_reagentAmountValue = float(DbText::toDouble(row.value(17), 1, "titrationCycleTable.reagentAmountValue"));
    m_standAmountValue = float(DbText::toDouble(row.value(18), 1, "titrationCycleTable.standAmountValue"));
    m_temperature = float(DbText::toDouble(row.value(19), 0, "titrationCycleTable.temperature"));
    m_runningDuration = RunTimeText::durationFromText(row.value(20));
    m_cycleImage = row.value(21).toByteArray();
    m_epValue1 = float(DbText::toDouble(row.value(22), 0, "titrationCycleTable.epValue1"));
    m_epValue2 = float(DbText::toDouble(row.value(23), 0, "titrationCycleTable.epValue2"));
}

QList<TitrationCycleModel *> TitrationCycleModel::loadForRun(int titrationId)
{
    // The star returns the columns in table order, which readRow depends on. Sorting by cycleNo
    // gives the cycles in their numbered order even if the rows were stored in another one.
    return RunRows::load<TitrationCycleModel>(
        QStringLiteral("SELECT * FROM titrationCycleTable WHERE titrationId = :ID ORDER BY cycleNo"), titrationId,
        "TitrationCycleModel: cannot load the cycles of run");
}
