#pragma once

#include "simdatareader.h"

#include <QObject>

class BuretteController;
class DataManager;
class LogManager;
class QTimer;
class TemporalDataStore;
class TitrationAlgorithmBase;
class VolumetricDataStore;
class mspController;

// Runs one titration (or titrant standardisation) from its start to its end-point volumes: the
// run's sample stores and algorithm, every slave sample into the run state machine, the doses
// through the burette, each new curve point up to the pages, the end-point volumes to the data
// manager and the run's text logs. Live runs are clocked by the slave's samples, replays of
// recorded data (simdata) by a 200 ms timer. Only the QML facade derives from it.
class TitrationController : public QObject
{
    Q_OBJECT
public:
    enum State {
        TITRATION_STATE_IDLE = 0,
        TITRATION_STATE_START = 1,
        TITRATION_STATE_RUN = 2,
        TITRATION_STATE_COMPLETE = 3,
        TITRATION_STATE_REINITIALIZE = 4,
    };

    int state() const { return m_state; }
    int sampleCount() const { return m_sampleCount; }
    bool isWaitingForDispense() const { return m_waitForDispense; }
    TitrationAlgorithmBase *algorithm() const { return m_algorithm; }
    LogManager *parameterLog() const { return m_parameterLog; }
    // How long a live run waits for a slave sample before it reports the silence.
    static constexpr int sampleTimeoutMs() { return 5000; }

    // Rows of the run's logs that nothing writes in this release.
    void writeDataRow(double a, double b, int zone);
    void writeRawDataRow(double a, double b, double c, double d, int n);
    void writeErrorBlock();

signals:
    void titrationCompletedSignal();
    void titrationNotification(bool maxVolumeReached);
    void signalNewGraphData(float volume, float value);
    // A live run has had no slave sample for sampleTimeoutMs(); the run goes on waiting.
    void samplesMissing(int milliseconds);

public slots:
    void execute(long time, double mV);
    void simTimerUpdate();
    void volDataUpdated();
    void clearWaitDispense();
    void startTitration();
    void stopTitration();
    void reInitiateTitrationModel();

protected:
    // link and burette: null means the process-wide ones (mspcPtr(), bcPtr()).
    explicit TitrationController(mspController *link = nullptr, BuretteController *burette = nullptr,
                                 QObject *parent = nullptr);
    ~TitrationController() override;

    DataManager *dm() const;
    void toConsoleAndLog(const QString &text);
    void simulationStep();
    void completeRun();
    void writeEndReason();
    void reportMissingSamples();

    TitrationAlgorithmBase *m_algorithm = nullptr;
    TemporalDataStore *m_temporalStore = nullptr;
    VolumetricDataStore *m_volumetricStore = nullptr;
    int m_sampleCount = 0;
    QTimer *m_simTimer = nullptr;
    // Restarted by every sample of a live run.
    QTimer *m_sampleWatchdog = nullptr;
    int m_state = TITRATION_STATE_IDLE;
    bool m_waitForDispense = false;
    LogManager *m_parameterLog = nullptr;
    SimDataReader simdatareader;
    mspController *mspCont = nullptr;
    BuretteController *bc = nullptr;
    // Whether the current run replays recorded data (decided at its start).
    bool m_simulatedRun = false;
    // The burette could send nothing of a dose: the run ends as at its maximum volume.
    bool m_doseRefused = false;
};
