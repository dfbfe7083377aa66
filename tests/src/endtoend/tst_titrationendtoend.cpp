// A titration from the back end against the simulated slave: 10 mL of 0.01 M strong acid
// titrated with 0.1 M strong base (equivalence at 1.000 mL), from the start road (homing,
// stirrer, pre-stir) through the doses and curve points to the results in the run record's
// cycle, stored in the database, and the titration log's begin, summary and end blocks.
#include "burettecontroller.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "endtoendfixture.h"
#include "logmanager.h"
#include "metercontroller.h"
#include "mspcontroller.h"
#include "platformroot.h"
#include "titrantsetupmodel.h"
#include "titrationalgorithmbase.h"
#include "titrationcontrollerbase.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

class TstTitrationEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void equivalencePointTitration();

private:
    EndToEndFixture m_fx;
    DataManagerBase *m_dm = nullptr;
    TitrationControllerBase *m_tc = nullptr;
};

void TstTitrationEndToEnd::initTestCase()
{
    QVERIFY(m_fx.start({"--time-scale", "40", "--model", "acid-base strong=0.01 titrant=0.1 v0=10",
                        "--noise", "0.005", "--seed", "3", "--unhomed"}));
    QCOMPARE(m_fx.sim().control("set tau 0.3"), QString("OK"));
    m_dm = m_fx.startup().dataManager();
    m_tc = m_fx.startup().titrationController();
    QVERIFY(m_tc);
    // The slave's identity and burette size arrive before a run starts.
    QTRY_VERIFY_WITH_TIMEOUT(m_dm->mspVersion() == QLatin1String("1.23"), 20000);
}

void TstTitrationEndToEnd::equivalencePointTitration()
{
    m_fx.setUpPhMethod("Equivalence Pt.", 0.7f); // pre-dose well before the equivalence point
    // The main window's handler stops the run inside the completion.
    bool resultsBeforeStop = false;
    QObject::connect(m_tc, &TitrationController::titrationCompletedSignal, m_tc, [&] {
        TitrationCycleModel *cycle = m_dm->titrationModel()->currentTitrationCycle();
        resultsBeforeStop = cycle && cycle->veqp() > 0;
        m_tc->qmlStopTitration();
    });
    QSignalSpy completed(m_tc, &TitrationController::titrationCompletedSignal);
    QSignalSpy points(m_tc, &TitrationControllerBase::newPoint);
    const int mark = m_fx.sim().mark();
    QElapsedTimer clock;
    clock.start();
    m_tc->qmlStartTitration();
    QVERIFY(completed.wait(90000) || completed.count() == 1);
    qInfo() << "titration took" << clock.elapsed() << "ms with" << points.count() << "curve points";
    QVERIFY(resultsBeforeStop);
    QCOMPARE(m_tc->state(), int(TitrationController::TITRATION_STATE_IDLE));
    QVERIFY(m_tc->algorithm() == nullptr);
    QVERIFY(points.count() > 5);

    // The slave saw the homing first, then the stirrer, doses and the end-of-titration homing.
    const QStringList commands = m_fx.sim().commandsSince(mark);
    QVERIFY2(commands.indexOf("BHS") >= 0, qPrintable(commands.join(' ')));
    QVERIFY(commands.indexOf(QRegularExpression("^SSS 4$")) > commands.indexOf("BHS"));
    QVERIFY(commands.indexOf(QRegularExpression("^BDS \\d+$")) > commands.indexOf(QRegularExpression("^SSS 4$")));
    qInfo() << commands.join(QLatin1Char(' '));
    QTRY_VERIFY(m_fx.sim().commandsSince(mark).contains("SH"));

    // The equivalence point: 1.000 mL; the doses near it are the smallest step of the method.
    const std::array<double, 3> ul = m_dm->getResultArray();
    TitrationCycleModel *cycle = m_dm->titrationModel()->currentTitrationCycle();
    QVERIFY(cycle);
    qInfo() << "end point" << ul[0] << "uL, cycle veqp" << cycle->veqp() << "mL, result" << cycle->calCon();
    QVERIFY2(qAbs(cycle->veqp() - 1.0) <= 0.03, qPrintable(QString::number(cycle->veqp())));
    QVERIFY2(qAbs(cycle->calCon() - 0.01) <= 0.0003, qPrintable(QString::number(cycle->calCon())));
    QVERIFY(!cycle->initialpH().isEmpty());
    QVERIFY2(qAbs(cycle->initialpH().toDouble() - 2.0) < 0.1, qPrintable(cycle->initialpH()));

    // The run and its cycle are stored.
    QVERIFY(m_dm->titrationModel()->setTitrationValues(false));
    QSqlQuery q(QStringLiteral("SELECT veqp FROM titrationCycleTable ORDER BY id DESC LIMIT 1"));
    QVERIFY(q.next());
    QVERIFY2(qAbs(q.value(0).toDouble() - 1.0) <= 0.03, qPrintable(q.value(0).toString()));

    // The titration log: begin block with its column line, summary, end block.
    QFile log(m_dm->titrationLogFile->currentFileName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const int begin = text.indexOf("-------------------- TITRATION BEGIN ----------------\r\n"
                                   "ul,\t mV,\t Temp,\t Zone,\t Time,\t StdDev,\t pH\r\n");
    const int summary = text.indexOf("\r\nTitration Summary\r\nTotal Vol Dispensed (ul):");
    const int endPoint = text.indexOf("End Point 1 Volume Dispensed (ul):");
    const int end = text.indexOf("-------------------- TITRATION END ------------------\r\n");
    QVERIFY(begin >= 0);
    QVERIFY(summary > begin);
    QVERIFY(endPoint > summary);
    QVERIFY(end > endPoint);
    QVERIFY(!text.contains("End Point 2"));

    // After the run: stirrer off, nothing waiting for a dose, the burette back at rest.
    QVERIFY(!m_dm->qmlStirrerState());
    QVERIFY(!m_tc->isWaitingForDispense());
    QTRY_VERIFY_WITH_TIMEOUT(!m_dm->getDispenseInProgress(), 20000);
}

QTEST_MAIN(TstTitrationEndToEnd)
#include "tst_titrationendtoend.moc"
