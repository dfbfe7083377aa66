// Power-loss harness: runs the instrument program, or the back end as the program builds it,
// in one sandbox root against the simulated slave, kills it with SIGKILL at a random moment
// of its work, and checks after each kill that the next start opens the database, that
// PRAGMA integrity_check answers "ok" and that every record reported committed is there.
//
//   fault_harness                 the seeded run (VANTREL_FAULTS_KILLS kills, default 100;
//                                 VANTREL_FAULTS_SEED; VANTREL_FAULTS_LONG=1: 2000 kills)
//   fault_harness work MOMENT     the worker: the back end doing one kind of work in a loop,
//                                 printing "BEGIN name" before and "HAVE name"/"GONE name"
//                                 after each write has returned
//   fault_harness check           the next start: opens the database as the program does,
//                                 prints "OPEN 1|0", "INTEGRITY text" and "METHOD name" lines
#include "appstartup.h"
#include "campaignoutput.h"
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "measurementmodel.h"
#include "methodmodel.h"
#include "metercontroller.h"
#include "titrantsetupmodel.h"
#include "titrationcontrollerbase.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"
#include "databaseconnection.h"
#include "datamigrator.h"
#include "platformroot.h"
#include "reportcontroller.h"
#include "reportgenerator.h"
#include "resourcemanager.h"
#include "phmethod.h"
#include "sandboxfixture.h"
#include "softwareupdater.h"
#include "stickmount.h"
#include "sysinfomodel.h"
#include "updatesignature.h"
#include "usbdisk.h"
#include "slavesimharness.h"
#include "updatesigner.h"
#include "../src/reportfixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <functional>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

using CampaignOutput::say;

int methodId(const QString &name)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT id FROM methodSetupTable WHERE methodName = :n"));
    q.bindValue(QStringLiteral(":n"), name);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

void wait(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// The identifiers of a table's rows, as record names "<prefix><id>".
QStringList rowNames(const QString &table, const QString &prefix, const QString &where = QString())
{
    QStringList names;
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT id FROM %1 %2 ORDER BY id").arg(table, where))) {
        while (q.next())
            names << prefix + q.value(0).toString();
    }
    return names;
}

// The identifier the next row of an AUTOINCREMENT table gets (its sequence, or its highest
// identifier where the sequence was removed).
int nextId(const QString &table)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT MAX(IFNULL((SELECT seq FROM sqlite_sequence WHERE name = :t), 0), "
                             "IFNULL((SELECT MAX(id) FROM %1), 0))").arg(table));
    q.bindValue(QStringLiteral(":t"), table);
    return q.exec() && q.next() ? q.value(0).toInt() + 1 : 1;
}

// The oldest entries a ring log removes with the next save (it trims once the new entry's
// identifier is past the capacity), announced as in flight.
void announceTrim(const QString &table, int capacity, const QString &prefix, const QString &linkColumn,
                  const QString &linkPrefix)
{
    if (nextId(table) <= capacity)
        return;
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT id, %1 FROM %2 ORDER BY id LIMIT 2").arg(linkColumn, table))) {
        while (q.next()) {
            say(QStringLiteral("BEGIN ") + prefix + q.value(0).toString());
            say(QStringLiteral("BEGIN ") + linkPrefix + q.value(1).toString());
        }
    }
}

// A short titration method against the simulated slave: no pre-dose and at most 0.02 mL, so
// that a run ends at that volume after a dose or two.
void setUpShortTitration(DataManagerBase *dm)
{
    setUpPhMethod(dm, {QStringLiteral("Equivalence Pt."), 0.02f, 0.0f, 0, 1});
}

// The worker: the method library's writes, round after round, until it is killed.
int work(const QString &moment, const QString &tag)
{
    AppStartup startup;
    if (!startup.openDatabase()) {
        say(QStringLiteral("ERROR the database did not open"));
        return 3;
    }
    startup.createBackEnd();
    MethodModel *method = startup.dataManager()->methodModel();
    say(QStringLiteral("READY"));
    if (moment == QLatin1String("methods")) {
        for (int i = 0;; ++i) {
            const QString kept = QStringLiteral("K%1_%2").arg(tag).arg(i);
            const QString copy = QStringLiteral("C%1_%2").arg(tag).arg(i);
            const QString renamed = QStringLiteral("R%1_%2").arg(tag).arg(i);
            say(QStringLiteral("BEGIN ") + kept);
            if (!method->saveMethodValues(kept))
                return say(QStringLiteral("ERROR save ") + kept), 4;
            say(QStringLiteral("HAVE ") + kept);
            say(QStringLiteral("BEGIN ") + copy);
            if (method->copyMethod(methodId(kept), copy) < 0)
                return say(QStringLiteral("ERROR copy ") + copy), 4;
            say(QStringLiteral("HAVE ") + copy);
            say(QStringLiteral("BEGIN ") + copy);
            say(QStringLiteral("BEGIN ") + renamed);
            if (!method->renameMethod(methodId(copy), renamed))
                return say(QStringLiteral("ERROR rename ") + copy), 4;
            say(QStringLiteral("GONE ") + copy);
            say(QStringLiteral("HAVE ") + renamed);
            if (i % 2 == 0) { // every other renamed copy is deleted again
                say(QStringLiteral("BEGIN ") + renamed);
                if (!method->deleteRow(methodId(renamed)))
                    return say(QStringLiteral("ERROR delete ") + renamed), 4;
                say(QStringLiteral("GONE ") + renamed);
            }
        }
    }
    if (moment == QLatin1String("logs")) {
        DataManagerBase *dm = startup.dataManager();
        // The runs, calibrations and log entries there were: gone with the logs, or kept.
        const auto records = [] {
            return rowNames(QStringLiteral("titrationLogTable"), QStringLiteral("TLOG"))
                   + rowNames(QStringLiteral("titrationTable"), QStringLiteral("RUN"))
                   + rowNames(QStringLiteral("calibrationLogTable"), QStringLiteral("CLOG"))
                   + rowNames(QStringLiteral("calibrationTable"), QStringLiteral("CAL"));
        };
        for (int i = 0;; ++i) {
            const QStringList before = records();
            for (const QString &name : before)
                say(QStringLiteral("BEGIN ") + name);
            say(QStringLiteral("BEGIN logs"));
            if (!dm->deleteCalibrationLog() || !dm->deleteTitrationLog())
                return say(QStringLiteral("ERROR log deletion")), 4;
            const QStringList after = records();
            for (const QString &name : before)
                say((after.contains(name) ? QStringLiteral("HAVE ") : QStringLiteral("GONE ")) + name);
            say(QStringLiteral("DONE logs"));
        }
    }
    if (moment == QLatin1String("export")) {
        // Every method to the stick, again and again. An empty library exports nothing (and
        // says so), so there is one method at least: a kill may have come before any other
        // moment stored one.
        const QString first = QStringLiteral("E%1").arg(tag);
        QSqlQuery count;
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable WHERE id != 99999")) && count.next()
            && count.value(0).toInt() == 0) {
            say(QStringLiteral("BEGIN ") + first);
            if (!method->saveMethodValues(first))
                return say(QStringLiteral("ERROR save ") + first), 4;
            say(QStringLiteral("HAVE ") + first);
        }
        for (;;) {
            say(QStringLiteral("BEGIN export"));
            ResourceManager *rm = startup.resourceManager();
            int exported = 0;
            StickMount::run(rm->usbDisk, [&](bool) { exported = rm->methodExport(); });
            if (exported != 1)
                return say(QStringLiteral("ERROR the export failed")), 4;
            say(QStringLiteral("DONE export"));
        }
    }
    if (moment == QLatin1String("update")) {
        // A newer application on the stick, copied and installed, round after round.
        ResourceManager *rm = startup.resourceManager();
        Signer signer;
        const QString stick = PlatformRoot::path(QStringLiteral("/sticks/lab/"));
        for (int round = 0;; ++round) {
            const int version = tag.toInt() * 100 + round;
            for (const QString &old : QDir(stick).entryList({QStringLiteral("Vantrel_V*")}, QDir::Files))
                QFile::remove(stick + old);
            const QString name = QStringLiteral("Vantrel_V9.%1.%2").arg(tag.toInt()).arg(round);
            const QByteArray content = fakeApplication(version);
            QFile f(stick + name), sig(stick + name + QStringLiteral(".sig"));
            if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !sig.open(QIODevice::WriteOnly)
                || sig.write(signer.sign(content)) != 64)
                return say(QStringLiteral("ERROR the update file was not laid")), 4;
            f.close();
            sig.close();
            rm->setSystemUpdateAvail(false);
            rm->checkUsbForUpdate();
            wait([rm] { return rm->systemUpdateAvail() && !rm->usbDisk->isMounted(); }, 10000);
            if (!rm->systemUpdateAvail())
                return say(QStringLiteral("ERROR the update was not offered")), 4;
            bool completed = false, success = false;
            const auto c = QObject::connect(rm->softwareUpdater, &SoftwareUpdater::softwareUpdateCompleted,
                                            [&](const QVariant &ok) { completed = true; success = ok.toBool(); });
            say(QStringLiteral("BEGIN update %1").arg(version));
            rm->updateSoftware();
            wait([&] { return completed; }, 10000);
            QObject::disconnect(c);
            if (!success)
                return say(QStringLiteral("ERROR the update failed")), 4;
            say(QStringLiteral("UPDATED %1").arg(version));
        }
    }
    if (moment == QLatin1String("titration")) {
        // A short titration against the simulated slave, then its run record and its log entry.
        DataManagerBase *dm = startup.dataManager();
        TitrationControllerBase *tc = startup.titrationController();
        TitrationModel *run = dm->titrationModel();
        TitrationLogModel *log = startup.titrationLogModel();
        wait([dm] { return !dm->mspVersion().isEmpty(); }, 5000);
        setUpShortTitration(dm);
        bool completed = false;
        QObject::connect(tc, &TitrationController::titrationCompletedSignal, tc, [&] {
            completed = true;
            tc->qmlStopTitration();
        });
        run->setTitrationCycles({});
        run->setCycleno(1);
        run->setTitrationType(QStringLiteral("Titration")); // as the run page sets it
        tc->qmlStartTitration();
        wait([&] { return completed; }, 30000);
        if (!completed)
            return say(QStringLiteral("ERROR the titration did not complete")), 4;
        say(QStringLiteral("COMPLETED"));
        // The run's record and log entry, saved again and again (each save a new run).
        for (;;) {
            say(QStringLiteral("BEGIN RUN%1").arg(nextId(QStringLiteral("titrationTable"))));
            if (!run->setTitrationValues(false))
                return say(QStringLiteral("ERROR the run was not stored")), 4;
            say(QStringLiteral("HAVE RUN%1").arg(run->id()));
            announceTrim(QStringLiteral("titrationLogTable"), TitrationLogModel::Capacity, QStringLiteral("TLOG"),
                         QStringLiteral("titration_Id"), QStringLiteral("RUN"));
            log->setMethodModel(dm->methodModel());
            log->setTitrationModel(run);
            log->setCalibrationCycleModel(dm->calibrationCycleModel());
            log->setElectrodeSetupModel(dm->electrodeSetupModel());
            log->setTitrantSetupModel(dm->titrantSetupModel());
            log->setTitrationSetupModel(dm->titrationSetupModel());
            say(QStringLiteral("BEGIN TLOG%1").arg(nextId(QStringLiteral("titrationLogTable"))));
            if (!log->saveLogValues(false))
                return say(QStringLiteral("ERROR the log entry was not stored")), 4;
            say(QStringLiteral("HAVE TLOG%1").arg(log->id()));
        }
    }
    if (moment == QLatin1String("calibration")) {
        // A one-point pH calibration in the simulated buffer, stored, then its log entry.
        DataManagerBase *dm = startup.dataManager();
        MeterController *mc = startup.meterController();
        CalibrationLogModel *log = startup.calibrationLogModel();
        wait([dm] { return !dm->mspVersion().isEmpty(); }, 5000);
        MeasurementModel *m = dm->measurementModel();
        m->setReadMode(QStringLiteral("pH"));
        m->setBufferGroup(QStringLiteral("USA"));
        m->setResolution(0.01f);
        bool stable = false;
        QObject::connect(mc, &MeterController::qmlStableCalibration, mc, [&] { stable = true; });
        dm->setDeviceMode(QStringLiteral("Calibration"));
        dm->initiateCalibrationModelFromMeasure();
        mc->qmlStartCalibration();
        mc->qmlStartCalPoint();
        wait([&] { return stable; }, 30000);
        if (!stable)
            return say(QStringLiteral("ERROR no stable reading")), 4;
        mc->accptCalibration(false);
        mc->calDone();
        say(QStringLiteral("COMPLETED"));
        // The calibration and its log entry, stored again and again (each a new record).
        for (;;) {
            say(QStringLiteral("BEGIN CAL%1").arg(nextId(QStringLiteral("calibrationTable"))));
            if (!dm->insertCalibrationValue())
                return say(QStringLiteral("ERROR the calibration was not stored")), 4;
            say(QStringLiteral("HAVE CAL%1").arg(dm->calibrationModel()->id()));
            announceTrim(QStringLiteral("calibrationLogTable"), CalibrationLogModel::Capacity, QStringLiteral("CLOG"),
                         QStringLiteral("calibration_Id"), QStringLiteral("CAL"));
            say(QStringLiteral("BEGIN CLOG%1").arg(nextId(QStringLiteral("calibrationLogTable"))));
            if (!log->saveLogValues(false, dm->calibrationModel()))
                return say(QStringLiteral("ERROR the log entry was not stored")), 4;
            say(QStringLiteral("HAVE CLOG%1").arg(log->id()));
        }
    }
    if (moment == QLatin1String("install")) {
        // Methods from a stick: read, staged as a whole list, installed one by one, and
        // deleted again so that the library keeps room.
        ResourceManager *rm = startup.resourceManager();
        // What an install cut short left under new names goes first: the library keeps room.
        QSqlQuery left;
        QMap<int, QString> leftOver;
        if (left.exec(QStringLiteral("SELECT id, methodName FROM methodSetupTable WHERE id != 99999 AND methodName "
                                     "NOT IN ('B0', 'B1', 'B2')"))) {
            while (left.next())
                leftOver.insert(left.value(0).toInt(), left.value(1).toString());
        }
        for (auto it = leftOver.cbegin(); it != leftOver.cend(); ++it) {
            say(QStringLiteral("BEGIN ") + it.value());
            if (!method->deleteRow(it.key()))
                return say(QStringLiteral("ERROR delete ") + it.value()), 4;
            say(QStringLiteral("GONE ") + it.value());
        }
        const QString files = PlatformRoot::path(QStringLiteral("/sticks/lab/PyxenLine/methods_backup"));
        if (QDir(files).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty()) {
            for (int i = 0; i < 3; ++i) {
                const QString name = QStringLiteral("B%1").arg(i);
                if (methodId(name) < 0) {
                    say(QStringLiteral("BEGIN ") + name);
                    if (!method->saveMethodValues(name))
                        return say(QStringLiteral("ERROR save ") + name), 4;
                    say(QStringLiteral("HAVE ") + name);
                }
            }
            int exported = 0;
            StickMount::run(rm->usbDisk, [&](bool) { exported = rm->methodExport(); });
            if (exported != 1)
                return say(QStringLiteral("ERROR the export failed")), 4;
        }
        for (;;) {
            bool found = false;
            StickMount::run(rm->usbDisk, [&](bool) { found = rm->methodImport(); });
            if (!found || method->importedMethodCount() < 3)
                return say(QStringLiteral("ERROR the stick was not read")), 4;
            say(QStringLiteral("BEGIN staged"));
            if (!method->saveMethodList(QStringLiteral("_temp")))
                return say(QStringLiteral("ERROR the list was not staged")), 4;
            say(QStringLiteral("DONE staged"));
            // Every entry chosen, as the installation page hands them.
            QVariantList keys;
            for (const MethodModel *m : method->methods()) {
                keys << m->entryKey();
                say(QStringLiteral("BEGIN ") + MethodModel::uniqueName(m->methodName()));
            }
            const int last = nextId(QStringLiteral("methodSetupTable")) - 1;
            say(QStringLiteral("BEGIN install"));
            const int stored = method->installEntries(keys).value(QStringLiteral("stored")).toList().size();
            if (stored != keys.size())
                return say(QStringLiteral("ERROR %1 of %2 methods installed").arg(stored).arg(keys.size())), 4;
            QSqlQuery q;
            q.prepare(QStringLiteral("SELECT id, methodName FROM methodSetupTable WHERE id > :last"));
            q.bindValue(QStringLiteral(":last"), last);
            QMap<int, QString> installed;
            if (q.exec()) {
                while (q.next())
                    installed.insert(q.value(0).toInt(), q.value(1).toString());
            }
            for (const QString &name : installed)
                say(QStringLiteral("HAVE ") + name);
            say(QStringLiteral("DONE install"));
            for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
                say(QStringLiteral("BEGIN ") + it.value());
                if (!method->deleteRow(it.key()))
                    return say(QStringLiteral("ERROR delete ") + it.value()), 4;
                say(QStringLiteral("GONE ") + it.value());
            }
        }
    }
    if (moment == QLatin1String("reports") || moment == QLatin1String("reportsmove")) {
        // A titration report written on the instrument and moved to the stick, round after round,
        // under one name: a kill cuts the writing or the move short. "reportsmove" is the next
        // start's one export of what is there.
        ResourceManager *rm = startup.resourceManager();
        ReportController *rc = startup.dataManager()->reportController();
        auto move = [rm, rc]() {
            bool moved = false;
            StickMount::run(rm->usbDisk, [&](bool) { moved = rc->moveReportsToUSB(QStringLiteral("Titration Log")); });
            return moved;
        };
        if (moment == QLatin1String("reportsmove")) {
            if (!move())
                return say(QStringLiteral("ERROR the reports were not moved")), 4;
            say(QStringLiteral("DONE move"));
            return 0;
        }
        ReportGenerator generator(QString(), rm);
        const QByteArray images[5];
        const QDateTime stamp(QDate(2024, 3, 14), QTime(9, 5));
        for (;;) {
            say(QStringLiteral("BEGIN report"));
            if (!generator.PDFReportGeneration(ReportFixture::titrationReportString(5), 7, images, stamp,
                                               QStringLiteral("Titration"), 0, QStringLiteral("12345"))
                     .written)
                return say(QStringLiteral("ERROR the report was not written")), 4;
            if (!move())
                return say(QStringLiteral("ERROR the report was not moved")), 4;
            say(QStringLiteral("DONE report"));
        }
    }
    say(QStringLiteral("ERROR unknown moment ") + moment);
    return 2;
}

// An older instrument's database with data: "1.5" migrates in place, "9.9" (unknown) is
// backed up to JSON and rebuilt.
int seed(const QString &version, const QString &tag)
{
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(PlatformRoot::databaseFile() + suffix);
    QFile::remove(DataMigrator::backupFile());
    if (!DatabaseConnection::open() || !SysInfoModel::createTable())
        return say(QStringLiteral("ERROR seed")), 3;
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO systemInfo (dbVersion, mfgSerialNum, productType, timestamp) "
                             "VALUES (?, 'Q5D-0042', 'Q5d', '2026-01-01T00:00:00.000')"));
    q.addBindValue(version);
    bool ok = q.exec()
              && q.exec(QStringLiteral("CREATE TABLE setupTable (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "language varchar(30), instrumentName varchar(60))"))
              && q.exec(QStringLiteral("INSERT INTO setupTable (language, instrumentName) VALUES ('Deutsch', 'S%1')").arg(tag));
    if (version != QLatin1String("1.5")) {
        ok = ok && q.exec(QStringLiteral("CREATE TABLE methodSetupTable (id INTEGER PRIMARY KEY AUTOINCREMENT, methodName TEXT)"));
        for (int i = 0; ok && i < 400; ++i)
            ok = q.exec(QStringLiteral("INSERT INTO methodSetupTable (methodName) VALUES ('O%1_%2')").arg(tag).arg(i));
    }
    DatabaseConnection::close();
    if (!ok)
        return say(QStringLiteral("ERROR seed")), 3;
    say(QStringLiteral("HAVE S") + tag);
    if (version != QLatin1String("1.5")) {
        for (int i = 0; i < 400; ++i)
            say(QStringLiteral("HAVE O%1_%2").arg(tag).arg(i));
    }
    return 0;
}

int check()
{
    AppStartup startup;
    const bool opened = startup.openDatabase();
    say(QStringLiteral("OPEN %1").arg(opened ? 1 : 0));
    QSqlQuery q;
    say(QStringLiteral("INTEGRITY ")
        + (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() ? q.value(0).toString()
                                                                          : QStringLiteral("(no answer)")));
    if (q.exec(QStringLiteral("SELECT methodName FROM methodSetupTable"))) {
        while (q.next())
            say(QStringLiteral("METHOD ") + q.value(0).toString());
    }
    // Runs and calibrations with their cycles and points; a stored one without them is half one.
    const auto whole = [&q](const QString &table, const QString &prefix, const QString &parts, const QString &link) {
        if (!q.exec(QStringLiteral("SELECT id, (SELECT COUNT(*) FROM %2 WHERE %3 = %1.id) FROM %1").arg(table, parts, link)))
            return;
        while (q.next())
            say((q.value(1).toInt() > 0 ? QStringLiteral("METHOD ") : QStringLiteral("HALF ")) + prefix
                + q.value(0).toString());
    };
    whole(QStringLiteral("titrationTable"), QStringLiteral("RUN"), QStringLiteral("titrationCycleTable"),
          QStringLiteral("titrationId"));
    whole(QStringLiteral("calibrationTable"), QStringLiteral("CAL"), QStringLiteral("calibrationCycleTable"),
          QStringLiteral("calibrationID"));
    for (const QString &name : rowNames(QStringLiteral("titrationLogTable"), QStringLiteral("TLOG"))
                                   + rowNames(QStringLiteral("calibrationLogTable"), QStringLiteral("CLOG")))
        say(QStringLiteral("METHOD ") + name);
    // A method, staged or installed, has its three setups.
    for (const QString &suffix : {QString(), QStringLiteral("_temp")}) {
        if (!q.exec(QStringLiteral("SELECT methodName, "
                                   "(SELECT COUNT(*) FROM electrodeSetupTable%1 e WHERE e.methodId = m.id), "
                                   "(SELECT COUNT(*) FROM titrantSetupTable%1 t WHERE t.methodId = m.id), "
                                   "(SELECT COUNT(*) FROM titrationSetupTable%1 s WHERE s.methodId = m.id) "
                                   "FROM methodSetupTable%1 m WHERE m.id != 99999").arg(suffix)))
            continue;
        while (q.next()) {
            if (q.value(1).toInt() == 0 || q.value(2).toInt() == 0 || q.value(3).toInt() == 0)
                say(QStringLiteral("HALF method ") + q.value(0).toString() + suffix);
        }
    }
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable_temp WHERE id != 99999")) && q.next())
        say(QStringLiteral("STAGED %1").arg(q.value(0).toInt()));
    if (q.exec(QStringLiteral("SELECT instrumentName FROM setupTable"))) {
        while (q.next())
            say(QStringLiteral("METHOD ") + q.value(0).toString());
    }
    // The rows a rebuild kept in its JSON backup count as kept.
    QFile backup(DataMigrator::backupFile());
    if (backup.open(QIODevice::ReadOnly)) {
        const QJsonObject document = QJsonDocument::fromJson(backup.readAll()).object();
        for (const char *table : {"methodSetupTable", "setupTable"}) {
            const char *column = qstrcmp(table, "setupTable") == 0 ? "instrumentName" : "methodName";
            const QJsonObject rows = document.value(QLatin1String(table)).toObject();
            for (auto it = rows.begin(); it != rows.end(); ++it)
                say(QStringLiteral("BACKUP ") + it.value().toObject().value(QLatin1String(column)).toString());
        }
    }
    return 0;
}

// About how long a titration or a calibration of the workers takes against the simulator.
constexpr int RunMs = 10000;

struct Tally
{
    int kills = 0;
    int lost = 0;
    int failures = 0;
};

QProcessEnvironment environment(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTREL_SANDBOX_ROOT"), root);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

// Runs the program or the worker and kills it killAfterMs after it started (the worker:
// after it printed the marker line, e.g. READY); returns what it printed.
QStringList runAndKill(const QString &root, const QString &program, const QStringList &arguments, int killAfterMs,
                       const QByteArray &marker)
{
    QProcess p;
    p.setProcessEnvironment(environment(root));
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForStarted(10000))
        return {QStringLiteral("ERROR not started")};
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    qint64 from = marker.isEmpty() ? 0 : -1;
    while (p.state() == QProcess::Running && clock.elapsed() < 40000) {
        p.waitForReadyRead(5);
        out += p.readAllStandardOutput();
        if (from < 0 && out.contains(marker + '\n'))
            from = clock.elapsed();
        if (from >= 0 && clock.elapsed() - from >= killAfterMs)
            break;
    }
    const qint64 pid = p.processId(); // 0 once the process has ended: never signal that
    const bool running = p.state() == QProcess::Running && pid > 0;
    if (running)
        ::kill(pid_t(pid), SIGKILL);
    p.waitForFinished(5000);
    out += p.readAllStandardOutput();
    QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A line cut short by the kill is not a report.
    if (!out.endsWith('\n') && !lines.isEmpty())
        lines.removeLast();
    if (!running && killAfterMs < 20000)
        lines << QStringLiteral("ERROR ended before the kill (exit %1)").arg(p.exitCode());
    return lines;
}

int harness()
{
    const bool longRun = qEnvironmentVariableIntValue("VANTREL_FAULTS_LONG") > 0;
    int kills = qEnvironmentVariableIsSet("VANTREL_FAULTS_KILLS") ? qEnvironmentVariableIntValue("VANTREL_FAULTS_KILLS")
                                                                  : (longRun ? 2000 : 100);
    const quint32 seed = qEnvironmentVariableIsSet("VANTREL_FAULTS_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VANTREL_FAULTS_SEED"))
                             : 20261226u;
    QRandomGenerator random(seed);
    SandboxFixture sandbox;
    const QString root = sandbox.root();
    if (!sandbox.isValid()) {
        say(QStringLiteral("FAIL the sandbox root was not made"));
        return 1;
    }
    SlaveSimHarness simulator(root);
    if (!simulator.start({QStringLiteral("--time-scale"), QStringLiteral("100")})) {
        say(QStringLiteral("FAIL the simulated slave did not start"));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    // A stick in the instrument for the exports.
    QDir().mkpath(root + QStringLiteral("/sticks/lab"));
    if (QProcess::execute(QStringLiteral("mkfifo"), {root + QStringLiteral("/dev/sda1")}) != 0) {
        say(QStringLiteral("FAIL no stick device"));
        return 1;
    }
    const QString stickFolder = root + QStringLiteral("/sticks/lab/PyxenLine/methods_backup");
    const QString application = root + QStringLiteral("/opt/Vantrel/bin/Vantrel");
    {
        QDir().mkpath(QFileInfo(application).path());
        QFile f(application);
        if (!f.open(QIODevice::WriteOnly) || f.write(fakeApplication(0)) <= 0) {
            say(QStringLiteral("FAIL no application to update"));
            return 1;
        }
    }
    int installed = 0; // the newest version reported installed
    SandboxFixture older; // where older databases are laid and migrated
    if (!older.isValid()) {
        say(QStringLiteral("FAIL the sandbox root was not made"));
        return 1;
    }

    SandboxFixture library; // a library with room, where methods are installed from a stick
    if (!library.isValid() || !QDir().mkpath(library.root() + QStringLiteral("/sticks/lab"))
        || QProcess::execute(QStringLiteral("mkfifo"), {library.root() + QStringLiteral("/dev/sda1")}) != 0) {
        say(QStringLiteral("FAIL the library's sandbox root was not made"));
        return 1;
    }

    // Per root: names reported written and not reported gone since; names reported gone (they
    // must not come back).
    QSet<QString> mainCommitted, mainGone, olderCommitted, olderGone, libraryCommitted, libraryGone;
    QMap<QString, Tally> tally;
    QStringList moments = {QStringLiteral("start"), QStringLiteral("methods"), QStringLiteral("logs"),
                           QStringLiteral("migration"), QStringLiteral("export"), QStringLiteral("update"),
                           QStringLiteral("titration"), QStringLiteral("calibration"), QStringLiteral("install"),
                           QStringLiteral("reports")};
    if (qEnvironmentVariableIsSet("VANTREL_FAULTS_MOMENTS")) // e.g. "migration,methods"
        moments = QString::fromLocal8Bit(qgetenv("VANTREL_FAULTS_MOMENTS")).split(QLatin1Char(','));
    QStringList weighted, slowMoments;
    for (const QString &moment : moments) {
        const bool slow = moment == QLatin1String("titration") || moment == QLatin1String("calibration");
        if (slow)
            slowMoments << moment;
        for (int i = slow ? 1 : (longRun ? 2 : 6); i > 0; --i)
            weighted << moment;
    }
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < kills; ++k) {
        // The first kill hits the very first start, the next ones each moment once and a titration
        // and a calibration once more; then the moments take turns at random, a titration or
        // calibration (some 10 s a kill) less often.
        QString moment;
        if (k == 0 && moments.contains(QStringLiteral("start")))
            moment = QStringLiteral("start");
        else if (k < moments.size())
            moment = moments.at(k);
        else if (k < moments.size() + slowMoments.size())
            moment = slowMoments.at(k - moments.size());
        else
            moment = weighted.at(int(random.bounded(quint32(weighted.size()))));
        QStringList lines;
        const bool migration = moment == QLatin1String("migration");
        const bool install = moment == QLatin1String("install");
        const QString here = migration ? older.root() : install ? library.root() : root;
        QSet<QString> &committed = migration ? olderCommitted : install ? libraryCommitted : mainCommitted;
        QSet<QString> &gone = migration ? olderGone : install ? libraryGone : mainGone;
        if (migration) {
            // A fresh older database each time; what it holds is committed before the start.
            committed.clear();
            gone.clear();
            const QString version = random.bounded(2) ? QStringLiteral("1.5") : QStringLiteral("9.9");
            lines = runAndKill(here, self, {QStringLiteral("seed"), version, QString::number(k)}, 20000, QByteArray());
            lines += runAndKill(here, QStringLiteral(VANTREL_PROGRAM), {}, int(random.bounded(90)), QByteArray());
        } else if (moment == QLatin1String("start"))
            lines = runAndKill(root, QStringLiteral(VANTREL_PROGRAM), {}, int(random.bounded(1500)), QByteArray());
        else {
            // A titration or calibration is killed while it runs (any time from the start) or
            // while its records are saved, round after round, once it has completed.
            QByteArray marker = "READY";
            int window = 400;
            if (moment == QLatin1String("titration") || moment == QLatin1String("calibration")) {
                simulator.control(moment == QLatin1String("titration")
                                      ? QStringLiteral("model acid-base strong=0.01 titrant=0.1 v0=10")
                                      : QStringLiteral("model buffer nominal=7.00 group=0"));
                // The first kill of each is while it runs, the second while it saves.
                const int earlier = tally.value(moment).kills;
                if (earlier == 0 || (earlier > 1 && random.bounded(3) == 0))
                    window = RunMs;
                else
                    marker = "COMPLETED";
            }
            lines = runAndKill(here, self, {QStringLiteral("work"), moment, QString::number(k)},
                               int(random.bounded(quint32(window))), marker);
        }
        Tally &t = tally[moment];
        ++t.kills;
        QSet<QString> open; // begun, outcome unknown
        for (const QString &line : lines) {
            const QString name = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("BEGIN ")))
                open.insert(name);
            else if (line.startsWith(QLatin1String("HAVE "))) {
                open.remove(name);
                committed.insert(name);
                gone.remove(name);
            } else if (line.startsWith(QLatin1String("GONE "))) {
                open.remove(name);
                committed.remove(name);
                gone.insert(name);
            } else if (line.startsWith(QLatin1String("ERROR"))) {
                say(QStringLiteral("FAIL kill %1 (%2): %3").arg(k).arg(moment, line));
                ++t.failures;
            }
        }
        const QStringList result = runAndKill(here, self, {QStringLiteral("check")}, 20000, QByteArray());
        QSet<QString> stored;
        bool opened = false;
        QString integrity;
        for (const QString &line : result) {
            if (line.startsWith(QLatin1String("METHOD ")))
                stored.insert(line.mid(7));
            else if (line.startsWith(QLatin1String("BACKUP ")))
                stored.insert(line.mid(7));
            else if (install && line.startsWith(QLatin1String("STAGED ")) && line != QLatin1String("STAGED 0")
                     && line != QLatin1String("STAGED 3")) {
                say(QStringLiteral("FAIL kill %1 (install): the staged list is neither the old nor the new one: %2")
                        .arg(k)
                        .arg(line));
                ++t.failures;
            } else if (line.startsWith(QLatin1String("HALF "))) {
                say(QStringLiteral("FAIL kill %1 (%2): half a record stored: %3").arg(k).arg(moment, line.mid(5)));
                ++t.failures;
            }
            else if (line == QLatin1String("OPEN 1"))
                opened = true;
            else if (line.startsWith(QLatin1String("INTEGRITY ")))
                integrity = line.mid(10);
        }
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("UPDATED ")))
                installed = qMax(installed, line.mid(8).toInt());
        }
        if (moment == QLatin1String("update")) {
            // The application is old or new and whole; never older than the last one reported done.
            const int version = wholeApplication(application);
            if (version < 0 || version < installed) {
                say(QStringLiteral("FAIL kill %1 (update): the application is %2 (installed %3)")
                        .arg(k)
                        .arg(version < 0 ? QStringLiteral("not whole") : QString::number(version))
                        .arg(installed));
                ++t.failures;
            }
        }
        if (moment == QLatin1String("reports")) {
            // The next start exports what the kill left: every report on the stick is whole (a
            // PDF with its end mark), and so is every one the instrument still keeps.
            const QStringList moved = runAndKill(here, self, {QStringLiteral("work"), QStringLiteral("reportsmove"),
                                                              QString::number(k)}, 20000, QByteArray());
            if (!moved.contains(QStringLiteral("DONE move"))) {
                say(QStringLiteral("FAIL kill %1 (reports): the next export failed: %2").arg(k).arg(moved.join(QLatin1Char('|'))));
                ++t.failures;
            }
            for (const QString &folder : {root + QStringLiteral("/sticks/lab/PyxenLine/TitrationReport"),
                                          root + QStringLiteral("/var/Vantrel/PyxenLine/TitrationReport")}) {
                for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
                    QFile f(file.absoluteFilePath());
                    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                    if (!bytes.startsWith("%PDF") || !bytes.right(64).contains("%%EOF")) {
                        say(QStringLiteral("FAIL kill %1 (reports): half a report in %2: %3 (%4 bytes)")
                                .arg(k).arg(folder.mid(root.size()), file.fileName()).arg(bytes.size()));
                        ++t.failures;
                    }
                }
            }
        }
        if (moment == QLatin1String("export")) {
            // What a kill cut short may be missing from the stick, but no file there is half one.
            const QFileInfoList files = QDir(stickFolder).entryInfoList({QStringLiteral("*.json")}, QDir::Files);
            for (const QFileInfo &file : files) {
                QFile f(file.absoluteFilePath());
                if (!f.open(QIODevice::ReadOnly)
                    || !QJsonDocument::fromJson(f.readAll()).object().contains(QStringLiteral("methodSetupTable"))) {
                    say(QStringLiteral("FAIL kill %1 (export): half a file on the stick: %2").arg(k).arg(file.fileName()));
                    ++t.failures;
                }
            }
        }
        if (!opened || integrity != QLatin1String("ok")) {
            say(QStringLiteral("FAIL kill %1 (%2): open %3, integrity \"%4\"").arg(k).arg(moment).arg(opened).arg(integrity));
            ++t.failures;
        }
        // What was in flight at the kill may or may not have landed: take what is stored.
        for (const QString &name : open) {
            if (stored.contains(name)) {
                committed.insert(name);
                gone.remove(name);
            } else {
                committed.remove(name);
                gone.insert(name);
            }
        }
        for (const QString &name : committed) {
            if (!stored.contains(name)) {
                say(QStringLiteral("LOST kill %1 (%2): %3").arg(k).arg(moment, name));
                ++t.lost;
            }
        }
        for (const QString &name : gone) {
            if (stored.contains(name)) {
                say(QStringLiteral("BACK kill %1 (%2): %3").arg(k).arg(moment, name));
                ++t.lost;
            }
        }
        committed &= stored; // count each loss once
        gone -= stored;
    }
    simulator.stop();
    int lost = 0, failures = 0;
    say(QStringLiteral("kills by moment (seed %1, %2 s):").arg(seed).arg(clock.elapsed() / 1000));
    for (auto it = tally.cbegin(); it != tally.cend(); ++it) {
        say(QStringLiteral("  %1: %2 kills, %3 records lost, %4 failed checks")
                .arg(it.key(), -8)
                .arg(it->kills)
                .arg(it->lost)
                .arg(it->failures));
        lost += it->lost;
        failures += it->failures;
    }
    say(QStringLiteral("records committed and checked at the end: %1; records lost: %2")
            .arg(mainCommitted.size() + olderCommitted.size() + libraryCommitted.size())
            .arg(lost));
    return lost == 0 && failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args.at(1) == QLatin1String("work")) {
        CampaignOutput::keepQuietUnless("VANTREL_FAULTS_VERBOSE");
        return work(args.value(2), args.value(3));
    }
    if (args.size() >= 2 && args.at(1) == QLatin1String("seed")) {
        CampaignOutput::keepQuietUnless("VANTREL_FAULTS_VERBOSE");
        return seed(args.value(2), args.value(3));
    }
    if (args.size() >= 2 && args.at(1) == QLatin1String("check")) {
        CampaignOutput::keepQuietUnless("VANTREL_FAULTS_VERBOSE");
        return check();
    }
    return harness();
}
