#pragma once

#include "datamanager.h"

#include <QObject>
#include <QString>

class CMeasurementContext;
class mspController;

// Runs direct measurements and electrode calibrations: feeds every slave sample with the working
// temperature into the measurement context and writes the readings into the data manager's live
// records (the measurement record, the calibration record and its live point), tells the pages
// whether the reading is stable, and hands accepted calibration points to the data manager.
class MeterController : public QObject
{
    Q_OBJECT
public:
    enum MeterState { METER_IDLE = 0, METER_RUNNING = 1 };

    // The process-wide instance, created on first use (after the burette controller).
    static MeterController *mcPtr();

    // Tests build their own; link null means mspcPtr().
    explicit MeterController(mspController *link = nullptr, QObject *parent = nullptr);
    ~MeterController() override;

    // Sets the context up for the probe and loads the data manager's current calibration.
    void reInitializeCalibration(const QString &probeType, const QString &iseType);

    int meterState() const { return m_meterState; }
    void setMeterState(int state) { m_meterState = state; }
    bool isConnected() const { return m_isConnected; }
    bool isCalibrating() const { return m_isCalibrating; }
    QString meterProbeType() const { return m_meterProbeType; }
    QString meterIseProbeType() const { return m_meterIseProbeType; }
    float resolution() const { return m_resolution; }
    void setResolution(float resolution) { m_resolution = resolution; }
    int bufferGroup() const { return m_bufferGroup; }
    CMeasurementContext *measurementContext() const { return m_measContext; }

signals:
    void meterErrorOccured(QString error);
    void qmlStableCalibration();
    void qmlUnStableCalibration();
    void stopQmlCalibration();
    void showQmlSlopeError();
    // A calibration in progress ended because the slave restarted: nothing of it is kept.
    // The slave restarted under a calibration: nothing of it is kept, it starts over.
    void calibrationStoppedByRestart();
    // The slave restarted under a direct measurement: the reading goes on.
    void measurementRestarted();

public slots:
    void qmlStartMeasure();
    void qmlStopMeasure();
    void qmlStartCalibration();
    void qmlStopCalibration();
    void qmlOverrideCalibration();
    void accptCalibration(bool userEdited);
    void calDone();
    void calEdit(float value);
    void qmlStartCalPoint();
    void startMeterConnection();
    void stopMeterConnection();
    void execute(long time, double mV);
    int getCalDonePoint() const { return m_calDonePoint; }
    int isSlopeErrorOnAccept() const { return m_slopeErrorOnAccept ? 1 : 0; }
    int isMeasureOutOfRange() const;
    void reInitiateMeterModel();
    void measEngProbeUpdate(const QString &probeType, const QString &iseType, float resolution,
                            int significantDigits);

private:
    DataManager *dm() const;
    // Probe kind, ion, resolution, significant digits and buffer group of a measurement or
    // calibration into the measurement engine.
    void applyProbe(const DataManager::ProbeSettings &probe);
    // The last reading is older than the link's silence: it is no longer stable, and the
    // stability is judged again from the samples that follow.
    void slaveSilentChanged(bool silent);
    void slaveRestarted();
    void calibrationRejected(const char *why);
    // A new calibration on the probe of the finished one, from its first point.
    void beginNextCalibration();

    int m_executeLogCount = 0;
    int m_meterState = METER_IDLE;
    bool m_isConnected = false;
    CMeasurementContext *m_measContext = nullptr;
    bool m_isCalibrating = false;
    // Done handed the calibration's points over; the next point begins a new calibration.
    bool m_calibrationFinished = false;
    int m_calDonePoint = 0;
    bool m_slopeErrorOnAccept = false;
    float m_resolution = 0.01f;
    int m_bufferGroup = 0;
    int m_significantDigits = 3;
    QString m_meterProbeType;
    QString m_meterIseProbeType;
    mspController *m_msp = nullptr;
};

// Whether two floats lie at most maxUlps representable steps apart.
bool almostEqualUlps(float a, float b, int maxUlps);
