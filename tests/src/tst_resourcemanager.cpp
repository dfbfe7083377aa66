#include "beeper.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "setupmodel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

class TestResourceManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportsTheChannel();
    void period_data();
    void period();
    void toneUntilStopped();
    void timedTone();
    void noToneWithoutFrequency_data();
    void noToneWithoutFrequency();
    void tunePlaysEveryNoteThenEnds();
    void stopDuringTuneStartsNextNote();
    void titrationNotice_data();
    void titrationNotice();
    void settingsBeepsReachTheBeeper();
    void wipeBacksUpDeletesImagesAndRebuilds();
    void rebootRunsTheProgram();

private:
    QString pwm(const QString &file) const { return Beeper::chipFolder() + QStringLiteral("/") + file; }
    QString value(const QString &file) const
    {
        QFile f(pwm(file));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QStringLiteral("<none>");
    }
    // Ends whatever tune a previous step left playing.
    static void endTune(Beeper *beeper)
    {
        for (int i = 0; i < 20 && Beeper::noteIndex() != 0; ++i)
            beeper->stopBeeping();
    }

    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TestResourceManager::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    // The PWM driver makes the channel's folder when it is exported.
    QVERIFY(QDir().mkpath(pwm(QStringLiteral("pwm0"))));
}

void TestResourceManager::cleanup()
{
    DataManagerBase::destroyInstance();
    DatabaseConnection::close();
    m_sandbox.reset();
}

void TestResourceManager::exportsTheChannel()
{
    Beeper beeper;
    QCOMPARE(value(QStringLiteral("export")), QStringLiteral("0"));
}

void TestResourceManager::period_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("periodNs");
    // The half added before rounding makes some periods one nanosecond longer than the
    // nearest integer to 1e9 / f.
    QTest::newRow("247 Hz") << 247 << 4048584;
    QTest::newRow("440 Hz") << 440 << 2272728;
    QTest::newRow("523 Hz") << 523 << 1912046;
    QTest::newRow("294 Hz") << 294 << 3401361;
}

void TestResourceManager::period()
{
    QFETCH(int, hz);
    QFETCH(int, periodNs);
    QCOMPARE(Beeper::periodNs(hz), periodNs);
    Beeper beeper;
    beeper.beep(hz, 0);
    QCOMPARE(value(QStringLiteral("pwm0/period")), QString::number(periodNs));
    QCOMPARE(value(QStringLiteral("pwm0/duty_cycle")), QString::number(periodNs / 2));
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("1"));
    beeper.stopBeeping();
}

void TestResourceManager::toneUntilStopped()
{
    Beeper beeper;
    QSignalSpy complete(&beeper, &Beeper::beepComplete);
    beeper.beep(440, 0);
    QTest::qWait(100);
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("1"));
    QCOMPARE(complete.count(), 0);
    beeper.stopBeeping();
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("0"));
    QCOMPARE(complete.count(), 1);
}

void TestResourceManager::timedTone()
{
    Beeper beeper;
    QSignalSpy complete(&beeper, &Beeper::beepComplete);
    beeper.beep(1000, 30);
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 2000);
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("0"));
}

void TestResourceManager::noToneWithoutFrequency_data()
{
    QTest::addColumn<int>("hz");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -440;
}

void TestResourceManager::noToneWithoutFrequency()
{
    QFETCH(int, hz);
    Beeper beeper;
    beeper.beep(hz, 100);
    QCOMPARE(value(QStringLiteral("pwm0/period")), QStringLiteral("<none>"));
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("<none>"));
}

void TestResourceManager::tunePlaysEveryNoteThenEnds()
{
    Beeper beeper;
    QSignalSpy complete(&beeper, &Beeper::beepComplete);
    beeper.playNotifyTune();
    QCOMPARE(Beeper::noteIndex(), 1);
    QCOMPARE(value(QStringLiteral("pwm0/period")), QString::number(Beeper::periodNs(523)));
    QTRY_COMPARE_WITH_TIMEOUT(Beeper::noteIndex(), 2, 2000);
    QCOMPARE(value(QStringLiteral("pwm0/period")), QString::number(Beeper::periodNs(349)));
    QTRY_COMPARE_WITH_TIMEOUT(Beeper::noteIndex(), 0, 2000);
    QCOMPARE(complete.count(), 3);
    QCOMPARE(value(QStringLiteral("pwm0/period")), QString::number(Beeper::periodNs(294)));
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("0"));
    // The tune is over: a later stop does not start it again.
    beeper.stopBeeping();
    QCOMPARE(Beeper::noteIndex(), 0);
}

void TestResourceManager::stopDuringTuneStartsNextNote()
{
    Beeper beeper;
    beeper.playWarningTune();
    QCOMPARE(Beeper::noteIndex(), 1);
    beeper.stopBeeping();
    QCOMPARE(Beeper::noteIndex(), 2);
    QCOMPARE(value(QStringLiteral("pwm0/period")), QString::number(Beeper::periodNs(349)));
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("1"));
    endTune(&beeper);
}

void TestResourceManager::titrationNotice_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<bool>("maxReached");
    QTest::addColumn<bool>("maxNotice");
    QTest::addColumn<bool>("cycleNotice");
    QTest::addColumn<int>("firstHz"); // 0: nothing sounds
    QTest::addColumn<bool>("tune");

    QTest::newRow("second song") << "MV Halcyonite" << true << true << true << 220 << true;
    QTest::newRow("first song") << "Lunar Keel" << false << false << false << 440 << true;
    QTest::newRow("name differs in case") << "lunar keel" << false << false << true << 440 << false;
    QTest::newRow("maximum volume") << "Bench" << true << true << true << 523 << true;
    QTest::newRow("maximum volume notice off") << "Bench" << true << false << true << 440 << false;
    QTest::newRow("cycle complete") << "Bench" << false << true << true << 440 << false;
    QTest::newRow("all off") << "Bench" << true << false << false << 0 << false;
}

void TestResourceManager::titrationNotice()
{
    QFETCH(QString, instrument);
    QFETCH(bool, maxReached);
    QFETCH(bool, maxNotice);
    QFETCH(bool, cycleNotice);
    QFETCH(int, firstHz);
    QFETCH(bool, tune);

    QVERIFY(DatabaseConnection::open());
    QVERIFY(DataMigrator::dmPtr()->migrate());
    SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    setup->setInstrumentName(instrument);
    setup->setMaxTitrantVolumeNotification(maxNotice);
    setup->setTitrationCycleCompleteNotification(cycleNotice);

    ResourceManager rm;
    rm.titrationNotificationResponse(maxReached);
    if (firstHz == 0) {
        QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("<none>"));
        return;
    }
    QCOMPARE(value(QStringLiteral("pwm0/period")), QString::number(Beeper::periodNs(firstHz)));
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("1"));
    QCOMPARE(Beeper::noteIndex(), tune ? 1 : 0);
    endTune(rm.beeper);
}

void TestResourceManager::settingsBeepsReachTheBeeper()
{
    // The start-up wiring, as the application makes it.
    QVERIFY(DatabaseConnection::open());
    QVERIFY(DataMigrator::dmPtr()->migrate());
    SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    ResourceManager rm;
    connect(setup, &SetupModel::beepRequested, &rm, &ResourceManager::beep);
    emit setup->beepRequested(440, 1000);
    QCOMPARE(value(QStringLiteral("pwm0/period")), QString::number(Beeper::periodNs(440)));
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("1"));
    rm.stopBeep();
    QCOMPARE(value(QStringLiteral("pwm0/enable")), QStringLiteral("0"));
}

void TestResourceManager::wipeBacksUpDeletesImagesAndRebuilds()
{
    QVERIFY(DatabaseConnection::open());
    QVERIFY(DataMigrator::dmPtr()->migrate());
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE keptNotes (id INTEGER PRIMARY KEY, note TEXT)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO keptNotes (note) VALUES ('buffer 7.00 opened')")));
    m_sandbox->clearRecordedCommands();

    ResourceManager rm;
    rm.wipeDatabase();

    QFile backup(m_sandbox->path(QStringLiteral("/var/Vantrel/database_backup.json")));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QVERIFY(backup.readAll().contains("buffer 7.00 opened"));
    QVERIFY(!q.exec(QStringLiteral("SELECT * FROM keptNotes")));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM systemInfo")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);

    const QList<QStringList> calls = m_sandbox->recordedCommands();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first(), (QStringList{"find", m_sandbox->path("/var/home/root"), "-name", "*.png",
                                         "-type", "f", "-delete"}));
}

void TestResourceManager::rebootRunsTheProgram()
{
    m_sandbox->clearRecordedCommands();
    ResourceManager rm;
    rm.reboot();
    const QList<QStringList> calls = m_sandbox->recordedCommands();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().first(), QStringLiteral("reboot"));
}

QTEST_GUILESS_MAIN(TestResourceManager)
#include "tst_resourcemanager.moc"
