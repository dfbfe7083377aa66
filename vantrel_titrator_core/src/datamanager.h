#pragma once

#include <QObject>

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
public:
    explicit DataManager(QObject *parent = nullptr);
    ~DataManager() override;

    // The registered data manager (the application's DataManagerBase); null before one exists.
    static DataManager *instance();

    // --- current method's parameters (read by the titration algorithms) ---

    // --- slave link, burette and probe state ---
    // Instrument settings the link and the burette read; DataManagerBase answers them from the
    // instrument settings.
    virtual int buretteSize() const;            // whole millilitres
    virtual int tempDisplayBrightness() const;  // backlight level handed to the slave
    virtual float temperatureOffset() const;    // added to the probe's raw temperature (degC)
    virtual float manualTemperature() const;    // working temperature without a probe (degC)

    // Raw probe temperature from the slave; 125 degC or more means no probe is connected.
    void setRawTemperatureCelcius(float raw);
    float getTemperature() const { return m_temperature; }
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

    // --- titration run state and results ---

    // --- meter and calibration ---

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
    // slave link, burette and probe state
    float m_temperature = 25.0f;
    float m_rawTemperature = 125.0f;
    bool m_temperatureProbePresent = false;
    bool m_dispenseInProgress = false;
    QString m_console;
    QString m_mspVersion;
    QString m_mfgSerialNum;
};
