#pragma once

#include <QObject>

// Watches the slave link for a silent or restarted slave.
//
// Silence: no answer has come for SilenceLimitMs while the application polls, with at least
// MinUnansweredPolls probe-data requests written and unanswered in that time, or the open port
// closed under a slave that had answered; the link is live again with the next answer. Silence
// is judged as a request goes out, never from a clock alone: a GUI thread held up for seconds
// (a page made, a machine under load) has sent nothing and read nothing in that time, which
// says nothing about the slave. While the remote command port holds the acquisition no
// silence is judged.
//
// Restart: the slave has lost its burette position, its dose and its settings. Either its port
// opened again (the node went and came back: a USB adapter, the simulator's pty), or the slave
// reset behind a port that stayed open (the board's UART, whose node never goes: a watchdog or
// brown-out reset shows at most as a short silence). The second kind is told by what the slave
// says: the clock of its probe-data answers starts again from zero, the next answer goes on
// from there, and its burette position is unknown (not at load) until it is homed. The clock
// falls below the one of the answer before; right after the port opened there is none, and
// then the requests of the opening went unanswered and the first clock is below the time since
// the opening (a slave that was answering then has been counting since before). A burette at
// load, or requests of the opening lost with a clock that does not show a reset, leave it
// uncertain: the settings are sent again (settingsWanted), nothing in progress ends. A clock
// that falls back again while a restart is suspected is a restart (a second reset, as of a
// brown-out that bounces, before the first was confirmed). A slave that had counted for no
// more than the slack when it reset goes on from a count the old one could also have reached:
// the new count is taken when it is clearly the nearer, and where the clock cannot tell, the
// settings are sent again. After a gap in which requests were lost, a clock that could be a
// count begun in the gap is judged the same way (late answers lose no request), also when the
// loss is told only after that clock came.
//
// The slave's clock is taken as a 32-bit millisecond counter, compared modulo 2^32: the stores
// keep the stamp as a signed 32-bit value, so a wider counter could not be told apart, and a
// firmware that prints it signed or unsigned wraps from the top of that range to the bottom
// (after 24.8 or 49.7 days of uptime). A wrap goes on by about the time that passed and is no
// restart; only a clock that falls back to a count no larger than the time since the answer
// before is one.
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

    explicit SlaveLinkMonitor(QObject *parent = nullptr);

    bool isSilent() const { return m_silent; }
    // The slave's clock fell back; waiting for what else the slave says.
    bool isRestartSuspected() const { return m_suspected; }

public slots:
    // An answer of the slave was parsed.
    void answerReceived();
    // A probe-data request was written to the slave.
    void pollSent();
    // Probe-data polling starts or stops (the remote command port's "daq").
    void setPolling(bool polling);
    void portClosed();
    void portOpened();
    // The clock field of a probe-data answer.
    void clockReported(qint64 stamp);
    // A burette-state answer.
    void buretteReported(int position);
    // Requests went unanswered while a later one was answered.
    void requestsLost();

signals:
    void silentChanged(bool silent);
    void restartSuspectedChanged(bool suspected);
    // No answer is to end a dose or a motion: a restart is suspected, or after a gap the
    // slave's clock has not been checked yet.
    void motionEndsHeldChanged(bool held);
    // Asks the slave for its burette state (the restart check wants its position).
    void positionWanted();
    // The slave may have restarted without showing it: its settings are to be sent again.
    void settingsWanted();
    // The slave restarted: its port opened again after it had closed (or opened for the first
    // time late), or it reset behind the open port.
    void slaveRestarted();

private:
    void setSilent(bool silent);
    void setSuspected(bool suspected);
    void setClockUnchecked(bool unchecked);
    void updateHold();
    void suspect(quint32 clock, qint64 now);
    void confirmIfShown();
    // The count the clock fell back to is the slave's from now on; the suspicion is over.
    void takeNewCount();

    qint64 m_lastAnswerMs = 0;
    qint64 m_openedAtMs = 0;
    int m_unansweredPolls = 0;
    bool m_silent = false;
    bool m_polling = true;
    // An answer came since the port opened: silence is judged only from then on.
    bool m_answered = false;
    // Requests written since the port opened went unanswered.
    bool m_lostSinceOpen = false;
    bool m_clockUnchecked = false;
    bool m_held = false;

    // The slave's clock at its last answer (modulo 2^32) and our time then.
    bool m_haveClock = false;
    quint32 m_clock = 0;
    qint64 m_clockAtMs = 0;
    // After a fall back: the new clock and our time then, and what has confirmed it.
    bool m_suspected = false;
    quint32 m_newClock = 0;
    qint64 m_newClockAtMs = 0;
    bool m_newClockGoesOn = false;
    bool m_positionUnknown = false;
    // The clock could not tell whether the slave reset: if no restart is shown, its settings are
    // sent again all the same.
    bool m_uncertain = false;
    // Requests went unanswered for good since the clock was last checked.
    bool m_lostInGap = false;
    // The first clock after a gap could be a count begun in it: the clock before the gap, and
    // our time when the one after it came.
    bool m_youngAfterGap = false;
    quint32 m_beforeGapClock = 0;
    qint64 m_beforeGapAtMs = 0;
    qint64 m_afterGapAtMs = 0;
};
