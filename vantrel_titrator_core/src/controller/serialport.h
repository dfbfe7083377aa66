#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

class QFileSystemWatcher;
class QTimer;

// Byte-level end of the link to the slave microcontroller: opens the slave's serial device,
// polls it every 40 ms and collects what arrives in the receive buffer. packetReady() is
// signalled as soon as a read brings a carriage return; the slave-link controller then takes
// the complete answers with takePacket(). Commands do not pass through here: the driver writes
// them straight to port().
//
// The device folder is watched: when the node disappears the port is closed, when it appears
// (again) the port is opened 500 ms later.
//
// The remote command port uses the same class on its own device.
class serialPort : public QObject
{
    Q_OBJECT
public:
    // Bytes kept without a carriage return before they are dropped as an over-long line.
    static constexpr int MaxPendingBytes = 4096;

    // The slave's device, /dev/ttymxc2.
    explicit serialPort(QObject *parent = nullptr);
    // Another device, given by its instrument path ("/dev/ttyMFG").
    serialPort(const QString &instrumentDevice, QObject *parent);
    ~serialPort() override;

    // The device that commands are written to.
    QSerialPort *port() const { return m_port; }
    bool isOpen() const { return m_port->isOpen(); }
    QString deviceName() const { return m_deviceName; }

    // Bytes received and not yet handed on.
    const QByteArray &receiveBuffer() const { return m_buffer; }
    // Removes and returns everything up to and including the last carriage return; the text
    // after it is the beginning of an answer whose end has not arrived yet and stays.
    QByteArray takePacket();

    // Appends one chunk read from the device and signals packetReady() when the chunk holds a
    // carriage return. The poll step feeds it; so can a test.
    void receiveChunk(const QByteArray &chunk);

    // Opens the device now if it is closed; true when it is open afterwards.
    bool openPort();

    void changePort(const QString &name);
    void stopPolling();
    void listPorts() const;

signals:
    void packetReady();
    void portOpened();
    void portClosed();

public slots:
    void onReadyRead();
    // Closes the port when its node is gone or replaced, and opens it 500 ms after the node
    // is (again) present; the folder watch calls it on every change.
    void devFolderChanged();

private slots:
    void openIfPresent();
    void portError(QSerialPort::SerialPortError error);

private:
    void closePort(const char *why);
    void watchDevFolder();

    QTimer *m_pollTimer = nullptr;
    QSerialPort *m_port = nullptr;
    QByteArray m_buffer;
    QString m_deviceName;
    QString m_openedTarget;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_openDelay = nullptr;
    bool m_pollingStopped = false;
};
