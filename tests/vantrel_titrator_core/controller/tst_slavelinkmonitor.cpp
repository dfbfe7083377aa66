// The link monitor on a controlled clock: silence judged from requests left unanswered, and a
// restart of the slave behind the open port told from its clock and its burette position.
#include "clock.h"
#include "slavelinkmonitor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Steps: "+MS STAMP" an answer MS ms after the one before with that clock field ("+MS STAMP
// ASKED": its request written ASKED ms before it came), "P N" a
// burette answer with position N, "open" the port opened again (a restart of its own), "close"
// the port closed, "lost" requests went unanswered while a later one was answered, "settled"
// an answer of another keyword settled the requests before its own (after "lost" when it told
// a loss), "gap" polls written without an answer between them, "poll" one poll written, "wait
// MS" time passing, "answer" an answer without probe data, "off" and "on" polling stopped and
// started (the remote command port's "daq"), "tells" a backlight held that is not the power-up
// one, "BLG N" that backlight asked back, at N (0: the power-up value).
void play(SlaveLinkMonitor &monitor, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList w = step.split(' ');
        const QString &word = w.at(0);
        if (word == "P")
            monitor.buretteReported(w.at(1).toInt());
        else if (word == "open")
            monitor.portOpened();
        else if (word == "close")
            monitor.portClosed();
        else if (word == "lost")
            monitor.requestsLost();
        else if (word == "settled")
            monitor.requestsSettled();
        else if (word == "gap")
            for (int i = 0; i < SlaveLinkMonitor::GapPolls; ++i)
                monitor.pollSent();
        else if (word == "poll")
            monitor.pollSent();
        else if (word == "wait")
            Clock::advanceSteadyMs(w.at(1).toLongLong());
        else if (word == "answer")
            monitor.answerReceived();
        else if (word == "off" || word == "on")
            monitor.setPolling(word == "on");
        else if (word == "tells")
            monitor.setPowerUpTells(true);
        else if (word == "BLG")
            monitor.powerUpReported(w.at(1).toInt() == 0);
        else {
            QVERIFY2(word.startsWith('+'), qPrintable(step));
            Clock::advanceSteadyMs(word.mid(1).toLongLong());
            monitor.answerReceived();
            monitor.clockReported(w.at(1).toLongLong(), w.size() > 2 ? Clock::steadyMs() - w.at(2).toLongLong() : -1);
        }
    }
}
} // namespace

class TestSlaveLinkMonitor : public QObject
{
    Q_OBJECT
private slots:
    void init() { Clock::setSteadyMs(100000); }
    void cleanup() { Clock::releaseSteady(); }

    void heldUpThreadIsNoSilence();
    void clockTellsARestart_data();
    void clockTellsARestart();
    void eachRuleActs_data();
    void eachRuleActs();
    void aReopenedPortForgetsTheClock();
    void aGapHoldsMotionEndsUntilTheClockIsChecked();
};

// A GUI thread held up longer than the limit (a page made, a loaded machine) wrote no requests
// and read no answers: that is no silence of the slave. Requests written and left unanswered
// for the limit are.
void TestSlaveLinkMonitor::heldUpThreadIsNoSilence()
{
    SlaveLinkMonitor monitor;
    QSignalSpy silent(&monitor, &SlaveLinkMonitor::silentChanged);
    monitor.answerReceived();
    monitor.pollSent();
    Clock::advanceSteadyMs(SlaveLinkMonitor::SilenceLimitMs + 300); // the thread held up
    monitor.pollSent();
    QVERIFY(!monitor.isSilent());
    monitor.answerReceived(); // the answer read once the thread goes on
    QCOMPARE(silent.count(), 0);

    qint64 waited = 0;
    while (!monitor.isSilent() && waited < 10 * SlaveLinkMonitor::SilenceLimitMs) {
        monitor.pollSent(); // requests every 250 ms, none answered
        Clock::advanceSteadyMs(250);
        waited += 250;
    }
    QVERIFY(monitor.isSilent());
    QVERIFY(waited >= SlaveLinkMonitor::SilenceLimitMs);
    monitor.answerReceived();
    QVERIFY(!monitor.isSilent());
    QCOMPARE(silent.count(), 2);

    // No silence is judged while the remote command port holds the acquisition.
    monitor.setPolling(false);
    for (int i = 0; i < 20; ++i) {
        monitor.pollSent();
        Clock::advanceSteadyMs(250);
    }
    QVERIFY(!monitor.isSilent());
}

// The steps as play() reads them.
void TestSlaveLinkMonitor::clockTellsARestart_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<int>("positionAsks");
    QTest::addColumn<int>("settingsAsks");

    const QStringList before = {"+250 5000000", "+250 5000250"};
    QTest::newRow("reset behind the port, burette moving")
        << (before + QStringList{"+1250 40", "P 1", "+250 290"}) << 1 << 1 << 0;
    QTest::newRow("reset, position answer after the next record")
        << (before + QStringList{"+1250 40", "+250 290", "P 1"}) << 1 << 2 << 0;
    QTest::newRow("reset after a long stop of the acquisition")
        << (before + QStringList{"+600000 420000", "P 1", "+250 420250"}) << 1 << 1 << 0;
    QTest::newRow("unsigned counter wraps")
        << QStringList{"+250 4294967000", "+250 4294967250", "+250 204", "+250 454"} << 0 << 0 << 0;
    QTest::newRow("signed counter wraps")
        << QStringList{"+250 2147483400", "+250 2147483646", "+250 -2147483400", "+250 -2147483150"} << 0 << 0 << 0;
    QTest::newRow("a stamp garbled once")
        << (before + QStringList{"+250 250", "+250 5000750", "P 1", "+250 5001000"}) << 0 << 1 << 0;
    QTest::newRow("fell back, burette at load: settings sent again")
        << (before + QStringList{"+250 40", "P 2", "+250 290", "+250 540"}) << 0 << 1 << 1;
    QTest::newRow("jumps forward")
        << (before + QStringList{"+250 9000000", "+250 9000250"}) << 0 << 0 << 0;
    QTest::newRow("fell back to a count older than the gap")
        << (before + QStringList{"+250 4000000", "+250 4000250"}) << 0 << 0 << 0;
    QTest::newRow("two resets")
        << (before + QStringList{"+1250 40", "P 1", "+250 290", "+10000 10290", "+1250 30", "P 1", "+250 280"}) << 2 << 2 << 0;
    // A slave that restarted 1.3 s before the port opened again, then reset once more as the
    // opening's commands arrived (lost with it, the first answers come after a boot of 1 s).
    QTest::newRow("reset right after the port opened")
        << (before + QStringList{"open", "lost", "+1250 1040", "P 1", "+250 1290"}) << 2 << 1 << 0;
    QTest::newRow("reset right after the port opened, burette at load")
        << (before + QStringList{"open", "lost", "+1250 1040", "P 2", "+250 1290"}) << 1 << 1 << 1;
    // Two resets within a second, as a brown-out that bounces: the second one's first clock
    // falls back below the first one's before that one was confirmed.
    const QStringList running = {"+250 6203", "+250 6453"};
    QTest::newRow("two resets within a second, burette moving")
        << (running + QStringList{"+1000 485", "P 1", "+600 334", "+250 584"}) << 1 << 1 << 0;
    QTest::newRow("two resets within a second, the position answer after the second")
        << (running + QStringList{"+1000 485", "+600 334", "P 1", "+250 584"}) << 1 << 1 << 0;
    QTest::newRow("two resets within a second, burette at load after the first")
        << (running + QStringList{"+1000 485", "P 2", "+600 334", "P 1", "+250 584"}) << 1 << 2 << 1;
    // The third reset's first answer garbled (no clock): the next clock is above the last one,
    // but below where the old count was as its request was written.
    QTest::newRow("two resets told, a third after its first answer cut")
        << (running + QStringList{"+1000 485", "P 1", "+600 334", "answer", "+530 600 10", "P 1", "+250 850 10"}) << 2 << 2 << 0;
    // Five resets within five seconds: two told, a fourth whose first clock is above the last
    // one but behind where that count was as its request was written, and a fifth whose first
    // clock falls back below the fourth's. Stamped no later than the clock before it, that one is
    // taken for no request, yet it was asked for no earlier than the fourth's: behind the old
    // count too, it goes on from no count but falls back again.
    QTest::newRow("two resets told, a fourth behind the count, a fifth below it")
        << (running + QStringList{"+1000 1209", "P 1", "+300 163", "P 1", "+510 294 300", "P 1", "+250 204", "P 1", "+250 454"})
        << 2 << 2 << 0;
    // Answers read late, their requests written long before them, and a slave clock 1 % slow
    // after a minute of silence: no fall back.
    QTest::newRow("answers late, asked before the clock before came")
        << (before + QStringList{"+250 5000500 2300", "+250 5000750 2300"}) << 0 << 0 << 0;
    QTest::newRow("a clock 1 % slow after a minute of silence")
        << (before + QStringList{"+60000 5059650 10", "+250 5059900 10"}) << 0 << 0 << 0;
    // A slave's RC oscillator 2 % slow, the slave up 6 s, then the acquisition stopped for ten
    // minutes (the remote command port's "daq off"): its clock is 12 s behind ours, no reset.
    QTest::newRow("a clock 2 % slow after ten minutes without polls")
        << QStringList{"+250 6000", "+250 6250", "off", "wait 600000", "on", "+250 594495 10", "P 1", "+250 594740 10"}
        << 0 << 0 << 0;
    QTest::newRow("three resets within a second")
        << (running + QStringList{"+500 240", "+300 190", "+300 210", "P 1", "+250 460"}) << 1 << 1 << 0;
    // A reset 1.3 s after the port opened: the new count (from 1158) could also be the old one
    // going on (from 1328); the nearer one is taken.
    QTest::newRow("reset 1.3 s after the port opened, burette idle at load")
        << QStringList{"open", "+250 828", "+250 1078", "+250 1328", "+1260 1158", "P 1", "+250 1408"} << 2 << 1 << 0;
    // A young clock after a gap of lost answers does not fall back at all: a reset in the gap
    // and the old count going on are told apart by where the next clock lies.
    QTest::newRow("reset in a gap, a clock of half a second")
        << QStringList{"open", "+250 260", "+250 510", "gap", "lost", "+1900 1742", "P 1", "+250 1993"} << 2 << 1 << 0;
    QTest::newRow("a gap, a clock of half a second going on: settings sent again")
        << QStringList{"open", "+250 260", "+250 510", "gap", "lost", "+1900 2410", "P 1", "+250 2660"} << 1 << 1 << 1;
    // The requests of the gap told lost only after the clocks that followed it were taken (an
    // answer taken for an older request until a later answer settles them: the burette state
    // asked after the first clock).
    QTest::newRow("reset in a gap, the loss told after the clock")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+1900 1742", "+250 1992", "lost", "+250 2242", "P 1", "+250 2492"}
        << 2 << 3 << 0;
    QTest::newRow("a gap, the loss told after the clock, the count going on: settings sent again")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+1900 2410", "+250 2660", "lost", "+250 2910", "P 1", "+250 3160"}
        << 1 << 2 << 1;
    // Answers 2.5 s late after a gap lose no request: the clock behind by as much is no reset.
    // The burette state is asked all the same (its answer would tell requests of the gap lost).
    QTest::newRow("answers late after a gap, a clock of half a second")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+2700 710", "P 1", "+250 960", "+250 1210"} << 1 << 1 << 0;
    // The opening answered: a clock below the time since it is a slave started just before,
    // whose answer was read late.
    QTest::newRow("started just before the port opened")
        << QStringList{"open", "+40 20", "+250 270"} << 1 << 0 << 0;
    QTest::newRow("the opening unanswered, the clock from before it")
        << (before + QStringList{"open", "lost", "+250 5000500", "+250 5000750"}) << 1 << 0 << 1;

    // A reset right after the reopened port's answers, before its first probe data: the first
    // clock (1000 ms, 1230 ms after the opening) began after the opening, and the requests lost
    // in the boot are told only after it, by the answer of the burette state it asked for.
    const QStringList answeredOpening = {"open", "settled", "+1230 1000"};
    QTest::newRow("reset after the opening's answers, the loss told after the first clock")
        << (answeredOpening + QStringList{"lost", "settled", "P 1", "+250 1250"}) << 2 << 2 << 0;
    QTest::newRow("reset after the opening's answers, the loss told later, burette at load")
        << (answeredOpening + QStringList{"+250 1250", "lost", "settled", "P 2", "+250 1500"}) << 1 << 2 << 1;
    // The opening unanswered (the slave booting) and the loss told only after its first clock.
    QTest::newRow("the opening unanswered, the loss told after a clock begun after it")
        << QStringList{"open", "+1230 1000", "+250 1250", "lost", "settled", "P 1", "+250 1500"} << 2 << 1 << 0;
    // The asked answer came and told no loss: a loss told later is no reset after the opening.
    QTest::newRow("a clock begun after the opening, its watch ended by an answer, then a loss")
        << (answeredOpening + QStringList{"settled", "P 2", "+250 1250", "lost", "settled", "+250 1500"}) << 1 << 1 << 0;
    // A reset in a gap, then answers 3.8 s late: the answer that tells the requests of the gap
    // lost comes more than the slack after the first clock after the gap.
    QStringList lateAfterGap = {"open", "+250 260", "+250 510", "gap", "+1900 1742"};
    for (int i = 1; i <= 10; ++i)
        lateAfterGap << QStringLiteral("+250 %1").arg(1742 + 250 * i);
    QTest::newRow("reset in a gap, the loss told after seconds of late answers")
        << (lateAfterGap + QStringList{"lost", "settled", "P 1", "+250 4492"}) << 2 << 2 << 0;
    QTest::newRow("a gap, the loss told after seconds of late answers, burette at load")
        << (lateAfterGap + QStringList{"lost", "settled", "P 2", "+250 4492"}) << 1 << 2 << 1;
    // A silence of 3.9 s on a slave up for 4 s, then answers 3 s late: the first clock after
    // the gap is no older than the time since the last clock came with its slack, but older
    // than the time since that clock's request was written (20 ms before it came), so it is no
    // count begun in the gap: the old count going on, late. A reset right after that clock,
    // its answers as late, begins a count younger than that (above the old one, but behind
    // where it was as the request it is taken for was written).
    const QStringList upFourSeconds = {"+250 3775 50", "+233 4039 20", "gap"};
    QTest::newRow("answers 3 s late after a gap, the clock older than the time since its count was asked")
        << (upFourSeconds + QStringList{"+7087 8039 6863", "lost", "P 1", "+234 8283 6344", "P 1", "+203 8537 6294"})
        << 0 << 0 << 0;
    QTest::newRow("reset in a gap, answers 3 s late, the clock younger than the time since its count was asked")
        << (upFourSeconds + QStringList{"+7087 4077 6863", "lost", "P 1", "+234 4311 6344", "P 1", "+203 4514 6294"})
        << 1 << 1 << 0;
    // The same 3.9 s silence and answers 3 s late on a slave up for 2.4 s at the gap: the old
    // count, late, says the clocks of a slave that reset as the gap began and answers at once.
    // What a power-up changes tells: a backlight held at 2 is asked back before a restart is
    // told, and where no setting held differs from the power-up ones a restart is told.
    const QStringList youngerThanLate = {"+250 2150 50", "+233 2414 20", "gap", "+7087 6501 6863", "lost", "P 1",
                                         "+234 6745 6344", "P 1", "+203 6998 6294"};
    QTest::newRow("answers 3 s late after a gap on a slave younger than that, no setting telling a power-up")
        << youngerThanLate << 1 << 2 << 0;
    QTest::newRow("answers 3 s late after a gap on a slave younger than that, the backlight as set")
        << (QStringList{"tells"} + youngerThanLate + QStringList{"BLG 2"}) << 0 << 2 << 1;
    QTest::newRow("reset in a gap, answers 3 s late, the backlight at its power-up value")
        << (QStringList{"tells"} + youngerThanLate + QStringList{"BLG 0"}) << 1 << 2 << 0;
    // The watch after a gap ends with the answer it asked for: a loss told after it is not of
    // the gap.
    QTest::newRow("answers late after a gap, the watch ended by an answer, then a loss")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+2700 710", "settled", "P 1", "+250 960", "lost",
                       "settled", "+250 1210", "+250 1460"}
        << 1 << 1 << 0;
    // A reset that cut an answer: its clock, joined to the first answer after the boot, read
    // 0; the new count that follows goes on from neither the old count nor 0, and is suspected
    // again.
    const QStringList counting = {"+250 17722", "+250 17972"};
    QTest::newRow("a garbled clock, then a new count")
        << (counting + QStringList{"+2600 0", "+250 2850", "P 1", "+250 3100"}) << 1 << 2 << 0;
    QTest::newRow("a garbled clock, then a new count, burette at load")
        << (counting + QStringList{"+2600 0", "+250 2850", "P 2", "+250 3100"}) << 0 << 2 << 1;
    QTest::newRow("a garbled clock, then a jump forward")
        << (counting + QStringList{"+250 0", "+250 9000000", "+250 9000250"}) << 0 << 1 << 0;
}

void TestSlaveLinkMonitor::clockTellsARestart()
{
    QFETCH(QStringList, steps);
    QFETCH(int, restarts);
    QFETCH(int, positionAsks);
    QFETCH(int, settingsAsks);
    SlaveLinkMonitor monitor;
    QSignalSpy restarted(&monitor, &SlaveLinkMonitor::slaveRestarted);
    QSignalSpy asks(&monitor, &SlaveLinkMonitor::positionWanted);
    QSignalSpy settings(&monitor, &SlaveLinkMonitor::settingsWanted);
    QSignalSpy suspected(&monitor, &SlaveLinkMonitor::restartSuspectedChanged);
    play(monitor, steps);
    QCOMPARE(restarted.count(), restarts);
    QCOMPARE(asks.count(), positionAsks);
    QCOMPARE(settings.count(), settingsAsks);
    QVERIFY(!monitor.isRestartSuspected());
    // Every suspicion is over: as many ends as beginnings.
    QCOMPARE(suspected.count() % 2, 0);
}

// One case for each rule of the transition table, where it changes what the instrument is told:
// the monitor's signals in order ("silent", "answers", "held", "free", "suspected", "judged",
// "position", "settling", "powerup", "settings", "restart"). A rule dropped, given another next state,
// without its action or guard, or applied in more or fewer states tells something else in at
// least one of them, unless the change tells nothing else at all (an event that arises only in
// the rule's states, a state a later rule of the same event leaves at once, the silence clock
// restarted again as polling starts).
void TestSlaveLinkMonitor::eachRuleActs_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("told");
    const QStringList running = {"+250 5000000", "+250 5000250"};
    QStringList unanswered; // polls every 250 ms for 2.5 s, none answered
    for (int i = 0; i < 10; ++i)
        unanswered << "poll" << "wait 250";
    QTest::newRow("silent, then an answer") << (running + unanswered + QStringList{"+250 5002750"})
        << "held silent answers free";
    QTest::newRow("polling stopped and started before any answer, then answered")
        << (QStringList{"off", "answer", "on"} + unanswered) << "held silent";
    QTest::newRow("polling stopped before any answer, answered then")
        << (QStringList{"off"} + unanswered + QStringList{"answer"} + unanswered) << "";
    QTest::newRow("polling started again, then answered") << (QStringList{"off", "on", "answer"} + unanswered)
        << "held silent";
    QTest::newRow("polling stopped after answers") << (running + QStringList{"off"} + unanswered) << "";
    QTest::newRow("polling stopped and started after answers") << (running + QStringList{"off", "on"} + unanswered)
        << "held silent";
    QTest::newRow("a gap") << (running + QStringList{"gap", "+500 5000750"}) << "held free";
    QTest::newRow("a gap, then polling stopped") << (running + QStringList{"gap", "off"}) << "held free";
    QTest::newRow("the port closed") << (running + QStringList{"close"}) << "silent";
    QTest::newRow("the silence limit from an opening")
        << (running + QStringList{"wait 1900", "poll", "poll", "poll", "poll", "open", "poll", "wait 500", "poll"})
        << "held restart";
    QTest::newRow("an opening ends the watch after a gap")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+1900 1742", "open", "+250 300", "lost", "+250 550"}
        << "restart held position settling free restart";
    QTest::newRow("the opening answered, a clock begun after it")
        << QStringList{"open", "settled", "+1230 1000", "+250 1250"} << "restart position settling";
    QTest::newRow("the opening unanswered, a clock begun after it") << QStringList{"open", "+1230 1000", "+250 1250"}
        << "restart settling";
    QTest::newRow("the opening answered, then requests lost")
        << QStringList{"open", "settled", "lost", "+1230 1000", "P 1", "+250 1250"}
        << "restart suspected held position judged free restart";
    QTest::newRow("a second loss after the watch was judged")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+1900 1742", "+250 1992", "lost", "settled", "+250 2242", "P 1",
                       "+250 2492", "lost", "settled", "+250 2742"}
        << "restart held position settling free suspected held position position judged free restart";
    QTest::newRow("a second gap, its first clock old, ends the watch")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+1900 1742", "gap", "+500 3000", "lost", "+250 3250"}
        << "restart held position settling free held free";
    QTest::newRow("a jump, then a fall back to a count the old one could reach")
        << QStringList{"open", "+250 500", "+250 9000", "+250 9250", "+3000 2000", "P 1", "+250 2250"}
        << "restart suspected held position judged free restart";
    QTest::newRow("a gap's young clock, then back from the old count")
        << QStringList{"open", "+250 2250", "+250 2500", "gap", "lost", "+1900 2600", "+100 2300", "P 1", "+250 2550"}
        << "restart held suspected position position judged free restart";
    QTest::newRow("a loss judged, then a gap without one")
        << QStringList{"open", "+250 260", "+250 510", "gap", "lost", "+1900 2410", "P 2", "+250 2660", "gap", "+1900 3500",
                       "settled", "+250 3750"}
        << "restart held suspected position judged free settings held position settling free";
    QTest::newRow("polling stopped and started, never answered") << (QStringList{"off", "on"} + unanswered) << "";
    QTest::newRow("a loss while a fall back after a gap is suspected")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+1900 1742", "+250 100", "lost", "P 1", "+250 350"}
        << "restart held position settling free suspected held position judged free restart";
    QTest::newRow("a reset after a clock begun after the opening")
        << QStringList{"open", "+1230 1000", "+250 10", "P 1", "+250 260"}
        << "restart settling suspected held position judged free restart";
    QTest::newRow("a gap's young clock going on, then the burette away from load")
        << QStringList{"open", "+250 260", "+250 510", "gap", "lost", "+1900 1742", "+250 1992", "P 1"}
        << "restart held suspected position position judged free restart";
    QTest::newRow("fell back, the new count going on, then the burette at load")
        << (running + QStringList{"+1250 40", "+250 290", "P 2"})
        << "suspected held position position judged free settings";
    QTest::newRow("back on the old count after a garbled stamp, then a gap")
        << QStringList{"open", "+250 3000", "+250 3250", "+250 100", "+250 3750", "gap", "+1300 3780"}
        << "restart suspected held position judged free held free";
    QTest::newRow("a gap's young clock, then back on the old count only")
        << QStringList{"open", "+250 260", "+250 510", "gap", "lost", "+1900 2410", "+250 2000"}
        << "restart held suspected position judged free settings";
    QTest::newRow("two resets within a second")
        << QStringList{"+250 6203", "+250 6453", "+1000 485", "+600 334"}
        << "suspected held position judged free restart";
    QTest::newRow("a garbled clock, the burette away, then a new count")
        << QStringList{"+250 17722", "+250 17972", "+2600 0", "P 1", "+250 2850", "+250 3100", "P 1"}
        << "suspected held position position position judged free restart";
    QTest::newRow("a garbled clock, then a jump forward")
        << QStringList{"+250 17722", "+250 17972", "+250 0", "+250 9000000"}
        << "suspected held position judged free";
    QTest::newRow("a garbled clock, a jump, then a fall back")
        << QStringList{"open", "+250 1000", "+250 1250", "+250 0", "+250 8000", "+250 2000", "P 1", "+250 2250"}
        << "restart suspected held position judged free suspected held position judged free restart";
    // Each of the following changes what the instrument is told when one rule reads otherwise: a
    // link state, a next state, an action, a guard or a state a rule applies to.
    QTest::newRow("silent, then the port opened")
        << (running + unanswered + QStringList{"open"} + unanswered)
        << "held silent restart";
    QTest::newRow("silent, then polling started once more")
        << (running + unanswered + QStringList{"on"})
        << "held silent";
    QTest::newRow("a long pause, then polls unanswered")
        << (running + QStringList{"off", "wait 5000", "on", "poll", "wait 250", "poll", "wait 250", "poll",
                                  "wait 250", "poll"})
        << "held";
    QTest::newRow("the port closed while polling is stopped") << (running + QStringList{"off", "close"}) << "";
    const QStringList youngGap = {"open", "+250 260", "+250 510", "gap", "+1900 2410"};
    QTest::newRow("a gap's young clock, the loss told after it, then back on the old count")
        << (youngGap + QStringList{"lost", "+250 2000"})
        << "restart held position settling free suspected held position judged free settings";
    QTest::newRow("a gap's young clock, the loss told after it, the burette away, then back on the old count")
        << (youngGap + QStringList{"lost", "P 1", "+250 2000"})
        << "restart held position settling free suspected held position judged free settings";
    QTest::newRow("a gap's young clock, a loss told by probe data judged at load, then another loss")
        << (youngGap + QStringList{"lost", "P 2", "+250 2660", "lost", "+250 2910"})
        << "restart held position settling free suspected held position judged free settings";
    QTest::newRow("a loss told while a fall back after a gap is suspected keeps the watch")
        << QStringList{"open", "+250 260", "+250 510", "gap", "+1900 1742", "+250 100", "lost", "P 1", "+250 350",
                       "lost", "+250 600"}
        << "restart held position settling free suspected held position judged free restart suspected held position position";
    const QStringList answeredYoung = {"open", "settled", "+1230 1000"};
    QTest::newRow("a clock begun after the answered opening, a fall back, then the loss told")
        << (answeredYoung + QStringList{"+250 10", "lost", "P 1", "+250 260"})
        << "restart position settling suspected held position judged free restart";
    QTest::newRow("a clock begun after the answered opening, the loss judged at load, then another loss")
        << (answeredYoung + QStringList{"lost", "P 2", "+250 1250", "lost", "+250 1500"})
        << "restart position settling suspected held position judged free settings";
    QTest::newRow("a clock begun after the answered opening, the loss, the burette away, a clock elsewhere")
        << (answeredYoung + QStringList{"lost", "P 1", "+250 9000000"})
        << "restart position settling suspected held position judged free";
    QTest::newRow("a clock begun after the answered opening, the loss, the count going on, the burette at load")
        << (answeredYoung + QStringList{"lost", "+250 1250", "P 2"})
        << "restart position settling suspected held position position judged free settings";
    // The count of the slave before the opening is forgotten: a clock back from the first one of
    // the opening is a second reset, whatever the old slave's count was.
    const QStringList gapBeforeOpening = {"open", "+250 260", "+250 510", "gap", "+1900 1742", "settled", "open"};
    QTest::newRow("the old slave's count forgotten, a clock begun after the answered opening, the loss, a fall back")
        << (gapBeforeOpening + QStringList{"settled", "+1230 1000", "lost", "+250 700"})
        << "restart held position settling free restart position settling suspected held position judged free restart";
    QTest::newRow("the old slave's count forgotten, a clock begun after the unanswered opening, the loss, a fall back")
        << (gapBeforeOpening + QStringList{"+1230 1000", "lost", "+250 700"})
        << "restart held position settling free restart settling suspected held position judged free restart";
    QTest::newRow("the opening unanswered, a clock begun after it, the burette away, a clock elsewhere")
        << QStringList{"open", "lost", "+1250 1040", "P 1", "+250 9000000"}
        << "restart suspected held position judged free";
    QTest::newRow("the opening unanswered, a clock begun after it going on, the burette at load")
        << QStringList{"open", "lost", "+1250 1040", "+250 1290", "P 2"}
        << "restart suspected held position position judged free settings";
    QTest::newRow("the opening answered, a clock from before it, then a reset")
        << QStringList{"open", "settled", "+250 5000", "+250 5250", "+1250 40", "P 1", "+250 290"}
        << "restart suspected held position judged free restart";
    QTest::newRow("the opening unanswered, a clock from before it, then a reset")
        << (running + QStringList{"open", "lost", "+250 5000500", "+1250 40", "P 1", "+250 290"})
        << "restart settings suspected held position judged free restart";
    QTest::newRow("a jump, then at once a reset")
        << (running + QStringList{"+250 9000000", "+1250 40", "P 1", "+250 290"})
        << "suspected held position judged free restart";
    QTest::newRow("fell back, the new count going on twice, then the burette away")
        << (running + QStringList{"+1250 40", "+250 290", "+250 540", "P 1"})
        << "suspected held position position position judged free restart";
    QTest::newRow("fell back, the new count going on, then back on the old count")
        << (running + QStringList{"+250 40", "+250 290", "+250 5000750"})
        << "suspected held position position judged free";
    QTest::newRow("fell back, the burette away, then back on the old count")
        << (running + QStringList{"+250 250", "P 1", "+250 5000750"}) << "suspected held position judged free";
    QTest::newRow("a restart told by the clock, then at once another reset")
        << (running + QStringList{"+1250 40", "P 1", "+250 290", "+250 100"})
        << "suspected held position judged free restart suspected held position";
    QTest::newRow("a stamp garbled once, then a reset")
        << (running + QStringList{"+250 250", "+250 5000750", "+1250 40", "P 1", "+250 290"})
        << "suspected held position judged free suspected held position judged free restart";
    const QStringList youngLostGap = {"open", "+250 260", "+250 510", "gap", "lost", "+1900 1742", "+250 1992"};
    QTest::newRow("a gap's young clock going on twice, then the burette away")
        << (youngLostGap + QStringList{"+250 2242", "P 1"})
        << "restart held suspected position position position judged free restart";
    QTest::newRow("a gap's young clock going on, then back on the old count")
        << (youngLostGap + QStringList{"+250 1500"}) << "restart held suspected position position judged free settings";
    QTest::newRow("a gap's young clock going on, the burette away, a setting telling, going on, then at power-up")
        << (QStringList{"tells"} + youngLostGap + QStringList{"P 1", "+250 2242", "BLG 0"})
        << "restart held suspected position position powerup powerup judged free restart";
    QTest::newRow("a gap's young clock, the burette away, a setting telling, going on, then as set")
        << QStringList{"open", "tells", "+250 260", "+250 510", "gap", "lost", "+1900 1742", "P 1", "+250 1992", "BLG 2"}
        << "restart held suspected position powerup judged free settings";
    QTest::newRow("a gap's young clock, back on the old count only, then a reset")
        << QStringList{"open", "+250 260", "+250 510", "gap", "lost", "+1900 2410", "+250 2000", "+1250 40", "P 1",
                       "+250 290"}
        << "restart held suspected position judged free settings suspected held position judged free restart";
    QTest::newRow("a gap's young clock, either count going on, then a reset")
        << QStringList{"open", "+250 260", "+250 510", "gap", "lost", "+1900 2410", "P 1", "+250 2660", "+1250 40",
                       "P 1", "+250 290"}
        << "restart held suspected position judged free settings suspected held position judged free restart";
    QTest::newRow("two resets within a second, then another reset")
        << QStringList{"+250 6203", "+250 6453", "+1000 485", "+600 334", "+1250 40", "P 1", "+250 290"}
        << "suspected held position judged free restart suspected held position judged free restart";
    QTest::newRow("a garbled clock, the burette away, a count elsewhere, the burette away, then the old count")
        << QStringList{"+250 17722", "+250 17972", "+2600 0", "P 1", "+250 2850", "P 1", "+250 21072"}
        << "suspected held position position judged free";
    const QStringList elsewhereAfterGap = {"open", "+250 2250", "+250 2500", "gap", "lost", "+1900 2600", "+250 2850",
                                           "+100 2300"};
    QTest::newRow("a gap's young clock going on, a clock back from the old count, the burette away, then the old count")
        << (elsewhereAfterGap + QStringList{"P 1", "+250 5250"})
        << "restart held suspected position position position judged free settings";
    QTest::newRow("a gap's young clock going on, a clock back from the old count going on, the burette at load")
        << (elsewhereAfterGap + QStringList{"+250 2550", "P 2"})
        << "restart held suspected position position position position judged free settings";
}

void TestSlaveLinkMonitor::eachRuleActs()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, told);
    SlaveLinkMonitor monitor;
    QStringList trace;
    const auto note = [&trace](const char *yes, const char *no) {
        return [&trace, yes, no](bool on) { trace << QString::fromLatin1(on ? yes : no); };
    };
    connect(&monitor, &SlaveLinkMonitor::silentChanged, this, note("silent", "answers"));
    connect(&monitor, &SlaveLinkMonitor::motionEndsHeldChanged, this, note("held", "free"));
    connect(&monitor, &SlaveLinkMonitor::restartSuspectedChanged, this, note("suspected", "judged"));
    connect(&monitor, &SlaveLinkMonitor::positionWanted, this, [&trace] { trace << "position"; });
    connect(&monitor, &SlaveLinkMonitor::settlingWanted, this, [&trace] { trace << "settling"; });
    connect(&monitor, &SlaveLinkMonitor::powerUpWanted, this, [&trace] { trace << "powerup"; });
    connect(&monitor, &SlaveLinkMonitor::settingsWanted, this, [&trace] { trace << "settings"; });
    connect(&monitor, &SlaveLinkMonitor::slaveRestarted, this, [&trace] { trace << "restart"; });
    play(monitor, steps);
    QCOMPARE(trace.join(' '), told);
}

void TestSlaveLinkMonitor::aReopenedPortForgetsTheClock()
{
    SlaveLinkMonitor monitor;
    QSignalSpy restarted(&monitor, &SlaveLinkMonitor::slaveRestarted);
    QSignalSpy asks(&monitor, &SlaveLinkMonitor::positionWanted);
    monitor.clockReported(5000000);
    monitor.portClosed();
    Clock::advanceSteadyMs(3000);
    monitor.portOpened();
    QCOMPARE(restarted.count(), 1);
    // The new slave's clock starts a new count: no second restart from it.
    Clock::advanceSteadyMs(250);
    monitor.clockReported(700);
    Clock::advanceSteadyMs(250);
    monitor.clockReported(950);
    QCOMPARE(restarted.count(), 1);
    QCOMPARE(asks.count(), 0);
}

// Two polls without an answer between them: a slave that reset meanwhile would report an idle
// burette before its clock shows the reset, so nothing ends a dose or a motion until a
// probe-data answer's clock goes on. Polls answered one by one hold nothing.
void TestSlaveLinkMonitor::aGapHoldsMotionEndsUntilTheClockIsChecked()
{
    SlaveLinkMonitor monitor;
    QSignalSpy held(&monitor, &SlaveLinkMonitor::motionEndsHeldChanged);
    qint64 clock = 5000000;
    for (int i = 0; i < 8; ++i) {
        monitor.pollSent();
        Clock::advanceSteadyMs(250);
        monitor.answerReceived();
        monitor.clockReported(clock += 250);
    }
    QCOMPARE(held.count(), 0);
    monitor.pollSent();
    Clock::advanceSteadyMs(250);
    monitor.pollSent();
    QCOMPARE(held.count(), 1);
    QVERIFY(held.last().at(0).toBool());
    monitor.answerReceived(); // a burette answer first
    QCOMPARE(held.count(), 1);
    monitor.clockReported(clock += 500);
    QCOMPARE(held.count(), 2);
    QVERIFY(!held.last().at(0).toBool());

    // While the remote command port holds the acquisition no clock comes to check.
    monitor.pollSent();
    monitor.pollSent();
    QCOMPARE(held.count(), 3);
    monitor.setPolling(false);
    QCOMPARE(held.count(), 4);
    QVERIFY(!held.last().at(0).toBool());
}

QTEST_GUILESS_MAIN(TestSlaveLinkMonitor)
#include "tst_slavelinkmonitor.moc"
