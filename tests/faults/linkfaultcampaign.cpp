// Link-fault campaign: the back end as the program builds it, against the simulated slave,
// plays seeded random schedules of faults on the serial link at random moments of its work and
// checks after each step what the slave did against what the instrument believes.
//
// A step is one activity (a manual dose, the refill after one, a rinse, a titration, a
// calibration's second point, a direct measurement, or the burette idle at load) with a
// burette of 10, 20 or 50 mL, a stirrer and a backlight level, and one to three faults played
// through the simulator's control lines while it runs: resets behind the open line that boot
// for 0 to 2.6 s, restarts with the line down (half of them followed by a reset as the
// opening's commands arrive), two or three resets within a second, silences of 0.5 to 5 s,
// answers 0 to 4 s late, answers split, garbled or lost, a command lost on its way to the
// slave. Faults at 0 ms are played before the activity's first command. After the step:
//   - a dose that ended as done is what the slave dosed (within 0.5 uL); a run that completed
//     recorded what it commanded and the slave dosed, and no run records more than was dosed;
//     a rinse that ended as done emptied a whole burette (unless a reset was played);
//   - every motion and run has ended within EndsWithinMs of the last fault (RunEndsWithinMs for
//     a titration), done or stopped with its reason given;
//   - within SettledWithinMs the slave holds the instrument's burette size, backlight and
//     stirrer, and its burette is at load and at rest;
//   - no restart is told where no reset or restart was played;
//   - a calibration whose second point saw a reset or a restart has started over, the first
//     point (accepted before the faults) dropped; one that saw none keeps it;
//   - the back end is ready for the next action.
//
//   link_fault_campaign            the fixed rows (schedules a random series finds only in long
//                                  runs), then VANTREL_LINKFAULTS_STEPS steps (default 12) from
//                                  VANTREL_LINKFAULTS_SEED (default 6464); the seed is printed
//   VANTREL_LINKFAULTS_REPLAY="dose 20mL 5.00mL stir=0 backlight=3 clock=1204000 | 1200 restart keep-line 300 | ..."
//                                  plays that one schedule (as a failure prints it; clock=MS,
//                                  the slave's clock as the step began, starts the simulator
//                                  with that clock, --clock-start)
//   VANTREL_LINKFAULTS_VERBOSE=1   the back end's messages on stderr
// A schedule may also hold "set split-delay MS" (the fixed rows do; the random steps do not).
// A setting of another name, a number that is none, an activity or a fault the campaign does
// not know is refused before anything runs, with the names it knows.
#include "appstartup.h"
#include "burettecontroller.h"
#include "campaignoutput.h"
#include "cmeasurementcontext.h"
#include "datamanagerbase.h"
#include "measurementmodel.h"
#include "metercontroller.h"
#include "mspcontroller.h"
#include "phmethod.h"
#include "sandboxfixture.h"
#include "setupmodel.h"
#include "slavesimharness.h"
#include "titrationcontrollerbase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <cstdio>

namespace {

// A motion or a calibration point ends within this of the last fault's end; a titration
// (doses and their waits) within RunEndsWithinMs.
constexpr int EndsWithinMs = 30000;
constexpr int RunEndsWithinMs = 90000;
// The slave holds the instrument's settings and its burette is home within this of the end.
constexpr int SettledWithinMs = 15000;
// A direct measurement gets a reading within this of the last fault's end.
constexpr int ReadingWithinMs = 10000;
// Motions of the simulated burette at this multiple of their speed.
constexpr int TimeScale = 2;

const QStringList Activities = {
    QStringLiteral("dose"),        QStringLiteral("refill"),      QStringLiteral("rinse"),
    QStringLiteral("titration"),   QStringLiteral("calibration"), QStringLiteral("measurement"),
    QStringLiteral("idle"),
};

// The faults a schedule may hold: the simulator's control lines the campaign plays.
const QStringList FaultForms = {
    QStringLiteral("restart [MS]"),          QStringLiteral("restart keep-line [MS] [on KEY]"),
    QStringLiteral("fault silence MS"),      QStringLiteral("fault split N"),
    QStringLiteral("fault garbage N"),       QStringLiteral("fault short KEY"),
    QStringLiteral("fault mute [on|off]"),   QStringLiteral("set answer-delay MS"),
    QStringLiteral("set split-delay MS"),    QStringLiteral("fault lose KEY [N]"),
};
// The simulator's time between the two writes of a split answer, as it starts.
constexpr int SplitDelayMs = 60;

bool knownFault(const QString &command)
{
    static const QRegularExpression known(QStringLiteral(
        "^(restart( \\d+)?|restart keep-line( \\d+)?( on [A-Z]+)?|fault (silence|split|garbage) \\d+"
        "|fault short [A-Z]+|fault lose [A-Z]+( \\d+)?|fault mute( on| off)?|set (answer|split)-delay \\d+)$"));
    return known.match(command).hasMatch();
}

const QStringList Settings = {
    QStringLiteral("VANTREL_LINKFAULTS_STEPS"), QStringLiteral("VANTREL_LINKFAULTS_SEED"),
    QStringLiteral("VANTREL_LINKFAULTS_REPLAY"), QStringLiteral("VANTREL_LINKFAULTS_VERBOSE"),
    QStringLiteral("VANTREL_LINKFAULTS_ROWS"),
};

// Schedules that a random series finds only after many steps, played first in every run but a
// replay: what each one found is named.
struct Row
{
    const char *group; // "resets" or "lost" (a command lost on its way to the slave)
    const char *name;
    const char *schedule;
};
const char *const RowGroups[] = {"resets", "lost"};
const Row Rows[] = {
    // Found at step 8 of seed 8101: the answers matched with the clock of the slave before.
    {"resets", "a restart with the line down, then resets while the new slave boots",
     "idle 50mL 0.83mL stir=0 backlight=3 | 637 restart 760 | 1571 restart keep-line 2286 | 1605 restart keep-line 388"
     " | 1921 restart keep-line 81"},
    // Two resets within a second, the second before the first is told.
    {"resets", "two resets within a second during a dose",
     "dose 20mL 5.00mL stir=0 backlight=3 | 1200 restart keep-line 300 | 1800 restart keep-line 300"},
    // A calibration in progress starts over: the first point, accepted before it, is dropped.
    {"resets", "a reset between two calibration points", "calibration 20mL 1.00mL stir=2 backlight=4 | 300 restart keep-line 600"},
    // Found by five seeds of 120 steps: a reset just after the port opened again, after the
    // opening's answers and before its first probe data (the requests lost told after the first
    // clock).
    {"resets", "a reset right after a reopened port's answers",
     "rinse 50mL 2.65mL stir=0 backlight=5 | 267 restart 676 | 1628 restart keep-line 947"},
    // The same: a reset in a gap whose answers then come 3.8 s late (the answer that tells the
    // requests of the gap lost comes seconds after the first clock).
    {"resets", "a reset in a gap, then answers 3.8 s late",
     "idle 10mL 2.30mL stir=3 backlight=3 | 0 restart keep-line 0 | 2089 restart keep-line 2457 | 3013 fault mute"
     " | 3577 fault mute off | 3871 set answer-delay 3766 | 6770 set answer-delay 0"},
    // The same, made certain by a second half held back for a second: a reset that cuts a split
    // answer, whose half joins the first answer after the boot.
    {"resets", "a reset that cuts a split answer",
     "measurement 20mL 1.62mL stir=0 backlight=1 | 1994 set split-delay 1000 | 1994 fault split 1"
     " | 2400 restart keep-line 2504"},
    // Found at step 3 of seed 5150: two resets told, then a third whose first answer is cut
    // short (no clock); the next clock is above the last one seen, below where the old count
    // was as its request was written.
    {"resets", "a third reset, its first answer cut short",
     "dose 50mL 4.67mL stir=3 backlight=1 | 309 restart keep-line 204 | 717 restart keep-line 108"
     " | 997 restart keep-line 79 | 1082 fault short MG"},
    // Found at step 28 of seed 44021: answers 3 s late still come out during a silence, the
    // link is heard and the titration's first dose goes into the silence, lost; every answer
    // after it whole, on time, the done flag 0, and nothing else is sent.
    {"lost", "a titration's first dose written into a silence",
     "titration 50mL 0.11mL stir=1 backlight=1 | 2732 fault mute | 3542 set answer-delay 3053 | 3988 fault mute off"
     " | 5499 fault silence 3489 | 5627 set answer-delay 0"},
    // A command lost on the way in each flow: the slave never reads it.
    {"lost", "a manual dose lost on the way", "dose 20mL 2.00mL stir=0 backlight=3 | 0 fault lose BDS"},
    {"lost", "the refill after a dose lost on the way", "refill 20mL 1.00mL stir=0 backlight=2 | 0 fault lose BHS"},
    {"lost", "a rinse stroke lost on the way", "rinse 10mL 1.00mL stir=0 backlight=4 | 0 fault lose BES"},
    // Its second dose, away from load, after a first one whose done flag stays set: nothing the
    // slave reports can tell it from a dose carried out between two reports, so it is not sent
    // again and the run stops with the reason.
    {"lost", "a titration dose lost on the way", "titration 20mL 0.11mL stir=2 backlight=3 | 6500 fault lose BDS"},
    {"lost", "a calibration point's stirrer lost on the way", "calibration 20mL 1.00mL stir=3 backlight=2 | 0 fault lose SSS 2"},
};

QStringList messages; // the back end's warnings of the current step
bool verbose = false;

using CampaignOutput::say;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (verbose || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type >= QtWarningMsg && messages.size() < 200)
        messages << message;
}

struct Fault
{
    int atMs = 0;
    QString command; // a control line of the simulator
};

struct Step
{
    QString activity;
    int buretteMl = 20;
    double volumeMl = 1.0;
    int stir = 0; // 0 off, else the speed
    int backlight = 3;
    // The slave's clock as the step began (ms since its power-up), -1 when not known: a replay
    // starts the simulator with it, so that a reset's fall back is what it was.
    qint64 clockMs = -1;
    QList<Fault> faults;

    QString text() const
    {
        QString s = QStringLiteral("%1 %2mL %3mL stir=%4 backlight=%5")
                        .arg(activity).arg(buretteMl).arg(volumeMl, 0, 'f', 2).arg(stir).arg(backlight);
        if (clockMs >= 0)
            s += QStringLiteral(" clock=%1").arg(clockMs);
        for (const Fault &f : faults)
            s += QStringLiteral(" | %1 %2").arg(f.atMs).arg(f.command);
        return s;
    }

    // What is wrong with the schedule's text, empty when it was read.
    static QString parse(const QString &text, Step *step)
    {
        const QStringList parts = text.split(QLatin1Char('|'));
        const QStringList head = parts.value(0).simplified().split(QLatin1Char(' '));
        if (!Activities.contains(head.value(0)))
            return QStringLiteral("unknown activity \"%1\"; the activities are %2")
                .arg(head.value(0), Activities.join(QStringLiteral(", ")));
        static const QRegularExpression form(QStringLiteral(
            "^\\S+ (\\d+)mL (\\d+(\\.\\d+)?)mL stir=(\\d+) backlight=(\\d+)( clock=(\\d+))?$"));
        const QRegularExpressionMatch m = form.match(head.join(QLatin1Char(' ')));
        if (!m.hasMatch() || m.captured(1).toInt() <= 0)
            return QStringLiteral("\"%1\" is not ACTIVITY SIZEmL VOLUMEmL stir=N backlight=N [clock=MS]")
                .arg(parts.value(0).simplified());
        step->activity = head.at(0);
        step->buretteMl = m.captured(1).toInt();
        step->volumeMl = m.captured(2).toDouble();
        step->stir = m.captured(4).toInt();
        step->backlight = m.captured(5).toInt();
        step->clockMs = m.captured(7).isEmpty() ? -1 : m.captured(7).toLongLong();
        for (const QString &part : parts.mid(1)) {
            const QString p = part.simplified();
            const int space = p.indexOf(QLatin1Char(' '));
            bool ok = false;
            const int at = p.left(space).toInt(&ok);
            if (!ok || space < 0 || at < 0)
                return QStringLiteral("\"%1\" is not MS FAULT").arg(p);
            const QString command = p.mid(space + 1);
            if (!knownFault(command))
                return QStringLiteral("unknown fault \"%1\"; the faults are %2").arg(command, FaultForms.join(QStringLiteral(", ")));
            step->faults << Fault{at, command};
        }
        return QString();
    }

    bool resetPlayed() const
    {
        return std::any_of(faults.cbegin(), faults.cend(),
                           [](const Fault &f) { return f.command.startsWith(QLatin1String("restart")); });
    }
};

// How long a fault's effect lasts after it was played.
int lasts(const QString &command)
{
    const QStringList w = command.split(QLatin1Char(' '));
    if (w.value(0) == QLatin1String("restart") && w.value(1) == QLatin1String("keep-line") && w.value(3) == QLatin1String("on"))
        return w.value(2).toInt() + 4500; // armed: its command may come once a line down comes back
    if (w.value(0) == QLatin1String("restart"))
        return w.value(1) == QLatin1String("keep-line") ? w.value(2).toInt() : w.value(1).toInt() + 1500;
    if (w.value(0) == QLatin1String("fault") && w.value(1) == QLatin1String("silence"))
        return w.value(2).toInt();
    if (w.value(0) == QLatin1String("set") && w.value(1) == QLatin1String("answer-delay"))
        return 4000; // answers still on their way at the old delay
    if (w.value(0) == QLatin1String("fault") && w.value(1) == QLatin1String("lose"))
        return 8000; // armed for the next command of its kind (a titration's first dose comes ~5 s in)
    return 500;
}

// How long the activity takes without faults, about (the window the faults are played in).
int activityMs(const Step &s)
{
    const double strokeMs = 10000.0 / TimeScale;
    const double doseMs = 20000.0 / TimeScale * s.volumeMl / s.buretteMl;
    if (s.activity == QLatin1String("dose"))
        return int(doseMs) + 300;
    if (s.activity == QLatin1String("refill"))
        return int(strokeMs * s.volumeMl / s.buretteMl) + 300;
    if (s.activity == QLatin1String("rinse"))
        return int(2 * strokeMs);
    if (s.activity == QLatin1String("titration"))
        return 8000;
    if (s.activity == QLatin1String("calibration"))
        return 4000;
    return 3000;
}

// One random fault, or a cluster of them (two or three resets within a second), from atMs on.
QList<Fault> randomFaults(QRandomGenerator &r, int atMs)
{
    QList<Fault> out;
    switch (r.bounded(10)) {
    case 0:
    case 1:
        out << Fault{atMs, QStringLiteral("restart keep-line %1").arg(r.bounded(2601))};
        break;
    case 2:
        out << Fault{atMs, QStringLiteral("restart %1").arg(300 + r.bounded(2700))};
        // Half of them reset once more as the opening's commands arrive (lost with it).
        if (r.bounded(2))
            out << Fault{atMs, QStringLiteral("restart keep-line %1 on SYSTEM").arg(r.bounded(2601))};
        break;
    case 3:
    case 4: {
        // Two or three resets within a second, as a brown-out that bounces.
        const int n = 2 + int(r.bounded(2));
        int at = atMs;
        for (int i = 0; i < n; ++i) {
            out << Fault{at, QStringLiteral("restart keep-line %1").arg(r.bounded(401))};
            at += 100 + int(r.bounded(1000 / (n - 1) - 100));
        }
        break;
    }
    case 5:
        out << Fault{atMs, QStringLiteral("fault silence %1").arg(500 + r.bounded(4501))};
        break;
    case 6: {
        const int delay = int(r.bounded(4001));
        out << Fault{atMs, QStringLiteral("set answer-delay %1").arg(delay)};
        out << Fault{atMs + 500 + int(r.bounded(3000)), QStringLiteral("set answer-delay 0")};
        break;
    }
    case 7:
        out << Fault{atMs, QStringLiteral("fault split %1").arg(1 + r.bounded(5))};
        break;
    case 8: {
        // Garbled answers, or a command garbled on its way to the slave (the next of its kind).
        static const char *const commands[] = {"BDS", "BES", "BHS", "SH", "SSS"};
        const int kind = int(r.bounded(4));
        out << Fault{atMs, kind == 0   ? QStringLiteral("fault garbage %1").arg(1 + r.bounded(40))
                           : kind == 1 ? QStringLiteral("fault short MG")
                           : kind == 2 ? QStringLiteral("fault short BBG")
                                       : QStringLiteral("fault lose %1").arg(QLatin1String(commands[r.bounded(5)]))};
        break;
    }
    default:
        out << Fault{atMs, QStringLiteral("fault mute")};
        out << Fault{atMs + 200 + int(r.bounded(2300)), QStringLiteral("fault mute off")};
        break;
    }
    return out;
}

Step randomStep(QRandomGenerator &r)
{
    Step s;
    s.activity = Activities.at(int(r.bounded(Activities.size())));
    static const int sizes[] = {10, 20, 50};
    s.buretteMl = sizes[r.bounded(3)];
    const double most = std::min(5.0, s.buretteMl / 2.0);
    s.volumeMl = std::max(0.05, std::round(r.bounded(most) * 100.0) / 100.0);
    s.stir = r.bounded(2) ? 1 + int(r.bounded(5)) : 0;
    s.backlight = 1 + int(r.bounded(5));
    const int window = activityMs(s);
    const int n = 1 + int(r.bounded(3));
    for (int i = 0; i < n; ++i)
        s.faults << randomFaults(r, int(r.bounded(window)));
    std::stable_sort(s.faults.begin(), s.faults.end(), [](const Fault &a, const Fault &b) { return a.atMs < b.atMs; });
    return s;
}

class Campaign
{
public:
    Campaign(AppStartup &startup, SlaveSimHarness &sim)
        : m_sim(sim)
        , m_dm(startup.dataManager())
        , m_tc(startup.titrationController())
        , m_mc(startup.meterController())
        , m_bc(BuretteController::bcPtr())
        , m_link(mspController::mspcPtr())
    {
        QObject::connect(m_tc, &TitrationControllerBase::dispenseStoppedByRestart, m_tc,
                         [this](const QString &m) { m_reasons << QStringLiteral("stopped by restart: ") + m; });
        QObject::connect(m_tc, &TitrationControllerBase::dispenseFailed, m_tc,
                         [this](const QString &m) { m_reasons << QStringLiteral("failed: ") + m; });
        QObject::connect(m_tc, &TitrationControllerBase::dispenseRefused, m_tc,
                         [this](const QString &m) { m_reasons << QStringLiteral("refused: ") + m; });
        QObject::connect(m_tc, &TitrationControllerBase::runStoppedByRestart, m_tc,
                         [this] { m_reasons << QStringLiteral("run stopped by restart"); });
        QObject::connect(m_tc, &TitrationControllerBase::runStopped, m_tc,
                         [this](const QString &m) { m_reasons << QStringLiteral("run stopped: ") + m; });
        QObject::connect(m_tc, &TitrationControllerBase::titrationRefused, m_tc,
                         [this](const QString &m) { m_reasons << QStringLiteral("run refused: ") + m; });
        QObject::connect(m_tc, &TitrationControllerBase::runNotStarted, m_tc,
                         [this](const QString &m) { m_reasons << QStringLiteral("run not started: ") + m; });
        QObject::connect(m_tc, &TitrationController::titrationCompletedSignal, m_tc, [this] {
            m_completed = true;
            m_tc->qmlStopTitration();
        });
        QObject::connect(m_mc, &MeterController::calibrationStoppedByRestart, m_mc,
                         [this] { m_reasons << QStringLiteral("calibration stopped by restart"); });
        QObject::connect(m_mc, &MeterController::measurementRestarted, m_mc,
                         [this] { m_reasons << QStringLiteral("measurement told of a restart"); });
        QObject::connect(m_mc, &MeterController::qmlStableCalibration, m_mc, [this] { m_completed = true; });
        QObject::connect(m_bc, &BuretteController::qmlDispenseCompleted, m_bc, [this] { m_completed = true; });
        QObject::connect(m_bc, &BuretteController::qmlRinseCompleted, m_bc, [this] { m_completed = true; });
        QObject::connect(m_bc, &BuretteController::qmlDispenseWait, m_bc, [this] { m_refilling = true; });
        QObject::connect(m_tc, &TitrationController::signalNewGraphData, m_tc,
                         [this](float volumeUl, float) { m_recordedUl = double(volumeUl); });
        QObject::connect(m_link, &mspController::slaveRestarted, m_link, [this] { ++m_restartsTold; });
        QObject::connect(m_link, &mspController::slaveSettingsWanted, m_link, [this] { ++m_settingsWanted; });
        QObject::connect(m_link, &mspController::mspNewDataSignal, m_link, [this] { ++m_readings; });
    }

    // Plays one step; the failures found, empty when it passed.
    // After a failed step: what the user would do (stop what runs) and a slave set right, so
    // that the next step starts from an instrument at rest.
    void recover()
    {
        m_sim.control(QStringLiteral("set answer-delay 0"));
        m_sim.control(QStringLiteral("set split-delay %1").arg(SplitDelayMs));
        m_sim.control(QStringLiteral("fault clear"));
        m_tc->qmlStopDispense();
        m_tc->qmlStopRinse();
        if (m_tc->isRunActive())
            m_tc->qmlStopTitration();
        m_mc->qmlStopCalibration();
        m_dm->setDeviceMode(QString());
        // A restart of the slave with the line down: every setting is sent again.
        m_sim.control(QStringLiteral("restart 500"));
        (void)QTest::qWaitFor([this] { return ready() && settled(); }, EndsWithinMs);
    }

    QStringList play(const Step &step)
    {
        m_failures.clear();
        if (!prepare(step))
            return m_failures;
        m_reasons.clear();
        m_completed = false;
        m_refilling = false;
        m_restartsTold = 0;
        m_settingsWanted = 0;
        const double dosedBefore = dosedUl();
        const double wasteBefore = m_sim.state(QStringLiteral("waste_ul")).toDouble();
        m_recordedUl = 0;
        const int mark = m_sim.mark();
        if (!prelude(step))
            return m_failures;
        // What the prelude sent has reached the slave: a fault armed now meets the activity's
        // own commands (the control line is quicker than the serial one).
        if (!QTest::qWaitFor([this] { return settled(); }, SettledWithinMs)) {
            fail(QStringLiteral("the slave did not take the settings of the prelude: ") + slaveSettings());
            return m_failures;
        }
        // The faults, each at its moment from the start; those at 0 as the activity begins,
        // before its first command (a command to be lost on the way goes after them).
        QElapsedTimer clock;
        qint64 lastEnd = 0;
        const auto playFault = [&](const Fault &f, qint64 at) {
            const QString reply = m_sim.control(f.command);
            if (!reply.startsWith(QLatin1String("OK")))
                fail(QStringLiteral("the simulator refused \"%1\": %2").arg(f.command, reply));
            lastEnd = std::max(lastEnd, at + lasts(f.command));
        };
        int played = 0;
        for (; played < step.faults.size() && step.faults.at(played).atMs == 0; ++played)
            playFault(step.faults.at(played), 0);
        if (!begin(step))
            return m_failures;
        clock.start();
        for (const Fault &f : step.faults.mid(played)) {
            (void)QTest::qWaitFor([&] { return clock.elapsed() >= f.atMs; }, f.atMs + 1000);
            playFault(f, clock.elapsed());
        }
        (void)QTest::qWaitFor([&] { return clock.elapsed() >= lastEnd; }, int(lastEnd) + 1000);
        m_sim.control(QStringLiteral("set answer-delay 0"));
        if (std::any_of(step.faults.cbegin(), step.faults.cend(),
                        [](const Fault &f) { return f.command.startsWith(QLatin1String("set split-delay")); }))
            m_sim.control(QStringLiteral("set split-delay %1").arg(SplitDelayMs));
        m_sim.control(QStringLiteral("fault clear"));
        finish(step, dosedBefore, wasteBefore, mark);
        if (!m_failures.isEmpty() && verbose) {
            for (const auto &line : m_sim.since(mark))
                std::fprintf(stderr, "sim %lld %s %s\n", line.ms, qPrintable(line.kind), qPrintable(line.text));
        }
        return m_failures;
    }

private:
    void fail(const QString &what) { m_failures << what; }

    // The points of the calibration in progress accepted so far.
    int calibrationPoints() const { return m_mc->measurementContext()->GetResultCount(); }

    double dosedUl() const { return m_sim.state(QStringLiteral("dosed_ul")).toDouble(); }

public:
    // The slave's clock now (ms since its power-up), as it prints it.
    qint64 slaveClock() const
    {
        const QString reply = m_sim.control(QStringLiteral("clock"));
        return reply.section(QLatin1Char('='), 1, 1).section(QLatin1Char(' '), 0, 0).toLongLong();
    }

private:

    bool ready() const
    {
        const int s = m_bc->state();
        return (s == BuretteController::BURETTE_READY || s == BuretteController::BURETTE_IDLE) && !m_tc->isRunActive()
               && !m_tc->isRinsing() && !m_tc->isSlaveSilent();
    }

    int expectedStir() const { return m_dm->qmlStirrerState() ? m_dm->qmlStirSpeed() : 0; }

    QString slaveSettings() const
    {
        QHash<QString, QString> v;
        for (const QString &word : m_sim.control(QStringLiteral("state")).split(QLatin1Char(' '))) {
            const int eq = word.indexOf(QLatin1Char('='));
            if (eq > 0)
                v.insert(word.left(eq), word.mid(eq + 1));
        }
        return QStringLiteral("capacity_ml=%1 backlight=%2 stir=%3 position=%4 busy=%5")
            .arg(v.value(QStringLiteral("capacity_ml")), v.value(QStringLiteral("backlight")),
                 v.value(QStringLiteral("stir")), v.value(QStringLiteral("position")), v.value(QStringLiteral("busy")));
    }

    QString wanted() const
    {
        return QStringLiteral("capacity_ml=%1 backlight=%2 stir=%3 position=2 busy=0")
            .arg(m_dm->buretteSize()).arg(m_dm->tempDisplayBrightness()).arg(expectedStir());
    }

    // Polled no more than every 100 ms: each look is a line in the simulator's transcript.
    bool settled() const
    {
        if (m_lastLook.isValid() && m_lastLook.elapsed() < 100)
            return false;
        m_lastLook.start();
        return slaveSettings() == wanted();
    }

    // The instrument set up as the step wants it, on a slave that agrees, before any fault.
    bool prepare(const Step &step)
    {
        if (!QTest::qWaitFor([this] { return ready(); }, 20000)) {
            fail(QStringLiteral("not ready before the step"));
            return false;
        }
        m_dm->setupModel()->setBuretteSize(step.buretteMl);
        m_dm->setupModel()->setTempDisplayBrightness(step.backlight);
        m_tc->qmlSetDisplayBrightness();
        m_sim.control(QStringLiteral("model %1").arg(step.activity == QLatin1String("calibration")
                                                         ? QStringLiteral("buffer nominal=7.00 group=0")
                                                         : QStringLiteral("acid-base strong=0.01 titrant=0.1 v0=10")));
        m_sim.control(QStringLiteral("sample"));
        if (step.stir > 0) {
            m_tc->qmlSetStirSpeed(step.stir);
            m_tc->qmlStartStirrer();
        } else {
            m_tc->qmlStopStirrer();
        }
        if (!QTest::qWaitFor([this] { return settled(); }, SettledWithinMs)) {
            fail(QStringLiteral("the slave did not take the settings before the step: ") + slaveSettings());
            return false;
        }
        return true;
    }

    // What comes before the faults: a calibration's first point, taken and accepted as its
    // pages run it (the stirrer started with the point and stopped once it is accepted).
    bool prelude(const Step &step)
    {
        if (step.activity != QLatin1String("calibration"))
            return true;
        MeasurementModel *m = m_dm->measurementModel();
        m->setReadMode(QStringLiteral("pH"));
        m->setBufferGroup(QStringLiteral("USA"));
        m->setResolution(0.01f);
        m_dm->setDeviceMode(QStringLiteral("Calibration"));
        m_dm->initiateCalibrationModelFromMeasure();
        m_mc->qmlStartCalibration();
        startCalibrationPoint(step);
        if (!QTest::qWaitFor([this] { return m_completed; }, EndsWithinMs)) {
            fail(QStringLiteral("the first calibration point was not stable within %1 s").arg(EndsWithinMs / 1000));
            return false;
        }
        m_mc->accptCalibration(false);
        if (calibrationPoints() != 1) {
            fail(QStringLiteral("the first calibration point was not accepted: %1 points").arg(calibrationPoints()));
            return false;
        }
        if (step.stir > 0)
            m_tc->qmlStopStirrer();
        m_sim.control(QStringLiteral("model buffer nominal=4.01 group=0"));
        m_completed = false;
        return true;
    }

    // As the calibration page starts a point: the stirrer on at its speed, then the reading.
    void startCalibrationPoint(const Step &step)
    {
        if (step.stir > 0) {
            m_tc->qmlStartStirrer();
            m_tc->qmlSetStirSpeed(step.stir);
        }
        m_mc->qmlStartCalPoint();
    }

    // The activity's part that the faults are played in, from its first command.
    bool begin(const Step &step)
    {
        const QString &a = step.activity;
        if (a == QLatin1String("dose") || a == QLatin1String("refill")) {
            if (!m_tc->qmlStartDispense(float(step.volumeMl))) {
                fail(QStringLiteral("the dose did not start: ") + m_reasons.join(QStringLiteral("; ")));
                return false;
            }
            if (a == QLatin1String("refill")
                && !QTest::qWaitFor([this] { return m_refilling || !m_reasons.isEmpty(); }, EndsWithinMs)) {
                fail(QStringLiteral("the refill did not begin"));
                return false;
            }
        } else if (a == QLatin1String("rinse")) {
            m_dm->setRinseCycles(1);
            m_tc->qmlStartRinse();
        } else if (a == QLatin1String("titration")) {
            setUpPhMethod(m_dm, {QStringLiteral("Equivalence Pt."), 0.12f, 0.0f, 0, 2});
            m_tc->qmlStartTitration();
            if (!m_tc->isRunActive()) {
                fail(QStringLiteral("the titration did not start: ") + m_reasons.join(QStringLiteral("; ")));
                return false;
            }
        } else if (a == QLatin1String("calibration")) {
            // The faults come during the second point.
            startCalibrationPoint(step);
        } else if (a == QLatin1String("measurement")) {
            m_tc->qmlStartMeasure();
        }
        return true;
    }

    void finish(const Step &step, double dosedBefore, double wasteBefore, int mark)
    {
        const QString &a = step.activity;
        const bool motion = a == QLatin1String("dose") || a == QLatin1String("refill") || a == QLatin1String("rinse");
        if (motion || a == QLatin1String("titration")) {
            const int limit = motion ? EndsWithinMs : RunEndsWithinMs;
            if (!QTest::qWaitFor([this] { return m_completed || !m_reasons.isEmpty(); }, limit))
                fail(QStringLiteral("not ended %1 s after the last fault, neither done nor stopped with a reason "
                                    "(burette state %2, run active %3)")
                         .arg(limit / 1000).arg(m_bc->state()).arg(m_tc->isRunActive()));
        } else if (a == QLatin1String("calibration")) {
            if (!QTest::qWaitFor([this] { return m_completed || !m_reasons.isEmpty(); }, EndsWithinMs))
                fail(QStringLiteral("the calibration point neither stable nor stopped with a reason %1 s after the last fault")
                         .arg(EndsWithinMs / 1000));
            // A restart of either kind starts the calibration over: what was accepted before
            // it is dropped. Told once the slave's clock shows it, which may be after the
            // point was stable; a reset the clock cannot tell from the count going on (a slave
            // that had counted for less than the slack) only has the settings sent again.
            if (step.resetPlayed()) {
                const bool startedOver = QTest::qWaitFor([this] {
                    return m_reasons.contains(QStringLiteral("calibration stopped by restart"));
                }, EndsWithinMs);
                if (!startedOver && m_settingsWanted == 0)
                    fail(QStringLiteral("the calibration did not start over %1 s after the slave restarted")
                             .arg(EndsWithinMs / 1000));
                if (startedOver && calibrationPoints() != 0)
                    fail(QStringLiteral("the calibration kept %1 point(s) accepted before the slave restarted")
                             .arg(calibrationPoints()));
            } else if (calibrationPoints() != 1) {
                fail(QStringLiteral("the calibration holds %1 points, not the one accepted before the faults")
                         .arg(calibrationPoints()));
            }
            m_mc->qmlStopCalibration();
            m_dm->setDeviceMode(QString());
        } else if (a == QLatin1String("measurement")) {
            const int before = m_readings;
            if (!QTest::qWaitFor([&] { return m_readings >= before + 4; }, ReadingWithinMs))
                fail(QStringLiteral("the measurement got no readings %1 s after the last fault").arg(ReadingWithinMs / 1000));
            const bool stirring = m_dm->qmlStirrerState();
            const int speed = m_dm->qmlStirSpeed();
            m_tc->qmlStopMeasure();
            // The measurement page leaves the stirrer as it found it.
            if (stirring) {
                m_tc->qmlSetStirSpeed(speed);
                m_tc->qmlStartStirrer();
            }
        }
        if (!QTest::qWaitFor([this] { return ready(); }, EndsWithinMs))
            fail(QStringLiteral("not ready for the next action (burette state %1, run active %2, rinsing %3, silent %4)")
                     .arg(m_bc->state()).arg(m_tc->isRunActive()).arg(m_tc->isRinsing()).arg(m_tc->isSlaveSilent()));
        if (!QTest::qWaitFor([this] { return settled(); }, SettledWithinMs))
            fail(QStringLiteral("the slave is not as the instrument has it %1 s after the end: %2, the instrument: %3")
                     .arg(SettledWithinMs / 1000).arg(slaveSettings(), wanted()));
        if (!step.resetPlayed()) {
            if (m_restartsTold > 0)
                fail(QStringLiteral("a restart was told where none was played"));
            for (const QString &r : m_reasons) {
                if (r.contains(QLatin1String("restart")))
                    fail(QStringLiteral("restart text with no reset played: ") + r);
            }
        }
        const double dosed = dosedUl() - dosedBefore;
        const bool stopped = std::any_of(m_reasons.cbegin(), m_reasons.cend(), [](const QString &r) {
            return !r.startsWith(QLatin1String("measurement"));
        });
        if (a == QLatin1String("dose") || a == QLatin1String("refill")) {
            const bool doseStopped = std::any_of(m_reasons.cbegin(), m_reasons.cend(), [](const QString &r) {
                return !r.endsWith(QLatin1String(": refill"));
            });
            if (!doseStopped && std::abs(dosed - step.volumeMl * 1000.0) > 0.5)
                fail(QStringLiteral("the dose ended as done, the slave dosed %1 uL of %2 uL")
                         .arg(dosed, 0, 'f', 1).arg(step.volumeMl * 1000.0, 0, 'f', 1));
            if (doseStopped && dosed > step.volumeMl * 1000.0 + 0.5)
                fail(QStringLiteral("the slave dosed %1 uL, more than the %2 uL asked").arg(dosed, 0, 'f', 1).arg(step.volumeMl * 1000.0));
        } else if (a == QLatin1String("titration")) {
            int commanded = 0;
            for (const auto &line : m_sim.since(mark, QStringLiteral("RX"))) {
                if (line.text.startsWith(QLatin1String("BDS ")))
                    commanded += line.text.mid(4).toInt();
            }
            if (m_completed && !stopped && (std::abs(dosed - m_recordedUl) > 0.5 || std::abs(commanded - m_recordedUl) > 0.5))
                fail(QStringLiteral("the run recorded %1 uL, commanded %2 uL, the slave dosed %3 uL")
                         .arg(m_recordedUl, 0, 'f', 1).arg(commanded).arg(dosed, 0, 'f', 1));
            if (m_recordedUl > dosed + 0.5)
                fail(QStringLiteral("the run recorded %1 uL, the slave dosed %2 uL").arg(m_recordedUl, 0, 'f', 1).arg(dosed, 0, 'f', 1));
        } else if (a != QLatin1String("titration") && dosed > 0.5) {
            fail(QStringLiteral("the slave dosed %1 uL with no dose asked").arg(dosed, 0, 'f', 1));
        }
        // A rinse told complete emptied a whole burette to waste (a reset may cut its stroke, and
        // one the link cannot tell goes on as if it had not).
        if (a == QLatin1String("rinse") && m_completed && !stopped && !step.resetPlayed()) {
            const double waste = m_sim.state(QStringLiteral("waste_ul")).toDouble() - wasteBefore;
            if (std::abs(waste - step.buretteMl * 1000.0) > 0.5)
                fail(QStringLiteral("the rinse ended as done, the slave emptied %1 uL of a %2 mL burette")
                         .arg(waste, 0, 'f', 1).arg(step.buretteMl));
        }
    }

    SlaveSimHarness &m_sim;
    DataManagerBase *m_dm;
    TitrationControllerBase *m_tc;
    MeterController *m_mc;
    BuretteController *m_bc;
    mspController *m_link;
    QStringList m_failures;
    QStringList m_reasons;
    bool m_completed = false;
    bool m_refilling = false;
    int m_restartsTold = 0;
    int m_settingsWanted = 0; // a reset the link could not tell: the settings sent again
    int m_readings = 0;
    double m_recordedUl = 0; // the run's last recorded volume
    mutable QElapsedTimer m_lastLook;
};

// A whole number from the environment, `fallback` when the variable is not set; false when it is
// set to something else.
bool numberSetting(const char *name, qint64 fallback, qint64 *out)
{
    if (!qEnvironmentVariableIsSet(name)) {
        *out = fallback;
        return true;
    }
    bool ok = false;
    *out = qEnvironmentVariable(name).trimmed().toLongLong(&ok);
    if (!ok || *out < 0)
        say(QStringLiteral("FAIL %1=\"%2\" is no whole number").arg(QLatin1String(name), qEnvironmentVariable(name)));
    return ok && *out >= 0;
}

// What is played: a name for its failure lines (the seed and step, the row, or the replay) and
// the schedule.
struct Play
{
    QString label;
    Step step;
};

int campaign()
{
    verbose = qEnvironmentVariableIsSet("VANTREL_LINKFAULTS_VERBOSE");
    qInstallMessageHandler(collect);
    const QString unknown = CampaignOutput::refusalOfUnknownSettings(QStringLiteral("VANTREL_LINKFAULTS_"), Settings);
    if (!unknown.isEmpty()) {
        say(unknown);
        return 2;
    }
    const QString replay = qEnvironmentVariable("VANTREL_LINKFAULTS_REPLAY");
    qint64 seedSetting = 0;
    qint64 steps = 0;
    if (!numberSetting("VANTREL_LINKFAULTS_SEED", 6464, &seedSetting) || seedSetting > 0xffffffffLL
        || !numberSetting("VANTREL_LINKFAULTS_STEPS", 12, &steps))
        return 2;
    const quint32 seed = quint32(seedSetting);
    // The rows and the replay are read before anything runs: a schedule that cannot be played
    // is refused at once.
    QList<Play> fixed;
    if (!replay.isEmpty()) {
        Play p{QStringLiteral("replay"), {}};
        const QString error = Step::parse(replay, &p.step);
        if (!error.isEmpty()) {
            say(QStringLiteral("FAIL cannot read the schedule: %1: %2").arg(error, replay));
            return 2;
        }
        fixed << p;
    } else {
        // VANTREL_LINKFAULTS_ROWS: the fixed rows of one group only, "none" for none.
        const QString group = qEnvironmentVariable("VANTREL_LINKFAULTS_ROWS", QStringLiteral("all"));
        const QStringList groups = QStringList{QStringLiteral("all"), QStringLiteral("none")}
            + QStringList(std::begin(RowGroups), std::end(RowGroups));
        if (!groups.contains(group)) {
            say(QStringLiteral("FAIL VANTREL_LINKFAULTS_ROWS=\"%1\" is none of %2").arg(group, groups.join(QStringLiteral(", "))));
            return 2;
        }
        for (const Row &row : Rows) {
            if (group != QLatin1String("all") && group != QLatin1String(row.group))
                continue;
            Play p{QStringLiteral("row \"%1\"").arg(QLatin1String(row.name)), {}};
            const QString error = Step::parse(QLatin1String(row.schedule), &p.step);
            if (!error.isEmpty()) {
                say(QStringLiteral("FAIL cannot read the %1: %2").arg(p.label, error));
                return 2;
            }
            fixed << p;
        }
    }
    SandboxFixture sandbox;
    if (!sandbox.isValid()) {
        say(QStringLiteral("FAIL the sandbox root was not made"));
        return 1;
    }
    SlaveSimHarness sim(sandbox.root());
    QStringList simArguments = {QStringLiteral("--time-scale"), QString::number(TimeScale), QStringLiteral("--noise"),
                                QStringLiteral("0.005"), QStringLiteral("--seed"), QString::number(seed)};
    // A replay plays its step on a slave whose clock is as old as it was then.
    if (!replay.isEmpty() && fixed.first().step.clockMs >= 0)
        simArguments << QStringLiteral("--clock-start") << QString::number(fixed.first().step.clockMs);
    if (!sim.start(simArguments)) {
        say(QStringLiteral("FAIL the simulated slave did not start"));
        return 1;
    }
    sim.control(QStringLiteral("set tau 0.3"));
    AppStartup startup;
    if (!startup.openDatabase()) {
        say(QStringLiteral("FAIL the database did not open"));
        return 1;
    }
    startup.createBackEnd();
    DataManagerBase *dm = startup.dataManager();
    if (!QTest::qWaitFor([dm] { return !dm->mspVersion().isEmpty(); }, 20000)) {
        say(QStringLiteral("FAIL the slave's identity did not come"));
        return 1;
    }
    // The link is up: the slave's clock has been read (the first step may be at once).
    mspController *link = mspController::mspcPtr();
    int readings = 0;
    QObject::connect(link, &mspController::mspNewDataSignal, link, [&readings] { ++readings; });
    if (!QTest::qWaitFor([&readings] { return readings >= 4; }, 20000)) {
        say(QStringLiteral("FAIL no probe data from the slave"));
        return 1;
    }
    Campaign c(startup, sim);
    QRandomGenerator random(seed);
    const int randomSteps = replay.isEmpty() ? int(steps) : 0;
    const int total = fixed.size() + randomSteps;
    if (replay.isEmpty())
        say(QStringLiteral("link-fault campaign: %1 fixed rows, then seed %2, %3 steps").arg(fixed.size()).arg(seed).arg(steps));
    QElapsedTimer clock;
    clock.start();
    int failed = 0;
    for (int i = 0; i < total; ++i) {
        Play play = i < fixed.size()
            ? fixed.at(i)
            : Play{QStringLiteral("seed %1 step %2").arg(seed).arg(i - fixed.size() + 1), randomStep(random)};
        if (play.step.clockMs < 0)
            play.step.clockMs = c.slaveClock();
        const Step &step = play.step;
        messages.clear();
        say(QStringLiteral("%1: %2").arg(play.label, step.text()));
        const QStringList failures = c.play(step);
        if (failures.isEmpty())
            continue;
        ++failed;
        for (const QString &f : failures)
            say(QStringLiteral("FAIL %1: %2").arg(play.label, f));
        say(QStringLiteral("  replay: VANTREL_LINKFAULTS_REPLAY=\"%1\"").arg(step.text()));
        for (const QString &m : messages) {
            if (m.startsWith(QLatin1String("Slave link")) || m.startsWith(QLatin1String("Burette"))
                || m.startsWith(QLatin1String("Titration")))
                say(QStringLiteral("  | ") + m);
        }
        c.recover();
    }
    say(QStringLiteral("%1 in %2 s, %3 of %4 steps failed: %5")
            .arg(failed ? QStringLiteral("FAILED") : QStringLiteral("PASSED"))
            .arg(clock.elapsed() / 1000).arg(failed).arg(total)
            .arg(replay.isEmpty() ? QStringLiteral("%1 fixed rows, seed %2").arg(fixed.size()).arg(seed)
                                  : QStringLiteral("replay")));
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    return campaign();
}
