// Start-up benchmark. N times in turn (N from the first argument or VANTREL_BENCH_STARTS, 5 by
// default): the program in a fresh sandbox root against the simulated slave, and an empty Qt
// Quick window with the main window's imports. Both run offscreen with the software renderer.
// It prints the medians and their ratios of
//   - the time from starting the process to its main window's first frame (frameSwapped), and
//     for the program to its start-up screen's first frame as well,
//   - the peak resident memory (VmHWM) at that frame,
// and, for the program, the time from the first frame to the last page made in idle time, the
// peak memory once every page is made, the time from a tap on each side-bar section to the
// section page's first frame (after idle creation), and the time from the tap that shows each of
// the ten heaviest pages to its first frame, at once after the first frame (one start) and after
// idle creation (another start). The program starts on a set-up instrument (home page), its
// database made once by a first start that is not measured.
// The first seconds, as ratios to the empty window's frame time (the median time between its
// frames redrawn one after the other): the longest hold of the GUI thread while idle time makes
// the pages and in the idle second after, and the wait of a side-bar tap posted in the first
// seconds for its section page's first frame. These are held to a budget: the benchmark fails
// when the medians pass it. What the machine itself costs a GUI thread (other processes taking
// the processor) is measured apart from the program, right after its holds and for as long:
// the empty window, its GUI thread probed the same way, works in steps of a frame with idle
// time between. That cost is allowed on top of the budget; when it is longer than a frame the
// machine is too busy for the budget to be judged, and the benchmark ends as skipped
// (SkipReturnCode, CTest's SKIP_RETURN_CODE), never as passed.

#include "sandboxfixture.h"
#include "slavesimharness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

struct Start
{
    double pictureMs = -1;     // the start-up picture's first frame (program only)
    double firstFrameMs = -1;
    double peakMb = -1;        // VmHWM at the first frame
    double peakAfterMb = -1;   // VmHWM after the section taps (program only)
    double idleDoneMs = -1;    // first frame to the last page made in idle time
    double peakIdleMb = -1;    // VmHWM then
    QMap<QString, double> sectionMs;
    QMap<QString, double> pageMs;
    double idleHoldMs = -1;    // longest hold of the GUI thread during idle creation
    double plainHoldMs = -1;   // the same in the idle second after
    double frameIntervalMs = -1; // the empty window's median time between frames
    double noiseHoldMs = -1;     // the empty window's longest hold, idle (the machine's own)
    QMap<QString, double> tapMs; // a tap in the first seconds to its section page's first frame
};

// The budget, in frames of the empty window (offscreen, a frame every 5 ms or so: a display's
// frame at 60 Hz is about 3.3 of them), with the longest hold of an idle period (the machine's
// own, another process taking the processor) on top: idle creation holds the GUI thread no
// longer than 8 (one slice, and a step that no slice cuts: the virtual keyboard's layout made at
// once after its panel, a page's tree of objects, the script engine's collector; these alone
// take 4 to 7 from one start to another), and a tap in the first seconds shows its page within
// 14. Pages made at once, as before the slices, held it 8 to 21.
constexpr double kIdleHoldFrames = 8.0;
constexpr double kTapWaitFrames = 14.0;
// A machine whose own idle hold (the empty window's) is longer than this is too busy for the
// budget to be judged.
constexpr double kBusyIdleHoldFrames = 1.0;
// The exit code of a run that could not judge the budget (CTest's SKIP_RETURN_CODE).
constexpr int SkipReturnCode = 77;
// The shortest idle period of the empty window measuring the machine's own holds.
constexpr int kNoiseMinimumMs = 3000;

double median(QVector<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double kbToMb(const QString &text) { return text.toDouble() / 1024.0; }

// Runs one program with VANTREL_FRAME_TRACE=mode until it quits (or 30 s pass).
Start runTraced(const QString &program, const QString &mode, const QString &root,
                const QStringList &arguments = QStringList())
{
    Start start;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTREL_FRAME_TRACE"), mode);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    if (!root.isEmpty())
        env.insert(QStringLiteral("VANTREL_SANDBOX_ROOT"), root);
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    process.setStandardOutputFile(QProcess::nullDevice());

    static const QRegularExpression picture(QStringLiteral("^frametrace startup-picture"));
    static const QRegularExpression firstFrame(QStringLiteral("^frametrace first-frame vmhwm=(\\d+)"));
    static const QRegularExpression section(QStringLiteral("^frametrace section (\\S+) ms=([0-9.]+) vmhwm=(\\d+)"));
    static const QRegularExpression done(QStringLiteral("^frametrace done vmhwm=(\\d+)"));
    static const QRegularExpression idleDone(QStringLiteral("^frametrace idle-done ms=([0-9.]+) vmhwm=(\\d+)"));
    static const QRegularExpression page(QStringLiteral("^frametrace page (\\S+) ms=([0-9.]+) vmhwm=(\\d+)"));
    static const QRegularExpression idleHold(QStringLiteral("^frametrace idle-hold ms=([0-9.]+)"));
    static const QRegularExpression plainHold(QStringLiteral("^frametrace plain-hold ms=([0-9.]+)"));
    static const QRegularExpression tap(QStringLiteral("^frametrace tap (\\S+) ms=([0-9.]+)"));
    static const QRegularExpression frameInterval(QStringLiteral("^frametrace frame-interval ms=([0-9.]+)"));
    static const QRegularExpression noiseHold(QStringLiteral("^frametrace noise-hold ms=([0-9.]+)"));

    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return start;
    while (clock.elapsed() < 30000) {
        if (!process.canReadLine() && !process.waitForReadyRead(1000)) {
            if (process.state() != QProcess::Running)
                break;
            continue;
        }
        while (process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(process.readLine()).trimmed();
            QRegularExpressionMatch m;
            if (picture.match(line).hasMatch()) {
                start.pictureMs = clock.nsecsElapsed() / 1e6;
            } else if ((m = firstFrame.match(line)).hasMatch()) {
                start.firstFrameMs = clock.nsecsElapsed() / 1e6;
                start.peakMb = kbToMb(m.captured(1));
            } else if ((m = section.match(line)).hasMatch()) {
                start.sectionMs.insert(m.captured(1), m.captured(2).toDouble());
            } else if ((m = idleDone.match(line)).hasMatch()) {
                start.idleDoneMs = m.captured(1).toDouble();
                start.peakIdleMb = kbToMb(m.captured(2));
            } else if ((m = page.match(line)).hasMatch()) {
                start.pageMs.insert(m.captured(1), m.captured(2).toDouble());
            } else if ((m = idleHold.match(line)).hasMatch()) {
                start.idleHoldMs = m.captured(1).toDouble();
            } else if ((m = plainHold.match(line)).hasMatch()) {
                start.plainHoldMs = m.captured(1).toDouble();
            } else if ((m = tap.match(line)).hasMatch()) {
                start.tapMs.insert(m.captured(1), m.captured(2).toDouble());
            } else if ((m = frameInterval.match(line)).hasMatch()) {
                start.frameIntervalMs = m.captured(1).toDouble();
            } else if ((m = noiseHold.match(line)).hasMatch()) {
                start.noiseHoldMs = m.captured(1).toDouble();
            } else if ((m = done.match(line)).hasMatch()) {
                start.peakAfterMb = kbToMb(m.captured(1));
            }
        }
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return start;
}

// The program in a fresh sandbox root against the simulated slave; a database file, when
// given, is the instrument's before the start.
Start runProgram(const QString &mode, const QString &database, QString *databaseOut = nullptr)
{
    SandboxFixture sandbox;
    if (!sandbox.isValid())
        return {};
    const QString dbPath = sandbox.path(QStringLiteral("/var/VantrelDB"));
    if (!database.isEmpty() && !QFile::copy(database, dbPath))
        return {};
    SlaveSimHarness simulator(sandbox.root());
    if (!simulator.start())
        return {};
    const Start start = runTraced(QStringLiteral(VANTREL_PROGRAM), mode, sandbox.root());
    simulator.stop();
    if (databaseOut) {
        QFile::remove(*databaseOut);
        QFile::copy(dbPath, *databaseOut);
    }
    return start;
}

// Marks the instrument set up, so that the program starts on its home page.
bool markSetUp(const QString &database)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("UPDATE setupTable SET isDataUpdated = 1"))
                 && query.numRowsAffected() == 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

QString cpuName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : cpuinfo.readAll().split('\n')) {
            if (line.startsWith("model name"))
                return QString::fromLocal8Bit(line.mid(line.indexOf(':') + 1).trimmed());
        }
    }
    return QSysInfo::currentCpuArchitecture();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int starts = qEnvironmentVariableIntValue("VANTREL_BENCH_STARTS");
    if (argc > 1)
        starts = QString::fromLocal8Bit(argv[1]).toInt();
    if (starts <= 0)
        starts = 5;

    QTemporaryDir work;
    const QString database = work.filePath(QStringLiteral("VantrelDB"));
    QString made = database;
    if (runProgram(QStringLiteral("first"), QString(), &made).firstFrameMs < 0 || !markSetUp(database)) {
        std::fprintf(stderr, "bench_startup: the first start (making the database) failed\n");
        return 1;
    }

    const QStringList sections{QStringLiteral("settings"), QStringLiteral("eventLog"), QStringLiteral("methods"),
                               QStringLiteral("burette"), QStringLiteral("measure"), QStringLiteral("home")};
    const QStringList pages{QStringLiteral("titrationProcess"), QStringLiteral("titrantProcess"),
                            QStringLiteral("electrodeProcess"), QStringLiteral("runScreen"),
                            QStringLiteral("titrationSetupMenu"), QStringLiteral("summary"),
                            QStringLiteral("methodLibrary"), QStringLiteral("logs"), QStringLiteral("settingsMenu"),
                            QStringLiteral("keyboard")};
    QVector<double> appPicture, appFrame, appPeak, appPeakAfter, emptyFrame, emptyPeak, allSections, idleDone, peakIdle;
    QMap<QString, QVector<double>> sectionMs, earlyMs, lateMs, tapMs;
    QVector<double> idleHold, plainHold, frameInterval, tapLongest, noiseHold;
    for (int i = 0; i < starts; ++i) {
        const Start a = runProgram(QStringLiteral("sections"), database);
        const Start early = runProgram(QStringLiteral("pages-early"), database);
        const Start late = runProgram(QStringLiteral("pages-late"), database);
        const Start holds = runProgram(QStringLiteral("holds"), database);
        // The machine's own holds, as long as the program's were measured.
        const int noiseMs = std::max(kNoiseMinimumMs, int(holds.idleDoneMs) + 1000);
        const Start noise = runTraced(QStringLiteral(VANTREL_EMPTY_WINDOW), QStringLiteral("noise"), QString(),
                                      {QString::number(noiseMs)});
        const Start taps = runProgram(QStringLiteral("taps"), database);
        const Start e = runTraced(QStringLiteral(VANTREL_EMPTY_WINDOW), QStringLiteral("first"), QString());
        const Start frames = runTraced(QStringLiteral(VANTREL_EMPTY_WINDOW), QStringLiteral("frames"), QString());
        if (holds.idleHoldMs < 0 || holds.plainHoldMs < 0 || frames.frameIntervalMs <= 0 || taps.tapMs.isEmpty()
            || noise.noiseHoldMs < 0) {
            std::fprintf(stderr, "bench_startup: start %d gave no hold, tap, frame or machine figures\n", i + 1);
            return 1;
        }
        noiseHold << noise.noiseHoldMs;
        idleHold << holds.idleHoldMs;
        plainHold << holds.plainHoldMs;
        frameInterval << frames.frameIntervalMs;
        double longestTap = 0;
        for (auto it = taps.tapMs.cbegin(); it != taps.tapMs.cend(); ++it) {
            tapMs[it.key()] << it.value();
            longestTap = std::max(longestTap, it.value());
        }
        tapLongest << longestTap;
        if (a.firstFrameMs < 0 || e.firstFrameMs < 0) {
            std::fprintf(stderr, "bench_startup: start %d showed no frame (program %s, empty window %s)\n", i + 1,
                         a.firstFrameMs < 0 ? "none" : "ok", e.firstFrameMs < 0 ? "none" : "ok");
            return 1;
        }
        appPicture << a.pictureMs;
        appFrame << a.firstFrameMs;
        appPeak << a.peakMb;
        appPeakAfter << a.peakAfterMb;
        emptyFrame << e.firstFrameMs;
        emptyPeak << e.peakMb;
        idleDone << a.idleDoneMs;
        peakIdle << a.peakIdleMb;
        for (auto it = early.pageMs.cbegin(); it != early.pageMs.cend(); ++it)
            earlyMs[it.key()] << it.value();
        for (auto it = late.pageMs.cbegin(); it != late.pageMs.cend(); ++it)
            lateMs[it.key()] << it.value();
        for (auto it = a.sectionMs.cbegin(); it != a.sectionMs.cend(); ++it) {
            sectionMs[it.key()] << it.value();
            allSections << it.value();
        }
        std::printf("start %d: program %.0f ms %.1f MB, empty window %.0f ms %.1f MB\n", i + 1, a.firstFrameMs,
                    a.peakMb, e.firstFrameMs, e.peakMb);
        std::fflush(stdout);
    }

    const double frameA = median(appFrame), frameE = median(emptyFrame);
    const double peakA = median(appPeak), peakE = median(emptyPeak);
    std::printf("\nbench_startup: medians of %d starts each, offscreen, software renderer, %d cores of %s\n",
                starts, QThread::idealThreadCount(), qPrintable(cpuName()));
    std::printf("  %-34s %10s %14s %7s\n", "", "Vantrel", "empty window", "ratio");
    std::printf("  %-34s %7.0f ms %11.0f ms %6.2fx\n", "exec to the start-up picture", median(appPicture), frameE,
                median(appPicture) / frameE);
    std::printf("  %-34s %7.0f ms %11.0f ms %6.2fx\n", "exec to first frame", frameA, frameE, frameA / frameE);
    std::printf("  %-34s %7.1f MB %11.1f MB %6.2fx\n", "peak resident memory (VmHWM)", peakA, peakE, peakA / peakE);
    std::printf("  %-34s %7.1f MB\n", "  once every page is made", median(peakIdle));
    std::printf("  %-34s %7.1f MB\n", "  after every section once", median(appPeakAfter));
    std::printf("  %-34s %7.0f ms\n", "first frame to last idle-made page", median(idleDone));
    std::printf("  side-bar section tap to its page's first frame:\n");
    for (const QString &name : sections)
        std::printf("    %-12s %7.1f ms\n", qPrintable(name), median(sectionMs.value(name)));
    std::printf("    %-12s %7.1f ms\n", "all sections", median(allSections));
    std::printf("  tap to the page's first frame   %14s %14s\n", "after 1st frame", "after idle");
    for (const QString &name : pages)
        std::printf("    %-20s %11.1f ms %11.1f ms\n", qPrintable(name), median(earlyMs.value(name)),
                    median(lateMs.value(name)));

    const double frame = median(frameInterval);
    const double hold = median(idleHold), plain = median(plainHold), tapWait = median(tapLongest);
    const double machine = median(noiseHold);
    std::printf("  the first seconds, in frames of the empty window (%.2f ms a frame):\n", frame);
    std::printf("    %-44s %7.1f ms %6.2f frames\n", "longest hold of the GUI thread, idle creation", hold,
                hold / frame);
    std::printf("    %-44s %7.1f ms %6.2f frames\n", "  in the idle second after", plain, plain / frame);
    std::printf("    tap posted in the first seconds to its page's first frame:\n");
    for (const QString &name : sections)
        std::printf("      %-12s (at %4d ms) %7.1f ms %6.2f frames\n", qPrintable(name),
                    250 + 500 * int(sections.indexOf(name)), median(tapMs.value(name)),
                    median(tapMs.value(name)) / frame);
    std::printf("    %-44s %7.1f ms %6.2f frames\n", "longest of them", tapWait, tapWait / frame);
    std::printf("    %-44s %7.1f ms %6.2f frames\n", "the machine's own, on the empty window", machine,
                machine / frame);
    std::fflush(stdout);

    // The budget. The machine's own holds (another process taking the processor), measured on
    // the empty window, are no part of what the program does: they are allowed on top.
    if (machine > kBusyIdleHoldFrames * frame) {
        // Other processes take the processor for longer than a frame from a window that does
        // nothing of its own (a machine under load): the figures say how busy it is, not how
        // the program holds its thread.
        std::printf("\nbench_startup: SKIPPED (exit code %d), the machine held up the empty window's GUI thread "
                    "%.1f ms, over %.1f frame(s) (%.1f ms): too busy to judge the budget (idle creation %.1f ms, "
                    "idle %.1f ms, a tap %.1f ms, not judged)\n",
                    SkipReturnCode, machine, kBusyIdleHoldFrames, kBusyIdleHoldFrames * frame, hold, plain, tapWait);
        return SkipReturnCode;
    }
    // The verdict goes with the figures, on the standard output.
    std::printf("\n");
    bool withinBudget = true;
    auto judge = [&](const char *what, double ms, double frames) {
        if (ms <= frames * frame + machine)
            return;
        std::printf("bench_startup: %s %.1f ms, over %.1f frames (%.1f ms) and the machine's own hold %.1f ms\n",
                    what, ms, frames, frames * frame, machine);
        withinBudget = false;
    };
    judge("idle creation held the GUI thread", hold, kIdleHoldFrames);
    judge("the idle program held the GUI thread", plain, kIdleHoldFrames);
    judge("a tap in the first seconds waited for its page", tapWait, kTapWaitFrames);
    std::printf("bench_startup: %s\n", withinBudget ? "PASSED, within the budget" : "FAILED, over the budget");
    return withinBudget ? 0 : 1;
}
