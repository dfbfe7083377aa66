#pragma once

#include <QObject>
#include <QString>

// Brings the database from the stored schema version to the running one, before any model or
// window exists. Every table model takes part with its static migrate(version) (see
// TableMigration). When a step fails the database is backed up to JSON, emptied, given a fresh
// system-information row and the application service is restarted.
class DataMigrator : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Current,     // the stored version is the running one: nothing done
        NewDatabase, // an empty file: the models create their tables
        Migrated,    // every step succeeded; a new system-information row records the version
        Rebuilt,     // a step failed, or no version to start from: backed up, wiped, rebuilt,
                     // restart requested
    };
    Q_ENUM(Outcome)

    static DataMigrator *dmPtr();

    // The backup written before a wipe.
    static QString backupFile();

    // True when the database is usable afterwards (also after a rebuild).
    bool migrate();
    Outcome lastOutcome() const { return m_lastOutcome; }

    // Runs every model's step for the stored version, in a fixed order, each whatever the
    // earlier ones gave; true when all succeeded.
    bool migrateModelsFrom(const QString &version);

    // JSON backup of the whole database, every table dropped (sqlite_sequence emptied, as
    // SQLite cannot drop it), a fresh system-information row keeping the instrument's identity,
    // then VACUUM (not in a release that keeps the file as it is). True when all of it succeeded.
    bool wipeDatabaseRebuildSysInfo();

    // "systemctl restart b2qt".
    static void restartApplication();

private:
    explicit DataMigrator(QObject *parent = nullptr);
    bool setAsideUnreadableFile();
    // Backs up, wipes and rebuilds, and restarts the service.
    bool rebuild(const QString &stored);
    static QStringList userTables();

    Outcome m_lastOutcome = Outcome::Current;
};
