/*
 * Moves the burette through its motions with a state machine stepped by a timer. A public call
 * sends a command and sets m_state; execute() then watches the slave's reports until the motion is
 * shown under way, ended or lost, and emits the matching signal. A failed motion usually goes
 * through abortMotion(), which sends the burette home first and keeps the message in m_failure or
 * m_stoppedByRestart until it is there. A homing that cannot be shown ends in endFailedHoming(),
 * which tells at once. Motion commands are paired with motionSent(), so that an older report of
 * rest is not taken for the end of the new motion.
 */
#include "burettecontroller.h"

#include "burettemotion.h"
#include "datamanager.h"
#include "lastmotion.h"
#include "mspcontroller.h"
#include "mspdriver.h"

#include <QDebug>
#include <QTimer>

namespace {
constexpr int StepIntervalMs = 250;
// Time limits are counted in timer ticks: 5000 ms would be 20 ticks.
constexpr int ShownWithinTicks = BuretteController::ShownWithinMs / StepIntervalMs;
}

// Judges a homing once the burette is at rest. False means either that another homing was sent or
// that the retries are used up; in the second case the state is already idle and the failure
// already emitted, so the caller must do nothing more. With two retries the burette is homed three
// times in all.
bool BuretteController::homeReached(const QString &failure)
{
    if (msp()->isBuretteAtLoad()) {
        m_homingAgain = 0;
        m_awayFromLoad = false;
        return true;
    }
    if (m_homingAgain < HomingRetries) {
        // The slave lost the position it had or the way home (a reset the link could not tell).
        ++m_homingAgain;
        qWarning().noquote() << QStringLiteral("Burette: not at load after homing - homed again (retry %1 of %2)")
                                    .arg(m_homingAgain)
                                    .arg(HomingRetries);
        msp()->setStopHomeBurette();
        motionSent();
        return false;
    }
    qWarning().noquote() << "Burette: not at load after" << m_homingAgain + 1 << "homings -" << failure;
    endFailedHoming(failure);
    return false;
}

// Gives up on a homing without sending anything further. The state is saved first, because the
// signal to emit depends on it, and everything is reset before the emit, so a slot that starts a
// new motion directly does not have its state overwritten.
void BuretteController::endFailedHoming(const QString &failure)
{
    const int failedIn = m_state;
    m_homingAgain = 0;
    m_stopTooLate = false;
    m_awayFromLoad = false;
    m_state = BURETTE_IDLE;
    m_failure.clear();
    m_stoppedByRestart.clear();
    if (DataManager *d = dm())
        d->setDispenseInProgress(false);
    tellHomingFailed(failedIn, failure);
}

// The state alone does not settle which signal fits: BURETTE_END_HOME serves both the end of a run
// and an aborted motion, and m_endOfTitration tells them apart. The state is passed in because
// callers have already set m_state to idle.
void BuretteController::tellHomingFailed(int state, const QString &reason)
{
    if (state == BURETTE_START_HOME) {
        emit titrationStartFailed(reason);
    } else if (state == BURETTE_REFILL) {
        m_splitRemainder = 0;
        emit titrationDoseFailed(reason);
    } else if (state == BURETTE_END_HOME && m_endOfTitration) {
        m_endOfTitration = false;
        emit titrationHomeFailed(reason);
    } else {
        emit motionFailed(reason);
    }
}

BuretteController *BuretteController::bcPtr()
{
    static BuretteController *instance = new BuretteController;
    return instance;
}

BuretteController::BuretteController(mspController *link, QObject *parent)
    : QObject(parent)
    , m_link(link ? link : mspController::mspcPtr())
{
    // Set before the timer starts, so the first tick finds a valid state.
    m_state = BURETTE_READY;
    if (DataManager *d = dm())
        d->setDispenseInProgress(false);
    m_stepTimer = new QTimer(this);
    connect(m_stepTimer, &QTimer::timeout, this, &BuretteController::execute);
    m_stepTimer->start(StepIntervalMs);
    connect(m_link->msp, &mspDriver::commandRefused, this, &BuretteController::commandRefused);
    connect(m_link, &mspController::slaveRestarted, this, &BuretteController::slaveRestarted);
    connect(m_link, &mspController::slaveSettingsWanted, this, &BuretteController::checkSlaveSettings);
}

mspDriver *BuretteController::msp() const
{
    return m_link->msp;
}

DataManager *BuretteController::dm() const
{
    return DataManager::instance();
}

int BuretteController::capacity_ul() const
{
    const DataManager *d = dm();
    // From mL to µL: a 20 mL burette gives 20000. Without a data manager the capacity is 0, and
    // the dosing methods then send no volume.
    return d ? d->buretteSize() * 1000 : 0;
}

void BuretteController::motionSent()
{
    // The burette state went out with the motion command.
    msp()->setBuretteBusy();
}

void BuretteController::sendDose(int volume_ul)
{
    msp()->setDispenseBurette(volume_ul);
    motionSent();
}

void BuretteController::sendEmptyStroke()
{
    msp()->setEmptyBurette();
    motionSent();
}

// Adds the current tick to the count of the last motion and tells whether the limit is reached.
// Call it at most once per tick, or the limit comes too early.
bool BuretteController::unshownTooLong()
{
    // A silent link or a restart suspected: nothing is to be shown until it is judged.
    LastMotion &motion = msp()->lastMotion();
    if (!m_link->isSlaveSilent() && !msp()->areMotionEndsHeld())
        motion.countUnshownStep();
    if (motion.unshownSteps() < ShownWithinTicks)
        return false;
    qWarning().noquote() << QStringLiteral("Burette: no report of the slave shows \"%1\" under way after %2 s")
                                .arg(msp()->lastMotionCommand())
                                .arg(ShownWithinMs / 1000);
    return true;
}

// Says whether the last stroke was seen to start. A command shown as not carried out is sent again
// a limited number of times; one with no evidence either way is waited for until the time limit.
// After Lost the caller has to end the motion, since nothing is stopped here.
BuretteController::Shown BuretteController::strokeShown()
{
    switch (msp()->motionShown()) {
    case LastMotion::Shown::UnderWay:
        return Shown::UnderWay;
    case LastMotion::Shown::NotCarriedOut: {
        const QString command = msp()->lastMotionCommand();
        const int resends = msp()->lastMotion().resends() + 1;
        // The count includes the resend about to be made. With a limit of 2, the command goes out
        // three times before it is given up.
        if (resends > LostCommandResends) {
            qWarning().noquote() << QStringLiteral("Burette: the slave did not carry out \"%1\", sent %2 times")
                                        .arg(command)
                                        .arg(resends);
            return Shown::Lost;
        }
        // At rest at load after it: the command never reached the slave, nothing moved.
        qWarning().noquote() << QStringLiteral("Burette: the slave did not carry out \"%1\" - sent again (%2 of %3)")
                                    .arg(command)
                                    .arg(resends)
                                    .arg(LostCommandResends);
        // A repeated dose starts its tick count again, so that a done flag left from before is not
        // read on its first tick.
        if (msp()->lastMotion().word() == QLatin1String("BDS"))
            m_tickCount = 0;
        msp()->resendMotion();
        motionSent();
        return Shown::Waiting;
    }
    case LastMotion::Shown::Nothing:
        break;
    }
    if (unshownTooLong())
        return Shown::Lost;
    msp()->queryBurette();
    return Shown::Waiting;
}

BuretteController::DoseEnd BuretteController::doseEnd()
{
    if (msp()->lastMotion().volume() == 0) {
        // Nothing moves: done once the slave says so, or says the burette is at rest after it.
        const bool done = waitForDose();
        // waitForDose() has just counted this tick, so rest is accepted from the second tick on.
        // The first could still see the state from before the command.
        if (done || (m_tickCount > 1 && !msp()->isBuretteBusy()))
            return DoseEnd::Delivered;
        if (msp()->isBuretteBusy())
            msp()->queryBurette();
        return DoseEnd::Waiting;
    }
    const Shown shown = strokeShown();
    // The done flag only once the dose is shown taken: the one the dose before left set says
    // nothing of this one.
    const bool done = waitForDose();
    if (shown == Shown::Lost)
        return DoseEnd::Lost;
    return shown == Shown::UnderWay && done ? DoseEnd::Delivered : DoseEnd::Waiting;
}

// Watches a plain homing that no report has shown yet. The time limit is tested last on purpose:
// ticks count only while nothing is shown and the burette is held to be busy. True means that the
// homing has been ended and its failure told.
bool BuretteController::homingUnshown(const QString &failure)
{
    if (msp()->motionShown() != LastMotion::Shown::Nothing || !msp()->isBuretteBusy() || !unshownTooLong())
        return false;
    endFailedHoming(failure);
    return true;
}

// Watches a homing started by a stop. True tells the caller to leave this tick alone, because the
// stop is still awaited or has just been given up; false lets it go on to the test for rest.
bool BuretteController::stopUnshown()
{
    LastMotion &motion = msp()->lastMotion();
    switch (motion.stop()) {
    case LastMotion::Stop::None:
    case LastMotion::Stop::Ended:
        return false;
    case LastMotion::Stop::TooLate:
        if (!m_stopTooLate)
            qWarning().noquote() << "Burette: the motion ran to its end before the slave read the stop";
        // Only remembered here: the burette still has to get home, and tellStopTooLate() reports
        // it afterwards.
        m_stopTooLate = true;
        return false;
    case LastMotion::Stop::Waiting:
    case LastMotion::Stop::Moving:
        break;
    }
    if (unshownTooLong()) {
        qWarning().noquote() << "Burette: the stop is not shown after" << motion.resends() + 1 << "sends";
        endFailedHoming(m_failure.isEmpty() ? stopFailure() : m_failure);
        return true;
    }
    // Busy after the stop (its homing, or the motion going on with the stop lost), or no report
    // yet (answers muted, late or lost): sent again every other step until it shows, a stop read
    // twice homes all the same. Its reports count from its first "SH" (LastMotion), so answers
    // later than a step still show it. The burette state written with an "SH" finds the homing
    // it starts, even at load: the steps between (the first after the stop one) ask it alone. A
    // send the line refuses is tried again two steps on.
    if (motion.countStopStep() % 2 == 1) {
        msp()->queryBurette();
        return true;
    }
    qDebug().noquote() << QStringLiteral("Burette: the stop is not shown yet - sent again (%1)").arg(motion.resends() + 1);
    msp()->resendMotion();
    motionSent();
    return true;
}

bool BuretteController::atRestShown()
{
    if (!waitUntilNotBusy())
        return false;
    if (msp()->isBuretteAtLoad() || msp()->lastMotion().endShown())
        return true;
    // At rest off load in a report asked before the slave's longest start-up: asked again.
    msp()->queryBurette();
    return false;
}

// The common wait of the homing states, called once per tick. It is true only when the burette is
// at rest and at load. False covers waiting, a repeated homing and a failure already told, so
// callers act on true alone.
bool BuretteController::homed(const QString &failure)
{
    if (msp()->lastMotion().isStop() ? stopUnshown() : homingUnshown(failure))
        return false;
    return atRestShown() && homeReached(failure);
}

// Ends the dose without sending a stop or a homing. The signal comes last, so a slot may call
// stopTitration() directly and its state will stand.
void BuretteController::endTitrationDose(const QString &reason)
{
    qWarning().noquote() << "Burette: titration dose ended -" << reason;
    m_state = BURETTE_READY;
    m_splitRemainder = 0;
    if (DataManager *d = dm())
        d->setDispenseInProgress(false);
    emit titrationDoseFailed(reason);
}

bool BuretteController::waitUntilNotBusy()
{
    if (msp()->isBuretteBusy()) {
        // The answer is judged on a later tick; this one counts as busy in any case.
        msp()->queryBurette();
        return false;
    }
    return true;
}

bool BuretteController::waitForDose()
{
    // The done flag is not looked at on the first tick after the dose command.
    const bool done = msp()->isDispenseComplete() && m_tickCount > 0;
    // Counts ticks since the dose command, so it must run once per tick while a dose is awaited,
    // even when the result is not used.
    ++m_tickCount;
    return done;
}

// Sends a part of a split dose. The volume is counted when it is commanded, not when it is
// delivered.
void BuretteController::commandDose(int volume_ul)
{
    sendDose(volume_ul);
    m_awayFromLoad = true;
    m_dispensedSinceRefill += volume_ul;
    m_totalDispensed += volume_ul;
}

void BuretteController::execute()
{
    // Relies on the order of the enum: BURETTE_IDLE must stay the lowest state and
    // BURETTE_START_HOME the highest. A state added outside that range would stop here on every
    // tick.
    if (m_state > BURETTE_START_HOME || m_state < BURETTE_IDLE) {
        qDebug() << "ERROR: Unknown State!  Halting!";
        return;
    }
#if !VANTREL_HAS_BURETTE_REFILL_SPLIT
    // The volume kept since the last dose is forgotten on every tick of a dispensing state.
    if (m_state == BURETTE_MANUAL_FIXED || m_state == BURETTE_MANUAL_HOME || m_state == BURETTE_TITRATION_DOSE)
        m_dispensedSinceRefill = 0;
#endif
    switch (m_state) {
    case BURETTE_IDLE:
    case BURETTE_READY: {
        mspStatus status;
        msp()->getStatus(&status);
        const int wanted = dm() ? dm()->buretteSize() : 0;
        // The wanted check comes first because it sends the burette size itself. Otherwise the
        // size is sent again on each idle tick until the slave reports the configured one.
        if (m_settingsWanted)
            checkSlaveSettings(); // asked for while the burette moved
        else if (wanted > 0 && status.buretteSize != wanted)
            sendBuretteSize();
        // The flag stays set while the query is open, so the position is judged by a report that
        // followed it.
        if (m_positionCheck && waitUntilNotBusy()) {
            m_positionCheck = false;
            if (!m_awayFromLoad && !msp()->isBuretteAtLoad()) {
                // The slave lost the position it had (a reset the link could not tell): homed,
                // and the end of that homing looks again.
                qWarning() << "Burette: not at load as it was left - homed again";
                // An empty reason makes this homing silent when it succeeds; if it fails, the
                // failure is still told.
                abortMotion(QString());
                return;
            }
        }
        if (DataManager *d = dm())
            d->setDispenseInProgress(false);
        break;
    }
    case BURETTE_FLUSH:
        if (flushStep()) {
            m_state = BURETTE_IDLE;
            emit signal_flushComplete();
        }
        break;
    case BURETTE_RINSE_STOP:
        if (homed(rinseFailure())) {
            m_state = BURETTE_READY;
            // If the motion ended before the stop was read, a failure is told in place of the
            // completion.
            if (!tellStopTooLate())
                emit qmlRinseCompleted();
        }
        break;
    case BURETTE_MANUAL_CONTINUOUS:
        // This stroke has no end of its own here. It runs until stopManualDispense(), and only its
        // loss is watched for.
        if (strokeShown() == Shown::Lost)
            abortMotion(doseLost());
        break;
    case BURETTE_MANUAL_FIXED: {
        const DoseEnd end = doseEnd();
        if (end == DoseEnd::Lost) {
            abortMotion(doseLost());
        } else if (end == DoseEnd::Delivered) {
            // Dispensing is over once the dose is delivered, although the burette still has to
            // refill. The page hears a wait now and the completion after the homing.
            if (DataManager *d = dm())
                d->setDispenseInProgress(false);
            msp()->setHomeBurette();
            motionSent();
            m_state = BURETTE_MANUAL_HOME;
            emit qmlDispenseWait();
        }
        break;
    }
    case BURETTE_MANUAL_HOME:
        if (homed(refillFailure())) {
            m_state = BURETTE_IDLE;
            if (!tellStopTooLate())
                emit qmlDispenseCompleted();
        }
        break;
    case BURETTE_TITRATION_DOSE: {
        const DoseEnd end = doseEnd();
        if (end == DoseEnd::Lost) {
            endTitrationDose(doseLost());
        } else if (end == DoseEnd::Delivered) {
            qDebug() << "Dispensing Complete";
            // State and flag are settled before the signal, so a slot can command the next dose at
            // once.
            m_state = BURETTE_READY;
            if (DataManager *d = dm())
                d->setDispenseInProgress(false);
            emit backendDispenseCompleted();
        }
        break;
    }
    case BURETTE_END_HOME:
        if (homed(endHomeFailure())) {
            m_state = BURETTE_IDLE;
            m_endOfTitration = false;
            m_stopTooLate = false; // the run's own stop: the failure or restart, if any, is told
            qDebug() << "End Titration Home Complete";
            // A restart takes precedence over a failure, and one message at most is sent. It is
            // copied and cleared before the emit, so that a motion started by the slot does not
            // inherit it. With neither text set, the homing ends silently.
            if (!m_stoppedByRestart.isEmpty()) {
                const QString motion = m_stoppedByRestart;
                m_stoppedByRestart.clear();
                m_failure.clear();
                emit motionStoppedByRestart(motion);
            } else if (!m_failure.isEmpty()) {
                const QString reason = m_failure;
                m_failure.clear();
                emit motionFailed(reason);
            }
        }
        break;
#if !VANTREL_HAS_BURETTE_REFILL_SPLIT
    case BURETTE_REFILL:
        m_state = BURETTE_READY;
        break;
#else
    case BURETTE_REFILL:
        // The refill is a homing as any other: the remainder goes only from the load position.
        if (homed(refillFailure())) {
            // The next part is a new dose: without this, the done flag of the part before could
            // count on its first tick.
            m_tickCount = 0;
            qDebug() << "Reset Complete";
            m_dispensedSinceRefill = 0;
            // A dose larger than a full burette takes as many refills as it needs; no command
            // ever asks for more than the burette holds.
            const int part = qMin(m_splitRemainder, capacity_ul());
            // With a capacity of 20000 µL, a remainder of 45000 goes out as 20000, 20000 and 5000,
            // each after its own refill.
            m_splitRemainder -= part;
            commandDose(part);
            // Only the last part runs as a titration dose, so backendDispenseCompleted() is
            // emitted once for the whole volume.
            m_state = m_splitRemainder > 0 ? BURETTE_SPLIT_DOSE : BURETTE_TITRATION_DOSE;
        }
        break;
    case BURETTE_SPLIT_DOSE: {
        const DoseEnd end = doseEnd();
        if (end == DoseEnd::Lost) {
            endTitrationDose(doseLost());
        } else if (end == DoseEnd::Delivered) {
            msp()->setStopHomeBurette();
            motionSent();
            m_state = BURETTE_REFILL;
            qDebug() << "Reset!";
        }
        break;
    }
#endif
    case BURETTE_START_HOME:
        if (homed(startFailure())) {
            m_state = BURETTE_READY;
            emit titrationHomeReached();
        }
        break;
    }
}

void BuretteController::checkSlaveSettings()
{
    if (m_state != BURETTE_READY && m_state != BURETTE_IDLE) {
        // Nothing of it goes to the slave while the burette moves: kept for its next idle step.
        m_settingsWanted = true;
        return;
    }
    m_settingsWanted = false;
    sendBuretteSize();
    // The position is worth checking only if the burette was left at load; after a dose it is
    // expected to be elsewhere.
    if (!m_awayFromLoad) {
        msp()->queryBurette();
        // No motion goes out here. Marking the burette busy makes the idle step wait for a new
        // report instead of judging the old one.
        motionSent();
        m_positionCheck = true;
    }
}

QString BuretteController::refillFailure() const
{
    return tr("The refill failed: the burette does not report its load position.");
}

QString BuretteController::rinseFailure() const
{
    return tr("The rinse failed: the burette does not report its load position.");
}

QString BuretteController::startFailure() const
{
    return tr("The titration could not start: the burette does not report its load position.");
}

QString BuretteController::returnHomeFailure() const
{
    return tr("The return home failed: the burette does not report its load position.");
}

QString BuretteController::endHomeFailure() const
{
    // The reason that caused the homing matters more than the failed homing itself, so it is told
    // first. Without one, the text follows what the homing was for.
    if (!m_failure.isEmpty())
        return m_failure;
    if (m_endOfTitration)
        return returnHomeFailure();
    return m_stoppedByRestart == QLatin1String(BuretteMotion::Rinse) ? rinseFailure() : refillFailure();
}

QString BuretteController::stopFailure() const
{
    return tr("The stop failed: the burette does not report it stopped.");
}

bool BuretteController::tellStopTooLate()
{
    if (!m_stopTooLate)
        return false;
    // Cleared before the emit, so one late stop is told once.
    m_stopTooLate = false;
    emit motionFailed(stopFailure());
    return true;
}

QString BuretteController::doseLost() const
{
    return tr("The dose failed: the burette does not report it under way.");
}

QString BuretteController::rinseStrokeLost() const
{
    return tr("The rinse failed: the burette does not report its stroke under way.");
}

void BuretteController::sendBuretteSize()
{
    const int wanted = dm() ? dm()->buretteSize() : 0;
    if (wanted <= 0)
        return;
    msp()->setBuretteSize(wanted);
    // Asks for the size back, because the idle step compares the reported value with the
    // configured one.
    msp()->queryBuretteSize();
}

// Stops the motion and sends the burette home. The reason is not emitted here: it waits in
// m_failure until BURETTE_END_HOME is done. m_stoppedByRestart and m_endOfTitration are cleared,
// so a caller that needs either must set it after this call.
void BuretteController::abortMotion(const QString &reason)
{
    qWarning().noquote() << "Burette: motion ended -" << reason;
    if (DataManager *d = dm())
        d->setDispenseInProgress(false);
    msp()->setStopHomeBurette();
    motionSent();
    m_state = BURETTE_END_HOME;
    m_stopTooLate = false;
    m_failure = reason;
    m_stoppedByRestart.clear();
    m_homingAgain = 0;
    m_endOfTitration = false;
}

// Handles refusals of doses, strokes and homings; other commands are ignored. What happens depends
// on the state, because a refusal can arrive after the machine has moved on.
void BuretteController::commandRefused(const QString &command, const QString &code)
{
    const QString shown = code.isEmpty() ? QStringLiteral("?") : code;
    const bool dose = command == QLatin1String("BDS");
    const bool empty = command == QLatin1String("BES");
    const bool home = command == QLatin1String("BHS") || command == QLatin1String("SH");
    if (!dose && !empty && !home)
        return;
    switch (m_state) {
    case BURETTE_MANUAL_FIXED:
    case BURETTE_MANUAL_CONTINUOUS:
        abortMotion(tr("The dose failed: the burette refused it (%1).").arg(shown));
        break;
    case BURETTE_FLUSH:
    case BURETTE_RINSE_STOP:
        abortMotion(tr("The rinse failed: the burette refused it (%1).").arg(shown));
        break;
    case BURETTE_MANUAL_HOME:
        // A late refusal of the dose does not disturb the refill that follows it; only a refused
        // homing ends it.
        if (home)
            abortMotion(tr("The refill failed: the burette refused it (%1).").arg(shown));
        break;
    case BURETTE_TITRATION_DOSE:
    case BURETTE_REFILL:
#if VANTREL_HAS_BURETTE_REFILL_SPLIT
    case BURETTE_SPLIT_DOSE:
#endif
        // During a dose only its own refusal counts. During a refill any of the motion commands
        // ends it, and the text names the one refused.
        if (dose || m_state == BURETTE_REFILL)
            endTitrationDose(dose ? tr("The dose failed: the burette refused it (%1).").arg(shown)
                                  : tr("The refill failed: the burette refused it (%1).").arg(shown));
        break;
    case BURETTE_END_HOME:
        if (home) {
            // The burette does not go home: nothing to wait for.
            m_state = BURETTE_IDLE;
            // With no homing to wait for, the kept message is told now, in the same order of
            // precedence as after a finished homing.
            if (!m_stoppedByRestart.isEmpty()) {
                const QString motion = m_stoppedByRestart;
                m_stoppedByRestart.clear();
                m_failure.clear();
                emit motionStoppedByRestart(motion);
                break;
            }
            const QString reason = !m_failure.isEmpty() ? m_failure
                : m_endOfTitration ? tr("The return home failed: the burette refused it (%1).").arg(shown)
                                   : tr("The refill failed: the burette refused it (%1).").arg(shown);
            m_failure.clear();
            // m_state is already idle, so the state that failed is named outright.
            tellHomingFailed(BURETTE_END_HOME, reason);
        }
        break;
    default:
        break;
    }
}

void BuretteController::slaveRestarted()
{
    const int before = m_state;
    m_splitRemainder = 0;
    m_settingsWanted = false;
    sendBuretteSize(); // the new slave stands still
    switch (before) {
    case BURETTE_MANUAL_FIXED:
    case BURETTE_MANUAL_CONTINUOUS:
        abortMotion(QString());
        // Set after abortMotion(), which clears it. The reason stays empty, so only the restart is
        // told.
        m_stoppedByRestart = QLatin1String(BuretteMotion::Dose);
        return;
    case BURETTE_MANUAL_HOME:
        abortMotion(QString());
        m_stoppedByRestart = QLatin1String(BuretteMotion::Refill);
        return;
    case BURETTE_FLUSH:
    case BURETTE_RINSE_STOP:
        abortMotion(QString());
        m_stoppedByRestart = QLatin1String(BuretteMotion::Rinse);
        return;
    case BURETTE_END_HOME:
    {
        // Already on its way home: home it on the new slave, keep what the page is to hear.
        const QString byRestart = m_stoppedByRestart;
        const bool endOfTitration = m_endOfTitration;
        // The argument is a reference to m_failure itself, so abortMotion() must not clear that
        // member before assigning it. The two other values are saved above and put back below,
        // because the call resets them.
        abortMotion(m_failure);
        m_stoppedByRestart = byRestart;
        m_endOfTitration = endOfTitration;
        return;
    }
    default:
        // Idle, or a titration dose: the run is ended by the titration controller. The
        // restarted slave has lost the burette's position either way.
        abortMotion(QString());
        return;
    }
}

// One tick of a rinse: home if not at load, one full stroke, wait for its end, then home again.
// True ends the rinse, and execute() then announces it.
bool BuretteController::flushStep()
{
    switch (m_flushStep) {
    case 0:
        if (msp()->isBuretteAtLoad()) {
            sendEmptyStroke();
            m_awayFromLoad = true;
            m_flushStep = 2;
        } else {
            msp()->setHomeBurette();
            motionSent();
            m_flushStep = 1;
        }
        return false;
    case 1:
        if (!homingUnshown(rinseFailure()) && atRestShown()) {
            sendEmptyStroke();
            m_awayFromLoad = true;
            m_flushStep = 2;
        }
        return false;
    case 2:
        // The stroke must be shown under way before rest is looked at. Otherwise a report from
        // before it began would pass for its end.
        switch (strokeShown()) {
        case Shown::Lost:
            m_flushStep = 0;
            abortMotion(rinseStrokeLost());
            return false;
        case Shown::Waiting:
            return false;
        case Shown::UnderWay:
            break;
        }
        if (atRestShown()) {
            msp()->setHomeBurette();
            motionSent();
            m_flushStep = 3;
        }
        return false;
    case 3:
        if (homed(rinseFailure())) {
            // Reached only from the load position; a repeated homing keeps this step.
            m_flushStep = 0;
            return true;
        }
        return false;
    default:
        qDebug() << "Flush: UNKNOWN_STATE ERROR!";
        m_flushStep = 0;
        return true;
    }
}

// Sends nothing itself: the first command goes out on the next tick, which picks the step by the
// reported position.
void BuretteController::flush()
{
    m_state = BURETTE_FLUSH;
    m_flushStep = 0;
}

void BuretteController::dispense_manual_ul(int volume_ul)
{
    m_state = BURETTE_MANUAL_FIXED;
    m_tickCount = 0;
    // A manual dose is not split: with a capacity of 10000 µL, a request for 12000 is dosed as
    // 10000 and a negative one as 0.
    const int volume = qBound(0, volume_ul, capacity_ul());
    sendDose(volume);
    if (DataManager *d = dm())
        d->setDispenseInProgress(true);
    qDebug() << "Dispensing: " << volume;
}

void BuretteController::startManualContinuousDispense()
{
    m_state = BURETTE_MANUAL_CONTINUOUS;
    sendEmptyStroke();
    m_awayFromLoad = true;
    qDebug() << "Manual(continuous) Dispense Started";
}

// True while an aborted motion is going home with a message still to tell. A stop accepted then
// would change the state, and the page would hear a completion in place of the failure or restart.
// Silent homings and the end of a run do not count.
bool BuretteController::stoppingToTell() const
{
    return m_state == BURETTE_END_HOME && !m_endOfTitration && (!m_failure.isEmpty() || !m_stoppedByRestart.isEmpty());
}

void BuretteController::stopManualDispense()
{
    if (stoppingToTell()) {
        // Stopped already, a failure or a restart to tell once home: that is the end told.
        qDebug() << "Manual Dispense Stopped - already on its way home";
        return;
    }
    // A mark left by an earlier stop would turn the completion of this one into a failure.
    m_stopTooLate = false;
    msp()->setStopHomeBurette();
    motionSent();
    m_state = BURETTE_MANUAL_HOME;
    qDebug() << "Manual Dispense Stopped";
}

void BuretteController::stopRinse()
{
    if (stoppingToTell()) {
        qDebug() << "Rinse Stopped - already on its way home";
        return;
    }
    m_stopTooLate = false;
    msp()->setStopHomeBurette();
    motionSent();
    // A separate state from the manual stop, so that the end of the homing reports a rinse and not
    // a dose.
    m_state = BURETTE_RINSE_STOP;
    qDebug() << "Rinse Stopped";
}

void BuretteController::rinseDoneSignal()
{
    emit qmlRinseCompleted();
}

#if !VANTREL_HAS_BURETTE_REFILL_SPLIT
void BuretteController::dispense_ul(int volume_ul)
{
    m_state = BURETTE_TITRATION_DOSE;
    m_tickCount = 0;
    const int capacity = capacity_ul();
    // A capacity of 0 also ends here, since no volume is below it.
    if (m_dispensedSinceRefill >= capacity) {
        qDebug() << "ERROR: Not dispensing.  Max volume hit: " << m_dispensedSinceRefill;
        // Nothing was sent, so no dose can end: the run stops as at its maximum volume.
        m_state = BURETTE_READY;
        if (DataManager *d = dm())
            d->setDispenseInProgress(false);
        emit doseRefused();
        return;
    }
    const int wanted = qMax(0, volume_ul);
    // With 19500 µL counted and a capacity of 20000, a request for 800 is cut to 500.
    const int dose = qMin(wanted, capacity - m_dispensedSinceRefill);
    sendDose(dose);
    m_awayFromLoad = true;
    m_dispensedSinceRefill += dose;
    m_totalDispensed += dose;
    if (DataManager *d = dm()) {
        d->setDispenseInProgress(true);
        d->sendToConsole(QStringLiteral("Dispensing(ul): %1\r\n").arg(dose));
        if (dose < wanted)
            d->sendToConsole(QStringLiteral("Dose cut to the burette's volume (ul): asked %1, dosed %2\r\n")
                                 .arg(wanted).arg(dose));
    }
    if (dose < wanted)
        qDebug() << "Dose cut to the burette's volume: asked" << wanted << "dosed" << dose;
    qDebug() << "Dispensing: " << dose;
}
#else
void BuretteController::dispense_ul(int volume_ul)
{
    m_tickCount = 0;
    m_splitRemainder = 0;
    const int capacity = capacity_ul();
    // Refused before anything is sent or the state changes. Without a capacity the refill would
    // hand out parts of 0 and the remainder would not shrink.
    if (capacity <= 0) {
        qWarning() << "ERROR: burette size not set, dose refused:" << volume_ul;
        emit buretteErrorOccured(QStringLiteral("ERROR: Burette size not set"));
        return;
    }
    int volume = volume_ul;
    if (volume < 0) {
        qWarning() << "ERROR: negative dose refused:" << volume_ul;
        volume = 0;
    }
    int commanded = volume;
    // The sum is taken in 64 bits, as a very large request could overflow an int. A dose that just
    // fills the burette is not split.
    if (qint64(capacity) < qint64(m_dispensedSinceRefill) + volume) {
        // With 18000 of 20000 µL used, a request for 5000 sends 2000 and keeps 3000 for after the
        // refill. An empty burette sends 0, which doseEnd() accepts without any movement, so the
        // refill follows.
        commanded = qMax(0, capacity - m_dispensedSinceRefill);
        m_splitRemainder = volume - commanded;
        m_state = BURETTE_SPLIT_DOSE;
    } else {
        m_state = BURETTE_TITRATION_DOSE;
    }
    sendDose(commanded);
    m_awayFromLoad = true;
    if (DataManager *d = dm()) {
        d->setDispenseInProgress(true);
        d->sendToConsole(QStringLiteral("Dispensing(ul): %1\r\n").arg(commanded));
    }
    m_dispensedSinceRefill += commanded;
    m_totalDispensed += commanded;
}
#endif

// Needs both the controller's own record and the slave's report. m_awayFromLoad is set as soon as
// a stroke or titration dose is commanded, so an older report of the load position is not enough.
bool BuretteController::standsAtLoad() const
{
    return (m_state == BURETTE_IDLE || m_state == BURETTE_READY) && !m_awayFromLoad && !msp()->isBuretteBusy()
        && msp()->isBuretteAtLoad();
}

// Starts the homing before a run, which ends in titrationHomeReached() or titrationStartFailed().
// Texts left from an earlier motion are dropped, so they cannot surface during the run.
void BuretteController::homeForTitration()
{
    qDebug() << "Burette: homed for a titration";
    msp()->setHomeBurette();
    motionSent();
    m_state = BURETTE_START_HOME;
    m_homingAgain = 0;
    m_failure.clear();
    m_stoppedByRestart.clear();
    m_endOfTitration = false;
}

// Ends a run by stopping and homing. m_failure and m_stoppedByRestart are deliberately not
// touched: if an aborted motion was already going home, its message is still told on arrival.
void BuretteController::stopTitration()
{
    msp()->setStopHomeBurette();
    motionSent();
    m_state = BURETTE_END_HOME;
    m_homingAgain = 0;
    m_endOfTitration = true;
    // The volume counts start again at once, without waiting for the homing, and a part of a split
    // dose still to come is dropped.
    m_totalDispensed = 0;
    m_dispensedSinceRefill = 0;
    m_splitRemainder = 0;
}
