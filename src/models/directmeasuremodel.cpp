/*
 * Keeps one direct-measure record in memory and writes it to directMeasureTable over the default
 * database connection. Construction creates the table if needed and then either loads a row or
 * inserts a new one, so the connection must be open before an object is made. Later changes stay
 * in memory until setDirectMeasureValue inserts them as a further row.
 */
#include "directmeasuremodel.h"

#include "clock.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdlib>

#if VANTREL_HAS_MIGRATE_LISTS_TO_1_6
// A database of 1.6 or older holds the table as it is; a newer one is rebuilt.
const QStringList DirectMeasureModel::noMigrateList = {
    QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4"), QStringLiteral("1.3"),
    QStringLiteral("1.2"), QStringLiteral("1.1"),
};
#else
// In this build 1.7 also counts as a version whose table can stay as it is.
const QStringList DirectMeasureModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4"),
    QStringLiteral("1.3"), QStringLiteral("1.2"), QStringLiteral("1.1"),
};
#endif

DirectMeasureModel::DirectMeasureModel(QObject *parent)
    : QObject(parent)
{
    createDirectMeasureTable();
}

void DirectMeasureModel::createDirectMeasureTable()
{
    QSqlQuery q;
    q.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS directMeasureTable(id integer primary key,timestamp varchar(30),voltage float, "
        "volume float, slope float,methodId int,titrationCycleId integer,mcreatedAt DATETIME,mupdatedAt DATETIME)"));
    // Fields are read by position below, so their order must follow the CREATE TABLE statement.
    // Without ORDER BY the database decides which row comes first.
    q.exec(QStringLiteral("SELECT * FROM directMeasureTable"));
    if (q.next()) {
        m_id = q.value(0).toInt();
        m_timestamp = q.value(1).toString();
        m_voltage = q.value(2).toFloat();
        m_volume = q.value(3).toFloat();
        m_slope = q.value(4).toFloat();
        m_methodId = q.value(5).toInt();
        m_titrationCycleId = q.value(6).toInt();
        m_mcreatedAt = q.value(7).toDateTime();
        m_mupdatedAt = q.value(8).toDateTime();
        return;
    }
    m_mcreatedAt = Clock::now();
    m_mupdatedAt = m_mcreatedAt;
    // The remainder is 0 to 5000, so the id lies between 10000 and 15000.
    m_id = std::rand() % 5001 + 10000;
    insertRow();
}

// Adds a row and updates none. The id is the primary key, so the caller must set one that the
// table does not hold yet.
void DirectMeasureModel::setDirectMeasureValue()
{
    m_mcreatedAt = Clock::now();
    m_mupdatedAt = m_mcreatedAt;
    insertRow();
}

void DirectMeasureModel::insertRow()
{
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT INTO directMeasureTable (id, timestamp, voltage, volume, slope,  methodId, titrationCycleId, "
        "mcreatedAt, mupdatedAt)VALUES(:id, :timestamp, :voltage, :volume, :slope, :methodId, :titrationCycleId, "
        ":mcreatedAt, :mupdatedAt)"));
    q.bindValue(QStringLiteral(":id"), m_id);
    q.bindValue(QStringLiteral(":timestamp"), m_timestamp);
    // Widening keeps the float's exact value, so 0.1f is bound as about 0.1000000015.
    q.bindValue(QStringLiteral(":voltage"), static_cast<double>(m_voltage));
    q.bindValue(QStringLiteral(":volume"), static_cast<double>(m_volume));
    q.bindValue(QStringLiteral(":slope"), static_cast<double>(m_slope));
    q.bindValue(QStringLiteral(":methodId"), m_methodId);
    q.bindValue(QStringLiteral(":titrationCycleId"), m_titrationCycleId);
    q.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    q.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    q.exec();
}

// Only answers whether the version is known; the table itself is not touched in either case.
bool DirectMeasureModel::migrate(const QString &version)
{
    qDebug().noquote() << Q_FUNC_INFO << " : ";
    if (noMigrateList.contains(version)) {
        qDebug().noquote() << "Nothing to be done for " << version;
        return true;
    }
    qDebug().noquote() << "Migration failed for unknown version " << version;
    return false;
}

// Without IF EXISTS, a missing table makes this return false. After a drop,
// createDirectMeasureTable has to run before a row can be inserted again.
bool DirectMeasureModel::dropTable()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("DROP TABLE directMeasureTable"))) {
        qDebug().noquote() << q.lastQuery() << q.lastError().text();
        return false;
    }
    return true;
}
