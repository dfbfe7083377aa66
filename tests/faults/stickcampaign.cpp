// Stick campaign: the back end as the program builds it, in one sandbox root, takes the stick
// for every flow that uses it (report and log export, method export, method import and
// install, database copy, update check) while a seeded schedule makes the stick and its
// programs misbehave: the mount, umount, chmod and cp stand-ins slower than their limit,
// outliving their kill or failing, the stick pulled, the stick full, and a folder or file on
// the stick exchanged for a link off the stick (an atomic exchange, from a second thread) at
// random moments, over and over, while the flow works.
//
//   stick_campaign        the fixed rows (schedules a random one reaches only after hundreds
//                         of steps), then VANTREL_STICKS_STEPS steps (default 150),
//                         VANTREL_STICKS_SEED (default 11); VANTREL_STICKS_LONG=1: 1000 steps;
//                         VANTREL_STICKS_FLOWS (e.g. "report,dbcopy") draws only those flows;
//                         VANTREL_STICKS_GO_ON=1 tells each failure, puts the sandbox right and
//                         goes on; VANTREL_STICKS_FAULTS (e.g. "swap,pull") draws only those kinds
//                         of fault (slow, overlimit, outlive, fail, pull, full, swap);
//                         VANTREL_STICKS_FIXED=0 leaves the fixed rows out; VANTREL_STICKS_DRY=1
//                         prints the schedule only. An unknown flow or fault is refused at once.
//
// A pull comes where the flow works on the stick: at the flow's Nth opening of a folder or file
// (on the thread that opens it), the stick's node goes and, for a flow that writes the stick,
// every write of a file past a few bytes fails from then on, as a pulled stick's: the write in
// progress is cut. A flow that opens fewer has its pull at a fixed time instead.
//
// After each step, once every program it started has ended: nothing outside the stick's folder
// changed (the folder the links lead to, the bare mount point); a flow that said it completed
// left its files whole on the stick (bytes compared with what the instrument holds, and a
// report gone from the instrument lies whole on the stick); after every flow, failed or not,
// every report and method file on the stick is whole or what it was before; every flow ended
// within FlowLimitMs with its sentence; no hold is left, nothing is mounted, the stick's folders
// keep their modes and no ".part" file is left. A failure prints the seed, the step and the
// schedule of every step so far (the state a step leaves is the next one's start).
#include "campaignoutput.h"
#include "commandrunner.h"
#include "databaseconnection.h"
#include "folderhandle.h"
#include "datamanagerbase.h"
#include "methodmodel.h"
#include "platformroot.h"
#include "reportcontroller.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "softwareupdater.h"
#include "stickmount.h"
#include "updatesigner.h"
#include "usb.h"
#include "usbdisk.h"
#include "volumeinfo.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <memory>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every flow ends, its sentence given, within this time whatever its programs do.
constexpr int FlowLimitMs = 30000;

using CampaignOutput::say;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Exchanges two names in one step (either may be a link): no moment without one of them.
bool exchange(const QString &a, const QString &b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

// The programs this process started that still run (a program given up by the command queue
// goes on by itself until it ends).
int runningChildren()
{
    int n = 0;
    const QByteArray me = QByteArray::number(::getpid());
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return 0;
    while (dirent *e = ::readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(e->d_name)));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // state, ppid: a zombie is no longer running.
        if (fields.size() > 1 && fields.at(1) == me && fields.at(0) != "Z")
            ++n;
    }
    ::closedir(proc);
    return n;
}

// A listing of a tree: every entry with its kind, mode, size and contents' digest.
QStringList listing(const QString &root)
{
    QStringList out;
    if (!QFileInfo(root).isDir() || QFileInfo(root).isSymLink())
        return out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        QString line = QStringLiteral("%1 %2 %3").arg(path.mid(root.size())).arg(st.st_mode, 0, 8).arg(qint64(st.st_size));
        if (S_ISREG(st.st_mode))
            line += QLatin1Char(' ') + QString::number(qHash(readAll(path)));
        out << line;
    }
    out.sort();
    return out;
}

uint modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? uint(st.st_mode) : 0;
}

// --- The schedule ------------------------------------------------------------------------------

const QStringList Flows = {QStringLiteral("report"),  QStringLiteral("log"),    QStringLiteral("methodexport"),
                           QStringLiteral("methodreport"), QStringLiteral("import"), QStringLiteral("install"),
                           QStringLiteral("dbcopy"),  QStringLiteral("update")};
const QStringList Programs = {QStringLiteral("mount"), QStringLiteral("umount"), QStringLiteral("chmod"),
                              QStringLiteral("cp")};

struct Fault {
    enum Kind { Slow, OverLimit, Outlive, Fail, Pull, Full, Swap };
    Kind kind = Slow;
    QString program;   // Slow .. Fail
    double seconds = 0; // Slow .. Outlive: the program's delay
    int atMs = 0;      // Pull: after the flow's start
    int atUs = 0;      // Swap: the first exchange after the flow's start
    int everyUs = 0;   // Swap: then back and forth at this pace
    qint64 bytes = 0;  // Full: the largest file that can still be written
    QString target;    // Swap: the entry on the stick, relative to it
    // Pull: at the flow's Nth opening of a folder or file; the writes then cut past this many
    // bytes (taken from the draws every fault makes, so that a seed's schedule stays as it was).
    int pullOpen() const { return 1 + atUs % 12; }
    qint64 pullCut() const { return (atUs / 12) % 1500; }

    QString text() const
    {
        switch (kind) {
        case Slow: return QStringLiteral("%1 slow %2s").arg(program).arg(seconds);
        case OverLimit: return QStringLiteral("%1 over its limit %2s").arg(program).arg(seconds);
        case Outlive: return QStringLiteral("%1 outlives its kill %2s").arg(program).arg(seconds);
        case Fail: return QStringLiteral("%1 fails").arg(program);
        case Pull: return QStringLiteral("pull at open %1, writes cut past %2 bytes (else at %3ms)").arg(pullOpen()).arg(pullCut()).arg(atMs);
        case Full: return QStringLiteral("full above %1 bytes").arg(bytes);
        case Swap: return QStringLiteral("swap %1 at %2us every %3us").arg(target).arg(atUs).arg(everyUs);
        }
        return QString();
    }
};

struct Step {
    int number = 0;
    QString fixed; // the fixed row it belongs to ("" for a seeded step)
    QString flow;
    QList<Fault> faults;
    QString text() const
    {
        QStringList f;
        for (const Fault &x : faults)
            f << x.text();
        return QStringLiteral("%1step %2: %3 [%4]")
            .arg(fixed.isEmpty() ? QString() : QStringLiteral("fixed row \"%1\" ").arg(fixed))
            .arg(number)
            .arg(flow, f.join(QStringLiteral("; ")));
    }
    bool has(Fault::Kind kind, const QString &program = QString()) const
    {
        for (const Fault &f : faults)
            if (f.kind == kind && (program.isEmpty() || f.program == program))
                return true;
        return false;
    }
};

// The entries of a flow that a swap may exchange for a link.
QStringList swapTargets(const QString &flow)
{
    if (flow == QLatin1String("report"))
        return {QStringLiteral("PyxenLine/TitrationReport"), QStringLiteral("PyxenLine")};
    if (flow == QLatin1String("log"))
        return {QStringLiteral("PyxenLine/CalibrationReport"), QStringLiteral("PyxenLine/TitrationReport"),
                QStringLiteral("PyxenLine")};
    if (flow == QLatin1String("methodexport") || flow == QLatin1String("import") || flow == QLatin1String("install"))
        return {QStringLiteral("PyxenLine/methods_backup"), QStringLiteral("PyxenLine")};
    if (flow == QLatin1String("dbcopy"))
        return {QStringLiteral("PyxenLine/database_backup"), QStringLiteral("PyxenLine")};
    if (flow == QLatin1String("methodreport"))
        return {QStringLiteral("PyxenLine/MethodReport"), QStringLiteral("PyxenLine")};
    return {QStringLiteral("@update")}; // the update file itself
}

const QStringList FaultNames = {QStringLiteral("slow"), QStringLiteral("overlimit"), QStringLiteral("outlive"),
                                QStringLiteral("fail"), QStringLiteral("pull"),      QStringLiteral("full"),
                                QStringLiteral("swap")};

Step drawStep(QRandomGenerator &rng, int number, const QStringList &flows, const QStringList &faults)
{
    Step s;
    s.number = number;
    s.flow = flows.at(rng.bounded(flows.size()));
    const int count = rng.bounded(4); // 0 to 3 faults
    QSet<int> kinds;
    for (int i = 0; i < count; ++i) {
        Fault f;
        const int k = rng.bounded(10);
        // Programs misbehave most often; a swap as often as any one kind of program fault.
        f.kind = k < 2 ? Fault::Slow : k < 3 ? Fault::OverLimit : k < 5 ? Fault::Outlive : k < 6 ? Fault::Fail
               : k < 7 ? Fault::Pull : k < 8 ? Fault::Full : Fault::Swap;
        f.program = Programs.at(rng.bounded(Programs.size()));
        const int key = int(f.kind) * 16 + (f.kind <= Fault::Fail ? Programs.indexOf(f.program) : 0);
        if (kinds.contains(key) || !faults.contains(FaultNames.at(int(f.kind))))
            continue;
        kinds.insert(key);
        // The stick's programs' limit is 2 s, and a program killed has 1 s to end.
        if (f.kind == Fault::Slow)
            f.seconds = 0.1 * (1 + rng.bounded(15));
        if (f.kind == Fault::OverLimit)
            f.seconds = 2.2 + 0.1 * rng.bounded(6);
        if (f.kind == Fault::Outlive)
            f.seconds = 3.3 + 0.1 * rng.bounded(20);
        f.atMs = rng.bounded(3000);
        // A flow's work on the stick takes some tens of milliseconds once it is mounted.
        f.atUs = rng.bounded(30000);
        // Half the swaps flip as fast as they can: the moment between a look and a use is short.
        f.everyUs = rng.bounded(2) ? rng.bounded(50) : 200 + rng.bounded(3000);
        f.bytes = qint64(1) << (10 + rng.bounded(8));
        const QStringList targets = swapTargets(s.flow);
        f.target = targets.at(rng.bounded(targets.size()));
        s.faults << f;
    }
    return s;
}

// Schedules a seeded run reaches only after hundreds of steps, played first.
QList<Step> fixedRows()
{
    QList<Step> steps;
    // An unmount stuck in the kernel outlives its kill and is given up with the stick still
    // mounted, then ends: the next flow's hold must come from the mount table, not from what
    // the given-up unmount left believed.
    Fault stuck;
    stuck.kind = Fault::Outlive;
    stuck.program = QStringLiteral("umount");
    stuck.seconds = 3.5;
    for (const QString &next : {QStringLiteral("dbcopy"), QStringLiteral("report")}) {
        const QString row = QStringLiteral("unmount given up, then done; then ") + next;
        steps << Step{1, row, QStringLiteral("methodexport"), {stuck}} << Step{2, row, next, {}};
    }
    return steps;
}

// --- The campaign ------------------------------------------------------------------------------

class Campaign
{
public:
    Campaign(SandboxFixture *sandbox, quint32 seed, int steps, QStringList flows, QStringList faults)
        : m_sandbox(sandbox), m_seed(seed), m_steps(steps), m_flows(std::move(flows)), m_faults(std::move(faults)), m_rng(seed)
    {
    }
    int run();

private:
    QString root() const { return m_sandbox->root(); }
    QString stick(const QString &rel = QString()) const { return root() + "/sticks/" + m_stick + (rel.isEmpty() ? QString() : "/" + rel); }
    QString node() const { return root() + "/dev/" + m_node; }
    QString outside() const { return root() + "/outside"; }
    QString mountPoint() const { return PlatformRoot::usbMountPoint(); }

    bool prepare();
    void plugIn();
    void applyFaults(const Step &step);
    void clearFaults();
    void layFlow(const Step &step);
    // Starts the flow; `ended` and `completed`, `sentence` are set from the event loop.
    void startFlow(const QString &flow);
    QString checkFlow(const QString &flow);
    QString checkRest(const Step &step);
    // The files of the stick's report and method folders ("PyxenLine/Folder/name" -> bytes).
    QMap<QString, QByteArray> stickFiles() const;
    // Every such file, after the flow whatever it said, whole or what it was before.
    QString checkStickFiles(const QMap<QString, QByteArray> &before) const;
    // The stick pulled: its node gone and, for a flow that writes it, every write of a file
    // past m_pullCut bytes failing from now on. From any thread; once a step.
    void pull();
    bool m_mayBeMounted = false;
    bool fail(const QString &why);
    bool methodReport();
    QMap<QString, QByteArray> methodReportFiles() const;
    QMap<QString, QByteArray> m_methodReport; // file name -> bytes of an undisturbed method report
    // After a failure told: the stick's modes, the bare mount point and the folder off the
    // stick as they were, so that the next step starts clean.
    void putRight();

    SandboxFixture *m_sandbox;
    quint32 m_seed;
    int m_steps;
    QStringList m_flows;
    QStringList m_faults;
    QRandomGenerator m_rng;   // the schedule: the same for a seed, however the steps went
    QRandomGenerator m_sizes {m_seed ^ 0x5a5a5a5au};
    QRandomGenerator m_fixedSizes {0x5a5a5a5au};
    int m_fixedDone = 0; // fixed-row steps played so far
    ResourceManager *m_rm = nullptr;
    MethodModel *m_method = nullptr;
    std::unique_ptr<Signer> m_signer;
    QList<Step> m_done;

    QString m_stick;
    QString m_node;
    int m_sticks = 0;
    std::atomic<bool> m_pulled {true};
    // The pull of this step: armed, at which opening, the openings so far, whether the flow's
    // writes are cut, and past how many bytes.
    std::atomic<bool> m_pullArmed {false};
    int m_pullAt = 0;
    std::atomic<int> m_opens {0};
    bool m_pullCutsWrites = false;
    qint64 m_pullCut = 0;
    QMap<QString, uint> m_modes;           // the stick's folders' modes as it came
    QMap<QString, QByteArray> m_methods;   // file name -> bytes of a whole method export
    QMap<QString, QByteArray> m_reports;   // instrument path -> bytes of a report laid there
    QString m_update;                      // the update file laid on the stick
    QByteArray m_updateBytes;
    QStringList m_outsideBefore;

    std::unique_ptr<QObject> m_context;
    bool m_ended = false;
    bool m_completed = false;
    QString m_sentence;
    int m_installed = 0;

    std::thread m_swapper;
    std::atomic<bool> m_stopSwap {false};
    std::atomic<int> m_exchanges {0};
    QSet<QString> m_outliving;
};

bool Campaign::methodReport()
{
    // The method report of the library page, as a CSV file on the stick.
    ReportController *rc = DataManagerBase::dmPtr()->reportController();
    rc->setIsCSV(true);
    const QString electrode = QStringLiteral(R"({"electrodeType":"pH","resolution":0.01,"electrodeName":"E1"})");
    const QString titrant = QStringLiteral(R"({"titrantName":"NaOH","noOfEndPoints":2,"nominalConc":0.1})");
    const QString rows = QStringLiteral(R"({"1":{"heading":"Titrant Name","index":2,"value":"titrantName"},)"
                                        R"("2":{"heading":"Electrode Name","index":1,"value":"electrodeName"}})");
    return rc->methodTextReport(1, electrode, titrant, QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                rows, QDateTime(QDate(2026, 12, 28), QTime(9, 5)), QStringLiteral("Acid"));
}

QMap<QString, QByteArray> Campaign::methodReportFiles() const
{
    QMap<QString, QByteArray> files;
    const QDir folder(stick("PyxenLine/MethodReport"));
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readAll(folder.filePath(name)));
    return files;
}

bool Campaign::fail(const QString &why)
{
    say(QStringLiteral("FAILED seed %1: %2").arg(m_seed).arg(why));
    // Going on, the step before stands for the state this one began in.
    const bool goOn = qEnvironmentVariableIntValue("VANTREL_STICKS_GO_ON") == 1;
    say(QStringLiteral("schedule (seed %1, %2 steps so far%3):").arg(m_seed).arg(m_done.size()).arg(goOn ? ", the last two" : ""));
    for (int i = goOn ? qMax(0, m_done.size() - 2) : 0; i < m_done.size(); ++i)
        say(QStringLiteral("  ") + m_done.at(i).text());
    return false;
}

void Campaign::putRight()
{
    for (auto it = m_modes.cbegin(); it != m_modes.cend(); ++it)
        ::chmod(QFile::encodeName(stick(it.key())).constData(), it.value() & 07777);
    const QString mp = mountPoint();
    if (!QFileInfo(mp).isSymLink()) {
        QDir(mp).removeRecursively();
        QDir().mkpath(mp);
    }
    QDir(outside()).removeRecursively();
    QDir().mkpath(outside());
    put(outside() + "/kept.txt", "what lies off the stick");
    for (const char *name : {"TitrationReport", "CalibrationReport", "MethodReport", "methods_backup", "database_backup"})
        QDir().mkpath(outside() + "/" + QString::fromLatin1(name));
    m_outsideBefore = listing(outside());
}

void Campaign::plugIn()
{
    // A new stick: a folder of its own, and a node the kernel would give it (a stale mount of
    // the last one may still hold that one's name).
    ++m_sticks;
    m_stick = QStringLiteral("stick%1").arg(m_sticks);
    m_node = m_sticks % 2 ? QStringLiteral("sda1") : QStringLiteral("sdb1");
    QDir().mkpath(stick("PyxenLine/methods_backup"));
    QDir().mkpath(stick("PyxenLine/database_backup"));
    for (const char *kind : {"TitrationReport", "StandardizationReport", "CalibrationReport", "MeasurementReport", "MethodReport"})
        QDir().mkpath(stick("PyxenLine/" + QString::fromLatin1(kind)));
    put(root() + "/standin/stick", m_stick.toUtf8());
    m_modes.clear();
    for (const QString &rel : {QString(), QStringLiteral("PyxenLine"), QStringLiteral("PyxenLine/methods_backup")})
        m_modes.insert(rel, modeOf(stick(rel)));
    QSignalSpy tested(m_rm->usbDisk, &USBDisk::usbDiskStatusChanged);
    ::mkfifo(QFile::encodeName(node()).constData(), 0600);
    m_rm->usb->usbDevChanged();
    (void)QTest::qWaitFor([&] { return tested.count() > 0; }, 20000);
    StickMount::settled(m_rm->usbDisk);
    m_pulled = false;
}

bool Campaign::prepare()
{
    m_rm = ResourceManager::rmPtr();
    m_method = DataManagerBase::dmPtr()->methodModel();
    m_signer = std::make_unique<Signer>();
    for (const char *name : {"Acid", "Base", "Chloride", "Hardness"}) {
        m_method->newTitration();
        if (!m_method->saveMethodValues(QString::fromLatin1(name)))
            return fail(QStringLiteral("the methods were not stored"));
    }
    QDir().mkpath(outside());
    put(outside() + "/kept.txt", "what lies off the stick");
    // Where each link of a swap leads: folders of the names the stick's folders have.
    for (const char *name : {"TitrationReport", "CalibrationReport", "MethodReport", "methods_backup", "database_backup"})
        QDir().mkpath(outside() + "/" + QString::fromLatin1(name));
    m_outsideBefore = listing(outside());
    plugIn();
    // What a whole method export holds, from an undisturbed export (twice: it must not vary).
    for (int round = 0; round < 2; ++round) {
        int exported = 0;
        StickMount::run(m_rm->usbDisk, [&](bool) { exported = m_rm->methodExport(); });
        QMap<QString, QByteArray> files;
        const QDir folder(stick("PyxenLine/methods_backup"));
        for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files))
            files.insert(name, readAll(folder.filePath(name)));
        if (exported != 1 || files.size() != 4 || (round == 1 && files != m_methods))
            return fail(QStringLiteral("an undisturbed method export was not whole or varied"));
        m_methods = files;
    }
    // And what a whole method report holds (twice as well).
    for (int round = 0; round < 2; ++round) {
        QDir(stick("PyxenLine/MethodReport")).removeRecursively();
        bool written = false;
        StickMount::run(m_rm->usbDisk, [&](bool) { written = methodReport(); });
        const QMap<QString, QByteArray> files = methodReportFiles();
        if (!written || files.size() != 1 || (round == 1 && files != m_methodReport))
            return fail(QStringLiteral("an undisturbed method report was not whole or varied"));
        m_methodReport = files;
    }
    StickMount::settled(m_rm->usbDisk);
    // The pull due at the flow's Nth opening comes on the thread that opens.
    FolderHandle::setBeforeOpenForTests([this](const QString &) {
        if (m_pullArmed && ++m_opens == m_pullAt)
            pull();
    });
    CommandRunner::setKillForTests([this](QProcess *p) {
        // A program stuck in the kernel: the kill does not end it.
        if (!m_outliving.contains(QFileInfo(p->program()).fileName()))
            p->kill();
    });
    return true;
}

void Campaign::layFlow(const Step &at)
{
    const QString &flow = at.flow;
    // The fixed rows' reports have names and sizes of their own: the seeded steps' stay as a
    // seed has them.
    QRandomGenerator &sizes = at.fixed.isEmpty() ? m_sizes : m_fixedSizes;
    m_reports.clear();
    const QString local = PlatformRoot::path(QStringLiteral("/var/Vantrel/PyxenLine/"));
    if (flow == QLatin1String("report") || flow == QLatin1String("log")) {
        QStringList kinds{QStringLiteral("TitrationReport")};
        if (flow == QLatin1String("log"))
            kinds << QStringLiteral("CalibrationReport") << QStringLiteral("MeasurementReport");
        const QString step = at.fixed.isEmpty() ? QString::number(m_done.size() - m_fixedDone)
                                                : QStringLiteral("F%1").arg(m_fixedDone);
        for (const QString &kind : kinds) {
            for (int i = 1; i <= 3; ++i) {
                const QString path = local + kind + QStringLiteral("/12345_%1_%2_T.pdf").arg(step).arg(i);
                QByteArray bytes = "%PDF-1.4 " + path.toUtf8() + '\n';
                bytes += QByteArray(int(sizes.bounded(2000, 40000)), char('a' + i));
                bytes += "\n%%EOF\n"; // a whole report, as the instrument writes them
                put(path, bytes);
                m_reports.insert(path, bytes);
            }
        }
    }
    if (flow == QLatin1String("import") || flow == QLatin1String("install")) {
        for (auto it = m_methods.cbegin(); it != m_methods.cend(); ++it)
            put(stick("PyxenLine/methods_backup/") + it.key(), it.value());
    }
    if (flow == QLatin1String("methodreport")) {
        for (const QString &name : QDir(stick("PyxenLine/MethodReport")).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(stick("PyxenLine/MethodReport/") + name);
    }
    if (flow == QLatin1String("dbcopy")) {
        QFile::remove(stick("PyxenLine/database_backup/VantrelDB"));
        m_rm->setVersionStatusQml(QString());
    }
    if (flow == QLatin1String("update")) {
        for (const QString &old : QDir(stick()).entryList({QStringLiteral("Vantrel_V*")}, QDir::Files))
            QFile::remove(stick(old));
        const int version = 100 + m_done.size() - m_fixedDone + (at.fixed.isEmpty() ? 0 : 50);
        m_update = QStringLiteral("Vantrel_V9.%1.%2").arg(version / 100).arg(version % 100);
        m_updateBytes = fakeApplication(version, 1 << 20);
        put(stick(m_update), m_updateBytes);
        put(stick(m_update + ".sig"), m_signer->sign(m_updateBytes));
        QFile::remove(PlatformRoot::workFolder() + "/" + m_update);
        m_rm->setSystemUpdateAvail(false);
        m_rm->setVersionStatusQml(QString());
    }
}

void Campaign::applyFaults(const Step &step)
{
    for (const Fault &f : step.faults) {
        const QString base = root() + "/standin/" + f.program;
        if (f.kind == Fault::Slow || f.kind == Fault::OverLimit || f.kind == Fault::Outlive)
            put(base + ".delay", QByteArray::number(f.seconds));
        if (f.kind == Fault::Outlive)
            m_outliving.insert(f.program);
        if (f.kind == Fault::Fail) {
            put(base + ".exit", "32");
            put(base + ".out", f.program == QLatin1String("umount") ? "umount: target is busy.\n" : "failed\n");
        }
        if (f.kind == Fault::Pull) {
            static const QStringList writers = {QStringLiteral("report"), QStringLiteral("log"), QStringLiteral("methodexport"),
                                                QStringLiteral("methodreport"), QStringLiteral("dbcopy")};
            m_pullAt = f.pullOpen();
            m_pullCut = f.pullCut();
            m_pullCutsWrites = writers.contains(step.flow);
            m_opens = 0;
            m_pullArmed = true;
            // A flow that opens fewer folders and files is pulled at this time.
            QTimer::singleShot(f.atMs, m_context.get(), [this] { pull(); });
        }
        if (f.kind == Fault::Full) {
            // Nothing bigger than this can be written: what writes a file of the stick, the
            // instrument's copies for it and the programs started meanwhile find no room.
            const rlimit limit {rlim_t(f.bytes), RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (f.kind == Fault::Swap) {
            const QString entry = f.target == QLatin1String("@update") ? stick(m_update) : stick(f.target);
            const QString link = QFileInfo(entry).path() + "/.swap-" + QFileInfo(entry).fileName();
            const QString to = f.target == QLatin1String("@update") ? outside() + "/kept.txt"
                                                                     : outside() + "/" + f.target.section('/', 1);
            QFile::remove(link);
            ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(link).constData());
            m_stopSwap = false;
            const int atUs = f.atUs, everyUs = f.everyUs;
            m_swapper = std::thread([this, entry, link, atUs, everyUs] {
                std::this_thread::sleep_for(std::chrono::microseconds(atUs));
                bool swapped = false;
                while (!m_stopSwap) {
                    if (exchange(entry, link)) {
                        swapped = !swapped;
                        ++m_exchanges;
                    }
                    if (everyUs > 0)
                        std::this_thread::sleep_for(std::chrono::microseconds(everyUs));
                }
                if (swapped)
                    exchange(entry, link);
                ::unlink(QFile::encodeName(link).constData());
            });
        }
    }
}

void Campaign::pull()
{
    if (!m_pullArmed.exchange(false))
        return;
    if (m_pullCutsWrites) {
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = qMin<rlim_t>(limit.rlim_cur, rlim_t(m_pullCut));
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    QFile::remove(node());
    m_pulled = true;
    USB *usb = m_rm->usb;
    QMetaObject::invokeMethod(usb, [usb] { usb->usbDevChanged(); }, Qt::QueuedConnection);
}

QMap<QString, QByteArray> Campaign::stickFiles() const
{
    QMap<QString, QByteArray> files;
    for (const char *folder : {"TitrationReport", "StandardizationReport", "CalibrationReport", "MeasurementReport",
                               "MethodReport", "methods_backup"}) {
        const QString rel = QStringLiteral("PyxenLine/") + QLatin1String(folder);
        const QDir dir(stick(rel));
        if (QFileInfo(dir.path()).isSymLink())
            continue;
        for (const QString &name : dir.entryList(QDir::Files))
            files.insert(rel + QLatin1Char('/') + name, readAll(dir.filePath(name)));
    }
    return files;
}

QString Campaign::checkStickFiles(const QMap<QString, QByteArray> &before) const
{
    // What each file holds whole: a report laid on the instrument for this flow, a method export,
    // the method report.
    QMap<QString, QByteArray> whole;
    for (auto it = m_reports.cbegin(); it != m_reports.cend(); ++it)
        whole.insert(PlatformRoot::instrumentPath(it.key()).mid(QStringLiteral("/var/Vantrel/").size()), it.value());
    for (auto it = m_methods.cbegin(); it != m_methods.cend(); ++it)
        whole.insert(QStringLiteral("PyxenLine/methods_backup/") + it.key(), it.value());
    for (auto it = m_methodReport.cbegin(); it != m_methodReport.cend(); ++it)
        whole.insert(QStringLiteral("PyxenLine/MethodReport/") + it.key(), it.value());
    const QMap<QString, QByteArray> now = stickFiles();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const bool asBefore = before.contains(it.key()) && before.value(it.key()) == it.value();
        if (!asBefore && !(whole.contains(it.key()) && whole.value(it.key()) == it.value()))
            return QStringLiteral("%1 on the stick is neither whole nor what it was before (%2 bytes; whole %3, before %4)")
                .arg(it.key())
                .arg(it.value().size())
                .arg(whole.contains(it.key()) ? QString::number(whole.value(it.key()).size()) : QStringLiteral("unknown"))
                .arg(before.contains(it.key()) ? QString::number(before.value(it.key()).size()) : QStringLiteral("none"));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()) && !QFileInfo(stick(it.key())).dir().exists())
            continue; // its folder swapped away and not back: told by the other checks
        if (!now.contains(it.key()))
            return QStringLiteral("%1 was on the stick before and is gone").arg(it.key());
    }
    return QString();
}

void Campaign::clearFaults()
{
    m_pullArmed = false;
    m_stopSwap = true;
    if (m_swapper.joinable())
        m_swapper.join();
    const rlimit unlimited {RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    for (const QString &p : Programs)
        for (const char *what : {".delay", ".exit", ".out"})
            QFile::remove(root() + "/standin/" + p + QString::fromLatin1(what));
}

void Campaign::startFlow(const QString &flow)
{
    m_ended = false;
    m_completed = false;
    m_sentence.clear();
    QObject *context = m_context.get();
    auto end = [this](bool completed, const QString &sentence) {
        m_completed = completed;
        m_sentence = sentence;
        m_ended = true;
    };
    if (flow == QLatin1String("report") || flow == QLatin1String("log")) {
        ReportController *rc = DataManagerBase::dmPtr()->reportController();
        const QString type = flow == QLatin1String("report") ? QStringLiteral("Titration Log") : QStringLiteral("All Logs");
        m_rm->usbDisk->mount(context, [rc, type, end](USBMount) {
            const bool moved = rc->moveReportsToUSB(type);
            end(moved, moved ? QStringLiteral("exportCompleted") : QStringLiteral("exportFailed"));
        });
    } else if (flow == QLatin1String("methodexport")) {
        m_rm->usbDisk->mount(context, [this, end](USBMount) {
            const bool all = m_rm->methodExport() == 1;
            end(all, all ? QStringLiteral("Export Completed") : m_rm->transferFailure());
        });
    } else if (flow == QLatin1String("methodreport")) {
        m_rm->usbDisk->mount(context, [this, end](USBMount) {
            const bool written = methodReport();
            end(written, written ? QStringLiteral("Export Completed") : m_rm->transferFailure());
        });
    } else if (flow == QLatin1String("import") || flow == QLatin1String("install")) {
        const bool install = flow == QLatin1String("install");
        m_rm->usbDisk->mount(context, [this, end, install](USBMount) {
            const bool found = m_rm->methodImport();
            if (!found || !install) {
                end(found, found ? QStringLiteral("methods offered") : m_method->importRefusals());
                return;
            }
            QVariantList keys;
            for (const MethodModel *m : m_method->methods())
                keys << m->entryKey();
            m_installed = m_method->installEntries(keys).value(QStringLiteral("stored")).toList().size();
            end(m_installed == keys.size(), QStringLiteral("%1 methods installed").arg(m_installed));
        });
    } else if (flow == QLatin1String("dbcopy")) {
        m_rm->copyDatabaseToUsb();
    } else if (flow == QLatin1String("update")) {
        m_rm->checkUsbForUpdate();
    }
}

QString Campaign::checkFlow(const QString &flow)
{
    if (flow == QLatin1String("dbcopy")) {
        m_sentence = m_rm->versionStatusQml();
        m_completed = m_sentence == QLatin1String("Process Complete");
    }
    if (flow == QLatin1String("update")) {
        m_sentence = m_rm->versionStatusQml();
        m_completed = m_rm->systemUpdateAvail();
    }
    if (!m_completed)
        return QString();
    if (flow == QLatin1String("report") || flow == QLatin1String("log")) {
        for (auto it = m_reports.cbegin(); it != m_reports.cend(); ++it) {
            const QString rel = PlatformRoot::instrumentPath(it.key()).mid(QStringLiteral("/var/Vantrel/").size());
            if (readAll(stick(rel)) != it.value())
                return QStringLiteral("said \"%1\", but %2 is not whole on the stick").arg(m_sentence, rel);
        }
    }
    if (flow == QLatin1String("methodexport")) {
        for (auto it = m_methods.cbegin(); it != m_methods.cend(); ++it)
            if (readAll(stick("PyxenLine/methods_backup/") + it.key()) != it.value())
                return QStringLiteral("said \"%1\", but method file %2 is not whole on the stick").arg(m_sentence, it.key());
    }
    if (flow == QLatin1String("methodreport") && methodReportFiles() != m_methodReport)
        return QStringLiteral("said \"%1\", but the method report is not whole on the stick").arg(m_sentence);
    if (flow == QLatin1String("import") || flow == QLatin1String("install")) {
        if (m_method->importedMethodCount() != m_methods.size())
            return QStringLiteral("said \"%1\", but %2 of %3 methods were read").arg(m_sentence).arg(m_method->importedMethodCount()).arg(m_methods.size());
    }
    if (flow == QLatin1String("dbcopy")) {
        const QString copy = stick("PyxenLine/database_backup/VantrelDB");
        bool whole = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copyonstick"));
            db.setDatabaseName(copy);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (QFile::exists(copy) && db.open()) {
                QSqlQuery q(db);
                QSqlQuery here;
                whole = q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() && q.value(0).toString() == QLatin1String("ok")
                        && q.exec(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable")) && q.next()
                        && here.exec(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable")) && here.next()
                        && q.value(0).toInt() == here.value(0).toInt();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copyonstick"));
        if (!whole)
            return QStringLiteral("said \"%1\", but the stick holds no whole database copy").arg(m_sentence);
    }
    if (flow == QLatin1String("update")) {
        if (readAll(PlatformRoot::workFolder() + "/" + m_update) != m_updateBytes)
            return QStringLiteral("offered the update, but its copy is not the stick's file");
    }
    return QString();
}

QString Campaign::checkRest(const Step &step)
{
    // Nothing changed off the stick.
    if (listing(outside()) != m_outsideBefore)
        return QStringLiteral("the folder off the stick changed: ") + listing(outside()).join(", ");
    const QString mp = mountPoint();
    if (!QFileInfo(mp).isSymLink() && !QDir(mp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return QStringLiteral("written into the bare mount point: ") + listing(mp).join(", ");
    // A report gone from the instrument lies whole on the stick.
    for (auto it = m_reports.cbegin(); it != m_reports.cend(); ++it) {
        if (QFile::exists(it.key()))
            continue;
        const QString rel = PlatformRoot::instrumentPath(it.key()).mid(QStringLiteral("/var/Vantrel/").size());
        if (readAll(stick(rel)) != it.value())
            return QStringLiteral("%1 left the instrument but is not whole on the stick").arg(rel);
    }
    if (m_rm->usbDisk->openMounts() != 0)
        return QStringLiteral("%1 holds of the stick left").arg(m_rm->usbDisk->openMounts());
    // A mount given up may have been made after all, and an unmount refused as busy, killed at
    // its limit or slowed near it keeps the stick mounted: the next flow that mounts takes that
    // mount (or, a pulled stick's, unmounts it first) and unmounts it after.
    const bool leftMounted = step.has(Fault::Outlive, QStringLiteral("mount")) || step.has(Fault::Fail, QStringLiteral("umount"))
                             || step.has(Fault::OverLimit, QStringLiteral("umount")) || step.has(Fault::Slow, QStringLiteral("umount"));
    const bool mayStayMounted = leftMounted || (m_mayBeMounted && !step.faults.isEmpty());
    bool mounted = QFileInfo(mp).isSymLink();
    for (const VolumeInfo::Volume &v : VolumeInfo::mountedVolumes())
        mounted = mounted || QDir::cleanPath(v.rootPath) == QDir::cleanPath(mp);
    if (mounted && !mayStayMounted)
        return QStringLiteral("left mounted at rest");
    m_mayBeMounted = mounted;
    for (auto it = m_modes.cbegin(); it != m_modes.cend(); ++it) {
        const uint now = modeOf(stick(it.key()));
        if (now != it.value())
            return QStringLiteral("the stick's folder \"%1\" changed its mode from %2 to %3")
                .arg(it.key()).arg(it.value(), 0, 8).arg(now, 0, 8);
    }
    QDirIterator parts(root() + "/sticks", {QStringLiteral("*.part")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    if (parts.hasNext())
        return QStringLiteral("a part file left: ") + parts.next();
    return QString();
}

int Campaign::run()
{
    QElapsedTimer all;
    all.start();
    say(QStringLiteral("SEED %1 STEPS %2").arg(m_seed).arg(m_steps));
    // The fixed rows first (each with the flows and faults it needs), then the seeded steps.
    QList<Step> fixed;
    if (!qEnvironmentVariableIsSet("VANTREL_STICKS_FIXED") || qEnvironmentVariableIntValue("VANTREL_STICKS_FIXED") != 0)
        fixed = fixedRows();
    const int total = fixed.size() + m_steps;
    const auto stepAt = [&](int i) { return i < fixed.size() ? fixed.at(i) : drawStep(m_rng, i - fixed.size() + 1, m_flows, m_faults); };
    if (qEnvironmentVariableIntValue("VANTREL_STICKS_DRY") == 1) {
        for (int i = 0; i < total; ++i)
            say(stepAt(i).text());
        return 0;
    }
    if (!prepare())
        return 1;
    QMap<QString, int> flows, completed;
    const bool goOn = qEnvironmentVariableIntValue("VANTREL_STICKS_GO_ON") == 1;
    int failures = 0;
    for (int i = 0; i < total; ++i) {
        const Step step = stepAt(i);
        m_done << step;
        if (!step.fixed.isEmpty())
            ++m_fixedDone;
        if (qEnvironmentVariableIsSet("VANTREL_STICKS_VERBOSE"))
            say(step.text());
        if (m_pulled)
            plugIn();
        layFlow(step);
        const QMap<QString, QByteArray> filesBefore = stickFiles();
        m_context = std::make_unique<QObject>();
        const int before = m_method->methods().size();
        Q_UNUSED(before);
        QSqlQuery last(QStringLiteral("SELECT MAX(id) FROM methodSetupTable WHERE id != 99999"));
        const int lastId = last.next() ? last.value(0).toInt() : 0;
        applyFaults(step);
        QElapsedTimer took;
        took.start();
        startFlow(step.flow);
        const bool ended = QTest::qWaitFor([&] {
            if (step.flow == QLatin1String("dbcopy"))
                return !m_rm->versionStatusQml().isEmpty();
            if (step.flow == QLatin1String("update"))
                return !m_rm->checkingUsb() || m_rm->systemUpdateAvail(); // an offer keeps the button's state
            return m_ended;
        }, FlowLimitMs);
        const qint64 ms = took.elapsed();
        const int exchangesDuring = m_exchanges.exchange(0);
        if (qEnvironmentVariableIsSet("VANTREL_STICKS_VERBOSE"))
            say(QStringLiteral("  ended after %1 ms, %2 exchanges meanwhile: %3 \"%4\"")
                    .arg(ms).arg(exchangesDuring).arg(m_ended ? "said" : "").arg(m_sentence));
        // A fixed row's faults hold for the steps the disk takes after the flow too (the unmount
        // once the hold is given back); a seeded step's end with the flow.
        if (!step.fixed.isEmpty())
            StickMount::settled(m_rm->usbDisk);
        clearFaults();
        // Every program started ends (one given up ends by itself), then the disk's steps.
        (void)QTest::qWaitFor([] { return runningChildren() == 0; }, 20000);
        StickMount::settled(m_rm->usbDisk);
        m_context.reset();
        m_outliving.clear();
        flows[step.flow]++;
        QString why = ended ? checkFlow(step.flow) : QStringLiteral("%1 did not end within %2 ms").arg(step.flow).arg(FlowLimitMs);
        if (why.isEmpty())
            why = checkStickFiles(filesBefore);
        if (why.isEmpty())
            why = checkRest(step);
        if (!why.isEmpty()) {
            fail(QStringLiteral("%1 (after %2 ms): %3").arg(step.text()).arg(ms).arg(why));
            ++failures;
            if (!goOn)
                return 1;
            putRight();
        }
        if (m_completed)
            completed[step.flow]++;
        // What the step left goes before the next one: installed methods, reports not moved.
        QSqlQuery gone;
        gone.prepare(QStringLiteral("SELECT id FROM methodSetupTable WHERE id > :last AND id != 99999"));
        gone.bindValue(QStringLiteral(":last"), lastId);
        QList<int> ids;
        if (gone.exec())
            while (gone.next())
                ids << gone.value(0).toInt();
        for (int id : ids)
            m_method->deleteRow(id);
        for (auto it = m_reports.cbegin(); it != m_reports.cend(); ++it)
            QFile::remove(it.key());
    }
    QStringList figures;
    for (auto it = flows.cbegin(); it != flows.cend(); ++it)
        figures << QStringLiteral("%1 %2/%3").arg(it.key()).arg(completed.value(it.key())).arg(it.value());
    say(QStringLiteral("%1 seed %2: %3 fixed and %4 seeded steps in %5 s, %6 failed (flows completed/run: %7)")
            .arg(failures ? "FAILED" : "PASSED").arg(m_seed).arg(fixed.size()).arg(m_steps).arg(all.elapsed() / 1000).arg(failures)
            .arg(figures.join(", ")));
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A file too big for the played full stick fails its write; the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    CampaignOutput::keepQuietUnless("VANTREL_STICKS_VERBOSE");
    SandboxFixture sandbox;
    if (!sandbox.isValid() || !DatabaseConnection::open()) {
        say(QStringLiteral("FAILED no sandbox or database"));
        return 1;
    }
    // A setting of another name (VANTREL_STICKS_SEEDS) is refused before anything runs.
    const QString unknown = CampaignOutput::refusalOfUnknownSettings(
        QStringLiteral("VANTREL_STICKS_"),
        {QStringLiteral("VANTREL_STICKS_LONG"), QStringLiteral("VANTREL_STICKS_STEPS"), QStringLiteral("VANTREL_STICKS_SEED"),
         QStringLiteral("VANTREL_STICKS_FLOWS"), QStringLiteral("VANTREL_STICKS_FAULTS"), QStringLiteral("VANTREL_STICKS_GO_ON"),
         QStringLiteral("VANTREL_STICKS_FIXED"), QStringLiteral("VANTREL_STICKS_DRY"), QStringLiteral("VANTREL_STICKS_VERBOSE")});
    if (!unknown.isEmpty()) {
        say(unknown);
        return 2;
    }
    // A number that is none (a misspelt setting) is refused, not taken for the default.
    bool refused = false;
    const auto number = [&refused](const char *variable, int otherwise) {
        return CampaignOutput::numberSetting(variable, otherwise, "FAILED", &refused);
    };
    const bool longRun = number("VANTREL_STICKS_LONG", 0) == 1;
    int steps = number("VANTREL_STICKS_STEPS", 0);
    if (steps <= 0)
        steps = longRun ? 1000 : 150;
    // Seed 11: among its 150 steps, 17 report and log exports with a folder swapped.
    const quint32 seed = quint32(number("VANTREL_STICKS_SEED", 11));
    if (refused)
        return 1;
    // A name the campaign does not know is refused before anything runs.
    const auto names = [](const char *variable, const QStringList &known, QStringList *chosen) {
        if (!qEnvironmentVariableIsSet(variable))
            return true;
        *chosen = QString::fromLocal8Bit(qgetenv(variable)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &name : *chosen) {
            if (!known.contains(name)) {
                say(QStringLiteral("FAILED %1 names \"%2\", which is none of: %3")
                        .arg(QLatin1String(variable), name, known.join(QLatin1Char(','))));
                return false;
            }
        }
        if (chosen->isEmpty()) {
            say(QStringLiteral("FAILED %1 names nothing; the names are: %2").arg(QLatin1String(variable), known.join(QLatin1Char(','))));
            return false;
        }
        return true;
    };
    QStringList flows = Flows;
    QStringList faults = FaultNames;
    if (!names("VANTREL_STICKS_FLOWS", Flows, &flows) || !names("VANTREL_STICKS_FAULTS", FaultNames, &faults))
        return 1;
    Campaign campaign(&sandbox, seed, steps, flows, faults);
    const int rc = campaign.run();
    DatabaseConnection::close();
    return rc;
}
