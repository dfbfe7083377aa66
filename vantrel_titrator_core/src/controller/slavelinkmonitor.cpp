#include "slavelinkmonitor.h"

#include "clock.h"
#include "requestsinflight.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

namespace {
using M = SlaveLinkMonitor;

constexpr quint32 bit(M::State s)
{
    return 1u << s;
}
constexpr quint32 Any = ~0u;
constexpr quint32 Polling = bit(M::Unanswered) | bit(M::Answering) | bit(M::Silent);
constexpr quint32 Heard = bit(M::Answering) | bit(M::Silent); // polling, and answered before
constexpr quint32 FellBackStates = bit(M::FellBack) | bit(M::FellBackCountGoesOn) | bit(M::FellBackPositionLost);
constexpr quint32 MaybeNewStates =
    bit(M::MaybeNewCount) | bit(M::MaybeNewCountGoesOn) | bit(M::MaybeNewCountPositionLost) | bit(M::MaybeNewCountPowerUpAsked);
constexpr quint32 Suspected = FellBackStates | MaybeNewStates;

constexpr quint32 ev(int event)
{
    return 1u << event;
}

// The counter goes forward from `from` to `to` by no more than what passed (a wrap included).
bool goesOn(quint32 from, quint32 to, qint64 passedMs)
{
    return qint64(quint32(to - from)) <= qMax<qint64>(0, passedMs) + SlaveLinkMonitor::ClockSlackMs;
}

// The counter went back from `from` to `to`, to a count that began since (what passed and the
// slack).
bool fellBack(quint32 from, quint32 to, qint64 passedMs)
{
    return qint32(to - from) < 0 && qint64(to) <= qMax<qint64>(0, passedMs) + SlaveLinkMonitor::ClockSlackMs;
}

// How far `clock` is from where a count at `from` had got after `passedMs`.
qint64 distance(quint32 clock, quint32 from, qint64 passedMs)
{
    return qAbs(qint64(qint32(clock - quint32(from + quint32(qMax<qint64>(0, passedMs))))));
}
} // namespace

// The transitions. An event goes down the table: every row of its event whose region is in one
// of the row's states (as the event found them) and whose guard holds puts the region in the
// row's state and then runs the row's action, in the order of the table. A suspicion that ends
// also checks the clock (enter()).
const SlaveLinkMonitor::Transition SlaveLinkMonitor::Transitions[] = {
    // Link: answers, polls and silence.
    {LinkRegion, Polling, ev(Answer), nullptr, Answering, &M::restartSilenceClock},
    {LinkRegion, bit(PausedUnanswered) | bit(Paused), ev(Answer), nullptr, Paused, &M::restartSilenceClock},
    {LinkRegion, Any, ev(Poll), nullptr, Stay, &M::notePoll},
    // Two polls unanswered in a row: a gap, motion ends held until a clock comes.
    {CheckRegion, Any, ev(Poll), &M::gapDue, Unchecked, nullptr},
    {LinkRegion, Heard, ev(Poll), &M::silenceDue, Silent, nullptr},
    {LinkRegion, bit(Unanswered), ev(PollingOff), nullptr, PausedUnanswered, &M::restartSilenceClock},
    {LinkRegion, Heard, ev(PollingOff), nullptr, Paused, &M::restartSilenceClock},
    // Without polls no probe data comes to check the clock.
    {CheckRegion, bit(Unchecked), ev(PollingOff), &M::wasPolling, Checked, nullptr},
    {LinkRegion, bit(PausedUnanswered), ev(PollingOn), nullptr, Unanswered, &M::restartSilenceClock},
    {LinkRegion, bit(Paused), ev(PollingOn), nullptr, Answering, &M::restartSilenceClock},
    {LinkRegion, Heard, ev(PortClosed), nullptr, Silent, nullptr},
    // The port opened again: a restart of its own. Silent until the new slave answers, the limit
    // from the opening; its clock starts a new count.
    {LinkRegion, Any, ev(PortOpened), nullptr, Stay, &M::restartSilenceClock},
    {WatchRegion, Any, ev(PortOpened), nullptr, NotWatching, nullptr},
    {ClockRegion, Any, ev(PortOpened), nullptr, NoClock, &M::forgetClock},

    // Requests lost, and requests settled by an answer of another keyword.
    {ClockRegion, bit(NoClock), ev(Settled), nullptr, OpeningAnswered, nullptr},
    {ClockRegion, bit(NoClock) | bit(OpeningAnswered), ev(Lost), nullptr, OpeningLost, nullptr},
    // Told only after the young clock that followed the gap or the opening was taken: judged as
    // if told first.
    {ClockRegion, bit(Counting), ev(Lost), &M::youngAfterGap, MaybeNewCount, &M::judgeGapAgain},
    {ClockRegion, bit(Counting), ev(Lost), &M::youngAtOpening, FellBack, &M::judgeOpeningAgain},
    {WatchRegion, bit(YoungAfterGap) | bit(YoungAfterOpening), ev(Lost), &M::notSuspected, NotWatching, nullptr},
    {LossRegion, Any, ev(Lost), nullptr, RequestsLost, nullptr},
    // The watch ends with the first answer that settles the requests before its own: what was
    // lost before it has been told.
    {WatchRegion, bit(YoungAfterGap) | bit(YoungAfterOpening), ev(Settled), nullptr, NotWatching, nullptr},

    // A clock to be taken as the count, seen against the count of before: the first one after a
    // gap starts the watch when it is young, and so does the first one of an opening begun
    // after it (its burette state asked when the slave had answered the opening before).
    {WatchRegion, Any, Taken, &M::firstYoungClockAfterGap, YoungAfterGap, &M::watchGap},
    {WatchRegion, Any, Taken, &M::firstOldClockAfterGap, NotWatching, nullptr},
    {WatchRegion, Any, ev(ClockYoungAtOpening), &M::openingAnswered, YoungAfterOpening, &M::watchOpening},
    {WatchRegion, Any, ev(ClockYoungAtOpening), &M::openingUnanswered, YoungAfterOpening, &M::watchUnansweredOpening},

    // A clock while the count is known (or none yet).
    {ClockRegion, bit(NoClock) | bit(OpeningAnswered) | bit(Counting), ev(ClockGoesOn), nullptr, Counting, &M::takeClock},
    {ClockRegion, bit(NoClock) | bit(OpeningAnswered), ev(ClockYoungAtOpening), nullptr, Counting, &M::takeClock},
    {ClockRegion, bit(Counting), ev(ClockJumped), nullptr, Counting, &M::takeClockJumped},
    {ClockRegion, bit(Counting), ev(ClockFellBack), nullptr, FellBack, &M::suspectFellBack},
    {ClockRegion, bit(Counting), ev(ClockYoungAfterLoss), nullptr, MaybeNewCount, &M::suspectCountOfTheGap},
    // The opening went unanswered: a count begun after it is a reset since; else the settings
    // are sent again.
    {ClockRegion, bit(OpeningLost), ev(ClockBeganAfterOpening), nullptr, FellBack, &M::suspectResetAfterOpening},
    {ClockRegion, bit(OpeningLost), ev(ClockGoesOn), nullptr, Counting, &M::takeClockOpeningLost},

    // A clock while a restart is suspected: the new count going on, with the burette not at
    // load, confirms it; the old count going on ends it.
    {ClockRegion, bit(FellBack) | bit(FellBackCountGoesOn), ev(NewCountGoesOn), nullptr, FellBackCountGoesOn, &M::followNewCount},
    {ClockRegion, bit(MaybeNewCount) | bit(MaybeNewCountGoesOn), ev(NewCountGoesOn), nullptr, MaybeNewCountGoesOn, &M::followNewCount},
    {ClockRegion, bit(FellBackPositionLost) | bit(MaybeNewCountPositionLost), ev(NewCountGoesOn), &M::powerUpUntold, Counting, &M::confirmRestartByClock},
    // After a gap the new count going on and the burette away from load are also an old count
    // whose answers are as late as the slave was old at the gap: where a setting tells a
    // power-up, it is asked back (again with each clock until it comes).
    {ClockRegion, bit(MaybeNewCountPositionLost), ev(NewCountGoesOn), &M::powerUpTold, MaybeNewCountPowerUpAsked, &M::askPowerUpByClock},
    {ClockRegion, bit(MaybeNewCountPowerUpAsked), ev(NewCountGoesOn), nullptr, Stay, &M::askPowerUpAgain},
    {ClockRegion, bit(MaybeNewCountPowerUpAsked), ev(SettingsAtPowerUp), nullptr, Counting, &M::confirmRestartByPowerUp},
    {ClockRegion, bit(MaybeNewCountPowerUpAsked), ev(SettingsAsSet), nullptr, Counting, &M::takeSettingsAsSet},
    {ClockRegion, FellBackStates, ev(OldCountGoesOn), nullptr, Counting, &M::takeBackOnCount},
    {ClockRegion, MaybeNewStates, ev(OldCountGoesOn), nullptr, Counting, &M::takeBackOnCountSendSettings},
    {ClockRegion, Suspected, ev(BothCountsGoOn), nullptr, Counting, &M::takeUntoldCount},
    // A second reset (a brown-out that bounces) before the first was confirmed.
    {ClockRegion, Suspected, ev(ClockFellBackAgain), nullptr, Counting, &M::restartAgain},
    // The clock of the suspicion was garbled (an answer cut and joined to the next): suspected
    // again from this one.
    {ClockRegion, FellBackStates, ev(ClockFellBackElsewhere), nullptr, FellBack, &M::suspectFellBack},
    {ClockRegion, MaybeNewStates, ev(ClockFellBackElsewhere), nullptr, MaybeNewCount, &M::suspectFellBack},
    {ClockRegion, Suspected, ev(ClockElsewhere), nullptr, Counting, &M::takeClock},

    // The burette state while a restart is suspected.
    {ClockRegion, Suspected, ev(BuretteAtLoad), nullptr, Counting, &M::newCountAtLoad},
    {ClockRegion, bit(FellBack) | bit(FellBackPositionLost), ev(BuretteElsewhere), nullptr, FellBackPositionLost, nullptr},
    {ClockRegion, bit(MaybeNewCount) | bit(MaybeNewCountPositionLost), ev(BuretteElsewhere), nullptr, MaybeNewCountPositionLost, nullptr},
    {ClockRegion, bit(FellBackCountGoesOn) | bit(MaybeNewCountGoesOn), ev(BuretteElsewhere), &M::powerUpUntold, Counting, &M::confirmRestart},
    {ClockRegion, bit(MaybeNewCountGoesOn), ev(BuretteElsewhere), &M::powerUpTold, MaybeNewCountPowerUpAsked, &M::askPowerUp},

    // A clock taken as the count: nothing is lost since, and the clock is checked.
    {LossRegion, Any, Taken, nullptr, NothingLost, nullptr},
    {CheckRegion, Any, Taken, nullptr, Checked, nullptr},
};

SlaveLinkMonitor::SlaveLinkMonitor(QObject *parent)
    : QObject(parent)
    , m_lastAnswerMs(Clock::steadyMs())
    , m_openedAtMs(m_lastAnswerMs) // made as the port is opened
{
    static_assert(Stay < 32 && SettingsAsSet < 32, "states and events are bits of a row's masks");
}

void SlaveLinkMonitor::answerReceived()
{
    dispatch(Answer);
}

void SlaveLinkMonitor::pollSent()
{
    dispatch(Poll);
}

void SlaveLinkMonitor::setPolling(bool polling)
{
    dispatch(polling ? PollingOn : PollingOff);
}

void SlaveLinkMonitor::portClosed()
{
    dispatch(PortClosed);
}

void SlaveLinkMonitor::portOpened()
{
    dispatch(PortOpened);
}

void SlaveLinkMonitor::clockReported(qint64 stamp, qint64 askedMs)
{
    const quint32 clock = quint32(quint64(stamp)); // modulo 2^32, signed or unsigned on the wire
    const qint64 now = Clock::steadyMs();
    // The slave answers in the order written, and an answer is taken for its own request or an
    // older one: a clock taken for no request (stamped no later than the one before) was asked
    // for no earlier than the clock before it.
    if (askedMs >= 0)
        m_lastAskedMs = askedMs;
    else
        askedMs = m_lastAskedMs;
    m_reading = {clock, now, askedMs};
    m_readingYoung = m_count && begunSince(*m_count, clock, now);
    dispatch(readClock(clock, now));
}

void SlaveLinkMonitor::buretteReported(int position)
{
    dispatch(position == 2 ? BuretteAtLoad : BuretteElsewhere);
}

void SlaveLinkMonitor::requestsLost()
{
    dispatch(Lost);
}

void SlaveLinkMonitor::requestsSettled()
{
    dispatch(Settled);
}

void SlaveLinkMonitor::powerUpReported(bool poweredUp)
{
    dispatch(poweredUp ? SettingsAtPowerUp : SettingsAsSet);
}

SlaveLinkMonitor::Event SlaveLinkMonitor::readClock(quint32 clock, qint64 now) const
{
    const State at = m_state[ClockRegion];
    if (isSuspicion(at)) {
        const bool onOld = m_count && goesOn(m_count->clock, clock, now - m_count->atMs) && !behindCount(clock);
        const bool onNew = goesOn(m_newCount.clock, clock, now - m_newCount.atMs);
        if (onOld && onNew) {
            // Both counts lead here (the old one had run for no longer than the slack): the new
            // one only when it is clearly the nearer.
            const qint64 offOld = distance(clock, m_count->clock, now - m_count->atMs);
            const qint64 offNew = distance(clock, m_newCount.clock, now - m_newCount.atMs);
            return offNew + CountsApartMs < offOld ? NewCountGoesOn : BothCountsGoOn;
        }
        if (onNew)
            return NewCountGoesOn;
        if (onOld)
            return OldCountGoesOn;
        if (fellBack(m_newCount.clock, clock, now - m_newCount.atMs))
            return ClockFellBackAgain;
        if (m_count && fellBack(m_count->clock, clock, now - m_count->atMs))
            return ClockFellBackElsewhere;
        return ClockElsewhere;
    }
    if (m_count && (!goesOn(m_count->clock, clock, now - m_count->atMs) || behindCount(clock)))
        return m_readingYoung ? ClockFellBack : ClockJumped;
    // After a gap in which requests went unanswered for good (late answers lose none), a clock
    // that goes on from a count of no more than the slack could as well be a count begun in the
    // gap: the clock alone cannot tell, what follows may.
    if (m_count && m_state[CheckRegion] == Unchecked && m_state[LossRegion] == RequestsLost && m_readingYoung)
        return ClockYoungAfterLoss;
    if (qint64(clock) < now - m_openedAtMs) {
        if (at == OpeningLost)
            return ClockBeganAfterOpening;
        if (at == NoClock || at == OpeningAnswered)
            return ClockYoungAtOpening;
    }
    return ClockGoesOn;
}

bool SlaveLinkMonitor::begunSince(const Count &count, quint32 clock, qint64 now)
{
    // A count begun after the slave made the answer of `count` is no older than the time since
    // that answer came, with the slack of answers read late, and no older than the time since
    // its request was written (the slave made it after that), whatever the lateness.
    qint64 limit = now - count.atMs + ClockSlackMs;
    if (count.askedMs >= 0) {
        const qint64 since = now - count.askedMs;
        limit = qMin(limit, since + BehindSlackMs + since * RequestsInFlight::DriftPerMille / 1000);
    }
    return qint64(clock) <= limit;
}

bool SlaveLinkMonitor::behindCount(quint32 clock) const
{
    // Answers read late only make the count's own time later and the bound lower; an answer
    // taken for an older request than its own has the bound of that one, lower too.
    if (!m_count || m_reading.askedMs < 0)
        return false;
    const qint64 since = qMax<qint64>(0, m_reading.askedMs - m_count->atMs);
    const qint64 behind = qint64(qint32(quint32(m_count->clock + quint32(since)) - clock));
    return behind > BehindSlackMs + since * RequestsInFlight::DriftPerMille / 1000;
}

void SlaveLinkMonitor::dispatch(Event event)
{
    State found[RegionCount];
    std::copy(std::begin(m_state), std::end(m_state), std::begin(found));
    for (const Transition &t : Transitions) {
        if (!(t.on & ev(event)) || !(t.from & bit(found[t.region])) || (t.when && !(this->*t.when)(found)))
            continue;
        enter(t.region, t.to);
        if (t.then)
            (this->*t.then)();
    }
}

void SlaveLinkMonitor::enter(Region region, State to)
{
    if (to == Stay)
        return;
    const State from = m_state[region];
    m_state[region] = to;
    if (region == LinkRegion && (from == Silent) != (to == Silent)) {
        if (to == Silent)
            qWarning() << "Slave link: no answer from the slave for" << SilenceLimitMs << "ms";
        else
            qInfo() << "Slave link: the slave answers again";
        emit silentChanged(to == Silent);
    }
    if (region == ClockRegion && isSuspicion(from) != isSuspicion(to)) {
        if (!isSuspicion(to))
            m_state[CheckRegion] = Checked; // judged
        emit restartSuspectedChanged(isSuspicion(to));
    }
    const bool held = isSuspicion(m_state[ClockRegion]) || m_state[CheckRegion] == Unchecked;
    if (held != m_held) {
        m_held = held;
        emit motionEndsHeldChanged(held);
    }
}

// Guards.

bool SlaveLinkMonitor::silenceDue(const State *) const
{
    return m_unansweredPolls >= MinUnansweredPolls && Clock::steadyMs() - m_lastAnswerMs >= SilenceLimitMs;
}

bool SlaveLinkMonitor::gapDue(const State *found) const
{
    return (bit(found[LinkRegion]) & Heard) && m_unansweredPolls >= GapPolls;
}

bool SlaveLinkMonitor::wasPolling(const State *found) const
{
    return (bit(found[LinkRegion]) & Polling) != 0;
}

bool SlaveLinkMonitor::youngAfterGap(const State *found) const
{
    return found[WatchRegion] == YoungAfterGap;
}

bool SlaveLinkMonitor::youngAtOpening(const State *found) const
{
    return found[WatchRegion] == YoungAfterOpening;
}

bool SlaveLinkMonitor::openingAnswered(const State *found) const
{
    return found[ClockRegion] == OpeningAnswered;
}

bool SlaveLinkMonitor::openingUnanswered(const State *found) const
{
    return found[ClockRegion] == NoClock;
}

bool SlaveLinkMonitor::notSuspected(const State *found) const
{
    return !isSuspicion(found[ClockRegion]);
}

bool SlaveLinkMonitor::powerUpTold(const State *found) const
{
    return (bit(found[ClockRegion]) & MaybeNewStates) && m_powerUpTells;
}

bool SlaveLinkMonitor::powerUpUntold(const State *found) const
{
    return !powerUpTold(found);
}

bool SlaveLinkMonitor::firstClockAfterGap(const State *found) const
{
    return found[ClockRegion] == Counting && found[CheckRegion] == Unchecked;
}

bool SlaveLinkMonitor::firstYoungClockAfterGap(const State *found) const
{
    return firstClockAfterGap(found) && m_readingYoung;
}

bool SlaveLinkMonitor::firstOldClockAfterGap(const State *found) const
{
    return firstClockAfterGap(found) && !m_readingYoung;
}

// Actions.

void SlaveLinkMonitor::notePoll()
{
    ++m_unansweredPolls;
}

void SlaveLinkMonitor::restartSilenceClock()
{
    m_lastAnswerMs = Clock::steadyMs();
    m_unansweredPolls = 0;
}

void SlaveLinkMonitor::forgetClock()
{
    m_openedAtMs = Clock::steadyMs();
    m_count.reset();
    m_lastAskedMs = -1;
    qWarning() << "Slave link: the port opened again - the slave has restarted";
    emit slaveRestarted();
}

void SlaveLinkMonitor::suspectFellBack()
{
    if (qint32(m_reading.clock - m_count->clock) > 0)
        qWarning() << "Slave link: the slave's clock" << m_reading.clock << "is behind where its count of" << m_count->clock
                   << "had got to as its request was written";
    else
        qWarning() << "Slave link: the slave's clock fell back from" << m_count->clock << "to" << m_reading.clock;
    suspect();
}

void SlaveLinkMonitor::suspectCountOfTheGap()
{
    qWarning() << "Slave link: after a gap the slave's clock" << m_reading.clock << "may be a new count";
    suspect();
}

void SlaveLinkMonitor::suspectResetAfterOpening()
{
    qWarning() << "Slave link: the opening went unanswered and the slave's clock began after it:"
               << m_reading.clock << "ms";
    suspect();
}

void SlaveLinkMonitor::suspect()
{
    m_newCount = m_reading;
    emit positionWanted();
}

void SlaveLinkMonitor::judgeGapAgain()
{
    // Requests of the gap went unanswered for good, told after the clock that followed it was
    // taken: that clock could as well be a count begun in the gap. Judged from the clock before
    // the gap.
    qWarning() << "Slave link: requests of the gap were lost - the slave's clock" << m_count->clock
               << "after it may be a new count";
    m_newCount = *m_count;
    m_count = m_beforeGap;
    emit positionWanted();
}

void SlaveLinkMonitor::judgeOpeningAgain()
{
    // Requests of the opening went unanswered for good, told after its first clock, which began
    // after the opening: the slave reset since, as for a loss told before that clock.
    qWarning() << "Slave link: requests of the opening were lost - the slave's clock" << m_count->clock
               << "began after it";
    m_newCount = *m_count;
    m_count.reset();
    emit positionWanted();
}

void SlaveLinkMonitor::followNewCount()
{
    m_newCount = m_reading;
    emit positionWanted(); // asked again until an answer comes
}

void SlaveLinkMonitor::takeClock()
{
    m_count = m_reading;
}

void SlaveLinkMonitor::takeClockJumped()
{
    qWarning() << "Slave link: the slave's clock jumped from" << m_count->clock << "to" << m_reading.clock;
    takeClock();
}

void SlaveLinkMonitor::takeClockOpeningLost()
{
    qWarning() << "Slave link: the opening went unanswered - the settings are sent again";
    emit settingsWanted();
    takeClock();
}

void SlaveLinkMonitor::takeBackOnCount()
{
    // One garbled stamp, no restart.
    qWarning() << "Slave link: the slave's clock is back on its count, no restart";
    takeClock();
}

void SlaveLinkMonitor::takeBackOnCountSendSettings()
{
    takeBackOnCount();
    emit settingsWanted();
}

void SlaveLinkMonitor::takeUntoldCount()
{
    qWarning() << "Slave link: the slave's clock cannot tell a restart - the settings are sent again";
    takeBackOnCountSendSettings();
}

void SlaveLinkMonitor::confirmRestartByClock()
{
    m_newCount = m_reading;
    confirmRestart();
}

void SlaveLinkMonitor::confirmRestart()
{
    m_count = m_newCount;
    qWarning() << "Slave link: the slave reset behind the open port - it has restarted";
    emit slaveRestarted();
}

void SlaveLinkMonitor::askPowerUpByClock()
{
    m_newCount = m_reading;
    askPowerUp();
}

void SlaveLinkMonitor::askPowerUp()
{
    // A count of the gap, or the count of before with answers late: the clocks are the same.
    qWarning() << "Slave link: after a gap the slave's clock" << m_newCount.clock << "cannot tell a reset from"
               << "answers late - what a power-up changes is asked";
    emit powerUpWanted();
}

void SlaveLinkMonitor::askPowerUpAgain()
{
    m_newCount = m_reading;
    emit powerUpWanted();
}

void SlaveLinkMonitor::confirmRestartByPowerUp()
{
    qWarning() << "Slave link: the slave holds its power-up settings";
    confirmRestart();
}

void SlaveLinkMonitor::takeSettingsAsSet()
{
    qWarning() << "Slave link: the slave holds its settings as set, no restart - the settings are sent again";
    m_count = m_newCount;
    emit settingsWanted();
}

void SlaveLinkMonitor::restartAgain()
{
    qWarning() << "Slave link: the slave's clock fell back again from" << m_newCount.clock << "to"
               << m_reading.clock << "- it has restarted";
    m_count = m_reading;
    emit slaveRestarted();
}

void SlaveLinkMonitor::newCountAtLoad()
{
    // At load: a slave after power-up does not know that until it is homed, but one that does
    // would say the same. Nothing in progress ends on that; the settings go to the slave again,
    // which costs nothing if it did not restart.
    qWarning() << "Slave link: the burette is at load, no restart shown - the settings are sent again";
    m_count = m_newCount;
    emit settingsWanted();
}

void SlaveLinkMonitor::watchGap()
{
    // Taken for an older request, every answer of a slave that reset in the gap looks late, and
    // only an answer of another keyword tells the requests lost: the burette state is asked.
    m_beforeGap = *m_count;
    emit positionWanted();
    emit settlingWanted();
}

void SlaveLinkMonitor::watchOpening()
{
    // The slave answered the opening, and its first clock began after it: a reset after those
    // answers, whose requests lost are told by an answer that can only be its own.
    emit positionWanted();
    emit settlingWanted();
}

void SlaveLinkMonitor::watchUnansweredOpening()
{
    // No answer to the opening yet, and its first clock began after it: the slave may have
    // booted, or reset, as the opening's requests arrived.
    emit settlingWanted();
}
