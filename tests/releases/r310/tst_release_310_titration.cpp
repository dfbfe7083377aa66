// A titration of release 3.1.0 whose dose the burette cannot send at all: the run ends as at
// its maximum volume instead of waiting for a dose that was never made.
#include "algorithmtestkit.h"
#include "burettecontroller.h"
#include "metercontroller.h"
#include "mspcontroller.h"
#include "sandboxfixture.h"
#include "serialport.h"
#include "titrationcontrollerbase.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Steps a titration controller, burette and meter by hand over an in-memory buffer used as the
// serial device, with a data manager that reports a burette size of 0. The test advances the
// replayed clock and calls execute() itself, titration first and then burette. Signal spies and
// the bytes left in the buffer decide the result.
class NoBuretteDataManager : public FakeDataManager
{
public:
    int size = 0;
    int buretteSize() const override { return size; }
};
} // namespace

class TestRelease310Titration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DoseTimer::setSource(&Replay::source); }
    void doseWithNothingSentEndsTheRun();
};

void TestRelease310Titration::doseWithNothingSentEndsTheRun()
{
    SandboxFixture sandbox;
    QVERIFY(sandbox.isValid());
    NoBuretteDataManager dm;
    dm.technique = 1;
    dm.maxVolume = 10;
    dm.setDeviceMode(QStringLiteral("Titration"));
    Replay::now() = 0;
    auto *link = new mspController;
    // Owned by link, so deleting link frees it; its bytes must be read before that.
    auto *wire = new QBuffer(link);
    wire->open(QIODevice::ReadWrite);
    link->msp->setDevice(wire);
    auto *bc = new BuretteController(link, link);
    auto *mc = new MeterController(link, link);
    auto *tc = new TitrationControllerBase(link, bc, mc, link);
    QSignalSpy completed(tc, &TitrationController::titrationCompletedSignal);
    QSignalSpy notification(tc, &TitrationController::titrationNotification);
    QSignalSpy doseDone(bc, &BuretteController::backendDispenseCompleted);
    tc->startTitration();
    // At most 400 steps of 250, so the clock stops at 100000; a run that never completes leaves
    // the loop and fails the count below.
    for (int i = 0; i < 400 && completed.isEmpty(); ++i) {
        Replay::now() += 250;
        tc->execute(long(Replay::now()), -120.0);
        bc->execute();
    }
    QCOMPARE(completed.count(), 1);
    QCOMPARE(notification.count(), 1);
    QCOMPARE(notification.first().first().toBool(), true); // as at the maximum volume
    QCOMPARE(doseDone.count(), 0);
    // Together with the empty doseDone spy, this shows the run did not end through a dose that was
    // sent.
    QVERIFY(!QString::fromLatin1(wire->data()).contains(QStringLiteral("BDS")));
    delete tc;
    delete link;
}

QTEST_GUILESS_MAIN(TestRelease310Titration)
#include "tst_release_310_titration.moc"
