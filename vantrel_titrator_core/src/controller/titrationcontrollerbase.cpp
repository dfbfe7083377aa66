/*
 * Turns the operator's commands into a run, a rinse, a dispense or a measurement, and ends a run
 * or rinse when the burette or the slave reports trouble. A start passes methodRefusal(), sets up
 * the meter, brings the burette home and pre-stirs against a timer before the base class's
 * startTitration() takes over. The base state, the pre-stir timer and m_waitingForHome together
 * tell whether a run is under way; isRunActive() joins them and qmlStopTitration() resets them. A
 * rinse lives in isRinse and in the data manager's cycle count, which each completed flush lowers.
 */
#include "titrationcontrollerbase.h"

#include "burettecontroller.h"
#include "clock.h"
#include "datamanager.h"
#include "metercontroller.h"
#include "mspcontroller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointF>
#include <QProcess>

#include <cmath>

namespace {
int counter = 0;

// The developer test curve: volume (mL) and potential (mV).
const double TestVolumes[] = {0,     0.005, 0.01,  0.023, 0.054, 0.132, 0.328, 0.818, 1.318, 1.818, 2.318,
                              2.818, 3.318, 3.719, 3.977, 4.145, 4.566, 4.574, 4.597, 4.652, 4.778, 5.022,
                              5.346, 5.775, 6.275, 6.775, 7.275, 7.742, 8.201, 8.351, 8.478, 8.597, 8.658,
                              8.692, 8.728, 8.759, 8.798, 8.847, 8.921, 9.038, 9.225, 9.524, 10.024, 10.524};
const double TestPotentials[] = {-237.2, -237.2, -237.2, -236.6, -236.0, -234.2, -229.5, -217.7, -207.1,
                                 -196.5, -185.9, -174.6, -161.1, -146.9, -133.3, -127.4, -36.0,  -34.8,
                                 -33.0,  -28.3,  -20.1,  -8.3,   4.1,    16.5,   29.5,   41.3,   53.7,
                                 65.5,   86.7,   96.8,   106.8,  122.1,  135.1,  144.6,  155.8,  165.8,
                                 176.4,  187.0,  198.2,  209.5,  221.8,  233.1,  245.4,  253.1};
constexpr int TestPoints = int(sizeof(TestVolumes) / sizeof(TestVolumes[0]));
static_assert(sizeof(TestVolumes) == sizeof(TestPotentials), "one potential per volume");

bool isRunMode(const QString &mode)
{
    return mode == QLatin1String("Titration") || mode == QLatin1String("Standardization");
}
} // namespace

TitrationControllerBase *TitrationControllerBase::tcPtr()
{
    static TitrationControllerBase *instance = new TitrationControllerBase;
    return instance;
}

TitrationControllerBase::TitrationControllerBase()
    : TitrationControllerBase(nullptr, nullptr, nullptr)
{
}

TitrationControllerBase::TitrationControllerBase(mspController *link, BuretteController *burette,
                                                 MeterController *meter, QObject *parent)
    : TitrationController(link, burette, parent)
    , m_mc(meter ? meter : MeterController::mcPtr())
{
    if (DataManager *d = dm())
        d->setTitrationCoreVersion(QStringLiteral("1.0.0"));
    // Single shot, as a repeating timer would call startTitration() again after each interval and
    // replace the run in progress.
    preStirTimer.setSingleShot(true);
    connect(bc, &BuretteController::signal_flushComplete, this, &TitrationControllerBase::rinseCycleCompleted);
    connect(this, &TitrationController::signalNewGraphData, this, &TitrationControllerBase::qmlNewGraphData);
    if (DataManager *d = dm())
        connect(this, &TitrationController::titrationCompletedSignal, d, &DataManager::titrationCompleted);
    connect(&preStirTimer, &QTimer::timeout, this, &TitrationController::startTitration);
    connect(mspCont, &mspController::slaveSilentChanged, this, &TitrationControllerBase::slaveSilentChanged);
    connect(mspCont, &mspController::settingsTakenChanged, this, &TitrationControllerBase::settingsTakenChanged);
    connect(mspCont, &mspController::slaveRestarted, this, &TitrationControllerBase::slaveRestarted);
    connect(bc, &BuretteController::titrationDoseFailed, this, [this](const QString &reason) {
        if (isRunActive())
            stopRunFor(reason);
    });
    connect(bc, &BuretteController::titrationHomeReached, this, &TitrationControllerBase::waitForTitrationAtHome);
    // The flag goes down as soon as the wait is over or stopped, so a late failure is not reported
    // as a run that did not start.
    connect(bc, &BuretteController::titrationStartFailed, this, [this](const QString &reason) {
        if (m_waitingForHome)
            endUnstartedFor(reason);
    });
    connect(bc, &BuretteController::titrationHomeFailed, this, [this](const QString &reason) {
        qWarning().noquote() << "Titration end: the burette did not return home -" << reason;
        emit endHomingFailed(reason);
    });
    connect(bc, &BuretteController::motionFailed, this, [this](const QString &reason) {
        // A failed motion ends the rinse and gives back the count set at its start: a rinse of 3
        // that fails in its second cycle stands at 2 and returns to 3.
        if (isRinse) {
            isRinse = false;
            if (DataManager *d = dm())
                d->setRinseCycles(d->lastStartRinseCycles());
        }
        emit dispenseFailed(reason);
    });
    connect(bc, &BuretteController::motionStoppedByRestart, this, [this](const QString &motion) {
        if (isRinse) {
            isRinse = false;
            if (DataManager *d = dm())
                d->setRinseCycles(d->lastStartRinseCycles());
        }
        emit dispenseStoppedByRestart(motion);
    });
    connect(mspCont, &mspController::slaveSettingsWanted, this, &TitrationControllerBase::restoreSlaveSettings);
    qmlSetDisplayBrightness();
}

bool TitrationControllerBase::isSlaveSilent() const
{
    return mspCont->isSlaveSilent();
}

bool TitrationControllerBase::isStirrerNotTaken() const
{
    return !mspCont->stirrerTaken();
}

bool TitrationControllerBase::isBacklightNotTaken() const
{
    return !mspCont->backlightTaken();
}

// state() is still IDLE while the burette goes home and while the pre-stir runs, so the timer and
// the home flag must be asked too. Otherwise a slave restart during the pre-stir would leave the
// timer to start the run.
bool TitrationControllerBase::isRunActive() const
{
    return state() != TITRATION_STATE_IDLE || preStirTimer.isActive() || m_waitingForHome;
}

void TitrationControllerBase::stopRunFor(const QString &reason)
{
    qWarning().noquote() << "Titration stopped:" << reason;
    toConsoleAndLog(QStringLiteral("Titration stopped: %1\r\n").arg(reason));
    qmlStopTitration();
    emit runStopped(reason);
}

// No log file has been opened for this start, so the reason goes to the console alone. The
// pre-stir has not begun either, so there is no timer to stop.
void TitrationControllerBase::endUnstartedFor(const QString &reason)
{
    qWarning().noquote() << "Titration not started:" << reason;
    m_waitingForHome = false;
    if (DataManager *d = dm()) {
        d->sendToConsole(QStringLiteral("Titration not started: %1\r\n").arg(reason));
        d->setTitrationCancelled(true);
    }
    emit runNotStarted(reason);
}

// Order matters: stopping the run notes the stirrer as off, so restoreSlaveSettings() then sends a
// stop. The other way round the stirrer would be set going and stopped again. With no run active,
// a stirrer the operator had on gets its speed back.
void TitrationControllerBase::slaveRestarted()
{
    if (isRunActive()) {
        qWarning() << "Titration stopped: the slave restarted";
        toConsoleAndLog(QStringLiteral("Titration stopped: the burette and probe controller restarted\r\n"));
        qmlStopTitration();
        emit runStoppedByRestart();
    }
    restoreSlaveSettings();
}

void TitrationControllerBase::restoreSlaveSettings()
{
    const DataManager *d = dm();
    if (!d)
        return;
    qmlSetDisplayBrightness();
    if (d->qmlStirrerState())
        mspCont->setStirSpeed(d->qmlStirSpeed());
    else
        mspCont->stopStirrer();
}

TitrationControllerBase::~TitrationControllerBase()
{
    // Created without a parent, so nothing else deletes it; null if the test curve was not
    // started.
    delete testTimer;
}

// Returns the first reason that forbids a start, or an empty text when the method can run. It
// changes nothing, so a refused start leaves meter and burette as they were.
QString TitrationControllerBase::methodRefusal() const
{
    const DataManager *d = dm();
    if (!d)
        return tr("No data manager");
    if (!isRunMode(d->deviceMode()))
        return tr("Choose a titration or a standardisation first");
    // The negated comparison also refuses NaN, which a test for 0 or less would let through.
    if (!(d->getTitratrationOrStandardardizationMaxVolmL() > 0))
        return tr("The method's maximum titrant volume is not set");
    if (d->getTitrationTechnique() != 3 && d->getNoOfEndpoints() < 1)
        return tr("The method has no end point");
    if (d->buretteSize() <= 0)
        return tr("The burette size is not set");
#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
    // The known-addition result divides by the sample amount as a volume: without one (no
    // amount, or a weighed sample without a density above 0) the run would end in no result.
    if (d->deviceMode() == QLatin1String("Titration") && d->getTitrationTechnique() == 3
        && !(d->sampleAmountAsVolume() > 0)) {
        const bool weighed = !d->titrationSetupText("sampleAmount").contains(QLatin1String("Volume"));
        if (weighed && !(d->titrationSetupText("sampleDensity").toDouble() > 0))
            return tr("The sample density must be above 0 for a weighed sample");
        return tr("The method's sample amount is not set");
    }
#endif
    return QString();
}

void TitrationControllerBase::qmlStartTitration()
{
    DataManager *d = dm();
    // A missing data manager is refused here as well, so d is not null beyond the return below.
    const QString refusal = methodRefusal();
    if (!refusal.isEmpty()) {
        qWarning() << "TitrationControllerBase::qmlStartTitration refused:" << refusal;
        emit titrationRefused(refusal);
        return;
    }
    const DataManager::ProbeSettings electrode = d->electrodeProbe();
    // The meter is halted while probe settings and calibration are exchanged and started again
    // after the last step, so it does not run with the electrode's probe and an earlier
    // calibration.
    m_mc->stopMeterConnection();
    m_mc->measEngProbeUpdate(electrode.probeType, electrode.iseType, electrode.resolution, electrode.significantDigits);
    d->loadLastCalibration(electrode.probeType, electrode.iseType);
    m_mc->reInitializeCalibration(electrode.probeType, electrode.iseType);
    m_mc->startMeterConnection();

    qDebug() << "TitrationControllerBase::qmlStartTitration" << d->titrationCycleCount();
    d->clearMethodChangedFlags();
    // qmlStopTitration() leaves this true, and waitForTitrationAtHome() gives up when it is;
    // without the reset no live run could start after a stopped one.
    d->setTitrationCancelled(false);

    if (simdatareader.exists()) {
        startTitration();
        return;
    }
    // Raised before the homing is asked for, since waitForTitrationAtHome() ignores a home signal
    // that finds it down.
    m_waitingForHome = true;
    if (!bc->standsAtLoad()) {
        // Homed as every motion is, with its retries; titrationHomeReached or
        // titrationStartFailed ends the wait. A return home still under way (the cycle before
        // ended a moment ago) is no burette at load.
        qDebug() << "StartTitration NOT at Load- home burette";
        bc->homeForTitration();
        return;
    }
    waitForTitrationAtHome();
}

void TitrationControllerBase::waitForTitrationAtHome()
{
    DataManager *d = dm();
    qDebug() << "WaitForTitrationAtHome";
    if (!m_waitingForHome)
        return; // stopped while the burette went home
    // Lowered at once, so a second home signal cannot begin another pre-stir.
    m_waitingForHome = false;
    if (!d || d->getTitrationCancelled())
        return;
    const int index = d->getIndexOfStirSpeed();
    qDebug() << "Stir speed Index" << index;
    d->setQmlStirSpeed(index);
    d->setQmlStirrerState(true);
    mspCont->setStirSpeed(index);
    qDebug() << "Starting preStir" << Clock::now().toString(Qt::ISODateWithMs);
    const float preStir = d->getTitratrationOrStandardardizationPreStir();
    // Seconds to milliseconds plus 2 s: 5 s gives 7000 ms and 0 s gives 2000 ms. A setting of -3 s
    // would come to -1000 ms, which the next line replaces with 2000, as it does NaN.
    const float ms = preStir * 1000.0f + 2000.0f;
    preStirTimer.start(ms > 0 ? int(ms) : 2000);
}

// Ends whichever phase the start has reached: the wait for home, the pre-stir or the state
// machine. With nothing running it still stops the stirrer and marks the titration cancelled.
void TitrationControllerBase::qmlStopTitration()
{
    DataManager *d = dm();
    if (d)
        d->setQmlStirrerState(false);
    mspCont->stopStirrer();
    if (d) {
        d->notifyValueChanged();
        d->setTitrationCancelled(true);
    }
    // Left running, the timer would call startTitration() after the cancel, and that method does
    // not look at the cancelled flag.
    preStirTimer.stop();
    m_waitingForHome = false;
    stopTitration();
}

void TitrationControllerBase::qmlStartRinse()
{
    DataManager *d = dm();
    if (!d)
        return;
    if (isSlaveSilent()) {
        emit dispenseRefused(tr("No answer from the burette and probe controller."));
        return;
    }
    // rinseCycles() is itself counted down during the rinse, so the operator's number is kept here
    // to be put back at the end, on a stop or on a failure.
    d->setLastStartRinseCycles(d->rinseCycles());
    isRinse = true;
    qDebug() << "qmlStartRinse::rinseCycles" << d->rinseCycles();
    bc->flush();
}

// Called at each completed flush. From 3 the count goes to 2 and 1 with a new flush each time,
// then to 0, where it is set back to 3 and the rinse ends. A start with 0 cycles still flushes
// once, as the count is looked at only after a flush.
void TitrationControllerBase::rinseCycleCompleted()
{
    qDebug() << "rinseCycleCompleted::";
    DataManager *d = dm();
    if (!isRinse || !d)
        return;
    d->setRinseCycles(d->rinseCycles() - 1);
    if (d->rinseCycles() < 1) {
        d->setRinseCycles(d->lastStartRinseCycles());
        qDebug() << "rinseCycleCompleted::Rinse Completed";
        isRinse = false; // over: no later flush counts as a cycle of it
        bc->rinseDoneSignal();
    } else {
        qDebug() << "rinseCycleCompleted::Another Cycle";
        bc->flush();
    }
}

void TitrationControllerBase::qmlStopRinse()
{
    // Cleared before the stop, so a flush completion that arrives during or after it does not
    // begin another cycle.
    isRinse = false;
    bc->stopRinse();
    if (DataManager *d = dm())
        d->setRinseCycles(d->lastStartRinseCycles());
}

bool TitrationControllerBase::qmlStartDispense(float volumeMl)
{
    // To the nearest microlitre: the pages hand over two-decimal millilitres, which single
    // precision holds just below or above their value (8.03 is 8.0299997...).
    const double ul = double(volumeMl) * 1000.0;
    // The limit keeps large volumes within a 32-bit int; NaN, infinite and larger values become 0
    // and are refused below. 8.03 mL gives 8030, while 0.0004 mL is 0.4 ul, rounds to 0 and is
    // refused.
    const int volume = std::isfinite(ul) && ul < 2.0e9 ? int(std::lround(ul)) : 0;
    qDebug() << "qmlStartDispense::dispenseVolume" << volume;
    if (volume <= 0) {
        const QString reason = tr("The volume to dispense must be more than 0 mL");
        qWarning() << "qmlStartDispense refused:" << volumeMl;
        emit dispenseRefused(reason);
        return false;
    }
    if (isSlaveSilent()) {
        // Nothing is commanded blind: the dose could not be followed to its end.
        emit dispenseRefused(tr("No answer from the burette and probe controller."));
        return false;
    }
    bc->dispense_manual_ul(volume);
    return true;
}

void TitrationControllerBase::qmlStartDispense()
{
    qDebug() << "qmlStartDispense::Continuous";
    if (isSlaveSilent()) {
        emit dispenseRefused(tr("No answer from the burette and probe controller."));
        return;
    }
    bc->startManualContinuousDispense();
}

void TitrationControllerBase::qmlStopDispense()
{
    qDebug() << "qmlStopDispense::Fixed/Continuous";
    bc->stopManualDispense();
}

void TitrationControllerBase::qmlSetStirSpeed(int index)
{
    qDebug() << "tcb-qmlStirSetStirSpeed" << index;
    DataManager *d = dm();
    if (!d)
        return;
    // Remembered even with the stirrer off; the next qmlStartStirrer() then uses it.
    d->setQmlStirSpeed(index);
    if (d->qmlStirrerState())
        mspCont->setStirSpeed(index);
}

void TitrationControllerBase::qmlStartStirrer()
{
    qDebug() << "tcb-qmlStartStirrer";
    DataManager *d = dm();
    if (!d)
        return;
    d->setQmlStirrerState(true);
    mspCont->setStirSpeed(d->qmlStirSpeed());
}

void TitrationControllerBase::qmlStopStirrer()
{
    qDebug() << "tcb-qmlStopStirrer";
    if (DataManager *d = dm())
        d->setQmlStirrerState(false);
    mspCont->stopStirrer();
}

void TitrationControllerBase::qmlStartMeasure()
{
    qDebug() << "TitrationControllerBase::qmlStartMeasure";
    if (DataManager *d = dm())
        d->setDeviceMode(QStringLiteral("Measurement"));
    m_mc->qmlStartMeasure();
}

void TitrationControllerBase::qmlStopMeasure()
{
    qDebug() << "TitrationControllerBase::qmlStopMeasure";
    if (DataManager *d = dm()) {
        d->setDeviceMode(QString());
        // Noted as off too, or restoreSlaveSettings() would start the stirrer again after a slave
        // restart.
        d->setQmlStirrerState(false);
    }
    mspCont->stopStirrer();
    m_mc->qmlStopMeasure();
}

void TitrationControllerBase::qmlSetDisplayBrightness()
{
    if (DataManager *d = dm())
        mspCont->setBacklight(d->tempDisplayBrightness());
}

// Takes the volume in microlitres and plots it in millilitres. The y value is the data manager's
// scaled value; mV serves the debug line alone.
void TitrationControllerBase::qmlNewGraphData(float volume_ul, float mV)
{
    qDebug() << "TitrationControllerBase::qmlNewGraphData" << volume_ul << mV;
    const double volume = double(volume_ul) / uLtomL;
    DataManager *d = dm();
    if (!d)
        return;
    if (!isRunMode(d->deviceMode())) {
        qDebug() << "Device mode not Titration or Standardization.  Device Mode: " << d->deviceMode();
        return;
    }
    const float reading = d->getScaledVal();
    qDebug() << "scaled Value - " << reading;
    d->addCurvePoint(volume, reading);
    d->notifyValueChanged();
    qDebug() << "New Point for Chart";
    emit newPoint(QVariant(QPointF(volume, double(reading))));
}

void TitrationControllerBase::restartApp()
{
    // exit() only asks the event loop to end and then returns, so the next line still runs; the
    // detached process outlives this one.
    QCoreApplication::exit(-1);
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList());
}

void TitrationControllerBase::testTitrationCalculations()
{
    // Made once, so repeated calls restart the 1 s interval without connecting testData() twice,
    // which would send two points per tick.
    if (!testTimer) {
        testTimer = new QTimer;
        connect(testTimer, &QTimer::timeout, this, &TitrationControllerBase::testData);
    }
    testTimer->start(1000);
}

// Sends one point per tick, 44 in all, so a full curve takes 44 s. The last point falls through to
// the closing part, which stops the timer and announces an ended titration without the state
// machine having run.
void TitrationControllerBase::testData()
{
    qmlNewGraphData(float(TestVolumes[counter] * 1000.0), float(TestPotentials[counter]));
    qDebug() << "Test Data Counter - " << counter;
    if (counter < TestPoints - 1) {
        ++counter;
        return;
    }
    if (testTimer)
        testTimer->stop();
    counter = 0;
    if (DataManager *d = dm()) {
        // Fixed results in microlitres at two of the curve's volumes, 1.818 and 3.318 mL; the
        // third stays 0, the value completeRun() words as no end point found.
        d->setMultipleEndPointVolumes({{1818.0, 3318.0, 0.0}});
        const std::array<double, 3> r = d->getResultArray();
        for (int n = 0; n < 3; ++n)
            qDebug() << "Endpoint " << n + 1 << ": " << r[size_t(n)];
    }
    emit titrationCompletedSignal();
}
