// The slave link against the simulated slave on a real pseudo-terminal: what goes over the
// wire at start-up, the identity write-back, probe samples, the burette sequences, faults on
// the line and a device that disappears and comes back.
#include "burettecontroller.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"
#include "serialport.h"
#include "slavelinkmonitor.h"
#include "slavesimharness.h"
#include "testdatamanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

class TestSlaveLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startUpTranscript();
    void identityIsWrittenBack();
    void probeSampleReachesListeners();
    void staleAnswersBeforeTheOpenAreDropped();
    void dose();
    void lateAnswersEndNoDoseEarly();
    void splitDoseWithRefill();
    void doseLargerThanTheBurette();
    void flushAndRinse();
    void answerSplitOverTwoReads();
    void faultsOnTheLineDoNotStopIt();
    void deviceDisappearsAndComesBack();
    void silenceAndRestartAreTold();
    void resetBehindTheOpenPort();
    void dosesEndWithALongRunningClock_data();
    void dosesEndWithALongRunningClock();
    void resetsOfASlaveJustStarted_data();
    void resetsOfASlaveJustStarted();
    void identityAskedUntilItComes();
    void settingLostOnTheWayIsSentAgain_data();
    void settingLostOnTheWayIsSentAgain();

private:
    SandboxFixture *m_sandbox = nullptr;
    TestDataManager *m_dm = nullptr;
    SlaveSimHarness *m_sim = nullptr;
    std::unique_ptr<mspController> m_link;
};

void TestSlaveLink::initTestCase()
{
    m_sandbox = new SandboxFixture;
    QVERIFY(m_sandbox->isValid());
    m_dm = new TestDataManager;
    m_sim = new SlaveSimHarness(m_sandbox->root());
    QVERIFY(m_sim->start({"--time-scale", "40", "--model", "flat mv=25", "--seed", "7"}));
}

void TestSlaveLink::cleanupTestCase()
{
    delete m_sim;
    delete m_sandbox;
}

void TestSlaveLink::init()
{
    QCOMPARE(m_sim->control("reset"), QString("OK"));
    QCOMPARE(m_sim->control("model flat mv=25"), QString("OK"));
}

void TestSlaveLink::cleanup()
{
    m_link.reset();
}

void TestSlaveLink::startUpTranscript()
{
    // A slave that has run before the port opens, as on the instrument, whose board starts it
    // before the application (a clock begun after the opening is watched: the burette state and
    // size would be asked after the first probe data).
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->state("t").toLongLong() >= 3000, 10000);
    const int mark = m_sim->mark();
    m_link.reset(new mspController);
    QVERIFY(m_link->port()->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->since(mark, "RX").size() >= 6, 30000);
    m_link.reset();
    const QList<SlaveSimHarness::Line> rx = m_sim->since(mark, "RX");
    QCOMPARE(rx.at(0).text, QString("SYSTEM"));
    QCOMPARE(rx.at(1).text, QString("SYSTEM"));
    QList<qint64> polls;
    for (const auto &l : rx.mid(2)) {
        if (l.text == "SYSTEM")
            continue; // asked again: the answer had not come within a second (a loaded machine)
        QCOMPARE(l.text, QString("MG"));
        polls << l.ms;
    }
    // Not sooner than the timers allow (a loaded machine only takes longer).
    const qint64 firstPoll = polls.first() - rx.at(0).ms;
    QVERIFY2(firstPoll >= 450, qPrintable(QString::number(firstPoll)));
    QList<qint64> gaps;
    for (int i = 1; i < polls.size(); ++i)
        gaps << polls.at(i) - polls.at(i - 1);
    std::sort(gaps.begin(), gaps.end());
    const qint64 median = gaps.at(gaps.size() / 2);
    QVERIFY2(median >= 220, qPrintable(QString::number(median)));
    // Every command was answered, in order.
    const QList<SlaveSimHarness::Line> tx = m_sim->since(mark, "TX");
    QVERIFY(tx.size() >= rx.size() - 1);
    QVERIFY(tx.at(0).text.startsWith("SYSTEM "));
    QVERIFY(tx.at(2).text.startsWith("MG "));
}

void TestSlaveLink::identityIsWrittenBack()
{
    QCOMPARE(m_sim->control("set version 2.05"), QString("OK"));
    QCOMPARE(m_sim->control("set serial VT-TEST-77"), QString("OK"));
    m_dm->savedIdentities.clear();
    m_link.reset(new mspController);
    QTRY_COMPARE(m_dm->mspVersion(), QString("2.05"));
    QCOMPARE(m_dm->mfgSerialNum(), QString("VT-TEST-77"));
    // Written back once per batch that holds an answer (both start-up answers may share one).
    QTRY_VERIFY(!m_dm->savedIdentities.isEmpty());
    QCOMPARE(m_dm->savedIdentities.first(), QString("2.05|VT-TEST-77"));
    m_sim->control("set version 1.23");
    m_sim->control("set serial VT2026000417");
}

void TestSlaveLink::probeSampleReachesListeners()
{
    QCOMPARE(m_sim->control("model flat mv=123.456"), QString("OK"));
    QCOMPARE(m_sim->control("set temperature 21.5"), QString("OK"));
    m_link.reset(new mspController);
    QSignalSpy spy(m_link.get(), &mspController::mspNewDataSignal);
    QTRY_VERIFY(spy.count() >= 3);
    long previous = -1;
    for (const auto &args : spy) {
        QVERIFY(qAbs(args.at(1).toDouble() - 123.456) < 1e-3);
        QVERIFY(args.at(0).value<long>() > previous);
        previous = args.at(0).value<long>();
    }
    QCOMPARE(m_dm->getTemperature(), 21.5f);
    QVERIFY(m_dm->temperatureProbePresent());

    QCOMPARE(m_sim->control("set probe absent"), QString("OK"));
    QTRY_VERIFY(!m_dm->temperatureProbePresent());
    QCOMPARE(m_dm->getTemperature(), m_dm->manual);
    m_sim->control("set probe present");
    m_sim->control("set temperature 25");
}

void TestSlaveLink::staleAnswersBeforeTheOpenAreDropped()
{
    // Bytes the slave sent while nobody listened (here a "dose done" record of an earlier
    // session) answer no command of this one: read as fresh they would end the next dose early.
    QCOMPARE(m_sim->control("fault inject MG\\s99\\s25\\s0\\s1\\s1\\s0\\s99\\s0\\s0\\s0\\r"), QString("OK"));
    QTest::qWait(50);
    m_link.reset(new mspController);
    QSignalSpy spy(m_link.get(), &mspController::mspNewDataSignal);
    BuretteController bc(m_link.get());
    QSignalSpy done(&bc, &BuretteController::backendDispenseCompleted);
    QCOMPARE(m_sim->control("set dose-time 400"), QString("OK"));
    bc.dispense_ul(2000); // 2 s at this time scale
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(m_sim->state("dosed_ul"), QString("2000.0"));
    m_sim->control("set dose-time 20");
    QVERIFY(!spy.isEmpty());
    for (const auto &args : spy)
        QVERIFY(args.at(0).value<long>() != 1);
}

void TestSlaveLink::dose()
{
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy done(&bc, &BuretteController::backendDispenseCompleted);
    QTest::qWait(300);
    const int mark = m_sim->mark();
    bc.dispense_ul(1000);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(m_sim->buretteMotionsSince(mark), QStringList({"BDS 1000"}));
    QCOMPARE(m_sim->state("dosed_ul"), QString("1000.0"));
    QCOMPARE(m_sim->state("added_ul"), QString("1000.0"));
    QVERIFY(!m_dm->getDispenseInProgress());
}

// Answers 2.3 s late, a manual dose of 1 mL at the slave's real speed (2 s): about nine probe
// requests written before the dose are answered after it with the done flag of the dose
// before, and a silence is judged before the answers come again. The dose is whole when the
// refill starts.
void TestSlaveLink::lateAnswersEndNoDoseEarly()
{
    m_link.reset(new mspController);
    auto bc = std::make_unique<BuretteController>(m_link.get());
    QSignalSpy wait(bc.get(), &BuretteController::qmlDispenseWait);
    QSignalSpy done(bc.get(), &BuretteController::qmlDispenseCompleted);
    QSignalSpy samples(m_link.get(), &mspController::mspNewDataSignal);
    QCOMPARE(m_sim->control("set time-scale 1"), QString("OK"));
    bc->dispense_manual_ul(500); // the slave's done flag is 1 from here on
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(m_sim->control("set answer-delay 2300"), QString("OK"));
    const long delayedFrom = m_sim->state("t").toLong();
    QTRY_VERIFY_WITH_TIMEOUT(samples.last().at(0).value<long>() > delayedFrom, 10000);
    QVERIFY(m_link->msp->requests().waiting(RequestsInFlight::Probe) >= 8);
    const double before = m_sim->state("dosed_ul").toDouble();
    bc->dispense_manual_ul(1000);
    QTRY_COMPARE_WITH_TIMEOUT(wait.count(), 2, 20000);
    const double atRefill = m_sim->state("dosed_ul").toDouble() - before;
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 30000);
    QCOMPARE(atRefill, 1000.0);
    QCOMPARE(m_sim->state("dosed_ul").toDouble() - before, 1000.0);
    bc.reset();
    m_link.reset();
    m_sim->control("set answer-delay 0");
    m_sim->control("set time-scale 40");
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("queued"), QString("0"), 5000); // none left for the next test
}

void TestSlaveLink::splitDoseWithRefill()
{
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy done(&bc, &BuretteController::backendDispenseCompleted);
    const int mark = m_sim->mark();
    bc.dispense_ul(9500);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    bc.dispense_ul(1000);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 20000);
    QCOMPARE(m_sim->buretteMotionsSince(mark), QStringList({"BDS 9500", "BDS 500", "SH", "BDS 500"}));
    QCOMPARE(m_sim->state("dosed_ul"), QString("10500.0"));
    QCOMPARE(m_sim->state("content_ul"), QString("9500.0"));
    for (const auto &l : m_sim->since(mark, "TX"))
        QVERIFY2(!l.text.contains("ERROR"), qPrintable(l.text));
    // The refill was polled until the slave reported the burette at rest.
    const QStringList commands = m_sim->commandsSince(mark);
    const int sh = commands.indexOf("SH");
    QVERIFY(commands.mid(sh + 1).contains("BBG"));
}

void TestSlaveLink::doseLargerThanTheBurette()
{
    // 25 mL from a 10 mL burette: every command within the burette's content, two refills.
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy done(&bc, &BuretteController::backendDispenseCompleted);
    const int mark = m_sim->mark();
    bc.dispense_ul(25000);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(m_sim->buretteMotionsSince(mark), QStringList({"BDS 10000", "SH", "BDS 10000", "SH", "BDS 5000"}));
    QCOMPARE(m_sim->state("dosed_ul"), QString("25000.0"));
    for (const auto &l : m_sim->since(mark, "TX"))
        QVERIFY2(!l.text.contains("ERROR"), qPrintable(l.text));
}

void TestSlaveLink::flushAndRinse()
{
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy flushed(&bc, &BuretteController::signal_flushComplete);
    int cycles = 2; // a rinse of two cycles, as the facade runs it
    connect(&bc, &BuretteController::signal_flushComplete, &bc, [&] {
        if (--cycles > 0)
            bc.flush();
    });
    QTest::qWait(300); // first BBG answered: the burette stands at its load position
    m_link->msp->queryBurette();
    QTest::qWait(100);
    const int mark = m_sim->mark();
    bc.flush();
    QTRY_COMPARE_WITH_TIMEOUT(flushed.count(), 2, 10000);
    QCOMPARE(m_sim->buretteMotionsSince(mark), QStringList({"BES", "BHS", "BES", "BHS"}));
    QCOMPARE(m_sim->state("waste_ul"), QString("20000.0"));
    QCOMPARE(m_sim->state("position"), QString("2"));
    QCOMPARE(m_sim->state("dosed_ul"), QString("0.0"));

    // A rinse stopped in the middle: SH, then the burette is back at its load position.
    QSignalSpy rinsed(&bc, &BuretteController::qmlRinseCompleted);
    cycles = 1;
    QCOMPARE(m_sim->control("set stroke-time 40"), QString("OK")); // a stroke of 1 s here
    const int stopMark = m_sim->mark();
    bc.flush();
    QTRY_COMPARE(m_sim->state("busy"), QString("1"));
    bc.stopRinse();
    QTRY_COMPARE_WITH_TIMEOUT(rinsed.count(), 1, 20000);
    QCOMPARE(m_sim->buretteMotionsSince(stopMark), QStringList({"BES", "SH"}));
    QCOMPARE(m_sim->state("position"), QString("2"));
    m_sim->control("set stroke-time 10");
}

void TestSlaveLink::answerSplitOverTwoReads()
{
    // The end of an answer comes in a later read than its beginning, which shares a read with
    // a complete answer: the beginning waits for the rest.
    m_link.reset(new mspController);
    m_link->mspStopDAQ();
    QTest::qWait(200);
    QSignalSpy spy(m_link.get(), &mspController::mspNewDataSignal);
    QCOMPARE(m_sim->control("fault inject BBG\\s0\\s1\\rMG\\s1.0\\s25.0"), QString("OK"));
    QTRY_VERIFY(m_link->port()->receiveBuffer() == "MG 1.0 25.0");
    QCOMPARE(m_sim->control("fault inject \\s0.01\\s10\\s1\\s0.01\\s7.5\\s0\\s0\\s0\\r"), QString("OK"));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<long>(), 10L);
    QCOMPARE(spy.at(0).at(1).toDouble(), 7.5);

    // The slave's own answers split in two writes arrive in two reads.
    m_link->mspStartDAQ();
    QCOMPARE(m_sim->control("fault split 4"), QString("OK"));
    QTRY_VERIFY(spy.count() >= 6);
    for (int i = 1; i < spy.count(); ++i)
        QVERIFY(qAbs(spy.at(i).at(1).toDouble() - 25.0) < 1e-6);
}

void TestSlaveLink::faultsOnTheLineDoNotStopIt()
{
    m_link.reset(new mspController);
    QSignalSpy spy(m_link.get(), &mspController::mspNewDataSignal);
    QTRY_VERIFY(spy.count() >= 1);
    QCOMPARE(m_sim->control("fault error MG UND"), QString("OK"));
    QCOMPARE(m_sim->control("fault short MG"), QString("OK"));
    QCOMPARE(m_sim->control("fault garbage 3000"), QString("OK"));
    QCOMPARE(m_sim->control("fault longline 20000"), QString("OK"));
    QCOMPARE(m_sim->control("fault inject \\0\\x01\\xff\\r\\r\\nMG\\sx\\sy\\r"), QString("OK"));
    QCOMPARE(m_sim->control("fault mute on"), QString("OK"));
    QTest::qWait(600);
    const int muted = spy.count();
    QTest::qWait(600);
    QCOMPARE(spy.count(), muted); // silence: nothing arrives, nothing blocks
    QCOMPARE(m_sim->control("fault mute off"), QString("OK"));
    QTRY_VERIFY(spy.count() >= muted + 3);
    QVERIFY(qAbs(spy.last().at(1).toDouble() - 25.0) < 1e-6);
}

void TestSlaveLink::deviceDisappearsAndComesBack()
{
    m_link.reset(new mspController);
    QSignalSpy spy(m_link.get(), &mspController::mspNewDataSignal);
    QSignalSpy opened(m_link->port(), &serialPort::portOpened);
    QTRY_VERIFY(spy.count() >= 1);
    m_sim->stop();
    QTRY_VERIFY(!m_link->port()->isOpen());
    QTest::qWait(300);
    const int before = spy.count();
    QVERIFY(m_sim->start({"--time-scale", "40", "--model", "flat mv=30", "--seed", "7"}));
    QElapsedTimer sinceNode; // the node appeared just before start() returned
    sinceNode.start();
    qint64 openedAfter = -1;
    connect(m_link->port(), &serialPort::portOpened, this, [&] {
        if (openedAfter < 0)
            openedAfter = sinceNode.elapsed();
    });
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
    QVERIFY2(openedAfter >= 400, qPrintable(QString::number(openedAfter))); // opened 500 ms later
    QTRY_VERIFY(spy.count() >= before + 2);
    QCOMPARE(spy.last().at(1).toDouble(), 30.0);
    // The reopened port asked for the identity again.
    const QStringList commands = m_sim->commandsSince(0);
    QCOMPARE(commands.value(0), QString("SYSTEM"));

    // A slave that dies without a word: the line hangs up under the open port.
    m_sim->kill();
    QTRY_VERIFY(!m_link->port()->isOpen());
    QVERIFY(m_sim->start({"--time-scale", "40", "--model", "flat mv=35", "--seed", "7"}));
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 2, 20000);
    const int again = spy.count();
    QTRY_VERIFY(spy.count() >= again + 2);
    QCOMPARE(spy.last().at(1).toDouble(), 35.0);
}

void TestSlaveLink::silenceAndRestartAreTold()
{
    m_link.reset(new mspController);
    QSignalSpy samples(m_link.get(), &mspController::mspNewDataSignal);
    QSignalSpy silent(m_link.get(), &mspController::slaveSilentChanged);
    QSignalSpy restarted(m_link.get(), &mspController::slaveRestarted);
    QTRY_VERIFY(samples.count() >= 1);
    QVERIFY(!m_link->isSlaveSilent());

    // Silent in both directions: told after the limit, and over with the next answer.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_sim->control("fault silence 3000"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(silent.count(), 1, 4000);
    QVERIFY2(clock.elapsed() >= SlaveLinkMonitor::SilenceLimitMs - 300, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(silent.at(0).at(0).toBool());
    QVERIFY(m_link->isSlaveSilent());
    QTRY_COMPARE_WITH_TIMEOUT(silent.count(), 2, 5000);
    QVERIFY(!silent.at(1).at(0).toBool());
    QCOMPARE(restarted.count(), 0);

    // A restart: silent at once while the line is down, told as a restart when it is back.
    QCOMPARE(m_sim->control("restart 800"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(silent.count(), 3, 3000);
    QVERIFY(m_link->isSlaveSilent());
    QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_link->isSlaveSilent(), 3000);
    QCOMPARE(m_link->msp->buretteLoadPosition(), 99); // forgotten, until the new slave tells
}

// The slave resets behind the port, which stays open (the board's UART): told as a restart from
// its clock and burette position, the dose it cut short is not taken as done, the burette is
// homed and its size sent, and the new controller is asked who it is.
void TestSlaveLink::resetBehindTheOpenPort()
{
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy samples(m_link.get(), &mspController::mspNewDataSignal);
    QSignalSpy restarted(m_link.get(), &mspController::slaveRestarted);
    QSignalSpy closed(m_link->port(), &serialPort::portClosed);
    QSignalSpy done(&bc, &BuretteController::backendDispenseCompleted);
    QTRY_VERIFY(samples.count() >= 2);
    QTRY_COMPARE(m_dm->mfgSerialNum(), QString("VT2026000417"));
    QCOMPARE(m_sim->control("set dose-time 400"), QString("OK")); // 10 s a burette here
    bc.dispense_ul(5000);
    QTRY_COMPARE(m_sim->state("busy"), QString("1"));
    QCOMPARE(m_sim->control("set serial VT-NEW-0001"), QString("OK")); // a replaced controller
    const int mark = m_sim->mark();
    QCOMPARE(m_sim->control("restart keep-line 1000"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, 10000);
    QCOMPARE(closed.count(), 0);
    QVERIFY(!m_link->isSlaveSilent()); // a boot shorter than the silence limit
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("position"), QString("2"), 20000);
    QCOMPARE(done.count(), 0);
    const QStringList commands = m_sim->commandsSince(mark);
    QVERIFY2(commands.contains("SYSTEM"), qPrintable(commands.join(',')));
    QVERIFY(std::any_of(commands.begin(), commands.end(), [](const QString &c) { return c.startsWith("BSS "); }));
    QTRY_COMPARE(m_dm->mfgSerialNum(), QString("VT-NEW-0001"));
    QCOMPARE(m_sim->state("dosed_ul").toDouble() < 5000.0, true);
    m_sim->control("set dose-time 20");
    m_sim->control("set serial VT2026000417");
}

// A slave that has run for weeks: its clock passes the top of the signed or unsigned 32-bit
// range while a dose runs, or it resets behind the open port after more than 2^31 ms. Each
// dose ends whole, no restart is told where there was none, and the polls after a reset ask
// "BSG" only now and then (not with every second poll).
void TestSlaveLink::dosesEndWithALongRunningClock_data()
{
    QTest::addColumn<qint64>("count"); // the slave's clock 1 s before the dose
    QTest::addColumn<QString>("print");
    QTest::addColumn<bool>("reset");
    const qint64 Top31 = qint64(1) << 31;
    const qint64 Top32 = qint64(1) << 32;
    QTest::newRow("signed, across 2^31") << Top31 - 2000 << "signed" << false;
    QTest::newRow("unsigned, across 2^31") << Top31 - 2000 << "unsigned" << false;
    QTest::newRow("unsigned, across 2^32") << Top32 - 2000 << "unsigned" << false;
    QTest::newRow("a reset after 2^31 + 1 h, unsigned") << Top31 + 3600000 << "unsigned" << true;
    QTest::newRow("a reset after 2^31 + 1 h, signed") << Top31 + 3600000 << "signed" << true;
}

void TestSlaveLink::dosesEndWithALongRunningClock()
{
    QFETCH(qint64, count);
    QFETCH(QString, print);
    QFETCH(bool, reset);
    QVERIFY(m_sim->control(QStringLiteral("clock %1 %2").arg(count).arg(print)).startsWith("OK clock="));
    m_link.reset(new mspController);
    auto bc = std::make_unique<BuretteController>(m_link.get());
    QSignalSpy samples(m_link.get(), &mspController::mspNewDataSignal);
    QSignalSpy restarted(m_link.get(), &mspController::slaveRestarted);
    QSignalSpy done(bc.get(), &BuretteController::backendDispenseCompleted);
    QTRY_VERIFY_WITH_TIMEOUT(samples.count() >= 2, 20000);
    const int restartsAtOpen = restarted.count();
    if (reset) {
        QCOMPARE(m_sim->control("restart keep-line 300"), QString("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), restartsAtOpen + 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("position"), QString("2"), 20000); // homed again
        // Forty polls from here: the answers are taken for their own requests.
        const int mark = m_sim->mark();
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->commandsSince(mark, false).count("MG") >= 40, 60000);
        // A slave held up on a loaded machine may answer one late enough to ask once or twice.
        const int settling = m_sim->commandsSince(mark, false).count("BSG");
        QVERIFY2(settling <= 4, qPrintable(QStringLiteral("%1 times BSG").arg(settling)));
    } else {
        QVERIFY(m_sim->control(QStringLiteral("clock %1").arg(count + 1000)).startsWith("OK clock="));
    }
    QCOMPARE(m_sim->control("set time-scale 1"), QString("OK")); // 1 mL in 2 s: the top passes
    const double before = m_sim->state("dosed_ul").toDouble();
    const int mark = m_sim->mark();
    bc->dispense_ul(1000);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
    QCOMPARE(m_sim->state("dosed_ul").toDouble() - before, 1000.0);
    QCOMPARE(m_sim->buretteMotionsSince(mark), QStringList({"BDS 1000"}));
    QCOMPARE(restarted.count(), restartsAtOpen + (reset ? 1 : 0));
    bc.reset();
    m_link.reset();
    m_sim->control("set time-scale 40");
    m_sim->control(QStringLiteral("clock %1 counted").arg(m_sim->state("t")));
}

// A slave that has counted for about a second (just started) resets during a dose, two or
// three times in a row, each reset while the one before boots or right after it answered.
// Where the last boot is longer than the count before it, the new count goes on from the old
// one as far as the clock shows: every answer after it looks like a late one, and only an
// answer of another keyword tells the requests of the boots lost. The dose is stopped for the
// restart (not left waiting), the slave gets the burette's size again and the burette is homed.
// Steps: a simulator control line, "lost N" (N probe requests lost since the first reset),
// "answered" (a probe answer since the last line), "longer" (a reset behind the line booting
// for longer than the count before the first one).
void TestSlaveLink::resetsOfASlaveJustStarted_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("two resets, an answer split between")
        << QStringList{"restart keep-line 1912", "lost 1", "fault split 1", "lost 4", "longer"};
    QTest::newRow("two resets") << QStringList{"restart keep-line 1912", "lost 4", "longer"};
    QTest::newRow("three resets, then answers late")
        << QStringList{"restart keep-line 232", "answered", "restart keep-line 207", "restart keep-line 607",
                       "answered", "set answer-delay 3640", "answered", "set answer-delay 0"};
    QTest::newRow("a restart, then four resets")
        << QStringList{"restart 791", "answered", "restart keep-line 211", "answered", "restart keep-line 301",
                       "restart keep-line 371", "answered", "restart keep-line 1097"};
}

void TestSlaveLink::resetsOfASlaveJustStarted()
{
    QFETCH(QStringList, steps);
    m_dm->buretteSizeMl = 20; // not the slave's power-up size
    QVERIFY(m_sim->control("clock 0").startsWith("OK clock="));
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy samples(m_link.get(), &mspController::mspNewDataSignal);
    QSignalSpy restarted(m_link.get(), &mspController::slaveRestarted);
    QSignalSpy stopped(&bc, &BuretteController::motionStoppedByRestart);
    QSignalSpy done(&bc, &BuretteController::qmlDispenseCompleted);
    QTRY_VERIFY(samples.count() >= 2);
    QTRY_COMPARE(m_sim->state("capacity_ml"), QString("20"));
    const int restartsAtOpen = restarted.count();
    QCOMPARE(m_sim->control("set dose-time 400"), QString("OK")); // 10 s a burette here
    const double before = m_sim->state("dosed_ul").toDouble();
    bc.dispense_manual_ul(3570);
    QTRY_COMPARE(m_sim->state("busy"), QString("1"));
    const int mark = m_sim->mark();
    qint64 count = 0; // the clock of the slave's last answer
    for (const auto &l : m_sim->since(0, "TX")) {
        if (l.text.startsWith("MG "))
            count = l.text.split(' ').value(4).toLongLong();
    }
    const auto probeLines = [&](int from, const QString &kind, const QString &start) {
        const auto lines = m_sim->since(from, kind);
        return std::count_if(lines.begin(), lines.end(), [&](const SlaveSimHarness::Line &l) { return l.text.startsWith(start); });
    };
    int last = mark;
    for (const QString &step : steps) {
        if (step.startsWith("lost ")) {
            const int n = step.mid(5).toInt();
            QTRY_VERIFY_WITH_TIMEOUT(probeLines(mark, "EV", "lost: MG") >= n, 10000);
        } else if (step == "answered") {
            QTRY_VERIFY_WITH_TIMEOUT(probeLines(last, "TX", "MG ") >= 1, 15000);
        } else {
            const QString line = step == "longer"
                ? QStringLiteral("restart keep-line %1").arg(std::max<qint64>(2240, count + 1500)) : step;
            last = m_sim->mark();
            QCOMPARE(m_sim->control(line), QString("OK"));
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > restartsAtOpen, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("position"), QString("2"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QCOMPARE(stopped.at(0).at(0).toString(), QString("dose"));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("capacity_ml"), QString("20"), 10000);
    QCOMPARE(done.count(), 0);
    QVERIFY(m_sim->state("dosed_ul").toDouble() - before < 3570.0);
    QCOMPARE(m_sim->control("set answer-delay 0"), QString("OK"));
    m_sim->control("set dose-time 20");
    m_dm->buretteSizeMl = 10;
}

// The identity lost at start (the slave silent) is asked again about once a second until it
// comes.
void TestSlaveLink::identityAskedUntilItComes()
{
    m_dm->setMfgSerialNum(QString());
    QCOMPARE(m_sim->control("fault silence 2600"), QString("OK"));
    const int mark = m_sim->mark();
    m_link.reset(new mspController);
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->mfgSerialNum(), QString("VT2026000417"), 10000);
    QList<qint64> asked;
    for (const auto &l : m_sim->since(mark, "RX")) {
        if (l.text == "SYSTEM")
            asked << l.ms;
    }
    QVERIFY(!asked.isEmpty());
    const QList<SlaveSimHarness::Line> lost = m_sim->since(mark, "EV");
    int lostAsks = 0;
    for (const auto &l : lost)
        lostAsks += l.text == "lost: SYSTEM" ? 1 : 0;
    QVERIFY2(lostAsks >= 3, qPrintable(QString::number(lostAsks))); // two at the open, one a second later
    QVERIFY2(lostAsks <= 6, qPrintable(QString::number(lostAsks))); // not at every poll
}

// The stirrer speed or the backlight sent into a slave that lost the command on the way (as a
// calibration point starts the stirrer): asked back, it reports the old value, and the setting
// goes again, until the slave holds it. Lost past its resends it is not taken: the link says
// so, and the flow's next step (askLostSettingsAgain) sends it again until the slave holds it.
void TestSlaveLink::settingLostOnTheWayIsSentAgain_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("lost");
    QTest::newRow("stirrer") << "SSS" << 1;
    QTest::newRow("stirrer, twice") << "SSS" << 2;
    QTest::newRow("stirrer, as often as it is sent again") << "SSS" << mspController::SettingResends;
    QTest::newRow("stirrer, past its resends") << "SSS" << mspController::SettingResends + 1;
    QTest::newRow("stirrer, past its resends and once more") << "SSS" << mspController::SettingResends + 2;
    QTest::newRow("backlight") << "BLS" << 1;
    QTest::newRow("backlight, past its resends") << "BLS" << mspController::SettingResends + 1;
}

void TestSlaveLink::settingLostOnTheWayIsSentAgain()
{
    QFETCH(QString, command);
    QFETCH(int, lost);
    const QString key = command == "SSS" ? "stir" : "backlight";
    m_link.reset(new mspController);
    QSignalSpy samples(m_link.get(), &mspController::mspNewDataSignal);
    QTRY_VERIFY_WITH_TIMEOUT(samples.count() >= 2, 10000);
    const auto set = [&](int value) {
        if (command == "SSS")
            m_link->setStirSpeed(value);
        else
            m_link->setBacklight(value);
    };
    const auto taken = [&] { return command == "SSS" ? m_link->stirrerTaken() : m_link->backlightTaken(); };
    set(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state(key), QString("1"), 10000);
    const int mark = m_sim->mark();
    QSignalSpy told(m_link.get(), &mspController::settingsTakenChanged);
    QCOMPARE(m_sim->control(QStringLiteral("fault lose %1 %2").arg(command).arg(lost)), QString("OK"));
    set(3);
    // Sent once and again SettingResends times: a loss past them is not taken, and said; nothing
    // more is sent of it until the flow's next step.
    const int sends = 1 + mspController::SettingResends;
    const auto sent = [&] {
        int n = m_sim->commandsSince(mark).count(command + " 3");
        for (const auto &l : m_sim->since(mark, "EV"))
            n += l.text == "lost: " + command + " 3" ? 1 : 0;
        return n;
    };
    for (int round = 1; lost >= round * sends; ++round) {
        QTRY_VERIFY_WITH_TIMEOUT(!taken(), 10000);
        QCOMPARE(told.count(), 1);
        QCOMPARE(sent(), round * sends);
        const int polls = samples.count();
        QTRY_VERIFY_WITH_TIMEOUT(samples.count() >= polls + 3, 10000);
        QCOMPARE(sent(), round * sends);
        QCOMPARE(m_sim->state(key), QString("1"));
        m_link->askLostSettingsAgain();
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state(key), QString("3"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(taken(), 10000);
    QCOMPARE(told.count(), lost >= sends ? 2 : 0);
    int lostOnTheWay = 0;
    for (const auto &l : m_sim->since(mark, "EV"))
        lostOnTheWay += l.text == "lost: " + command + " 3" ? 1 : 0;
    QCOMPARE(lostOnTheWay, lost);
    QCOMPARE(m_sim->commandsSince(mark).count(command + " 3"), 1);
    // Asked again with nothing lost: nothing is sent.
    m_link->askLostSettingsAgain();
    const int polls = samples.count();
    QTRY_VERIFY_WITH_TIMEOUT(samples.count() >= polls + 3, 10000);
    QCOMPARE(sent(), lost + 1);
}

QTEST_GUILESS_MAIN(TestSlaveLink)
#include "tst_slavelink.moc"
