#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class DataManagerBase;
class QFileSystemWatcher;
class QIODevice;
class QSerialPort;
class QTimer;
class ResourceManager;

// The service and manufacturing port /dev/ttyMFG: opened shortly after its device node appears
// and closed when it goes. Each received line is one of the port's own commands (acquisition on
// and off, beeper, real-time clock, database wipe with reboot, application version, the debug
// bridge) or goes to the slave unchanged; while the port is open everything the slave sends is
// written back to it, and the application's own acquisition is stopped.
class cmdSerialPort : public QObject
{
    Q_OBJECT
public:
    // Lines that never see a carriage return are dropped beyond this size.
    static constexpr int MaxBufferedBytes = 4096;

    cmdSerialPort();
    ~cmdSerialPort() override;

    // The device entries named "ttyMFG" in the device folder, as instrument paths.
    QStringList findCmdPorts() const;
    bool isPortPresent() const;
    bool isOpen() const;
    void stopPolling();
    void listPorts() const;

    // Tests: replies go to this device instead of the port (null: the port again), and a chunk
    // as if read from the port.
    void setReplyDevice(QIODevice *device) { m_replyDevice = device; }
    void receiveChunk(const QByteArray &chunk);

signals:
    void remoteCmdPacketReady(QString line);
    void remoteMspCmdPacketReady(QString line);
    void daqOff();
    void daqOn();

public slots:
    void onPortAddedOrRemoved();
    void onReadyRead();
    void cmdHandler(const QString &line);
    void portOpen();
    void writeMspResponse(const QString &text);

private:
    void write(const QString &text);
    void setClock(const QString &line);

    QTimer *m_pollTimer = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
    ResourceManager *m_rm = nullptr;
    DataManagerBase *m_dm = nullptr;
    QSerialPort *m_port = nullptr;
    QByteArray m_buffer;
    QIODevice *m_replyDevice = nullptr;
};
