#include "cmdserialport.h"

#include "clock.h"
#include "commandrunner.h"
#include "mspdriver.h"
#include "platformroot.h"
#include "serialport.h"
#include "systemservices.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTimer>

namespace {
constexpr int OpenDelayMs = 500;
constexpr int DefaultBeepHz = 440;
constexpr int DefaultBeepMs = 3000;
// The clock and debug-bridge programs normally end at once; a hung one must not hold the
// instrument for ever.
constexpr int CommandTimeoutMs = 30000;

// The dates "rtcset" may set: the hardware clock counts the years of one century from 2000,
// the board's system clock counts seconds in 32 bits (up to 2038-01-19 03:14:07 UTC), and the
// records keep four-digit years. The last whole year before that end, in any time zone.
const QDateTime &earliestClock()
{
    static const QDateTime at(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    return at;
}

const QDateTime &latestClock()
{
    static const QDateTime at(QDate(2037, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
    return at;
}

const QRegularExpression &whiteSpace()
{
    static const QRegularExpression re(QStringLiteral("\\s+"));
    return re;
}
} // namespace

cmdSerialPort::cmdSerialPort(SystemServices *services, const QString &appVersion, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_appVersion(appVersion)
    , m_serial(new serialPort(QStringLiteral("/dev/ttyMFG"), this))
{
    connect(m_serial, &serialPort::packetReady, this, &cmdSerialPort::onPacketReady);
    connect(m_serial, &serialPort::portOpened, this, &cmdSerialPort::onOpened);
    connect(m_serial, &serialPort::portClosed, this, &cmdSerialPort::onClosed);
    connect(this, &cmdSerialPort::remoteCmdPacketReady, this, &cmdSerialPort::cmdHandler);
    // A node present at start-up was opened by the port itself; acquisition stops once the
    // start-up sequence has made its connections.
    if (m_serial->isOpen())
        QTimer::singleShot(OpenDelayMs, this, &cmdSerialPort::onOpened);
}

cmdSerialPort::~cmdSerialPort() = default;

bool cmdSerialPort::isOpen() const
{
    return m_serial->isOpen();
}

QString cmdSerialPort::deviceName() const
{
    return m_serial->deviceName();
}

QStringList cmdSerialPort::findCmdPorts() const
{
    const QDir dev(QFileInfo(m_serial->deviceName()).absolutePath());
    QStringList ports;
    const QStringList entries = dev.entryList({QStringLiteral("ttyMFG")}, QDir::System);
    for (const QString &entry : entries)
        ports << dev.absoluteFilePath(entry);
    return ports;
}

bool cmdSerialPort::isPortPresent() const
{
    return findCmdPorts().contains(m_serial->deviceName(), Qt::CaseSensitive);
}

void cmdSerialPort::stopPolling()
{
    m_serial->stopPolling();
}

void cmdSerialPort::listPorts() const
{
    m_serial->listPorts();
}

void cmdSerialPort::onPortAddedOrRemoved()
{
    m_serial->devFolderChanged();
}

void cmdSerialPort::portOpen()
{
    if (m_serial->isOpen())
        onOpened();
    else
        m_serial->openPort();
}

void cmdSerialPort::onOpened()
{
    if (!m_serial->isOpen())
        return;
    emit daqOff();
    qDebug() << "Opened cmd interface";
}

void cmdSerialPort::onClosed()
{
    emit daqOn();
    qDebug() << "Closed cmd interface";
}

void cmdSerialPort::onReadyRead()
{
    m_serial->onReadyRead();
}

void cmdSerialPort::onPacketReady()
{
    const QByteArray packet = m_serial->takePacket();
    int from = 0;
    while (from < packet.size()) {
        const int cr = packet.indexOf('\r', from);
        QByteArray line = packet.mid(from, cr < 0 ? -1 : cr - from + 1);
        from = cr < 0 ? packet.size() : cr + 1;
        // The LF of a CR LF that came in a later read belongs to the line before.
        int start = 0;
        while (start < line.size() && line.at(start) == '\n')
            ++start;
        line.remove(0, start);
        if (line.trimmed().isEmpty())
            continue;
        // One character a byte: a line for the slave is judged and sent in the bytes it came
        // in, a zero byte and bytes that are no UTF-8 included (the QByteArray overload would
        // end the text at a zero byte).
        const QString text = QString::fromLatin1(line.constData(), line.size());
        qDebug().noquote() << "commandString: " << text;
        emit remoteCmdPacketReady(text);
    }
}

void cmdSerialPort::write(const QString &text)
{
    if (!m_serial->isOpen())
        return;
    m_serial->port()->write(text.toLocal8Bit());
}

void cmdSerialPort::writeMspResponse(QString text)
{
    write(text);
}

void cmdSerialPort::cmdHandler(QString line)
{
    const QStringList words = line.split(whiteSpace(), Qt::SkipEmptyParts);
    auto is = [&line](const char *word) {
        return line.startsWith(QLatin1String(word), Qt::CaseInsensitive);
    };
    // A line with a zero byte is none of the port's own commands: the slave link refuses it
    // whole, and that is answered here.
    if (line.contains(QChar(0)))
        emit remoteMspCmdPacketReady(line);
    else if (is("daq"))
        handleDaq(words);
    else if (is("beep"))
        handleBeep(words);
    else if (is("rtcget"))
        handleRtcGet();
    else if (is("rtcset"))
        handleRtcSet(line, words);
    else if (is("sys_reset"))
        handleSysReset();
    else if (is("app_version")) {
        qDebug() << " --- app_version command ----";
        write(m_appVersion + QStringLiteral("\r\n"));
    } else if (is("qdb "))
        handleQdb(line);
    else
        emit remoteMspCmdPacketReady(line);
}

void cmdSerialPort::remoteLineRefused(QString line, mspDriver::RemoteRefusal why)
{
    QByteArray answer;
    switch (why) {
    case mspDriver::RemoteRefusal::None:
        return;
    case mspDriver::RemoteRefusal::TooLong:
        answer = "ERROR line too long: the slave takes at most " + QByteArray::number(mspDriver::MaxCommandLength) + " bytes";
        break;
    case mspDriver::RemoteRefusal::LineEndInside:
        answer = "ERROR line end inside the line: one command a line, ended by a carriage return";
        break;
    case mspDriver::RemoteRefusal::ZeroByteInside:
        answer = "ERROR zero byte inside the line: the slave would end the command there";
        break;
    // These lines fit the slave: named in the bytes they came in, so that the tool knows which
    // of its lines did not go.
    case mspDriver::RemoteRefusal::QueueFull:
        answer = "ERROR busy: the slave's queue is full, not sent: " + line.toLatin1().trimmed();
        break;
    case mspDriver::RemoteRefusal::NoLink:
        answer = "ERROR no slave link, not sent: " + line.toLatin1().trimmed();
        break;
    }
    if (m_serial->isOpen())
        m_serial->port()->write(answer + "\r\n");
}

void cmdSerialPort::handleDaq(const QStringList &words)
{
    if (words.size() == 2 && words.at(1).contains(QLatin1String("on"), Qt::CaseInsensitive)) {
        qDebug() << " --- DAQ On ----";
        emit daqOn();
    } else {
        qDebug() << " --- DAQ Off ----";
        emit daqOff();
    }
}

void cmdSerialPort::handleBeep(const QStringList &words)
{
    if (!m_services)
        return;
    if (words.size() == 1) {
        qDebug() << " --- beep 3 sec ----";
        m_services->beep(DefaultBeepHz, DefaultBeepMs);
        write(QStringLiteral("OK"));
    } else if (words.size() == 2) {
        if (words.at(1).contains(QLatin1String("on"), Qt::CaseInsensitive))
            m_services->beep(DefaultBeepHz, 0);
        else
            m_services->stopBeep();
    } else {
        bool frequencyOk = false, durationOk = false;
        const int frequency = words.at(1).toInt(&frequencyOk);
        const int duration = words.at(2).toInt(&durationOk);
        qDebug().noquote() << "Beeping at freq: " << words.at(1) << " for msec: " << words.at(2);
        // A text that is no number (or none that fits) is refused, never read as 0: a duration
        // of 0 would leave the tone on.
        if (!frequencyOk || !durationOk || frequency <= 0 || duration < 0) {
            qWarning().noquote() << "Remote command port: beep refused, frequency" << words.at(1)
                                 << "Hz must be above 0 and duration" << words.at(2)
                                 << "ms must not be negative";
            return;
        }
        m_services->beep(frequency, duration);
    }
}

void cmdSerialPort::handleRtcGet()
{
    const QString text = QLocale::c().toString(Clock::now().toUTC(), QStringLiteral("yyyy MM dd hh mm ss"))
                         + QStringLiteral("\r\n");
    qDebug().noquote() << " --- rtc get ----" << text;
    write(text);
}

void cmdSerialPort::handleRtcSet(const QString &line, const QStringList &words)
{
    qDebug().noquote() << " --- rtc set ----" << line;
    qDebug() << "token " << words;
    QStringList pieces = line.split(whiteSpace());
    pieces.removeFirst();
    const QDate date = pieces.size() > 0 ? QDate::fromString(pieces.at(0), QStringLiteral("yyyy-M-d")) : QDate();
    QTime time = pieces.size() > 1 ? QTime::fromString(pieces.at(1), QStringLiteral("h:m:s")) : QTime();
    qDebug() << "date" << date;
    qDebug() << "time" << time;
    if (!time.isValid())
        time = QTime(0, 0);
    const QDateTime at = date.isValid() ? QDateTime(date, time, Qt::LocalTime) : QDateTime();
    const QLocale c = QLocale::c();
    if (!at.isValid()) {
        write(QStringLiteral("\r\n"));
        qWarning().noquote() << "Remote command port: rtcset without a valid date, clock left alone:"
                             << line.trimmed();
        return;
    }
    if (at < earliestClock() || at > latestClock()) {
        // Refused like a date that does not read: the clock could not hold it.
        write(QStringLiteral("\r\n"));
        qWarning().noquote() << "Remote command port: rtcset refused, the clock takes dates from"
                             << c.toString(earliestClock(), QStringLiteral("yyyy-MM-dd hh:mm:ss")) << "to"
                             << c.toString(latestClock(), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                             << "and was left alone:" << line.trimmed();
        return;
    }
    write(c.toString(at, QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("\r\n"));
    const QStringList arguments{QStringLiteral("-s"), c.toString(at, QStringLiteral("MM/dd/yyyy hh:mm:ss"))};
    qDebug() << "tempString :" << arguments;
    qWarning().noquote() << "Remote command port: setting the system and hardware clocks to"
                         << c.toString(at, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Queued, in this order, behind what earlier lines asked for.
    CommandRunner::queue(QStringLiteral("date"), arguments, CommandTimeoutMs);
    CommandRunner::queue(QStringLiteral("/sbin/hwclock"), {QStringLiteral("-w")}, CommandTimeoutMs);
}

void cmdSerialPort::handleSysReset()
{
    qDebug() << " --- sys_reset command ----";
    write(QStringLiteral("resetting...\r\n"));
    // The reply goes to the line now (no wait for it): the reboot is queued behind it.
    if (m_serial->isOpen())
        m_serial->port()->flush();
    qWarning() << "Remote command port: sys_reset, wiping the database and rebooting";
    if (!m_services)
        return;
    m_services->wipeDatabase();
    m_services->reboot();
}

void cmdSerialPort::handleQdb(const QString &line)
{
    qDebug() << " --- qdb command ---";
    static const QRegularExpression re(QStringLiteral("qdb (\\S+)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = re.match(line);
    if (!match.hasMatch())
        return;
    const bool on = match.captured(1).startsWith(QLatin1String("on"), Qt::CaseInsensitive);
    qWarning().noquote() << "Remote command port:" << (on ? "starting" : "stopping")
                         << "the device debug bridge (qdbd)";
    CommandRunner::queue(QStringLiteral("systemctl"),
                         {on ? QStringLiteral("start") : QStringLiteral("stop"), QStringLiteral("qdbd")},
                         CommandTimeoutMs);
}
