// The burette state machine, stepped by hand against a recorded wire: which commands go out
// on each step and when a sequence counts as done.
#include "burettecontroller.h"
#include "clock.h"
#include "lastmotion.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"
#include "serialport.h"
#include "testdatamanager.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

class TestBuretteController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void doseThatFits();
    void doseNotLookedAtOnTheFirstTick();
    void splitDoseAroundARefill_data();
    void splitDoseAroundARefill();
    void doseLargerThanTheBurette();
    void manualFixedDoseIsCutToOneBurette();
    void manualContinuousDispense();
    void flushFromTheLoadPosition();
    void flushFromElsewhereHomesFirst();
    void rinseStopDuringAFlush();
    void stopTitrationAlwaysHomes();
    void idleSetsTheBuretteSize();
    void doseWithoutABuretteSizeIsRefused();
    void refusedMotionEndsOnceHome_data();
    void refusedMotionEndsOnceHome();
    void refusedTitrationDoseEndsTheDose();
    void restartEndsAManualDoseAndHomes();
    void doneOfTheDoseBeforeIsNotTaken();
    void homingThatDoesNotReachLoad_data();
    void homingThatDoesNotReachLoad();
    void settingsAskedBetweenTitrationDosesHomeNothing();
    void settingsAskedAtLoadAskWhereItStands();
    void motionNotCarriedOutIsSentAgain_data();
    void motionNotCarriedOutIsSentAgain();
    void motionNoReportShowsEnds();
    void doseTheLineRefusedIsNotDelivered();
    void stopTheReportsDoNotShow_data();
    void stopTheReportsDoNotShow();

private:
    QStringList sent();
    void answer(const QByteArray &text) { m_link->port()->receiveChunk(text); }
    // The dose reported done in the answer to the next probe-data request (the slave's clock
    // goes on).
    void doseDone()
    {
        m_link->msp->queryProbeData();
        probeData(1);
    }
    // A probe-data answer with that done flag, to the oldest request waiting.
    // The slave's clock goes on with the steady clock.
    void probeData(int done)
    {
        m_slaveClock = qMax(m_slaveClock + 1, int(Clock::steadyMs() - 999000));
        answer(QStringLiteral("MG 1 25 0 %1 %2 0 1 0 0 0\r").arg(m_slaveClock).arg(done).toLatin1());
    }
    // Every burette state asked for answered with `state`.
    void burette(const QByteArray &state)
    {
        for (int i = m_link->msp->requests().waiting(RequestsInFlight::Burette); i > 0; --i)
            answer("BBG " + state + "\r");
    }
    // The motion just commanded under way (a dose of nothing is over at once).
    void underWay() { burette(m_link->msp->lastMotionCommand() == "BDS 0" ? "0 1" : "1 1"); }
    // The burette at rest where the last motion left it (at load after a homing, off it after a
    // dose, at the empty end after an empty stroke), in the answer to every query waiting.
    void atRest()
    {
        const QString last = m_link->msp->lastMotionCommand();
        const QByteArray state = last == "BES" ? "0 0" : last.startsWith("BDS") && last != "BDS 0" ? "0 1" : "0 2";
        if (m_link->msp->requests().waiting(RequestsInFlight::Burette) == 0)
            answer("BBG " + state + "\r");
        burette(state);
    }
    // Steps of the controller, 250 ms apart on the steady clock.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            Clock::advanceSteadyMs(250);
            m_bc->execute();
        }
    }
    // Runs one titration dose to its end, answering as a slave would.
    void completeDose(int volume);

    SandboxFixture *m_sandbox = nullptr;
    TestDataManager *m_dm = nullptr;
    mspController *m_link = nullptr;
    QBuffer *m_wire = nullptr;
    BuretteController *m_bc = nullptr;
    int m_slaveClock = 1000;
};

void TestBuretteController::initTestCase()
{
    m_sandbox = new SandboxFixture;
    QVERIFY(m_sandbox->isValid());
    m_dm = new TestDataManager;
}

void TestBuretteController::init()
{
    m_dm->buretteSizeMl = 10;
    m_dm->clearConsole();
    Clock::setSteadyMs(1000000);
    m_slaveClock = 1000;
    m_link = new mspController;
    m_wire = new QBuffer(m_link);
    m_wire->open(QIODevice::ReadWrite);
    m_link->msp->setDevice(m_wire);
    m_bc = new BuretteController(m_link, m_link);
    m_link->msp->queryBurette();
    answer("SYSTEM VSLAVE 2 1.23 0 0 0 VT2026000417\rBSG 10\rBBG 0 2\r");
    sent();
}

void TestBuretteController::cleanup()
{
    Clock::releaseSteady();
    delete m_link;
    m_link = nullptr;
}

QStringList TestBuretteController::sent()
{
    QStringList commands = QString::fromLatin1(m_wire->data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    m_wire->buffer().clear();
    m_wire->seek(0);
    commands.removeAll(QStringLiteral("MG")); // the probe-data requests of doseDone()
    return commands;
}

void TestBuretteController::completeDose(int volume)
{
    QSignalSpy done(m_bc, &BuretteController::backendDispenseCompleted);
    m_bc->dispense_ul(volume);
    underWay();
    for (int i = 0; i < 20 && done.isEmpty(); ++i) {
        atRest();
        doseDone();
        tick();
    }
    QCOMPARE(done.count(), 1);
    sent();
}

void TestBuretteController::refusedMotionEndsOnceHome_data()
{
    QTest::addColumn<QString>("start"); // dose, continuous, rinse
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::newRow("preset dose") << "dose" << QByteArray("BDS ERROR OOR\r") << "The dose failed: the burette refused it (OOR).";
    QTest::newRow("continuous") << "continuous" << QByteArray("BES ERROR NA\r") << "The dose failed: the burette refused it (NA).";
    QTest::newRow("rinse stroke") << "rinse" << QByteArray("BES ERROR CIP\r") << "The rinse failed: the burette refused it (CIP).";
    QTest::newRow("rinse refill") << "rinse" << QByteArray("BHS ERROR CE\r") << "The rinse failed: the burette refused it (CE).";
    QTest::newRow("code missing") << "dose" << QByteArray("BDS ERROR\rMG 1 25 0 1 0 0 1 0 0 0\r") << "The dose failed: the burette refused it (?).";
}

void TestBuretteController::refusedMotionEndsOnceHome()
{
    QFETCH(QString, start);
    QFETCH(QByteArray, refusal);
    QFETCH(QString, reason);
    QSignalSpy failed(m_bc, &BuretteController::motionFailed);
    if (start == QLatin1String("dose"))
        m_bc->dispense_manual_ul(500);
    else if (start == QLatin1String("continuous"))
        m_bc->startManualContinuousDispense();
    else
        m_bc->flush();
    tick();
    sent();
    mspStatus before;
    m_link->msp->getStatus(&before);
    answer(refusal);
    mspStatus after;
    m_link->msp->getStatus(&after);
    QCOMPARE(after.statusCodeText(), before.statusCodeText()); // the status code stays
    // Stopped and sent home; the page hears of it once the burette is there.
    QCOMPARE(sent().mid(0, 2), QStringList({"SH", "BBG"}));
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_END_HOME));
    QVERIFY(!m_dm->getDispenseInProgress());
    answer("BBG 1 1\r");
    tick();
    QCOMPARE(failed.count(), 0);
    atRest();
    tick();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), reason);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
}

void TestBuretteController::refusedTitrationDoseEndsTheDose()
{
    QSignalSpy failed(m_bc, &BuretteController::titrationDoseFailed);
    QSignalSpy motion(m_bc, &BuretteController::motionFailed);
    m_bc->dispense_ul(800);
    sent();
    answer("BDS ERROR OOR\r");
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QString("The dose failed: the burette refused it (OOR)."));
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_READY));
    QVERIFY(!m_dm->getDispenseInProgress());
    QCOMPARE(motion.count(), 0);
    // An error answer of a query is no refusal of a motion.
    answer("BBG ERROR NA\r");
    QCOMPARE(failed.count(), 1);
    // The return home after the run refused: told as what it is, no refill.
    QSignalSpy homeFailed(m_bc, &BuretteController::titrationHomeFailed);
    m_bc->stopTitration();
    answer("SH ERROR NA\r");
    QCOMPARE(homeFailed.count(), 1);
    QCOMPARE(homeFailed.at(0).at(0).toString(), QString("The return home failed: the burette refused it (NA)."));
    QCOMPARE(motion.count(), 0);
}

void TestBuretteController::restartEndsAManualDoseAndHomes()
{
    QSignalSpy failed(m_bc, &BuretteController::motionFailed);
    QSignalSpy stopped(m_bc, &BuretteController::motionStoppedByRestart);
    m_bc->dispense_manual_ul(2000);
    tick();
    sent();
    emit m_link->slaveRestarted();
    const QStringList commands = sent();
    QVERIFY2(commands.contains("BSS 10") && commands.contains("SH") && commands.contains("BBG"), qPrintable(commands.join(',')));
    atRest();
    tick();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(failed.count(), 0);
    // Idle: a restart homes the burette without a word to the page.
    emit m_link->slaveRestarted();
    QVERIFY(sent().contains("SH"));
    atRest();
    tick();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(failed.count(), 0);
}

// A probe-data request written just before a dose is answered with the done flag of the dose
// before; with the slave silent no later answer corrects it.
void TestBuretteController::doneOfTheDoseBeforeIsNotTaken()
{
    QSignalSpy wait(m_bc, &BuretteController::qmlDispenseWait);
    m_link->msp->queryProbeData();
    m_bc->dispense_manual_ul(500);
    probeData(1); // the answer to the request from before the dose
    underWay();
    tick(4);
    QCOMPARE(wait.count(), 0);
    QVERIFY(!sent().contains("BHS"));
    doseDone(); // a later answer
    tick();
    QCOMPARE(wait.count(), 1);
    QVERIFY(sent().contains("BHS"));
}

// The slave reports the burette at rest but not at load after the first homings of a motion
// (a reset the link could not tell, a load position lost): it is homed again, HomingRetries
// times at most, on every path; then whoever asked for the motion hears why it failed (the
// page of a manual motion, the titration's start, its end, the split dose's run), and nothing
// tells it done. "settings": the burette left at load, the slave asked for its settings again
// and no longer reporting it there.
void TestBuretteController::homingThatDoesNotReachLoad_data()
{
    QTest::addColumn<QString>("start"); // dose, rinse, settings, titration end, titration start, split dose
    QTest::addColumn<int>("notAtLoad"); // the homings that end away from load, in a row
    QTest::addColumn<QStringList>("motions");
    QTest::addColumn<QString>("told"); // the signal that ends it
    QTest::addColumn<QString>("failure"); // empty: the motion ends as done
    const QString refill = "The refill failed: the burette does not report its load position.";
    const QString rinse = "The rinse failed: the burette does not report its load position.";
    const QString start = "The titration could not start: the burette does not report its load position.";
    const QStringList sh4{"SH", "SH", "SH", "SH"};
    QTest::newRow("dose, at load when homed again")
        << "dose" << 1 << QStringList{"BDS 500", "BHS", "SH"} << "qmlDispenseCompleted" << QString();
    QTest::newRow("dose, never at load")
        << "dose" << 4 << QStringList{"BDS 500", "BHS", "SH", "SH", "SH"} << "motionFailed" << refill;
    QTest::newRow("rinse, at load on the last try")
        << "rinse" << 3 << QStringList{"BES", "BHS", "SH", "SH", "SH"} << "signal_flushComplete" << QString();
    QTest::newRow("rinse, never at load")
        << "rinse" << 4 << QStringList{"BES", "BHS", "SH", "SH", "SH"} << "motionFailed" << rinse;
    // The homing that finds it away, then the same retries.
    QTest::newRow("left at load, settings asked") << "settings" << 5 << sh4 << "motionFailed" << refill;
    QTest::newRow("titration end, never at load")
        << "titration end" << 4 << sh4 << "titrationHomeFailed"
        << "The return home failed: the burette does not report its load position.";
    QTest::newRow("titration start, at load on the last try")
        << "titration start" << 3 << QStringList{"BHS", "SH", "SH", "SH"} << "titrationHomeReached" << QString();
    QTest::newRow("titration start, never at load")
        << "titration start" << 4 << QStringList{"BHS", "SH", "SH", "SH"} << "titrationStartFailed" << start;
#if VANTREL_HAS_BURETTE_REFILL_SPLIT
    // 12 mL in a 10 mL burette: the remainder goes only once the refill has reached load.
    QTest::newRow("split dose, refill at load when homed again")
        << "split dose" << 1 << QStringList{"BDS 10000", "SH", "SH", "BDS 2000"} << "backendDispenseCompleted"
        << QString();
    QTest::newRow("split dose, refill never at load")
        << "split dose" << 4 << QStringList{"BDS 10000", "SH", "SH", "SH", "SH"} << "titrationDoseFailed" << refill;
#endif
}

void TestBuretteController::homingThatDoesNotReachLoad()
{
    QFETCH(QString, start);
    QFETCH(int, notAtLoad);
    QFETCH(QStringList, motions);
    QFETCH(QString, told);
    QFETCH(QString, failure);
    // Every way a motion ends, by the name of its signal.
    QMap<QString, QSignalSpy *> ends;
    const auto spy = [&](const char *name, auto signal) { ends.insert(name, new QSignalSpy(m_bc, signal)); };
    spy("motionFailed", &BuretteController::motionFailed);
    spy("qmlDispenseCompleted", &BuretteController::qmlDispenseCompleted);
    spy("signal_flushComplete", &BuretteController::signal_flushComplete);
    spy("titrationHomeFailed", &BuretteController::titrationHomeFailed);
    spy("titrationHomeReached", &BuretteController::titrationHomeReached);
    spy("titrationStartFailed", &BuretteController::titrationStartFailed);
    spy("titrationDoseFailed", &BuretteController::titrationDoseFailed);
    spy("backendDispenseCompleted", &BuretteController::backendDispenseCompleted);
    // The log says how many homings ran, each retry by its number.
    const int homed = motions.filter(QRegularExpression("^(SH|BHS)$")).size();
    if (!failure.isEmpty()) {
        for (int retry = 1; retry <= BuretteController::HomingRetries; ++retry)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Burette: not at load after homing - homed "
                                                                          "again (retry %1 of %2)")
                                                               .arg(retry)
                                                               .arg(BuretteController::HomingRetries)));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Burette: not at load after %1 homings - %2").arg(homed).arg(failure)));
    }
    int homings = 0;
    if (start == "dose") {
        m_bc->dispense_manual_ul(500);
    } else if (start == "rinse") {
        m_bc->flush();
    } else if (start == "settings") {
        homings = 1; // where it was left
        m_bc->checkSlaveSettings();
    } else if (start == "titration start") {
        m_bc->homeForTitration();
    } else if (start == "split dose") {
        m_bc->dispense_ul(12000);
    } else {
        m_bc->stopTitration();
    }
    QStringList moved;
    QString last = homings ? "BHS" : QString();
    const auto ended = [&] {
        for (QSignalSpy *s : qAsConst(ends)) {
            if (!s->isEmpty())
                return true;
        }
        return false;
    };
    for (int i = 0; i < 60 && !ended(); ++i) {
        for (const QString &c : sent()) {
            if (c.startsWith("BDS") || c == "BES" || c == "BHS" || c == "SH") {
                moved << c;
                last = c;
                if (c == "BHS" || c == "SH")
                    ++homings;
            }
        }
        const QByteArray position = last == "BES" ? "0" : (last == "BHS" || last == "SH") && homings > notAtLoad ? "2" : "1";
        burette("0 " + position);
        doseDone();
        tick();
    }
    moved += sent().filter(QRegularExpression("^(SH|BHS|BDS .*)$"));
    QVERIFY(ended());
    QCOMPARE(moved, motions);
    for (auto e = ends.cbegin(); e != ends.cend(); ++e)
        QCOMPARE(e.value()->count(), e.key() == told ? 1 : 0);
    if (!failure.isEmpty()) {
        QCOMPARE(ends.value(told)->at(0).at(0).toString(), failure);
        QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
        QVERIFY(!m_dm->getDispenseInProgress());
        QCOMPARE(m_bc->splitRemainder_ul(), 0);
        // The next motion has its homings again.
        m_bc->dispense_manual_ul(100);
        QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_MANUAL_FIXED));
    }
    qDeleteAll(ends);
}

// The slave's settings asked for again between two doses of a run (a reset the link could not
// tell): the burette stands where the doses left it, away from load, and is not sent home under
// the run.
void TestBuretteController::settingsAskedBetweenTitrationDosesHomeNothing()
{
    completeDose(1000);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_READY));
    QVERIFY(!m_bc->standsAtLoad());
    m_bc->checkSlaveSettings();
    for (int i = 0; i < 4; ++i) {
        answer("BBG 0 1\r");
        tick();
    }
    const QStringList out = sent();
    QVERIFY2(out.filter(QRegularExpression("^(SH|BHS)$")).isEmpty(), qPrintable(out.join(' ')));
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_READY));
}

// The slave's settings asked for again with the burette at load: its size is sent, and where it
// stands is asked at once.
void TestBuretteController::settingsAskedAtLoadAskWhereItStands()
{
    sent();
    m_bc->checkSlaveSettings();
    const QStringList out = sent();
    QVERIFY2(out.contains("BBG") && out.filter(QRegularExpression("^(SH|BHS)$")).isEmpty(), qPrintable(out.join(' ')));
}

void TestBuretteController::doseThatFits()
{
    QSignalSpy done(m_bc, &BuretteController::backendDispenseCompleted);
    m_bc->dispense_ul(1000);
    QCOMPARE(sent(), QStringList({"BDS 1000", "BBG"}));
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_TITRATION_DOSE));
    QVERIFY(m_dm->getDispenseInProgress());
    QCOMPARE(m_dm->consoleText(), QString("Dispensing(ul): 1000\r\n"));
    QVERIFY(!m_link->msp->isDispenseComplete());
    tick(3);
    QCOMPARE(done.count(), 0); // not reported done yet
    QCOMPARE(sent(), QStringList({"BBG", "BBG", "BBG"})); // asked until a report shows the dose
    doseDone();
    tick();
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_READY));
    QVERIFY(!m_dm->getDispenseInProgress());
    QCOMPARE(m_bc->totalDispensed_ul(), 1000);
    QCOMPARE(m_bc->dispensedSinceRefill_ul(), 1000);
    QVERIFY(sent().isEmpty());
}

void TestBuretteController::doseNotLookedAtOnTheFirstTick()
{
    QSignalSpy done(m_bc, &BuretteController::backendDispenseCompleted);
    m_bc->dispense_ul(200);
    doseDone(); // already reported before the first step
    tick();
    QCOMPARE(done.count(), 0);
    tick();
    QCOMPARE(done.count(), 1);
}

void TestBuretteController::splitDoseAroundARefill_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("dose");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("sinceRefill");
    QTest::newRow("9500 + 1000") << 9500 << 1000 << QStringList({"BDS 500", "BBG", "SH", "BBG", "BDS 500", "BBG"}) << 500;
    QTest::newRow("exactly full") << 9000 << 1000 << QStringList({"BDS 1000", "BBG"}) << 10000;
    QTest::newRow("used up") << 10000 << 700 << QStringList({"BDS 0", "BBG", "SH", "BBG", "BDS 700", "BBG"}) << 700;
}

void TestBuretteController::splitDoseAroundARefill()
{
    QFETCH(int, before);
    QFETCH(int, dose);
    QFETCH(QStringList, commands);
    QFETCH(int, sinceRefill);
    if (before > 0) {
        completeDose(before);
        if (before == 10000) // a full burette in one dose
            QCOMPARE(m_bc->dispensedSinceRefill_ul(), 10000);
    }
    const int totalBefore = m_bc->totalDispensed_ul();
    QSignalSpy done(m_bc, &BuretteController::backendDispenseCompleted);
    m_bc->dispense_ul(dose);
    QStringList wire = sent();
    underWay();
    tick();
    doseDone();
    tick(); // first part delivered: refill
    wire += sent();
    tick(); // still busy: the refill is polled
    const bool refilled = commands.contains("SH");
    const QStringList polled = sent();
    QCOMPARE(polled, refilled ? QStringList({"BBG"}) : QStringList());
    atRest();
    tick(); // refilled: the rest
    wire += sent();
    underWay();
    doseDone();
    tick();
    tick();
    QCOMPARE(wire, commands);
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_bc->dispensedSinceRefill_ul(), sinceRefill);
    QCOMPARE(m_bc->totalDispensed_ul(), totalBefore + dose);
}

void TestBuretteController::doseLargerThanTheBurette()
{
    // Never command more than the burette holds: a 25 mL dose from a 10 mL burette takes two
    // refills.
    QSignalSpy done(m_bc, &BuretteController::backendDispenseCompleted);
    m_bc->dispense_ul(25000);
    QStringList wire;
    for (int i = 0; i < 40 && done.isEmpty(); ++i) {
        wire += sent();
        atRest();
        doseDone();
        tick();
    }
    wire += sent();
    QCOMPARE(done.count(), 1);
    QCOMPARE(wire, QStringList({"BDS 10000", "BBG", "SH", "BBG", "BDS 10000", "BBG", "SH", "BBG", "BDS 5000", "BBG"}));
    QCOMPARE(m_bc->totalDispensed_ul(), 25000);
    QCOMPARE(m_bc->dispensedSinceRefill_ul(), 5000);
    QCOMPARE(m_bc->splitRemainder_ul(), 0);
}

void TestBuretteController::manualFixedDoseIsCutToOneBurette()
{
    QSignalSpy wait(m_bc, &BuretteController::qmlDispenseWait);
    QSignalSpy completed(m_bc, &BuretteController::qmlDispenseCompleted);
    m_bc->dispense_manual_ul(12000);
    QCOMPARE(sent(), QStringList({"BDS 10000", "BBG"}));
    QVERIFY(m_dm->getDispenseInProgress());
    underWay();
    tick();
    doseDone();
    tick();
    QCOMPARE(wait.count(), 1);
    QCOMPARE(sent(), QStringList({"BHS", "BBG"}));
    QVERIFY(!m_dm->getDispenseInProgress());
    tick();
    QCOMPARE(sent(), QStringList({"BBG"}));
    atRest();
    tick();
    QCOMPARE(completed.count(), 1);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
    QCOMPARE(m_bc->totalDispensed_ul(), 0);
}

void TestBuretteController::manualContinuousDispense()
{
    QSignalSpy completed(m_bc, &BuretteController::qmlDispenseCompleted);
    m_bc->startManualContinuousDispense();
    QCOMPARE(sent(), QStringList({"BES", "BBG"}));
    underWay();
    tick(4);
    QVERIFY(sent().isEmpty());
    m_bc->stopManualDispense();
    QCOMPARE(sent(), QStringList({"SH", "BBG"}));
    tick();
    QCOMPARE(completed.count(), 0);
    atRest();
    tick();
    QCOMPARE(completed.count(), 1);
}

void TestBuretteController::flushFromTheLoadPosition()
{
    QSignalSpy flushed(m_bc, &BuretteController::signal_flushComplete);
    m_bc->flush();
    QStringList wire;
    for (int i = 0; i < 10 && flushed.isEmpty(); ++i) {
        tick();
        wire += sent();
        atRest();
    }
    QCOMPARE(wire, QStringList({"BES", "BBG", "BHS", "BBG"}));
    QCOMPARE(flushed.count(), 1);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
}

void TestBuretteController::flushFromElsewhereHomesFirst()
{
    answer("BBG 0 1\r");
    QSignalSpy flushed(m_bc, &BuretteController::signal_flushComplete);
    m_bc->flush();
    QStringList wire;
    for (int i = 0; i < 10 && flushed.isEmpty(); ++i) {
        tick();
        wire += sent();
        atRest();
    }
    QCOMPARE(wire, QStringList({"BHS", "BBG", "BES", "BBG", "BHS", "BBG"}));
}

void TestBuretteController::rinseStopDuringAFlush()
{
    QSignalSpy rinsed(m_bc, &BuretteController::qmlRinseCompleted);
    m_bc->flush();
    tick(); // emptying stroke under way
    sent();
    m_bc->stopRinse();
    QCOMPARE(sent(), QStringList({"SH", "BBG"}));
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_RINSE_STOP));
    tick();
    QCOMPARE(sent(), QStringList({"BBG"}));
    atRest();
    tick();
    QCOMPARE(rinsed.count(), 1);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_READY));
    // The next flush starts from its beginning again.
    m_bc->flush();
    tick();
    QCOMPARE(sent(), QStringList({"BES", "BBG"}));
}

void TestBuretteController::stopTitrationAlwaysHomes()
{
    completeDose(3000);
    m_bc->stopTitration();
    QCOMPARE(sent(), QStringList({"SH", "BBG"}));
    QCOMPARE(m_bc->totalDispensed_ul(), 0);
    QCOMPARE(m_bc->dispensedSinceRefill_ul(), 0);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_END_HOME));
    atRest();
    tick();
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
}

void TestBuretteController::idleSetsTheBuretteSize()
{
    m_dm->buretteSizeMl = 20;
    tick();
    QCOMPARE(sent(), QStringList({"BSS 20", "BSG"}));
    tick();
    QCOMPARE(sent(), QStringList({"BSS 20", "BSG"})); // until the slave reports it
    answer("BSG 20\r");
    tick();
    QVERIFY(sent().isEmpty());
}

void TestBuretteController::doseWithoutABuretteSizeIsRefused()
{
    m_dm->buretteSizeMl = 0;
    QSignalSpy error(m_bc, &BuretteController::buretteErrorOccured);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("burette size not set"));
    m_bc->dispense_ul(500);
    QVERIFY(sent().isEmpty());
    QCOMPARE(error.count(), 1);
}

// A dose or an empty stroke after which the slave reports the burette at rest at load never
// reached it (lost or garbled on the way): sent again, LostCommandResends times at most, and
// then the motion ends with its reason (a manual one once the burette is home).
void TestBuretteController::motionNotCarriedOutIsSentAgain_data()
{
    QTest::addColumn<QString>("start"); // dose, continuous, rinse, titration
    QTest::addColumn<int>("lost");      // sends the slave reports not carried out
    const int most = BuretteController::LostCommandResends;
    for (const char *start : {"dose", "continuous", "rinse", "titration"}) {
        QTest::addRow("%s, lost once", start) << start << 1;
        QTest::addRow("%s, carried out on the last send", start) << start << most;
        QTest::addRow("%s, never carried out", start) << start << most + 1;
    }
}

void TestBuretteController::motionNotCarriedOutIsSentAgain()
{
    QFETCH(QString, start);
    QFETCH(int, lost);
    QSignalSpy wait(m_bc, &BuretteController::qmlDispenseWait);
    QSignalSpy dosed(m_bc, &BuretteController::backendDispenseCompleted);
    QSignalSpy failed(m_bc, &BuretteController::motionFailed);
    QSignalSpy doseFailed(m_bc, &BuretteController::titrationDoseFailed);
    doseDone(); // the done flag a dose before left set
    if (start == "dose")
        m_bc->dispense_manual_ul(500);
    else if (start == "continuous")
        m_bc->startManualContinuousDispense();
    else if (start == "rinse")
        m_bc->flush();
    else
        m_bc->dispense_ul(500);
    tick();
    const QString command = start == "dose" || start == "titration" ? "BDS 500" : "BES";
    QStringList wire = sent();
    QCOMPARE(wire.count(command), 1);
    const bool carriedOut = lost <= BuretteController::LostCommandResends;
    if (!carriedOut)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Burette: the slave did not carry out \"%1\", sent %2 times")
                                                          .arg(command).arg(lost)));
    for (int i = 0; i < lost; ++i) {
        if (i < BuretteController::LostCommandResends)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Burette: the slave did not carry out \"%1\" - "
                                                                          "sent again (%2 of %3)")
                                                              .arg(command).arg(i + 1).arg(BuretteController::LostCommandResends)));
        // At rest at load, the done flag the dose before left set: nothing moved. Only a burette
        // state asked after the slave's longest start-up of a motion proves it.
        const int sends = wire.count(command);
        for (int steps = 0; steps < 8 && wire.count(command) == sends && m_bc->state() != BuretteController::BURETTE_END_HOME
             && m_bc->state() != BuretteController::BURETTE_READY;
             ++steps) {
            burette("0 2");
            doseDone();
            tick();
            wire += sent();
        }
    }
    QCOMPARE(wire.count(command), qMin(lost + 1, BuretteController::LostCommandResends + 1));
    if (carriedOut) {
        underWay();
        tick();
        // Under way, the done flag from before the send not yet answered again: not done.
        QCOMPARE(wait.count() + dosed.count(), 0);
        atRest();
        doseDone();
        tick();
        if (start == "dose")
            QCOMPARE(wait.count(), 1);
        else if (start == "titration")
            QCOMPARE(dosed.count(), 1);
        else if (start == "rinse")
            QVERIFY(sent().contains("BHS")); // the stroke's end: the refill
        else
            QVERIFY(sent().isEmpty()); // dispensing until the page stops it
        QCOMPARE(failed.count() + doseFailed.count(), 0);
        return;
    }
    const QString reason = start == "rinse" ? "The rinse failed: the burette does not report its stroke under way."
                                            : "The dose failed: the burette does not report it under way.";
    if (start == "titration") {
        // The run ends it; nothing more goes to the burette from here.
        QCOMPARE(doseFailed.count(), 1);
        QCOMPARE(doseFailed.at(0).at(0).toString(), reason);
        QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_READY));
        QVERIFY(!m_dm->getDispenseInProgress());
        return;
    }
    QCOMPARE(wire.mid(wire.size() - 2), QStringList({"SH", "BBG"}));
    atRest();
    tick();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), reason);
    QCOMPARE(wait.count() + dosed.count(), 0);
}

// A titration dose away from load whose slave reports nothing that shows it taken: at rest off
// load, and the done flag the dose before left set (lost on the way, or a quick dose whose busy
// state was lost: the slave's figures cannot tell). Not taken as dosed, never sent again, and
// after ShownWithinMs of answers the run is told. While motion ends are held the bound waits;
// a homing no burette state answers ends the same way.
void TestBuretteController::motionNoReportShowsEnds()
{
    completeDose(1000);
    QSignalSpy dosed(m_bc, &BuretteController::backendDispenseCompleted);
    QSignalSpy doseFailed(m_bc, &BuretteController::titrationDoseFailed);
    m_bc->dispense_ul(500);
    const int bound = BuretteController::ShownWithinMs / 250;
    const auto unshown = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            atRest();
            doseDone();
            tick();
        }
    };
    m_link->msp->holdMotionEnds(true); // a restart suspected: nothing is judged meanwhile
    unshown(2 * bound);
    m_link->msp->holdMotionEnds(false);
    unshown(bound - 2);
    QCOMPARE(dosed.count(), 0);
    QCOMPARE(doseFailed.count(), 0);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Burette: no report of the slave shows \"BDS 500\" under way after %1 s")
                                                      .arg(BuretteController::ShownWithinMs / 1000)));
    QTest::ignoreMessage(QtWarningMsg, "Burette: titration dose ended - The dose failed: the burette does not report it under way.");
    unshown(2);
    QCOMPARE(dosed.count(), 0);
    QCOMPARE(doseFailed.count(), 1);
    QCOMPARE(sent().count("BDS 500"), 1);

    QSignalSpy startFailed(m_bc, &BuretteController::titrationStartFailed);
    m_bc->homeForTitration();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no report of the slave shows \"BHS\" under way"));
    for (int i = 0; i < bound + 1 && startFailed.isEmpty(); ++i) {
        doseDone(); // probe data comes, no burette state
        tick();
    }
    QCOMPARE(startFailed.count(), 1);
    QCOMPARE(startFailed.at(0).at(0).toString(),
             QString("The titration could not start: the burette does not report its load position."));
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
}

// A titration dose whose write the line refuses never went out: the reports of the dose before
// (its done flag set, the burette at rest off load) do not stand for it. It is a motion not
// carried out: sent again, and when the line takes none of the sends the run is told.
void TestBuretteController::doseTheLineRefusedIsNotDelivered()
{
    completeDose(1000);
    QSignalSpy dosed(m_bc, &BuretteController::backendDispenseCompleted);
    QSignalSpy doseFailed(m_bc, &BuretteController::titrationDoseFailed);
    m_wire->close();
    m_wire->open(QIODevice::ReadOnly); // every write refused
    m_bc->dispense_ul(500);
    for (int i = 0; i < 8 && doseFailed.isEmpty(); ++i) {
        atRest();   // the burette where the dose before left it
        doseDone(); // and its done flag
        tick();
    }
    QCOMPARE(dosed.count(), 0);
    QCOMPARE(doseFailed.count(), 1);
    QCOMPARE(doseFailed.at(0).at(0).toString(), QString("The dose failed: the burette does not report it under way."));
    QCOMPARE(m_link->msp->lastMotion().resends(), BuretteController::LostCommandResends);
}

// A manual dose stopped while it runs: busy after the stop is its homing or the dose going on,
// so the stop goes again (every other step, the steps between asking the burette state alone). A done flag after it (a stopped dose never sets it) shows the
// dose ran to its end; a burette busy past the bound never shows the stop. Either is told to
// the page once the burette is home or given up, not as a dose completed.
void TestBuretteController::stopTheReportsDoNotShow_data()
{
    QTest::addColumn<bool>("ranToItsEnd");
    QTest::newRow("the dose ran to its end") << true;
    QTest::newRow("busy for ever") << false;
}

void TestBuretteController::stopTheReportsDoNotShow()
{
    QFETCH(bool, ranToItsEnd);
    QSignalSpy completed(m_bc, &BuretteController::qmlDispenseCompleted);
    QSignalSpy failed(m_bc, &BuretteController::motionFailed);
    m_bc->dispense_manual_ul(5000);
    underWay();
    m_link->msp->queryProbeData();
    probeData(0); // the slave took it: its done flag cleared
    tick();
    sent();
    m_bc->stopManualDispense();
    QCOMPARE(sent(), QStringList({"SH", "BBG"}));
    burette("1 1"); // the stop's own burette state: no judge of it
    tick();
    QCOMPARE(sent(), QStringList({"BBG"}));
    burette("1 1"); // busy a step later: sent again
    tick();
    QCOMPARE(sent(), QStringList({"SH", "BBG"}));
    const int bound = BuretteController::ShownWithinMs / 250;
    if (ranToItsEnd) {
        burette("1 1");
        doseDone(); // the dose's end: the stop was never read
        burette("0 1");
        for (int i = 0; i < 8 && failed.isEmpty(); ++i) {
            atRest();
            tick();
        }
    } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no report of the slave shows \"SH\" under way"));
        for (int i = 0; i < bound + 4 && failed.isEmpty(); ++i) {
            burette("1 1");
            tick();
        }
        QVERIFY(sent().count("SH") > bound / 4);
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QString("The stop failed: the burette does not report it stopped."));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
}

QTEST_GUILESS_MAIN(TestBuretteController)
#include "tst_burettecontroller.moc"
