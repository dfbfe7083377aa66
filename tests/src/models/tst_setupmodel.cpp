/*
 * Runs the setup model against a SQLite database inside a sandbox directory, with the clock held
 * at a fixed time so that stored time stamps and due dates can be compared exactly. Before each
 * test init() opens that database as the default connection, and the tests' own queries use it
 * without naming it. The tests change a model through its setters and slots, then judge the result
 * by a second model built on the same table, by reading columns directly, by signal spies or by
 * the commands the sandbox recorded. Models read their stored values when constructed, so rows a
 * test prepares must be in place before the model that should see them.
 */
#include "clock.h"
#include "sandboxfixture.h"
#include "setupmodel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Qt Test runs the private slots as tests in the order declared here; the helpers below them are
// plain methods, so they are not taken for tests.
class TestSetupModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newRowHoldsTheDefaults();
    void settingsRoundTrip();
    void textWhereANumberBelongsFallsBack();
    void singleColumnSlotsStoreWithoutSignal();
    void setterSideEffects();
    void resetDropsTheTable();
    void clockCommandsUseArgumentLists();
    // Qt Test pairs a slot with its _data slot by name: the _data slot fills the table, then the
    // test runs once for each row, with init() and cleanup() around each run.
    void clockRefusesBadTimesAndDates_data();
    void clockRefusesBadTimesAndDates();

    void calibrationDueRule_data();
    void calibrationDueRule();
    void calibrationDueNotifiesOnePerRun();
    void maintenanceSchedule();

private:
    int rowCount();
    QVariant column(const char *name);
    void addCalibration(const QString &type, const QDateTime &at, double slope = 98.5);

    // Made anew for each test, so no table, row or recorded command carries over from one test to
    // the next.
    std::unique_ptr<SandboxFixture> m_sandbox;
};

// The order matters: the clock is fixed before any model can take a time from it, and the sandbox
// must exist before the database path inside it can be opened.
void TestSetupModel::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0)));
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    // Without a connection name this becomes the default connection, the one a QSqlQuery built
    // without a database uses.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(m_sandbox->path("/var/VantrelDB"));
    QVERIFY(db.open());
}

// Runs after failed tests too, so global state is put back here and not at the end of a test. The
// connection is closed and removed before the sandbox with its file goes. database() yields only a
// temporary handle, gone before removeDatabase(), which needs that no handle or query on the
// connection is left.
void TestSetupModel::cleanup()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    m_sandbox.reset();
    Clock::clearFixed();
    // clockCommandsUseArgumentLists() changes the process-wide default locale; the tests after it
    // must not inherit that.
    QLocale::setDefault(QLocale::c());
}

// Gives -1 when the query fails, for example because the table does not exist, which keeps that
// case apart from an empty table's 0.
int TestSetupModel::rowCount()
{
    QSqlQuery q("SELECT COUNT(*) FROM setupTable");
    return q.next() ? q.value(0).toInt() : -1;
}

// A column name cannot be a bound value, so it is put into the statement text; the callers pass
// literals. There is no WHERE clause: the result is clear only while the table holds a single row,
// which rowCount() is used to check. With no row the QVariant is invalid.
QVariant TestSetupModel::column(const char *name)
{
    QSqlQuery q(QString("SELECT %1 FROM setupTable").arg(name));
    return q.next() ? q.value(0) : QVariant();
}

// Creates the table on first use, so it may be called several times in a test. A failing QVERIFY
// in here leaves only this helper: the test is marked failed but its caller goes on.
void TestSetupModel::addCalibration(const QString &type, const QDateTime &at, double slope)
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE IF NOT EXISTS calibrationTable (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "electrodeType varchar(30), avgSlope varchar(30), mcreatedAt DATETIME)"));
    q.prepare("INSERT INTO calibrationTable (electrodeType, avgSlope, mcreatedAt) VALUES (?, ?, ?)");
    q.addBindValue(type);
    // The slope goes in as text, as the column is a varchar; 98.5 is stored as "98.5" and must
    // come back as the number.
    q.addBindValue(QString::number(slope));
    q.addBindValue(at.toString(Qt::ISODateWithMs));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// The first model on an empty database creates the table and its one row; what the getters return
// then are the defaults.
void TestSetupModel::newRowHoldsTheDefaults()
{
    SetupModel setup;
    QCOMPARE(rowCount(), 1);
    QCOMPARE(setup.language(), QString());
    QCOMPARE(setup.instrumentName(), QString());
    QCOMPARE(setup.isDataUpdated(), false);
    QCOMPARE(setup.dateFormat_Index(), 0);
    QCOMPARE(setup.timeFormat_Index(), 0);
    QCOMPARE(setup.temperatureFormat_Index(), 0);
    QCOMPARE(setup.displayBrightness(), 3);
    QCOMPARE(setup.tempDisplayBrightness(), 3);
    QCOMPARE(setup.temperatureInput(), 25.0f);
    QCOMPARE(setup.getTemperatureOffset(), 0.0f);
    QCOMPARE(setup.titrationCycleCompleteNotification(), true);
    QCOMPARE(setup.maxTitrantVolumeNotification(), true);
    QCOMPARE(setup.isDatalogFullNotifOn(), false);
    QCOMPARE(setup.isMaintainanceDueNotifOn(), false);
    QCOMPARE(setup.maintainanceDue(), 0);
    QVERIFY(!setup.maintainanceScheduledAt().isValid());
    QCOMPARE(setup.phCalibrationDue(), 24);
    QCOMPARE(setup.redoxCalibrationDue(), 24);
    QCOMPARE(setup.iseCalibrationDue(), 24);
    QCOMPARE(setup.isPhCalibrationNotifOn(), false);
    QCOMPARE(setup.currentMethodId(), 99999);
    // In milliseconds: the due check runs once a minute, and the timer is already running after
    // construction.
    QCOMPARE(setup.calibrationDueTimer()->interval(), 60000);
    QVERIFY(setup.calibrationDueTimer()->isActive());
    // The stored flags are 1/0.
    QCOMPARE(column("isTitrationCycleCompleteNotifOn").toInt(), 1);
    QCOMPARE(column("isDataUpdated").toInt(), 0);

    // A second model must adopt the existing row, shown by the unchanged count and the same id,
    // and not insert another.
    SetupModel again;
    QCOMPARE(rowCount(), 1);
    QCOMPARE(again.id(), setup.id());
}

// The writing model lives in an inner block and is destroyed before the second is built, so what
// the second returns can only come from the table.
void TestSetupModel::settingsRoundTrip()
{
    {
        SetupModel setup;
        QSignalSpy changed(&setup, &SetupModel::valueChanged);
        setup.setLanguage("Deutsch");
        setup.setDate(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
        setup.setDateFormat_Index(3);
        setup.setTime("07:45PM");
        setup.setTimeFormat_Index(1);
        setup.setTemperatureFormat_Index(1);
        setup.setInstrumentName("Bench 2");
        setup.setInstallationDate("1766311800000");
        setup.setBuretteSize(50);
        setup.setIsDataUpdated(true);
        setup.setDisplayBrightness(5);
        setup.setTemperatureInput(21.5f);
        setup.setTemperatureInputAtc(22.25f);
        setup.setTemperatureOffset(-0.4f);
        setup.setScreenSaverTime("20min");
        setup.setScreenSensitivity("High");
        setup.setCurrentMethodId(12);
        setup.setPhCalibrationDue(48);
        setup.setIsIseCalibrationNotifOn(true);
        // Some setters emit valueChanged themselves, the temperature ones for instance. Clearing
        // the spy here makes the count below that of setSetupValues() alone.
        changed.clear();
        setup.setSetupValues();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rowCount(), 1);
    }
    SetupModel loaded;
    QCOMPARE(loaded.language(), QString("Deutsch"));
    QCOMPARE(loaded.date(), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    QCOMPARE(loaded.dateFormat_Index(), 3);
    QCOMPARE(loaded.time(), QString("07:45PM"));
    QCOMPARE(loaded.timeFormat_Index(), 1);
    QCOMPARE(loaded.temperatureFormat_Index(), 1);
    QCOMPARE(loaded.instrumentName(), QString("Bench 2"));
    QCOMPARE(loaded.installationDate(), QString("1766311800000"));
    QCOMPARE(loaded.buretteSize(), 50);
    QCOMPARE(loaded.isDataUpdated(), true);
    QCOMPARE(loaded.displayBrightness(), 5);
    // Never set above: a loading model takes it from the stored display brightness, here 5.
    QCOMPARE(loaded.tempDisplayBrightness(), 5);
    QCOMPARE(loaded.temperatureInput(), 21.5f);
    QCOMPARE(loaded.temperatureInputAtc(), 0.0f); // not read back
    QCOMPARE(loaded.getTemperatureOffset(), -0.4f);
    QCOMPARE(loaded.screenSaverTime(), QString("20min"));
    QCOMPARE(loaded.screenSensitivity(), QString("High"));
    QCOMPARE(loaded.currentMethodId(), 12);
    QCOMPARE(loaded.phCalibrationDue(), 48);
    QCOMPARE(loaded.isIseCalibrationNotifOn(), true);
    // The time stamp comes from the fixed clock, 10:30:00 on 21 December 2026, and is stored as
    // ISO text with milliseconds.
    QCOMPARE(column("mupdatedAt").toString(), QString("2026-12-21T10:30:00.000"));
}

// SQLite accepts text in a column declared as a number, so such a row can be read. Each unreadable
// value must give the default of a new row and not the 0 a plain conversion would: brightness 3,
// 25 degrees, 24 hours, and false for the flag.
void TestSetupModel::textWhereANumberBelongsFallsBack()
{
    { SetupModel setup; }
    QSqlQuery q;
    QVERIFY(q.exec("UPDATE setupTable SET displayBrightness = 'bright', temperatureInput = 'warm', "
                   "isDataUpdated = 'yes', phCalibrationDue = ''"));
    // Built after the UPDATE, because the columns are read during construction.
    SetupModel setup;
    QCOMPARE(setup.displayBrightness(), 3);
    QCOMPARE(setup.temperatureInput(), 25.0f);
    QCOMPARE(setup.isDataUpdated(), false);
    QCOMPARE(setup.phCalibrationDue(), 24);
}

// Each update slot changes the value in memory and writes its own column at once, without
// valueChanged. This differs from the setters, whose values wait in memory for setSetupValues().
void TestSetupModel::singleColumnSlotsStoreWithoutSignal()
{
    SetupModel setup;
    QSignalSpy changed(&setup, &SetupModel::valueChanged);
    setup.updatePhCalibrationDue(12);
    setup.updateredoxCalibrationDue(6);
    setup.updateiseCalibrationDue(9999);
    setup.updatePhCalibrationNotifOn(true);
    setup.updateRedoxCalibrationNotifOn(true);
    setup.updateIseCalibrationNotifOn(true);
    setup.updateMaintainanceNotifOn(true);
    setup.updateDatalogFullNotifOn(true);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(setup.phCalibrationDue(), 12);
    QCOMPARE(setup.isDatalogFullNotifOn(), true);
    QCOMPARE(column("phCalibrationDue").toInt(), 12);
    QCOMPARE(column("redoxCalibrationDue").toInt(), 6);
    QCOMPARE(column("iseCalibrationDue").toInt(), 9999);
    QCOMPARE(column("isPhCalibrationNotifOn").toInt(), 1);
    QCOMPARE(column("isRedoxCalibrationNotifOn").toInt(), 1);
    QCOMPARE(column("isIseCalibrationNotifOn").toInt(), 1);
    QCOMPARE(column("isMaintainanceDueNotifOn").toInt(), 1);
    QCOMPARE(column("isDatalogFullNotifOn").toInt(), 1);
    // The other settings held in memory are not stored by these slots.
    setup.setInstrumentName("not yet stored");
    // The slot writes one column, so the name set just before stays out of the table, where it is
    // still empty.
    setup.updatePhCalibrationDue(1);
    QCOMPARE(column("instrumentName").toString(), QString());
}

// Setters differ in what they trigger: some only hold the value, some emit valueChanged, and the
// two sound switches also write the row. The counts below add up over the whole test.
void TestSetupModel::setterSideEffects()
{
    SetupModel setup;
    QSignalSpy changed(&setup, &SetupModel::valueChanged);
    QSignalSpy serial(&setup, &SetupModel::mfgSerialNoChanged);

    setup.setInstrumentName("held only");
    setup.setLanguage("Italiano");
    QCOMPARE(changed.count(), 0);

    // Must come before the call. The text has to match exactly, and the test fails if the message
    // does not arrive.
    QTest::ignoreMessage(QtDebugMsg, ">>>>>> setup set temperature input  19.5");
    setup.setTemperatureInput(19.5f);
    QCOMPARE(changed.count(), 1);
    setup.setTemperatureInputAtc(20.0f);
    QCOMPARE(changed.count(), 2);

    QTest::ignoreMessage(QtDebugMsg, "Setting Burette Size 20");
    setup.setBuretteSize(20);

    // The two sound switches store the whole row at once.
    setup.setTitrationCycleCompleteNotification(false);
    // Two signals came from the temperature setters, so one is left for the switch and the burette
    // size adds none.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(column("isTitrationCycleCompleteNotifOn").toInt(), 0);
    // Nothing called setSetupValues(); the name set at the start reached the table through the
    // switch, which stores the settings held in memory along with its own.
    QCOMPARE(column("instrumentName").toString(), QString("held only"));
    setup.setMaxTitrantVolumeNotification(false);
    QCOMPARE(column("isMaxTitrantVolNotifOn").toInt(), 0);

    setup.setMfgSerialNo("SN-1");
    setup.setMfgSerialNo("SN-1");
    // Setting the same serial number again is no change and emits nothing.
    QCOMPARE(serial.count(), 1);
}

// The reset removes the table but leaves the object as it was, without telling listeners; values
// in memory survive until another model is built.
void TestSetupModel::resetDropsTheTable()
{
    SetupModel setup;
    setup.setInstrumentName("kept in memory");
    QSignalSpy changed(&setup, &SetupModel::valueChanged);
    setup.resetSetupValues();
    QVERIFY(!QSqlDatabase::database().tables().contains("setupTable"));
    QCOMPARE(setup.instrumentName(), QString("kept in memory"));
    QCOMPARE(changed.count(), 0);
    // Storing again after a reset creates the table with one row.
    setup.setSetupValues();
    QCOMPARE(rowCount(), 1);
}

void TestSetupModel::clockCommandsUseArgumentLists()
{
    // With a German default locale a month name formatted by locale would read "Mai" for May. The
    // expected commands hold English names, so the formatting must not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetupModel setup;
    // Anything run during construction is dropped, so the list holds just the three calls below.
    m_sandbox->clearRecordedCommands();
    // The day comes from the first argument and the time from the second: 4 March 2026 and
    // 19:45:07 are joined, while 1 January 2000 and the midnight are ignored.
    setup.setupSysDateTime(QDateTime(QDate(2026, 3, 4), QTime(0, 0)),
                           QDateTime(QDate(2000, 1, 1), QTime(19, 45, 7)));
    setup.setupSysDateTime2("07:05:00", QDateTime(QDate(2026, 5, 9), QTime(0, 0)));
    setup.saveHardwareClock();
    // The commands are queued, so the record is complete only after this wait.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    const auto calls = m_sandbox->recordedCommands();
    QCOMPARE(calls.size(), 3);
    // The whole date and time is a single argument, spaces included; no shell splits it.
    QCOMPARE(calls[0], QStringList({"date", "-s", "04 Mar 2026 19:45:07"}));
    QCOMPARE(calls[1], QStringList({"date", "-s", "09 May 2026 07:05:00"}));
    QCOMPARE(calls[2], QStringList({"hwclock", "-w"}));

    // A one-digit hour is a time of day as well.
    m_sandbox->clearRecordedCommands();
    // The text is passed on as given: "7:05:00" is not padded to "07:05:00".
    setup.setupSysDateTime2("7:05:00", QDateTime(QDate(2026, 5, 9), QTime(0, 0)));
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QCOMPARE(m_sandbox->recordedCommands(), QList<QStringList>({QStringList({"date", "-s", "09 May 2026 7:05:00"})}));
}

// Each row breaks one thing and keeps the other argument valid, so a refusal can be put down to
// that one. Hour 24 and minute 60 are the first values past their ranges.
void TestSetupModel::clockRefusesBadTimesAndDates_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("day");
    const QDateTime valid(QDate(2026, 5, 9), QTime(0, 0));
    QTest::newRow("shell characters") << QString("12:00:00\"; reboot; \"") << valid;
    QTest::newRow("no seconds") << QString("12:00") << valid;
    QTest::newRow("hour 24") << QString("24:00:00") << valid;
    QTest::newRow("minute 60") << QString("12:60:00") << valid;
    QTest::newRow("12-hour text") << QString("07:05PM") << valid;
    QTest::newRow("empty") << QString() << valid;
    QTest::newRow("invalid day") << QString("12:00:00") << QDateTime();
}

void TestSetupModel::clockRefusesBadTimesAndDates()
{
    QFETCH(QString, time);
    QFETCH(QDateTime, day);
    SetupModel setup;
    m_sandbox->clearRecordedCommands();
    setup.setupSysDateTime2(time, day);
    // The date page's form with an invalid day or time runs nothing either.
    setup.setupSysDateTime(day, QDateTime());
    QVERIFY2(m_sandbox->recordedCommands().isEmpty(), qPrintable(time));
}

// The limit is inclusive: with 24 hours, 1439 minutes is not yet due and 1440 is. An interval of
// zero or less switches the check off, whatever the age.
void TestSetupModel::calibrationDueRule_data()
{
    QTest::addColumn<int>("minutesAgo");
    QTest::addColumn<int>("hours");
    QTest::addColumn<bool>("due");
    QTest::newRow("just calibrated") << 0 << 24 << false;
    QTest::newRow("one minute later") << 1 << 24 << false;
    QTest::newRow("a minute early") << 24 * 60 - 1 << 24 << false;
    QTest::newRow("one interval") << 24 * 60 << 24 << true;
    QTest::newRow("two intervals") << 48 * 60 << 24 << true;
    QTest::newRow("one hour interval") << 60 << 1 << true;
    QTest::newRow("zero interval never") << 60 << 0 << false;
    QTest::newRow("negative interval never") << 60 << -5 << false;
    // The negative age becomes now + 86400 seconds, a calibration dated one day ahead, which
    // counts as due.
    QTest::newRow("calibration in the future") << -24 * 60 << 24 << true;
}

// The rule takes the current time as an argument, so this test does not depend on the fixed clock.
void TestSetupModel::calibrationDueRule()
{
    QFETCH(int, minutesAgo);
    QFETCH(int, hours);
    QFETCH(bool, due);
    const QDateTime now(QDate(2026, 12, 21), QTime(10, 30, 20));
    QCOMPARE(SetupModel::isCalibrationDue(now.addSecs(-60 * minutesAgo), hours, now), due);
    // An electrode never calibrated has an invalid time and is not due, whatever the row says.
    QVERIFY(!SetupModel::isCalibrationDue(QDateTime(), 24, now));
}

// pH and Redox lie exactly one default interval of 24 hours back and so are both due, while ISE is
// not. The flags then decide which of them is reported.
void TestSetupModel::calibrationDueNotifiesOnePerRun()
{
    const QDateTime now = Clock::now();
    addCalibration("pH", now.addSecs(-24 * 3600));
    addCalibration("Redox", now.addSecs(-24 * 3600));
    addCalibration("ISE", now);
    // Built after the calibrations are inserted, since it reads the last calibration of each
    // electrode type at construction.
    SetupModel setup;
    QCOMPARE(setup.pHLastCalibrationTime(), now.addSecs(-24 * 3600));
    QCOMPARE(setup.pHLastCalibrationAvg(), 98.5);
    QSignalSpy notices(&setup, &SetupModel::notificationSignal);
    QSignalSpy beeps(&setup, &SetupModel::beepRequested);

    // Notices off: nothing.
    setup.calibrationDueNotificationSlot();
    QCOMPARE(notices.count(), 0);

    setup.updateRedoxCalibrationNotifOn(true);
    setup.updatePhCalibrationNotifOn(true);
    setup.updateIseCalibrationNotifOn(true);
    setup.calibrationDueNotificationSlot();
    QCOMPARE(notices.count(), 1); // at most one per run, pH first
    QCOMPARE(notices[0][0].toInt(), 1);
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(beeps[0][0].toInt(), 440);
    QCOMPARE(beeps[0][1].toInt(), 1000);

    // With pH switched off the same slot reaches Redox, whose notice carries 2 where pH's carries
    // 1.
    setup.updatePhCalibrationNotifOn(false);
    setup.calibrationDueNotificationSlot();
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices[1][0].toInt(), 2);

    // The ion-selective electrode calibrated this very minute is not due.
    setup.updateRedoxCalibrationNotifOn(false);
    setup.calibrationDueNotificationSlot();
    QCOMPARE(notices.count(), 2);
}

// Follows one schedule through four clock settings. A notice is given only on the due day itself,
// and a run on or after that day moves the date on by whole periods.
void TestSetupModel::maintenanceSchedule()
{
    SetupModel setup;
    setup.setDate(QDateTime(QDate(2026, 1, 10), QTime(0, 0)));
    setup.setSetupValues();
    // Counting from 10 January 2026 in steps of three months gives April, July and October, all
    // before the fixed 21 December, so the first date left is 10 January 2027.
    setup.updateMaintainanceDue(3);
    // 2026-01-10 + k * 3 months, the first not before 2026-12-21 10:30.
    const QDateTime next(QDate(2027, 1, 10), QTime(0, 0));
    QCOMPARE(setup.maintainanceScheduledAt(), next);
    QCOMPARE(column("maintainanceDue").toInt(), 3);
    // The stored date is the one the next start checks.
    QCOMPARE(column("maintainanceScheduledAt").toString(), QString("2027-01-10T00:00:00.000"));

    QSignalSpy notices(&setup, &SetupModel::notificationSignal);
    QSignalSpy beeps(&setup, &SetupModel::beepRequested);
    setup.startMaintainanceNotification(); // off
    setup.updateMaintainanceNotifOn(true);
    setup.startMaintainanceNotification(); // not today
    QCOMPARE(notices.count(), 0);

    Clock::setFixed(QDateTime(QDate(2027, 1, 10), QTime(8, 0)));
    // Stands for a restart on the due day: the schedule is read from the table, not handed over by
    // the first model.
    SetupModel nextStart;
    QCOMPARE(nextStart.maintainanceScheduledAt(), next);
    QSignalSpy notices2(&nextStart, &SetupModel::notificationSignal);
    QSignalSpy beeps2(&nextStart, &SetupModel::beepRequested);
    // The schedule says midnight and the clock 08:00, yet the notice is given: the day counts, not
    // the moment. The date then moves from 10 January to 10 April.
    nextStart.startMaintainanceNotification();
    QCOMPARE(notices2.count(), 1);
    QCOMPARE(notices2[0][0].toInt(), 9);
    QCOMPARE(beeps2.count(), 1);
    QCOMPARE(nextStart.maintainanceScheduledAt(), QDateTime(QDate(2027, 4, 10), QTime(0, 0)));

    // A due day that passed while the instrument was off gives no notice; the schedule moves
    // on, so the next due day is notified.
    Clock::setFixed(QDateTime(QDate(2027, 5, 2), QTime(9, 0)));
    QSignalSpy notices3(&nextStart, &SetupModel::notificationSignal);
    // On 2 May the 10 April date has passed: no notice, and one step of three months leads to 10
    // July, the first date still ahead.
    nextStart.startMaintainanceNotification();
    QCOMPARE(notices3.count(), 0);
    QCOMPARE(nextStart.maintainanceScheduledAt(), QDateTime(QDate(2027, 7, 10), QTime(0, 0)));
    Clock::setFixed(QDateTime(QDate(2027, 7, 10), QTime(8, 0)));
    // Gives the notice and moves the schedule on to 10 October, the date the last check below
    // expects to find unchanged.
    nextStart.startMaintainanceNotification();
    QCOMPARE(notices3.count(), 1);

    // No period: nothing is scheduled (and no endless loop).
    nextStart.updateMaintainanceDue(0);
    QCOMPARE(nextStart.maintainanceScheduledAt(), QDateTime(QDate(2027, 10, 10), QTime(0, 0)));
}

// Starts a QCoreApplication, enough for the model's timer and the SQL driver, so the tests run
// without a display.
QTEST_GUILESS_MAIN(TestSetupModel)
#include "tst_setupmodel.moc"
