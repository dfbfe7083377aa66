// Link-fault campaign: the back end as the program builds it, against the simulated slave,
// plays seeded random schedules of faults on the serial link at random moments of its work and
// checks after each step what the slave did against what the instrument believes.
//
// A step is one activity (a manual dose, the refill after one, a continuous dispense, a rinse,
// a titration, a calibration's second point, a direct measurement, the brightness page setting
// the backlight, or the burette idle at load) with a burette of 10, 20 or 50 mL, a stirrer and
// a backlight level, and one to three faults played through the simulator's control lines
// while it runs: resets behind the open line that boot for 0 to 2.6 s, restarts with the line
// down (half of them followed by a reset as the opening's commands arrive), two or three resets
// within a second, silences of 0.5 to 5 s, answers 0 to 4 s late, answers split, garbled or
// lost, a command lost on its way to the slave once or up to five times in a row. A motion may
// also have the burette page's Stop tapped ("tap stop", a continuous dispense's release), with
// the stop lost on the way before it, or tapped as the motion is given up ("tap stop on
// give-up [MS]", its command lost past its resends). Faults at 0 ms are played before the
// activity's first command. After the step:
//   - a dose that ended as done is what the slave dosed (within 0.5 uL); a run that completed
//     recorded what it commanded and the slave dosed, and no run records more than was dosed;
//     a rinse that ended as done emptied a whole burette (unless a reset was played);
//   - after a Stop the burette moves no longer than StopWithinMs at its speed (longer by what a
//     fault played about then lasts, and by StopResendMs for each "SH" lost past the first); a
//     motion given up as Stop was tapped is told as failed;
//   - every motion and run has ended within EndsWithinMs of the last fault (RunEndsWithinMs for
//     a titration), done or stopped with its reason given;
//   - within SettledWithinMs the slave holds the instrument's burette size, backlight and
//     stirrer, and its burette is at load and at rest, but for a stirrer speed or a backlight
//     that the instrument tells not taken (it tells none that the slave holds); one not taken
//     is taken at the flow's next step (the next calibration point, the run's doses, the
//     brightness page's next tap);
//   - no restart is told where no reset or restart was played;
//   - a calibration whose second point saw a reset or a restart has started over, the first
//     point (accepted before the faults) dropped; one that saw none keeps it;
//   - the back end is ready for the next action.
//
//   link_fault_campaign            the fixed rows (schedules a random series finds only in long
//                                  runs), then VANTREL_LINKFAULTS_STEPS steps (default 12) from
//                                  VANTREL_LINKFAULTS_SEED (default 6464); the seed is printed,
//                                  and at the end the faults played, by kind
//   VANTREL_LINKFAULTS_REPLAY="dose 20mL 5.00mL stir=0 backlight=3 clock=1204000 | 1200 restart keep-line 300 | ..."
//                                  plays that one schedule (as a failure prints it; clock=MS,
//                                  the slave's clock as the step began, starts the simulator
//                                  with that clock, --clock-start)
//   VANTREL_LINKFAULTS_VERBOSE=1   the back end's messages on stderr, and after a Stop what the
//                                  burette moved against its bound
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
#include <QTimer>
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
// A stop the burette does not show is sent again every StopResendMs (every other step of the
// burette controller), so the slave reads it within StopResendMs of the tap or of the end of a
// fault that kept it from reading, and each "SH" lost on the way costs one period more. After
// a Stop tap the burette moves no longer than StopWithinMs at its speed (longer by what a fault
// played about then lasts): one stop lost, with a period to spare (a step or the simulator's
// timer late on a loaded machine); each further "SH" lost adds StopResendMs.
constexpr int StopWithinMs = 1500;
constexpr int StopResendMs = 500;
// Motions of the simulated burette at this multiple of their speed.
constexpr int TimeScale = 2;

const QStringList Activities = {
    QStringLiteral("dose"),        QStringLiteral("refill"),      QStringLiteral("rinse"),
    QStringLiteral("titration"),   QStringLiteral("calibration"), QStringLiteral("measurement"),
    QStringLiteral("idle"),        QStringLiteral("dispense"),    QStringLiteral("brightness"),
};
// The activities a Stop tap ends (the burette page's Stop), and those of them a lost command
// can make give up.
const QStringList Stoppable = {QStringLiteral("dose"), QStringLiteral("refill"), QStringLiteral("rinse"),
                               QStringLiteral("dispense")};
const QStringList GivesUp = {QStringLiteral("dose"), QStringLiteral("rinse"), QStringLiteral("dispense")};

// The faults a schedule may hold: the simulator's control lines the campaign plays.
const QStringList FaultForms = {
    QStringLiteral("restart [MS]"),          QStringLiteral("restart keep-line [MS] [on KEY]"),
    QStringLiteral("fault silence MS"),      QStringLiteral("fault split N"),
    QStringLiteral("fault garbage N"),       QStringLiteral("fault short KEY"),
    QStringLiteral("fault mute [on|off]"),   QStringLiteral("set answer-delay MS"),
    QStringLiteral("set split-delay MS"),    QStringLiteral("fault lose KEY [N]"),
    QStringLiteral("tap stop"),              QStringLiteral("tap stop on give-up [MS]"),
};
// The simulator's time between the two writes of a split answer, as it starts.
constexpr int SplitDelayMs = 60;

bool knownFault(const QString &command)
{
    static const QRegularExpression known(QStringLiteral(
        "^(restart( \\d+)?|restart keep-line( \\d+)?( on [A-Z]+)?|fault (silence|split|garbage) \\d+"
        "|fault short [A-Z]+|fault lose [A-Z]+( \\d+)?|fault mute( on| off)?|set (answer|split)-delay \\d+"
        "|tap stop|tap stop on give-up( \\d+)?)$"));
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
    // Found at step 95 of seed 33161: a silence of 3.9 s on a slave up for 2.4 s, then answers 3 s
    // late, no reset: its clocks are those of a slave that reset as the silence began and
    // answers at once. The backlight it still holds tells it did not power up.
    {"resets", "answers 3 s late after a silence, on a slave younger at it than that",
     "dose 10mL 3.45mL stir=0 backlight=2 clock=300 | 554 fault silence 3916 | 1184 fault split 4 | 1332 fault lose SH 3"
     " | 1339 tap stop | 2138 set answer-delay 2998 | 5185 set answer-delay 0"},
    // The same with the burette away from load until the answers come on time again: the
    // backlight asked back is what tells.
    {"resets", "answers 3 s late after a silence, on a slave younger at it than that, dispensing",
     "dispense 50mL 4.00mL stir=0 backlight=2 clock=300 | 554 fault silence 3916 | 2138 set answer-delay 2998"
     " | 9185 set answer-delay 0 | 12000 tap stop"},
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
    // The refill's homing and its three retries all lost: the refill fails, told, the burette
    // away from load as the instrument says (seed 58219 step 21: one homing lost in a
    // silence, the three after it lost on the way).
    {"lost", "the refill's homing lost four times",
     "refill 20mL 1.00mL stir=0 backlight=2 | 0 fault lose BHS | 0 fault lose SH 3"},
    {"lost", "a rinse stroke lost on the way", "rinse 10mL 1.00mL stir=0 backlight=4 | 0 fault lose BES"},
    // Its second dose, away from load, after a first one whose done flag stays set: nothing the
    // slave reports can tell it from a dose carried out between two reports, so it is not sent
    // again and the run stops with the reason.
    {"lost", "a titration dose lost on the way", "titration 20mL 0.11mL stir=2 backlight=3 | 6500 fault lose BDS"},
    {"lost", "a calibration point's stirrer lost on the way", "calibration 20mL 1.00mL stir=3 backlight=2 | 0 fault lose SSS 2"},
    // A stop the slave never reads while the burette moves: sent again until the burette shows
    // it stopped (the motion ran to its end: the whole burette, the whole dose).
    {"lost", "a continuous dispense's stop lost on the way",
     "dispense 20mL 4.00mL stir=0 backlight=3 | 0 fault lose SH | 1000 tap stop"},
    {"lost", "a dose's stop lost on the way", "dose 20mL 10.00mL stir=0 backlight=3 | 0 fault lose SH | 1500 tap stop"},
    // Seed 77773 step 88 with one loss more: Stop tapped in a silence, and the stop lost three
    // times once it ends (the resends after a silence, every other step, each a period later).
    {"lost", "a stop lost three times after a silence",
     "dispense 20mL 4.00mL stir=0 backlight=3 | 500 fault silence 1500 | 500 fault lose SH 3 | 1000 tap stop"},
    // Stop tapped as a dose lost past its resends is given up: the failure is told.
    {"lost", "Stop tapped as a lost dose fails",
     "dose 20mL 2.00mL stir=0 backlight=3 | 0 fault lose BDS 4 | 0 tap stop on give-up"},
    // A setting lost past its resends: told, and taken at the flow's next step (the next
    // calibration point, the run's next dose, the settings page setting it again).
    {"lost", "a calibration point's stirrer lost five times",
     "calibration 20mL 1.00mL stir=3 backlight=2 | 0 fault lose SSS 5"},
    {"lost", "a titration's stirrer speed lost four times", "titration 20mL 0.11mL stir=2 backlight=3 | 0 fault lose SSS 4"},
    {"lost", "a backlight lost four times", "brightness 20mL 1.00mL stir=0 backlight=4 | 0 fault lose BLS 4"},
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
            if (command.startsWith(QLatin1String("tap ")) && !Stoppable.contains(step->activity))
                return QStringLiteral("\"%1\" in the activity %2: a Stop is tapped in %3 only")
                    .arg(command, step->activity, Stoppable.join(QStringLiteral(", ")));
            if (command == QLatin1String("tap stop") && at == 0)
                return QStringLiteral("\"%1\": a Stop is tapped once the activity has begun, after 0 ms").arg(p);
            step->faults << Fault{at, command};
        }
        if (step->activity == QLatin1String("dispense") && !step->stopTapped())
            return QStringLiteral("a dispense needs its release, a \"tap stop\"");
        return QString();
    }

    // A Stop tapped at a moment of its own ("tap stop"), not at a give-up.
    bool stopTapped() const
    {
        return std::any_of(faults.cbegin(), faults.cend(), [](const Fault &f) { return f.command == QLatin1String("tap stop"); });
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
    if (w.value(0) == QLatin1String("tap"))
        return 0;
    return 500;
}

// The simulated drive: a dose moves a whole burette in 20 s, an empty stroke (a continuous
// dispense, a rinse) or a homing in 10 s, at TimeScale times that speed.
constexpr double DoseBuretteMs = 20000.0 / TimeScale;
constexpr double StrokeBuretteMs = 10000.0 / TimeScale;

// A continuous dispense is released when it has dispensed the step's volume, about.
int releaseMs(const Step &s)
{
    return std::max(100, int(StrokeBuretteMs * s.volumeMl / s.buretteMl));
}

// How long the activity takes without faults, about (the window the faults are played in).
int activityMs(const Step &s)
{
    const double strokeMs = StrokeBuretteMs;
    const double doseMs = DoseBuretteMs * s.volumeMl / s.buretteMl;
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
    if (s.activity == QLatin1String("dispense"))
        return releaseMs(s) + 300;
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
        // A command lost once, or up to five times in a row (past its resends).
        static const char *const commands[] = {"BDS", "BES", "BHS", "SH", "SSS", "BLS"};
        const int kind = int(r.bounded(4));
        if (kind < 3) {
            out << Fault{atMs, kind == 0   ? QStringLiteral("fault garbage %1").arg(1 + r.bounded(40))
                               : kind == 1 ? QStringLiteral("fault short MG")
                                           : QStringLiteral("fault short BBG")};
            break;
        }
        const QString command = QLatin1String(commands[r.bounded(6)]);
        const int times = r.bounded(3) ? 1 : 2 + int(r.bounded(4));
        out << Fault{atMs, times == 1 ? QStringLiteral("fault lose %1").arg(command)
                                      : QStringLiteral("fault lose %1 %2").arg(command).arg(times)};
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
    // The burette page's Stop: a dispense's release, or a Stop tapped in a third of the other
    // motions; half of them with the stop lost on the way once or more ("SH" lost as the burette
    // moves), played before the tap.
    if (Stoppable.contains(s.activity)) {
        const bool release = s.activity == QLatin1String("dispense");
        if (release || r.bounded(3) == 0) {
            const int at = release ? releaseMs(s) : 100 + int(r.bounded(window));
            if (r.bounded(2)) {
                const int times = 1 + int(r.bounded(3));
                const int lostAt = int(r.bounded(at));
                s.faults << Fault{lostAt, times == 1 ? QStringLiteral("fault lose SH")
                                                     : QStringLiteral("fault lose SH %1").arg(times)};
            }
            s.faults << Fault{at, QStringLiteral("tap stop")};
        }
    }
    // A sixth of the motions that can give up: the command lost past its resends, and Stop
    // tapped as the motion is given up (at once, or up to 0.6 s later).
    if (GivesUp.contains(s.activity) && r.bounded(6) == 0) {
        const QString command = s.activity == QLatin1String("dose") ? QStringLiteral("BDS") : QStringLiteral("BES");
        s.faults << Fault{0, QStringLiteral("fault lose %1 %2").arg(command).arg(4 + int(r.bounded(2)))};
        const int after = r.bounded(2) ? 0 : int(r.bounded(601));
        s.faults << Fault{0, after ? QStringLiteral("tap stop on give-up %1").arg(after) : QStringLiteral("tap stop on give-up")};
    }
    std::stable_sort(s.faults.begin(), s.faults.end(), [](const Fault &a, const Fault &b) { return a.atMs < b.atMs; });
    return s;
}

// The faults played, by kind, as the campaign prints them at its end (and docs/testing.md's
// tables copy them).
struct Tally
{
    int resets = 0;        // restart keep-line
    int restarts = 0;      // restart with the line down
    int openingResets = 0; // restart keep-line MS on KEY: a reset as the opening's commands arrive
    int silences = 0, lateAnswers = 0, splits = 0, garbled = 0, cutShort = 0, mutes = 0;
    int lost = 0, lostRepeatedly = 0; // fault lose, and those of more than one in a row
    int stops = 0, stopsLost = 0, stopsAtGiveUp = 0;

    void add(const Step &step)
    {
        bool stopLost = false;
        for (const Fault &f : step.faults) {
            const QStringList w = f.command.split(QLatin1Char(' '));
            const QString &c = f.command;
            if (c.startsWith(QLatin1String("restart keep-line")))
                ++(w.value(3) == QLatin1String("on") ? openingResets : resets);
            else if (w.value(0) == QLatin1String("restart"))
                ++restarts;
            else if (c.startsWith(QLatin1String("fault silence")))
                ++silences;
            else if (c.startsWith(QLatin1String("set answer-delay")) && w.value(2).toInt() > 0)
                ++lateAnswers;
            else if (c.startsWith(QLatin1String("fault split")))
                ++splits;
            else if (c.startsWith(QLatin1String("fault garbage")))
                ++garbled;
            else if (c.startsWith(QLatin1String("fault short")))
                ++cutShort;
            else if (c == QLatin1String("fault mute") || c == QLatin1String("fault mute on"))
                ++mutes;
            else if (c.startsWith(QLatin1String("fault lose"))) {
                ++lost;
                lostRepeatedly += w.value(3).toInt() > 1 ? 1 : 0;
                stopLost = stopLost || w.value(2) == QLatin1String("SH");
            } else if (c == QLatin1String("tap stop"))
                ++stops;
            else if (c.startsWith(QLatin1String("tap stop on give-up")))
                ++stopsAtGiveUp;
        }
        stopsLost += stopLost && step.stopTapped() ? 1 : 0;
    }

    QString text() const
    {
        return QStringLiteral("%1 resets behind the line, %2 restarts with the line down (%3 followed by a reset at "
                              "the opening), %4 silences, %5 late answers, %6 split, %7 garbled, %8 cut short, "
                              "%9 mutes, ")
                   .arg(resets).arg(restarts).arg(openingResets).arg(silences).arg(lateAnswers).arg(splits)
                   .arg(garbled).arg(cutShort).arg(mutes)
               + QStringLiteral("%1 commands lost (%2 more than once in a row), %3 stops tapped (%4 with the stop "
                                "lost on the way), %5 stops tapped at a give-up")
                     .arg(lost).arg(lostRepeatedly).arg(stops).arg(stopsLost).arg(stopsAtGiveUp);
    }
};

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
            m_stirrerTakenAtEnd = !m_tc->isStirrerNotTaken();
            m_tc->qmlStopTitration();
        });
        // Stop tapped as the burette controller gives up a motion (it sends the burette home to
        // tell the failure there).
        m_giveUpWatch.setInterval(2);
        QObject::connect(&m_giveUpWatch, &QTimer::timeout, m_tc, [this] {
            if (m_stopped) {
                m_giveUpWatch.stop(); // Stop was tapped before anything was given up
                return;
            }
            if (m_bc->state() != BuretteController::BURETTE_END_HOME)
                return;
            m_giveUpWatch.stop();
            m_gaveUp = true;
            QTimer::singleShot(m_giveUpDelayMs, m_tc, [this] { tapStop(); });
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
    // After a failed step, or one that left the burette away from load as told: what the user
    // would do (stop what runs) and a slave set right, so that the next step starts from an
    // instrument at rest.
    void recover()
    {
        m_sim.control(QStringLiteral("set answer-delay 0"));
        m_sim.control(QStringLiteral("set split-delay %1").arg(SplitDelayMs));
        m_sim.control(QStringLiteral("fault clear"));
        m_giveUpWatch.stop();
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
        m_homingsLostTold = false;
        m_settingsWanted = 0;
        m_activity = step.activity;
        m_stopped = false;
        m_gaveUp = false;
        m_stirrerTakenAtEnd = true;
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
            if (f.command == QLatin1String("tap stop")) {
                tapStop();
                return;
            }
            if (f.command.startsWith(QLatin1String("tap stop on give-up"))) {
                m_giveUpDelayMs = f.command.section(QLatin1Char(' '), 4, 4).toInt();
                m_giveUpWatch.start();
                return;
            }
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
        m_stepClock.start();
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
        m_giveUpWatch.stop();
        if (m_failures.isEmpty() && m_homingsLostTold) {
            recover();
            m_homingsLostTold = false;
        }
        if (!m_failures.isEmpty() && verbose) {
            for (const auto &line : m_sim.since(mark))
                std::fprintf(stderr, "sim %lld %s %s\n", line.ms, qPrintable(line.kind), qPrintable(line.text));
        }
        return m_failures;
    }

private:
    void fail(const QString &what) { m_failures << what; }

    // The burette page's Stop, once a step: what the burette has moved so far is noted.
    void tapStop()
    {
        if (m_stopped)
            return;
        m_stopped = true;
        m_stopAtMs = m_stepClock.isValid() ? int(m_stepClock.elapsed()) : 0;
        m_movedAtStop = movedUl();
        if (m_activity == QLatin1String("rinse"))
            m_tc->qmlStopRinse();
        else
            m_tc->qmlStopDispense();
    }

    // What the piston has pushed out, to the sample or to waste.
    double movedUl() const { return dosedUl() + m_sim.state(QStringLiteral("waste_ul")).toDouble(); }

    // How long the burette may go on after a Stop tapped at tapMs: StopWithinMs, longer by what
    // a fault played before it or just after lasts (a lost stop is the fault the bound is for),
    // and by StopResendMs for each "SH" lost past the first.
    static int stopAllowanceMs(const Step &s, int tapMs)
    {
        int stopsLost = 0;
        for (const Fault &f : s.faults) {
            const QStringList w = f.command.split(QLatin1Char(' '));
            if (w.value(0) == QLatin1String("fault") && w.value(1) == QLatin1String("lose") && w.value(2) == QLatin1String("SH"))
                stopsLost += w.size() > 3 ? w.value(3).toInt() : 1;
        }
        qint64 until = tapMs + StopWithinMs;
        for (int i = 0; i < s.faults.size(); ++i) {
            const Fault &f = s.faults.at(i);
            if (f.command.startsWith(QLatin1String("fault lose")) || f.command.startsWith(QLatin1String("tap"))
                || f.atMs > tapMs + StopWithinMs)
                continue;
            // Answers muted or late last until the schedule ends them.
            QString end;
            if (f.command == QLatin1String("fault mute") || f.command == QLatin1String("fault mute on"))
                end = QStringLiteral("fault mute off");
            else if (f.command.startsWith(QLatin1String("set answer-delay")))
                end = QStringLiteral("set answer-delay 0");
            qint64 endAt = f.atMs;
            for (int j = i + 1; !end.isEmpty() && j < s.faults.size(); ++j) {
                if (s.faults.at(j).command == end) {
                    endAt = s.faults.at(j).atMs;
                    break;
                }
            }
            until = std::max<qint64>(until, endAt + lasts(f.command) + StopWithinMs);
        }
        return int(until - tapMs) + StopResendMs * std::max(0, stopsLost - 1);
    }

    // The flow's next step after a setting the slave did not take: the calibration's next point
    // (accepted, the next one started as its page does), the settings page setting the
    // brightness again. It must ask for the setting again, and the slave take it.
    void nextStepAsksAgain(const Step &step)
    {
        if (step.activity == QLatin1String("calibration")) {
            m_mc->accptCalibration(false);
            startCalibrationPoint(step);
        } else if (step.activity == QLatin1String("brightness")) {
            m_tc->qmlSetDisplayBrightness();
        } else {
            return;
        }
        if (!QTest::qWaitFor([this] { return settled() && !m_tc->isStirrerNotTaken() && !m_tc->isBacklightNotTaken(); },
                             SettledWithinMs))
            fail(QStringLiteral("a setting not taken was not taken at the flow's next step either: %1, the instrument: %2 "
                                "(stirrer not taken %3, backlight not taken %4)")
                     .arg(slaveSettings(), wanted()).arg(m_tc->isStirrerNotTaken()).arg(m_tc->isBacklightNotTaken()));
    }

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

    QHash<QString, QString> slaveState() const
    {
        QHash<QString, QString> v;
        for (const QString &word : m_sim.control(QStringLiteral("state")).split(QLatin1Char(' '))) {
            const int eq = word.indexOf(QLatin1Char('='));
            if (eq > 0)
                v.insert(word.left(eq), word.mid(eq + 1));
        }
        return v;
    }

    QString slaveSettings() const
    {
        const QHash<QString, QString> v = slaveState();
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

    // As settled(), but for a stirrer speed or a backlight that the instrument tells not taken.
    bool settledOrTold() const
    {
        if (m_lastLook.isValid() && m_lastLook.elapsed() < 100)
            return false;
        m_lastLook.start();
        const QHash<QString, QString> v = slaveState();
        return v.value(QStringLiteral("capacity_ml")) == QString::number(m_dm->buretteSize())
               && (v.value(QStringLiteral("position")) == QLatin1String("2") || m_homingsLostTold)
               && v.value(QStringLiteral("busy")) == QLatin1String("0")
               && (v.value(QStringLiteral("stir")) == QString::number(expectedStir()) || m_tc->isStirrerNotTaken())
               && (v.value(QStringLiteral("backlight")) == QString::number(m_dm->tempDisplayBrightness())
                   || m_tc->isBacklightNotTaken());
    }

    // The burette told not at load ("... does not report its load position."), and the last
    // homings the slave was sent, as many as a motion sends at most (one and its
    // BuretteController::HomingRetries), all lost on the way, none read.
    bool homingsLostTold(int mark) const
    {
        const bool told = std::any_of(m_reasons.cbegin(), m_reasons.cend(), [](const QString &r) {
            return r.endsWith(QLatin1String("does not report its load position."));
        });
        if (!told)
            return false;
        const QList<SlaveSimHarness::Line> lines = m_sim.since(mark);
        int lost = 0;
        for (auto it = lines.crbegin(); it != lines.crend() && lost <= BuretteController::HomingRetries; ++it) {
            const QString word = it->text.section(QLatin1Char(' '), 0, 0);
            if (it->kind == QLatin1String("RX") && (word == QLatin1String("SH") || word == QLatin1String("BHS")))
                return false;
            if (it->kind == QLatin1String("EV")
                && (it->text == QLatin1String("lost: SH") || it->text.startsWith(QLatin1String("lost: BHS"))))
                ++lost;
        }
        return lost > BuretteController::HomingRetries;
    }

    // A setting told not taken that the slave holds.
    bool toldWrongly() const
    {
        if (m_lastLook.isValid() && m_lastLook.elapsed() < 100)
            return true;
        m_lastLook.start();
        const QHash<QString, QString> v = slaveState();
        return (m_tc->isStirrerNotTaken() && v.value(QStringLiteral("stir")) == QString::number(expectedStir()))
               || (m_tc->isBacklightNotTaken()
                   && v.value(QStringLiteral("backlight")) == QString::number(m_dm->tempDisplayBrightness()));
    }

    // The instrument set up as the step wants it, on a slave that agrees, before any fault.
    bool prepare(const Step &step)
    {
        if (!QTest::qWaitFor([this] { return ready(); }, 20000)) {
            fail(QStringLiteral("not ready before the step"));
            return false;
        }
        m_dm->setupModel()->setBuretteSize(step.buretteMl);
        // The settings page sets the step's level from another one.
        m_dm->setupModel()->setTempDisplayBrightness(step.activity == QLatin1String("brightness") ? step.backlight % 5 + 1
                                                                                                : step.backlight);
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
        } else if (a == QLatin1String("dispense")) {
            m_tc->qmlStartDispense();
        } else if (a == QLatin1String("brightness")) {
            m_dm->setupModel()->setTempDisplayBrightness(step.backlight);
            m_tc->qmlSetDisplayBrightness();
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
        const bool motion = Stoppable.contains(a);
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
            // A stirrer speed the slave did not take is told, and asked again with the next point.
            if (m_completed && !step.resetPlayed()) {
                (void)QTest::qWaitFor([this] { return settledOrTold(); }, SettledWithinMs);
                if (m_tc->isStirrerNotTaken())
                    nextStepAsksAgain(step);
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
        // A homing lost on the way every time it went (the first and all its retries, none read)
        // leaves the burette where it was, and the instrument says so: that burette away from
        // load is as the instrument has it. The next step starts from a slave set right.
        m_homingsLostTold = homingsLostTold(mark);
        // The slave holds what the instrument shows, or the instrument tells the setting the
        // slave did not take; it tells none that the slave holds.
        if (!QTest::qWaitFor([this] { return settledOrTold(); }, SettledWithinMs))
            fail(QStringLiteral("the slave is not as the instrument has it %1 s after the end: %2, the instrument: %3")
                     .arg(SettledWithinMs / 1000).arg(slaveSettings(), wanted()));
        if (!QTest::qWaitFor([this] { return !toldWrongly(); }, SettledWithinMs))
            fail(QStringLiteral("a setting told not taken that the slave holds: %1 (stirrer not taken %2, backlight not taken %3)")
                     .arg(slaveSettings()).arg(m_tc->isStirrerNotTaken()).arg(m_tc->isBacklightNotTaken()));
        if (a == QLatin1String("brightness") && m_tc->isBacklightNotTaken())
            nextStepAsksAgain(step);
        if (a == QLatin1String("titration") && m_completed && !m_stirrerTakenAtEnd)
            fail(QStringLiteral("the run completed with its stirrer speed not taken: not asked again at its doses"));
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
            if (!doseStopped && !m_stopped && std::abs(dosed - step.volumeMl * 1000.0) > 0.5)
                fail(QStringLiteral("the dose ended as done, the slave dosed %1 uL of %2 uL")
                         .arg(dosed, 0, 'f', 1).arg(step.volumeMl * 1000.0, 0, 'f', 1));
            if ((doseStopped || m_stopped) && dosed > step.volumeMl * 1000.0 + 0.5)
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
        if (a == QLatin1String("rinse") && m_completed && !stopped && !m_stopped && !step.resetPlayed()) {
            const double waste = m_sim.state(QStringLiteral("waste_ul")).toDouble() - wasteBefore;
            if (std::abs(waste - step.buretteMl * 1000.0) > 0.5)
                fail(QStringLiteral("the rinse ended as done, the slave emptied %1 uL of a %2 mL burette")
                         .arg(waste, 0, 'f', 1).arg(step.buretteMl));
        }
        // A Stop stops the burette: a stop lost on the way is sent again at once.
        if (m_stopped) {
            const int allowedMs = stopAllowanceMs(step, m_stopAtMs);
            // Doses at the dose's speed; a continuous dispense and a rinse in empty strokes.
            const double buretteMs = a == QLatin1String("dose") || a == QLatin1String("refill") ? DoseBuretteMs : StrokeBuretteMs;
            const double allowedUl = step.buretteMl * 1000.0 / buretteMs * allowedMs;
            const double after = movedUl() - m_movedAtStop;
            if (verbose)
                std::fprintf(stderr, "campaign: the burette moved %.1f uL after Stop was tapped at %d ms, %.1f uL allowed (%d ms)\n",
                             after, m_stopAtMs, allowedUl, allowedMs);
            if (after > allowedUl + 0.5)
                fail(QStringLiteral("the burette moved %1 uL after Stop was tapped at %2 ms, %3 uL at most (%4 ms at its speed)")
                         .arg(after, 0, 'f', 1).arg(m_stopAtMs).arg(allowedUl, 0, 'f', 1).arg(allowedMs));
        }
        // A motion given up as Stop is tapped is told as failed (or stopped by a restart).
        if (m_gaveUp && m_reasons.isEmpty())
            fail(QStringLiteral("Stop tapped as the motion was given up: it ended with no failure told"));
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
    // Every homing of the step's last motion was lost on the way and the burette told away from
    // load (homingsLostTold()).
    bool m_homingsLostTold = false;
    int m_settingsWanted = 0; // a reset the link could not tell: the settings sent again
    int m_readings = 0;
    double m_recordedUl = 0; // the run's last recorded volume
    mutable QElapsedTimer m_lastLook;
    QString m_activity;
    QElapsedTimer m_stepClock; // from the activity's first command
    bool m_stopped = false;    // Stop was tapped
    int m_stopAtMs = 0;
    double m_movedAtStop = 0;
    QTimer m_giveUpWatch;      // armed by "tap stop on give-up"
    int m_giveUpDelayMs = 0;
    bool m_gaveUp = false;     // the motion was given up as the watch looked
    bool m_stirrerTakenAtEnd = true; // as the run completed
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
    Tally tally;
    for (int i = 0; i < total; ++i) {
        Play play = i < fixed.size()
            ? fixed.at(i)
            : Play{QStringLiteral("seed %1 step %2").arg(seed).arg(i - fixed.size() + 1), randomStep(random)};
        if (play.step.clockMs < 0)
            play.step.clockMs = c.slaveClock();
        const Step &step = play.step;
        messages.clear();
        say(QStringLiteral("%1: %2").arg(play.label, step.text()));
        tally.add(step);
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
    say(QStringLiteral("faults played: ") + tally.text());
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
