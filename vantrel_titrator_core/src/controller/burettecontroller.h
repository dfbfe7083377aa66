#pragma once

#include <QObject>

#include "vantrel_release.h"

class DataManager;
class QTimer;
class mspController;
class mspDriver;

// Sequences every movement of the burette: titration doses (split around refills when the
// burette's content does not suffice), flushes, manual fixed and continuous dispensing, and
// the return to the load position at the end of a titration. It only calls the driver's
// command senders and polls the flags the driver keeps; a 250 ms timer steps the state machine.
class BuretteController : public QObject
{
    Q_OBJECT
public:
    enum State {
        BURETTE_IDLE = 0,
        BURETTE_READY = 1,
        BURETTE_FLUSH = 2,
        BURETTE_RINSE_STOP = 3,
        BURETTE_MANUAL_CONTINUOUS = 4,
        BURETTE_MANUAL_FIXED = 5,
        BURETTE_MANUAL_HOME = 6,
        BURETTE_TITRATION_DOSE = 7,
        BURETTE_END_HOME = 8,
        BURETTE_REFILL = 9,
#if VANTREL_HAS_BURETTE_REFILL_SPLIT
        BURETTE_SPLIT_DOSE = 10,
#endif
        BURETTE_START_HOME = 11,
    };

    // A homing after which the slave does not report the burette at load is followed by up to
    // this many more, on every path (a motion's return, a titration's start and end, a burette
    // found away from where it was left); then the motion ends as failed.
    static constexpr int HomingRetries = 3;
    // Every motion the controller starts is followed by the slave's reports (mspDriver::
    // motionShown()). One that no report shows under way within ShownWithinMs, counted while
    // the link answers and motion ends are not held, was lost on the way (or every report of
    // it): it ends with its reason. The bound is the slowest honest case: an answer made up to
    // LateAnswerLimitMs late (the link's tests play answers 5 s late), and the longest motion,
    // LongestMotionMs: a whole burette dosed in one stroke (the drive doses at one speed, a
    // full stroke in 20 s whatever the burette's size, 10 to 50 mL), after which a dose's done
    // flag shows it even when no burette state came. The burette state shows any motion under
    // way at once; the bound only ends one that nothing will show.
    static constexpr int LateAnswerLimitMs = 5000;
    static constexpr int LongestMotionMs = 20000;
    static constexpr int ShownWithinMs = LateAnswerLimitMs + LongestMotionMs;
    // A dose or an empty stroke that the slave's reports show not carried out (the burette at
    // rest at load after it) is sent again, this many times at most: only then, so that no dose
    // is ever delivered twice.
    static constexpr int LostCommandResends = 3;

    // The process-wide instance, created on first use (after mspController::mspcPtr()).
    static BuretteController *bcPtr();

    // link: the slave link whose driver receives the commands; null means mspcPtr().
    explicit BuretteController(mspController *link = nullptr, QObject *parent = nullptr);

    void flush();
    void dispense_manual_ul(int volume_ul);
    void startManualContinuousDispense();
    void stopManualDispense();
    void stopRinse();
    void rinseDoneSignal();
    void dispense_ul(int volume_ul);
    void stopTitration();
    // Brings the burette to its load position before a titration: titrationHomeReached() once
    // it stands there, titrationStartFailed(reason) when it never reports load.
    void homeForTitration();
    int totalDispensed_ul() const { return m_totalDispensed; }

    int state() const { return m_state; }
    // The burette at rest at its load position, as the slave last reported it: no motion under
    // way or unfinished (a return home still running, a dose since the last homing).
    bool standsAtLoad() const;
    int dispensedSinceRefill_ul() const { return m_dispensedSinceRefill; }
    int splitRemainder_ul() const { return m_splitRemainder; }

signals:
    void qmlDispenseCompleted();
    void qmlDispenseWait();
    void qmlRinseCompleted();
    void signal_flushComplete();
    void backendDispenseCompleted();
    void buretteErrorOccured(QString error);
    // A manual dose, continuous dispense, rinse or the refill after them ended before its time:
    // the slave refused a command of it or restarted. The burette has been sent home and stands
    // there when this comes; reason is the text for the page.
    void motionFailed(QString reason);
    // A titration dose (or the refill of a split dose) that the slave refused, or a split dose
    // whose refill never reached load: the run cannot go on and must end.
    void titrationDoseFailed(QString reason);
    // The homing of homeForTitration() has brought the burette to load.
    void titrationHomeReached();
    // The homing of homeForTitration() ended without the burette at load: the titration cannot
    // start. The burette stands still (idle) when this comes.
    void titrationStartFailed(QString reason);
    // The return home at the end of a titration (stopTitration()) failed: the burette does not
    // report load, or the slave refused the homing. The burette stands still (idle).
    void titrationHomeFailed(QString reason);
    // A manual dose, continuous dispense, rinse or the refill after them was ended by a restart
    // of the slave; the burette has been homed on the new slave when this comes. motion is
    // "dose" (a dose or continuous dispense), "refill" (the return home after one) or "rinse".
    void motionStoppedByRestart(QString motion);
#if !VANTREL_HAS_BURETTE_REFILL_SPLIT
    // A titration dose of which nothing could be sent (the burette's volume is used up): the
    // run ends as at its maximum volume instead of waiting for a dose that never comes.
    void doseRefused();
#endif

public slots:
    void execute();
    // The slave's error answer to one of the burette's commands.
    void commandRefused(const QString &command, const QString &code);
    // The slave restarted: its motion and position are lost. A manual motion ends (its page is
    // told), a titration dose is dropped (the run ends), the burette is homed and its size sent.
    void slaveRestarted();
    // Sends the burette size (from the settings) and asks it back.
    void sendBuretteSize();
    // The slave may have restarted unseen: the size goes to it again, and a burette left at
    // load that the slave no longer reports there is homed. While the burette moves nothing is
    // sent: the size goes once it is at rest.
    void checkSlaveSettings();

private:
    mspDriver *msp() const;
    DataManager *dm() const;
    int capacity_ul() const;
    bool waitUntilNotBusy();
    bool waitForDose();
    bool flushStep();
    // After a motion command (sent with the burette state) or a request for the burette state:
    // busy until a report tells, and the wait for the motion to be shown starts.
    void motionSent();
    void commandDose(int volume_ul);
    // Sends a dose or an empty stroke (also one sent again) and follows it with the burette
    // state.
    void sendDose(int volume_ul);
    void sendEmptyStroke();
    enum class Shown { Waiting, UnderWay, Lost };
    // The last dose or empty stroke as the slave's reports show it: sent again when they show it
    // not carried out (LostCommandResends times at most), lost when nothing shows it within
    // ShownWithinMs; the burette state is asked on every tick until they tell.
    Shown strokeShown();
    enum class DoseEnd { Waiting, Delivered, Lost };
    // The dose under way: delivered once shown under way and reported done (a dose of 0 uL,
    // which moves nothing, once reported done or at rest).
    DoseEnd doseEnd();
    // Counts a tick of the last motion unshown; true once ShownWithinMs has passed.
    bool unshownTooLong();
    // A stop ("SH" while a dose or a stroke may run, LastMotion) not shown yet: sent again at
    // once while the burette reports busy after it (true), ended as a failed homing when nothing
    // shows it within ShownWithinMs (true); a stop shown too late is noted to be told.
    bool stopUnshown();
    // Wait until not busy, and the burette's rest shown as the motion's end (LastMotion::
    // endShown()): at rest off load in a report asked before the slave's longest start-up of a
    // motion is asked again.
    bool atRestShown();
    // The one wait for a homing or a stop: shown (or sent again), at rest, at load (homed again
    // when not). True once the burette stands at load.
    bool homed(const QString &failure);
    // A stop shown too late (the motion ran to its end) is told to the page: true when it was.
    bool tellStopTooLate();
    // Stopped already, a failure or a restart's end to be told once home.
    bool stoppingToTell() const;
    // A homing no report shows under way or at rest within ShownWithinMs: it ends as a failed
    // homing with the reason given (true).
    bool homingUnshown(const QString &failure);
    // Ends the motion whose homing did not bring the burette to load, the state idle.
    void endFailedHoming(const QString &failure);
    // Ends a titration dose (or a split dose's refill) that cannot go on: the run is told.
    void endTitrationDose(const QString &reason);
    // Stops what moves and homes the burette; motionFailed(reason) follows once it is home.
    void abortMotion(const QString &reason);
    // The burette at rest after a motion home: true when the slave reports it at load. If not,
    // it is sent home again (false), up to HomingRetries times; then the motion ends as failed
    // with the reason given, the state idle (false).
    bool homeReached(const QString &failure);
    // Tells the end of a failed homing to whoever asked for it: the titration's start or end,
    // a split dose, or the page of a manual motion.
    void tellHomingFailed(int state, const QString &reason);
    QString refillFailure() const;
    QString rinseFailure() const;
    QString startFailure() const;
    QString returnHomeFailure() const;
    // The failure of the homing under way in BURETTE_END_HOME.
    QString endHomeFailure() const;
    QString doseLost() const;
    QString stopFailure() const;
    QString rinseStrokeLost() const;

    int m_totalDispensed = 0;
    int m_dispensedSinceRefill = 0;
    int m_splitRemainder = 0;
    QTimer *m_stepTimer = nullptr;
    int m_state = BURETTE_READY;
    mspController *m_link = nullptr;
    int m_flushStep = 0;
    int m_tickCount = 0;
    // Told to the page once the burette is home again (BURETTE_END_HOME).
    QString m_failure;
    // The motion a restart stopped ("dose", "refill", "rinse"), told once the burette is home.
    QString m_stoppedByRestart;
    // A dose or an empty stroke has moved the piston since the burette was last homed.
    bool m_awayFromLoad = false;
    // The position to be looked at once the burette is at rest, after the settings were sent
    // again.
    bool m_positionCheck = false;
    // The homings in a row that did not bring the burette to load.
    int m_homingAgain = 0;
    // The homing under way (BURETTE_END_HOME) is the return at the end of a titration.
    bool m_endOfTitration = false;
    // The slave's settings were asked for while the burette moved: sent at its next idle step.
    bool m_settingsWanted = false;
    // The stop of the motion under way came too late: it ran to its end (told once home).
    bool m_stopTooLate = false;
};
