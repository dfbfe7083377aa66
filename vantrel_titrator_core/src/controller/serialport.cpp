/*
 * Keeps the serial port's open state in step with its device node and gathers received bytes until
 * a carriage return ends an answer. Opening happens in the constructor, after a delay started by a
 * folder change or a lost device, or on a direct call; closing goes through closePort(), which
 * also empties the buffer. While the port is open, the poll timer drives onReadyRead(), which
 * hands bytes to receiveChunk(); that raises packetReady(), and the receiver fetches the text with
 * takePacket().
 */
#include "serialport.h"

#include "platformroot.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSerialPortInfo>
#include <QTimer>

namespace {
constexpr int PollIntervalMs = 40;
constexpr int OpenDelayMs = 500;

QString nodeTarget(const QString &node)
{
    // Resolves symbolic links, so a link that keeps its name but now points to another device
    // gives a different result. A missing node gives an empty string.
    return QFileInfo(node).canonicalFilePath();
}
} // namespace

serialPort::serialPort(QObject *parent)
    : serialPort(QStringLiteral("/dev/ttymxc2"), parent)
{
}

serialPort::serialPort(const QString &instrumentDevice, QObject *parent)
    : QObject(parent)
    , m_pollTimer(new QTimer(this))
    , m_port(new QSerialPort(this))
    , m_deviceName(PlatformRoot::path(instrumentDevice))
    , m_openDelay(new QTimer(this))
{
    m_pollTimer->setInterval(PollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &serialPort::onReadyRead);
    m_openDelay->setSingleShot(true);
    m_openDelay->setInterval(OpenDelayMs);
    connect(m_openDelay, &QTimer::timeout, this, &serialPort::openIfPresent);
    connect(m_port, &QSerialPort::errorOccurred, this, &serialPort::portError);

    m_port->setPortName(m_deviceName);
    // An open made here emits portOpened() before the caller can connect to it; isOpen() tells the
    // outcome.
    if (QFileInfo::exists(m_deviceName))
        openPort();
    watchDevFolder();
}

serialPort::~serialPort() = default;

void serialPort::watchDevFolder()
{
    const QString folder = QFileInfo(m_deviceName).absolutePath();
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &serialPort::devFolderChanged);
    }
    // The old folder is dropped first, so after changePort() only the current device's folder is
    // watched.
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (!m_watcher->addPath(folder))
        qWarning() << "Slave link: cannot watch" << folder;
}

bool serialPort::openPort()
{
    if (m_port->isOpen())
        return true;
    m_port->setPortName(m_deviceName);
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        qWarning() << "Slave link: cannot open" << m_deviceName << m_port->errorString();
        return false;
    }
    m_openedTarget = nodeTarget(m_deviceName);
    // What the line holds from before we listened answers nobody's command now (a stale
    // "dose done" would end the next dose early): start from an empty line.
    m_port->clear(QSerialPort::AllDirections);
    m_buffer.clear();
    // A stop asked for through stopPolling() outlasts closing and reopening.
    if (!m_pollingStopped)
        m_pollTimer->start();
    qInfo() << "Slave link: opened" << m_deviceName;
    emit portOpened();
    return true;
}

void serialPort::closePort(const char *why)
{
    // One loss can be reported by both the folder watch and the port error; the second call ends
    // here, without another portClosed().
    if (!m_port->isOpen())
        return;
    qWarning() << "Slave link: closing" << m_deviceName << "-" << why;
    m_pollTimer->stop();
    m_port->close();
    m_openedTarget.clear();
    if (!m_buffer.isEmpty()) {
        qWarning() << "Slave link: dropped" << m_buffer.size() << "bytes of an unfinished answer";
        m_buffer.clear();
    }
    // Emitted last, so receivers already find the port closed and the buffer empty.
    emit portClosed();
}

void serialPort::devFolderChanged()
{
    const bool present = QFileInfo::exists(m_deviceName);
    if (m_port->isOpen()) {
        if (!present)
            closePort("device node disappeared");
        else if (nodeTarget(m_deviceName) != m_openedTarget)
            closePort("device node replaced");
    }
    // A replaced node was closed just above, so the same call also schedules its reopening. Each
    // further folder change restarts the delay, which therefore counts from the last one.
    if (present && !m_port->isOpen())
        m_openDelay->start();
}

void serialPort::openIfPresent()
{
    // The node may have gone again during the delay.
    if (QFileInfo::exists(m_deviceName))
        openPort();
}

void serialPort::portError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::ResourceError) {
        // The device went away under an open port (unplugged, the other end hung up). Close
        // outside the port's own notification; the folder watch reopens it when it returns.
        QTimer::singleShot(0, this, [this] {
            closePort("device lost");
            // If the node never left the folder, no folder change will come to trigger the
            // reopening.
            if (QFileInfo::exists(m_deviceName))
                m_openDelay->start();
        });
    }
}

void serialPort::onReadyRead()
{
    if (!m_port->isOpen())
        return;
    if (m_port->bytesAvailable() <= 0)
        return;
    receiveChunk(m_port->readAll());
}

void serialPort::receiveChunk(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    m_buffer.append(chunk);
    // Testing the new chunk is enough: an earlier carriage return was signalled when it arrived.
    // "AB" then "C\rD" signals once, on the second chunk.
    if (chunk.contains('\r'))
        emit packetReady();
    // Checked after the signal, so a receiver that takes its packet directly in the slot leaves
    // only the unfinished rest to be counted.
    if (m_buffer.size() > MaxPendingBytes) {
        // A line this long is no answer of the slave: drop it rather than grow without end.
        qWarning() << "Slave link: dropped" << m_buffer.size() << "bytes without a line end";
        m_buffer.clear();
    }
}

QByteArray serialPort::takePacket()
{
    const int lastCr = m_buffer.lastIndexOf('\r');
    if (lastCr < 0)
        return QByteArray();
    // May hold several answers: "A\rB\rC" returns "A\rB\r" and keeps "C".
    const QByteArray packet = m_buffer.left(lastCr + 1);
    m_buffer.remove(0, lastCr + 1);
    return packet;
}

void serialPort::changePort(const QString &name)
{
    // Must come before the name changes, so that the log names the device being closed.
    closePort("port change");
    m_deviceName = name;
    m_port->setPortName(name);
    watchDevFolder();
    openPort();
}

void serialPort::stopPolling()
{
    m_pollingStopped = true;
    m_pollTimer->stop();
}

void serialPort::listPorts() const
{
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        qDebug().noquote() << "COM:" << info.portName() << " Friendly Name:" << info.description()
                           << " VID: " << info.vendorIdentifier() << " PID:" << info.productIdentifier();
    }
}
