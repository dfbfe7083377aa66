// Recorded titration data read for a replay: a record whose volume or value is no finite
// number (or whose volume is below 0) is refused with a warning and skipped; the records
// around it are read as they are, and the end of the file ends the replay.
#include "sandboxfixture.h"
#include "simdatareader.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>

class TstSimDataReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedRecords_data();
    void refusedRecords();

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TstSimDataReader::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(QDir().mkpath(m_sandbox->path("/var/Vantrel/log/simdata")));
}

void TstSimDataReader::refusedRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("value not a number") << QByteArray("150,nan");
    QTest::newRow("value infinite") << QByteArray("150,inf");
    QTest::newRow("value a word") << QByteArray("150,abc");
    QTest::newRow("no value") << QByteArray("150");
    QTest::newRow("volume not a number") << QByteArray("nan,-100");
    QTest::newRow("volume infinite") << QByteArray("inf,-100");
    QTest::newRow("volume below 0") << QByteArray("-150,-100");
}

void TstSimDataReader::refusedRecords()
{
    QFETCH(QByteArray, record);
    QFile file(m_sandbox->path("/var/Vantrel/log/simdata/data-001.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("ul,mV\n100,-120.5\n" + record + "\n200,-110\n");
    file.close();
    SimDataReader reader;
    QVERIFY(reader.exists());
    double value = 0, volume = 0;
    reader.readRecord(value, volume);
    QCOMPARE(volume, 100.0);
    QCOMPARE(value, -120.5);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    reader.readRecord(value, volume);
    QCOMPARE(volume, 200.0);
    QCOMPARE(value, -110.0);
    reader.readRecord(value, volume);
    QCOMPARE(volume, 50000.0);
    QCOMPARE(value, -110.0);
    reader.close();
}

QTEST_GUILESS_MAIN(TstSimDataReader)
#include "tst_simdatareader.moc"
