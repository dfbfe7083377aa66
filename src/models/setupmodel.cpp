/*
 * Keeps the instrument settings in memory and in one database row, raises the calibration and
 * maintenance notices, and hands clock changes to system programs. The constructor creates the
 * table if needed and then inserts the defaults or loads the row. From then on insertRow() and
 * setSetupValues() both write the list made by storedValues(), updateColumn() writes single
 * columns, and m_id ties the updates to the row. Calibration times are read from calibrationTable
 * and checked by a timer, while the maintenance date is worked out from m_date. An older table
 * needs migrate() before a save, since a save names the stored columns.
 */
#include "setupmodel.h"

#include "clock.h"
#include "commandrunner.h"
#include "dbtext.h"
#include "tablemigration.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#if VANTREL_HAS_SETUP_SHOW_ERROR
#include <QMessageBox>
#endif

// Empty, and handed to TableMigration::run() as it is by migrate().
const QStringList SetupModel::noMigrateList;

namespace {
const QString Table = QStringLiteral("setupTable");

// Every stored column after the id, with its SQL type, in table order.
const char *const Columns[][2] = {
    {"language", "varchar(30)"},
    {"date", "DATETIME"},
    {"dateFormat_Index", "INTEGER"},
    {"time", "varchar(30)"},
    {"timeFormat_Index", "INTEGER"},
    {"temperatureFormat_Index", "INTEGER"},
    {"temperatureInput", "varchar(30)"},
    {"temperatureInputAtc", "varchar(30)"},
    {"temperatureOffset", "varchar(30)"},
    {"instrumentName", "varchar(60)"},
    {"displayBrightness", "INTEGER"},
    {"screenSensitivity", "varchar(30)"},
    {"screenSaverTime", "varchar(30)"},
    {"buretteSize", "INTEGER"},
    {"installationDate", "varchar(30)"},
    {"currentMethodId", "INTEGER"},
    {"isDataUpdated", "INTEGER"},
    {"isTitrationCycleCompleteNotifOn", "INTEGER"},
    {"isMaxTitrantVolNotifOn", "INTEGER"},
    {"isDatalogFullNotifOn", "INTEGER"},
    {"isMaintainanceDueNotifOn", "INTEGER"},
    {"maintainanceDue", "INTEGER"},
    {"maintainanceScheduledAt", "DATETIME"},
    {"phCalibrationDue", "INTEGER"},
    {"redoxCalibrationDue", "INTEGER"},
    {"iseCalibrationDue", "INTEGER"},
    {"isPhCalibrationNotifOn", "INTEGER"},
    {"isRedoxCalibrationNotifOn", "INTEGER"},
    {"isIseCalibrationNotifOn", "INTEGER"},
    {"mfgSerialNo", "varchar(40)"},
    {"mcreatedAt", "DATETIME"},
    {"mupdatedAt", "DATETIME"},
};

// Runs a query that is already prepared and bound. A failure is logged with the step named in
// `what`, so callers only have to branch on the result.
bool exec(QSqlQuery &q, const QString &what)
{
    if (q.exec())
        return true;
    qWarning().noquote() << "SetupModel:" << what << "failed:" << q.lastError().text();
    return false;
}

// Builds the column list from Columns, beginning "id INTEGER PRIMARY KEY AUTOINCREMENT, language
// varchar(30), date DATETIME". IF NOT EXISTS lets the constructor and setSetupValues() both call
// it, but it also leaves a table with an older layout as it is; that one is extended through
// addMissingColumns().
bool createTable()
{
    QStringList cols{QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const auto &c : Columns)
        cols << QStringLiteral("%1 %2").arg(QLatin1String(c[0]), QLatin1String(c[1]));
    QSqlQuery q;
    q.prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS setupTable (%1)").arg(cols.join(QStringLiteral(", "))));
    return exec(q, QStringLiteral("creating setupTable"));
}

// Older layouts only lack columns: they are added, keeping the rows.
bool addMissingColumns()
{
    // Made from the same Columns as createTable(), so new and old tables get a column from one
    // entry. A new column also has to be added to storedValues() and load() to be written and
    // read.
    QList<TableMigration::Column> columns;
    for (const auto &c : Columns)
        columns.append({QLatin1String(c[0]), QLatin1String(c[1])});
    return TableMigration::addMissingColumns(QStringLiteral("setupTable"), columns);
}

// The C locale keeps month names English under every system language, as the text is meant for the
// date program.
QString cDate(const QDateTime &d, const char *format)
{
    return QLocale::c().toString(d, QLatin1String(format));
}
} // namespace

// Maps every listed version to the same step: the step hands over the complete column list and
// does not depend on the version it starts from. A version that is missing from this list has no
// step of its own.
bool SetupModel::migrate(const QString &version)
{
    QMap<QString, TableMigration::Step> steps;
    for (const char *v : {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"})
        steps.insert(QLatin1String(v), addMissingColumns);
    return TableMigration::run(QStringLiteral("SetupModel"), version, noMigrateList, steps);
}

SetupModel::SetupModel(QObject *parent)
    : QObject(parent)
{
    // Set before the table is looked at: a default row stores this date, and load() keeps it when
    // the stored one is not valid. It is also the day from which the maintenance schedule is
    // counted.
    m_date = QDateTime(Clock::today(), QTime(0, 0));
    if (createTable()) {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM setupTable"));
        // The defaults are inserted only after a count that succeeded and gave 0. A failed count
        // goes to load(), which changes nothing on an error, so a read error cannot add a second
        // row.
        if (exec(q, QStringLiteral("counting settings rows")) && q.next() && q.value(0).toInt() == 0)
            insertDefaultRow();
        else
            load();
    }
    getLastCalibrationTime();
    // The first check comes one interval after the start, not at once.
    m_calibrationTimer.setInterval(CalibrationCheckIntervalMs);
    connect(&m_calibrationTimer, &QTimer::timeout, this, &SetupModel::calibrationDueNotificationSlot);
    m_calibrationTimer.start();
}

// Pairs each column name with the member's value in its stored form. The names become both SQL
// column names and placeholders, so they must match Columns exactly. The id and the two time
// stamps are left out: insertRow() adds both stamps and setSetupValues() only mupdatedAt, which is
// how the creation time survives later saves.
QList<QPair<QString, QVariant>> SetupModel::storedValues() const
{
    using DbText::dateTime;
    using DbText::flag;
    using DbText::number;
    return {
        {QStringLiteral("language"), m_language},
        {QStringLiteral("date"), dateTime(m_date)},
        {QStringLiteral("dateFormat_Index"), m_dateFormatIndex},
        {QStringLiteral("time"), m_time},
        {QStringLiteral("timeFormat_Index"), m_timeFormatIndex},
        {QStringLiteral("temperatureFormat_Index"), m_temperatureFormatIndex},
        {QStringLiteral("temperatureInput"), number(m_temperatureInput)},
        {QStringLiteral("temperatureInputAtc"), number(m_temperatureInputAtc)},
        {QStringLiteral("temperatureOffset"), number(m_temperatureOffset)},
        {QStringLiteral("instrumentName"), m_instrumentName},
        {QStringLiteral("displayBrightness"), m_displayBrightness},
        {QStringLiteral("screenSensitivity"), m_screenSensitivity},
        {QStringLiteral("screenSaverTime"), m_screenSaverTime},
        {QStringLiteral("buretteSize"), m_buretteSize},
        {QStringLiteral("installationDate"), m_installationDate},
        {QStringLiteral("currentMethodId"), m_currentMethodId},
        {QStringLiteral("isDataUpdated"), flag(m_isDataUpdated)},
        {QStringLiteral("isTitrationCycleCompleteNotifOn"), flag(m_titrationCycleCompleteNotification)},
        {QStringLiteral("isMaxTitrantVolNotifOn"), flag(m_maxTitrantVolumeNotification)},
        {QStringLiteral("isDatalogFullNotifOn"), flag(m_isDatalogFullNotifOn)},
        {QStringLiteral("isMaintainanceDueNotifOn"), flag(m_isMaintainanceDueNotifOn)},
        {QStringLiteral("maintainanceDue"), m_maintainanceDue},
        {QStringLiteral("maintainanceScheduledAt"), dateTime(m_maintainanceScheduledAt)},
        {QStringLiteral("phCalibrationDue"), m_phCalibrationDue},
        {QStringLiteral("redoxCalibrationDue"), m_redoxCalibrationDue},
        {QStringLiteral("iseCalibrationDue"), m_iseCalibrationDue},
        {QStringLiteral("isPhCalibrationNotifOn"), flag(m_isPhCalibrationNotifOn)},
        {QStringLiteral("isRedoxCalibrationNotifOn"), flag(m_isRedoxCalibrationNotifOn)},
        {QStringLiteral("isIseCalibrationNotifOn"), flag(m_isIseCalibrationNotifOn)},
        {QStringLiteral("mfgSerialNo"), m_mfgSerialNo},
    };
}

void SetupModel::insertDefaultRow()
{
    // The members hold the defaults of a new settings row.
    insertRow();
}

// Stores the members as they stand in a new row. On failure m_id keeps its old value.
bool SetupModel::insertRow()
{
    QList<QPair<QString, QVariant>> values = storedValues();
    // Taken once, so a new row has the same creation and update time.
    const QString now = DbText::dateTime(Clock::now());
    values.append({QStringLiteral("mcreatedAt"), now});
    values.append({QStringLiteral("mupdatedAt"), now});
    QStringList names, holders;
    for (const auto &v : values) {
        names << v.first;
        // The placeholder is the column name with a colon, such as ":language"; the binding loop
        // below forms the same names.
        holders << QLatin1Char(':') + v.first;
    }
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO setupTable (%1) VALUES (%2)")
                  .arg(names.join(QLatin1Char(',')), holders.join(QLatin1Char(','))));
    for (const auto &v : values)
        q.bindValue(QLatin1Char(':') + v.first, v.second);
    if (!exec(q, QStringLiteral("inserting the settings row")))
        return false;
    // Later updates select their row by this id.
    m_id = q.lastInsertId().toInt();
    return true;
}

// Reads the row with the lowest id into the members. When the query fails or there is no row it
// returns false, with the members unchanged and no signal sent. The defaults passed to the
// conversions are the same as the initial values in the header and should be changed together with
// them.
bool SetupModel::load()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM setupTable ORDER BY id LIMIT 1"));
    if (!exec(q, QStringLiteral("loading the settings")) || !q.next())
        return false;
    const QSqlRecord r = q.record();
    // Holds the record by reference, so it can be used only while `r` exists.
    auto v = [&r](const char *column) { return r.value(QLatin1String(column)); };
    using DbText::toBool;
    using DbText::toDouble;
    using DbText::toInt;
    m_id = toInt(v("id"), -1, "id");
    m_language = v("language").toString();
    const QDateTime date = DbText::toDateTime(v("date"), "date");
    // An unreadable date must not replace the one held, because the maintenance schedule starts
    // from it.
    if (date.isValid())
        m_date = date;
    m_dateFormatIndex = toInt(v("dateFormat_Index"), 0, "dateFormat_Index");
    m_time = v("time").toString();
    m_timeFormatIndex = toInt(v("timeFormat_Index"), 0, "timeFormat_Index");
    m_temperatureFormatIndex = toInt(v("temperatureFormat_Index"), 0, "temperatureFormat_Index");
    m_temperatureInput = float(toDouble(v("temperatureInput"), 25.0, "temperatureInput"));
    // temperatureInputAtc is not read back: it is 0 until a page sets it.
    m_temperatureOffset = float(toDouble(v("temperatureOffset"), 0.0, "temperatureOffset"));
    m_instrumentName = v("instrumentName").toString();
    m_displayBrightness = toInt(v("displayBrightness"), 3, "displayBrightness");
    // Not a stored column: it starts out equal to the stored brightness.
    m_tempDisplayBrightness = m_displayBrightness;
    m_screenSensitivity = v("screenSensitivity").toString();
    m_screenSaverTime = v("screenSaverTime").toString();
    m_buretteSize = toInt(v("buretteSize"), 10, "buretteSize");
    m_installationDate = v("installationDate").toString();
    m_currentMethodId = toInt(v("currentMethodId"), 99999, "currentMethodId");
    m_isDataUpdated = toBool(v("isDataUpdated"), false, "isDataUpdated");
    m_titrationCycleCompleteNotification = toBool(v("isTitrationCycleCompleteNotifOn"), true, "isTitrationCycleCompleteNotifOn");
    m_maxTitrantVolumeNotification = toBool(v("isMaxTitrantVolNotifOn"), true, "isMaxTitrantVolNotifOn");
    m_isDatalogFullNotifOn = toBool(v("isDatalogFullNotifOn"), false, "isDatalogFullNotifOn");
    m_isMaintainanceDueNotifOn = toBool(v("isMaintainanceDueNotifOn"), false, "isMaintainanceDueNotifOn");
    m_maintainanceDue = toInt(v("maintainanceDue"), 0, "maintainanceDue");
    // Taken over even when invalid, which startMaintainanceNotification() treats as nothing
    // scheduled.
    m_maintainanceScheduledAt = DbText::toDateTime(v("maintainanceScheduledAt"), "maintainanceScheduledAt");
    m_phCalibrationDue = toInt(v("phCalibrationDue"), 24, "phCalibrationDue");
    m_redoxCalibrationDue = toInt(v("redoxCalibrationDue"), 24, "redoxCalibrationDue");
    m_iseCalibrationDue = toInt(v("iseCalibrationDue"), 24, "iseCalibrationDue");
    m_isPhCalibrationNotifOn = toBool(v("isPhCalibrationNotifOn"), false, "isPhCalibrationNotifOn");
    m_isRedoxCalibrationNotifOn = toBool(v("isRedoxCalibrationNotifOn"), false, "isRedoxCalibrationNotifOn");
    m_isIseCalibrationNotifOn = toBool(v("isIseCalibrationNotifOn"), false, "isIseCalibrationNotifOn");
    m_mfgSerialNo = v("mfgSerialNo").toString();
    emit valueChanged();
    return true;
}

// Looks for the settings row first, then either updates it or creates the table and row again from
// the values held in memory. valueChanged() is emitted on every path, also when storing failed,
// since the members are what the properties show.
void SetupModel::setSetupValues()
{
    // Stays -1 when the query fails or finds no row; both lead to the branch that creates the
    // table. The block ends the SELECT before the table is created or updated.
    int rowId = -1;
    {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT id FROM setupTable ORDER BY id LIMIT 1"));
        if (q.exec() && q.next())
            rowId = q.value(0).toInt();
    }
    if (rowId < 0) {
        // No row (a dropped table after a factory reset): the table is created again.
        if (createTable())
            insertRow();
        emit valueChanged();
        return;
    }
    // m_id is still -1 when the constructor could neither insert nor load a row; the row found now
    // is adopted.
    if (m_id < 0)
        m_id = rowId;
    QList<QPair<QString, QVariant>> values = storedValues();
    values.append({QStringLiteral("mupdatedAt"), DbText::dateTime(Clock::now())});
    QStringList sets;
    // Gives parts such as "language = :language". No stored value is named id, so ":id" stays free
    // for the WHERE clause.
    for (const auto &v : values)
        sets << v.first + QStringLiteral(" = :") + v.first;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE setupTable SET %1 WHERE id = :id").arg(sets.join(QStringLiteral(", "))));
    for (const auto &v : values)
        q.bindValue(QLatin1Char(':') + v.first, v.second);
    q.bindValue(QStringLiteral(":id"), m_id);
    exec(q, QStringLiteral("storing the settings"));
    emit valueChanged();
}

// Drops the table only: the members and m_id keep their values. A later setSetupValues() would
// write those values into a new table, whereas a newly constructed model starts from the defaults.
void SetupModel::resetSetupValues()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("DROP TABLE setupTable"));
    exec(q, QStringLiteral("dropping setupTable"));
}

// The column name is put into the SQL text because a placeholder can stand only for a value, so
// `column` must be a fixed name from Columns. True means that the statement ran, not that a row
// had the id: with m_id at -1 no row matches.
bool SetupModel::updateColumn(const char *column, const QVariant &value, bool logError)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE setupTable SET %1 = :value WHERE id = :id").arg(QLatin1String(column)));
    q.bindValue(QStringLiteral(":value"), value);
    q.bindValue(QStringLiteral(":id"), m_id);
    if (q.exec())
        return true;
    if (logError)
        qWarning().noquote() << "SetupModel: updating" << column << "failed:" << q.lastError().text();
    return false;
}

void SetupModel::setBuretteSize(int v)
{
    qDebug() << "Setting Burette Size" << v;
    m_buretteSize = v;
}

// Announced at once but not stored; the value reaches the table with the next setSetupValues().
// The signal is sent even when the value is the same.
void SetupModel::setTemperatureInput(float v)
{
    qDebug() << ">>>>>> setup set temperature input " << v;
    m_temperatureInput = v;
    emit valueChanged();
}

void SetupModel::setTemperatureInputAtc(float v)
{
    m_temperatureInputAtc = v;
    emit valueChanged();
}

void SetupModel::setMfgSerialNo(const QString &v)
{
    // An unchanged number sends no signal, which keeps a two-way binding from going round in
    // circles.
    if (m_mfgSerialNo == v)
        return;
    m_mfgSerialNo = v;
    emit mfgSerialNoChanged();
}

// Stores the whole row, so other properties that were changed in memory and not yet saved are
// written with it.
void SetupModel::setTitrationCycleCompleteNotification(bool v)
{
    m_titrationCycleCompleteNotification = v;
    setSetupValues();
}

void SetupModel::setMaxTitrantVolumeNotification(bool v)
{
    m_maxTitrantVolumeNotification = v;
    setSetupValues();
}

// Stores one column and leaves unsaved changes to other settings alone. The member takes the new
// value even if the update fails, so a later setSetupValues() writes it again.
void SetupModel::updateDatalogFullNotifOn(bool on)
{
    updateColumn("isDatalogFullNotifOn", DbText::flag(on));
    m_isDatalogFullNotifOn = on;
}

void SetupModel::updateMaintainanceNotifOn(bool on)
{
    // The last argument keeps a failed update out of the log.
    updateColumn("isMaintainanceDueNotifOn", DbText::flag(on), false);
    m_isMaintainanceDueNotifOn = on;
}

void SetupModel::updateMaintainanceDue(int months)
{
    updateColumn("maintainanceDue", months);
    // Has to be set before the call below, which reads the period from the member.
    m_maintainanceDue = months;
    updatemaintainanceScheduledAt();
}

// Counts forward from m_date in whole periods to the first date that is not before now. With
// m_date at 17 January, a period of 3 months and today 1 May, it passes 17 April and stops at 17
// July. A start date that is still to come is taken unchanged.
void SetupModel::updatemaintainanceScheduledAt()
{
    // Also guards the loop below: with 0 months the date would never move, and with a negative
    // number it would move away from now.
    if (m_maintainanceDue < 1) {
        qDebug() << "SetupModel: no maintenance period set; nothing scheduled";
        return;
    }
    const QDateTime now = Clock::now();
    QDateTime at = m_date.isValid() ? m_date : QDateTime(Clock::today(), QTime(0, 0));
    while (at < now)
        at = at.addMonths(m_maintainanceDue);
    m_maintainanceScheduledAt = at;
    // The stored date is the one held: the next start notifies on that day.
    updateColumn("maintainanceScheduledAt", DbText::dateTime(at));
}

void SetupModel::updatePhCalibrationNotifOn(bool on)
{
    updateColumn("isPhCalibrationNotifOn", DbText::flag(on));
    m_isPhCalibrationNotifOn = on;
}

void SetupModel::updateRedoxCalibrationNotifOn(bool on)
{
    updateColumn("isRedoxCalibrationNotifOn", DbText::flag(on));
    m_isRedoxCalibrationNotifOn = on;
}

void SetupModel::updateIseCalibrationNotifOn(bool on)
{
    updateColumn("isIseCalibrationNotifOn", DbText::flag(on));
    m_isIseCalibrationNotifOn = on;
}

// The timer slot reads the member, so the new interval counts from the next check on. It is
// measured from the last calibration and not from this call; 0 or less means never due.
void SetupModel::updatePhCalibrationDue(int hours)
{
    updateColumn("phCalibrationDue", hours);
    m_phCalibrationDue = hours;
}

void SetupModel::updateredoxCalibrationDue(int hours)
{
    updateColumn("redoxCalibrationDue", hours);
    m_redoxCalibrationDue = hours;
}

void SetupModel::updateiseCalibrationDue(int hours)
{
    updateColumn("iseCalibrationDue", hours);
    m_iseCalibrationDue = hours;
}

// Takes the day from newDate and the time of day from newTime, and joins them to a text such as
// "17 Dec 2026 15:07:00". Either one being invalid leaves the clock alone.
void SetupModel::setupSysDateTime(const QDateTime &newDate, const QDateTime &newTime)
{
    if (!newDate.isValid() || !newTime.isValid()) {
        qWarning() << "SetupModel: the clock is not set from an invalid date" << newDate << newTime;
        return;
    }
    const QString when = cDate(newDate, "dd MMM yyyy") + QLatin1Char(' ') + cDate(newTime, "hh:mm:ss");
    qDebug().noquote() << "SetupModel: setting the clock to" << when;
    queueClockCommand(QStringLiteral("date"), {QStringLiteral("-s"), when});
}

// Takes the time of day as text, and from newTime only the day. "9:05:00" and "23:59:59" are
// accepted, while "24:00:00" and "9:5:00" are refused with a warning. The check comes first
// because the text is passed on to the date program as it is.
void SetupModel::setupSysDateTime2(const QString &time, const QDateTime &newTime)
{
    // A time of day as H:MM:SS (hours 0 to 23, one or two digits), on a valid day.
    static const QRegularExpression timeOfDay(QStringLiteral("^([01]?[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
    if (!newTime.isValid() || !timeOfDay.match(time).hasMatch()) {
        qWarning().noquote() << "SetupModel: the clock is not set from" << time << newTime.toString(Qt::ISODate);
        return;
    }
    const QString when = cDate(newTime, "dd MMM yyyy") + QLatin1Char(' ') + time;
    // The text holds a space between day and time and is passed as one argument after -s.
    qDebug().noquote() << "SetupModel: setting the clock to" << when;
    queueClockCommand(QStringLiteral("date"), {QStringLiteral("-s"), when});
}

// Copies the system time to the hardware clock, so it has to be asked for after the clock was set;
// otherwise the old time is written.
void SetupModel::saveHardwareClock()
{
    queueClockCommand(QStringLiteral("/sbin/hwclock"), {QStringLiteral("-w")});
}

// The clock programs run in the order the page asks for them (date, then hwclock), queued.
void SetupModel::queueClockCommand(const QString &command, const QStringList &arguments)
{
    // The command name is captured by value, so the callback does not depend on the caller's
    // string still existing when the result arrives.
    CommandRunner::queue(command, arguments, 30000, this, [command](const CommandRunner::Result &r) {
        qDebug().noquote() << command << "output   :" << QString::fromLocal8Bit(r.standardOutput);
        if (!r.ok())
            qWarning().noquote() << "SetupModel:" << command << "failed, exit code" << r.exitCode
                                 << QString::fromLocal8Bit(r.standardError);
    });
}

// Fills m_lastCal with the newest calibration of each kind. It runs in the constructor and has to
// be called again after a new calibration, or the due check goes on counting from the old one.
void SetupModel::getLastCalibrationTime()
{
    // Without the table there is nothing to read, and the queries below would only log failures.
    if (!QSqlDatabase::database().tables().contains(QStringLiteral("calibrationTable")))
        return;
    // Per electrode kind, of any ion for the ion-selective kind (the due notice is per kind).
    static const char *const patterns[KindCount] = {"pH", "Redox", "ISE%"};
    for (int k = 0; k < KindCount; ++k) {
        QSqlQuery q;
        // Equal creation times are decided by the higher id. Of the patterns only "ISE%" has a
        // wildcard, so it matches every type that begins with ISE.
        q.prepare(QStringLiteral("SELECT mcreatedAt, avgSlope FROM calibrationTable WHERE electrodeType LIKE :type "
                                 "ORDER BY datetime(mcreatedAt) DESC, id DESC LIMIT 1"));
        q.bindValue(QStringLiteral(":type"), QLatin1String(patterns[k]));
        // A kind without a row keeps what it held. At the start that is an invalid time, for which
        // isCalibrationDue() returns false.
        if (!exec(q, QStringLiteral("reading the last calibration")) || !q.next())
            continue;
        m_lastCal[k].time = DbText::toDateTime(q.value(0), "mcreatedAt");
        m_lastCal[k].avgSlope = DbText::toDouble(q.value(1), 0.0, "avgSlope");
    }
}

bool SetupModel::isCalibrationDue(const QDateTime &lastCalibration, int intervalHours, const QDateTime &now)
{
    if (!lastCalibration.isValid() || intervalHours <= 0)
        return false;
    // Whole minutes, rounded down. For 24 hours the divisor is 1440: a calibration at 08:00:30
    // checked the next day at 08:00:45 gives 86415 s, so 1440 minutes and due; a minute later it
    // is 1441 and not due. The next match is at 2880.
    const qint64 minutes = qAbs(lastCalibration.secsTo(now)) / 60;
    // At minute 0 the electrode has just been calibrated: not due.
    return minutes > 0 && minutes % (qint64(intervalHours) * 60) == 0;
}

void SetupModel::calibrationDueNotificationSlot()
{
    const QDateTime now = Clock::now();
    // The order is the priority: when several kinds are due in the same check, the first one
    // listed is reported and the loop ends. The switch of each kind is tested before its time, so
    // a kind that is off does not hold back the next.
    const struct {
        Kind kind;
        int hours;
        bool on;
        Notification code;
    } checks[] = {
        {Ph, m_phCalibrationDue, m_isPhCalibrationNotifOn, PhCalibrationDue},
        {Redox, m_redoxCalibrationDue, m_isRedoxCalibrationNotifOn, RedoxCalibrationDue},
        {Ise, m_iseCalibrationDue, m_isIseCalibrationNotifOn, IseCalibrationDue},
    };
    for (const auto &c : checks) {
        if (c.on && isCalibrationDue(m_lastCal[c.kind].time, c.hours, now)) {
            beep();
            emit notificationSignal(int(c.code));
            return;
        }
    }
}

void SetupModel::startMaintainanceNotification()
{
    if (!m_isMaintainanceDueNotifOn)
        return;
    // Compares days and not times, so a date scheduled for later today already counts as reached.
    if (!m_maintainanceScheduledAt.isValid() || m_maintainanceScheduledAt.date() > Clock::today())
        return;
    // A due day that passed while the instrument was off gives no notice, but the schedule
    // moves on to the next due day so that later notices are not lost with it.
    const bool dueToday = m_maintainanceScheduledAt.date() == Clock::today();
    // Replaces the scheduled date, which is why dueToday is worked out before it. If 17 July at
    // midnight was scheduled from 17 January with 3 months, a start on 17 July at 09:00 moves it
    // to 17 October and gives the notice; a start on 20 July moves it too but stays silent. A
    // second start on 17 July finds October and returns early.
    updatemaintainanceScheduledAt();
    if (!dueToday)
        return;
    beep();
    emit notificationSignal(int(MaintenanceDue));
}

void SetupModel::startBeep()
{
    beep();
}

// The one place where the sound is requested, so that every beep has the same pitch and length.
void SetupModel::beep()
{
    emit beepRequested(BeepHz, BeepMs);
}

#if VANTREL_HAS_SETUP_SHOW_ERROR
// exec() runs its own event loop, so timers and signals are still handled while the box is open. A
// widget needs a QApplication.
void SetupModel::showError()
{
    // No parent, title or icon; the default OK button closes it.
    QMessageBox box;
    box.setText(QStringLiteral("Please Enter Instrument Name"));
    box.exec();
}
#endif
