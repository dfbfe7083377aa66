#include "lastmotion.h"

bool LastMotion::leavesLoad() const
{
    return (m_word == QLatin1String("BDS") && m_volume > 0) || m_word == QLatin1String("BES");
}

void LastMotion::written(const QString &command, quint64 seq, qint64 nowMs, bool sent, bool resend)
{
    const QString word = command.section(QLatin1Char(' '), 0, 0);
    const bool stopping = m_stop == Stop::Waiting || m_stop == Stop::Moving;
    // An "SH" while a dose or a stroke may still run stops it; one while a stop is not shown yet
    // goes on with that stop.
    const bool stop = word == QLatin1String("SH") && ((leavesLoad() && !m_ended) || stopping);
    if (stop && stopping && m_sent) {
        // The same stop sent again: a report asked after its first "SH" that went out shows it
        // as well as one after the last (at rest at load after any of them is the stop shown;
        // busy tells nothing either way), so the stop keeps its mark there, and with it what
        // its reports have shown. Answers later than the step between the sends would
        // otherwise never count.
        ++m_resends;
        return;
    }
    if (stop && !stopping) {
        m_stopped = m_word;
        m_doneAtStop = m_reportedDone;
        m_unshownSteps = 0;
        m_stopSteps = 0;
    } else if (!stop) {
        m_unshownSteps = 0;
    }
    m_resends = resend && command == m_command ? m_resends + 1 : 0;
    m_command = command.trimmed();
    m_word = word;
    m_volume = word == QLatin1String("BDS") ? command.section(QLatin1Char(' '), 1, 1).toInt() : 0;
    m_seq = seq;
    m_sent = sent;
    m_writtenMs = nowMs;
    m_shown = sent || !leavesLoad() ? Shown::Nothing : Shown::NotCarriedOut;
    m_ended = false;
    m_stop = stop ? Stop::Waiting : Stop::None;
    m_restPositionBefore = m_restPosition;
    m_restPosition = 99;
    m_doneBefore = m_reportedDone;
}

void LastMotion::buretteReported(bool busy, int position, quint64 seq, qint64 askedMs)
{
    const bool pastStartUp = askedMs - m_writtenMs >= LongestStartUpMs;
    if (!busy) {
        m_restPosition = position;
        // The end of a motion shown under way, or of a homing at load; at rest elsewhere only
        // once past the longest start-up (a homing whose busy flag is still to rise).
        if (m_shown == Shown::UnderWay || pastStartUp || (position == 2 && !leavesLoad()))
            m_ended = true;
    }
    if (m_stop == Stop::Waiting || m_stop == Stop::Moving) {
        // The stop's own burette state, asked with it, finds its homing begun or the motion going
        // on: only a later one is judged busy.
        if (busy && seq > m_seq + (m_sent ? 1 : 0))
            m_stop = Stop::Moving;
        else if (!busy && m_ended)
            m_stop = m_stopped == QLatin1String("BES") && position == 0 ? Stop::TooLate : Stop::Ended;
    }
    if (m_shown != Shown::Nothing)
        return;
    if (busy)
        m_shown = Shown::UnderWay;
    else if (leavesLoad() && position == 2 && pastStartUp)
        m_shown = Shown::NotCarriedOut;
    else if (leavesLoad() && position != 2 && m_restPositionBefore == 2)
        m_shown = Shown::UnderWay;
    if (m_shown == Shown::UnderWay && !busy)
        m_ended = true;
}

void LastMotion::doneReported(int done)
{
    if (m_stop == Stop::Waiting || m_stop == Stop::Moving) {
        // A stopped dose is never done: done after the stop, it ran to its end.
        if (m_stopped == QLatin1String("BDS") && done != 0 && done != m_doneAtStop)
            m_stop = Stop::TooLate;
        return;
    }
    if (m_word != QLatin1String("BDS"))
        return;
    if (m_shown == Shown::Nothing && done != m_doneBefore)
        m_shown = Shown::UnderWay;
    if (m_shown == Shown::UnderWay && done != 0)
        m_ended = true;
}

void LastMotion::forgetSlaveState()
{
    m_restPosition = 99;
    m_reportedDone = 0;
}
