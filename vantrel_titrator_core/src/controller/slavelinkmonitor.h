#pragma once

#include <QObject>

#include <optional>

// Watches the slave link for a silent or restarted slave.
//
// Silence: no answer has come for SilenceLimitMs while the application polls, with at least
// MinUnansweredPolls probe-data requests written and unanswered in that time, or the open port
// closed under a slave that had answered; the link is live again with the next answer. Silence
// is judged as a request goes out, never from a clock alone: a GUI thread held up for seconds
// has sent nothing and read nothing in that time, which says nothing about the slave. While
// the remote command port holds the acquisition no silence is judged.
//
// Restart: the slave has lost its burette position, its dose and its settings. Either its port
// opened again (the node went and came back), or the slave reset behind a port that stayed open
// (the board's UART, whose node never goes). The second kind is told by what the slave says:
// the clock of its probe-data answers starts again from zero, the next answer goes on from
// there, and its burette position is unknown (not at load) until it is homed. Where the clock
// cannot tell (a burette at load, a count of no more than the slack, requests of the opening
// lost), the settings are sent again and nothing in progress ends.
//
// After a gap, the clocks of a slave younger at the gap than its answers are late are those of
// a slave that reset as the gap began and answers at once. What a power-up changes tells them
// apart: where a setting the slave held is not its power-up value (setPowerUpTells()), it is
// asked back before a restart is told; the value as set is no restart (the settings are sent
// again), the power-up value is one.
//
// Requests lost are often told only after the clocks that followed them: a slave that reset
// answers each request at once, and its answers are taken for the oldest requests waiting
// until an answer of another keyword settles them. A young first clock after a gap or after an
// opening is therefore watched until an answer that can only be its own request's (one asked
// for it) has come:
// a loss told in the watch judges that clock as if it had been told first. The watch is ended
// by that answer, never by our clock (answers may come seconds late).
//
// The slave's clock is taken as a 32-bit millisecond counter, compared modulo 2^32 (the stores
// keep the stamp as a signed 32-bit value; a firmware prints it signed or unsigned). A wrap goes
// on by about the time that passed and is no restart.
//
// The monitor is a state machine of five regions, each in one named state (State); every event
// goes through the one table of transitions (slavelinkmonitor.cpp), where each rule is a row.
class SlaveLinkMonitor : public QObject
{
    Q_OBJECT
public:
    static constexpr int SilenceLimitMs = 2000;
    static constexpr int MinUnansweredPolls = 4;
    // Polls without an answer in between that make a gap: after it, what the slave says is not
    // taken as the end of a dose or a motion until its clock has been checked (a slave that
    // reset in the gap would report an idle burette first).
    static constexpr int GapPolls = 2;
    // The slave's clock and ours may differ by this between two answers (answers read late).
    static constexpr qint64 ClockSlackMs = 2000;
    // Where a clock could go on from the old count and from the one it fell back to, the new
    // one is taken only when it is nearer by this (a poll interval: answers read late differ by
    // less).
    static constexpr qint64 CountsApartMs = 250;
    // An answer's clock is no lower than the count had got to as its request was written (the
    // slave acts on a request after it is written, and the clock before it was read before it
    // came): the count goes on from that, less this and RequestsInFlight::DriftPerMille of the
    // time between (a slave clock slow against ours). Lower, the clock fell back, however far
    // above the last clock it is.
    static constexpr qint64 BehindSlackMs = 50;

    enum State : quint8 {
        // Link: is the slave answering?
        Unanswered,       // polling, no answer yet
        Answering,        // polling, answers come
        Silent,           // polling, no answer for the limit (or the port closed)
        PausedUnanswered, // not polling (the remote command port's "daq"), no answer yet
        Paused,           // not polling
        // Clock: what the slave's clock says.
        NoClock,              // no clock since the port opened
        OpeningAnswered,      // no clock yet, and the slave answered requests of the opening
        OpeningLost,          // no clock yet, and requests of the opening went unanswered
        Counting,             // the slave's count is known and goes on
        FellBack,             // the clock fell back: a restart is suspected
        FellBackCountGoesOn,  //   and the new count goes on: the position is awaited
        FellBackPositionLost, //   and the burette is not at load: the new count is awaited
        MaybeNewCount,        // a young clock after a gap with lost requests may be a new count
                              // (back on the old count, the settings are sent again)
        MaybeNewCountGoesOn,
        MaybeNewCountPositionLost,
        MaybeNewCountPowerUpAsked, // and the clocks cannot tell: what a power-up changes is asked
        // Check: is the clock checked since the last gap of polls?
        Checked,
        Unchecked, // a gap: motion ends are held until a clock comes
        // Loss: requests lost since the clock was last taken?
        NothingLost,
        RequestsLost,
        // Watch: a young first clock after a gap or an opening, judged again if requests are
        // told lost only later (before an answer that can only be its own request's).
        NotWatching,
        YoungAfterGap,
        YoungAfterOpening, // a first clock of an opening, begun after it
        Stay, // in a transition: the region keeps its state
    };
    enum Region : quint8 { LinkRegion, ClockRegion, CheckRegion, LossRegion, WatchRegion, RegionCount };

    explicit SlaveLinkMonitor(QObject *parent = nullptr);

    bool isSilent() const { return m_state[LinkRegion] == Silent; }
    // The slave's clock fell back (or may have); waiting for what else the slave says.
    bool isRestartSuspected() const { return isSuspicion(m_state[ClockRegion]); }

public slots:
    // An answer of the slave was parsed.
    void answerReceived();
    // A probe-data request was written to the slave.
    void pollSent();
    // Probe-data polling starts or stops (the remote command port's "daq").
    void setPolling(bool polling);
    void portClosed();
    void portOpened();
    // The clock field of a probe-data answer, and when the request it was taken for was written
    // (-1: not known).
    void clockReported(qint64 stamp, qint64 askedMs = -1);
    // A burette-state answer.
    void buretteReported(int position);
    // Requests went unanswered while a later one was answered.
    void requestsLost();
    // An answer of another keyword than probe data was taken for its request, which settles
    // every request written before it (those lost were told just before).
    void requestsSettled();
    // Whether a setting the slave reported as sent is not what a power-up sets.
    void setPowerUpTells(bool tells) { m_powerUpTells = tells; }
    // What a power-up changes, asked back: the slave holds the power-up values (true) or not.
    void powerUpReported(bool poweredUp);

signals:
    void silentChanged(bool silent);
    void restartSuspectedChanged(bool suspected);
    // No answer is to end a dose or a motion: a restart is suspected, or after a gap the
    // slave's clock has not been checked yet.
    void motionEndsHeldChanged(bool held);
    // Asks the slave for its burette state (the restart check wants its position).
    void positionWanted();
    // Asks for an answer that can only be its own request's: it tells what was lost before it
    // (and ends a watch).
    void settlingWanted();
    // Asks back what a power-up changes (the settings that setPowerUpTells() was told of).
    void powerUpWanted();
    // The slave may have restarted without showing it: its settings are to be sent again.
    void settingsWanted();
    // The slave restarted: its port opened again, or it reset behind the open port.
    void slaveRestarted();

private:
    enum Event : quint8 {
        Answer,
        Poll,
        PollingOn,
        PollingOff,
        PortClosed,
        PortOpened,
        BuretteAtLoad,
        BuretteElsewhere,
        Lost,
        Settled,
        // A probe-data clock, as it reads against what is known (readClock()).
        ClockGoesOn,         // on from the count (or the first one)
        ClockJumped,         // far ahead or far back of the count, no new count
        ClockFellBack,       // back to a count begun since the answer before
        ClockYoungAfterLoss, // after a gap with requests lost, a count no older than the gap
        ClockBeganAfterOpening,
        ClockYoungAtOpening, // the first clock of an opening, below the time since it
        NewCountGoesOn,  // suspected: on from the count it fell back to
        OldCountGoesOn,  // suspected: back on the count of before
        BothCountsGoOn,  // suspected: either count leads here, the new one not clearly nearer
        ClockFellBackAgain,
        ClockFellBackElsewhere, // suspected: on from neither count, back from the old one to a
                                // count begun since (the clock of the suspicion was garbled)
        ClockElsewhere,  // suspected: on from neither count
        SettingsAtPowerUp,
        SettingsAsSet,
    };
    // The clocks taken as the slave's count from now on.
    static constexpr quint32 Taken =
        1u << ClockGoesOn | 1u << ClockJumped | 1u << ClockYoungAtOpening | 1u << OldCountGoesOn | 1u << BothCountsGoOn
        | 1u << ClockElsewhere;
    struct Count
    {
        quint32 clock = 0;  // modulo 2^32
        qint64 atMs = 0;    // our time then
        qint64 askedMs = -1; // when its request was written, or no later (-1: not known)
    };
    // Guards read the states as the event found them.
    using Guard = bool (SlaveLinkMonitor::*)(const State *found) const;
    using Action = void (SlaveLinkMonitor::*)();
    struct Transition
    {
        Region region;
        quint32 from; // states of the region, as the event finds them
        quint32 on;   // events
        Guard when;   // or null
        State to;     // or Stay
        Action then;  // or null; runs once the region is in its new state
    };
    static const Transition Transitions[];

    static constexpr bool isSuspicion(State s) { return s >= FellBack && s <= MaybeNewCountPowerUpAsked; }
    void dispatch(Event event);
    Event readClock(quint32 clock, qint64 now) const;
    // The clock could be a count begun since the answer of `count`.
    static bool begunSince(const Count &count, quint32 clock, qint64 now);
    // The clock in hand is below where the count had got to as its request was written.
    bool behindCount(quint32 clock) const;
    void enter(Region region, State to);

    bool silenceDue(const State *found) const;
    bool gapDue(const State *found) const;
    bool wasPolling(const State *found) const;
    bool youngAfterGap(const State *found) const;
    bool youngAtOpening(const State *found) const;
    bool openingAnswered(const State *found) const;
    bool openingUnanswered(const State *found) const;
    bool firstYoungClockAfterGap(const State *found) const;
    bool firstOldClockAfterGap(const State *found) const;
    bool firstClockAfterGap(const State *found) const;
    bool notSuspected(const State *found) const;
    bool powerUpTold(const State *found) const;
    bool powerUpUntold(const State *found) const;

    // Actions.
    void notePoll();
    void restartSilenceClock();
    void forgetClock();
    void suspectFellBack();
    void suspectCountOfTheGap();
    void suspectResetAfterOpening();
    void suspect();
    void judgeGapAgain();
    void judgeOpeningAgain();
    void followNewCount();
    void takeClock();
    void takeClockJumped();
    void takeClockOpeningLost();
    void takeBackOnCount();
    void takeBackOnCountSendSettings();
    void takeUntoldCount();
    void confirmRestart();
    void askPowerUp();
    void askPowerUpByClock();
    void askPowerUpAgain();
    void confirmRestartByPowerUp();
    void takeSettingsAsSet();
    void confirmRestartByClock();
    void restartAgain();
    void newCountAtLoad();
    void watchGap();
    void watchOpening();
    void watchUnansweredOpening();

    State m_state[RegionCount] = {Unanswered, NoClock, Checked, NothingLost, NotWatching};
    bool m_held = false;

    qint64 m_lastAnswerMs = 0;
    qint64 m_openedAtMs = 0;
    int m_unansweredPolls = 0;
    // The slave's count: its clock at the answer last taken (none since the port opened).
    std::optional<Count> m_count;
    // While a restart is suspected: the count the clock fell back to.
    Count m_newCount;
    // While watching a gap: the count before it.
    Count m_beforeGap;
    // The clock in hand, and whether it could be a count begun since the count was taken.
    Count m_reading;
    bool m_readingYoung = false;
    // When the request of the last clock with a known request was written (-1: none since the
    // port opened).
    qint64 m_lastAskedMs = -1;
    bool m_powerUpTells = false;
};
