#include "slavelinkmonitor.h"

#include "clock.h"

#include <QDebug>

namespace {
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

SlaveLinkMonitor::SlaveLinkMonitor(QObject *parent)
    : QObject(parent)
    , m_lastAnswerMs(Clock::steadyMs())
    , m_openedAtMs(m_lastAnswerMs) // made as the port is opened
{
}

void SlaveLinkMonitor::answerReceived()
{
    m_answered = true;
    m_lastAnswerMs = Clock::steadyMs();
    m_unansweredPolls = 0;
    setSilent(false);
}

void SlaveLinkMonitor::pollSent()
{
    ++m_unansweredPolls;
    if (m_polling && m_answered && m_unansweredPolls >= GapPolls)
        setClockUnchecked(true);
    if (m_polling && m_answered && m_unansweredPolls >= MinUnansweredPolls
        && Clock::steadyMs() - m_lastAnswerMs >= SilenceLimitMs)
        setSilent(true);
}

void SlaveLinkMonitor::setPolling(bool polling)
{
    if (polling == m_polling)
        return;
    m_polling = polling;
    m_lastAnswerMs = Clock::steadyMs();
    m_unansweredPolls = 0;
    if (!m_polling) {
        setSilent(false);
        setClockUnchecked(false); // no probe data comes to check it
    }
}

void SlaveLinkMonitor::portClosed()
{
    if (m_answered && m_polling)
        setSilent(true);
}

void SlaveLinkMonitor::portOpened()
{
    // Silent until the new slave answers; the limit runs from the opening.
    m_lastAnswerMs = Clock::steadyMs();
    m_openedAtMs = m_lastAnswerMs;
    m_lostSinceOpen = false;
    m_unansweredPolls = 0;
    m_haveClock = false;
    m_youngAfterGap = false;
    setSuspected(false);
    qWarning() << "Slave link: the port opened again - the slave has restarted";
    emit slaveRestarted();
}

void SlaveLinkMonitor::clockReported(qint64 stamp)
{
    const quint32 clock = quint32(quint64(stamp)); // modulo 2^32, signed or unsigned on the wire
    const qint64 now = Clock::steadyMs();
    if (m_suspected) {
        const bool onOld = m_haveClock && goesOn(m_clock, clock, now - m_clockAtMs);
        const bool onNew = goesOn(m_newClock, clock, now - m_newClockAtMs);
        bool takeNew = onNew && !onOld;
        if (onOld && onNew) {
            // Both counts lead here (the old one had run for no longer than the slack): the
            // new one only when it is clearly the nearer.
            const qint64 offOld = distance(clock, m_clock, now - m_clockAtMs);
            const qint64 offNew = distance(clock, m_newClock, now - m_newClockAtMs);
            takeNew = offNew + CountsApartMs < offOld;
            if (!takeNew) {
                qWarning() << "Slave link: the slave's clock cannot tell a restart - the settings are sent again";
                m_uncertain = true;
            }
        }
        if (takeNew) {
            m_newClockGoesOn = true;
            m_newClock = clock;
            m_newClockAtMs = now;
            if (!m_positionUnknown)
                emit positionWanted(); // asked again until an answer comes
            confirmIfShown();
            return;
        }
        if (onOld) {
            // Back on the clock of before: one garbled stamp, no restart.
            qWarning() << "Slave link: the slave's clock is back on its count, no restart";
            setSuspected(false);
            if (m_uncertain)
                emit settingsWanted();
        } else if (fellBack(m_newClock, clock, now - m_newClockAtMs)) {
            // It fell back again, below the count it fell back to: a second reset (a brown-out
            // that bounces) before the first was confirmed.
            qWarning() << "Slave link: the slave's clock fell back again from" << m_newClock << "to" << clock
                       << "- it has restarted";
            m_newClock = clock;
            m_newClockAtMs = now;
            takeNewCount();
            emit slaveRestarted();
            return;
        } else {
            setSuspected(false);
        }
    } else if (m_haveClock && !goesOn(m_clock, clock, now - m_clockAtMs)) {
        if (qint64(clock) <= now - m_clockAtMs + ClockSlackMs) {
            // Fell back to a count that began since the answer before: maybe a power-up.
            qWarning() << "Slave link: the slave's clock fell back from" << m_clock << "to" << clock;
            suspect(clock, now);
            return;
        }
        qWarning() << "Slave link: the slave's clock jumped from" << m_clock << "to" << clock;
    } else if (m_haveClock && m_clockUnchecked && m_lostInGap && qint64(clock) <= now - m_clockAtMs + ClockSlackMs) {
        // After a gap in which requests went unanswered for good (late answers lose none), a
        // clock that goes on from a count of no more than the slack and could as well be a
        // count begun in the gap: the clock alone cannot tell, what follows may.
        qWarning() << "Slave link: after a gap the slave's clock" << clock << "may be a new count";
        suspect(clock, now);
        m_uncertain = true;
        return;
    } else if (!m_haveClock && m_lostSinceOpen) {
        // The slave did not hear what went to it at the opening.
        if (qint64(clock) < now - m_openedAtMs) {
            // Its count began after the opening: it reset since.
            qWarning() << "Slave link: the opening went unanswered and the slave's clock began after it:" << clock << "ms";
            suspect(clock, now);
            return;
        }
        qWarning() << "Slave link: the opening went unanswered - the settings are sent again";
        emit settingsWanted();
    }
    if (m_haveClock && m_clockUnchecked) {
        // The first clock after a gap. Requests of the gap may be told lost only later (an
        // answer taken for an older request until a later one settles them): a clock that could
        // be a count begun in the gap is judged again if they are.
        m_youngAfterGap = qint64(clock) <= now - m_clockAtMs + ClockSlackMs;
        m_beforeGapClock = m_clock;
        m_beforeGapAtMs = m_clockAtMs;
        m_afterGapAtMs = now;
        // Taken for an older request, every answer of a slave that reset in the gap looks
        // late, and only an answer of another keyword tells the requests lost: the burette
        // state is asked.
        if (m_youngAfterGap)
            emit positionWanted();
    } else if (m_youngAfterGap && now - m_afterGapAtMs > ClockSlackMs) {
        m_youngAfterGap = false; // whatever was lost in the gap has been told by now
    }
    m_haveClock = true;
    m_clock = clock;
    m_clockAtMs = now;
    m_lostInGap = false;
    setClockUnchecked(false);
}

void SlaveLinkMonitor::suspect(quint32 clock, qint64 now)
{
    m_newClock = clock;
    m_newClockAtMs = now;
    m_newClockGoesOn = false;
    m_positionUnknown = false;
    m_uncertain = false;
    setSuspected(true);
    emit positionWanted();
}

void SlaveLinkMonitor::requestsLost()
{
    m_lostSinceOpen = true;
    m_lostInGap = true;
    if (!m_youngAfterGap || m_suspected)
        return;
    // Requests of the gap went unanswered for good, told after the clock that followed it was
    // taken: that clock could as well be a count begun in the gap. Judged as if the loss had
    // been told first, from the clock before the gap.
    m_youngAfterGap = false;
    qWarning() << "Slave link: requests of the gap were lost - the slave's clock" << m_clock << "after it may be a new count";
    const quint32 latest = m_clock;
    const qint64 latestAtMs = m_clockAtMs;
    m_clock = m_beforeGapClock;
    m_clockAtMs = m_beforeGapAtMs;
    suspect(latest, latestAtMs);
    m_uncertain = true;
}

void SlaveLinkMonitor::buretteReported(int position)
{
    if (!m_suspected)
        return;
    if (position == 2) {
        // At load: a slave after power-up does not know that until it is homed, but one that
        // does would say the same. Nothing in progress ends on that; the settings go to the
        // slave again, which costs nothing if it did not restart.
        qWarning() << "Slave link: the burette is at load, no restart shown - the settings are sent again";
        takeNewCount();
        emit settingsWanted();
        return;
    }
    m_positionUnknown = true;
    confirmIfShown();
}

void SlaveLinkMonitor::confirmIfShown()
{
    if (!m_newClockGoesOn || !m_positionUnknown)
        return;
    takeNewCount();
    qWarning() << "Slave link: the slave reset behind the open port - it has restarted";
    emit slaveRestarted();
}

void SlaveLinkMonitor::takeNewCount()
{
    m_haveClock = true;
    m_clock = m_newClock;
    m_clockAtMs = m_newClockAtMs;
    setSuspected(false);
}

void SlaveLinkMonitor::setSuspected(bool suspected)
{
    if (suspected == m_suspected)
        return;
    m_suspected = suspected;
    if (!suspected)
        m_clockUnchecked = false; // judged
    emit restartSuspectedChanged(suspected);
    updateHold();
}

void SlaveLinkMonitor::setClockUnchecked(bool unchecked)
{
    m_clockUnchecked = unchecked;
    updateHold();
}

void SlaveLinkMonitor::updateHold()
{
    const bool held = m_suspected || m_clockUnchecked;
    if (held == m_held)
        return;
    m_held = held;
    emit motionEndsHeldChanged(held);
}

void SlaveLinkMonitor::setSilent(bool silent)
{
    if (silent == m_silent)
        return;
    m_silent = silent;
    if (silent)
        qWarning() << "Slave link: no answer from the slave for" << SilenceLimitMs << "ms";
    else
        qInfo() << "Slave link: the slave answers again";
    emit silentChanged(silent);
}
