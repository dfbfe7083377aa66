// The remote command port's lines for the slave, against the simulated slave on real
// pseudo-terminals, connected as the application's start-up connects them: a flood of lines
// that are not the port's own does not crowd out the application's own commands, the port
// queues only a bounded number of them, and every line the slave link does not send is
// answered on the port in words, with a warning.
#include "cmdserialport.h"
#include "mspcontroller.h"
#include "mspdriver.h"
#include "platformroot.h"
#include "ptyline.h"
#include "sandboxfixture.h"
#include "serialport.h"
#include "slavesimharness.h"
#include "testdatamanager.h"

#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

const QByteArray Version = "V3.4.0-test";

// Counts the warnings about refused remote lines.
int g_refusals = 0;
int g_dropped = 0; // the application's own commands dropped behind a full write buffer
QtMessageHandler g_previous = nullptr;

void countRefusals(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Remote command port: the slave's queue is full")))
        ++g_refusals;
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Slave link: the slave does not take commands")))
        ++g_dropped;
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class TestRemoteLines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void linesReachTheSlaveAsTheyCame_data();
    void linesReachTheSlaveAsTheyCame();
    void floodLeavesTheApplicationFirst_data();
    void floodLeavesTheApplicationFirst();
    void linesLongerThanTheSlaveTakesAreRefused();
    void linesTheSlaveCannotTakeAreAnswered_data();
    void linesTheSlaveCannotTakeAreAnswered();

private:
    // The texts the slave received after the mark.
    QStringList received(int mark) const { return m_sim->commandsSince(mark, false); }

    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<TestDataManager> m_dm;
    std::unique_ptr<SlaveSimHarness> m_sim;
    std::unique_ptr<mspController> m_link;
    std::unique_ptr<cmdSerialPort> m_port;
    PtyLine m_tool; // the service tool's end of the command port
};

void TestRemoteLines::initTestCase()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8")); // the board's
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    m_dm = std::make_unique<TestDataManager>();
    m_sim = std::make_unique<SlaveSimHarness>(m_sandbox->root());
    QVERIFY(m_sim->start({"--time-scale", "40", "--model", "flat mv=25", "--seed", "7"}));
    m_link = std::make_unique<mspController>();
    QVERIFY(m_link->port()->isOpen());
    QVERIFY(m_tool.open(PlatformRoot::path(QStringLiteral("/dev/ttyMFG"))));
    m_port = std::make_unique<cmdSerialPort>(nullptr, QString::fromLatin1(Version));
    connect(m_port.get(), &cmdSerialPort::remoteMspCmdPacketReady, m_link.get(), &mspController::parseRmtCmdPacket);
    connect(m_port.get(), &cmdSerialPort::daqOff, m_link.get(), &mspController::mspStopDAQ);
    connect(m_port.get(), &cmdSerialPort::daqOn, m_link.get(), &mspController::mspStartDAQ);
    connect(m_link.get(), &mspController::mirrorFromMSP, m_port.get(), &cmdSerialPort::writeMspResponse);
    connect(m_link->msp, &mspDriver::remoteLineRefused, m_port.get(), &cmdSerialPort::remoteLineRefused);
    QTRY_VERIFY_WITH_TIMEOUT(m_port->isOpen(), 20000);
    // The link's own start-up questions are answered before any test looks at what the slave
    // received: the identity is asked again until it has come.
    QTRY_VERIFY_WITH_TIMEOUT(!m_dm->savedIdentities.isEmpty(), 20000);
    g_previous = qInstallMessageHandler(countRefusals);
}

void TestRemoteLines::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
    m_port.reset();
    m_link.reset();
    m_sim.reset();
    m_sandbox.reset();
}

void TestRemoteLines::linesReachTheSlaveAsTheyCame_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("received"); // as the slave's transcript writes it
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("BSG") << QByteArray("BSG\r") << QStringLiteral("BSG") << QByteArray("BSG");
    // 18 bytes that are no UTF-8, each taken as one byte (as three, U+FFFD, the line would be
    // too long) and passed on unchanged.
    QTest::newRow("no UTF-8, 18 bytes") << QByteArray("VG \xc3\x28\xa0\xa1\xe2\x28\xa1\xe2\x82\x28\xf0\x28\x8c\xbc\xff\r")
                                        << QStringLiteral("VG \\xc3(\\xa0\\xa1\\xe2(\\xa1\\xe2\\x82(\\xf0(\\x8c\\xbc\\xff")
                                        << QByteArray("VG ");
}

// A tool's line goes to the slave in the bytes it came in, and the slave's answer comes back.
void TestRemoteLines::linesReachTheSlaveAsTheyCame()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, received);
    QFETCH(QByteArray, answer);
    const int mark = m_sim->mark();
    m_tool.received();
    QVERIFY(m_tool.send(line));
    QTRY_VERIFY2_WITH_TIMEOUT(this->received(mark).contains(received), qPrintable(this->received(mark).join(" | ")), 20000);
    const QByteArray back = m_tool.receivedUntil(answer, 20000);
    QVERIFY2(!back.startsWith("<timed out>"), back.constData());
}

void TestRemoteLines::floodLeavesTheApplicationFirst_data()
{
    QTest::addColumn<bool>("oneRead");
    // All lines in one read of the port, and as a tool writes them to the line.
    QTest::newRow("one read") << true;
    QTest::newRow("through the line") << false;
}

// 10,000 lines for the slave, then the application's own commands: those reach the slave
// behind at most the bounded queue of remote lines; what did not fit was refused and said so.
void TestRemoteLines::floodLeavesTheApplicationFirst()
{
    QFETCH(bool, oneRead);
    constexpr int Flood = 10000;
    QByteArray lines;
    for (int i = 0; i < Flood; ++i)
        lines += "VG " + QByteArray::number(i) + "\r";
    g_refusals = 0;
    const int mark = m_sim->mark();
    QByteArray back; // what the port wrote to the tool
    m_tool.received();
    if (oneRead) {
        // As one read of the port brings them: each is handed on at once.
        for (const QByteArray &line : lines.split('\r'))
            if (!line.isEmpty())
                m_link->parseRmtCmdPacket(QString::fromLatin1(line));
    } else {
        // Written line by line as fast as the line takes them (what comes back is read away).
        for (const QByteArray &line : lines.split('\r')) {
            if (line.isEmpty())
                continue;
            const QByteArray text = line + '\r';
            QVERIFY(QTest::qWaitFor([&] { back += m_tool.received(); return m_tool.send(text); }, 20000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(g_refusals > 0 || received(mark).size() >= Flood, 60000);
    }
    // The application's own: the burette stopped, then asked for.
    m_link->msp->setStop();
    m_link->msp->queryBurette();
    QTRY_VERIFY_WITH_TIMEOUT(received(mark).contains(QStringLiteral("BBG")), 60000);
    const QStringList sent = received(mark);
    const int stop = sent.indexOf(QStringLiteral("STP"));
    QVERIFY2(stop >= 0, "the burette's stop reached the slave");
    QVERIFY2(stop < sent.indexOf(QStringLiteral("BBG")), "in the application's order");
    int remoteBefore = 0;
    for (int i = 0; i < stop; ++i)
        remoteBefore += sent.at(i).startsWith(QLatin1String("VG ")) ? 1 : 0;
    QVERIFY2(remoteBefore <= mspDriver::MaxQueuedRemoteLines + 1,
             qPrintable(QStringLiteral("%1 remote lines went before the stop").arg(remoteBefore)));
    // The queue drains in order; the rest was refused, with a warning, and answered on the
    // port, each line named.
    QTRY_VERIFY_WITH_TIMEOUT(m_link->msp->queuedRemoteLines() == 0, 60000);
    QVERIFY(g_refusals > 0);
    const QByteArray busy = "ERROR busy: the slave's queue is full, not sent: VG ";
    QTRY_COMPARE_WITH_TIMEOUT((back += m_tool.received()).count(busy), g_refusals, 20000);
    if (oneRead)
        QVERIFY2(back.contains(busy + QByteArray::number(Flood - 1) + "\r\n"), "the last line, refused, is named");
    QStringList remote;
    for (const QString &text : received(mark))
        if (text.startsWith(QLatin1String("VG ")))
            remote << text;
    QVERIFY(remote.size() < Flood);
    for (int i = 1; i < remote.size(); ++i)
        QVERIFY2(remote.at(i - 1).mid(3).toInt() < remote.at(i).mid(3).toInt(), "in the tool's order");
    // Afterwards a line is taken again.
    const int after = m_sim->mark();
    m_link->parseRmtCmdPacket(QStringLiteral("BSG"));
    QTRY_VERIFY_WITH_TIMEOUT(received(after).contains(QStringLiteral("BSG")), 20000);
}

// Over-long lines, each with its carriage return in one read (100,000 bytes would hold the
// board's line for 9 s) or typed on the line: none reaches the slave, each is answered with a
// refusal on the port, and the application's own commands go on, none dropped.
void TestRemoteLines::linesLongerThanTheSlaveTakesAreRefused()
{
    const QByteArray refusal = "ERROR line too long: the slave takes at most 18 bytes\r\n";
    g_dropped = 0;
    const int mark = m_sim->mark();
    m_tool.received();
    for (int i = 0; i < 24; ++i)
        m_port->cmdHandler(QString(100000, QLatin1Char('B')) + QLatin1Char('\r'));
    m_link->msp->setStop();
    QByteArray back;
    auto typed = [&](const QByteArray &text) {
        return QTest::qWaitFor([&] { back += m_tool.received(); return m_tool.send(text); }, 20000);
    };
    for (int i = 0; i < 24; ++i)
        QVERIFY(typed(QByteArray(1000, char('C' + i % 20)) + "\r"));
    QVERIFY(typed("BBG\r"));
    back += m_tool.receivedUntil("BBG ", 20000);
    QVERIFY2(!back.startsWith("<timed out>"), back.left(200).constData());
    QCOMPARE(back.count(refusal), 48);
    m_link->msp->queryBurette();
    QTRY_VERIFY_WITH_TIMEOUT(received(mark).count(QStringLiteral("BBG")) >= 2, 20000);
    const QStringList sent = received(mark);
    for (const QString &text : sent)
        QVERIFY2(text.size() <= mspDriver::MaxCommandLength, qPrintable(text.left(40)));
    QVERIFY(sent.contains(QStringLiteral("STP")));
    QCOMPARE(g_dropped, 0);
}

void TestRemoteLines::linesTheSlaveCannotTakeAreAnswered_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray tooLong = "ERROR line too long: the slave takes at most 18 bytes\r\n";
    // Judged in the bytes that go out, not in characters.
    QTest::newRow("19 bytes") << QByteArray("SYSTEM -21474836480\r") << tooLong;
    QTest::newRow("18 characters in 36 bytes") << QString(18, QChar(0x00c4)).toUtf8() + "\r" << tooLong;
    QTest::newRow("19 bytes, no UTF-8") << QByteArray("VG \xc3\x28\xa0\xa1\xe2\x28\xa1\xe2\x82\x28\xf0\x28\x8c\xbc\xff\xfe\r")
                                        << tooLong;
    // The slave would take a second command, a dose the application never noted.
    QTest::newRow("line feed inside") << QByteArray("MG\nBDS 99999\r")
                                      << QByteArray("ERROR line end inside the line: one command a line, ended by a carriage return\r\n");
    // The slave would end the command at the zero byte and dose 5 for 50000.
    QTest::newRow("zero byte inside") << QByteArray("BDS 5\0" "0000\r", 11)
                                      << QByteArray("ERROR zero byte inside the line: the slave would end the command there\r\n");
}

// A line the slave cannot take as one command reaches it in no part, and the tool is told why.
void TestRemoteLines::linesTheSlaveCannotTakeAreAnswered()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, answer);
    const int mark = m_sim->mark();
    m_tool.received();
    QVERIFY(m_tool.send(line));
    const QByteArray back = m_tool.receivedUntil(answer, 20000);
    QVERIFY2(!back.startsWith("<timed out>"), back.left(200).constData());
    // A line behind it goes on as usual, and nothing of the refused one went before it.
    QVERIFY(m_tool.send("BSG\r"));
    QTRY_VERIFY_WITH_TIMEOUT(received(mark).contains(QStringLiteral("BSG")), 20000);
    QCOMPARE(received(mark).filter(QRegularExpression(QStringLiteral("^(?!MG$|BSG$)"))), QStringList());
}

QTEST_GUILESS_MAIN(TestRemoteLines)
#include "tst_remotelines.moc"
