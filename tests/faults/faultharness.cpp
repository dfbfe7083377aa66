// Power-loss harness: runs the instrument program, or the back end as the program builds it,
// in one sandbox root against the simulated slave, kills it with SIGKILL at a random moment
// of its work (or at the very row change of the database chosen), and checks the files as the
// kill left them, before anything starts again (no report cut short under its own name, on
// the instrument or on the stick), then that the next start opens the database, that
// PRAGMA integrity_check answers "ok", that every record reported committed is there and that
// no record is stored half.
//
//   fault_harness                 the seeded run (VANTREL_FAULTS_KILLS kills, default 100;
//                                 VANTREL_FAULTS_SEED; VANTREL_FAULTS_LONG=1: 2000 kills;
//                                 VANTREL_FAULTS_MOMENTS, e.g. "migration,methods", draws only
//                                 those moments); VANTREL_FAULTS_REPLAY plays one kill again,
//                                 as a failure line names it (e.g. "titration row 2",
//                                 "reports 137", "migration v1.5 45", "calibration saving 80")
//   fault_harness work MOMENT TAG [row N]
//                                 the worker: the back end doing one kind of work in a loop,
//                                 printing "BEGIN name" before and "HAVE name"/"GONE name"
//                                 after each write has returned; with "row N" it kills itself
//                                 at the Nth row the database changes once its work began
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
#include <QJsonArray>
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
#include <QSqlDriver>

#include <functional>

#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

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

// The power lost at the Nth row the database changes from now on, in the middle of the
// statement that changes it (before it, and any transaction around it, is committed).
int g_rowsToKill = 0;

void killAtRow(void *, int, const char *, const char *, sqlite3_int64)
{
    if (g_rowsToKill > 0 && --g_rowsToKill == 0)
        ::kill(::getpid(), SIGKILL);
}

void armRowKill(int row)
{
    if (row <= 0)
        return;
    const QVariant handle = QSqlDatabase::database().driver()->handle();
    sqlite3 *db = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                      ? *static_cast<sqlite3 *const *>(handle.data())
                      : nullptr;
    if (!db) {
        say(QStringLiteral("ERROR no database handle for the row kill"));
        return;
    }
    g_rowsToKill = row;
    sqlite3_update_hook(db, killAtRow, nullptr);
}

// The power lost in the middle of the Nth write into a report file (on the instrument or on the
// stick) from now on: half of it reaches the file, then the kill. The program's writes all go
// through this write(), which hands them to the kernel.
int g_writesToKill = 0;

} // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    if (g_writesToKill > 0 && size > 1) {
        char link[64];
        char path[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = ::readlink(link, path, sizeof path - 1);
        if (n > 0 && std::strstr((path[n] = '\0', path), "/PyxenLine/") && --g_writesToKill == 0) {
            ::syscall(SYS_write, fd, data, size / 2);
            ::kill(::getpid(), SIGKILL);
        }
    }
    return ::syscall(SYS_write, fd, data, size);
}

namespace {

// Where a worker's own words begin its work (a titration's and a calibration's saves once
// they completed): the row kill counts from there.
void ready(const char *marker, int row)
{
    say(QLatin1String(marker));
    armRowKill(row);
}

// The reports the worker writes each round, all under fixed names: a titration report as PDF,
// its summary and raw data as CSV, and a calibration report as CSV.
const QDateTime ReportStamp(QDate(2024, 3, 14), QTime(9, 5));

QString calibrationReportString()
{
    QJsonArray rows;
    const QStringList labels = {QStringLiteral("Calibration Time"), QStringLiteral("Buffer 1"), QStringLiteral("Buffer 2"),
                                QStringLiteral("Slope"), QStringLiteral("Offset"), QStringLiteral("Operator"), QString(),
                                QString()};
    const QStringList values = {QStringLiteral("09:05"), QStringLiteral("4.01 pH"), QStringLiteral("7.00 pH"),
                                QStringLiteral("98.7 %"), QStringLiteral("-3.2 mV"), QString(), QString(), QString()};
    for (int i = 0; i < labels.size(); ++i)
        rows.append(QJsonArray{labels.at(i), 70, 200 + 25 * i, values.at(i), 350, 200 + 25 * i, i == 0 ? 1 : 0});
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

bool writeReports(ReportGenerator &generator)
{
    const QByteArray images[5];
    const QString serial = QStringLiteral("12345");
    return generator.PDFReportGeneration(ReportFixture::titrationReportString(3), 7, images, ReportStamp,
                                         QStringLiteral("Titration"), 0, serial).written
           && generator.CSVReportGeneration(ReportFixture::titrationReportString(3), 7, ReportStamp,
                                            QStringLiteral("Titration"), true, QStringLiteral("long"), 0, serial).written
           && generator.rawCycleDataFileGeneration(7, ReportFixture::graphString(3), QStringLiteral("Titration"),
                                                   ReportStamp, 0, serial).written
           && generator.calMeasureCSVGeneration(calibrationReportString(), QStringLiteral("Calibration"), ReportStamp,
                                                7, true, serial).written;
}

// The worker: the method library's writes, round after round, until it is killed.
int work(const QString &moment, const QString &tag, int row, int writes)
{
    AppStartup startup;
    if (!startup.openDatabase()) {
        say(QStringLiteral("ERROR the database did not open"));
        return 3;
    }
    startup.createBackEnd();
    MethodModel *method = startup.dataManager()->methodModel();
    const bool slow = moment == QLatin1String("titration") || moment == QLatin1String("calibration");
    if (slow)
        say(QStringLiteral("READY"));
    else
        ready("READY", row);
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
        ready("COMPLETED", row);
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
        ready("COMPLETED", row);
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
    if (moment == QLatin1String("reports") || moment == QLatin1String("reportsmove")
        || moment == QLatin1String("reportsonce")) {
        // The reports written on the instrument and moved to the stick, round after round, under
        // the same names: a kill cuts the writing or the move short. "reportsmove" is the next
        // start's one export of what is there; "reportsonce" writes them once, undisturbed (what
        // each file holds whole).
        ResourceManager *rm = startup.resourceManager();
        ReportController *rc = startup.dataManager()->reportController();
        auto move = [rm, rc]() {
            bool moved = false;
            StickMount::run(rm->usbDisk, [&](bool) { moved = rc->moveReportsToUSB(QStringLiteral("All Logs")); });
            return moved;
        };
        if (moment == QLatin1String("reportsmove")) {
            if (!move())
                return say(QStringLiteral("ERROR the reports were not moved")), 4;
            say(QStringLiteral("DONE move"));
            return 0;
        }
        ReportGenerator generator(QString(), rm);
        g_writesToKill = writes;
        if (moment == QLatin1String("reportsonce")) {
            if (!writeReports(generator))
                return say(QStringLiteral("ERROR the reports were not written")), 4;
            say(QStringLiteral("DONE reports"));
            return 0;
        }
        for (;;) {
            say(QStringLiteral("BEGIN report"));
            if (!writeReports(generator))
                return say(QStringLiteral("ERROR the reports were not written")), 4;
            if (!move())
                return say(QStringLiteral("ERROR the reports were not moved")), 4;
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

const QStringList Moments = {QStringLiteral("start"),     QStringLiteral("methods"),   QStringLiteral("logs"),
                             QStringLiteral("migration"), QStringLiteral("export"),    QStringLiteral("update"),
                             QStringLiteral("titration"), QStringLiteral("calibration"), QStringLiteral("install"),
                             QStringLiteral("reports")};

bool isSlow(const QString &moment)
{
    return moment == QLatin1String("titration") || moment == QLatin1String("calibration");
}

// One kill: the moment, and when: `ms` after the worker's first words ("READY", or "COMPLETED"
// once a titration or calibration completed and its records are being saved), or at the
// `row`th row the database changes from then on. A migration starts the program on an older
// database of `version`.
struct Kill
{
    QString moment;
    int ms = 0;
    bool saving = false;
    int row = 0;
    int write = 0;
    QString version;

    // As VANTREL_FAULTS_REPLAY takes it.
    QString text() const
    {
        QStringList parts{moment};
        if (!version.isEmpty())
            parts << QLatin1Char('v') + version;
        if (saving)
            parts << QStringLiteral("saving");
        if (row > 0)
            parts << QStringLiteral("row") << QString::number(row);
        else if (write > 0)
            parts << QStringLiteral("write") << QString::number(write);
        else
            parts << QString::number(ms);
        return parts.join(QLatin1Char(' '));
    }

    static bool parse(const QString &text, Kill *kill, QString *error)
    {
        const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty() || !Moments.contains(parts.first())) {
            *error = QStringLiteral("the moment \"%1\" is not one of: %2").arg(parts.value(0), Moments.join(QStringLiteral(", ")));
            return false;
        }
        kill->moment = parts.first();
        for (int i = 1; i < parts.size(); ++i) {
            const QString &p = parts.at(i);
            bool number = false;
            const int n = p.toInt(&number);
            if (number && n >= 0)
                kill->ms = n;
            else if (p == QLatin1String("saving") && isSlow(kill->moment))
                kill->saving = true;
            else if (p == QLatin1String("row") && i + 1 < parts.size() && parts.at(i + 1).toInt() > 0)
                kill->row = parts.at(++i).toInt();
            else if (p == QLatin1String("write") && kill->moment == QLatin1String("reports") && i + 1 < parts.size()
                     && parts.at(i + 1).toInt() > 0)
                kill->write = parts.at(++i).toInt();
            else if (kill->moment == QLatin1String("migration") && (p == QLatin1String("v1.5") || p == QLatin1String("v9.9")))
                kill->version = p.mid(1);
            else {
                *error = QStringLiteral("\"%1\" is not a kill: MOMENT [v1.5|v9.9] [saving] (MS | row N | write N)").arg(text);
                return false;
            }
        }
        if (kill->moment == QLatin1String("migration") && kill->version.isEmpty())
            kill->version = QStringLiteral("1.5");
        if (kill->row > 0 && (kill->moment == QLatin1String("start") || kill->moment == QLatin1String("migration"))) {
            *error = QStringLiteral("\"%1\": a row kill is for the workers' moments").arg(text);
            return false;
        }
        if (kill->row > 0 && isSlow(kill->moment))
            kill->saving = true;
        return true;
    }
};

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
// after it printed the marker line, e.g. READY); returns what it printed. With `killsItself`
// (a row kill) it waits for the worker's own end, which must be that kill.
QStringList runAndKill(const QString &root, const QString &program, const QStringList &arguments, int killAfterMs,
                       const QByteArray &marker, bool killsItself = false)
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
        if (!killsItself && from >= 0 && clock.elapsed() - from >= killAfterMs)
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
    if (killsItself && (running || p.exitStatus() != QProcess::CrashExit))
        lines << QStringLiteral("ERROR the row kill did not come (%1)").arg(running ? QStringLiteral("still working")
                                                                                   : QStringLiteral("it ended by itself"));
    else if (!killsItself && !running && killAfterMs < 20000)
        lines << QStringLiteral("ERROR ended before the kill (exit %1)").arg(p.exitCode());
    return lines;
}

const QStringList ReportFolders = {QStringLiteral("TitrationReport"), QStringLiteral("StandardizationReport"),
                                   QStringLiteral("CalibrationReport"), QStringLiteral("MeasurementReport")};

// The report files of one tree of report folders (".../PyxenLine"), by "Folder/name".
QMap<QString, QByteArray> reportFiles(const QString &tree, bool hidden)
{
    QMap<QString, QByteArray> files;
    for (const QString &kind : ReportFolders) {
        const QDir folder(tree + QLatin1Char('/') + kind);
        for (const QString &name : folder.entryList(QDir::Files | (hidden ? QDir::Hidden : QDir::Files))) {
            QFile f(folder.filePath(name));
            files.insert(kind + QLatin1Char('/') + name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
    }
    return files;
}

// Why a report under its own name is not whole (empty when it is): a PDF begins with its header
// and ends with its end-of-file mark; a CSV is byte for byte what an undisturbed write of it
// holds: the one of its name, or, under a name the workers do not write, one of them whole (a
// writer killed between two lines leaves a line end at the end, and half a report).
QString notWhole(const QString &file, const QByteArray &bytes, const QMap<QString, QByteArray> &whole)
{
    if (file.endsWith(QLatin1String(".pdf"))) {
        if (!bytes.startsWith("%PDF") || !bytes.right(64).contains("%%EOF"))
            return QStringLiteral("%1 is a PDF cut short (%2 bytes, no end mark)").arg(file).arg(bytes.size());
        return QString();
    }
    if (whole.contains(file)) {
        if (bytes != whole.value(file))
            return QStringLiteral("%1 holds %2 of its %3 bytes").arg(file).arg(bytes.size()).arg(whole.value(file).size());
        return QString();
    }
    for (auto it = whole.cbegin(); it != whole.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String(".pdf")) && it.value() == bytes)
            return QString();
    }
    return QStringLiteral("%1 (%2 bytes) is none of the reports whole").arg(file).arg(bytes.size());
}

// What the judge of whole reports gets wrong, before any kill relies on it: every CSV written
// undisturbed is whole under its own name and under another, and the same cut after a line in
// its middle (a writer killed between two lines) is whole under neither.
QStringList misjudged(const QMap<QString, QByteArray> &whole)
{
    QStringList wrong;
    int cuts = 0;
    for (auto it = whole.cbegin(); it != whole.cend(); ++it) {
        if (it.key().endsWith(QLatin1String(".pdf")))
            continue;
        const QString other = it.key().section(QLatin1Char('/'), 0, 0) + QStringLiteral("/copy_") + it.key().section(QLatin1Char('/'), 1);
        const int lineEnd = it.value().indexOf('\n', it.value().size() / 2);
        const bool cuttable = lineEnd >= 0 && lineEnd + 1 < it.value().size();
        const QByteArray cut = it.value().left(lineEnd + 1);
        cuts += cuttable ? 1 : 0;
        for (const QString &name : {it.key(), other}) {
            if (!notWhole(name, it.value(), whole).isEmpty())
                wrong << QStringLiteral("%1 written whole is judged not whole").arg(name);
            if (cuttable && notWhole(name, cut, whole).isEmpty())
                wrong << QStringLiteral("%1 cut between two lines is judged whole").arg(name);
        }
    }
    if (cuts == 0)
        wrong << QStringLiteral("no report of more than one line to cut");
    return wrong;
}

// An older writer's leftovers under final names, as a kill left them before reports were
// written whole: the next start neither keeps nor moves them.
QMap<QString, QByteArray> olderLeftovers(const QMap<QString, QByteArray> &whole)
{
    const QByteArray csv = whole.value(QStringLiteral("CalibrationReport/12345_20240314_0905_007_cal.csv"));
    QByteArray cut = csv.left(csv.size() / 2);
    while (cut.endsWith('\n'))
        cut.chop(1);
    return {{QStringLiteral("CalibrationReport/12345_20240314_0905_099_cal.csv"), cut},
            {QStringLiteral("TitrationReport/12345_20240314_0905_099_Tsum.csv"), QByteArray()},
            {QStringLiteral("TitrationReport/12345_20240314_0905_099_T.pdf"), QByteArray("%PDF-1.4\nhalf a page")}};
}

int harness()
{
    // A setting of another name (VANTREL_FAULTS_SEEDS) is refused before anything runs.
    const QString unknown = CampaignOutput::refusalOfUnknownSettings(
        QStringLiteral("VANTREL_FAULTS_"),
        {QStringLiteral("VANTREL_FAULTS_LONG"), QStringLiteral("VANTREL_FAULTS_KILLS"), QStringLiteral("VANTREL_FAULTS_SEED"),
         QStringLiteral("VANTREL_FAULTS_MOMENTS"), QStringLiteral("VANTREL_FAULTS_REPLAY"), QStringLiteral("VANTREL_FAULTS_VERBOSE")});
    if (!unknown.isEmpty()) {
        say(unknown);
        return 2;
    }
    // A number that is none (a misspelt setting) is refused, not read as 0.
    bool refused = false;
    const auto number = [&refused](const char *variable, int otherwise) {
        return CampaignOutput::numberSetting(variable, otherwise, "FAIL", &refused);
    };
    const bool longRun = number("VANTREL_FAULTS_LONG", 0) > 0;
    int kills = number("VANTREL_FAULTS_KILLS", longRun ? 2000 : 100);
    const quint32 seed = quint32(number("VANTREL_FAULTS_SEED", 20261226));
    if (refused)
        return 1;
    const auto refuse = [seed](const QString &why) {
        say(QStringLiteral("FAIL seed %1: %2").arg(seed).arg(why));
        return 1;
    };
    QStringList moments = Moments;
    if (qEnvironmentVariableIsSet("VANTREL_FAULTS_MOMENTS")) { // e.g. "migration,methods"
        moments = QString::fromLocal8Bit(qgetenv("VANTREL_FAULTS_MOMENTS")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &m : moments) {
            if (!Moments.contains(m))
                return refuse(QStringLiteral("VANTREL_FAULTS_MOMENTS names \"%1\"; the moments are: %2")
                                  .arg(m, Moments.join(QLatin1Char(','))));
        }
        if (moments.isEmpty())
            return refuse(QStringLiteral("VANTREL_FAULTS_MOMENTS names no moment; the moments are: %1")
                              .arg(Moments.join(QLatin1Char(','))));
    }
    Kill replay;
    const bool replaying = qEnvironmentVariableIsSet("VANTREL_FAULTS_REPLAY");
    if (replaying) {
        QString error;
        if (!Kill::parse(QString::fromLocal8Bit(qgetenv("VANTREL_FAULTS_REPLAY")), &replay, &error))
            return refuse(QStringLiteral("VANTREL_FAULTS_REPLAY: ") + error);
        kills = 1;
    }
    QRandomGenerator random(seed);
    SandboxFixture sandbox;
    const QString root = sandbox.root();
    if (!sandbox.isValid())
        return refuse(QStringLiteral("the sandbox root was not made"));
    SlaveSimHarness simulator(root);
    if (!simulator.start({QStringLiteral("--time-scale"), QStringLiteral("100")}))
        return refuse(QStringLiteral("the simulated slave did not start"));
    const QString self = QCoreApplication::applicationFilePath();
    // A stick in the instrument for the exports.
    QDir().mkpath(root + QStringLiteral("/sticks/lab"));
    if (QProcess::execute(QStringLiteral("mkfifo"), {root + QStringLiteral("/dev/sda1")}) != 0)
        return refuse(QStringLiteral("no stick device"));
    const QString stickFolder = root + QStringLiteral("/sticks/lab/PyxenLine/methods_backup");
    const QString stickReports = root + QStringLiteral("/sticks/lab/PyxenLine");
    const QString instrumentReports = root + QStringLiteral("/var/Vantrel/PyxenLine");
    const QString application = root + QStringLiteral("/opt/Vantrel/bin/Vantrel");
    {
        QDir().mkpath(QFileInfo(application).path());
        QFile f(application);
        if (!f.open(QIODevice::WriteOnly) || f.write(fakeApplication(0)) <= 0)
            return refuse(QStringLiteral("no application to update"));
    }
    int installed = 0; // the newest version reported installed
    SandboxFixture older; // where older databases are laid and migrated
    if (!older.isValid())
        return refuse(QStringLiteral("the sandbox root was not made"));

    SandboxFixture library; // a library with room, where methods are installed from a stick
    if (!library.isValid() || !QDir().mkpath(library.root() + QStringLiteral("/sticks/lab"))
        || QProcess::execute(QStringLiteral("mkfifo"), {library.root() + QStringLiteral("/dev/sda1")}) != 0)
        return refuse(QStringLiteral("the library's sandbox root was not made"));

    // What each report the workers write holds whole: written once, undisturbed, in a root of
    // its own.
    QMap<QString, QByteArray> wholeReports;
    {
        SandboxFixture once;
        const QStringList said = once.isValid() ? runAndKill(once.root(), self, {QStringLiteral("work"), QStringLiteral("reportsonce"),
                                                                                 QStringLiteral("0")}, 20000, QByteArray())
                                                : QStringList();
        wholeReports = reportFiles(once.root() + QStringLiteral("/var/Vantrel/PyxenLine"), false);
        if (!said.contains(QStringLiteral("DONE reports")) || wholeReports.size() != 6)
            return refuse(QStringLiteral("the reports were not written undisturbed: %1 (%2 files)")
                              .arg(said.join(QLatin1Char('|')))
                              .arg(wholeReports.size()));
    }
    if (const QStringList wrong = misjudged(wholeReports); !wrong.isEmpty())
        return refuse(QStringLiteral("the judge of whole reports errs: ") + wrong.join(QStringLiteral("; ")));

    // Per root: names reported written and not reported gone since; names reported gone (they
    // must not come back); half records already told (each is told once, at the kill that made it).
    QSet<QString> mainCommitted, mainGone, olderCommitted, olderGone, libraryCommitted, libraryGone;
    QSet<QString> mainHalf, olderHalf, libraryHalf;
    QMap<QString, Tally> tally;
    QStringList weighted, slowMoments;
    for (const QString &moment : moments) {
        const bool slow = isSlow(moment);
        if (slow)
            slowMoments << moment;
        for (int i = slow ? 1 : (longRun ? 2 : 6); i > 0; --i)
            weighted << moment;
    }
    // The first kills, whatever the seed: each moment once (the very first start first), a
    // titration and a calibration once more, and the reports once at each write of a round.
    QStringList fixed = moments;
    fixed += slowMoments;
    if (moments.contains(QStringLiteral("reports")))
        for (int i = 0; i < 7; ++i)
            fixed << QStringLiteral("reports");
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < kills; ++k) {
        // After the fixed kills the moments take turns at random, a titration or calibration
        // (some 10 s a kill) less often. A titration and a calibration are killed first while
        // they run, then at the second row their records' save changes (the first row of its
        // second table), then at random while they run or save.
        Kill kill;
        if (replaying) {
            kill = replay;
        } else {
            kill.moment = k < fixed.size() ? fixed.at(k) : weighted.at(int(random.bounded(quint32(weighted.size()))));
            if (kill.moment == QLatin1String("migration")) {
                kill.version = random.bounded(2) ? QStringLiteral("1.5") : QStringLiteral("9.9");
                kill.ms = int(random.bounded(90));
            } else if (kill.moment == QLatin1String("start")) {
                kill.ms = int(random.bounded(1500));
            } else if (isSlow(kill.moment)) {
                const int earlier = tally.value(kill.moment).kills;
                if (earlier == 0 || (earlier > 1 && random.bounded(3) == 0)) {
                    kill.ms = int(random.bounded(quint32(RunMs)));
                } else if (earlier == 1 || random.bounded(2) == 0) {
                    kill.saving = true;
                    kill.row = earlier == 1 ? 2 : 1 + int(random.bounded(12));
                } else {
                    kill.saving = true;
                    kill.ms = int(random.bounded(400));
                }
            } else if (kill.moment == QLatin1String("reports")) {
                // In the middle of each write of a round once (the PDF, the summary, the three raw
                // data files and the calibration report on the instrument, then the first copy
                // onto the stick), then at any write or any time.
                const int earlier = tally.value(kill.moment).kills;
                if (earlier >= 1 && earlier <= 7)
                    kill.write = earlier;
                else if (earlier > 7 && random.bounded(2) == 0)
                    kill.write = 1 + int(random.bounded(12));
                else
                    kill.ms = int(random.bounded(400));
            } else {
                kill.ms = int(random.bounded(400));
            }
        }
        const QString &moment = kill.moment;
        const QString where = QStringLiteral("seed %1 kill %2 (%3)").arg(seed).arg(k).arg(kill.text());
        QStringList lines;
        const bool migration = moment == QLatin1String("migration");
        const bool install = moment == QLatin1String("install");
        const QString here = migration ? older.root() : install ? library.root() : root;
        QSet<QString> &committed = migration ? olderCommitted : install ? libraryCommitted : mainCommitted;
        QSet<QString> &gone = migration ? olderGone : install ? libraryGone : mainGone;
        QSet<QString> &halfTold = migration ? olderHalf : install ? libraryHalf : mainHalf;
        Tally &t = tally[moment];
        ++t.kills;
        const auto failed = [&](const QString &why) {
            say(QStringLiteral("FAIL %1: %2").arg(where, why));
            ++t.failures;
        };
        if (migration) {
            // A fresh older database each time; what it holds is committed before the start.
            committed.clear();
            gone.clear();
            halfTold.clear();
            lines = runAndKill(here, self, {QStringLiteral("seed"), kill.version, QString::number(k)}, 20000, QByteArray());
            lines += runAndKill(here, QStringLiteral(VANTREL_PROGRAM), {}, kill.ms, QByteArray());
        } else if (moment == QLatin1String("start")) {
            lines = runAndKill(root, QStringLiteral(VANTREL_PROGRAM), {}, kill.ms, QByteArray());
        } else {
            // A titration or calibration is killed while it runs (any time from the start) or
            // while its records are saved, round after round, once it has completed.
            if (isSlow(moment))
                simulator.control(moment == QLatin1String("titration")
                                      ? QStringLiteral("model acid-base strong=0.01 titrant=0.1 v0=10")
                                      : QStringLiteral("model buffer nominal=7.00 group=0"));
            QStringList arguments{QStringLiteral("work"), moment, QString::number(k)};
            if (kill.row > 0)
                arguments << QStringLiteral("row") << QString::number(kill.row);
            if (kill.write > 0)
                arguments << QStringLiteral("write") << QString::number(kill.write);
            lines = runAndKill(here, self, arguments, kill.ms, kill.saving ? "COMPLETED" : "READY",
                               kill.row > 0 || kill.write > 0);
        }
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
                failed(line);
            }
        }
        // The files as the kill left them, before anything starts again: a report under its own
        // name, on the instrument or on the stick, is whole (a temporary file may be cut).
        if (here == root) {
            for (const QString &tree : {instrumentReports, stickReports}) {
                const QMap<QString, QByteArray> files = reportFiles(tree, false);
                for (auto it = files.cbegin(); it != files.cend(); ++it) {
                    const QString why = notWhole(it.key(), it.value(), wholeReports);
                    if (!why.isEmpty())
                        failed(QStringLiteral("the kill left a report cut short under its own name in %1: %2")
                                   .arg(tree.mid(root.size()), why));
                }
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
                failed(QStringLiteral("the staged list is neither the old nor the new one: %1").arg(line));
            } else if (line.startsWith(QLatin1String("HALF "))) {
                if (!halfTold.contains(line.mid(5))) {
                    halfTold.insert(line.mid(5));
                    failed(QStringLiteral("half a record stored: %1").arg(line.mid(5)));
                }
            } else if (line == QLatin1String("OPEN 1"))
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
            if (version < 0 || version < installed)
                failed(QStringLiteral("the application is %1 (installed %2)")
                           .arg(version < 0 ? QStringLiteral("not whole") : QString::number(version))
                           .arg(installed));
        }
        if (moment == QLatin1String("reports")) {
            // The next start exports what the kill left, beside what an older writer left cut
            // under final names: every report on the stick is whole, and so is every one the
            // instrument still keeps; the older writer's are on neither.
            const QMap<QString, QByteArray> leftovers = olderLeftovers(wholeReports);
            for (auto it = leftovers.cbegin(); it != leftovers.cend(); ++it) {
                QFile f(instrumentReports + QLatin1Char('/') + it.key());
                QDir().mkpath(QFileInfo(f.fileName()).path());
                if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(it.value()) != it.value().size())
                    failed(QStringLiteral("an older writer's report was not laid: %1").arg(it.key()));
            }
            const QStringList moved = runAndKill(here, self, {QStringLiteral("work"), QStringLiteral("reportsmove"),
                                                              QString::number(k)}, 20000, QByteArray());
            if (!moved.contains(QStringLiteral("DONE move")))
                failed(QStringLiteral("the next export failed: %1").arg(moved.join(QLatin1Char('|'))));
            for (const QString &tree : {stickReports, instrumentReports}) {
                const QMap<QString, QByteArray> files = reportFiles(tree, true);
                for (auto it = files.cbegin(); it != files.cend(); ++it) {
                    if (it.key().section(QLatin1Char('/'), 1).startsWith(QLatin1Char('.')))
                        failed(QStringLiteral("a temporary file left in %1 after the next start: %2").arg(tree.mid(root.size()), it.key()));
                    else if (leftovers.contains(it.key()))
                        failed(QStringLiteral("an older writer's report cut short under its own name is still in %1 after "
                                              "the next start: %2")
                                   .arg(tree.mid(root.size()), it.key()));
                    else if (const QString why = notWhole(it.key(), it.value(), wholeReports); !why.isEmpty())
                        failed(QStringLiteral("half a report in %1 after the next start: %2").arg(tree.mid(root.size()), why));
                }
            }
        }
        if (moment == QLatin1String("export")) {
            // What a kill cut short may be missing from the stick, but no file there is half one.
            const QFileInfoList files = QDir(stickFolder).entryInfoList({QStringLiteral("*.json")}, QDir::Files);
            for (const QFileInfo &file : files) {
                QFile f(file.absoluteFilePath());
                if (!f.open(QIODevice::ReadOnly)
                    || !QJsonDocument::fromJson(f.readAll()).object().contains(QStringLiteral("methodSetupTable")))
                    failed(QStringLiteral("half a file on the stick: %1").arg(file.fileName()));
            }
        }
        if (!opened || integrity != QLatin1String("ok"))
            failed(QStringLiteral("open %1, integrity \"%2\"").arg(opened).arg(integrity));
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
                say(QStringLiteral("LOST %1: %2").arg(where, name));
                ++t.lost;
            }
        }
        for (const QString &name : gone) {
            if (stored.contains(name)) {
                say(QStringLiteral("BACK %1: %2").arg(where, name));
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
    if (lost || failures)
        say(QStringLiteral("FAIL seed %1: %2 records lost, %3 failed checks (replay a kill with VANTREL_FAULTS_REPLAY=\"...\" "
                           "as its line names it)")
                .arg(seed).arg(lost).arg(failures));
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
        return work(args.value(2), args.value(3), args.value(4) == QLatin1String("row") ? args.value(5).toInt() : 0,
                    args.value(4) == QLatin1String("write") ? args.value(5).toInt() : 0);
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
