/*
 * Drives a cmdSerialPort over a real line at /dev/ttyMFG, with the test playing the manufacturing
 * tool, and checks what a line typed there sets off: the reply, the service calls, the signals and
 * the programs run. One port, made in initTestCase(), serves all the tests; init() waits until it
 * is open and then empties the recorders, so that a test counts its own effects alone. Lines
 * mostly go out through exchange(), whose closing version request shows when the port has worked
 * through what came before. A test that removes the node has to put it back, or the next init()
 * waits in vain.
 */
#include "clock.h"
#include "cmdserialport.h"
#include "platformroot.h"
#include "ptyline.h"
#include "sandboxfixture.h"
#include "systemservices.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Turns service calls into text instead of carrying them out, so nothing sounds, is wiped or
// restarts on the test machine. The list keeps the order of the calls: "sys_reset" has to give
// "wipeDatabase" before "reboot".
class RecordingServices : public SystemServices
{
public:
    QStringList calls;
    void beep(int frequencyHz, int durationMs) override
    {
        calls << QStringLiteral("beep %1 %2").arg(frequencyHz).arg(durationMs);
    }
    void stopBeep() override { calls << QStringLiteral("stopBeep"); }
    void wipeDatabase() override { calls << QStringLiteral("wipeDatabase"); }
    void reboot() override { calls << QStringLiteral("reboot"); }
};

// Given to the port as its version and awaited by exchange() as the end of a reply, so it must not
// occur inside a reply under test.
const QByteArray Version = "V3.4.0-test";

} // namespace

class TestCmdSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void opensAfterNodeAndClosesWithIt();
    void commands_data();
    void commands();
    void rtcSet_data();
    void rtcSet();
    void clockAndVersionReplies();
    void lineAssembly_data();
    void lineAssembly();
    void slaveAnswersMirroredOnlyWhileOpen();

private:
    // Sends one line, then "app_version" as a fence: what came before the version's reply is
    // the line's own reply.
    QByteArray exchange(const QByteArray &bytes);

    std::unique_ptr<SandboxFixture> m_sandbox;
    // Declared before m_port, which is given its address: members are destroyed in reverse order,
    // so it outlives the port even if cleanupTestCase() did not reset it.
    RecordingServices m_services;
    PtyLine m_tool; // the tool's end of the manufacturing line
    std::unique_ptr<cmdSerialPort> m_port;
    std::unique_ptr<QSignalSpy> m_daqOn, m_daqOff, m_toSlave;
};

void TestCmdSerialPort::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    // The node has to exist before the port is made, for this is the start-up with a node present;
    // opensAfterNodeAndClosesWithIt() covers a node that comes later.
    QVERIFY(m_tool.open(PlatformRoot::path(QStringLiteral("/dev/ttyMFG"))));
    m_port = std::make_unique<cmdSerialPort>(&m_services, QString::fromLatin1(Version));
    // The spies are attached straight after the construction, before the wait below runs the event
    // loop, so that the daqOff of the start-up is counted.
    m_daqOn = std::make_unique<QSignalSpy>(m_port.get(), &cmdSerialPort::daqOn);
    m_daqOff = std::make_unique<QSignalSpy>(m_port.get(), &cmdSerialPort::daqOff);
    m_toSlave = std::make_unique<QSignalSpy>(m_port.get(), &cmdSerialPort::remoteMspCmdPacketReady);
    QVERIFY(m_port->isPortPresent());
    // A node present at start-up: acquisition stops once start-up has connected the port.
    QTRY_COMPARE_WITH_TIMEOUT(m_daqOff->count(), 1, 20000);
    QVERIFY(m_port->isOpen());
}

void TestCmdSerialPort::cleanupTestCase()
{
    // Taken down from the users to the used: the spies before the port they watch, the port before
    // the line it has open, the sandbox last.
    m_daqOn.reset();
    m_daqOff.reset();
    m_toSlave.reset();
    m_port.reset();
    m_tool.close();
    m_sandbox.reset();
}

void TestCmdSerialPort::init()
{
    // After a test that put the node back, the port needs half a second or more to open again. The
    // spies are emptied after this wait, so the daqOff of that opening is not counted in the next
    // test.
    QTRY_VERIFY_WITH_TIMEOUT(m_port->isOpen(), 20000);
    // The result is dropped on purpose: reading takes away what an earlier test left on the line.
    m_tool.received();
    m_services.calls.clear();
    m_daqOn->clear();
    m_daqOff->clear();
    m_toSlave->clear();
    m_sandbox->clearRecordedCommands();
}

// The port answers lines in order, so a command without a reply gives an empty array at once
// instead of a wait for silence. "beep\r" brings "OK" and then "V3.4.0-test\r\n", of which "OK" is
// returned. The fence is the port's own command and adds nothing to m_toSlave.
QByteArray TestCmdSerialPort::exchange(const QByteArray &bytes)
{
    // A failed send returns a text that no row expects, so it fails the caller's comparison.
    // lineAssembly() passes an empty array, which has to count as sent.
    if (!m_tool.send(bytes) || !m_tool.send("app_version\r"))
        return "<not sent>";
    return m_tool.receivedUntil(Version + "\r\n");
}

void TestCmdSerialPort::opensAfterNodeAndClosesWithIt()
{
    m_tool.unlink();
    QTRY_COMPARE_WITH_TIMEOUT(m_daqOn->count(), 1, 20000);
    QVERIFY(!m_port->isOpen());
    QVERIFY(!m_port->isPortPresent());
    // Closing gives daqOn alone; with the count still 0 here, the daqOff awaited below can come
    // only from the reopening.
    QCOMPARE(m_daqOff->count(), 0);

    // Started before the node is made, so the time measured is never shorter than the port's own
    // wait.
    QElapsedTimer sinceNode;
    sinceNode.start();
    QVERIFY(m_tool.open(PlatformRoot::path(QStringLiteral("/dev/ttyMFG"))));
    QVERIFY(!m_port->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(m_daqOff->count(), 1, 20000);
    QVERIFY(m_port->isOpen());
    // Not before the 500 ms (a timer may end a little early); a loaded machine only takes longer.
    QVERIFY2(sinceNode.elapsed() >= 450, qPrintable(QString::number(sinceNode.elapsed())));
    QCOMPARE(m_daqOn->count(), 1);
}

void TestCmdSerialPort::commands_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<int>("daqOn");
    QTest::addColumn<int>("daqOff");
    // Empty here means that the signal must not come at all, and an empty program that none may
    // run.
    QTest::addColumn<QString>("toSlave");
    QTest::addColumn<QString>("program");

    const QStringList none;
    // Acquisition goes on for exactly two words, the second "on" in either case. No second word,
    // another one, or a third after "on" all switch it off.
    QTest::newRow("DAQ ON") << QByteArray("DAQ ON\r") << QByteArray() << none << 1 << 0 << QString() << QString();
    QTest::newRow("daq alone") << QByteArray("daq\r") << QByteArray() << none << 0 << 1 << QString() << QString();
    QTest::newRow("daq off") << QByteArray("daq off\r") << QByteArray() << none << 0 << 1 << QString() << QString();
    QTest::newRow("daq three words") << QByteArray("daq on now\r") << QByteArray() << none << 0 << 1 << QString() << QString();
    // The bare command sounds 440 Hz for 3000 ms and is the one beep form here that replies.
    QTest::newRow("beep") << QByteArray("beep\r") << QByteArray("OK") << QStringList{"beep 440 3000"} << 0 << 0 << QString() << QString();
    QTest::newRow("beeper is beep") << QByteArray("beeper\r") << QByteArray("OK") << QStringList{"beep 440 3000"} << 0 << 0 << QString() << QString();
    QTest::newRow("beep on") << QByteArray("beep on\r") << QByteArray() << QStringList{"beep 440 0"} << 0 << 0 << QString() << QString();
    // The word is searched for "on" regardless of case: "tONe" holds it, so this is the same as
    // "beep on", a duration of 0 that lasts until stopped.
    QTest::newRow("beep tone contains on") << QByteArray("BEEP tONe\r") << QByteArray() << QStringList{"beep 440 0"} << 0 << 0 << QString() << QString();
    QTest::newRow("beep off") << QByteArray("beep off\r") << QByteArray() << QStringList{"stopBeep"} << 0 << 0 << QString() << QString();
    QTest::newRow("beep freq dur") << QByteArray("beep 1000 250\r") << QByteArray() << QStringList{"beep 1000 250"} << 0 << 0 << QString() << QString();
    QTest::newRow("beep until stopped") << QByteArray("beep 2000 0\r") << QByteArray() << QStringList{"beep 2000 0"} << 0 << 0 << QString() << QString();
    // A refused beep is silent on all sides: no service call, no reply, and nothing passed on to
    // the slave.
    QTest::newRow("beep zero freq refused") << QByteArray("beep 0 250\r") << QByteArray() << none << 0 << 0 << QString() << QString();
    QTest::newRow("beep negative freq refused") << QByteArray("beep -440 250\r") << QByteArray() << none << 0 << 0 << QString() << QString();
    QTest::newRow("beep words refused") << QByteArray("beep loud long\r") << QByteArray() << none << 0 << 0 << QString() << QString();
    // A duration or frequency that is no number is refused, not read as 0 (a tone left on).
    QTest::newRow("beep word duration refused") << QByteArray("beep 1000 abc\r") << QByteArray() << none << 0 << 0 << QString() << QString();
    // 99999999999 is beyond a 32-bit int, whose largest value is 2147483647.
    QTest::newRow("beep huge duration refused") << QByteArray("beep 1000 99999999999\r") << QByteArray() << none << 0 << 0 << QString() << QString();
    QTest::newRow("beep fraction refused") << QByteArray("beep 440.5 250\r") << QByteArray() << none << 0 << 0 << QString() << QString();
    QTest::newRow("beep negative duration refused") << QByteArray("beep 440 -1\r") << QByteArray() << none << 0 << 0 << QString() << QString();
    QTest::newRow("sys_reset") << QByteArray("sys_reset\r") << QByteArray("resetting...\r\n")
                               << QStringList{"wipeDatabase", "reboot"} << 0 << 0 << QString() << QString();
    QTest::newRow("qdb on") << QByteArray("qdb on\r") << QByteArray() << none << 0 << 0 << QString() << QString("systemctl start qdbd");
    QTest::newRow("qdb ONE") << QByteArray("QDB ONE\r") << QByteArray() << none << 0 << 0 << QString() << QString("systemctl start qdbd");
    QTest::newRow("qdb off") << QByteArray("qdb off\r") << QByteArray() << none << 0 << 0 << QString() << QString("systemctl stop qdbd");
    // Unlike "daq", "qdb" counts as the port's own command only with a blank after it; alone it is
    // passed on with its CR.
    QTest::newRow("qdb without blank to slave") << QByteArray("qdb\r") << QByteArray() << none << 0 << 0 << QString("qdb\r") << QString();
    QTest::newRow("probe request to slave") << QByteArray("MG\r") << QByteArray() << none << 0 << 0 << QString("MG\r") << QString();
    // Every other line goes to the slave link as it came, which judges whether the slave can
    // take it (and answers here when it cannot).
    QTest::newRow("1000 characters to the slave link") << QByteArray(1000, 'B') + "\r" << QByteArray() << none << 0 << 0
                                                      << QString(QByteArray(1000, 'B') + "\r") << QString();
}

void TestCmdSerialPort::commands()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, services);
    QFETCH(int, daqOn);
    QFETCH(int, daqOff);
    QFETCH(QString, toSlave);
    QFETCH(QString, program);

    QCOMPARE(exchange(line), reply);
    // Programs are queued, so the reply does not prove that they ran; without this wait the record
    // could be read too early.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QCOMPARE(m_services.calls, services);
    QCOMPARE(m_daqOn->count(), daqOn);
    QCOMPARE(m_daqOff->count(), daqOff);
    // The count is compared first because a failed QCOMPARE leaves the test, which keeps first()
    // below from an empty list.
    QCOMPARE(m_toSlave->count(), toSlave.isEmpty() ? 0 : 1);
    if (!toSlave.isEmpty())
        QCOMPARE(m_toSlave->first().first().toString(), toSlave);
    QStringList ran;
    for (const QStringList &call : m_sandbox->recordedCommands())
        ran << call.join(QLatin1Char(' '));
    QCOMPARE(ran, program.isEmpty() ? QStringList() : QStringList{program});
}

// The reply gives the time as understood, zeros filled in, while the date program gets
// month/day/year: "2026-1-5 7:8:9" is answered "2026-01-05 07:08:09" and set as "01/05/2026
// 07:08:09". A refused line is answered with an empty line and runs nothing, not even hwclock.
void TestCmdSerialPort::rtcSet_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("programs");

    QTest::newRow("date and time") << QByteArray("rtcset 2026-1-5 7:8:9\r") << QByteArray("2026-01-05 07:08:09\r\n")
                                   << QStringList{"date -s 01/05/2026 07:08:09", "hwclock -w"};
    QTest::newRow("date only is midnight") << QByteArray("RTCSET 2026-12-21\r") << QByteArray("2026-12-21 00:00:00\r\n")
                                           << QStringList{"date -s 12/21/2026 00:00:00", "hwclock -w"};
    // A time that cannot be read does not refuse the line; it counts as a missing one.
    QTest::newRow("bad time is midnight") << QByteArray("rtcset 2026-12-21 25:00:00\r") << QByteArray("2026-12-21 00:00:00\r\n")
                                          << QStringList{"date -s 12/21/2026 00:00:00", "hwclock -w"};
    QTest::newRow("no date") << QByteArray("rtcset\r") << QByteArray("\r\n") << QStringList();
    QTest::newRow("impossible date") << QByteArray("rtcset 2026-02-30 10:00:00\r") << QByteArray("\r\n") << QStringList();
    // A date that is not a date never reaches the clock command.
    QTest::newRow("shell text") << QByteArray("rtcset $(reboot) 10:00:00\r") << QByteArray("\r\n") << QStringList();
    // The clock holds 2000-01-01 00:00:00 to 2037-12-31 23:59:59; dates beyond are refused alike.
    QTest::newRow("first second") << QByteArray("rtcset 2000-1-1 0:0:0\r") << QByteArray("2000-01-01 00:00:00\r\n")
                                  << QStringList{"date -s 01/01/2000 00:00:00", "hwclock -w"};
    QTest::newRow("last second") << QByteArray("rtcset 2037-12-31 23:59:59\r") << QByteArray("2037-12-31 23:59:59\r\n")
                                 << QStringList{"date -s 12/31/2037 23:59:59", "hwclock -w"};
    QTest::newRow("a second before") << QByteArray("rtcset 1999-12-31 23:59:59\r") << QByteArray("\r\n") << QStringList();
    QTest::newRow("the year after") << QByteArray("rtcset 2038-1-1\r") << QByteArray("\r\n") << QStringList();
    QTest::newRow("year 1") << QByteArray("rtcset 0001-01-01 10:00:00\r") << QByteArray("\r\n") << QStringList();
    QTest::newRow("year 9999") << QByteArray("rtcset 9999-12-31 23:59:59\r") << QByteArray("\r\n") << QStringList();
}

void TestCmdSerialPort::rtcSet()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, programs);

    const bool refused = reply == "\r\n";
    // Qt Test fails a test whose announced message never comes, so this also proves that a refusal
    // is logged.
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Remote command port: rtcset ")));
    QCOMPARE(exchange(line), reply);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QList<QStringList> calls = m_sandbox->recordedCommands();
    QStringList ran;
    for (const QStringList &call : calls)
        ran << call.join(QLatin1Char(' '));
    QCOMPARE(ran, programs);
    // The joined text cannot tell one argument from two. Three parts are "date", "-s" and
    // "01/05/2026 07:08:09"; a date-time split at its blank would make four. Refused rows have no
    // call to look at.
    if (!programs.isEmpty()) {
        // One argument for the date-time, as the date program expects it.
        QCOMPARE(calls.first().size(), 3);
    }
}

void TestCmdSerialPort::clockAndVersionReplies()
{
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(11, 22, 33), Qt::UTC));
    const QByteArray reply = exchange("rtcget\r");
    // Released before the comparison, since a failing QCOMPARE returns at once and would leave the
    // clock fixed for the later tests.
    Clock::clearFixed();
    QCOMPARE(reply, QByteArray("2026 12 21 11 22 33\r\n"));

    // Sent without exchange(), whose fence is this same command; the capitals show that case does
    // not matter here either.
    QVERIFY(m_tool.send("APP_VERSION\r"));
    QCOMPARE(m_tool.receivedUntil("\r\n"), Version);
}

void TestCmdSerialPort::lineAssembly_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("toSlave");

    QTest::newRow("two lines in one read")
        << QList<QByteArray>{"daq on\rbeep\r"} << QByteArray("OK") << QStringList();
    QTest::newRow("line in pieces") << QList<QByteArray>{"be", "e", "p\r"} << QByteArray("OK") << QStringList();
    // The late LF ends up in front of the next command, so "\nbeep" still has to be taken as
    // "beep".
    QTest::newRow("LF of CR LF in a later read") << QList<QByteArray>{"MG\r", "\n", "beep\r\n"}
                                                 << QByteArray("OK") << QStringList{"MG\r"};
    QTest::newRow("LF alone waits for CR") << QList<QByteArray>{"beep\n", "\r"} << QByteArray("OK") << QStringList();
    // A zero byte neither ends the line nor makes it one of the port's own commands: the whole
    // line goes to the slave link, which refuses it. Bytes that are no UTF-8 go as they came.
    QTest::newRow("zero byte inside") << QList<QByteArray>{QByteArray("beep\0junk\r", 10)} << QByteArray()
                                      << QStringList{QString::fromLatin1("beep\0junk\r", 10)};
    // Latin-1 maps a byte to the character of the same value, so 0xe9, 0xff and 0x80 can be
    // compared one by one; decoding as UTF-8 would replace them.
    QTest::newRow("no UTF-8") << QList<QByteArray>{"VG \xe9\xff\x80\r"} << QByteArray()
                              << QStringList{QString::fromLatin1("VG \xe9\xff\x80\r")};
    // Three lines, two empty and one of a single blank; none reaches the slave.
    QTest::newRow("empty lines dropped") << QList<QByteArray>{"\r\r \r"} << QByteArray() << QStringList();
}

void TestCmdSerialPort::lineAssembly()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, toSlave);

    for (const QByteArray &bytes : reads) {
        QVERIFY(m_tool.send(bytes));
        QTest::qWait(80); // two poll steps: each piece is a read of its own
    }
    // Sends the fence alone, so the reply gathers what all the pieces brought: a command run twice
    // would show as "OKOK".
    QCOMPARE(exchange(QByteArray()), reply);
    QStringList sent;
    for (const QList<QVariant> &args : *m_toSlave)
        sent << args.first().toString();
    QCOMPARE(sent, toSlave);
}

void TestCmdSerialPort::slaveAnswersMirroredOnlyWhileOpen()
{
    m_port->writeMspResponse(QStringLiteral("MG,1,2,3\r"));
    QCOMPARE(m_tool.receivedUntil("\r"), QByteArray("MG,1,2,3"));

    m_tool.unlink();
    // The port notices the loss of its node by itself, after a while; an answer written before
    // that would still meet an open port.
    QTRY_VERIFY_WITH_TIMEOUT(!m_port->isOpen(), 20000);
    m_port->writeMspResponse(QStringLiteral("MG,4,5,6\r"));
    // Gives stray bytes time to arrive before their absence is checked.
    QTest::qWait(50);
    QCOMPARE(m_tool.received(), QByteArray());
    QVERIFY(m_tool.open(PlatformRoot::path(QStringLiteral("/dev/ttyMFG"))));
}

QTEST_GUILESS_MAIN(TestCmdSerialPort)
#include "tst_cmdserialport.moc"
