// The slave protocol's receive path: the driver's parsers and the link controller's batch
// handling, fed with answers as the serial port would deliver them.
#include "clock.h"
#include "mspcontroller.h"
#include "mspdriver.h"
#include "sandboxfixture.h"
#include "serialport.h"
#include "testdatamanager.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

class TestMspDriver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answersInOneBatch();
    void probeDataFields_data();
    void probeDataFields();
    void errorAnswersSetTheStatusCode();
    void shortAnswers();
    void shortAnswerDoesNotSwallowTheNextAnswer();
    void answerCutAndJoinedToTheNext_data();
    void answerCutAndJoinedToTheNext();
    void nonNumericFieldsReadAsZero();
    void identityTextsAreCut();
    void incompleteSystemAnswerKeepsTheIdentity();
    void commandsAreWrittenWithCrLf();
    void motionCommandsGoOutWithTheBuretteState();
    void virtualSlave();
    void answersFromBeforeADoseAreNotItsAnswer_data();
    void answersFromBeforeADoseAreNotItsAnswer();
    void lateAnswersWithNewerRequestsInFlight_data();
    void lateAnswersWithNewerRequestsInFlight();
    void lostRequestsAreSettledByALaterAnswer();
    void lossesInStepAreToldByAnAnswerOfItsOwn();
    void requestsBeyondTheListAreCounted();
    void answersTellOfTheirOwnMoment();
    void clockFieldReadsModulo2To32_data();
    void clockFieldReadsModulo2To32();
    void slaveClockIsFollowed_data();
    void slaveClockIsFollowed();
    void aReopenedPortForgetsTheOldSlavesClock_data();
    void aReopenedPortForgetsTheOldSlavesClock();
    void remoteLinesLeaveTheLineToOwnCommands();
    void remoteLinesTheSlaveCannotTake_data();
    void remoteLinesTheSlaveCannotTake();

    void answerEndInTheNextReadIsKept();
    void answerInSeveralReads();
    void twoProbeRecordsInOrder();
    void zeroByteEndsTheText();
    void overlongLineIsDropped();
    void batchWithoutAnswerIsMirrored();
    void identityIsWrittenBackOncePerAnswer();
    void incompleteSystemAnswerIsNotWrittenBack();
    void probeTemperatureReachesTheDataManager();
    void acquisitionStartsAtTheSecondTick();

private:
    SandboxFixture *m_sandbox = nullptr;
    TestDataManager *m_dm = nullptr;
    mspController *m_link = nullptr;
    QBuffer *m_wire = nullptr;
    mspDriver *m_driver = nullptr;
};

void TestMspDriver::initTestCase()
{
    m_sandbox = new SandboxFixture; // no simulator: the port stays closed
    QVERIFY(m_sandbox->isValid());
    m_dm = new TestDataManager;
}

void TestMspDriver::init()
{
    m_link = new mspController;
    QVERIFY(!m_link->port()->isOpen());
    m_wire = new QBuffer(m_link);
    m_wire->open(QIODevice::ReadWrite);
    m_driver = new mspDriver(m_link);
}

void TestMspDriver::cleanup()
{
    Clock::releaseSteady(); // also after a test that failed before it let the clock go
    delete m_link;
    m_link = nullptr;
}

void TestMspDriver::answersInOneBatch()
{
    QSignalSpy spy(m_driver, &mspDriver::mspProbeDataSignal);
    m_driver->parseResponse("BBG 0 2\rMG 1.5 25.0 0.01 1000 1 0.01 12.5 0 0 0\r");
    QVERIFY(!m_driver->isBuretteBusy());
    QVERIFY(m_driver->isBuretteAtLoad());
    mspProbeData p;
    QCOMPARE(m_driver->getProbeData(&p), 0);
    QVERIFY(p.valid);
    QCOMPARE(p.mv, 12.5f);
    QCOMPARE(p.timeStamp, 1000L);
    QCOMPARE(p.temperature, 25.0f);
    QVERIFY(m_driver->isDispenseComplete());
    QCOMPARE(spy.count(), 1);
    mspStatus s;
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), QString("   "));
}

void TestMspDriver::probeDataFields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("aux10");
    QTest::addColumn<QString>("status");
    QTest::newRow("ten fields") << QByteArray("MG 1 2 3 4 5 6 7 8 9 10\r") << true << 10 << "   ";
    QTest::newRow("nine fields, CR") << QByteArray("MG 1 2 3 4 5 6 7 8 9\r") << true << 0 << "   ";
    QTest::newRow("nine fields, no CR") << QByteArray("MG 1 2 3 4 5 6 7 8 9") << true << 99 << "   ";
    QTest::newRow("eight fields") << QByteArray("MG 1 2 3 4 5 6 7 8") << false << 99 << "UND";
    QTest::newRow("lower case") << QByteArray("mg 1 2 3 4 5 6 7 8 9 10\r") << false << 99 << "   ";
    QTest::newRow("stray text first") << QByteArray("42 x\tMG 1 2 3 4 5 6 7 8 9 10\r") << true << 10 << "   ";
    QTest::newRow("LF after CR") << QByteArray("MG 1 2 3 4 5 6 7 8 9 10\r\n") << true << 10 << "   ";
}

void TestMspDriver::probeDataFields()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, aux10);
    QFETCH(QString, status);
    QSignalSpy spy(m_driver, &mspDriver::mspProbeDataSignal);
    if (!valid && text.startsWith("MG"))
        QTest::ignoreMessage(QtDebugMsg, "Invalid msp probe data recieved");
    m_driver->parseResponse(text);
    mspProbeData p;
    m_driver->getProbeData(&p);
    QCOMPARE(p.valid, valid);
    QCOMPARE(spy.count(), valid ? 1 : 0);
    QCOMPARE(p.aux10, aux10);
    if (valid) {
        QCOMPARE(p.mv, 7.0f);
        QCOMPARE(p.timeStamp, 4L);
    }
    mspStatus s;
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), status);
}

void TestMspDriver::errorAnswersSetTheStatusCode()
{
    mspStatus s;
    m_driver->parseResponse("BBG ERROR NA\r");
    m_driver->getStatus(&s);
    QCOMPARE(QByteArray(s.statusCode, 3), QByteArray("NA\0", 3));
    QCOMPARE(s.statusCodeText(), QString("NA"));
    QCOMPARE(m_driver->buretteLoadPosition(), 99); // nothing else changed

    // An error answer to a command without an answer keyword is skipped word by word.
    m_driver->parseResponse("BDS ERROR OOR\r");
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), QString("NA"));

    m_driver->parseResponse("MG ERROR CIP\r");
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), QString("CIP"));
    m_driver->parseResponse("SSG ERROR");
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), QString("UND"));

    // A correct answer resets the code.
    m_driver->parseResponse("BSG 20\r");
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), QString("   "));
    QCOMPARE(s.buretteSize, 20);
}

void TestMspDriver::shortAnswers()
{
    mspStatus s;
    m_driver->parseResponse("BBG 1\r"); // the empty word after the CR is field 2
    QVERIFY(m_driver->isBuretteBusy());
    QCOMPARE(m_driver->buretteLoadPosition(), 0);
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), QString("   "));

    m_driver->parseResponse("BBG 0 2\r");
    m_driver->parseResponse("BBG");
    m_driver->getStatus(&s);
    QCOMPARE(s.statusCodeText(), QString("UND"));
    QVERIFY(m_driver->isBuretteAtLoad()); // fields that are missing keep their values

    QSignalSpy spy(m_driver, &mspDriver::mspProbeDataSignal);
    QTest::ignoreMessage(QtDebugMsg, "Invalid msp probe data recieved");
    m_driver->parseResponse("MG 1 2 3\r");
    QCOMPARE(spy.count(), 0);
    mspProbeData p;
    m_driver->getProbeData(&p);
    QVERIFY(!p.valid);
}

void TestMspDriver::shortAnswerDoesNotSwallowTheNextAnswer()
{
    // A short answer must not take the next answer's words as its fields: read that way the
    // "MG" below would be a valid record with a potential of 0 mV.
    QSignalSpy spy(m_driver, &mspDriver::mspProbeDataSignal);
    QTest::ignoreMessage(QtDebugMsg, "Invalid msp probe data recieved");
    m_driver->parseResponse("MG 1 2 3 4 5\rBBG 0 2\r");
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_driver->isBuretteAtLoad());
    QVERIFY(!m_driver->isBuretteBusy());
}

// A slave that reset while it sent an answer: the half it sent runs into the first answer after
// its boot, the cut word glued to that answer's keyword. The cut word is no field (read as a
// number it would be a clock of 0 or 17, a burette position), the answer after it is whole.
void TestMspDriver::answerCutAndJoinedToTheNext_data()
{
    QTest::addColumn<QByteArray>("cut");
    QTest::newRow("in the clock field") << QByteArray("MG 1.5 25.0 0.01 179");
    QTest::newRow("after the clock field") << QByteArray("MG 1.5 25.0 0.01 17972 0 0.0");
    QTest::newRow("after the last field") << QByteArray("MG 1.5 25.0 0.01 17972 0 0.01 12.5 0 0 9");
    QTest::newRow("in the keyword") << QByteArray("M");
    QTest::newRow("in a burette answer") << QByteArray("BBG 0 2");
    QTest::newRow("at a blank") << QByteArray("MG 1.5 25.0 ");
}

void TestMspDriver::answerCutAndJoinedToTheNext()
{
    QFETCH(QByteArray, cut);
    QSignalSpy records(m_driver, &mspDriver::mspProbeDataSignal);
    QSignalSpy burette(m_driver, &mspDriver::buretteReported);
    QList<long> stamps;
    connect(m_driver, &mspDriver::mspProbeDataSignal, this, [&] {
        mspProbeData p;
        m_driver->getProbeData(&p);
        stamps << p.timeStamp;
    });
    m_driver->parseResponse(cut + "MG 1.5 25.0 0.01 2850 0 0.01 12.5 0 0 99\r");
    const bool wholeBefore = cut.endsWith(" 9"); // nine whole fields, the optional tenth cut
    const QList<long> expected = wholeBefore ? QList<long>({17972, 2850}) : QList<long>({2850});
    QCOMPARE(stamps, expected);
    QCOMPARE(records.count(), stamps.size());
    QCOMPARE(burette.count(), 0);
    mspProbeData p;
    m_driver->getProbeData(&p);
    QCOMPARE(p.aux10, 99);
    QCOMPARE(p.mv, 12.5f);
}

void TestMspDriver::nonNumericFieldsReadAsZero()
{
    m_driver->parseResponse("MG abc 25.0 x 12z 1 y nan inf -inf 7\r");
    mspProbeData p;
    m_driver->getProbeData(&p);
    QVERIFY(p.valid);
    QCOMPARE(p.rawMv, 0.0f);
    QCOMPARE(p.timeStamp, 0L);
    QCOMPARE(p.mv, 0.0f);
    QCOMPARE(p.aux8, 0.0f);
    QCOMPARE(p.aux9, 0.0f);
    m_driver->parseResponse("MG 1e2 25 0 99999999999999999999 1 0 -1.5e1 0 0 0\r");
    m_driver->getProbeData(&p);
    QCOMPARE(p.rawMv, 100.0f);
    QCOMPARE(p.mv, -15.0f);
    QCOMPARE(p.timeStamp, 0L); // out of range reads as 0
    m_driver->parseResponse("SSG 3.9\r");
    mspStatus s;
    m_driver->getStatus(&s);
    QCOMPARE(s.stirSpeed, 3);
}

void TestMspDriver::identityTextsAreCut()
{
    const QString version(40, QLatin1Char('v'));
    const QString serial(20, QLatin1Char('s'));
    m_driver->parseResponse(QStringLiteral("SYSTEM a b %1 d e f %2\r").arg(version, serial).toLatin1());
    mspStatus s;
    m_driver->getStatus(&s);
    QCOMPARE(s.versionText(), QString(32, QLatin1Char('v')));
    QCOMPARE(s.serialNumText(), QString(15, QLatin1Char('s')));
    QVERIFY(s.versionReceived && s.serialNumReceived);
}

void TestMspDriver::incompleteSystemAnswerKeepsTheIdentity()
{
    m_driver->parseResponse("SYSTEM VSLAVE 2 1.23 0 0 0 VT0001\r");
    mspStatus s;
    m_driver->getStatus(&s);
    QCOMPARE(s.versionText(), QString("1.23"));
    QCOMPARE(s.serialNumText(), QString("VT0001"));
    m_driver->clearSerialNumReceived();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("incomplete SYSTEM answer"));
    m_driver->parseResponse("SYSTEM VSLAVE 2 2.00\r");
    m_driver->getStatus(&s);
    QCOMPARE(s.versionText(), QString("1.23"));
    QCOMPARE(s.serialNumText(), QString("VT0001"));
    QCOMPARE(s.statusCodeText(), QString("UND"));
    QVERIFY(!s.serialNumReceived);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("incomplete SYSTEM answer"));
    m_driver->parseResponse("SYSTEM VSLAVE 2 2.00 0 0 0\r"); // serial number empty
    m_driver->getStatus(&s);
    QCOMPARE(s.serialNumText(), QString("VT0001"));
    QVERIFY(!s.serialNumReceived);
}

namespace {
// Keeps each write the driver makes apart.
class WriteLog : public QIODevice
{
public:
    QList<QByteArray> writes;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return 0; }
    qint64 writeData(const char *data, qint64 size) override
    {
        writes.append(QByteArray(data, int(size)));
        return size;
    }
};
} // namespace

void TestMspDriver::motionCommandsGoOutWithTheBuretteState()
{
    // Each motion and the request for the burette state in one write: the slave reads the
    // request right after acting on the command, while even the shortest dose runs.
    WriteLog log;
    log.open(QIODevice::ReadWrite);
    m_driver->setDevice(&log);
    log.writes.clear();
    m_driver->setDispenseBurette(58);
    QCOMPARE(log.writes, QList<QByteArray>{"BDS 58\r\nBBG\r\n"});
    // The request is the dose's own: its answer shows the dose under way.
    m_driver->parseResponse("BBG 1 1\r");
    QCOMPARE(m_driver->motionShown(), LastMotion::Shown::UnderWay);
    m_driver->setEmptyBurette();
    m_driver->setHomeBurette();
    m_driver->setStopHomeBurette();
    m_driver->queryBurette();
    QCOMPARE(log.writes, (QList<QByteArray>{"BDS 58\r\nBBG\r\n", "BES\r\nBBG\r\n", "BHS\r\nBBG\r\n",
                                           "SH\r\nBBG\r\n", "BBG\r\n"}));
    m_driver->setDevice(m_wire);
}

void TestMspDriver::commandsAreWrittenWithCrLf()
{
    m_driver->setDevice(m_wire); // an open device is asked for the identity
    m_driver->setDispenseBurette(1500);
    m_driver->setStirSpeed(3);
    m_driver->sendCommand(QStringLiteral("VG"));
    QCOMPARE(m_wire->data(), QByteArray("SYSTEM\r\nBDS 1500\r\nBBG\r\nSSS 3\r\nVG\r\n"));
    QCOMPARE(m_driver->lastCommand(), QString("VG"));

    mspDriver closed;
    closed.queryProbeData(); // no device: dropped
    QCOMPARE(closed.lastCommand(), QString());
}

namespace {
QByteArray mgAnswer(qint64 stamp, int done)
{
    return QStringLiteral("MG 1.0 25.0 0.01 %1 %2 0.01 1.0 0 0 0\r").arg(stamp).arg(done).toLatin1();
}

// The slave's clock runs this far ahead of ours.
constexpr qint64 SlaveClockAhead = 4000000;
} // namespace

// With n probe requests unanswered when a dose starts (answers slower than a poll), the next n
// answers carry the dose before's done flag: none of them ends the new dose; the first answer
// to a request written after the "BDS" does. An error answer to a request counts as its answer.
void TestMspDriver::answersFromBeforeADoseAreNotItsAnswer_data()
{
    QTest::addColumn<int>("inFlight");
    QTest::addColumn<bool>("errorAnswer");
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("3") << 3 << false;
    QTest::newRow("3, one an error answer") << 3 << true;
}

void TestMspDriver::answersFromBeforeADoseAreNotItsAnswer()
{
    QFETCH(int, inFlight);
    QFETCH(bool, errorAnswer);
    Clock::setSteadyMs(1000);
    m_driver->setDevice(m_wire);
    m_driver->parseResponse(mgAnswer(10, 1)); // the dose before is done
    for (int i = 0; i < inFlight; ++i) {
        m_driver->queryProbeData();
        Clock::advanceSteadyMs(250);
    }
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), inFlight);
    m_driver->setDispenseBurette(1000);
    QVERIFY(!m_driver->isDispenseComplete());
    m_driver->queryProbeData(); // the first request of the new dose
    for (int i = 0; i < inFlight; ++i) {
        if (errorAnswer && i == 0)
            m_driver->parseResponse("MG ERROR UND\r");
        else
            m_driver->parseResponse(mgAnswer(20 + i, 1));
        QVERIFY2(!m_driver->isDispenseComplete(), qPrintable(QString("answer %1").arg(i + 1)));
    }
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 1);
    m_driver->parseResponse(mgAnswer(30, 1));
    QVERIFY(m_driver->isDispenseComplete());
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 0);
    Clock::releaseSteady();
}

// A slave that answers every poll later than any give-up time, with newer requests written
// after the dose in flight all along: a poll every 250 ms, the dose of 1 s commanded at 3 s, each
// answer made 1 ms after its request and read `delay` ms later. The dose counts as done with the
// first answer made after it ended, never sooner; an answer lost on the line or one repeated
// only make it later.
void TestMspDriver::lateAnswersWithNewerRequestsInFlight_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("lostAnswer");     // the request whose answer is lost, or -1
    QTest::addColumn<int>("repeatedAnswer"); // the request whose answer comes twice, or -1
    QTest::addColumn<int>("takenFrom");      // the request whose answer ends the dose
    // Requests 0-11 are written before the dose (at 0 to 2750 ms), 12 and on after it; the
    // dose ends at 4000 ms, so request 16 (4000 ms) is the first to be answered done.
    QTest::newRow("2.3 s late") << 2300 << -1 << -1 << 16;
    QTest::newRow("5 s late") << 5000 << -1 << -1 << 16;
    QTest::newRow("2.3 s late, the last answer before the dose lost") << 2300 << 11 << -1 << 16;
    QTest::newRow("2.3 s late, an answer from before the dose twice") << 2300 << -1 << 8 << 16;
    QTest::newRow("0.3 s late, the last answer before the dose twice") << 300 << -1 << 11 << 16;
}

void TestMspDriver::lateAnswersWithNewerRequestsInFlight()
{
    QFETCH(int, delay);
    QFETCH(int, lostAnswer);
    QFETCH(int, repeatedAnswer);
    QFETCH(int, takenFrom);
    constexpr qint64 Start = 100000;
    constexpr qint64 DoseAt = Start + 3000;
    constexpr qint64 DoseEnds = DoseAt + 1000;
    Clock::setSteadyMs(Start - 500);
    m_driver->setDevice(m_wire);
    m_driver->parseResponse(mgAnswer(Start - 500 + SlaveClockAhead, 1)); // the dose before is done
    QList<qint64> written;
    int answered = 0;
    int doneFrom = -1;
    for (qint64 t = Start; t <= Start + 12000; t += 50) {
        Clock::setSteadyMs(t);
        if ((t - Start) % 250 == 0) {
            m_driver->queryProbeData();
            written << t;
        }
        if (t == DoseAt)
            m_driver->setDispenseBurette(1000);
        while (answered < written.size() && written.at(answered) + delay <= t) {
            const qint64 made = written.at(answered) + 1;
            const int done = made < DoseAt || made >= DoseEnds ? 1 : 0;
            const QByteArray answer = mgAnswer(made + SlaveClockAhead, done);
            if (answered != lostAnswer)
                m_driver->parseResponse(answer);
            if (answered == repeatedAnswer)
                m_driver->parseResponse(answer);
            if (doneFrom < 0 && t > DoseAt && m_driver->isDispenseComplete())
                doneFrom = answered;
            ++answered;
        }
    }
    QCOMPARE(doneFrom, takenFrom);
    Clock::releaseSteady();
}

// A slave deaf for two minutes loses every request of that time. The answers that follow come
// out later than the slave's clock allows for the requests they are taken for, so one more
// request goes out with the next poll, and its answer settles all those lost before it: the
// next dose ends with its own first answer.
void TestMspDriver::lostRequestsAreSettledByALaterAnswer()
{
    qint64 t = 100000;
    Clock::setSteadyMs(t);
    m_driver->setDevice(m_wire);
    auto poll = [&](bool answered) {
        Clock::setSteadyMs(t);
        const qint64 mark = m_wire->size();
        m_driver->queryProbeData();
        const QByteArray sent = m_wire->data().mid(int(mark));
        if (answered) {
            Clock::setSteadyMs(t + 5);
            m_driver->parseResponse(mgAnswer(t + 1 + SlaveClockAhead, 1));
            if (sent.contains("BSG"))
                m_driver->parseResponse("BSG 10\r");
        }
        t += 250;
        return sent;
    };
    for (int i = 0; i < 8; ++i)
        QCOMPARE(poll(true), QByteArray("MG\r\n"));
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 0);
    for (int i = 0; i < 480; ++i)
        poll(false);
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 480); // beyond the list, counted
    QCOMPARE(poll(true), QByteArray("MG\r\n"));
    QCOMPARE(poll(true), QByteArray("MG\r\nBSG\r\n"));
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 0);
    QCOMPARE(poll(true), QByteArray("MG\r\n"));
    m_driver->setDispenseBurette(0);
    poll(true);
    QVERIFY(m_driver->isDispenseComplete());
    Clock::releaseSteady();
}

// Requests of two keywords lost in step (a slave that reset while both were asked each poll):
// every answer after it is taken for the oldest of its keyword, and none tells the loss. The
// answer asked for settling, the only one of its keyword waiting, tells it, and settles.
void TestMspDriver::lossesInStepAreToldByAnAnswerOfItsOwn()
{
    Clock::setSteadyMs(100000);
    m_driver->setDevice(m_wire);
    QSignalSpy lost(m_driver, &mspDriver::requestsLost);
    QSignalSpy settled(m_driver, &mspDriver::requestsSettled);
    m_driver->queryBurette();
    m_driver->parseResponse("BBG 0 2\r"); // settles the identity request of the opening, unanswered
    QCOMPARE(settled.count(), 1); // the only one waiting
    lost.clear();
    for (int i = 0; i < 3; ++i) { // lost in the reset
        m_driver->queryProbeData();
        m_driver->queryBurette();
    }
    for (int i = 0; i < 4; ++i) {
        m_driver->queryProbeData();
        m_driver->queryBurette();
        m_driver->parseResponse(mgAnswer(200000 + 250 * i, 1));
        m_driver->parseResponse("BBG 0 1\r");
    }
    QCOMPARE(lost.count(), 0);
    QCOMPARE(settled.count(), 1);
    m_driver->querySettling();
    m_driver->querySettling(); // one is waiting: no second one
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::BuretteSize), 1);
    m_driver->parseResponse("BSG 20\r");
    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.at(0).at(0).toInt(), 6);
    QCOMPARE(settled.count(), 2);
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 0);
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Burette), 0);
}

// More requests than the list keeps, unanswered when a dose starts: every one of them is still
// counted, and none of their answers ends the dose.
void TestMspDriver::requestsBeyondTheListAreCounted()
{
    Clock::setSteadyMs(100000);
    m_driver->setDevice(m_wire);
    const int n = 3 * RequestsInFlight::MaxListed;
    for (int i = 0; i < n; ++i)
        m_driver->queryProbeData();
    m_driver->setDispenseBurette(500);
    m_driver->queryProbeData();
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), n + 1);
    for (int i = 0; i < n; ++i) {
        m_driver->parseResponse(mgAnswer(1000 + i, 1));
        QVERIFY2(!m_driver->isDispenseComplete(), qPrintable(QString("answer %1").arg(i + 1)));
    }
    m_driver->parseResponse(mgAnswer(1000 + n, 1));
    QVERIFY(m_driver->isDispenseComplete());
    Clock::releaseSteady();
}

// The answer to a later request settles the earlier ones: what was not answered before it is
// lost. A burette answer to a request written before the last motion command tells nothing of
// that motion; while a restart is suspected no answer ends a dose or a motion.
void TestMspDriver::answersTellOfTheirOwnMoment()
{
    Clock::setSteadyMs(100000);
    m_driver->setDevice(m_wire);
    for (int i = 0; i < 5; ++i)
        m_driver->queryProbeData(); // lost
    m_driver->queryBurette();
    m_driver->parseResponse("BBG 0 2\r");
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 0);
    QVERIFY(m_driver->isBuretteAtLoad());

    m_driver->queryBurette();        // answered after the stroke began, about the burette before it
    m_driver->setEmptyBurette();
    m_driver->queryBurette();
    m_driver->setBuretteBusy();
    m_driver->parseResponse("BBG 0 2\r");
    QVERIFY(m_driver->isBuretteBusy());
    QVERIFY(m_driver->isBuretteAtLoad());
    m_driver->parseResponse("BBG 1 1\r");
    QVERIFY(m_driver->isBuretteBusy());
    QCOMPARE(m_driver->buretteLoadPosition(), 1);
    m_driver->queryBurette();
    m_driver->parseResponse("BBG 0 0\r");
    QVERIFY(!m_driver->isBuretteBusy());

    // Held while a restart is suspected: no done flag is taken, the burette stays busy.
    m_driver->setDispenseBurette(500);
    m_driver->setBuretteBusy();
    m_driver->holdMotionEnds(true);
    m_driver->queryProbeData();
    m_driver->queryBurette();
    m_driver->parseResponse(mgAnswer(60, 1) + "BBG 0 1\r");
    QVERIFY(!m_driver->isDispenseComplete());
    QVERIFY(m_driver->isBuretteBusy());
    QCOMPARE(m_driver->buretteLoadPosition(), 1);
    m_driver->holdMotionEnds(false);
    m_driver->queryProbeData();
    m_driver->queryBurette();
    m_driver->parseResponse(mgAnswer(61, 1) + "BBG 0 2\r");
    QVERIFY(m_driver->isDispenseComplete());
    QVERIFY(!m_driver->isBuretteBusy());
    Clock::releaseSteady();
}

// Field 4 is read in 64 bits whatever a long holds, and kept as the signed 32-bit count: a
// clock printed unsigned above 2^31 is the same count as printed signed. Answers across the
// top of either range are no repeats: each is taken for its own request.
void TestMspDriver::clockFieldReadsModulo2To32_data()
{
    QTest::addColumn<QByteArrayList>("stamps");
    QTest::addColumn<QList<qint64>>("kept");
    QTest::newRow("unsigned across 2^31") << QByteArrayList{"2147483000", "2147483647", "2147483648", "3000000000"}
                                          << QList<qint64>{2147483000, 2147483647, -2147483648LL, -1294967296};
    QTest::newRow("signed across 2^31") << QByteArrayList{"2147483000", "2147483647", "-2147483648", "-1294967296"}
                                        << QList<qint64>{2147483000, 2147483647, -2147483648LL, -1294967296};
    QTest::newRow("unsigned across 2^32") << QByteArrayList{"4294967000", "4294967295", "0", "250"}
                                          << QList<qint64>{-296, -1, 0, 250};
    QTest::newRow("a wider count") << QByteArrayList{"8589934000", "8589934592", "8589934842"}
                                   << QList<qint64>{-592, 0, 250};
}

void TestMspDriver::clockFieldReadsModulo2To32()
{
    QFETCH(QByteArrayList, stamps);
    QFETCH(QList<qint64>, kept);
    Clock::setSteadyMs(100000);
    m_driver->setDevice(m_wire);
    for (int i = 0; i < stamps.size(); ++i) {
        Clock::advanceSteadyMs(250);
        m_driver->queryProbeData();
        if (i == 1)
            m_driver->setDispenseBurette(1000); // under way: a repeat would not end it
        const bool done = i == 0 || i == stamps.size() - 1;
        m_driver->parseResponse("MG 1.0 25.0 0.01 " + stamps.at(i) + (done ? " 1" : " 0") + " 0.01 1.0 0 0 0\r");
        mspProbeData p;
        m_driver->getProbeData(&p);
        QCOMPARE(qint64(p.timeStamp), kept.at(i));
        QCOMPARE(m_driver->requests().lastStamp(), quint32(quint64(kept.at(i))));
        QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 0);
    }
    QVERIFY(m_driver->isDispenseComplete());
    Clock::releaseSteady();
}

// Ten minutes of polls against a slave whose clock starts where the row says, runs fast or slow
// against ours, is printed as the row says and may reset once (the link's restart check forgets
// the slave's state with the third answer after the boot): the poll asks "BSG" only as often as the row
// allows, and a dose then ends with the first answer made after it ended, no sooner and no
// later than the answer to the next request after that.
void TestMspDriver::slaveClockIsFollowed_data()
{
    QTest::addColumn<qint64>("start");       // the slave's count at our 0
    QTest::addColumn<int>("perMille");       // how much faster the slave's clock runs
    QTest::addColumn<int>("delay");          // each answer read this long after its request
    QTest::addColumn<int>("print");          // 0: as counted, 1: signed 32 bits, 2: unsigned
    QTest::addColumn<qint64>("resetAt");     // our time of a reset, or -1
    QTest::addColumn<qint64>("silenceAt");   // our time of a silence of 5 s, or -1
    QTest::addColumn<int>("minSettling");
    QTest::addColumn<int>("maxSettling");
    const qint64 Top31 = qint64(1) << 31;
    const qint64 Top32 = qint64(1) << 32;
    constexpr qint64 Run = 600000; // the dose 2 s after it
    QTest::newRow("0.5 % fast") << qint64(4000000) << 5 << 5 << 0 << qint64(-1) << qint64(-1) << 0 << 0;
    QTest::newRow("0.5 % slow") << qint64(4000000) << -5 << 5 << 0 << qint64(-1) << qint64(-1) << 0 << 0;
    QTest::newRow("0.5 % fast, answers 2.3 s late") << qint64(4000000) << 5 << 2300 << 0 << qint64(-1) << qint64(-1) << 0 << 0;
    QTest::newRow("0.9 % fast, answers 2.3 s late") << qint64(4000000) << 9 << 2300 << 0 << qint64(-1) << qint64(-1) << 0 << 0;
    // A trimmed RC oscillator off by more than 1 %, within the 3 % the matcher allows.
    QTest::newRow("2.5 % fast, answers 2.3 s late") << qint64(4000000) << 25 << 2300 << 0 << qint64(-1) << qint64(-1) << 0 << 0;
    QTest::newRow("2.5 % slow, answers 2.3 s late") << qint64(4000000) << -25 << 2300 << 0 << qint64(-1) << qint64(-1) << 0 << 0;
    QTest::newRow("0.5 % fast, a silence") << qint64(4000000) << 5 << 5 << 0 << qint64(-1) << qint64(300000) << 1 << 2;
    QTest::newRow("0.5 % fast, answers 2.3 s late, a silence") << qint64(4000000) << 5 << 2300 << 0 << qint64(-1) << qint64(300000) << 1 << 3;
    QTest::newRow("signed across 2^31") << Top31 - 60000 << 0 << 5 << 1 << qint64(-1) << qint64(-1) << 0 << 0;
    QTest::newRow("unsigned across 2^32") << Top32 - 60000 << 0 << 5 << 2 << qint64(-1) << qint64(-1) << 0 << 0;
    QTest::newRow("a reset") << qint64(4000000) << 0 << 5 << 0 << qint64(60000) << qint64(-1) << 0 << 3;
    QTest::newRow("a reset after 2^31 + 1 h, unsigned") << Top31 + 3600000 << 0 << 5 << 2 << qint64(60000) << qint64(-1) << 0 << 3;
    QTest::newRow("a reset after 2^31 + 1 h, signed") << Top31 + 3600000 << 0 << 5 << 1 << qint64(60000) << qint64(-1) << 0 << 3;
    QTest::newRow("a reset after 2^31 + 1 h, 0.5 % fast, answers 2.3 s late") << Top31 + 3600000 << 5 << 2300 << 2 << qint64(60000) << qint64(-1) << 0 << 3;
    QTest::newRow("a reset, then a silence") << qint64(4000000) << 5 << 5 << 0 << qint64(60000) << qint64(300000) << 1 << 5;
    QTest::newRow("a reset 5 s before the dose") << qint64(4000000) << 0 << 5 << 0 << Run - 3000 << qint64(-1) << 0 << 3;
    QTest::newRow("a reset after 2^31 + 1 h, 5 s before the dose") << Top31 + 3600000 << 0 << 5 << 2 << Run - 3000
                                                                   << qint64(-1) << 0 << 3;
    QTest::newRow("a reset 10 s before the dose, answers 2.3 s late") << qint64(4000000) << 5 << 2300 << 0 << Run - 8000
                                                                     << qint64(-1) << 0 << 3;
}

void TestMspDriver::slaveClockIsFollowed()
{
    QFETCH(qint64, start);
    QFETCH(int, perMille);
    QFETCH(int, delay);
    QFETCH(int, print);
    QFETCH(qint64, resetAt);
    QFETCH(qint64, silenceAt);
    QFETCH(int, minSettling);
    QFETCH(int, maxSettling);
    constexpr qint64 BootMs = 1000;
    constexpr qint64 Run = 600000;
    constexpr qint64 DoseAt = Run + 2000;
    constexpr qint64 DoseMs = 1000;
    const qint64 base = 1000000; // our steady clock at 0
    auto slaveClock = [&](qint64 t) {
        const qint64 since = resetAt >= 0 && t >= resetAt ? t - resetAt : t;
        const qint64 count = (resetAt >= 0 && t >= resetAt ? 0 : start) + since + since * perMille / 1000;
        const QByteArray text = print == 1 ? QByteArray::number(qint32(quint32(quint64(count))))
            : print == 2                   ? QByteArray::number(quint32(quint64(count)))
                                           : QByteArray::number(count);
        return text;
    };
    // What the slave does with a request made at `acted`: nothing while it boots or is silent.
    auto heard = [&](qint64 acted) {
        if (resetAt >= 0 && acted >= resetAt && acted < resetAt + BootMs)
            return false;
        return silenceAt < 0 || acted < silenceAt || acted >= silenceAt + 5000;
    };
    struct Request
    {
        qint64 at;
        QByteArray word;
    };
    QList<Request> requests;
    int answered = 0;
    int settling = 0;
    qint64 doneSeen = -1;
    qint64 doneMade = -1;
    int sinceReset = 0;
    Clock::setSteadyMs(base);
    m_driver->setDevice(m_wire);
    qint64 wireSeen = m_wire->size();
    // What the driver wrote since the last look, as requests written at t.
    auto collect = [&](qint64 t) {
        const QByteArray sent = m_wire->data().mid(int(wireSeen));
        wireSeen = m_wire->size();
        for (const QByteArray &line : sent.split('\n')) {
            const QByteArray word = line.trimmed();
            if (word.isEmpty())
                continue;
            requests << Request{t, word};
            if (word == "BSG" && t < DoseAt)
                ++settling;
        }
    };
    for (qint64 t = 0; t <= Run + 8000; t += 50) {
        Clock::setSteadyMs(base + t);
        if (t == DoseAt) {
            // In step: every probe-data request the driver waits for is one the slave will answer.
            int pending = 0;
            for (int i = answered; i < requests.size(); ++i)
                pending += requests.at(i).word == "MG" && heard(requests.at(i).at + 1) ? 1 : 0;
            QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), pending);
            m_driver->setDispenseBurette(1000);
        }
        if (t % 250 == 0)
            m_driver->queryProbeData();
        collect(t);
        while (answered < requests.size() && requests.at(answered).at + delay <= t) {
            const Request r = requests.at(answered++);
            const qint64 acted = r.at + 1;
            if (!heard(acted))
                continue;
            if (r.word == "BSG") {
                m_driver->parseResponse("BSG 20\r");
                continue;
            }
            if (r.word == "BBG") {
                m_driver->parseResponse("BBG 0 1\r");
                continue;
            }
            const bool before = acted < DoseAt + 1;
            const int done = before || acted >= DoseAt + 1 + DoseMs ? 1 : 0;
            m_driver->parseResponse("MG 1.0 25.0 0.01 " + slaveClock(acted) + ' ' + QByteArray::number(done)
                                    + " 0.01 1.0 0 0 0\r");
            // The link's restart check: the clock fell back, the burette's position is asked,
            // and with the next answers the restart is told.
            if (resetAt >= 0 && acted >= resetAt && ++sinceReset == 1)
                m_driver->queryBurette();
            if (sinceReset == 3)
                m_driver->forgetSlaveState();
            collect(t);
            if (t > DoseAt && doneSeen < 0 && m_driver->isDispenseComplete()) {
                doneSeen = t;
                doneMade = acted;
            }
        }
    }
    QVERIFY2(settling >= minSettling && settling <= maxSettling,
             qPrintable(QStringLiteral("%1 settling requests").arg(settling)));
    QVERIFY2(doneSeen > 0, "the dose ended");
    QVERIFY2(doneMade >= DoseAt + 1 + DoseMs, qPrintable(QStringLiteral("ended by an answer made at %1").arg(doneMade)));
    QVERIFY2(doneMade <= DoseAt + 1 + DoseMs + 250, qPrintable(QStringLiteral("ended by an answer made at %1").arg(doneMade)));
    Clock::releaseSteady();
}

// The port opened again: a new slave, whose clock counts from its power-up, far below the old
// one's. A dose is commanded before its first answer. Each of its answers is taken for its own
// request (none for a repeat of the old count), and the dose ends with the first answer made
// after it ended: no stamp of the old slave holds it back.
void TestMspDriver::aReopenedPortForgetsTheOldSlavesClock_data()
{
    QTest::addColumn<qint64>("oldClock"); // the old slave's count at its last answers
    QTest::newRow("a slave that had run for an hour") << qint64(3600000);
    // Restarted shortly before (as after resets in a row): its count is within a minute of
    // the new one's.
    QTest::newRow("a slave that had run for 40 s") << qint64(40000);
}

void TestMspDriver::aReopenedPortForgetsTheOldSlavesClock()
{
    QFETCH(qint64, oldClock);
    qint64 t = 100000;
    Clock::setSteadyMs(t);
    m_driver->setDevice(m_wire);
    for (int i = 0; i < 8; ++i) {
        Clock::setSteadyMs(t += 250);
        m_driver->queryProbeData();
        m_driver->parseResponse(mgAnswer(oldClock + 250 * i, 1));
    }
    QCOMPARE(m_driver->requests().waiting(RequestsInFlight::Probe), 0);

    m_driver->forgetRequests();
    const qint64 opened = t;
    auto newClock = [opened](qint64 at) { return at - opened + 300; }; // booted 300 ms before
    Clock::setSteadyMs(t += 250);
    m_driver->queryProbeData();
    m_driver->setDispenseBurette(1000);
    const qint64 doseEnds = t + 1 + 1000;
    int waiting = 1;
    bool first = true;
    for (int i = 0; i < 16 && !m_driver->isDispenseComplete(); ++i) {
        if (!first) {
            Clock::setSteadyMs(t += 250);
            m_driver->queryProbeData();
            ++waiting;
        }
        // Answered at once; the first request's answer tells of the burette before the dose.
        const qint64 made = t + 1;
        const int done = first || made >= doseEnds ? 1 : 0;
        m_driver->parseResponse(mgAnswer(newClock(made), done));
        --waiting;
        QVERIFY2(m_driver->requests().waiting(RequestsInFlight::Probe) == waiting,
                 qPrintable(QStringLiteral("the new slave's answer stamped %1 left %2 probe-data requests waiting, not %3: "
                                           "taken for no request, as if it repeated the old slave's count %4")
                                .arg(newClock(made))
                                .arg(m_driver->requests().waiting(RequestsInFlight::Probe))
                                .arg(waiting)
                                .arg(oldClock + 1750)));
        QVERIFY2(!m_driver->isDispenseComplete() || made >= doseEnds,
                 qPrintable(QStringLiteral("the dose ended with an answer made %1 ms before it ended").arg(doseEnds - made)));
        first = false;
    }
    QVERIFY2(m_driver->isDispenseComplete() && t + 1 < doseEnds + 250,
             qPrintable(QStringLiteral("the dose that ended at the new slave's count %1 has not ended with the answer "
                                       "made at %2 (the old slave's count %3 holding it back)")
                            .arg(newClock(doseEnds)).arg(newClock(t + 1)).arg(oldClock + 1750)));
    Clock::releaseSteady();
}

namespace {
// A UART at 115200 baud whose driver takes every write at once: what the slave link wrote, in
// order, with the time of each write on a clock of its own, in nanoseconds.
class UartLine : public QIODevice
{
public:
    struct Write
    {
        qint64 ns;
        QByteArray bytes;
    };
    QList<Write> writes;

    UartLine()
    {
        m_clock.start();
        open(QIODevice::ReadWrite);
    }
    bool isSequential() const override { return true; }
    // The time 115200 baud takes for the bytes, 10 bits a byte (8N1).
    static qint64 carryNs(const QByteArray &bytes) { return (qint64(bytes.size()) * 10 * 1000000000 + 115199) / 115200; }

protected:
    qint64 readData(char *, qint64) override { return 0; }
    qint64 writeData(const char *data, qint64 size) override
    {
        writes << Write{m_clock.nsecsElapsed(), QByteArray(data, int(size))};
        QMetaObject::invokeMethod(this, [this, size] { emit bytesWritten(size); }, Qt::QueuedConnection);
        return size;
    }

private:
    QElapsedTimer m_clock;
};

using Refusals = QList<QPair<QString, mspDriver::RemoteRefusal>>;

void recordRefusals(mspDriver *driver, Refusals *out)
{
    QObject::connect(driver, &mspDriver::remoteLineRefused, driver,
                     [out](const QString &line, mspDriver::RemoteRefusal why) { out->append({line, why}); });
}
} // namespace

// Lines of the remote command port, 100 at once and then a few at a time at moments spread
// over a millisecond: they go out one at a time, each only once the line has carried the one
// before (a 6-byte line takes 0.52 ms), however often the device tells of written bytes, so
// the application's own commands, written at any moment, find at most one of them ahead. The
// lines beyond the queue are refused, each told.
void TestMspDriver::remoteLinesLeaveTheLineToOwnCommands()
{
    UartLine line;
    m_driver->setDevice(&line);
    line.writes.clear();
    Refusals refused;
    recordRefusals(m_driver, &refused);
    constexpr int Taken = mspDriver::MaxQueuedRemoteLines + 1; // one at once, the rest queued
    constexpr int Bursts = 16;
    int sent = 0;
    int own = 0;
    for (int burst = 0; burst < Bursts; ++burst) {
        // Each burst, once the line is free, a sixteenth of a millisecond later than the one
        // before, as a tool's lines may come at any moment.
        QElapsedTimer phase;
        phase.start();
        while (phase.nsecsElapsed() < 1000000 + burst * 1000000 / Bursts) {
        }
        const int lines = burst == 0 ? 100 : 3;
        for (int i = 0; i < lines; ++i) {
            const bool taken = i < Taken;
            if (!taken)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Remote command port: the slave's queue is full"));
            QCOMPARE(m_driver->sendRemoteCommand(QStringLiteral("VG %1").arg(sent % 10)), taken);
            sent += taken ? 1 : 0;
        }
        // The device reports written bytes at every turn of the loop, as polls come at any moment.
        QDeadlineTimer deadline(20000);
        while (m_driver->queuedRemoteLines() > 0 && !deadline.hasExpired()) {
            m_driver->queryProbeData();
            ++own;
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_driver->queuedRemoteLines(), 0);
    }
    QCOMPARE(refused.size(), 100 - Taken);
    for (const auto &r : qAsConst(refused))
        QCOMPARE(r.second, mspDriver::RemoteRefusal::QueueFull);
    // Every own command went out as it came; each remote line at least the line's time for the
    // one before, measured by the line's own clock.
    int remote = 0;
    int polls = 0;
    const UartLine::Write *last = nullptr;
    for (const UartLine::Write &w : qAsConst(line.writes)) {
        if (w.bytes.startsWith("VG ")) {
            QCOMPARE(w.bytes, QStringLiteral("VG %1\r\n").arg(remote % 10).toLatin1()); // in order
            if (last) {
                const qint64 gap = w.ns - last->ns;
                QVERIFY2(gap >= UartLine::carryNs(last->bytes),
                         qPrintable(QStringLiteral("line %1 went %2 us after the one before, which takes %3 us")
                                        .arg(remote).arg(gap / 1000.0).arg(UartLine::carryNs(last->bytes) / 1000.0)));
            }
            last = &w;
            ++remote;
        } else {
            QCOMPARE(w.bytes, QByteArray("MG\r\n"));
            ++polls;
        }
    }
    QCOMPARE(remote, sent);
    QCOMPARE(polls, own);
}

void TestMspDriver::remoteLinesTheSlaveCannotTake_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<mspDriver::RemoteRefusal>("why");
    using R = mspDriver::RemoteRefusal;
    // A remote line holds the bytes the port read, one character a byte; judged in those bytes,
    // its line end not counted, and sent as they came.
    QTest::newRow("18 bytes") << QByteArray("SYSTEM -2147483648\r") << R::None;
    QTest::newRow("19 bytes") << QByteArray("SYSTEM -21474836480\r") << R::TooLong;
    QTest::newRow("11 characters in 18 bytes") << QStringLiteral("BDS \u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\r").toUtf8() << R::None;
    QTest::newRow("18 characters in 19 bytes") << QStringLiteral("BDS 1234567890123\u00c4\r").toUtf8() << R::TooLong;
    QTest::newRow("18 characters in 36 bytes") << QString(18, QChar(0x00c4)).toUtf8() + "\r" << R::TooLong;
    // Bytes that are no UTF-8 count one each and go out unchanged (not as U+FFFD, three bytes).
    QTest::newRow("no UTF-8, 18 bytes") << QByteArray("VG \xc3\x28\xa0\xa1\xe2\x28\xa1\xe2\x82\x28\xf0\x28\x8c\xbc\xff\r") << R::None;
    QTest::newRow("no UTF-8, 19 bytes") << QByteArray("VG \xc3\x28\xa0\xa1\xe2\x28\xa1\xe2\x82\x28\xf0\x28\x8c\xbc\xff\xfe\r") << R::TooLong;
    QTest::newRow("100,000 bytes") << QByteArray(100000, 'B') + "\r" << R::TooLong;
    QTest::newRow("line ends at the end") << QByteArray("BSG\n\r\n") << R::None;
    // The slave ends a command at either: the dose would go out as a second command, unnoted.
    QTest::newRow("LF inside") << QByteArray("MG\nBDS 99999\r") << R::LineEndInside;
    QTest::newRow("CR inside") << QByteArray("MG\rBDS 5") << R::LineEndInside;
    QTest::newRow("LF first") << QByteArray("\nBDS 5\r") << R::LineEndInside;
    // At a zero byte the slave ends the command: "BDS 5" would go out for "BDS 50000".
    QTest::newRow("zero byte inside") << QByteArray("BDS 5\0" "0000\r", 11) << R::ZeroByteInside;
    QTest::newRow("zero byte at the end") << QByteArray("BDS 5\0\r", 7) << R::ZeroByteInside;
    QTest::newRow("zero byte first") << QByteArray("\0BDS 5\r", 7) << R::ZeroByteInside;
}

// A line the slave cannot take as one command is never written, and its refusal is told; a
// line without a device to take it is refused alike.
void TestMspDriver::remoteLinesTheSlaveCannotTake()
{
    QFETCH(QByteArray, bytes);
    QFETCH(mspDriver::RemoteRefusal, why);
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    UartLine line;
    m_driver->setDevice(&line);
    line.writes.clear();
    Refusals refused;
    recordRefusals(m_driver, &refused);
    if (why != mspDriver::RemoteRefusal::None)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Remote command port: a line (longer|with a line end|with a zero byte)"));
    const bool sent = m_driver->sendRemoteCommand(text);
    QCOMPARE(sent, why == mspDriver::RemoteRefusal::None);
    if (sent) {
        QCOMPARE(line.writes.size(), 1);
        QCOMPARE(line.writes.first().bytes, bytes + "\r\n");
        QVERIFY(refused.isEmpty());
    } else {
        QVERIFY(line.writes.isEmpty());
        QCOMPARE(refused, Refusals({{text, why}}));
    }
    // Without an open device (and no virtual slave) a line that fits is refused too.
    m_driver->setDevice(nullptr);
    refused.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Remote command port: the slave link is not open"));
    QVERIFY(!m_driver->sendRemoteCommand(QStringLiteral("BSG\r")));
    QCOMPARE(refused, Refusals({{QStringLiteral("BSG\r"), mspDriver::RemoteRefusal::NoLink}}));
}

void TestMspDriver::virtualSlave()
{
    QSignalSpy spy(m_driver, &mspDriver::mspProbeDataSignal);
    m_driver->enableVirtualMsp();
    mspStatus s;
    m_driver->getStatus(&s);
    QCOMPARE(s.versionText(), QString("0.30"));
    m_driver->queryProbeData();
    QCOMPARE(m_driver->lastCommand(), QString("VirtualMSP: MG"));
    mspProbeData p;
    m_driver->getProbeData(&p);
    QCOMPARE(p.mv, 54.313f);
    QCOMPARE(p.timeStamp, 2500L);
    QVERIFY(m_driver->isDispenseComplete());
    m_driver->sendCommand("BDS");
    QVERIFY(!m_driver->isDispenseComplete());
    for (int i = 0; i < 16; ++i)
        m_driver->queryProbeData();
    m_driver->getProbeData(&p);
    QCOMPARE(p.mv, 54.313f); // the curve starts again
    QCOMPARE(spy.count(), 0);

    const QString file = m_sandbox->path("/var/Vantrel/log/simdata/virtual.txt");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("12.5,3000\n-4.25\t3250\n");
    f.close();
    mspDriver fromFile;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Using .*virtual.txt for MSP data source.$"));
    fromFile.enableVirtualMsp(file);
    QList<float> mv;
    for (int i = 0; i < 3; ++i) {
        fromFile.queryProbeData();
        fromFile.getProbeData(&p);
        mv << p.mv;
    }
    QCOMPARE(mv, QList<float>({12.5f, -4.25f, 12.5f}));
    fromFile.disableVirtualMsp();
    fromFile.queryProbeData();
    QCOMPARE(fromFile.lastCommand(), QString("VirtualMSP: MG")); // dropped: nothing changed
}

// --- the link controller's receive path ---

void TestMspDriver::answerEndInTheNextReadIsKept()
{
    QSignalSpy spy(m_link, &mspController::mspNewDataSignal);
    serialPort *port = m_link->port();
    port->receiveChunk("BBG 0 2\rMG 1.0 25.0");
    QVERIFY(m_link->msp->isBuretteAtLoad());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(port->receiveBuffer(), QByteArray("MG 1.0 25.0"));
    port->receiveChunk(" 0.01 10 1 0.01 7.5 0 0 0\r");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<long>(), 10L);
    QCOMPARE(spy.at(0).at(1).toDouble(), 7.5);
    QVERIFY(port->receiveBuffer().isEmpty());
}

void TestMspDriver::answerInSeveralReads()
{
    QSignalSpy spy(m_link, &mspController::mspNewDataSignal);
    serialPort *port = m_link->port();
    port->receiveChunk("MG 3.5");
    port->receiveChunk(" 25.0 0.01 20 0");
    QCOMPARE(spy.count(), 0);
    port->receiveChunk(" 0.01 3.5 0 0 0\r\n");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(port->receiveBuffer(), QByteArray("\n")); // read as white space next time
    port->receiveChunk("MG 4 25 0 30 0 0 4 0 0 0\r");
    QCOMPARE(spy.count(), 2);
}

void TestMspDriver::twoProbeRecordsInOrder()
{
    QSignalSpy spy(m_link, &mspController::mspNewDataSignal);
    m_link->port()->receiveChunk("MG 1 25 0 100 0 0 1.25 0 0 0\rMG 2 25 0 350 0 0 2.5 0 0 0\r");
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<long>(), 100L);
    QCOMPARE(spy.at(1).at(0).value<long>(), 350L);
    QCOMPARE(spy.at(1).at(1).toDouble(), 2.5);
}

void TestMspDriver::zeroByteEndsTheText()
{
    QSignalSpy mirror(m_link, &mspController::mirrorFromMSP);
    QSignalSpy spy(m_link, &mspController::mspNewDataSignal);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("after a zero byte"));
    static const char raw[] = "BBG 1 1\r\0MG 1 25 0 1 0 0 1 0 0 0\rMG 2";
    m_link->port()->receiveChunk(QByteArray(raw, int(sizeof(raw)) - 1));
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_link->msp->isBuretteBusy());
    QCOMPARE(mirror.at(0).at(0).toString(), QString("BBG 1 1\r"));
    QCOMPARE(m_link->port()->receiveBuffer(), QByteArray("MG 2"));
}

void TestMspDriver::overlongLineIsDropped()
{
    QSignalSpy spy(m_link, &mspController::mspNewDataSignal);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a line end"));
    m_link->port()->receiveChunk(QByteArray(serialPort::MaxPendingBytes + 1, 'A'));
    QVERIFY(m_link->port()->receiveBuffer().isEmpty());
    m_link->port()->receiveChunk("MG 1 25 0 1 0 0 1 0 0 0\r");
    QCOMPARE(spy.count(), 1);
}

void TestMspDriver::batchWithoutAnswerIsMirrored()
{
    QSignalSpy mirror(m_link, &mspController::mirrorFromMSP);
    m_link->port()->receiveChunk("\r");
    m_link->port()->receiveChunk("hello there\r");
    QCOMPARE(mirror.count(), 2);
    QCOMPARE(mirror.at(1).at(0).toString(), QString("hello there\r"));
}

void TestMspDriver::identityIsWrittenBackOncePerAnswer()
{
    m_dm->serialWrites.clear();
    m_dm->savedIdentities.clear();
    QSignalSpy version(m_dm, &DataManager::mspVersionUpdated);
    m_link->port()->receiveChunk("SYSTEM VSLAVE 2 1.23 0 0 0 VT0001\r");
    m_link->port()->receiveChunk("BBG 0 2\r");
    QCOMPARE(version.count(), 1);
    QCOMPARE(m_dm->mspVersion(), QString("1.23"));
    QCOMPARE(m_dm->mfgSerialNum(), QString("VT0001"));
    QCOMPARE(m_dm->savedIdentities, QStringList({"1.23|VT0001"}));
    m_link->port()->receiveChunk("SYSTEM VSLAVE 2 1.24 0 0 0 VT0001\r");
    QCOMPARE(version.count(), 2);
    QCOMPARE(m_dm->mspVersion(), QString("1.24"));
}

void TestMspDriver::incompleteSystemAnswerIsNotWrittenBack()
{
    m_link->port()->receiveChunk("SYSTEM VSLAVE 2 1.23 0 0 0 VT0001\r");
    m_dm->serialWrites.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("incomplete SYSTEM answer"));
    m_link->port()->receiveChunk("SYSTEM VSLAVE 2 1.30\r");
    QVERIFY(m_dm->serialWrites.isEmpty());
    QCOMPARE(m_dm->mfgSerialNum(), QString("VT0001"));
    QCOMPARE(m_dm->mspVersion(), QString("1.23"));
}

void TestMspDriver::probeTemperatureReachesTheDataManager()
{
    m_dm->offset = 0.5f;
    QSignalSpy temperature(m_dm, &DataManager::temperatureDataAvailable);
    m_link->port()->receiveChunk("MG 1 22.5 0 1 0 0 1 0 0 0\r");
    QVERIFY(m_dm->temperatureProbePresent());
    QCOMPARE(m_dm->getTemperature(), 23.0f);
    QCOMPARE(temperature.count(), 1);
    m_dm->manual = 21.0f;
    m_link->port()->receiveChunk("MG 1 125.0 0 2 0 0 1 0 0 0\r");
    QVERIFY(!m_dm->temperatureProbePresent());
    QCOMPARE(m_dm->getTemperature(), 21.0f);
    QCOMPARE(temperature.count(), 1);
    m_dm->offset = 0.0f;
    m_dm->manual = 25.0f;
}

void TestMspDriver::acquisitionStartsAtTheSecondTick()
{
    m_link->msp->setDevice(m_wire);
    m_wire->buffer().clear();
    m_wire->seek(0);
    m_link->execute();
    QVERIFY(m_wire->data().isEmpty());
    m_link->execute();
    m_link->execute();
    QCOMPARE(m_wire->data(), QByteArray("MG\r\nMG\r\n"));
    m_link->mspStopDAQ();
    m_link->execute();
    QCOMPARE(m_wire->data(), QByteArray("MG\r\nMG\r\n"));
    m_link->mspStartDAQ();
    m_link->execute();
    QCOMPARE(m_wire->data(), QByteArray("MG\r\nMG\r\nMG\r\n"));
}

QTEST_GUILESS_MAIN(TestMspDriver)
#include "tst_mspdriver.moc"
