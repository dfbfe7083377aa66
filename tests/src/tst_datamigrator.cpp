/*
 * Takes DataMigrator::migrate() through the states that a start can find in the database file and
 * checks what becomes of the data. storeVersion plants a system-information row, and its version
 * picks the path: 1.8 is left alone, 1.5 is migrated in place, 9.9 is backed up and rebuilt. Other
 * tests start from an empty database, tables without that row, or a file that is no database.
 * lastOutcome() is read straight after each migrate(), and the sandbox records system commands, so
 * a test can tell whether a restart was requested.
 */
#include "clock.h"
#include "databaseconnection.h"
#include "datamigrator.h"
#include "sandboxfixture.h"
#include "setupmodel.h"
#include "sysinfomodel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

class TestDataMigrator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newDatabaseIsCreatedWithoutWipe();
    void currentVersionIsLeftAlone();
    void olderVersionMigratesKeepingRows();
    void clockSetBackStillRecordsTheNewVersion();
    void unknownVersionIsBackedUpAndRebuilt();
    void unwritableBackupKeepsACopyOfTheFile();
    void unreadableFileIsSetAside();
    void tablesWithoutSystemInformationAreRebuilt();
    void everyStepRunsWhateverTheEarlierGave();
    void filesAreTheOwnersAlone_data();
    void filesAreTheOwnersAlone();

private:
    int count(const QString &table);
    void storeVersion(const QString &version);
    // Owns the folder that holds the database file and the backups, so it is reset only after the
    // connection is closed.
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TestDataMigrator::init()
{
    // Later than the January timestamp that storeVersion writes, so a row added by a migration is
    // also the newer one by time.
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0)));
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
}

void TestDataMigrator::cleanup()
{
    DatabaseConnection::close();
    m_sandbox.reset();
    Clock::clearFixed();
}

// The constructor runs the query at once. A failed query, such as one on a missing table, gives
// -1, so it cannot pass for an empty table.
int TestDataMigrator::count(const QString &table)
{
    QSqlQuery q("SELECT COUNT(*) FROM " + table);
    return q.next() ? q.value(0).toInt() : -1;
}

// Adds a row and creates the table if needed, but removes nothing. The serial number is there so
// that tests can check that it survives a migration or a rebuild.
void TestDataMigrator::storeVersion(const QString &version)
{
    QVERIFY(SysInfoModel::createTable());
    QSqlQuery q;
    q.prepare("INSERT INTO systemInfo (dbVersion, mfgSerialNum, productType, timestamp) "
              "VALUES (?, 'Q5D-0042', 'Q5d', '2026-01-01T00:00:00.000')");
    q.addBindValue(version);
    QVERIFY(q.exec());
}

void TestDataMigrator::newDatabaseIsCreatedWithoutWipe()
{
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::NewDatabase);
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QString("1.8"));
    QCOMPARE(count("systemInfo"), 1);
    // Commands go through a queue, so an empty record proves nothing until the queue has been
    // worked off.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(m_sandbox->recordedCommands().isEmpty());
    // There was no earlier data, so no backup is written.
    QVERIFY(!QFile::exists(DataMigrator::backupFile()));

    // The next start has nothing to do.
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Current);
    // Still one row: a start that finds the current version does not add another.
    QCOMPARE(count("systemInfo"), 1);
}

void TestDataMigrator::currentVersionIsLeftAlone()
{
    storeVersion("1.8");
    QSqlQuery q;
    // No model owns this table, so its row would be lost if the database were wiped and set up
    // again.
    QVERIFY(q.exec("CREATE TABLE keepMe (id INTEGER PRIMARY KEY, v TEXT)"));
    QVERIFY(q.exec("INSERT INTO keepMe (v) VALUES ('x')"));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Current);
    QCOMPARE(count("keepMe"), 1);
    QCOMPARE(count("systemInfo"), 1);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(m_sandbox->recordedCommands().isEmpty());
}

void TestDataMigrator::olderVersionMigratesKeepingRows()
{
    storeVersion("1.5");
    QSqlQuery q;
    // An old layout with three columns only; the migration has to add the others without touching
    // the row.
    QVERIFY(q.exec("CREATE TABLE setupTable (id INTEGER PRIMARY KEY AUTOINCREMENT, language varchar(30), "
                   "instrumentName varchar(60))"));
    QVERIFY(q.exec("INSERT INTO setupTable (language, instrumentName) VALUES ('Deutsch', 'Bench 7')"));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Migrated);
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QString("1.8"));
    // The migration adds a row for 1.8 and keeps the one for 1.5, so the table doubles as a record
    // of versions.
    QCOMPARE(count("systemInfo"), 2);
    // indexOf gives -1 for a missing column, so zero or more means that the migration added it.
    QVERIFY(QSqlDatabase::database().record("setupTable").indexOf("isIseCalibrationNotifOn") >= 0);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(m_sandbox->recordedCommands().isEmpty());

    // The model has its values right after construction, so it must be created after migrate() to
    // see the migrated row.
    SetupModel setup;
    QCOMPARE(setup.language(), QString("Deutsch"));
    QCOMPARE(setup.instrumentName(), QString("Bench 7"));
    QCOMPARE(setup.phCalibrationDue(), 24); // a new column reads as its default

    // The new row carries the identity on.
    SysInfoModel info;
    QVERIFY(info.load());
    QCOMPARE(info.mfgSerialNum(), QString("Q5D-0042"));
}

void TestDataMigrator::clockSetBackStillRecordsTheNewVersion()
{
    // The old row was written when the clock was ahead; the instrument now starts in 1970.
    QVERIFY(SysInfoModel::createTable());
    QSqlQuery q;
    QVERIFY(q.exec("INSERT INTO systemInfo (dbVersion, timestamp) VALUES ('1.5', '2026-06-01T12:00:00.000')"));
    // The new row will be stamped 1970, earlier than the old row from June 2026. Choosing the
    // latest row by timestamp would find 1.5 again and repeat the migration at each start; the
    // second migrate() below must therefore give Current and leave two rows.
    Clock::setFixed(QDateTime(QDate(1970, 1, 1), QTime(0, 5)));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Migrated);
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QString("1.8"));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Current);
    QCOMPARE(count("systemInfo"), 2);
}

void TestDataMigrator::unknownVersionIsBackedUpAndRebuilt()
{
    storeVersion("9.9");
    QSqlQuery q;
    // AUTOINCREMENT makes SQLite keep its own sqlite_sequence table, which can be emptied but not
    // dropped, so the rebuild has to treat it differently from the others.
    QVERIFY(q.exec("CREATE TABLE methodSetupTable (id INTEGER PRIMARY KEY AUTOINCREMENT, methodName TEXT)"));
    QVERIFY(q.exec("INSERT INTO methodSetupTable (methodName) VALUES ('Acid'), ('Base')"));
    QVERIFY(count("sqlite_sequence") > 0);
    // The work folder is missing as well: the backup creates it.
    QVERIFY(QDir(m_sandbox->path("/var/Vantrel")).removeRecursively());

    // Each call uses up one matching warning, and an expected warning that never comes fails the
    // test. The pairs are needed because two models, SetupModel and SysInfoModel, each report the
    // unknown version.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Migration failed for unknown version 9.9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Migration failed for unknown version 9.9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not migrate from 9.9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not migrate from 9.9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed; the database is backed up"));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Rebuilt);

    // JSON backup of every table, inside the sandbox.
    QFile backup(m_sandbox->path("/var/Vantrel/database_backup.json"));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(backup.readAll()).object();
    // The backup nests table, row and column: under methodSetupTable, row "2" holds the second
    // insert, Base.
    QCOMPARE(doc.value("methodSetupTable").toObject().value("2").toObject().value("methodName").toString(),
             QString("Base"));
    QCOMPARE(doc.value("systemInfo").toObject().value("1").toObject().value("dbVersion").toString(),
             QString("9.9"));
    QVERIFY(doc.contains("sqlite_sequence"));

    // Everything dropped; the sequence table emptied; a fresh system-information row.
    const QStringList tables = QSqlDatabase::database().tables();
    QVERIFY(!tables.contains("methodSetupTable"));
    QCOMPARE(count("sqlite_sequence"), 1); // only the fresh systemInfo row's id
    QCOMPARE(count("systemInfo"), 1);
    SysInfoModel info;
    QVERIFY(info.load());
    QCOMPARE(info.dbVersion(), QString("1.8"));
    // Numbering starts again at 1 only because the sequence table was emptied; otherwise the new
    // row would follow on from the old one.
    QCOMPARE(info.id(), 1);
    // The serial number comes from the dropped table, so it has to be read before the wipe and
    // written into the new row.
    QCOMPARE(info.mfgSerialNum(), QString("Q5D-0042"));

    // The restart is recorded by the stand-in (once the command queue has run it), nothing else runs.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    const auto calls = m_sandbox->recordedCommands();
    // Checked before calls[0] is read, as a failed comparison leaves the test and the index is
    // then never out of range.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0], QStringList({"systemctl", "restart", "b2qt"}));

    // After the rebuild the next start has nothing to do.
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Current);
}

void TestDataMigrator::unwritableBackupKeepsACopyOfTheFile()
{
    storeVersion("9.9");
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE methodSetupTable (id INTEGER PRIMARY KEY AUTOINCREMENT, methodName TEXT)"));
    QVERIFY(q.exec("INSERT INTO methodSetupTable (methodName) VALUES ('Acid')"));
    // A folder where the backup file belongs: the JSON cannot be written.
    QVERIFY(QDir().mkpath(m_sandbox->path("/var/Vantrel/database_backup.json/blocked")));
    // The subfolder keeps the blocking folder from being empty, so it cannot simply be removed to
    // make room for the file. The rebuild goes ahead all the same, with a copy of the whole
    // database file in place of the JSON.
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Rebuilt);
    QVERIFY(!QSqlDatabase::database().tables().contains("methodSetupTable"));

    // A connection name of its own keeps the default connection on the rebuilt database. The copy
    // must still contain the table that was dropped there, so it has to be taken before the wipe.
    QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "copy");
    copy.setDatabaseName(m_sandbox->path("/var/VantrelDB.backup"));
    QVERIFY(copy.open());
    {
        // The block ends the query's life before the connection is removed.
        QSqlQuery kept(copy);
        QVERIFY(kept.exec("SELECT methodName FROM methodSetupTable") && kept.next());
        QCOMPARE(kept.value(0).toString(), QString("Acid"));
    }
    copy.close();
    // removeDatabase() warns that the connection is still in use as long as a QSqlDatabase handle
    // refers to it, so this one is emptied first.
    copy = QSqlDatabase();
    QSqlDatabase::removeDatabase("copy");
}

void TestDataMigrator::unreadableFileIsSetAside()
{
    // Closed first, so that the file can be overwritten behind the connection's back.
    DatabaseConnection::close();
    const QString file = m_sandbox->path("/var/VantrelDB");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    // SQLite does not check the content when it opens a file, so this succeeds and the trouble
    // first shows when migrate() reads.
    QVERIFY(DatabaseConnection::open());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the database"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read; kept as"));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::NewDatabase);
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QString("1.8"));
    // The end of the name varies, hence the pattern; exactly one file may match.
    const QStringList aside = QDir(m_sandbox->path("/var")).entryList({"VantrelDB.unreadable-*"});
    QCOMPARE(aside.size(), 1);
    QFile kept(m_sandbox->path("/var/") + aside[0]);
    // The old file is kept at its full length of 4096 bytes, not cut short or emptied.
    QCOMPARE(kept.size(), qint64(4096));
}

void TestDataMigrator::tablesWithoutSystemInformationAreRebuilt()
{
    QSqlQuery q;
    // Tables without a systemInfo row must not pass for a new database: there is data to lose, so
    // it is backed up before the rebuild.
    QVERIFY(q.exec("CREATE TABLE methodSetupTable (id INTEGER PRIMARY KEY, methodName TEXT)"));
    QVERIFY(q.exec("INSERT INTO methodSetupTable (methodName) VALUES ('Acid')"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holds tables but no system information"));
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QCOMPARE(DataMigrator::dmPtr()->lastOutcome(), DataMigrator::Outcome::Rebuilt);
    QVERIFY(QFile::exists(DataMigrator::backupFile()));
    QVERIFY(!QSqlDatabase::database().tables().contains("methodSetupTable"));
    QCOMPARE(SysInfoModel::storedDatabaseVersion(), QString("1.8"));
}

void TestDataMigrator::everyStepRunsWhateverTheEarlierGave()
{
    storeVersion("1.5");
    // These two texts are plain strings, so the whole message has to match, including the name of
    // the model that wrote it.
    QTest::ignoreMessage(QtWarningMsg, "SetupModel : Migration failed for unknown version 0.9");
    QTest::ignoreMessage(QtWarningMsg, "SysInfoModel : Migration failed for unknown version 0.9");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SetupModel could not migrate"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SysInfoModel could not migrate"));
    // The result is false, yet both models must have tried. If the chain stopped at SetupModel's
    // failure, the two warnings expected from SysInfoModel would never come and the test would
    // fail.
    QVERIFY(!DataMigrator::dmPtr()->migrateModelsFrom("0.9"));
    QVERIFY(DataMigrator::dmPtr()->migrateModelsFrom("1.7"));
}

void TestDataMigrator::filesAreTheOwnersAlone_data()
{
    QTest::addColumn<QString>("version"); // stored before the start; empty: none
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("start") << "1.8" << false;
    QTest::newRow("migration") << "1.5" << false;
    QTest::newRow("rebuild") << "9.9" << false;
    // No version can be stored in a file that is not a database, so this row leaves it empty.
    QTest::newRow("unreadable file set aside") << "" << true;
}

// A database file that an older release left readable to all, after a start, a migration, a
// rebuild or a new file: the file, its journal, the JSON backup and a file set aside are the
// owner's alone, whatever the process's umask.
void TestDataMigrator::filesAreTheOwnersAlone()
{
    QFETCH(QString, version);
    QFETCH(bool, unreadable);
    // On Unix, Qt reports the owner's rights both as Owner and as User when the process owns the
    // file, so an exact comparison needs both pairs.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                               | QFileDevice::WriteUser;
    const QString file = m_sandbox->path("/var/VantrelDB");
    DatabaseConnection::close();
    if (unreadable) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    // Needs an existing file, which the open in init has left behind. The rights are widened while
    // the connection is closed, so the next open has something to narrow.
    QVERIFY(QFile::setPermissions(file, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // With 022 a newly created file is normally readable by group and others, so owner-only rights
    // cannot come from the mask. The old mask is kept because umask applies to the whole process
    // and is put back at the end.
    const mode_t mask = ::umask(022);
    QVERIFY(DatabaseConnection::open());
    // Opening alone must narrow the rights, before any migration has run.
    QCOMPARE(QFile::permissions(file), ownerOnly);
    if (!version.isEmpty())
        storeVersion(version);
    QVERIFY(DataMigrator::dmPtr()->migrate());
    // Checked again because a rebuild or a file set aside may have put a new file at this path.
    QCOMPARE(QFile::permissions(file), ownerOnly);
    {
        QSqlDatabase db = QSqlDatabase::database();
        // The journal exists only while a write is pending, so a table is created inside a
        // transaction, the journal is examined, and the rollback removes both.
        QVERIFY(db.transaction());
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE modeProbe (x)"));
        QVERIFY(QFile::exists(file + "-journal"));
        QCOMPARE(QFile::permissions(file + "-journal"), ownerOnly);
        QVERIFY(db.rollback());
    }
    const QString backup = m_sandbox->path("/var/Vantrel/database_backup.json");
    if (QFile::exists(backup))
        QCOMPARE(QFile::permissions(backup), ownerOnly);
    // Makes up for the condition above, which would pass silently if the backup were missing: it
    // must exist for the rebuild from 9.9 and in no other row.
    QCOMPARE(QFile::exists(backup), version == "9.9");
    // The pattern takes in each kind of file kept next to the database, a plain copy as well as
    // one set aside as unreadable.
    for (const QString &aside : QDir(m_sandbox->path("/var")).entryList({"VantrelDB.*"}, QDir::Files))
        QCOMPARE(QFile::permissions(m_sandbox->path("/var/") + aside), ownerOnly);
    QCOMPARE(QDir(m_sandbox->path("/var")).entryList({"VantrelDB.unreadable-*"}).size(), unreadable ? 1 : 0);
    ::umask(mask);
}

// No GUI application is created, so these tests also run without a display.
QTEST_GUILESS_MAIN(TestDataMigrator)
#include "tst_datamigrator.moc"
