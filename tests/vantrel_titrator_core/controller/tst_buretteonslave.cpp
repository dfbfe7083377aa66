// The burette controller against the simulated slave on a real pseudo-terminal: what reaches the
// slave while its burette moves.
#include "burettecontroller.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"
#include "slavesimharness.h"
#include "testdatamanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestBuretteOnSlave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void settingsAskedWhileTheBuretteMoves_data();
    void settingsAskedWhileTheBuretteMoves();

private:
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
    // Doses of 5 s a burette, strokes of 2 s.
    QVERIFY(m_sim->start({"--time-scale", "40", "--model", "flat mv=25", "--seed", "7"}));
    QCOMPARE(m_sim->control("set dose-time 200"), QString("OK"));
    QCOMPARE(m_sim->control("set stroke-time 80"), QString("OK"));
}

void TestBuretteOnSlave::cleanupTestCase()
{
    delete m_sim;
    delete m_sandbox;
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
    QCOMPARE(m_sim->control("reset"), QString("OK"));
    mspController link;
    BuretteController bc(&link);
    QSignalSpy samples(&link, &mspController::mspNewDataSignal);
    QSignalSpy dispensed(&bc, &BuretteController::qmlDispenseCompleted);
    QSignalSpy flushed(&bc, &BuretteController::signal_flushComplete);
    QSignalSpy dosed(&bc, &BuretteController::backendDispenseCompleted);
    QTRY_VERIFY_WITH_TIMEOUT(samples.count() >= 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->state("capacity_ml"), QString("20"), 10000);
    QTRY_COMPARE(bc.state(), int(BuretteController::BURETTE_READY));
    QSignalSpy *end = nullptr;
    if (motion == "dose") {
        bc.dispense_manual_ul(4000);
        end = &dispensed;
    } else if (motion == "rinse") {
        bc.flush();
        end = &flushed;
    } else if (motion == "titration") {
        bc.dispense_ul(4000);
        end = &dosed;
    }
    if (end)
        QTRY_COMPARE(m_sim->state("busy"), QString("1"));
    const int mark = m_sim->mark();
    emit link.slaveSettingsWanted();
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

QTEST_GUILESS_MAIN(TestBuretteOnSlave)
#include "tst_buretteonslave.moc"
