/*
 * Keeps the system's versions and identity in the systemInfo table, where the newest row by time
 * stamp is the current one. load() reads that row into the members, recordNewRow() adds a row for
 * the running software, and save() updates the row m_id names or, without one, records a new row.
 * The setters go through setAndSave() and so reach the database at once. An older table gets its
 * missing columns from migrate(), which has to run before the statements here can name them.
 */
#include "sysinfomodel.h"

#include "appversion.h"

#include "clock.h"
#include "dbtext.h"
#include "tablemigration.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>

const QString SysInfoModel::currentDatabaseVersion = QStringLiteral(VANTREL_SCHEMA_VERSION);
const QString SysInfoModel::currentAppVersion = QString::fromLatin1(kAppVersion);
const QStringList SysInfoModel::noMigrateList;

namespace {
// Name and type of each column except id, which createTable() adds itself. Both createTable() and
// addMissingColumns() use this list, but load(), bindAll() and the INSERT and UPDATE texts name
// the columns by hand, so a new column has to be added there too.
const char *const Columns[][2] = {
    {"dbVersion", "varchar(30)"},   {"appVersion", "varchar(30)"},
    {"mspVersion", "varchar(30)"},  {"kernelVersion", "varchar(60)"},
    {"osTreeHash", "varchar(80)"},  {"mfgSerialNum", "varchar(40)"},
    {"productType", "varchar(30)"}, {"timestamp", "DATETIME"},
};

// Runs a query that is already prepared and bound; `what` only names the action in the warning.
bool exec(QSqlQuery &q, const QString &what)
{
    if (q.exec())
        return true;
    qWarning().noquote() << "SysInfoModel:" << what << "failed:" << q.lastError().text();
    return false;
}

// Older layouts only lack columns: they are added, keeping the rows.
bool addMissingColumns()
{
    QList<TableMigration::Column> columns;
    for (const auto &c : Columns)
        columns.append({QLatin1String(c[0]), QLatin1String(c[1])});
    return TableMigration::addMissingColumns(QStringLiteral("systemInfo"), columns);
}
} // namespace

bool SysInfoModel::migrate(const QString &version)
{
    // Adding missing columns does not depend on which ones an older layout lacks, so the versions
    // 1.1 to 1.7 share one step.
    QMap<QString, TableMigration::Step> steps;
    for (const char *v : {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"})
        steps.insert(QLatin1String(v), addMissingColumns);
    return TableMigration::run(QStringLiteral("SysInfoModel"), version, noMigrateList, steps);
}

// Only reads, and does not create the table as load() does. The flags separate the cases in which
// the result is empty: readable false when the query on sqlite_master fails, readable true with
// hasTable false when there is no systemInfo table, and both true when the table has no row.
// Either pointer may be null.
QString SysInfoModel::storedDatabaseVersion(bool *hasTable, bool *readable)
{
    if (hasTable)
        *hasTable = false;
    if (readable)
        *readable = false;
    QSqlQuery list;
    if (!list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='systemInfo'"))) {
        qWarning().noquote() << "SysInfoModel: cannot read the database:" << list.lastError().text();
        return QString();
    }
    if (readable)
        *readable = true;
    if (!list.next())
        return QString();
    if (hasTable)
        *hasTable = true;
    QSqlQuery q;
    // DATETIME() compares whole seconds, so rows of the same second tie and the higher id wins.
    // load() uses the same order, so both pick the same row.
    if (!q.exec(QStringLiteral("SELECT dbVersion FROM systemInfo ORDER BY DATETIME(timestamp) DESC, id DESC LIMIT 1"))) {
        qWarning().noquote() << "SysInfoModel: cannot read the stored version:" << q.lastError().text();
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

// A new object describes the running software until load() replaces these values with the stored
// ones.
SysInfoModel::SysInfoModel(QObject *parent)
    : QObject(parent)
    , m_dbVersion(currentDatabaseVersion)
    , m_appVersion(currentAppVersion)
    , m_kernelVersion(QSysInfo::kernelVersion())
{
}

// IF NOT EXISTS leaves an existing table as it is, even one that lacks columns. With AUTOINCREMENT
// an id is not used again after its row is deleted, so a higher id means a later row, which the
// ordering by id relies on.
bool SysInfoModel::createTable()
{
    QStringList cols{QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const auto &c : Columns)
        cols << QStringLiteral("%1 %2").arg(QLatin1String(c[0]), QLatin1String(c[1]));
    QSqlQuery q;
    q.prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS systemInfo (%1)").arg(cols.join(QStringLiteral(", "))));
    return exec(q, QStringLiteral("creating systemInfo"));
}

bool SysInfoModel::load()
{
    if (!createTable())
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM systemInfo ORDER BY DATETIME(timestamp) DESC, id DESC LIMIT 1"));
    if (!exec(q, QStringLiteral("loading systemInfo")))
        return false;
    // An empty table is no failure: the members keep their values, m_id stays as it was and no
    // signal is sent.
    if (!q.next())
        return true;
    // From here on save() updates this row. The values are read by column name, so the place of a
    // column added by a migration does not matter.
    m_id = q.value(QStringLiteral("id")).toInt();
    m_dbVersion = q.value(QStringLiteral("dbVersion")).toString();
    m_appVersion = q.value(QStringLiteral("appVersion")).toString();
    m_mspVersion = q.value(QStringLiteral("mspVersion")).toString();
    m_kernelVersion = q.value(QStringLiteral("kernelVersion")).toString();
    m_osTreeHash = q.value(QStringLiteral("osTreeHash")).toString();
    m_mfgSerialNum = q.value(QStringLiteral("mfgSerialNum")).toString();
    m_productType = q.value(QStringLiteral("productType")).toString();
    m_timestamp = DbText::toDateTime(q.value(QStringLiteral("timestamp")), "timestamp");
    emit valueChanged();
    return true;
}

// Binds the placeholders that the INSERT and the UPDATE share, so their names must be the same in
// both texts. The UPDATE binds :id itself.
static void bindAll(QSqlQuery &q, const SysInfoModel &m)
{
    q.bindValue(QStringLiteral(":dbVersion"), m.dbVersion());
    q.bindValue(QStringLiteral(":appVersion"), m.appVersion());
    q.bindValue(QStringLiteral(":mspVersion"), m.mspVersion());
    q.bindValue(QStringLiteral(":kernelVersion"), m.kernelVersion());
    q.bindValue(QStringLiteral(":osTreeHash"), m.osTreeHash());
    q.bindValue(QStringLiteral(":mfgSerialNum"), m.mfgSerialNum());
    q.bindValue(QStringLiteral(":productType"), m.productType());
    q.bindValue(QStringLiteral(":timestamp"), DbText::dateTime(m.timestamp()));
}

// The versions and the time are taken afresh, while the serial number, product type, mspVersion
// and osTreeHash go in as the members hold them. To carry these over from another object, call
// copyIdentityFrom() first.
bool SysInfoModel::recordNewRow()
{
    if (!createTable())
        return false;
    m_dbVersion = currentDatabaseVersion;
    m_appVersion = currentAppVersion;
    m_kernelVersion = QSysInfo::kernelVersion();
    m_timestamp = Clock::now();
    {
        // The newest row by time stamp is the current one. After the clock was set back (a
        // flat clock battery) a new row would sort below the older ones, and the next start
        // would read an old version again: the new row is kept after the newest.
        QSqlQuery latest;
        if (latest.exec(QStringLiteral("SELECT timestamp FROM systemInfo ORDER BY DATETIME(timestamp) DESC LIMIT 1"))
            && latest.next()) {
            const QDateTime newest = DbText::toDateTime(latest.value(0), "timestamp");
            // Equal times move on as well. With the newest row at 10:00:05 and the clock at
            // 09:30:00, the new row gets 10:00:06. An unreadable time stamp is not valid and
            // leaves the clock's time in place.
            if (newest.isValid() && newest >= m_timestamp) {
                qDebug().noquote() << "SysInfoModel: the clock is behind the newest row; recording after it";
                m_timestamp = newest.addSecs(1);
            }
        }
    }
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT INTO systemInfo (dbVersion, appVersion, mspVersion, kernelVersion, osTreeHash, "
        "mfgSerialNum, productType, timestamp) VALUES (:dbVersion, :appVersion, :mspVersion, "
        ":kernelVersion, :osTreeHash, :mfgSerialNum, :productType, :timestamp)"));
    bindAll(q, *this);
    if (!exec(q, QStringLiteral("recording systemInfo")))
        return false;
    // Later calls of save() and of the setters now update this row instead of adding another.
    m_id = q.lastInsertId().toInt();
    emit valueChanged();
    return true;
}

bool SysInfoModel::save()
{
    // A negative id means that no row has been loaded or recorded yet.
    if (m_id < 0)
        return recordNewRow();
    QSqlQuery q;
    // The time stamp is written back as the members hold it, so an update does not change which
    // row counts as the newest.
    q.prepare(QStringLiteral(
        "UPDATE systemInfo SET dbVersion = :dbVersion, appVersion = :appVersion, "
        "mspVersion = :mspVersion, kernelVersion = :kernelVersion, osTreeHash = :osTreeHash, "
        "mfgSerialNum = :mfgSerialNum, productType = :productType, timestamp = :timestamp "
        "WHERE id = :id"));
    bindAll(q, *this);
    q.bindValue(QStringLiteral(":id"), m_id);
    return exec(q, QStringLiteral("saving systemInfo"));
}

// `field` refers to one of the object's own members. It must be assigned before save(), which
// reads the members through bindAll(). An unchanged value causes neither a write nor a signal.
void SysInfoModel::setAndSave(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    save();
    emit valueChanged();
}

void SysInfoModel::setMspVersion(const QString &version) { setAndSave(m_mspVersion, version); }
void SysInfoModel::setMfgSerialNum(const QString &serial) { setAndSave(m_mfgSerialNum, serial); }
void SysInfoModel::setOsTreeHash(const QString &hash) { setAndSave(m_osTreeHash, hash); }
void SysInfoModel::setKernelVersion(const QString &version) { setAndSave(m_kernelVersion, version); }
void SysInfoModel::setProductType(const QString &type) { setAndSave(m_productType, type); }

// Copies in memory only: nothing is saved and no signal is sent. The id, time stamp and versions
// of the database, application and kernel stay this object's own, so a later save() does not touch
// the other object's row through a copied id.
void SysInfoModel::copyIdentityFrom(const SysInfoModel &other)
{
    m_mspVersion = other.m_mspVersion;
    m_mfgSerialNum = other.m_mfgSerialNum;
    m_productType = other.m_productType;
    m_osTreeHash = other.m_osTreeHash;
}
