// The burette controller against the simulated slave on a real pseudo-terminal: what reaches the
// slave while its burette moves.
#include "burettecontroller.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"
#include "slavesimharness.h"
#include "testdatamanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// The link and the burette controller on the slave, with spies on how the controller's motions
// end.
struct OnSlave
{
    mspController link;
    BuretteController bc{&link};
    QSignalSpy dispensed{&bc, &BuretteController::qmlDispenseCompleted};
    QSignalSpy flushed{&bc, &BuretteController::signal_flushComplete};
    QSignalSpy homed{&bc, &BuretteController::titrationHomeReached};
    QSignalSpy dosed{&bc, &BuretteController::backendDispenseCompleted};
    QSignalSpy failed{&bc, &BuretteController::motionFailed};
    QSignalSpy homeFailed{&bc, &BuretteController::titrationHomeFailed};
    QSignalSpy doseFailed{&bc, &BuretteController::titrationDoseFailed};
};

// A point of a test on the slave: the mark in its transcript and what its burette had delivered
// so far, to tell what came after.
struct SlavePoint
{
    explicit SlavePoint(const SlaveSimHarness &slave)
        : sim(slave), dosedUl(dosedNow()), wasteUl(wasteNow()), mark(slave.mark())
    {
    }
    // uL dosed, run to waste, and both, since the point.
    double dosedSince() const { return dosedNow() - dosedUl; }
    double wasteSince() const { return wasteNow() - wasteUl; }
    double movedSince() const { return dosedSince() + wasteSince(); }

    const SlaveSimHarness &sim;
    const double dosedUl;
    const double wasteUl;
    const int mark;

private:
    double dosedNow() const { return sim.state("dosed_ul").toDouble(); }
    double wasteNow() const { return sim.state("waste_ul").toDouble(); }
};
} // namespace

class TestBuretteOnSlave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void settingsAskedWhileTheBuretteMoves_data();
    void settingsAskedWhileTheBuretteMoves();
    void commandLostOnTheWay_data();
    void commandLostOnTheWay();
    void stopLostOnTheWay_data();
    void stopLostOnTheWay();
    void stopLostWhileNothingAnswers_data();
    void stopLostWhileNothingAnswers();
    void busyFlagThatComesLate_data();
    void busyFlagThatComesLate();

private:
    // The slave reset, its burette's pace set (a whole burette dosed in doseTime s, a stroke in
    // strokeTime s, before the time scale of 40: by default doses of 5 s a burette, strokes of
    // 2 s), its clock going on from clockMs unless that is negative; then the link and the
    // controller made on it and up. Null when that failed, the test failed with it.
    std::unique_ptr<OnSlave> onSlave(int doseTime = 200, int strokeTime = 80, qint64 clockMs = -1);
    void prepareTheSlave(int doseTime, int strokeTime, qint64 clockMs);
    // Until probe data comes, the slave holds the burette size and the controller is ready.
    void waitForTheLink(OnSlave &s);

    SandboxFixture *m_sandbox = nullptr;
    TestDataManager *m_dm = nullptr;
    SlaveSimHarness *m_sim = nullptr;
};

void TestBuretteOnSlave::initTestCase()
{
    m_sandbox = new SandboxFixture;
    QVERIFY(m_sandbox->isValid());
    m_dm = new TestDataManager;
    m_dm->buretteSizeMl = 20; // not the slave's power-up size
    m_sim = new SlaveSimHarness(m_sandbox->root());
    QVERIFY(m_sim->start({"--time-scale", "40", "--model", "flat mv=25", "--seed", "7"}));
}

void TestBuretteOnSlave::cleanupTestCase()
{
    delete m_sim;
    delete m_sandbox;
}

std::unique_ptr<OnSlave> TestBuretteOnSlave::onSlave(int doseTime, int strokeTime, qint64 clockMs)
{
    prepareTheSlave(doseTime, strokeTime, clockMs);
    if (QTest::currentTestFailed())
        return nullptr;
    auto s = std::make_unique<OnSlave>();
    waitForTheLink(*s);
    if (QTest::currentTestFailed())
        return nullptr;
    return s;
}

void TestBuretteOnSlave::prepareTheSlave(int doseTime, int strokeTime, qint64 clockMs)
{
    QCOMPARE(m_sim->control("reset"), QString("OK"));
    if (clockMs >= 0)
        QVERIFY(m_sim->control(QStringLiteral("clock %1").arg(clockMs)).startsWith("OK"));
    QCOMPARE(m_sim->control(QStringLiteral("set dose-time %1").arg(doseTime)), QString("OK"));
    QCOMPARE(m_sim->control(QStringLiteral("set stroke-time %1").arg(strokeTime)), QString("OK"));
}

void TestBuretteOnSlave::waitForTheLink(OnSlave &s)
{
    QSignalSpy samples(&s.link, &mspController::mspNewDataSignal);
    QTRY_VERIFY_WITH_TIMEOUT(samples.count() >= 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("capacity_ml"), QString("20"), 10000);
    QTRY_COMPARE(s.bc.state(), int(BuretteController::BURETTE_READY));
}

// The slave is asked for its settings again (a reset the clock could not tell) while a motion
// runs: its burette size ("BSS", "BSG") goes to it only once the burette is at rest, and then
// it goes. At rest it goes at once.
void TestBuretteOnSlave::settingsAskedWhileTheBuretteMoves_data()
{
    QTest::addColumn<QString>("motion");
    QTest::newRow("manual dose") << "dose";
    QTest::newRow("rinse") << "rinse";
    QTest::newRow("titration dose") << "titration";
    QTest::newRow("at rest") << "none";
}

void TestBuretteOnSlave::settingsAskedWhileTheBuretteMoves()
{
    QFETCH(QString, motion);
    const auto s = onSlave();
    if (!s)
        return;
    QSignalSpy *end = nullptr;
    if (motion == "dose") {
        s->bc.dispense_manual_ul(4000);
        end = &s->dispensed;
    } else if (motion == "rinse") {
        s->bc.flush();
        end = &s->flushed;
    } else if (motion == "titration") {
        s->bc.dispense_ul(4000);
        end = &s->dosed;
    }
    if (end)
        QTRY_COMPARE(m_sim->state("busy"), QString("1"));
    const int mark = m_sim->mark();
    emit s->link.slaveSettingsWanted();
    if (end)
        QTRY_COMPARE_WITH_TIMEOUT(end->count(), 1, 30000);
    const auto sizes = [&] { return m_sim->commandsSince(mark).filter(QRegularExpression("^BS[SG]")); };
    QTRY_VERIFY_WITH_TIMEOUT(sizes().size() >= 2, 10000);
    QCOMPARE(sizes().mid(0, 2), QStringList({"BSS 20", "BSG"}));

    // The transcript from the ask on: moving from a motion command until the slave reports the
    // burette at rest ("BBG 0 ...") or, for a dose, the dose done (field 5 of "MG").
    bool moving = end != nullptr;
    QString last = motion == "rinse" ? "BES" : "BDS";
    for (const SlaveSimHarness::Line &l : m_sim->since(mark)) {
        const QStringList w = l.text.split(' ', Qt::SkipEmptyParts);
        const QString key = w.value(0);
        if (l.kind == "RX" && (key == "BDS" || key == "BES" || key == "BHS" || key == "SH")) {
            moving = true;
            last = key;
        } else if (l.kind == "TX" && key == "BBG" && w.value(1) == "0") {
            moving = false;
        } else if (l.kind == "TX" && key == "MG" && last == "BDS" && w.value(5) == "1") {
            moving = false;
        } else if (l.kind == "RX" && (key == "BSS" || key == "BSG")) {
            QVERIFY2(!moving, qPrintable(QStringLiteral("%1 while the burette moves").arg(l.text)));
        }
    }
    QCOMPARE(m_sim->state("capacity_ml"), QString("20"));
}

// A motion command lost on the way (the slave never reads it): the slave's reports show the
// burette at rest at load after it, so it goes again, once; a homing lost is homed again. Each
// motion ends as it would have, and the slave delivers the dose once.
void TestBuretteOnSlave::commandLostOnTheWay_data()
{
    QTest::addColumn<QString>("motion");
    QTest::addColumn<QString>("lost"); // the keyword of the command lost
    QTest::addColumn<QStringList>("motions"); // what reached the slave
    QTest::newRow("manual dose") << "dose" << "BDS" << QStringList{"BDS 4000", "BHS"};
    QTest::newRow("the refill after a dose") << "dose" << "BHS" << QStringList{"BDS 4000", "SH"};
    // Its position not known yet: homed first.
    QTest::newRow("rinse stroke") << "rinse" << "BES" << QStringList{"BHS", "BES", "BHS"};
    QTest::newRow("titration dose after the homing") << "titration" << "BDS" << QStringList{"BHS", "BDS 4000"};
    QTest::newRow("continuous dispense") << "continuous" << "BES" << QStringList{"BES", "SH"};
}

void TestBuretteOnSlave::commandLostOnTheWay()
{
    QFETCH(QString, motion);
    QFETCH(QString, lost);
    QFETCH(QStringList, motions);
    const auto s = onSlave();
    if (!s)
        return;
    const SlavePoint before(*m_sim);
    QCOMPARE(m_sim->control("fault lose " + lost), QString("OK"));
    if (motion == "dose") {
        s->bc.dispense_manual_ul(4000);
        QTRY_COMPARE_WITH_TIMEOUT(s->dispensed.count(), 1, 30000);
    } else if (motion == "rinse") {
        s->bc.flush();
        QTRY_COMPARE_WITH_TIMEOUT(s->flushed.count(), 1, 30000);
    } else if (motion == "titration") {
        s->bc.homeForTitration();
        QTRY_COMPARE_WITH_TIMEOUT(s->homed.count(), 1, 30000);
        s->bc.dispense_ul(4000);
        QTRY_COMPARE_WITH_TIMEOUT(s->dosed.count(), 1, 30000);
    } else {
        s->bc.startManualContinuousDispense();
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("busy"), QString("1"), 10000);
        s->bc.stopManualDispense();
        QTRY_COMPARE_WITH_TIMEOUT(s->dispensed.count(), 1, 30000);
    }
    QCOMPARE(s->failed.count(), 0);
    const QList<SlaveSimHarness::Line> lines = m_sim->since(before.mark);
    const bool lostOne = std::any_of(lines.cbegin(), lines.cend(), [&](const SlaveSimHarness::Line &l) {
        return l.kind == "EV" && l.text.startsWith("lost: " + lost);
    });
    QVERIFY(lostOne);
    QCOMPARE(m_sim->buretteMotionsSince(before.mark), motions);
    if (motion == "dose" || motion == "titration")
        QCOMPARE(before.dosedSince(), 4000.0);
    if (motion == "rinse")
        QCOMPARE(before.wasteSince(), 20000.0);
}

// A stop ("SH") lost on the way, once, twice or four times in a row, while the burette doses or
// empties: the busy reports after it cannot tell its homing from the motion going on, so it goes
// again at once until the burette is at rest at load. The motion stops soon after it was asked
// to: a dose of 10 mL stopped after 1 mL does not dose 10 mL, a continuous dispense does not empty
// the burette, a titration's dose stops; each motion ends as after a stop read at once.
void TestBuretteOnSlave::stopLostOnTheWay_data()
{
    QTest::addColumn<QString>("motion");
    QTest::addColumn<int>("lost");
    for (const char *motion : {"dose", "continuous", "titration"}) {
        for (int lost : {1, 2, 4})
            QTest::addRow("%s, lost %d", motion, lost) << motion << lost;
    }
}

void TestBuretteOnSlave::stopLostOnTheWay()
{
    QFETCH(QString, motion);
    QFETCH(int, lost);
    // A whole burette in 20 s, a stroke of it in 10 s.
    const auto s = onSlave(800, 400);
    if (!s)
        return;
    if (motion == "titration") {
        s->bc.homeForTitration();
        QTRY_COMPARE_WITH_TIMEOUT(s->homed.count(), 1, 30000);
    }
    const SlavePoint before(*m_sim);
    if (motion == "dose")
        s->bc.dispense_manual_ul(10000);
    else if (motion == "titration")
        s->bc.dispense_ul(10000);
    else
        s->bc.startManualContinuousDispense();
    QTRY_VERIFY_WITH_TIMEOUT(before.movedSince() >= 1000, 10000);
    QCOMPARE(m_sim->control(QStringLiteral("fault lose SH %1").arg(lost)), QString("OK"));
    const double atStop = before.movedSince();
    if (motion == "titration")
        s->bc.stopTitration();
    else
        s->bc.stopManualDispense();
    QTRY_VERIFY_WITH_TIMEOUT(s->bc.state() == BuretteController::BURETTE_IDLE, 30000);
    QCOMPARE(m_sim->state("position"), QString("2"));
    QCOMPARE(m_sim->state("busy"), QString("0"));
    // Half a second between the sends of the stop, and a loaded machine.
    const double atEnd = before.movedSince();
    QVERIFY2(atEnd < atStop + 1000.0 * (lost + 2), qPrintable(QStringLiteral("%1 uL at the stop, %2 at the end").arg(atStop).arg(atEnd)));
    const QStringList motions = m_sim->buretteMotionsSince(before.mark);
    const QList<SlaveSimHarness::Line> lines = m_sim->since(before.mark);
    const int lostStops = int(std::count_if(lines.cbegin(), lines.cend(), [](const SlaveSimHarness::Line &l) {
        return l.kind == "EV" && l.text.startsWith("lost: SH");
    }));
    QCOMPARE(lostStops, lost);
    QVERIFY2(motions.count("SH") >= 1, qPrintable(motions.join(",")));
    QVERIFY2(!motions.contains("BHS"), qPrintable(motions.join(",")));
    QCOMPARE(s->failed.count() + s->homeFailed.count(), 0);
    QCOMPARE(s->dispensed.count(), motion == "titration" ? 0 : 1);
}

// A stop lost three times in a row while the answers are muted for 1 s, and 3 s late after:
// no report comes to show the motion going on, and yet the stop goes again on each step, so the
// motion stops within a step or two of the stop, not seconds after it; the reports asked after
// its first "SH", late as they are, show it stopped at load, and the motion ends as after a stop
// read at once.
void TestBuretteOnSlave::stopLostWhileNothingAnswers_data()
{
    QTest::addColumn<QString>("motion");
    QTest::newRow("dose") << "dose";
    QTest::newRow("continuous") << "continuous";
}

void TestBuretteOnSlave::stopLostWhileNothingAnswers()
{
    QFETCH(QString, motion);
    // A slave that has counted for ten minutes: a gap of 4 s in its answers is no restart. A
    // whole burette in 20 s, a stroke of it in 10 s: 2 mL a second.
    const auto s = onSlave(800, 400, 600000);
    if (!s)
        return;
    const SlavePoint before(*m_sim);
    if (motion == "dose")
        s->bc.dispense_manual_ul(19000);
    else
        s->bc.startManualContinuousDispense();
    QTRY_VERIFY_WITH_TIMEOUT(before.movedSince() >= 1000, 10000);
    QCOMPARE(m_sim->control("fault lose SH 3"), QString("OK"));
    QCOMPARE(m_sim->control("fault mute on"), QString("OK"));
    const double atStop = before.movedSince();
    QElapsedTimer sinceStop;
    sinceStop.start();
    s->bc.stopManualDispense();
    QTRY_VERIFY_WITH_TIMEOUT(sinceStop.elapsed() >= 1000, 2000);
    QCOMPARE(m_sim->control("set answer-delay 3000"), QString("OK"));
    QCOMPARE(m_sim->control("fault mute off"), QString("OK"));
    QTRY_VERIFY_WITH_TIMEOUT(s->bc.state() == BuretteController::BURETTE_IDLE, 30000);
    QCOMPARE(m_sim->control("set answer-delay 0"), QString("OK"));
    // None of this link's answers is left for the next.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("queued"), QString("0"), 10000);
    QCOMPARE(m_sim->state("position"), QString("2"));
    QCOMPARE(m_sim->state("busy"), QString("0"));
    // The fourth "SH" goes six steps after the first (every other step): 3 mL, and a loaded
    // machine.
    const double atEnd = before.movedSince();
    QVERIFY2(atEnd < atStop + 5000.0, qPrintable(QStringLiteral("%1 uL at the stop, %2 at the end").arg(atStop).arg(atEnd)));
    QCOMPARE(s->failed.count(), 0);
    QCOMPARE(s->dispensed.count(), 1);
}

// A slave whose busy flag rises a while after it takes a motion (the drive's start-up): the
// burette state written with the command finds it at rest at load. That is no proof of a command
// lost: only one asked after the longest start-up is. Each motion goes once, none is refused
// "CIP", the dose is delivered once.
void TestBuretteOnSlave::busyFlagThatComesLate_data()
{
    QTest::addColumn<QString>("motion");
    QTest::addColumn<int>("startUpMs");
    QTest::addColumn<QStringList>("motions"); // what reached the slave
    for (int ms : {100, 300}) {
        QTest::addRow("manual dose, %d ms", ms) << "dose" << ms << QStringList{"BDS 4000", "BHS"};
        QTest::addRow("titration dose, %d ms", ms) << "titration" << ms << QStringList{"BDS 4000"};
        // Its position not known yet: homed first.
        QTest::addRow("rinse, %d ms", ms) << "rinse" << ms << QStringList{"BHS", "BES", "BHS"};
    }
}

void TestBuretteOnSlave::busyFlagThatComesLate()
{
    QFETCH(QString, motion);
    QFETCH(int, startUpMs);
    QFETCH(QStringList, motions);
    const auto s = onSlave();
    if (!s)
        return;
    QCOMPARE(m_sim->control(QStringLiteral("set start-up %1").arg(startUpMs)), QString("OK"));
    const SlavePoint before(*m_sim);
    if (motion == "dose") {
        s->bc.dispense_manual_ul(4000);
        QTRY_COMPARE_WITH_TIMEOUT(s->dispensed.count() + s->failed.count(), 1, 30000);
    } else if (motion == "titration") {
        s->bc.dispense_ul(4000);
        QTRY_COMPARE_WITH_TIMEOUT(s->dosed.count() + s->doseFailed.count(), 1, 30000);
    } else {
        s->bc.flush();
        QTRY_COMPARE_WITH_TIMEOUT(s->flushed.count() + s->failed.count(), 1, 30000);
    }
    QCOMPARE(m_sim->control("set start-up 0"), QString("OK"));
    QCOMPARE(s->failed.count() + s->doseFailed.count(), 0);
    QCOMPARE(m_sim->buretteMotionsSince(before.mark), motions);
    const QList<SlaveSimHarness::Line> lines = m_sim->since(before.mark);
    QVERIFY(std::none_of(lines.cbegin(), lines.cend(), [](const SlaveSimHarness::Line &l) { return l.text.contains("CIP"); }));
    if (motion != "rinse")
        QCOMPARE(before.dosedSince(), 4000.0);
}

QTEST_GUILESS_MAIN(TestBuretteOnSlave)
#include "tst_buretteonslave.moc"
