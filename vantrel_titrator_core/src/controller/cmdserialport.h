#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include "mspdriver.h"

class SystemServices;
class serialPort;

// The remote command port on /dev/ttyMFG, for service and manufacturing tools. The node comes
// and goes while the application runs: the port opens 500 ms after it appears (stopping the
// application's data acquisition) and closes when it goes (restarting acquisition).
//
// Every line ended by a carriage return is either one of the port's own commands (daq, beep,
// rtcget, rtcset, sys_reset, app_version, "qdb ") or is passed to the slave unchanged, in the
// bytes it came in (one character a byte, Latin-1: a zero byte, or bytes that are no UTF-8,
// are neither cut nor changed); while the port is open everything the slave sends is written
// back to it (writeMspResponse). Every line for the slave that the slave link refuses (more
// bytes than the slave takes, a line end or a zero byte inside, its queue full, no link;
// remoteLineRefused()) is answered on the port with a line in words that starts "ERROR".
class cmdSerialPort : public QObject
{
    Q_OBJECT
public:
    // services: the beeper, the wipe and the reboot (the resource manager); appVersion: the
    // answer to "app_version".
    cmdSerialPort(SystemServices *services, const QString &appVersion, QObject *parent = nullptr);
    ~cmdSerialPort() override;

    bool isOpen() const;
    QString deviceName() const;

    // The entries named "ttyMFG" in the device folder that are device entries, as full paths.
    QStringList findCmdPorts() const;
    bool isPortPresent() const;
    void stopPolling();
    void listPorts() const;

signals:
    void remoteCmdPacketReady(QString line);
    void remoteMspCmdPacketReady(QString line);
    void daqOff();
    void daqOn();

public slots:
    void onPortAddedOrRemoved();
    void onReadyRead();
    void cmdHandler(QString line);
    void portOpen();
    void writeMspResponse(QString text);
    // A line for the slave that the slave link did not send: answered on the port.
    void remoteLineRefused(QString line, mspDriver::RemoteRefusal why);

private slots:
    void onPacketReady();
    void onOpened();
    void onClosed();

private:
    void write(const QString &text);
    void handleDaq(const QStringList &words);
    void handleBeep(const QStringList &words);
    void handleRtcGet();
    void handleRtcSet(const QString &line, const QStringList &words);
    void handleSysReset();
    void handleQdb(const QString &line);

    SystemServices *m_services = nullptr;
    QString m_appVersion;
    serialPort *m_serial = nullptr;
};
