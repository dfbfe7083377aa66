// The receipt printer on a pseudo-terminal (opened 500 ms after it is reported, initialised,
// each report followed by the feed; a failed re-open is not ready) and network discovery on
// loopback with real UDP sockets (answers to port 4646 of the sender, only to queries).
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "networkdiscovery.h"
#include "printer.h"
#include "ptyline.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "setupmodel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

// Drives a Printer and a NetworkDiscovery from outside: the printer through the sandbox's
// /dev/ttyPOS, the discovery through a second UDP socket and, for the filter rules, straight
// through admit(). Sandbox, database and managers are set up once and shared, while the tests make
// their own Printer or NetworkDiscovery objects. The waits have to run the event loop, since the
// printer and the discovery do their work from it.
class TstPrinterDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void printsAfterAttach();
    void notReadyBeforeAttachOrAfterAFailedOpen();
    void discoveryAnswersQueries();
    void discoveryIgnoresWhatIsNoQuery_data();
    void discoveryIgnoresWhatIsNoQuery();
    void discoveryLimitsEachSender();

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TstPrinterDiscovery::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    DataManagerBase::dmPtr();
    ResourceManager::rmPtr();
}

void TstPrinterDiscovery::cleanupTestCase()
{
    DatabaseConnection::close();
}

void TstPrinterDiscovery::printsAfterAttach()
{
    PtyLine pty;
    QVERIFY(pty.open(m_sandbox->path("/dev/ttyPOS")));
    Printer printer;
    printer.printerAttached();
    // printerAttached() returns before the port is open, so the printer must not be ready yet; the
    // wait below runs the event loop for the delayed opening.
    QVERIFY(!printer.isReady());
    QTRY_VERIFY_WITH_TIMEOUT(printer.isReady(), 20000);
    // receivedUntil() gives the bytes ahead of the marker. Reading the start sequence here keeps
    // it out of the report compared next.
    QCOMPARE(pty.receivedUntil(QByteArray("\x1b\x21\x01", 3)), QByteArray());
    QVERIFY(printer.printReport("pH 7.00\n"));
    QCOMPARE(pty.receivedUntil(QByteArray("\x1b\x64\x09", 3)), QByteArray("pH 7.00\n"));
    // A null text is still a report: it is accepted and sends the feed alone.
    QVERIFY(printer.printReport(QString()));
    QCOMPARE(pty.receivedUntil(QByteArray("\x1b\x64\x09", 3)), QByteArray());
    printer.printerDetached();
    QVERIFY(!printer.isReady());
    QVERIFY(!printer.printReport("x"));
}

void TstPrinterDiscovery::notReadyBeforeAttachOrAfterAFailedOpen()
{
    Printer printer;
    QVERIFY(!printer.printReport("too early"));
    PtyLine pty;
    QVERIFY(pty.open(m_sandbox->path("/dev/ttyPOS")));
    printer.openPort();
    QVERIFY(printer.isReady());
    // The device name goes before the second openPort(), so that call finds nothing to open and
    // must drop the readiness gained by the first.
    pty.unlink();
    pty.close();
    printer.openPort();
    QVERIFY(!printer.isReady());
    QVERIFY(!printer.printReport("lost"));
}

// A query from 127.0.0.2 (not one of the instrument's own addresses) gets one answer at port
// `port` of the sender, every member a text.
static QJsonObject ask(quint16 port, const QByteArray &query, bool *answered)
{
    QUdpSocket client;
    *answered = false;
    // The client needs the port the discovery has already bound, hence the share flags.
    if (!client.bind(QHostAddress(QStringLiteral("127.0.0.2")), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return {};
    client.writeDatagram(query, QHostAddress::LocalHost, port);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1500) {
        // The discovery under test was made on this thread, so its socket is served only while
        // events are processed; a blocking wait would hold up the answer.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        while (client.hasPendingDatagrams()) {
            const QNetworkDatagram d = client.receiveDatagram();
            // Our own query comes back on the shared port too.
            if (d.data() == query)
                continue;
            *answered = true;
            return QJsonDocument::fromJson(d.data()).object();
        }
    }
    // After 1.5 s without an answer `answered` is still false, which tells silence from an answer
    // that is no JSON object.
    return {};
}

void TstPrinterDiscovery::discoveryAnswersQueries()
{
    // Process id 12345 gives port 47345, so test runs side by side seldom meet on one port.
    const quint16 port = 47000 + quint16(QCoreApplication::applicationPid() % 1000);
    NetworkDiscovery discovery(nullptr, port);
    DataManagerBase::dmPtr()->setupModel()->setInstrumentName("Bench 3");
    bool answered = false;
    const QJsonObject answer = ask(port, "who is there?", &answered);
    QVERIFY(answered);
    QCOMPARE(answer.value("version").toString(), QString("V3.4.0"));
    QCOMPARE(answer.value("name").toString(), QString("Bench 3"));
    QCOMPARE(answer.size(), 8);
    for (const QJsonValue &v : answer)
        QVERIFY(v.isString());
    discovery.updateJSONDiscoveryFile();
    QFile info(m_sandbox->path("/opt/www/info.json"));
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QJsonObject file = QJsonDocument::fromJson(info.readAll()).object();
    QCOMPARE(file.size(), 7);
    QVERIFY(!file.contains("dbModTime"));
}

void TstPrinterDiscovery::discoveryIgnoresWhatIsNoQuery_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("a query") << QByteArray("hello") << "127.0.0.2" << true;
    QTest::newRow("empty") << QByteArray() << "127.0.0.3" << true;
    // The limit is 512 bytes: 513 is refused, 512 is admitted two lines on.
    QTest::newRow("too long") << QByteArray(513, 'x') << "127.0.0.4" << false;
    QTest::newRow("longest query") << QByteArray(512, 'x') << "127.0.0.5" << true;
    QTest::newRow("another instrument's answer") << QByteArray(R"({"serial": "A1", "ip": ""})") << "127.0.0.6" << false;
    // Same text as in the first row, so the sender's address alone decides.
    QTest::newRow("from the instrument itself") << QByteArray("hello") << "127.0.0.1" << false;
}

void TstPrinterDiscovery::discoveryIgnoresWhatIsNoQuery()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, sender);
    QFETCH(bool, admitted);
    NetworkDiscovery discovery(nullptr, 0);
    QCOMPARE(discovery.admit(datagram, QHostAddress(sender)), admitted);
}

void TstPrinterDiscovery::discoveryLimitsEachSender()
{
    NetworkDiscovery discovery(nullptr, 0);
    for (int i = 0; i < NetworkDiscovery::MaxAnswersPerWindow; ++i)
        QVERIFY(discovery.admit("q", QHostAddress("127.0.0.9")));
    // The loop used up this sender's answers; the next sender has a count of its own.
    QVERIFY(!discovery.admit("q", QHostAddress("127.0.0.9")));
    QVERIFY(discovery.admit("q", QHostAddress("127.0.0.10")));
    // The table of senders is bounded: past its size new senders wait for quiet ones to expire.
    for (int i = 0; i < NetworkDiscovery::MaxSenders; ++i)
        discovery.admit("q", QHostAddress(quint32(0x0A000000u + quint32(i))));
    QVERIFY(!discovery.admit("q", QHostAddress("127.0.0.11")));
    QVERIFY(!discovery.admit("q", QHostAddress("127.0.0.9")));
}

QTEST_GUILESS_MAIN(TstPrinterDiscovery)
#include "tst_printerdiscovery.moc"
