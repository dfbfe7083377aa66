/*
 * Brings the stored database to the version the application expects at start. The stored version
 * decides the path: an equal one needs nothing, a different one sends every model through its
 * migration step, and an empty database only gets its system information row. When a step fails,
 * or tables exist without system information, the database is backed up, emptied and given a fresh
 * row, and a restart of the application is asked for. A file that cannot be read is renamed first
 * and a new one opened in its place. The path taken is kept as the last outcome.
 */
#include "datamigrator.h"
#include "vantrel_release.h"

#include "clock.h"
#include "commandrunner.h"
#include "databaseconnection.h"
#include "electrodesetupmodel.h"
#include "importexport.h"
#include "methodmodel.h"
#include "platformroot.h"
#include "propertyrow.h"
#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "directmeasuremodel.h"
#include "vantrel_release.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "setupmodel.h"
#include "sysinfomodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "reportmodel.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

DataMigrator::DataMigrator(QObject *parent)
    : QObject(parent)
{
}

// The one instance is created at the first call and never deleted, so the pointer stays valid
// until the process ends.
DataMigrator *DataMigrator::dmPtr()
{
    static DataMigrator *instance = new DataMigrator;
    return instance;
}

QString DataMigrator::backupFile()
{
    return PlatformRoot::path(QStringLiteral("/var/Vantrel/database_backup.json"));
}

namespace {
// The name serves the log only; the function gets the version the database comes from and returns
// false on failure.
struct ModelStep {
    const char *model;
    bool (*migrate)(const QString &);
};

// The order of the steps is fixed. A model joins by uncommenting (or adding) its line.
const ModelStep Steps[] = {
    {"CalibrationCycleModel", &CalibrationCycleModel::migrate},
    {"CalibrationModel", &CalibrationModel::migrate},
    {"CalibrationLogModel", &CalibrationLogModel::migrate},
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    {"DirectMeasureModel", &DirectMeasureModel::migrate},
#endif
    {"ElectrodeSetupModel", &ElectrodeSetupModel::migrate},
    {"MeasurementModel", &MeasurementModel::migrate},
    {"MeasurementLogModel", &MeasurementLogModel::migrate},
    {"MethodModel", &MethodModel::migrate},
    {"SetupModel", &SetupModel::migrate},
    {"SysInfoModel", &SysInfoModel::migrate},
    {"TitrantSetupModel", &TitrantSetupModel::migrate},
    {"TitrationLogModel", &TitrationLogModel::migrate},
    {"TitrationModel", &TitrationModel::migrate},
    {"TitrationSetupModel", &TitrationSetupModel::migrate},
    {"TitrationCycleModel", &TitrationCycleModel::migrate},
    {"StandardisationLogModel", &StandardisationLogModel::migrate},
    {"ReportModel", &ReportModel::migrate},
};
} // namespace

// Every step runs even after one has failed, so the log names all the models that could not
// migrate. One failure is enough to make the result false.
bool DataMigrator::migrateModelsFrom(const QString &version)
{
    bool ok = true;
    for (const ModelStep &step : Steps) {
        const bool stepOk = step.migrate(version);
        if (!stepOk)
            qWarning().noquote() << "DataMigrator:" << step.model << "could not migrate from" << version;
        ok = stepOk && ok;
    }
    return ok;
}

bool DataMigrator::setAsideUnreadableFile()
{
    const QString file = PlatformRoot::databaseFile();
    // The time in the name keeps files set aside earlier from being overwritten, and the C locale
    // keeps its digits plain whatever language is set.
    const QString aside = file + QStringLiteral(".unreadable-")
        + QLocale::c().toString(Clock::now(), QStringLiteral("yyyyMMdd-hhmmss"));
    // The connection is closed before the rename; an open one would go on working on the moved
    // file.
    DatabaseConnection::close();
    // A file that does not exist counts as moved, since nothing stands in the way of a new one.
    const bool moved = !QFile::exists(file) || QFile::rename(file, aside);
    if (moved && QFile::exists(aside))
        DatabaseConnection::keepPrivate(aside);
    if (moved)
        qWarning().noquote() << "DataMigrator: the database file cannot be read; kept as" << aside
                             << "and a new database is started";
    else
        qWarning().noquote() << "DataMigrator: the database file cannot be read nor moved aside";
    // open() stands first so that it runs even when the move failed: the connection closed above
    // is opened again in both cases, but the result is true only if the file was moved too.
    return DatabaseConnection::open() && moved;
}

// Returns whether the application can work with the database. It gives false when an unreadable
// file could not be replaced, when a new database could not get its version row, or when a rebuild
// left no current version behind.
bool DataMigrator::migrate()
{
    bool hasTable = false;
    bool readable = false;
    QString stored = SysInfoModel::storedDatabaseVersion(&hasTable, &readable);
    if (!readable) {
        if (!setAsideUnreadableFile())
            return false;
        // Asked again because the answers above belong to the file set aside. The new file has no
        // tables, so it takes the path of a new database below.
        stored = SysInfoModel::storedDatabaseVersion(&hasTable, &readable);
    }

    if (!hasTable) {
        if (userTables().isEmpty()) {
            // A new database: the models create their tables; the system information records
            // the running version so that the next start has nothing to do.
            qDebug().noquote() << "DataMigrator: new database, version" << SysInfoModel::currentDatabaseVersion;
            m_lastOutcome = Outcome::NewDatabase;
            SysInfoModel info;
            return info.recordNewRow();
        }
        // Tables without system information: no version to migrate from.
        qWarning().noquote() << "DataMigrator: the database holds tables but no system information";
        // The text only fills the place of the version in the log messages.
        return rebuild(QStringLiteral("(none)"));
    }

    // The versions are compared for equality, not for order: a database from a newer application
    // goes through the migration as well.
    if (stored == SysInfoModel::currentDatabaseVersion) {
        m_lastOutcome = Outcome::Current;
        return true;
    }

    qDebug().noquote() << "DataMigrator: migrating the database from version" << stored << "to"
                       << SysInfoModel::currentDatabaseVersion;
    if (migrateModelsFrom(stored)) {
        SysInfoModel info;
        // The stored row is read before a new one is recorded, so that the object does not start
        // out blank. If the row cannot be written, the database is rebuilt just as after a failed
        // step.
        info.load();
        if (info.recordNewRow()) {
            m_lastOutcome = Outcome::Migrated;
            return true;
        }
    }

    return rebuild(stored);
}

bool DataMigrator::rebuild(const QString &stored)
{
    qWarning().noquote() << "DataMigrator: migration from version" << stored
                         << "failed; the database is backed up to" << backupFile() << "and rebuilt";
    m_lastOutcome = Outcome::Rebuilt;
    // An incomplete rebuild is logged but does not decide the result; the version read back at the
    // end does. A failed VACUUM, for example, still gives true when the fresh row is stored.
    if (!wipeDatabaseRebuildSysInfo())
        qWarning().noquote() << "DataMigrator: the rebuild was not complete";
    restartApplication();
    // Usable when the fresh system information is in place.
    return SysInfoModel::storedDatabaseVersion() == SysInfoModel::currentDatabaseVersion;
}

// SQLite keeps sqlite_sequence itself, so it is left out; otherwise a database with no tables of
// ours might not count as new.
QStringList DataMigrator::userTables()
{
    QStringList tables;
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name != 'sqlite_sequence'"))) {
        while (q.next())
            tables << q.value(0).toString();
    }
    return tables;
}

// The order matters: the identity is read and the backup written while the tables still exist,
// then the tables are dropped and the new row recorded in one transaction. The result is true only
// if every part succeeded.
bool DataMigrator::wipeDatabaseRebuildSysInfo()
{
    // The identity of the instrument survives the rebuild.
    SysInfoModel previous;
    // The table may be missing, as when migrate() found tables without system information; the
    // identity then stays at its defaults.
    if (QSqlDatabase::database().tables().contains(QStringLiteral("systemInfo")))
        previous.load();

    ImportExport backup(backupFile());
    bool ok = backup.exportDatabase();
    if (!ok) {
        // Keep the rows some other way before they are dropped.
        const QString copy = PlatformRoot::databaseFile() + QStringLiteral(".backup");
        // QFile::copy() does not overwrite, so an older copy has to go first.
        QFile::remove(copy);
        const bool copied = QFile::copy(PlatformRoot::databaseFile(), copy);
        qWarning().noquote() << "DataMigrator: the JSON backup" << backupFile() << "could not be written;"
                             << (copied ? "the file is copied to " + copy : QStringLiteral("nor the file copied"));
    }

    QStringList tables;
    {
        // The block ends the query before the drops begin, because SQLite refuses to drop a table
        // while a SELECT is still open on the connection.
        QSqlQuery q;
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
            qWarning().noquote() << "DataMigrator: cannot list the tables:" << q.lastError().text();
            // Nothing has been dropped at this point, so the tables stay as they were.
            return false;
        }
        while (q.next())
            tables << q.value(0).toString();
    }
    // The drops and the fresh system information land together: a start cut short in between
    // finds the old tables again (and backs them up again) rather than some of them gone and
    // no version, which it would take for a database to rebuild over the backup.
    PropertyRow::Transaction transaction;
    for (const QString &table : tables) {
        QSqlQuery q;
        // SQLite's own sequence table cannot be dropped; emptying it restarts every id.
        const QString statement = table == QLatin1String("sqlite_sequence")
            ? QStringLiteral("DELETE FROM sqlite_sequence")
            : QStringLiteral("DROP TABLE IF EXISTS %1").arg(ImportExport::quotedName(table));
        const bool done = q.exec(statement);
        qDebug().noquote() << statement << " Result: " << q.lastError().text();
        // A failed statement does not stop the loop; it only makes the final result false. The
        // call comes before the && here and below, so that an earlier failure never skips a step.
        ok = done && ok;
    }

    SysInfoModel fresh;
    fresh.copyIdentityFrom(previous);
    ok = fresh.recordNewRow() && ok;
    ok = transaction.commit() && ok;

#if !VANTREL_HAS_WIPE_WITHOUT_VACUUM
    // SQLite does not allow VACUUM inside a transaction, so it has to wait for the commit. It
    // rewrites the file without the space the dropped tables took.
    QSqlQuery vacuum;
    if (!vacuum.exec(QStringLiteral("VACUUM"))) {
        qWarning().noquote() << "DataMigrator: VACUUM failed:" << vacuum.lastError().text();
        ok = false;
    }
#endif
    return ok;
}

void DataMigrator::restartApplication()
{
    CommandRunner::queue(QStringLiteral("systemctl"), {QStringLiteral("restart"), QStringLiteral("b2qt")}, 30000);
}
