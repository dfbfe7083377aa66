#pragma once

#include "vantrel_release.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <QVector>

#include <array>

class CMeasurementContext;
class LogManager;

// The titrator core's view of the data manager. The core (controllers and algorithms) reaches
// the application's data manager only through this class, so that it builds and is tested
// without the application layer: the application's DataManagerBase derives from it and
// registers itself; a test registers a DataManager of its own.
//
// State that the core itself produces (flags, the latest potential and temperature, results)
// lives here; the current method's parameters are virtual getters that DataManagerBase answers
// from the method models.
class DataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int rinseCycles READ rinseCycles WRITE setRinseCycles NOTIFY rinseCyclesChanged)
    Q_PROPERTY(int qmlStirSpeed READ qmlStirSpeed WRITE setQmlStirSpeed NOTIFY stirrerChanged)
    Q_PROPERTY(bool qmlStirrerState READ qmlStirrerState WRITE setQmlStirrerState NOTIFY stirrerChanged)
public:
    explicit DataManager(QObject *parent = nullptr);
    ~DataManager() override;

    // The registered data manager (the application's DataManagerBase); null before one exists.
    static DataManager *instance();

    // --- current method's parameters (read by the titration algorithms) ---
    // Each getter answers from the titration setup in device mode "Titration" and from the
    // titrant setup in "Standardization"; the defaults below are the answers of the other modes.
    // 0 end point, 3 multiple known addition, any other value the millivolt curve.
    virtual int getTitrationTechnique() const { return 0; }
    // 0 Routine, 1 Quick, 2 Careful, 3 User Defined.
    virtual int getTitrationProcessCtrl() const { return 0; }
    virtual int getMKAProcessCtrl() const { return 0; }
    // 0 pH, 1 redox, 2 ion-selective monovalent, 3 ion-selective divalent.
    virtual int getElectrode() const { return 0; }
    virtual int getNoOfEndpoints() const { return -999; }
    // In the method's display unit (mV or pH).
    virtual float getEndpointValue_First() const { return -999; }
    virtual float getEndpointValue_Second() const { return -999; }
    virtual float getEndpointValue_Third() const { return -999; }
    // mL
    virtual float getPreDoseTitrantVolume() const { return -999; }
    virtual float getTitratrationOrStandardardizationMaxVolmL() const { return 0; }
    // s
    virtual float getTitratrationOrStandardardizationPreStir() const { return 0; }
    // User Defined process control: mV, mL, mL, mV/min.
    virtual float getDeltaE() const { return -999; }
    virtual float getDeltaVmin() const { return -999; }
    virtual float getDeltaVmax() const { return -999; }
    virtual float getStabilityCriteria() const { return -999; }
    // s, s, mV/mL.
    virtual int gettMin() const { return -999; }
    virtual int gettMax() const { return -999; }
    virtual int getThreshold() const { return -999; }
    // 0-5 from the stir-speed text.
    virtual int getIndexOfStirSpeed() const { return 0; }

    // A property of the current titration setup as text ("titrationTechnique", ...); empty in
    // a bare core.
    virtual QString titrationSetupText(const char *property) const { Q_UNUSED(property) return QString(); }
    // Of the current titration setup: the display unit ("pH", anything else means mV).
    virtual QString titrationDisplayUnits() const { return QString(); }
    // Known addition: total solution volume (mL), sample amount in the form the result unit
    // needs, the User Defined constant increment (mV) and measurement stability (mV/min), the
    // precision level (%), the blank mode ("Manual Entry" when entered) and its value (mol/L).
    virtual float totalSolutionVolume() const { return 0; }
    virtual float sampleAmountForResult() const { return 0; }
#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
    // Known addition: the sample amount as a volume (mL); 0 when there is none to divide by.
    virtual float sampleAmountAsVolume() const { return 0; }
#endif
    virtual float mkaProcessControlConstant() const { return 0; }
    virtual float mkaProcessControlMeasurement() const { return 0; }
    virtual float mkaProcessControlPrecision() const { return 0; }
    virtual QString blankRequired() const { return QString(); }
    virtual float blankRequiredValue() const { return 0; }
    // A molar concentration in the method's result unit.
    virtual float convertToResultUnits(float molar) const { return molar; }
    // Of the current titrant setup: its concentration in mol/L.
    virtual float titrantConcentrationMolar() const { return 0; }

    // The device mode: "Titration", "Standardization", "Measurement", "Calibration" or empty.
    // It decides which setup the getters above read; the setter logs and emits nothing.
    QString deviceMode() const { return m_deviceMode; }
    void setDeviceMode(const QString &mode);

    // Conversions through the pH calibration and the working temperature. The defaults are the
    // ideal electrode at 25 °C (0 mV at pH 7, -59.16 mV/pH); the application answers them
    // through its measurement context.
    virtual float millivoltsToPH(float mV) const { return 7.0f - mV / 59.16f; }
    virtual double phToMillivolts(float pH) const { return (7.0 - double(pH)) * 59.16; }

    // --- slave link, burette and probe state ---
    // Instrument settings the link and the burette read; DataManagerBase answers them from the
    // instrument settings.
    virtual int buretteSize() const;            // whole millilitres
    virtual int tempDisplayBrightness() const;  // backlight level handed to the slave
    virtual float temperatureOffset() const;    // added to the probe's raw temperature (degC)
    virtual float manualTemperature() const;    // working temperature without a probe (degC)

    // Raw probe temperature from the slave; 125 degC or more means no probe is connected.
    void setRawTemperatureCelcius(float raw);
    // The working temperature: the last reading plus its offset while a probe is connected,
    // otherwise the manual temperature as it is now.
    float getTemperature() const { return m_temperatureProbePresent ? m_temperature : manualTemperature(); }
    float rawTemperature() const { return m_rawTemperature; }
    bool temperatureProbePresent() const { return m_temperatureProbePresent; }

    // Set only by the burette controller while a dose is on its way.
    bool getDispenseInProgress() const { return m_dispenseInProgress; }
    void setDispenseInProgress(bool inProgress) { m_dispenseInProgress = inProgress; }

    // Console buffer the pages read.
    void sendToConsole(const QString &text);
    QString consoleText() const { return m_console; }
    void clearConsole() { m_console.clear(); }

    // Identity reported by the slave. DataManagerBase also keeps the serial number in the
    // instrument settings and both texts in the system information (saveSlaveIdentity).
    virtual void setMspVersion(const QString &version);
    QString mspVersion() const { return m_mspVersion; }
    virtual void setMfgSerialNum(const QString &serial);
    QString mfgSerialNum() const { return m_mfgSerialNum; }
    virtual void saveSlaveIdentity(const QString &version, const QString &serial);
    // The titrator core's version text (handed over by the titration controller).
    virtual void setTitrationCoreVersion(const QString &version) { Q_UNUSED(version) }

    // --- titration run state and results ---
    // The end-point volumes of a finished run (µL); logs "Endpoint n: value" for the method's
    // end points.
    virtual void setMultipleEndPointVolumes(const std::array<double, 3> &volumes);
    std::array<double, 3> getResultArray() const { return m_resultArray; }
    // End-point potentials (or pH) of a finished equivalence-point titration; the application
    // hands both to the run record when the second arrives.
    virtual void setEpResult1(float value) { m_epResult1 = value; }
    virtual void setEpResult2(float value) { m_epResult2 = value; }
    float epResult1() const { return m_epResult1; }
    float epResult2() const { return m_epResult2; }

    // Latest electrode potential (mV); the setter emits freshDataAvailable().
    void setMillivolts(float mV);
    float millivolts() const { return m_millivolts; }
    // The latest potential in display units: pH for a pH electrode whose method shows pH,
    // otherwise mV.
    float getScaledVal() const;

    bool getTitrationCancelled() const { return m_titrationCancelled; }
    void setTitrationCancelled(bool cancelled) { m_titrationCancelled = cancelled; }
    // Stirrer speed index and on/off state chosen on the pages; the setters notify the pages.
    int qmlStirSpeed() const { return m_qmlStirSpeed; }
    void setQmlStirSpeed(int index);
    bool qmlStirrerState() const { return m_qmlStirrerState; }
    void setQmlStirrerState(bool on);
    // Rinse cycles still to run (counted down during a rinse) and the count at its start.
    int rinseCycles() const { return m_rinseCycles; }
    void setRinseCycles(int cycles);
    int lastStartRinseCycles() const { return m_lastStartRinseCycles; }
    void setLastStartRinseCycles(int cycles) { m_lastStartRinseCycles = cycles; }

    // The run's text logs ("logFiles/titrationLogs" base "titration", "logFiles/rawTitrationLogs"
    // base "rawTitration"); made by the application's data manager, null in a bare core.
    LogManager *titrationLogFile = nullptr;
    LogManager *rawTitrationLogFile = nullptr;

    // Hooks into the application's run records (no effect in a bare core).
    // The current method's setups were used by a run: their changed flags go back to false.
    virtual void clearMethodChangedFlags() {}
    // Cycles of the run record.
    virtual int titrationCycleCount() const { return 0; }
    // One curve point (mL, display units) into the current cycle of the run record.
    virtual void addCurvePoint(double volumeMl, float reading) { Q_UNUSED(volumeMl) Q_UNUSED(reading) }
    // The pages' change notice (valueChanged() of the application's data manager).
    virtual void notifyValueChanged() {}

public slots:
    // A finished run: the end-point volumes become results of the current cycle.
    virtual void titrationCompleted() {}

    // Known-addition points and result for the run page, each value as QString::number.
    void getSigMKAPointsToUI(const QVariant &volume, const QVariant &mV, const QVariant &calConc,
                             const QVariant &precision, const QVariant &drift, const QVariant &slope,
                             const QVariant &E0);
    void getMKATitrationCompleted(const QVariant &avgConc, const QVariant &slope, const QVariant &spike);

signals:
    void sigMKAPointsToUI(QString volume, QString mV, QString calConc, QString precision,
                          QString drift, QString slope, QString E0);
    void mkaTitrationCompleted(QString avgConc, QString slope, QString spike);
    void freshDataAvailable();
    void rinseCyclesChanged();
    void stirrerChanged();

public:

    // --- meter and calibration ---
    // The measurement context of the meter controller, which stores it here; null before.
    CMeasurementContext *m_MeasContext = nullptr;

    // The probe settings of a record: electrode type ("pH", "Redox", "ISE..."), ion name,
    // display resolution, significant digits, buffer group and direct-measurement unit.
    struct ProbeSettings
    {
        QString probeType;
        QString iseType;
        float resolution = 0.01f;
        int significantDigits = 3;
        QString bufferGroup = QStringLiteral("USA");
        QString directMeasureUnit;
    };
    // One stored calibration point.
    struct CalibrationPoint
    {
        float voltage = 0;
        float slope = 0;
        float offset = 0;
        float temperature = 25;
        float buffer = 0;
        float calValue = 0;
    };
    // Settings of the electrode setup, the direct-measurement record and the current
    // calibration record (false when there is no calibration record).
    virtual ProbeSettings electrodeProbe() const { return ProbeSettings(); }
    virtual ProbeSettings measurementProbe() const { return ProbeSettings(); }
    virtual bool calibrationProbe(ProbeSettings *settings) const { Q_UNUSED(settings) return false; }
    // Points and average slope of the current calibration record.
    virtual QVector<CalibrationPoint> calibrationPoints() const { return {}; }
    virtual float calibrationAvgSlope() const { return 100.0f; }
    virtual void setCalibrationAvgSlope(float value) { Q_UNUSED(value) }
    virtual void setCalibrationStability(bool stable) { Q_UNUSED(stable) }
    // The direct-measurement record's reading and message.
    virtual void setMeasurementReading(float scaled, float mV, bool stable) { Q_UNUSED(scaled) Q_UNUSED(mV) Q_UNUSED(stable) }
    // The temperature of the reading in progress (degC) and its source, for the reading screens.
    virtual void setReadingTemperature(float celsius) { Q_UNUSED(celsius) }
    // A whole text for the reading screen, marked with QT_TRANSLATE_NOOP("MeterController", ...)
    // (the page shows it through that context), or "" for none.
    virtual void setMeasureMessage(const QString &message) { Q_UNUSED(message) }
    // The live calibration point the calibration pages show.
    virtual void setLivePointCalValue(float value) { Q_UNUSED(value) }
    virtual void setLivePointVoltage(float mV) { Q_UNUSED(mV) }
    // An accepted point appended to the current calibration.
    virtual void updateCalibrationPoint(float fmV, float pH, float Buff, float Slope, float Offset, float Temp)
    {
        Q_UNUSED(fmV) Q_UNUSED(pH) Q_UNUSED(Buff) Q_UNUSED(Slope) Q_UNUSED(Offset) Q_UNUSED(Temp)
    }
    // A calibration begins again after one was finished: a new record of the same electrode,
    // holding none of the finished one's points.
    virtual void beginNextCalibration() {}
    // The newest stored calibration of that electrode becomes the current one (none: null).
    virtual void loadLastCalibration(const QString &probeType, const QString &iseType)
    {
        Q_UNUSED(probeType) Q_UNUSED(iseType)
    }

signals:
    // slave link, burette and probe state
    void temperatureDataAvailable(float rawTemperature);
    void mspVersionUpdated();
    void mfgSerialNumChanged();

protected:
    // Makes this object the registered instance (done by the constructor; a later object
    // replaces an earlier one, and the destructor unregisters).
    void registerInstance();

private:
    // titration run state and results
    std::array<double, 3> m_resultArray{{0.0, 0.0, 0.0}};
    float m_epResult1 = 0.0f;
    float m_epResult2 = 0.0f;
    QString m_deviceMode;
    float m_millivolts = 0.0f;
    bool m_titrationCancelled = false;
    int m_qmlStirSpeed = 0;
    bool m_qmlStirrerState = false;
    int m_rinseCycles = 3;
    int m_lastStartRinseCycles = 3;

    // slave link, burette and probe state
    float m_temperature = 25.0f;
    float m_rawTemperature = 125.0f;
    bool m_temperatureProbePresent = false;
    bool m_dispenseInProgress = false;
    QString m_console;
    QString m_mspVersion;
    QString m_mfgSerialNum;
};
