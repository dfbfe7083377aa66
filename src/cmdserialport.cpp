/*
 * Runs a line-based remote command interface on one serial port that may come and go. A watcher on
 * the device folder leads to closing at once or opening after a delay, and a timer polls the open
 * port. Bytes pass from onReadyRead() to receiveChunk(), which collects them until a carriage
 * return and emits remoteCmdPacketReady(); cmdHandler() is connected to that signal and acts on
 * the line or passes it on through remoteMspCmdPacketReady(). Opening emits daqOff() and removal
 * emits daqOn(), the same signals the daq command raises.
 */
#include "cmdserialport.h"

#include "clock.h"
#include "commandrunner.h"
#include "datamanagerbase.h"
#include "platformroot.h"
#include "resourcemanager.h"

#include <QDebug>
#include <QDir>
#include <QFileSystemWatcher>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>

namespace {
const QString DevFolder = QStringLiteral("/dev/");
const QString PortName = QStringLiteral("ttyMFG");
constexpr int PollMs = 40;
constexpr int OpenDelayMs = 500;
constexpr int ClockCommandTimeoutMs = 30000;

// Tests a prefix in either case, not a whole word. The line is not trimmed, so one that begins
// with a space matches no command.
bool startsWithWord(const QString &line, const char *word)
{
    return line.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}
} // namespace

cmdSerialPort::cmdSerialPort()
    : QObject(nullptr)
    , m_rm(ResourceManager::rmPtr())
    , m_dm(DataManagerBase::dmPtr())
{
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(PollMs);
    m_port = new QSerialPort;
    m_port->setPortName(PlatformRoot::path(DevFolder + PortName));
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);

    m_watcher = new QFileSystemWatcher;
    m_watcher->addPath(PlatformRoot::path(DevFolder));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &cmdSerialPort::onPortAddedOrRemoved);
    connect(m_pollTimer, &QTimer::timeout, this, &cmdSerialPort::onReadyRead);
    connect(this, &cmdSerialPort::remoteCmdPacketReady, this, &cmdSerialPort::cmdHandler);
    // The watcher reports later changes only, so a port that is already there at start-up is
    // picked up by this call.
    onPortAddedOrRemoved();
}

cmdSerialPort::~cmdSerialPort()
{
    // Both were made without a parent and are deleted by hand; the poll timer is a child and goes
    // with this object.
    delete m_watcher;
    delete m_port;
}

QStringList cmdSerialPort::findCmdPorts() const
{
    QStringList ports;
    const QDir dev(PlatformRoot::path(DevFolder));
    // Device nodes are not regular files and need QDir::System to be listed. Name filters ignore
    // case by default, hence the exact comparison in the loop.
    for (const QString &name : dev.entryList({PortName}, QDir::System | QDir::Files)) {
        if (name == PortName)
            ports << DevFolder + name;
    }
    return ports;
}

bool cmdSerialPort::isPortPresent() const
{
    return findCmdPorts().contains(DevFolder + PortName);
}

bool cmdSerialPort::isOpen() const
{
    return m_port->isOpen();
}

void cmdSerialPort::stopPolling()
{
    m_pollTimer->stop();
}

void cmdSerialPort::listPorts() const
{
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        qDebug() << "port:" << info.portName() << info.systemLocation() << info.description();
}

void cmdSerialPort::onPortAddedOrRemoved()
{
    if (!isPortPresent() && m_port->isOpen()) {
        m_port->close();
        emit daqOn();
        m_pollTimer->stop();
        qDebug() << "Closed cmd interface";
    } else if (isPortPresent() && !m_port->isOpen()) {
        QTimer::singleShot(OpenDelayMs, this, &cmdSerialPort::portOpen);
    }
}

void cmdSerialPort::portOpen()
{
    // A failed open returns before daqOff(), so data acquisition is not switched off for a port
    // that cannot be used.
    if (!m_port->isOpen() && !m_port->open(QIODevice::ReadWrite))
        return;
    emit daqOff();
    m_pollTimer->start();
    qDebug() << "Opened cmd interface";
}

void cmdSerialPort::onReadyRead()
{
    if (!m_port->isOpen() || m_port->bytesAvailable() <= 0)
        return;
    receiveChunk(m_port->readAll());
}

void cmdSerialPort::receiveChunk(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    m_buffer.append(chunk);
    // Looking at the new chunk is enough, as the buffer is emptied whenever a carriage return
    // arrives. "be" followed by "ep\r" gives the one line "beep\r"; the carriage return stays in
    // it and counts as white space when cmdHandler() splits the words.
    if (!chunk.contains('\r')) {
        if (m_buffer.size() > MaxBufferedBytes) {
            qWarning() << "cmdSerialPort: a line without carriage return dropped," << m_buffer.size() << "bytes";
            m_buffer.clear();
        }
        return;
    }
    const int zero = m_buffer.indexOf('\0');
    const QString line = QString::fromLocal8Bit(zero >= 0 ? m_buffer.left(zero) : m_buffer);
    // Emptied before the emit, so a slot that leads back into receiveChunk() starts with a clean
    // buffer.
    m_buffer.clear();
    qDebug() << "commandString: " << line;
    emit remoteCmdPacketReady(line);
}

void cmdSerialPort::write(const QString &text)
{
    // A reply device takes precedence over the port; with neither, the text is dropped silently.
    QIODevice *out = m_replyDevice ? m_replyDevice : (m_port->isOpen() ? m_port : nullptr);
    if (out)
        out->write(text.toLocal8Bit());
}

void cmdSerialPort::writeMspResponse(const QString &text)
{
    if (m_replyDevice || m_port->isOpen())
        write(text);
}

void cmdSerialPort::cmdHandler(const QString &line)
{
    const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (startsWithWord(line, "daq")) {
        // Only two words, the second containing "on", switch it on; a bare "daq" or a third word
        // switches it off.
        if (words.size() == 2 && words.at(1).contains(QLatin1String("on"), Qt::CaseInsensitive)) {
            qDebug() << " --- DAQ On ----";
            emit daqOn();
        } else {
            qDebug() << " --- DAQ Off ----";
            emit daqOff();
        }
    } else if (startsWithWord(line, "beep")) {
        if (words.size() <= 1) {
            qDebug() << " --- beep 3 sec ----";
            m_rm->beep(440, 3000);
            write(QStringLiteral("OK"));
        } else if (words.size() == 2) {
            if (words.at(1).contains(QLatin1String("on"), Qt::CaseInsensitive))
                m_rm->beep(440, 0);
            else
                m_rm->stopBeep();
        } else {
            // toInt() gives 0 for text that is not a number, so such a frequency is refused below.
            const int frequency = words.at(1).toInt();
            const int duration = words.at(2).toInt();
            qDebug() << "Beeping at freq: " << words.at(1) << " for msec: " << words.at(2);
            if (frequency <= 0 || duration < 0)
                qWarning() << "cmdSerialPort: beep refused, frequency" << words.at(1) << "duration" << words.at(2);
            else
                m_rm->beep(frequency, duration);
        }
    } else if (startsWithWord(line, "rtcget")) {
        const QString now = Clock::now().toUTC().toString(QStringLiteral("yyyy MM dd hh mm ss")) + QStringLiteral("\r\n");
        qDebug() << " --- rtc get ----" << now;
        write(now);
    } else if (startsWithWord(line, "rtcset")) {
        setClock(line);
    } else if (startsWithWord(line, "sys_reset")) {
        qDebug() << " --- sys_reset command ----";
        qInfo() << "cmdSerialPort: remote sys_reset: wiping the database and rebooting";
        write(QStringLiteral("resetting...\r\n"));
        m_rm->wipeDatabase();
        m_rm->reboot();
    } else if (startsWithWord(line, "app_version")) {
        qDebug() << " --- app_version command ----";
        write(m_dm->appVersionNumber() + QStringLiteral("\r\n"));
    } else if (startsWithWord(line, "qdb ")) {
        qDebug() << " --- qdb command ---";
        // The word must follow a single space. One that begins with "on" starts the service and
        // another word stops it; without a match the line is dropped, not passed on.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("qdb (\\S+)"), QRegularExpression::CaseInsensitiveOption).match(line);
        if (m.hasMatch()) {
            const bool on = m.captured(1).startsWith(QLatin1String("on"), Qt::CaseInsensitive);
            qInfo() << "cmdSerialPort: remote qdb:" << (on ? "starting" : "stopping") << "the debug bridge";
            CommandRunner::run(QStringLiteral("systemctl"),
                               {on ? QStringLiteral("start") : QStringLiteral("stop"), QStringLiteral("qdbd")},
                               ClockCommandTimeoutMs);
        }
    } else {
        // Passed on unchanged, with its carriage return, for whoever is connected to the signal.
        emit remoteMspCmdPacketReady(line);
    }
}

void cmdSerialPort::setClock(const QString &line)
{
    qDebug() << " --- rtc set ----" << line;
    // The first piece is the command word; a trailing carriage return leaves an empty last piece.
    // After a date alone, that empty piece is no valid time and midnight is used. The patterns
    // accept single digits, so "7:5:9" reads as 07:05:09, in local time, whereas rtcget answers in
    // UTC.
    QStringList pieces = line.split(QRegularExpression(QStringLiteral("\\s+")));
    pieces.removeFirst();
    qDebug() << "token " << pieces;
    const QDate date = pieces.size() > 0 ? QDate::fromString(pieces.at(0), QStringLiteral("yyyy-M-d")) : QDate();
    const QTime time = pieces.size() > 1 ? QTime::fromString(pieces.at(1), QStringLiteral("h:m:s")) : QTime();
    qDebug() << "date" << date << "time" << time;
    const QDateTime when = date.isValid() ? QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::LocalTime)
                                          : QDateTime();
    // Sent before the check, so the sender gets an answer either way: the time as understood, or
    // an empty line when it is invalid.
    write(when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("\r\n"));
    if (!when.isValid()) {
        qWarning() << "cmdSerialPort: rtcset without a valid date and time; the clocks are left alone";
        return;
    }
    const QString value = when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    qDebug() << "tempString :" << value;
    qInfo() << "cmdSerialPort: remote rtcset: setting the system and hardware clocks to" << value;
    // The order matters: hwclock -w copies the system time to the hardware clock, so the system
    // time has to be set first.
    CommandRunner::run(QStringLiteral("date"), {QStringLiteral("-s"), value}, ClockCommandTimeoutMs);
    CommandRunner::run(QStringLiteral("/sbin/hwclock"), {QStringLiteral("-w")}, ClockCommandTimeoutMs);
}
