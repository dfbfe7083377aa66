#pragma once

#include <QString>
#include <QtGlobal>

// The last motion command for the slave ("BDS" a dose, "BES" an empty stroke, "BHS" and "SH"
// homings) and what the slave's reports have shown of it since, its stop included. The driver
// tells it each motion command as it is written (or refused by the line) and each burette state
// and done flag in an answer to a request written after it while no restart is suspected; the
// burette controller reads what they show and counts the steps it has gone unshown.
//
// A motion:
//   UnderWay: a burette state busy; or, after a dose or an empty stroke, at rest off the load
//     position it was last at rest at; or, after a dose, a done flag other than the one the
//     slave reported before it (the slave clears it as it takes a dose and sets it at the end).
//   NotCarriedOut: after a dose of more than 0 uL or an empty stroke, the line refused its
//     write; or at rest at load in a burette state asked LongestStartUpMs or more after it,
//     the done flag unchanged: the piston never left load. A burette state asked sooner may
//     come from a slave whose busy flag is still to rise.
//   Nothing: no report yet that tells.
// A stop is an "SH" written while a dose or an empty stroke may be under way (not yet shown at
// its end), and each "SH" after it until it shows: the slave's reports cannot tell its homing
// from the motion going on while the burette is busy, so it is shown only by the burette at rest
// at load, and shown too late by the motion's own end (the dose's done flag, which a stopped dose
// never sets, or the empty end).
class LastMotion
{
public:
    // The longest a slave takes from reading a motion command to reporting the burette busy (the
    // drive's start-up, a firmware cycle or two): a few of them at most.
    static constexpr qint64 LongestStartUpMs = 500;

    enum class Shown { Nothing, UnderWay, NotCarriedOut };
    enum class Stop {
        None,    // the last motion is no stop
        Waiting, // nothing since tells
        Moving,  // a burette state asked after the stop's own reports the burette busy: the
                 // homing or the motion it stops, which no report tells apart
        Ended,   // at rest: at load, the motion stopped and homed (elsewhere, judged as any
                 // homing's end)
        TooLate, // the motion ran to its end before the slave read a stop
    };

    // A motion command at nowMs: request number seq (the burette state asked in the same write
    // is the next), or refused by the line (sent false: nothing went out; seq is the last number
    // written). A resend of the same command keeps its count of resends.
    void written(const QString &command, quint64 seq, qint64 nowMs, bool sent, bool resend);
    // A burette state in the answer to request seq, written at askedMs after the command.
    void buretteReported(bool busy, int position, quint64 seq, qint64 askedMs);
    // A done flag in the answer to a request written after the command.
    void doneReported(int done);
    // A done flag of the slave from before the command, read late.
    void doneBefore(int done) { m_doneBefore = done; }
    // Every done flag the slave sent, as sent (the one before the next command).
    void doneSeen(int done) { m_reportedDone = done; }
    // The slave restarted: where the burette rested and its done flag no longer hold.
    void forgetSlaveState();

    Shown shown() const { return m_shown; }
    // The burette reported at rest at the motion's end: after it was shown under way, at load
    // after a homing, or anywhere in a burette state asked past the longest start-up.
    bool endShown() const { return m_ended; }
    Stop stop() const { return m_stop; }
    bool isStop() const { return m_stop != Stop::None; }
    // The command as written ("BDS 500"), its keyword and its volume (0 but for a dose).
    QString command() const { return m_command; }
    QString word() const { return m_word; }
    int volume() const { return m_volume; }
    quint64 seq() const { return m_seq; }
    // The times the command was sent again.
    int resends() const { return m_resends; }
    // The steps of the burette controller since the command (a stop: since the first "SH" of
    // it) with nothing that shows it; counted by the controller.
    int unshownSteps() const { return m_unshownSteps; }
    void countUnshownStep() { ++m_unshownSteps; }
    // The steps of the burette controller since the first "SH" of a stop, this one included,
    // counted whatever the link.
    int countStopStep() { return ++m_stopSteps; }

private:
    bool leavesLoad() const;

    QString m_command;
    QString m_word;
    int m_volume = 0;
    quint64 m_seq = 0;
    bool m_sent = true;
    qint64 m_writtenMs = 0;
    Shown m_shown = Shown::Nothing;
    // Shown at its end (at rest after it was under way, or a dose's done flag set).
    bool m_ended = true;
    // Where the burette was last reported at rest before the command (99: not since the motion
    // before) and the done flag reported before it; since the command, where it was reported at
    // rest and the last done flag sent.
    int m_restPositionBefore = 99;
    int m_doneBefore = 0;
    int m_restPosition = 99;
    int m_reportedDone = 0;
    Stop m_stop = Stop::None;
    // The motion a stop stops ("BDS", "BES") and the done flag at the stop.
    QString m_stopped;
    int m_doneAtStop = 0;
    int m_resends = 0;
    int m_unshownSteps = 0;
    int m_stopSteps = 0;
};
