// The titration controller and its facade on a recorded wire, with a data manager whose method
// the test sets: the run's sample loop and dosing, a stop between a dose and its completion, the
// start road's refusals, homing and pre-stir, manual dispensing, and the replay of recorded data.
#include "algorithmtestkit.h"
#include "burettecontroller.h"
#include "clock.h"
#include "metercontroller.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"
#include "serialport.h"
#include "titrationcontrollerbase.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

class TestTitrationController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void algorithmStartsAtTheFourthSample();
    void stopBetweenDoseAndSampleLeavesTheNextRunDosing();
    void doseNoReportShowsStopsTheRun();
    void startRefusesAMethodItCannotRun_data();
    void startRefusesAMethodItCannotRun();
    void homingThenStirrerThenPreStir_data();
    void homingThenStirrerThenPreStir();
    void stopDuringPreStirStartsNothing();
    void startWhoseBuretteNeverReachesLoad_data();
    void startWhoseBuretteNeverReachesLoad();
    void failedEndHomingIsTold();
    void startDuringTheReturnHomeHomesFirst();
    void manualDispense_data();
    void manualDispense();
    void replayOfRecordedData();
    void silentSlaveIsReported();
    void rinseCycles();
    void stirrer();

private:
    QStringList sent();
    // A step of the burette controller, 250 ms after the one before.
    void step()
    {
        Clock::advanceSteadyMs(250);
        m_bc->execute();
    }
    void answer(const QByteArray &text) { m_link->port()->receiveChunk(text); }
    // One slave sample 250 ms after the last.
    void sample(double mV)
    {
        Replay::now() += 250;
        m_tc->execute(long(Replay::now()), mV);
    }
    // Samples until a dose goes out on the wire; its text, or empty after `limit` samples.
    QString sampleUntilDose(int limit);

    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<FakeDataManager> m_dm;
    mspController *m_link = nullptr;
    QBuffer *m_wire = nullptr;
    qint64 m_read = 0;
    BuretteController *m_bc = nullptr;
    MeterController *m_mc = nullptr;
    TitrationControllerBase *m_tc = nullptr;
};

void TestTitrationController::initTestCase()
{
    DoseTimer::setSource(&Replay::source);
}

void TestTitrationController::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    m_dm = std::make_unique<FakeDataManager>();
    m_dm->technique = 1;
    m_dm->maxVolume = 10;
    m_dm->setDeviceMode(QStringLiteral("Titration"));
    Replay::now() = 0;
    Clock::setSteadyMs(1000000); // each step of the burette 250 ms on (step())
    m_link = new mspController;
    m_wire = new QBuffer(m_link);
    m_wire->open(QIODevice::ReadWrite);
    m_link->msp->setDevice(m_wire);
    m_read = 0;
    m_bc = new BuretteController(m_link, m_link);
    m_mc = new MeterController(m_link, m_link);
    m_tc = new TitrationControllerBase(m_link, m_bc, m_mc, m_link);
    answer("BSG 10\r");
    sent();
}

void TestTitrationController::cleanup()
{
    Clock::releaseSteady();
    delete m_tc; // before the link it listens to
    m_tc = nullptr;
    delete m_link;
    m_link = nullptr;
    m_dm.reset();
    m_sandbox.reset();
}

QStringList TestTitrationController::sent()
{
    const QByteArray all = m_wire->data();
    const QByteArray fresh = all.mid(int(m_read));
    m_read = all.size();
    QStringList lines;
    for (const QString &line : QString::fromLatin1(fresh).split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                               Qt::SkipEmptyParts)) {
        if (line != QLatin1String("MG"))
            lines << line;
    }
    return lines;
}

QString TestTitrationController::sampleUntilDose(int limit)
{
    for (int i = 0; i < limit; ++i) {
        sample(-120.0);
        for (const QString &line : sent()) {
            if (line.startsWith(QLatin1String("BDS")))
                return line;
        }
    }
    return QString();
}

void TestTitrationController::algorithmStartsAtTheFourthSample()
{
    m_tc->startTitration();
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_START));
    QVERIFY(m_tc->algorithm());
    for (int i = 0; i < 3; ++i)
        sample(-120.0);
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_START));
    sample(-120.0);
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_RUN));
    m_tc->stopTitration();
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
    QVERIFY(!m_tc->algorithm());
    QVERIFY(sent().contains(QStringLiteral("SH")));
}

void TestTitrationController::stopBetweenDoseAndSampleLeavesTheNextRunDosing()
{
    m_tc->startTitration();
    QVERIFY(!sampleUntilDose(400).isEmpty());
    QVERIFY(m_tc->isWaitingForDispense());
    // Stopped before the dose's completion reached the controller.
    m_tc->stopTitration();
    QVERIFY(!m_tc->isWaitingForDispense());
    // The burette comes to rest at its load position (which clears dispense-in-progress).
    m_dm->setDispenseInProgress(false);
    m_tc->startTitration();
    QVERIFY2(!sampleUntilDose(400).isEmpty(), "the next run never doses");
    m_tc->stopTitration();
}

// A dose the slave never read: every answer whole and on time, the burette at rest away from
// load and the done flag 0 as before it. The run does not wait for ever: after the bound it
// stops as a refused dose does, with the reason for the run screen, and the burette goes home.
void TestTitrationController::doseNoReportShowsStopsTheRun()
{
    QSignalSpy stopped(m_tc, &TitrationControllerBase::runStopped);
    m_tc->startTitration();
    const QString dose = sampleUntilDose(400);
    QVERIFY(!dose.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no report of the slave shows \"BDS .*\" under way"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("titration dose ended"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Titration stopped"));
    long stamp = long(Replay::now());
    for (int i = 0; i <= BuretteController::ShownWithinMs / 250 && stopped.isEmpty(); ++i) {
        for (int n = m_link->msp->requests().waiting(RequestsInFlight::Burette); n > 0; --n)
            answer("BBG 0 1\r");
        m_link->msp->queryProbeData();
        stamp += 250;
        answer(QStringLiteral("MG -120 25 0 %1 0 0 -120 0 0 0\r").arg(stamp).toLatin1());
        step();
    }
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toString(), QStringLiteral("The dose failed: the burette does not report it under way."));
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
    QVERIFY(!m_tc->isRunActive());
    const QStringList out = sent();
    QCOMPARE(out.count(dose), 0); // never sent again
    QVERIFY(out.contains(QStringLiteral("SH")));
    QVERIFY(!m_dm->getDispenseInProgress());
}

void TestTitrationController::startRefusesAMethodItCannotRun_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<float>("maxVolume");
    QTest::addColumn<int>("endPoints");
    QTest::newRow("no device mode") << QString() << 10.0f << 1;
    QTest::newRow("measurement mode") << QStringLiteral("Measurement") << 10.0f << 1;
    QTest::newRow("no maximum volume") << QStringLiteral("Titration") << 0.0f << 1;
    QTest::newRow("maximum not a number") << QStringLiteral("Titration") << std::numeric_limits<float>::quiet_NaN() << 1;
    QTest::newRow("no end point") << QStringLiteral("Standardization") << 10.0f << 0;
}

void TestTitrationController::startRefusesAMethodItCannotRun()
{
    QFETCH(QString, mode);
    QFETCH(float, maxVolume);
    QFETCH(int, endPoints);
    m_dm->setDeviceMode(mode);
    m_dm->maxVolume = maxVolume;
    m_dm->noOfEndpoints = endPoints;
    QSignalSpy refused(m_tc, &TitrationControllerBase::titrationRefused);
    m_tc->qmlStartTitration();
    QCOMPARE(refused.count(), 1);
    QVERIFY(!refused.at(0).at(0).toString().isEmpty());
    QVERIFY(sent().isEmpty());
    QVERIFY(!m_tc->isPreStirring());
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
}

void TestTitrationController::homingThenStirrerThenPreStir_data()
{
    QTest::addColumn<float>("preStir");
    QTest::addColumn<int>("interval");
    QTest::newRow("none") << 0.0f << 2000;
    QTest::newRow("12.5 s") << 12.5f << 14500;
}

void TestTitrationController::homingThenStirrerThenPreStir()
{
    QFETCH(float, preStir);
    QFETCH(int, interval);
    m_dm->preStir = preStir;
    m_tc->qmlStartTitration();
    // The driver has no position yet: the burette is homed first.
    QCOMPARE(sent(), QStringList({"BHS", "BBG"}));
    QVERIFY(!m_tc->isPreStirring());
    QVERIFY(m_tc->isRunActive());
    answer("BBG 0 2\r");
    step();
    QVERIFY(sent().contains(QStringLiteral("SSS 0")));
    QVERIFY(m_dm->qmlStirrerState());
    QVERIFY(m_tc->isPreStirring());
    QCOMPARE(m_tc->preStirInterval(), interval);
    m_tc->qmlStopTitration();
}

void TestTitrationController::stopDuringPreStirStartsNothing()
{
    answer("BBG 0 2\r");
    m_tc->qmlStartTitration();
    QVERIFY(m_tc->isPreStirring());
    sent();
    m_tc->qmlStopTitration();
    QVERIFY(!m_tc->isPreStirring());
    QVERIFY(m_dm->getTitrationCancelled());
    QVERIFY(!m_dm->qmlStirrerState());
    const QStringList stop = sent();
    QVERIFY(stop.contains(QStringLiteral("SSS 0")));
    QVERIFY(stop.contains(QStringLiteral("SH")));
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
    // A home wait still pending ends at the load position without starting the stirrer.
    m_tc->waitForTitrationAtHome();
    QVERIFY(!m_tc->isPreStirring());
    QVERIFY(!sent().contains(QStringLiteral("SSS 0")));
}

// The burette at rest away from load after each homing of the start: homed again as every
// motion is; after the last retry the run ends unstarted with its reason, nothing of it left
// running (no stirrer, no pre-stir, no run), nothing sent after it, and a manual dose goes.
void TestTitrationController::startWhoseBuretteNeverReachesLoad_data()
{
    QTest::addColumn<int>("notAtLoad"); // the homings that end away from load
    QTest::newRow("at load when homed again") << 1;
    QTest::newRow("at load on the last try") << BuretteController::HomingRetries;
    QTest::newRow("never at load") << BuretteController::HomingRetries + 1;
}

void TestTitrationController::startWhoseBuretteNeverReachesLoad()
{
    QFETCH(int, notAtLoad);
    QSignalSpy unstarted(m_tc, &TitrationControllerBase::runNotStarted);
    m_tc->qmlStartTitration();
    QStringList homings;
    for (int i = 0; i < 40 && unstarted.isEmpty() && !m_tc->isPreStirring(); ++i) {
        homings += sent().filter(QRegularExpression(QStringLiteral("^(BHS|SH)$")));
        answer(homings.size() > notAtLoad ? "BBG 0 2\r" : "BBG 0 1\r");
        step();
    }
    const bool reached = notAtLoad <= BuretteController::HomingRetries;
    QCOMPARE(homings.size(), qMin(notAtLoad, BuretteController::HomingRetries) + 1);
    QCOMPARE(homings.first(), QStringLiteral("BHS"));
    QCOMPARE(m_tc->isPreStirring(), reached);
    if (reached) {
        QCOMPARE(unstarted.count(), 0);
        QVERIFY(m_dm->qmlStirrerState());
        m_tc->qmlStopTitration();
        return;
    }
    QCOMPARE(unstarted.count(), 1);
    QCOMPARE(unstarted.at(0).at(0).toString(),
             QStringLiteral("The titration could not start: the burette does not report its load position."));
    QVERIFY(!m_tc->isRunActive());
    QVERIFY(!m_dm->qmlStirrerState());
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
    for (int i = 0; i < 8; ++i)
        step();
    QVERIFY(sent().filter(QRegularExpression(QStringLiteral("^(BHS|SH|SSS.*|BDS.*)$"))).isEmpty());
    QCOMPARE(unstarted.count(), 1);
    QVERIFY(m_tc->qmlStartDispense(0.5f));
    QVERIFY(sent().contains(QStringLiteral("BDS 500")));
}

// The return home after a run that never reports load: the run's page hears it, the burette
// page's dispense failure does not come.
void TestTitrationController::failedEndHomingIsTold()
{
    answer("BBG 0 2\r");
    m_tc->qmlStartTitration();
    QVERIFY(m_tc->isPreStirring());
    QSignalSpy endFailed(m_tc, &TitrationControllerBase::endHomingFailed);
    QSignalSpy dispenseFailed(m_tc, &TitrationControllerBase::dispenseFailed);
    m_tc->qmlStopTitration();
    int homings = 0;
    for (int i = 0; i < 40 && endFailed.isEmpty(); ++i) {
        homings += sent().filter(QRegularExpression(QStringLiteral("^SH$"))).size();
        answer("BBG 0 1\r");
        step();
    }
    QCOMPARE(homings, BuretteController::HomingRetries + 1);
    QCOMPARE(endFailed.count(), 1);
    // Told as what it is: no refill was asked.
    QCOMPARE(endFailed.at(0).at(0).toString(),
             QStringLiteral("The return home failed: the burette does not report its load position."));
    QCOMPARE(dispenseFailed.count(), 0);
    QCOMPARE(m_bc->state(), int(BuretteController::BURETTE_IDLE));
}

// The next cycle started while the return home of the one before is still under way (the slave
// last said the burette was at load, before that cycle dosed): the burette is homed first, and
// the pre-stir waits for it.
void TestTitrationController::startDuringTheReturnHomeHomesFirst()
{
    answer("BBG 0 2\r");
    m_tc->qmlStartTitration();
    QVERIFY(m_tc->isPreStirring());
    m_tc->qmlStopTitration();
    sent();
    QVERIFY(m_link->msp->isBuretteAtLoad()); // as last reported
    m_tc->qmlStartTitration();
    QCOMPARE(sent().filter(QRegularExpression(QStringLiteral("^(BHS|SH)$"))), QStringList({"BHS"}));
    QVERIFY(!m_tc->isPreStirring());
    for (int waiting = m_link->msp->requests().waiting(RequestsInFlight::Burette); waiting > 0; --waiting)
        answer("BBG 0 2\r");
    step();
    QVERIFY(m_tc->isPreStirring());
    m_tc->qmlStopTitration();
}

void TestTitrationController::manualDispense_data()
{
    QTest::addColumn<float>("volumeMl");
    QTest::addColumn<QString>("command"); // empty: refused
    QTest::newRow("10.5 uL held below the half") << 0.0105f << QStringLiteral("BDS 10");
    QTest::newRow("1 mL") << 1.0f << QStringLiteral("BDS 1000");
    // Two-decimal presets of the burette page, held just below their value in single
    // precision: rounded to the nearest microlitre, never cut to the one below.
    QTest::newRow("8.03 mL") << 8.03f << QStringLiteral("BDS 8030");
    QTest::newRow("8.19 mL") << 8.19f << QStringLiteral("BDS 8190");
    QTest::newRow("0.29 mL") << 0.29f << QStringLiteral("BDS 290");
    QTest::newRow("2.50 mL") << 2.50f << QStringLiteral("BDS 2500");
    QTest::newRow("0.6 uL rounds up to 1") << 0.0006f << QStringLiteral("BDS 1");
    QTest::newRow("zero") << 0.0f << QString();
    QTest::newRow("below 1 uL") << 0.0004f << QString();
    QTest::newRow("negative") << -1.0f << QString();
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << QString();
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << QString();
}

void TestTitrationController::manualDispense()
{
    QFETCH(float, volumeMl);
    QFETCH(QString, command);
    QSignalSpy refused(m_tc, &TitrationControllerBase::dispenseRefused);
    const bool accepted = m_tc->qmlStartDispense(volumeMl);
    const QStringList out = sent();
    if (command.isEmpty()) {
        QVERIFY(!accepted);
        QCOMPARE(refused.count(), 1);
        QVERIFY(out.filter(QStringLiteral("BDS")).isEmpty());
        QVERIFY(!m_dm->getDispenseInProgress());
    } else {
        QVERIFY(accepted);
        QCOMPARE(refused.count(), 0);
        QCOMPARE(out.filter(QStringLiteral("BDS")), QStringList({command}));
    }
}

void TestTitrationController::replayOfRecordedData()
{
    const QString folder = m_sandbox->path(QStringLiteral("/var/Vantrel/log/simdata"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/data-001.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("volume,mV\n");
    for (int i = 0; i <= 12; ++i)
        file.write(QByteArray::number(i * 100.7) + "," + QByteArray::number(-120.5 + i * 4) + ",7\n");
    file.close();
    m_dm->maxVolume = 1.0f; // ends at the record of 1007 uL

    QSignalSpy points(m_tc, &TitrationController::signalNewGraphData);
    QSignalSpy completed(m_tc, &TitrationController::titrationCompletedSignal);
    connect(m_tc, &TitrationController::titrationCompletedSignal, m_tc, &TitrationControllerBase::qmlStopTitration);
    m_tc->qmlStartTitration();
    // No homing, stirrer or pre-stir for a replay.
    QVERIFY(sent().isEmpty());
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_START));
    for (int i = 0; i < 40 && completed.isEmpty(); ++i)
        m_tc->simTimerUpdate();
    QCOMPARE(completed.count(), 1);
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
    // The header line is skipped; volumes are truncated to whole microlitres.
    QVERIFY(points.count() >= 10);
    QCOMPARE(points.at(0).at(0).toFloat(), 0.0f);
    QCOMPARE(points.at(0).at(1).toFloat(), -120.5f);
    QCOMPARE(points.at(1).at(0).toFloat(), 100.0f);
    QCOMPARE(m_dm->millivolts(), points.last().at(1).toFloat());
    // Nothing went to the burette but the homing of the stop.
    QVERIFY(sent().filter(QStringLiteral("BDS")).isEmpty());
}

void TestTitrationController::silentSlaveIsReported()
{
    QSignalSpy missing(m_tc, &TitrationController::samplesMissing);
    m_tc->startTitration();
    for (int i = 0; i < 6; ++i)
        sample(-120.0);
    QVERIFY(missing.wait(TitrationController::sampleTimeoutMs() + 2000));
    QCOMPARE(missing.count(), 1);
    // The run still waits for the slave; a stop ends the reports.
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_RUN));
    m_tc->stopTitration();
    QVERIFY(!missing.wait(TitrationController::sampleTimeoutMs() + 500));
}

void TestTitrationController::rinseCycles()
{
    m_dm->setRinseCycles(3);
    QSignalSpy rinseDone(m_bc, &BuretteController::qmlRinseCompleted);
    QList<int> shown;
    connect(m_dm.get(), &DataManager::rinseCyclesChanged, this, [&] { shown << m_dm->rinseCycles(); });
    m_tc->qmlStartRinse();
    QVERIFY(m_tc->isRinsing());
    for (int i = 0; i < 3; ++i)
        emit m_bc->signal_flushComplete();
    QCOMPARE(shown, QList<int>({2, 1, 0, 3}));
    QCOMPARE(rinseDone.count(), 1);
    // A completed rinse is over: a later flush completion counts no cycle of it.
    QVERIFY(!m_tc->isRinsing());
    shown.clear();
    emit m_bc->signal_flushComplete();
    QVERIFY(shown.isEmpty());
    QCOMPARE(rinseDone.count(), 1);
    // A stopped rinse: later flush completions change nothing.
    shown.clear();
    m_tc->qmlStartRinse();
    emit m_bc->signal_flushComplete();
    m_tc->qmlStopRinse();
    QCOMPARE(m_dm->rinseCycles(), 3);
    shown.clear();
    emit m_bc->signal_flushComplete();
    QVERIFY(shown.isEmpty());
    QCOMPARE(m_dm->rinseCycles(), 3);
}

void TestTitrationController::stirrer()
{
    // A speed chosen with the stirrer off is kept and sent by the next start.
    m_tc->qmlSetStirSpeed(4);
    QVERIFY(sent().filter(QStringLiteral("SSS")).isEmpty());
    m_tc->qmlStartStirrer();
    QCOMPARE(sent().filter(QStringLiteral("SSS")), QStringList({"SSS 4"}));
    m_tc->qmlSetStirSpeed(2);
    QCOMPARE(sent().filter(QStringLiteral("SSS")), QStringList({"SSS 2"}));
    m_tc->qmlStopStirrer();
    QCOMPARE(sent().filter(QStringLiteral("SSS")), QStringList({"SSS 0"}));
    QCOMPARE(m_dm->qmlStirSpeed(), 2);
    QVERIFY(!m_dm->qmlStirrerState());
}

QTEST_GUILESS_MAIN(TestTitrationController)
#include "tst_titrationcontroller.moc"
