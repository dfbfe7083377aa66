#pragma once

#include "mspdriver.h"

#include <QObject>

class DataManager;
class QTimer;
class SlaveLinkMonitor;
class serialPort;

// Owner of the slave link: creates the driver and the serial port, asks the slave for its
// identity (again about once a second until it has come, and after every restart), requests a
// probe-data record every 250 ms while acquisition runs, hands every valid record on as
// mspNewDataSignal(long,double) and its temperature to the data manager, and writes the
// slave's firmware version and serial number back. The stirrer speed and the backlight it sets
// are asked back ("SSG", "BLG") until the slave reports them: one it does not hold (the command
// lost on the way) is sent again; one it still does not hold after its resends is not taken
// (stirrerTaken(), backlightTaken()) until a later send of it is.
class mspController : public QObject
{
    Q_OBJECT
public:
    enum DaqState { DaqInitial = 0, DaqStopped = 1, DaqRunning = 2 };
    // A setting the slave reports otherwise after it was sent is sent again this many times at
    // most; a slave that still keeps another value has not taken it: the log says so, the pages
    // are told (settingsTakenChanged) and the flow asks again at its next step
    // (askLostSettingsAgain). One whose answer does not come is asked again, this many times at
    // most.
    static constexpr int SettingResends = 3;
    static constexpr int SettingAsks = 8;

    // The process-wide instance, created on first use.
    static mspController *mspcPtr();

    // Tests build their own; the application uses mspcPtr().
    explicit mspController(QObject *parent = nullptr);
    ~mspController() override;

    mspDriver *msp = nullptr;

    serialPort *port() const { return m_port; }
    // The watch for a silent or restarted slave.
    SlaveLinkMonitor *linkMonitor() const { return m_monitor; }
    bool isSlaveSilent() const;
    int daqState() const { return m_daqState; }

    void setStirSpeed(int index);
    void setBacklight(int level);
    void stopStirrer();
    // False while the slave keeps another stirrer speed (or backlight) than the last one sent,
    // after its resends: the instrument does not show what the slave does. True again once the
    // slave reports the one sent last.
    bool stirrerTaken() const { return !m_stirrer.notTaken; }
    bool backlightTaken() const { return !m_backlight.notTaken; }
    // Sends again each setting the slave has not taken, with its resends (a flow's next step:
    // the next dose of a run).
    void askLostSettingsAgain();
    void setStopHomeBurette();
    void setStop();
    void queryProbeData();
    void queryMspVersion();
    void changeMspPort(const QString &name);
    void enableVirtualMsp();
    void enableVirtualMsp(const QString &file);
    void checkMspError(const mspStatus &status);

signals:
    void mspErrorOccured(QString error);
    void mspNewDataSignal(long timeStamp, double mv);
    void mirrorFromMSP(QString text);
    // No answer from the slave for SlaveLinkMonitor::SilenceLimitMs (true), or answers again.
    void slaveSilentChanged(bool silent);
    // The slave restarted (its port opened again, or it reset behind the open port): whatever
    // it was doing is lost. Sent after the link forgot the slave's old state and asked the new
    // one for its identity.
    void slaveRestarted();
    // The slave may have restarted without showing it (its clock fell back while the burette
    // stood at load): the settings go to it again, and nothing in progress is ended.
    void slaveSettingsWanted();
    // stirrerTaken() or backlightTaken() changed.
    void settingsTakenChanged();

public slots:
    void parseMspPacket();
    void execute();
    void parseRmtCmdPacket(QString text);
    void mspStopDAQ();
    void mspStartDAQ();
    void storeData();

private:
    DataManager *dm() const;
    void onSlaveRestarted();
    void askIdentity();
    // A setting sent to the slave and asked back until it reports it.
    struct Setting
    {
        const char *name;
        const char *command;
        int kind; // RequestsInFlight::Kind of its answer
        void (mspDriver::*set)(int);
        void (mspDriver::*query)();
        int wanted = 0;
        bool confirmed = true;
        int resends = 0;
        int asks = 0;
        // Given up after its resends with the slave keeping another value.
        bool notTaken = false;
        // The slave reported the value last sent.
        bool held = false;
    };
    // The backlight held is not the power-up one (0): asked back, it tells a power-up.
    void notePowerUpTells();
    void askPowerUp();
    void setNotTaken(Setting &setting, bool notTaken);
    void sendSetting(Setting &setting, int value);
    void settingReported(int kind, int value, bool afterItWasSet);
    void settingAnswered(Setting &setting, int value, bool afterItWasSet);
    Setting m_stirrer{"stirrer speed", "SSS", RequestsInFlight::StirSpeed, &mspDriver::setStirSpeed,
                      &mspDriver::queryStirSpeed};
    Setting m_backlight{"backlight", "BLS", RequestsInFlight::Backlight, &mspDriver::setBacklight,
                        &mspDriver::queryBacklight};

    int m_daqState = DaqInitial;
    QTimer *m_daqTimer = nullptr;
    serialPort *m_port = nullptr;
    SlaveLinkMonitor *m_monitor = nullptr;
    // Version and serial number both came since the port opened (or the slave restarted).
    bool m_identityKnown = false;
    // The link watch asked what a power-up changes; its answer not yet come.
    bool m_powerUpAsked = false;
    qint64 m_identityAskedMs = 0;
};
