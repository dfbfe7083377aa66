// The burette of release 3.1.0 against the simulated slave: a dose larger than the burette is
// cut to the burette's volume (no refill), the run records what was sent, and a dose of which
// nothing can be sent ends instead of reporting a dose that never happened.
#include "burettecontroller.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"
#include "slavesimharness.h"
#include "testdatamanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
QStringList g_debug;
QtMessageHandler g_previous = nullptr;
void keepDebug(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_debug << text;
    if (g_previous)
        g_previous(type, context, text);
}
} // namespace

class TestRelease310Burette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void doseCutToTheBurette();
    void doseWithNothingSentEnds();

private:
    SandboxFixture *m_sandbox = nullptr;
    TestDataManager *m_dm = nullptr;
    SlaveSimHarness *m_sim = nullptr;
    std::unique_ptr<mspController> m_link;
};

void TestRelease310Burette::initTestCase()
{
    m_sandbox = new SandboxFixture;
    QVERIFY(m_sandbox->isValid());
    m_dm = new TestDataManager;
    m_sim = new SlaveSimHarness(m_sandbox->root());
    QVERIFY(m_sim->start({"--time-scale", "40", "--model", "flat mv=25", "--seed", "7"}));
    g_previous = qInstallMessageHandler(keepDebug);
}

void TestRelease310Burette::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
    delete m_sim;
    delete m_sandbox;
}

void TestRelease310Burette::init()
{
    QCOMPARE(m_sim->control("reset"), QString("OK"));
    m_dm->buretteSizeMl = 10;
    m_dm->clearConsole();
    g_debug.clear();
}

void TestRelease310Burette::cleanup()
{
    m_link.reset();
}

void TestRelease310Burette::doseCutToTheBurette()
{
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy done(&bc, &BuretteController::backendDispenseCompleted);
    const int mark = m_sim->mark();
    bc.dispense_ul(12000);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(m_sim->buretteMotionsSince(mark), QStringList({"BDS 10000"}));
    QCOMPARE(m_sim->state("dosed_ul"), QString("10000.0"));
    // What was sent is what the run counts, and the cut is on record.
    QCOMPARE(bc.totalDispensed_ul(), 10000);
    QVERIFY(g_debug.contains("Dispensing:  10000"));
    QVERIFY(!g_debug.contains("Reset!"));
    QVERIFY(m_dm->consoleText().contains("Dose cut to the burette's volume (ul): asked 12000, dosed 10000"));
    QVERIFY(bc.state() < 10);
}

void TestRelease310Burette::doseWithNothingSentEnds()
{
    // No burette volume at all: nothing can be sent, so nothing may be reported as dosed.
    m_dm->buretteSizeMl = 0;
    m_link.reset(new mspController);
    BuretteController bc(m_link.get());
    QSignalSpy done(&bc, &BuretteController::backendDispenseCompleted);
    QSignalSpy refused(&bc, &BuretteController::doseRefused);
    const int mark = m_sim->mark();
    bc.dispense_ul(1000);
    QCOMPARE(refused.count(), 1);
    QTest::qWait(1500);
    QCOMPARE(done.count(), 0);
    QVERIFY(!g_debug.contains("Dispensing Complete"));
    QVERIFY(m_sim->buretteMotionsSince(mark).isEmpty());
    QCOMPARE(bc.totalDispensed_ul(), 0);
    QVERIFY(!m_dm->getDispenseInProgress());
}

QTEST_GUILESS_MAIN(TestRelease310Burette)
#include "tst_release_310_burette.moc"
