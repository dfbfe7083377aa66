// The service port's commands and replies, its line assembly, the clock and debug-bridge
// commands through the platform's command runner, and the beeper's sysfs writes.
#include "beeper.h"
#include "clock.h"
#include "cmdserialport.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "setupmodel.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The test functions share one port and run in the order declared here, so what one leaves behind
// reaches the next unless init() clears it. Lines are fed straight into the port and its answers
// land in a buffer, so no serial device takes part.
class TstCmdSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void daq_data();
    void daq();
    void beep_data();
    void beep();
    void clockGet();
    void clockSet_data();
    void clockSet();
    void debugBridge_data();
    void debugBridge();
    void appVersion();
    void otherLinesGoToTheSlave_data();
    void otherLinesGoToTheSlave();
    void lineAssembly();
    void systemReset();
    void periodOfATone_data();
    void periodOfATone();
    void endOfTitrationNotice();

private:
    QString pwm(const QString &file) const;
    // Returns what the port has answered since the last call, and marks it as read.
    QByteArray reply();
    // Hands the bytes over as one received chunk; the carriage return that ends a line has to be
    // in them.
    void send(const QByteArray &line) { m_port->receiveChunk(line); }

    std::unique_ptr<SandboxFixture> m_sandbox;
    cmdSerialPort *m_port = nullptr;
    QBuffer m_replies;
    // Bytes of m_replies already returned by reply(). The buffer itself is not emptied and only
    // grows.
    qint64 m_read = 0;
};

void TstCmdSerialPort::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    // Opening a file for writing does not create its directory, so the tone files need this one
    // beforehand.
    QVERIFY(QDir().mkpath(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0")));
    QVERIFY(DatabaseConnection::open());
    m_port = new cmdSerialPort;
    QVERIFY(!m_port->isOpen()); // no /dev/ttyMFG in the sandbox
    m_replies.open(QIODevice::ReadWrite);
    // With the port closed, the answers can be seen only through this buffer.
    m_port->setReplyDevice(&m_replies);
}

void TstCmdSerialPort::init()
{
    // Called for its effect alone: answers the previous test left unread are skipped.
    reply();
    m_sandbox->clearRecordedCommands();
    // A tone file left from an earlier row would look like a new tone where none is expected.
    // duty_cycle may stay, as beep() reads it only when a period is expected.
    QFile::remove(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/period"));
    QFile::remove(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/enable"));
}

void TstCmdSerialPort::cleanupTestCase()
{
    delete m_port;
    DatabaseConnection::close();
}

QString TstCmdSerialPort::pwm(const QString &file) const
{
    QFile f(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/" + file));
    // A file that is not there reads as an empty string, which is how the tables state that
    // nothing was written.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

QByteArray TstCmdSerialPort::reply()
{
    const QByteArray fresh = m_replies.data().mid(int(m_read));
    m_read = m_replies.data().size();
    return fresh;
}

// Acquisition goes on for the two words "daq on" in either letter case. The word alone, another
// second word or a third word turns it off.
void TstCmdSerialPort::daq_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("on");
    QTest::newRow("daq on") << QByteArray("daq on\r") << true;
    QTest::newRow("DAQ ON") << QByteArray("DAQ ON\r") << true;
    QTest::newRow("daq alone") << QByteArray("daq\r") << false;
    QTest::newRow("daq off") << QByteArray("daq off\r") << false;
    QTest::newRow("third word") << QByteArray("daq on now\r") << false;
}

void TstCmdSerialPort::daq()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, on);
    QSignalSpy daqOn(m_port, &cmdSerialPort::daqOn);
    QSignalSpy daqOff(m_port, &cmdSerialPort::daqOff);
    send(line);
    // Exactly one of the two signals comes, once, and the port writes no answer.
    QCOMPARE(daqOn.count(), on ? 1 : 0);
    QCOMPARE(daqOff.count(), on ? 0 : 1);
    QVERIFY(reply().isEmpty());
}

void TstCmdSerialPort::beep_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("period"); // empty: no tone
    QTest::addColumn<QString>("enable");
    QTest::newRow("beep alone") << QByteArray("beep\r") << QByteArray("OK") << "2272728" << "1";
    QTest::newRow("beeper is beep") << QByteArray("beeper\r") << QByteArray("OK") << "2272728" << "1";
    QTest::newRow("tone on") << QByteArray("beep on\r") << QByteArray() << "2272728" << "1";
    // Turning the tone off writes 0 to enable but no period, unlike the refused lines below, which
    // leave both files unwritten.
    QTest::newRow("tone off") << QByteArray("beep off\r") << QByteArray() << QString() << "0";
    QTest::newRow("1000 Hz 50 ms") << QByteArray("beep 1000 50\r") << QByteArray() << "1000001" << "1"; // single precision, +0.5
    QTest::newRow("zero frequency") << QByteArray("beep 0 100\r") << QByteArray() << QString() << QString();
    QTest::newRow("negative frequency") << QByteArray("beep -440 100\r") << QByteArray() << QString() << QString();
    QTest::newRow("not a number") << QByteArray("beep loud 100\r") << QByteArray() << QString() << QString();
    QTest::newRow("negative duration") << QByteArray("beep 440 -5\r") << QByteArray() << QString() << QString();
}

void TstCmdSerialPort::beep()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, answer);
    QFETCH(QString, period);
    QFETCH(QString, enable);
    send(line);
    QCOMPARE(reply(), answer);
    QCOMPARE(pwm("period"), period);
    QCOMPARE(pwm("enable"), enable);
    // The tone is on for half the period, by whole-number division: 1000001 gives 500000.
    if (!period.isEmpty())
        QCOMPARE(pwm("duty_cycle"), QString::number(period.toInt() / 2));
    // Ends the tone before the next row; init() removes files but does not stop a beep.
    ResourceManager::rmPtr()->stopBeep();
}

void TstCmdSerialPort::clockGet()
{
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9), Qt::UTC));
    send("rtcget\r");
    // The fixed clock is released before the comparison, because a failing QCOMPARE returns at
    // once and would leave the later tests with it.
    Clock::clearFixed();
    QCOMPARE(reply(), QByteArray("2026 12 21 14 05 09\r\n"));
}

// One-digit fields are accepted and come back padded, and a missing time means midnight. The date
// command gets month/day/year, while the answer has the year first. A refused line is answered
// with a bare line end and runs no command.
void TstCmdSerialPort::clockSet_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("dateArgument"); // empty: no clock command at all
    QTest::newRow("date and time") << QByteArray("rtcset 2026-3-4 5:6:7\r") << QByteArray("2026-03-04 05:06:07\r\n")
                                   << "03/04/2026 05:06:07";
    QTest::newRow("date only") << QByteArray("rtcset 2026-12-21\r") << QByteArray("2026-12-21 00:00:00\r\n")
                               << "12/21/2026 00:00:00";
    QTest::newRow("no date") << QByteArray("rtcset\r") << QByteArray("\r\n") << QString();
    QTest::newRow("not a date") << QByteArray("rtcset tomorrow 5:6:7\r") << QByteArray("\r\n") << QString();
    QTest::newRow("shell text") << QByteArray("rtcset 2026-3-4;reboot 5:6:7\r") << QByteArray("\r\n") << QString();
    // The form is right but February has no 30th, so a check of the digits alone would not be
    // enough.
    QTest::newRow("no such day") << QByteArray("rtcset 2026-2-30 1:2:3\r") << QByteArray("\r\n") << QString();
}

void TstCmdSerialPort::clockSet()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, answer);
    QFETCH(QString, dateArgument);
    send(line);
    QCOMPARE(reply(), answer);
    const QList<QStringList> commands = m_sandbox->recordedCommands();
    if (dateArgument.isEmpty()) {
        // The message may be built even when the check holds, and first() must not be called on an
        // empty list.
        QVERIFY2(commands.isEmpty(), qPrintable(commands.isEmpty() ? QString() : commands.first().join(' ')));
        return;
    }
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands.at(0), QStringList({"date", "-s", dateArgument}));
    // hwclock -w copies the system time to the hardware clock, so it has to come after date has
    // set the system time.
    QCOMPARE(commands.at(1), QStringList({"hwclock", "-w"}));
}

void TstCmdSerialPort::debugBridge_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("command");
    QTest::newRow("on") << QByteArray("qdb on\r") << QStringList({"systemctl", "start", "qdbd"});
    // "ONE" counts as on, so the text after "qdb" is not compared as a whole word.
    QTest::newRow("ON upper case") << QByteArray("QDB ONE\r") << QStringList({"systemctl", "start", "qdbd"});
    QTest::newRow("off") << QByteArray("qdb off\r") << QStringList({"systemctl", "stop", "qdbd"});
}

void TstCmdSerialPort::debugBridge()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, command);
    QSignalSpy toSlave(m_port, &cmdSerialPort::remoteMspCmdPacketReady);
    send(line);
    QCOMPARE(m_sandbox->recordedCommands(), QList<QStringList>({command}));
    // A line the port handles itself must not go on to the slave as well.
    QCOMPARE(toSlave.count(), 0);
}

void TstCmdSerialPort::appVersion()
{
    send("app_version\r");
    QCOMPARE(reply(), (DataManagerBase::dmPtr()->appVersionNumber() + "\r\n").toLocal8Bit());
}

// Lines the port does not know as its own. "qdb" needs a blank and a further word to be a command,
// and a line feed in front keeps "beep" from being recognised.
void TstCmdSerialPort::otherLinesGoToTheSlave_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("probe request") << QByteArray("MG\r");
    QTest::newRow("qdb without blank") << QByteArray("qdb\r");
    QTest::newRow("stray line feed first") << QByteArray("\nbeep\r");
}

void TstCmdSerialPort::otherLinesGoToTheSlave()
{
    QFETCH(QByteArray, line);
    QSignalSpy toSlave(m_port, &cmdSerialPort::remoteMspCmdPacketReady);
    send(line);
    QCOMPARE(toSlave.count(), 1);
    // The line is passed on unchanged, with its carriage return and any line feed in front.
    QCOMPARE(toSlave.at(0).at(0).toString(), QString::fromLatin1(line));
    QVERIFY(m_sandbox->recordedCommands().isEmpty());
    // The slave's answers are written back while the port serves.
    m_port->writeMspResponse("MG 25.000 25.0 0.01 1234 1 0.01 25.000 0 0 0\r");
    QCOMPARE(reply(), QByteArray("MG 25.000 25.0 0.01 1234 1 0.01 25.000 0 0 0\r"));
}

// Sends one line in three chunks: nothing may be reported before the carriage return arrives, and
// then the whole line once.
void TstCmdSerialPort::lineAssembly()
{
    QSignalSpy lines(m_port, &cmdSerialPort::remoteCmdPacketReady);
    send("ap");
    send("p_vers");
    QCOMPARE(lines.count(), 0);
    send("ion\r");
    QCOMPARE(lines.count(), 1);
    QCOMPARE(lines.at(0).at(0).toString(), QString("app_version\r"));
    // A line ended by LF alone waits for a carriage return.
    send("daq on\n");
    QCOMPARE(lines.count(), 1);
    // A line that never ends is not kept without bound.
    send(QByteArray(cmdSerialPort::MaxBufferedBytes + 10, 'x'));
    send("MG\r");
    // The unfinished "daq on" and the overlong run of x are both gone, so "MG" arrives as a line
    // of its own with nothing in front.
    QCOMPARE(lines.count(), 2);
    QCOMPARE(lines.at(1).at(0).toString(), QString("MG\r"));
    // Skips the version text with which the port answered "app_version".
    reply();
}

// Plants a table and a picture, then checks that the reset removes both, leaves a backup file and
// asks for a reboot. The tests after this one run on the reset database.
void TstCmdSerialPort::systemReset()
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE IF NOT EXISTS remoteResetProbe (id integer)"));
    QFile image(m_sandbox->path("/var/home/root/curve.png"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    send("sys_reset\r");
    QCOMPARE(reply(), QByteArray("resetting...\r\n"));
    QVERIFY(QFile::exists(m_sandbox->path("/var/Vantrel/database_backup.json")));
    QVERIFY(!QFile::exists(image.fileName()));
    // The query has to fail, as the table went with the old data.
    QVERIFY(!q.exec("SELECT * FROM remoteResetProbe"));
    // Looks for the reboot among the recorded commands, so other commands of the reset do not
    // matter.
    QVERIFY(m_sandbox->recordedCommands().contains(QStringList({"reboot"})));
}

// The expected periods match 1e9 / hz with 0.5 added and then rounded to the nearest integer: 440
// Hz gives 2272727.27, then 2272727.77, so 2272728. At 523 Hz, 1912045.89 becomes 1912046.39 and
// the result is the plain nearest integer, 1912046.
void TstCmdSerialPort::periodOfATone_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("period");
    QTest::newRow("247 Hz") << 247 << 4048584; // one ns above 4048583, the nearest integer of 1e9 / 247
    QTest::newRow("440 Hz") << 440 << 2272728;
    QTest::newRow("523 Hz") << 523 << 1912046;
}

void TstCmdSerialPort::periodOfATone()
{
    QFETCH(int, hz);
    QFETCH(int, period);
    QCOMPARE(Beeper::periodNs(hz), period);
}

void TstCmdSerialPort::endOfTitrationNotice()
{
    SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    setup->setInstrumentName(QString());
    // Switched off, so that the cycle-complete setting decides whether a tone sounds.
    setup->setMaxTitrantVolumeNotification(false);
    setup->setTitrationCycleCompleteNotification(true);
    ResourceManager::rmPtr()->titrationNotificationResponse(true);
    QCOMPARE(pwm("period"), QString("2272728"));
    ResourceManager::rmPtr()->stopBeep();
    // init() runs once per test function, so the first tone's period has to be removed here or the
    // last check would read it again.
    QFile::remove(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/period"));
    setup->setTitrationCycleCompleteNotification(false);
    ResourceManager::rmPtr()->titrationNotificationResponse(false);
    QCOMPARE(pwm("period"), QString());
}

QTEST_GUILESS_MAIN(TstCmdSerialPort)
#include "tst_cmdserialport.moc"
