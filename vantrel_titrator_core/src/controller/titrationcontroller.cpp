/*
 * Steps a titration through its states each time execute() is called, by a slave sample in a live
 * run and by a timer tick in a replay. startTitration() builds the two stores and the algorithm
 * and connects the source of calls. From then on the samples fill the temporal store, the
 * algorithm names a dose, and the burette's completion signal lets the next one be asked for. The
 * end takes two further calls: one publishes the results, the next releases the run through
 * stopTitration(). The stores and the algorithm are held from start to stop, so the methods check
 * them for null before use.
 */
#include "titrationcontroller.h"

#include "burettecontroller.h"
#include "clock.h"
#include "datamanager.h"
#include "logmanager.h"
#include "mspcontroller.h"
#include "temporaldatastore.h"
#include "titrationalgendpoint.h"
#include "titrationalgmillivolt.h"
#include "titrationalgmka.h"
#include "volumetricdatastore.h"

#include <QDebug>
#include <QTimer>

#include <cmath>

namespace {
const QString BeginBlock = QStringLiteral("-------------------- TITRATION BEGIN ----------------\r\n");
const QString ColumnLine = QStringLiteral("ul,\t mV,\t Temp,\t Zone,\t Time,\t StdDev,\t pH\r\n");
const QString EndBlock = QStringLiteral("-------------------- TITRATION END ------------------\r\n");
const QString ErrorBlock = QStringLiteral("---------- TITRATION ERROR ---------\r\n");
constexpr int MaxLogFiles = 100;
constexpr int SimulationPeriodMs = 200;
} // namespace

TitrationController::TitrationController(mspController *link, BuretteController *burette, QObject *parent)
    : QObject(parent)
    , mspCont(link ? link : mspController::mspcPtr())
    , bc(burette ? burette : BuretteController::bcPtr())
{
    m_parameterLog = new LogManager(this);
    m_parameterLog->setLogfileBasename(QStringLiteral("titrationParameters"));
    m_parameterLog->setLogfileDir(QStringLiteral("titrations"));
    m_simTimer = new QTimer(this);
    m_simTimer->setInterval(SimulationPeriodMs);
    m_sampleWatchdog = new QTimer(this);
    // A repeating timer: during a silence of 12 s it reports at 5 s and again at 10 s, until a
    // sample restarts it or the run stops.
    m_sampleWatchdog->setInterval(sampleTimeoutMs());
    connect(m_sampleWatchdog, &QTimer::timeout, this, &TitrationController::reportMissingSamples);
#if !VANTREL_HAS_BURETTE_REFILL_SPLIT
    connect(bc, &BuretteController::doseRefused, this, [this]() {
        // The connection lasts as long as the controller, so a refusal that comes outside RUN must
        // leave the state alone.
        if (m_state != TITRATION_STATE_RUN)
            return;
        qDebug() << "Titration ends: the burette could dose nothing more";
        m_doseRefused = true;
        m_waitForDispense = false;
        // Only the state changes here; the results go out at the next call of execute(), which
        // finds COMPLETE.
        m_state = TITRATION_STATE_COMPLETE;
    });
#endif
}

void TitrationController::reportMissingSamples()
{
    qWarning() << "TitrationController: no sample from the slave for" << sampleTimeoutMs() << "ms in state" << m_state;
    toConsoleAndLog(QStringLiteral("No sample from the slave for %1 ms\r\n").arg(sampleTimeoutMs()));
    emit samplesMissing(sampleTimeoutMs());
}

TitrationController::~TitrationController()
{
    // The algorithm was built on pointers to both stores, so it goes first. After stopTitration()
    // all three are null and the deletes do nothing.
    delete m_algorithm;
    delete m_temporalStore;
    delete m_volumetricStore;
}

DataManager *TitrationController::dm() const
{
    return DataManager::instance();
}

void TitrationController::toConsoleAndLog(const QString &text)
{
    if (DataManager *d = dm()) {
        d->sendToConsole(text);
        if (d->titrationLogFile)
            d->titrationLogFile->writeLogLine(text);
    }
}

void TitrationController::startTitration()
{
    DataManager *d = dm();
    qDebug() << "startTitration  " << Clock::now().toString(Qt::ISODateWithMs);
    // A run stopped between a dose command and its completion must not leave the next run
    // waiting for a dose that never comes.
    m_waitForDispense = false;
    m_state = TITRATION_STATE_START;

    // A run started while another is still held replaces it cleanly.
    if (m_algorithm || m_temporalStore || m_volumetricStore)
        stopTitration();
    // stopTitration() has set IDLE, in which execute() drops the samples, so START is set once
    // more.
    m_state = TITRATION_STATE_START;

    m_temporalStore = new TemporalDataStore;
    m_volumetricStore = new VolumetricDataStore;
    const int technique = d ? d->getTitrationTechnique() : 0;
    if (technique == 0) {
        m_algorithm = new TitrationAlgEndPoint(m_temporalStore, m_volumetricStore);
    } else if (technique == 3) {
        auto *mka = new TitrationAlgMKA(m_temporalStore, m_volumetricStore);
        m_algorithm = mka;
        if (d) {
            connect(mka, &TitrationAlgMKA::sigMKAPointsToUI, d, &DataManager::getSigMKAPointsToUI);
            connect(mka, &TitrationAlgMKA::sigMKACompleteToUI, d, &DataManager::getMKATitrationCompleted);
        }
        qDebug() << "I'm an MKA I swear";
    } else {
        m_algorithm = new TitrationAlgMillivolt(m_temporalStore, m_volumetricStore);
    }
    // TitrationAlgMKA has its own signal for points to the data manager, so for technique 3 the
    // store's points do not go through volDataUpdated().
    if (technique != 3)
        connect(m_volumetricStore, &DataStoreBase::NewDataReceived, this, &TitrationController::volDataUpdated);

    // Connected before clearWaitDispense(): Qt calls slots in the order of connection, so the
    // algorithm learns of a finished dose before the wait is lifted.
    connect(bc, &BuretteController::backendDispenseCompleted, m_algorithm, &TitrationAlgorithmBase::dispenseComplete);
    connect(bc, &BuretteController::backendDispenseCompleted, this, &TitrationController::clearWaitDispense,
            Qt::UniqueConnection);
    m_doseRefused = false;

    if (d && d->titrationLogFile)
        d->titrationLogFile->newCyclicLogfile(MaxLogFiles);
    if (d && d->rawTitrationLogFile)
        d->rawTitrationLogFile->newCyclicLogfile(MaxLogFiles);
    toConsoleAndLog(BeginBlock + ColumnLine);

    // Decided once and kept, because stopTitration() must later cut the same source of calls that
    // was connected here.
    m_simulatedRun = simdatareader.exists();
    if (m_simulatedRun) {
        connect(m_simTimer, &QTimer::timeout, this, &TitrationController::simTimerUpdate, Qt::UniqueConnection);
        m_simTimer->start(SimulationPeriodMs);
    } else {
        connect(mspCont, &mspController::mspNewDataSignal, this, &TitrationController::execute,
                Qt::UniqueConnection);
        m_sampleWatchdog->start();
    }
    qDebug() << "Titration Started";
    m_sampleCount = 0;

    m_parameterLog->newCyclicLogfile(MaxLogFiles);
    if (d) {
        const QString parameters =
            QStringLiteral("\nTitration Technique: ") + d->titrationSetupText("titrationTechnique")
            + QStringLiteral("\nDisplay Units: ") + d->titrationSetupText("displayUnits")
            + QStringLiteral("\nPredose (ul): ") + QString::number(double(d->getPreDoseTitrantVolume()) * 1000, 'g', 6)
            + QStringLiteral("\nMax Disp Vol (ul)")
            + QString::number(double(d->getTitratrationOrStandardardizationMaxVolmL()) * 1000, 'g', 6)
            + QStringLiteral("\nNum endpoints: ") + QString::number(d->getNoOfEndpoints())
            + QStringLiteral("\nProcess Control: ") + d->titrationSetupText("titrationProcessControl");
        m_parameterLog->writeTimestampedLogLine(parameters);
    }
}

void TitrationController::execute(long time, double mV)
{
    ++m_sampleCount;
    // start() on a running timer begins its 5 s afresh. A replay does not start the watchdog, and
    // the check keeps its ticks from doing so.
    if (m_sampleWatchdog->isActive())
        m_sampleWatchdog->start();
    if (m_temporalStore) {
        // reInitiateTitrationModel() can leave IDLE with the stores still held; samples arriving
        // then must not go on filling them.
        if (m_state == TITRATION_STATE_IDLE)
            return;
        m_temporalStore->addSample(int(time), mV);
    }
    DataManager *d = dm();
    switch (m_state) {
    case TITRATION_STATE_IDLE:
        break;
    case TITRATION_STATE_START:
        // Samples 1 to 3 are stored but start nothing. The fourth initializes the algorithm, and
        // the fifth is the first that can bring a dose. In a replay the fifth tick, 1000 ms after
        // the start, reads the first record.
        if (m_sampleCount <= 3 || !m_algorithm)
            break;
        m_algorithm->initialize();
        m_state = TITRATION_STATE_RUN;
        break;
    case TITRATION_STATE_RUN:
        if (!m_algorithm)
            break;
        if (m_simulatedRun) {
            simulationStep();
            break;
        }
        // Asked before the dose wait is looked at, so a run can end while a dose is still
        // outstanding.
        if (m_algorithm->isTitrationComplete()) {
            m_state = TITRATION_STATE_COMPLETE;
            break;
        }
        if (d && d->getDispenseInProgress())
            m_waitForDispense = false;
        else if (m_waitForDispense)
            break;
        {
            // A dose of 0 sends nothing and sets no wait, so the next sample asks again; this lets
            // the algorithm hold off.
            const quint32 dose = m_algorithm->getDispenseVolume();
            if (dose > 0) {
                // A setting the slave did not take (the stirrer speed) is asked again at every dose.
                mspCont->askLostSettingsAgain();
                bc->dispense_ul(int(dose));
                m_waitForDispense = true;
            }
        }
        break;
    case TITRATION_STATE_COMPLETE:
        completeRun();
        break;
    // Reached one call after the results went out. stopTitration() disconnects the very signal
    // being handled, which Qt allows, and defers the deletions.
    case TITRATION_STATE_REINITIALIZE:
        qDebug() << "TITRATION_STATE_REINITIALIZE";
        stopTitration();
        m_state = TITRATION_STATE_IDLE;
        break;
    default:
        qDebug() << "ERROR: Unknown Titration State!  Halting!";
        break;
    }
}

void TitrationController::simulationStep()
{
    double value = 0.0;
    double volume = 0.0;
    simdatareader.readRecord(value, volume);
    // Stored in whole microlitres, 12.7 as 12, while the comparison with the maximum below uses
    // the volume as read.
    m_volumetricStore->addData(std::trunc(volume), value);
    const DataManager *d = dm();
    const double maxUl = d ? double(d->getTitratrationOrStandardardizationMaxVolmL()) * 1000.0 : 0.0;
    if (volume >= maxUl || (m_algorithm && m_algorithm->isEndReached())) {
        simdatareader.close();
        m_state = TITRATION_STATE_COMPLETE;
    }
}

void TitrationController::completeRun()
{
    // Set before any signal goes out: a slot that calls stopTitration() leaves IDLE behind, and a
    // later assignment here would overwrite it.
    m_state = TITRATION_STATE_REINITIALIZE;
    DataManager *d = dm();
    std::array<double, 3> results = m_algorithm ? m_algorithm->getEndpointResults() : std::array<double, 3>{{0, 0, 0}};
    // An end point that came out as NaN or infinite becomes 0, which the summary below words as
    // not found.
    for (double &r : results) {
        if (!std::isfinite(r))
            r = 0.0;
    }
    QString summary = QStringLiteral("\r\nTitration Summary\r\n");
    summary += QStringLiteral("Total Vol Dispensed (ul):%1\r\n").arg(bc->totalDispensed_ul());
    const QString endPointsText = d ? d->titrationSetupText("noOfEndPoints") : QString();
    // The setup text wins over the number when it is not empty. Text that is no number counts as
    // 0, and the limit of 3 keeps the loop inside the three results: 5 gives 3 lines.
    const int endPoints = qBound(0, endPointsText.isEmpty() ? (d ? d->getNoOfEndpoints() : 0) : endPointsText.toInt(), 3);
    // An end point the run did not find is said so, never given as a volume of 0.
    for (int n = 1; n <= endPoints; ++n) {
        const double ul = results[size_t(n - 1)];
        summary += QStringLiteral("End Point %1 Volume Dispensed (ul):%2\r\n")
                       .arg(n)
                       .arg(ul > 0 ? QString::number(ul) : QStringLiteral("No end point found"));
    }
    toConsoleAndLog(summary);
    if (d)
        d->setMultipleEndPointVolumes(results);

    const int total = bc->totalDispensed_ul();
    const double maximum = d ? double(d->getTitratrationOrStandardardizationMaxVolmL()) * 1000.0 : 0.0;
    qDebug() << "Stop titration from QML";
    emit titrationCompletedSignal();
    // True at or above the maximum: with 10 mL, a total of 9999 ul gives false and 10000 ul true,
    // unless a refused dose forces true.
    emit titrationNotification(m_doseRefused || double(total) >= maximum);
    m_doseRefused = false;
    toConsoleAndLog(EndBlock);
    writeEndReason();
}

void TitrationController::writeEndReason()
{
    if (m_algorithm)
        m_parameterLog->writeTimestampedLogLine(QStringLiteral("\nReason for end: ") + m_algorithm->endReason());
}

// Can be called in any state, also with no run held, since each object is checked for null first.
// Outside a replay the burette is told to stop even then.
void TitrationController::stopTitration()
{
    m_state = TITRATION_STATE_IDLE;
    m_sampleWatchdog->stop();
    // A stop leaves nothing waiting for a dose: the next run starts dosing normally.
    m_waitForDispense = false;
    if (m_simulatedRun) {
        m_simTimer->stop();
        disconnect(m_simTimer, &QTimer::timeout, this, &TitrationController::simTimerUpdate);
    } else {
        bc->stopTitration();
        disconnect(mspCont, &mspController::mspNewDataSignal, this, &TitrationController::execute);
    }
    m_simulatedRun = false;
    // Must come before the algorithm is let go below, as the reason is read from it.
    writeEndReason();
    if (m_volumetricStore)
        disconnect(m_volumetricStore, &DataStoreBase::NewDataReceived, this, &TitrationController::volDataUpdated);
    disconnect(bc, &BuretteController::backendDispenseCompleted, this, &TitrationController::clearWaitDispense);
    if (m_algorithm) {
        // deleteLater() keeps the object alive until control returns to the event loop; without
        // the disconnects a late dose completion could still reach the ended run's algorithm.
        disconnect(bc, &BuretteController::backendDispenseCompleted, m_algorithm, nullptr);
        if (DataManager *d = dm())
            disconnect(m_algorithm, nullptr, d, nullptr);
        // Deferred because the stop may come from inside execute() or a slot of the run's own
        // signals. Qt handles deferred deletions in the order posted, so the algorithm goes before
        // the stores it points to.
        m_algorithm->deleteLater();
        m_algorithm = nullptr;
    }
    if (m_temporalStore) {
        m_temporalStore->deleteLater();
        m_temporalStore = nullptr;
    }
    if (m_volumetricStore) {
        m_volumetricStore->deleteLater();
        m_volumetricStore = nullptr;
    }
    qDebug() << "Titration Stopped";
}

void TitrationController::simTimerUpdate()
{
    // The arguments are the same at every tick and only fill the temporal store; the curve comes
    // from the records that simulationStep() reads.
    execute(42, 42.42);
}

void TitrationController::volDataUpdated()
{
    if (!m_volumetricStore)
        return;
    int index = 0;
    double volume = 0.0;
    double value = 0.0;
    if (!m_volumetricStore->getLastPoint(index, volume, value))
        return;
    // Stored before the signal, so a slot that asks the data manager finds this point's millivolts
    // already there.
    if (DataManager *d = dm())
        d->setMillivolts(float(value));
    emit signalNewGraphData(float(volume), float(value));
}

void TitrationController::clearWaitDispense()
{
    m_waitForDispense = false;
}

// Changes the state alone: stores, connections and timers stay, samples are ignored, and the next
// startTitration() finds the held objects and clears them through stopTitration().
void TitrationController::reInitiateTitrationModel()
{
    m_state = TITRATION_STATE_IDLE;
}

void TitrationController::writeDataRow(double a, double b, int zone)
{
    if (m_state != TITRATION_STATE_RUN)
        return;
    const DataManager *d = dm();
    toConsoleAndLog(QStringLiteral("%1,\t %2,\t %3,\t %4,\t %5,\t %6,\t %7,\t %8\r\n")
                        .arg(bc->totalDispensed_ul())
                        .arg(a)
                        .arg(b)
                        .arg(0)
                        .arg(zone)
                        .arg(0)
                        .arg(0)
                        .arg(d ? double(d->getScaledVal()) : 0.0));
}

// Unlike writeDataRow() this looks at no state and writes to the raw log alone.
void TitrationController::writeRawDataRow(double a, double b, double c, double e, int n)
{
    DataManager *d = dm();
    if (d && d->rawTitrationLogFile)
        d->rawTitrationLogFile->writeLogLine(QStringLiteral("%1,%2,%3,%4,%5,%6\r\n")
                                                 .arg(bc->totalDispensed_ul())
                                                 .arg(a)
                                                 .arg(b)
                                                 .arg(c)
                                                 .arg(e)
                                                 .arg(n));
}

void TitrationController::writeErrorBlock()
{
    toConsoleAndLog(ErrorBlock);
}
