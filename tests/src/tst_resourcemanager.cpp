// The resource manager's part for the instrument link and the titration: the beeper's sysfs
// writes and tone periods, tones refused below 1 Hz, the end-of-titration notice by the
// instrument's settings, and the database wipe with its backup.
#include "beeper.h"
#include "commandrunner.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "setupmodel.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Drives the shared ResourceManager, and Beeper objects of its own, against a sandboxed file tree,
// then reads the pwm0 files back to see which tone was set. The sandbox and the database are set
// up once for the whole run, while init() clears the tone files before each test and each data
// row, so an absent file means that no tone was started. The tune position comes from a static
// call on Beeper, not from one object, so a test that starts a tune has to bring it back to 0
// before it ends. wipeAndReboot() drops tables of the shared database, and Qt Test runs slots in
// declaration order, so it stays last.
class TstResourceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void beep_data();
    void beep();
    void periodOfATone_data();
    void periodOfATone();
    void endOfTitrationNotice();
    void endOfTitrationNoticeRules_data();
    void endOfTitrationNoticeRules();
    void tunePlaysEveryNoteThenEnds();
    void stopDuringATuneStartsTheNextNote();
    void wipeAndReboot();

private:
    QString pwm(const QString &file) const;

    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TstResourceManager::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    // Opening a file for writing creates the file but not its folder, so the folder has to be
    // there before the first tone.
    QVERIFY(QDir().mkpath(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0")));
    QVERIFY(DatabaseConnection::open());
}

void TstResourceManager::init()
{
    // duty_cycle is not removed here and may hold an earlier row's value, so check it only after a
    // tone was started.
    m_sandbox->clearRecordedCommands();
    QFile::remove(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/period"));
    QFile::remove(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/enable"));
}

void TstResourceManager::cleanupTestCase()
{
    DatabaseConnection::close();
}

// An absent file gives a null string and an empty file an empty one. QString compares the two as
// equal, so a test against QString() accepts either.
QString TstResourceManager::pwm(const QString &file) const
{
    QFile f(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/" + file));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

void TstResourceManager::beep_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("period"); // empty: no tone
    QTest::newRow("440 Hz until stopped") << 440 << 0 << "2272728";
    QTest::newRow("1000 Hz 50 ms") << 1000 << 50 << "1000001"; // single precision, +0.5
    QTest::newRow("zero frequency") << 0 << 100 << QString();
    QTest::newRow("negative frequency") << -440 << 100 << QString();
    QTest::newRow("negative duration") << 440 << -5 << QString();
}

void TstResourceManager::beep()
{
    QFETCH(int, hz);
    QFETCH(int, ms);
    QFETCH(QString, period);
    ResourceManager::rmPtr()->beep(hz, ms);
    QCOMPARE(pwm("period"), period);
    if (period.isEmpty()) {
        QCOMPARE(pwm("enable"), QString());
        return;
    }
    // Integer division drops the half: 1000001 gives 500000, and 2272728 gives 1136364.
    QCOMPARE(pwm("duty_cycle"), QString::number(period.toInt() / 2));
    QCOMPARE(pwm("enable"), QString("1"));
    ResourceManager::rmPtr()->stopBeep();
    QCOMPARE(pwm("enable"), QString("0"));
}

// The expected values are not plain rounding: 1e9 / 440 is 2272727.27, yet 2272728 is expected,
// while for 523 Hz the nearest integer of 1912045.89 is the expected one. Replacing the formula
// with a rounded division would fail the first two rows.
void TstResourceManager::periodOfATone_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("period");
    QTest::newRow("247 Hz") << 247 << 4048584; // one ns above 4048583, the nearest integer of 1e9 / 247
    QTest::newRow("440 Hz") << 440 << 2272728;
    QTest::newRow("523 Hz") << 523 << 1912046;
}

void TstResourceManager::periodOfATone()
{
    QFETCH(int, hz);
    QFETCH(int, period);
    QCOMPARE(Beeper::periodNs(hz), period);
}

void TstResourceManager::endOfTitrationNotice()
{
    SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    // A name left from another test could select a song, which plays even with both notices off.
    setup->setInstrumentName(QString());
    setup->setMaxTitrantVolumeNotification(false);
    setup->setTitrationCycleCompleteNotification(true);
    ResourceManager::rmPtr()->titrationNotificationResponse(true);
    QCOMPARE(pwm("period"), QString("2272728"));
    ResourceManager::rmPtr()->stopBeep();
    // Stopping a tone leaves its period in the file, so without this removal the silent case below
    // would read the old 2272728.
    QFile::remove(m_sandbox->path("/sys/class/pwm/pwmchip0/pwm0/period"));
    setup->setTitrationCycleCompleteNotification(false);
    ResourceManager::rmPtr()->titrationNotificationResponse(false);
    QCOMPARE(pwm("period"), QString());
}

void TstResourceManager::endOfTitrationNoticeRules_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<bool>("maxReached");
    QTest::addColumn<bool>("maxNotice");
    QTest::addColumn<bool>("cycleNotice");
    QTest::addColumn<int>("firstHz");
    // Needed beside firstHz, because the first song and the single cycle-complete beep both start
    // at 440 Hz.
    QTest::addColumn<bool>("tune");

    // The first rule that applies decides; the instrument names are compared exactly.
    QTest::newRow("second song") << "MV Halcyonite" << true << true << true << 220 << true;
    QTest::newRow("first song") << "Lunar Keel" << false << false << false << 440 << true;
    QTest::newRow("name in other case") << "lunar keel" << false << false << true << 440 << false;
    QTest::newRow("maximum volume") << "Bench" << true << true << true << 523 << true;
    // The maximum was reached but its notice is off, so the choice falls through to the
    // cycle-complete beep.
    QTest::newRow("maximum volume, notice off") << "Bench" << true << false << true << 440 << false;
    QTest::newRow("cycle complete") << "Bench" << false << true << true << 440 << false;
}

void TstResourceManager::endOfTitrationNoticeRules()
{
    QFETCH(QString, instrument);
    QFETCH(bool, maxReached);
    QFETCH(bool, maxNotice);
    QFETCH(bool, cycleNotice);
    QFETCH(int, firstHz);
    QFETCH(bool, tune);

    SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    setup->setInstrumentName(instrument);
    setup->setMaxTitrantVolumeNotification(maxNotice);
    setup->setTitrationCycleCompleteNotification(cycleNotice);
    ResourceManager *rm = ResourceManager::rmPtr();
    rm->titrationNotificationResponse(maxReached);
    QCOMPARE(pwm("period"), QString::number(Beeper::periodNs(firstHz)));
    QCOMPARE(pwm("enable"), QString("1"));
    QCOMPARE(Beeper::noteIndex(), tune ? 1 : 0);
    // Each stop ends the note and starts the next one; after the last the tune is over.
    for (int i = 0; i < 20 && Beeper::noteIndex() != 0; ++i)
        rm->stopBeep();
    // The loop gives up after 20 stops, so a tune that never ends fails here instead of hanging
    // the test.
    QCOMPARE(Beeper::noteIndex(), 0);
    // In the rows without a tune the loop above did not run, and this is the stop that silences
    // the beep.
    rm->stopBeep();
    setup->setInstrumentName(QString());
}

void TstResourceManager::tunePlaysEveryNoteThenEnds()
{
    Beeper beeper;
    QSignalSpy complete(&beeper, &Beeper::beepComplete);
    beeper.playNotifyTune();
    QCOMPARE(Beeper::noteIndex(), 1);
    QCOMPARE(pwm("period"), QString::number(Beeper::periodNs(523)));
    // The wait runs the event loop, which lets the first note end by itself. The index counts the
    // playing note from 1 and returns to 0 after the third.
    QTRY_COMPARE_WITH_TIMEOUT(Beeper::noteIndex(), 2, 20000);
    QCOMPARE(pwm("period"), QString::number(Beeper::periodNs(349)));
    QTRY_COMPARE_WITH_TIMEOUT(Beeper::noteIndex(), 0, 20000);
    QCOMPARE(complete.count(), 3);
    // The last note's period stays in the file; only enable shows that the sound is off.
    QCOMPARE(pwm("period"), QString::number(Beeper::periodNs(294)));
    QCOMPARE(pwm("enable"), QString("0"));
    // Over: a later stop does not start it again.
    beeper.stopBeeping();
    QCOMPARE(Beeper::noteIndex(), 0);
}

void TstResourceManager::stopDuringATuneStartsTheNextNote()
{
    Beeper beeper;
    beeper.playWarningTune();
    QCOMPARE(Beeper::noteIndex(), 1);
    beeper.stopBeeping();
    // No event loop runs between the two calls, so the stop itself must have started the second
    // note.
    QCOMPARE(Beeper::noteIndex(), 2);
    QCOMPARE(pwm("period"), QString::number(Beeper::periodNs(349)));
    QCOMPARE(pwm("enable"), QString("1"));
    for (int i = 0; i < 20 && Beeper::noteIndex() != 0; ++i)
        beeper.stopBeeping();
    QCOMPARE(Beeper::noteIndex(), 0);
}

void TstResourceManager::wipeAndReboot()
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE IF NOT EXISTS wipeProbe (id integer)"));
    QFile image(m_sandbox->path("/var/home/root/curve.png"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    // The backup is the application user's alone.
    const QString backup = m_sandbox->path("/var/Vantrel/database_backup.json");
    QVERIFY(ResourceManager::rmPtr()->backupDatabase());
    const QFileDevice::Permissions modes = QFile::permissions(backup);
    QVERIFY(modes.testFlag(QFileDevice::ReadOwner) && modes.testFlag(QFileDevice::WriteOwner));
    QVERIFY(!(modes & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                       | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)));
    ResourceManager::rmPtr()->wipeDatabase();
    // Once the wipe has succeeded the erased rows are not kept in the backup.
    QVERIFY(!QFile::exists(backup));
    QVERIFY(!QFile::exists(image.fileName()));
    // A query on a table that is merely empty would still succeed, so the failure shows that the
    // table itself is gone.
    QVERIFY(!q.exec("SELECT * FROM wipeProbe"));
    ResourceManager::rmPtr()->reboot();
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    // init() emptied the record, so this also proves that the backup and the wipe ran no recorded
    // command of their own.
    QCOMPARE(m_sandbox->recordedCommands(), QList<QStringList>({QStringList({"reboot"})}));
}

QTEST_GUILESS_MAIN(TstResourceManager)
#include "tst_resourcemanager.moc"
