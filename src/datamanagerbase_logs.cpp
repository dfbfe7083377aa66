// DataManagerBase: the method lists, the log lists (whole or fetched in steps) and the
// deletion of logs (the class and the other files: datamanagerbase.h).
#include "datamanagerbase.h"

// The log records hold electrode and titrant setups.
#include "electrodesetupmodel.h"
#include "titrantsetupmodel.h"
#include "vantrel_release.h"
#include "clock.h"
#include "dbtext.h"
#include "calibrationlogmodel.h"
#include "measurementlogmodel.h"
#include "methodmodel.h"
#include "standardisationlogmodel.h"
#include "titrationlogmodel.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

// --- Log lists, log deletion and method lists ----------------------------------------------

QQmlListProperty<MethodModel> DataManagerBase::methodsProperty()
{
    // The property refers to m_methods itself, so it shows the list as it is at the time of
    // reading, also after getMethodsFromDB() has replaced the contents.
    return QQmlListProperty<MethodModel>(this, &m_methods);
}

QQmlListProperty<MethodModel> DataManagerBase::methodLogListProperty()
{
    return QQmlListProperty<MethodModel>(this, &m_methodLogList);
}

void DataManagerBase::initializeTitration()
{
    m_titrationModel->setTitrationCycles({});
    emit valueChanged();
}

void DataManagerBase::getMethodsFromDB()
{
    // From here to the assignment m_methods holds pointers to deleted objects, so nothing may read
    // the list in between.
    qDeleteAll(m_methods);
    m_methods = MethodModel::readMethods(QString(), false, this);
    m_methodCount = m_methods.size();
}

void DataManagerBase::getMethodLogListFromDB()
{
    qDeleteAll(m_methodLogList);
    m_methodLogList = MethodModel::readMethods(QString(), true, this);
    // m_methodCount is shared with getMethodsFromDB() and holds the size of the list read last:
    // after 12 methods and then 3 method logs it is 3.
    m_methodCount = m_methodLogList.size();
    emit valueChanged();
}

#if VANTREL_HAS_STANDARDISATION_COPY
// Copies the newest standardisation of one method to another as a new row. The creation time is
// kept and only the update time is now. If the source method has none, the SELECT yields no row
// and nothing is added.
void DataManagerBase::copyStandardization(int from, int to)
{
    // datetime() compares to the second; within one second the full mcreatedAt text decides, then
    // the higher id, so that LIMIT 1 picks a definite row.
    PropertyRow::execAll(
        "DataManagerBase::copyStandardization",
        {{"titrationTable",
          "INSERT INTO titrationTable (titrationType, titrationDateTime, methodName, titrantName,"
          " titrantPercentage, sensorName, cycleno, mcreatedAt, methodId, mupdatedAt)"
          " SELECT titrationType, titrationDateTime, methodName, titrantName, titrantPercentage,"
          " sensorName, cycleno, mcreatedAt, :to, :now FROM titrationTable"
          " WHERE methodId = :from AND titrationType = 'Standardization'"
          " ORDER BY datetime(mcreatedAt) DESC, mcreatedAt DESC, id DESC LIMIT 1",
          {{QStringLiteral(":to"), to},
           {QStringLiteral(":from"), from},
           {QStringLiteral(":now"), DbText::dateTime(Clock::now())}}}});
}
#endif

namespace {
// Per log kind: the fetch's process text, its table and its list statement.
struct LogKindInfo
{
    const char *process;
    const char *table;
};
// The position is the log kind used as index elsewhere, so the order must match the kind constants
// and there must be an entry for each kind below LogKinds.
const LogKindInfo LogKindInfos[] = {
    {"TITRATION", "titrationLogTable"},
    {"STANDARDIZATION", "standardisationLogTable"},
    {"CALIBRATION", "calibrationLogTable"},
    {"MEASUREMENT", "measurementLogTable"},
};

// Newest first; entries of the same second in the order they were written, newest first.
QString logListQuery(const char *table)
{
    // A table name cannot be a bound value in SQL, so it is put into the text; it has to come from
    // LogKindInfos, not from input.
    return QStringLiteral("SELECT * FROM %1 order by datetime(logCreatedAt) DESC, id DESC")
        .arg(QLatin1String(table));
}

// Gives 0 for an empty table and also when the query fails. The failure is logged under
// logMethods, even when checkDB() asked.
int tableRowCount(const char *table)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))) {
        PropertyRow::logError("DataManagerBase::logMethods", q);
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

template <typename T>
QQmlListProperty<T> readOnlyList(QObject *owner, QList<T *> *list)
{
    return QQmlListProperty<T>(owner, list);
}

template <typename T>
void setAsideAll(QList<T *> &list, QList<QObject *> &setAside)
{
    // The entries move over without being deleted, because a view may still be showing them;
    // logFetchStep() frees them when the fetch ends.
    for (T *entry : qAsConst(list))
        setAside << entry;
    list.clear();
}

// One entry of a log list made from its row, owned by the data manager.
template <typename T, typename Load>
void appendEntry(QObject *owner, QList<T *> &list, const QSqlRecord &row, Load load)
{
    // The entry is filled before it joins the list, so the list never holds a blank one. The load
    // function decides which columns are read, as the logs differ in that.
    auto *entry = new T(owner);
    load(entry, row);
    list << entry;
}
} // namespace

QQmlListProperty<TitrationLogModel> DataManagerBase::titrationLogListProperty()
{
    return readOnlyList(this, &m_titrationLogList);
}

QQmlListProperty<StandardisationLogModel> DataManagerBase::standLogListProperty()
{
    return readOnlyList(this, &m_standLogList);
}

QQmlListProperty<CalibrationLogModel> DataManagerBase::calibrationLogListProperty()
{
    return readOnlyList(this, &m_calibrationLogList);
}

QQmlListProperty<MeasurementModel> DataManagerBase::measuresProperty()
{
    return readOnlyList(this, &m_measures);
}

#if VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
// Reads the complete log in one call and returns the new entries without touching the list on
// show; putLogInPlace() does the exchange.
template <typename T, typename Load>
QList<T *> DataManagerBase::readWholeLog(const char *where, const QString &query, const char *table, Load load)
{
    QSqlQuery q;
    QList<T *> fresh;
    if (q.exec(query)) {
        while (q.next())
            appendEntry(this, fresh, q.record(), load);
    } else if (PropertyRow::tableExists(QLatin1String(table))) {
        // Reached only when the query failed although the table exists. A table that is absent
        // counts as an empty log and leaves no error line.
        PropertyRow::logError(where, q);
    }
    return fresh;
}

template <typename T>
void DataManagerBase::putLogInPlace(QList<T *> &list, const QList<T *> &fresh)
{
    // Copying a QList shares its data, so this keeps the old pointers at hand at little cost while
    // the list takes the new ones.
    const QList<T *> former = list;
    list = fresh;
    // The order matters: the signal goes out while old and new entries are both alive, so directly
    // connected readers can move to the new ones before the old are deleted.
    emit valueChanged();
    qDeleteAll(former);
}

void DataManagerBase::getTitrationLogListFromDb()
{
    // SQLite ignores case in table names, so titrationlogtable in the query and titrationLogTable
    // in the check are the same table.
    putLogInPlace(m_titrationLogList,
                  readWholeLog<TitrationLogModel>(
                      "DataManagerBase::getTitrationLogListFromDb",
                      QStringLiteral("SELECT * FROM titrationlogtable order by datetime(logCreatedAt) DESC"),
                      "titrationLogTable", [](TitrationLogModel *entry, const QSqlRecord &r) { entry->readRow(r); }));
}

void DataManagerBase::getStandardizationLogListFromDb()
{
    putLogInPlace(m_standLogList,
                  readWholeLog<StandardisationLogModel>(
                      "DataManagerBase::getStandardizationLogListFromDb",
                      QStringLiteral("SELECT * FROM standardisationLogTable order by datetime(logCreatedAt) DESC"),
                      "standardisationLogTable",
                      [](StandardisationLogModel *entry, const QSqlRecord &r) { entry->readRow(r); }));
}

void DataManagerBase::getcalibrationLogListFromDb()
{
    // Only the columns for the list are selected, and loadListEntry() reads them instead of
    // readRow(). A field added to that reader needs its column here too.
    putLogInPlace(m_calibrationLogList,
                  readWholeLog<CalibrationLogModel>(
                      "DataManagerBase::getcalibrationLogListFromDb",
                      QStringLiteral("SELECT id,electrodeSetup_Name,electrodeSetup_Type,methodId,methodName,"
                                     "calibration_Id,calibration_ElectrodeName,calibration_ElectrodeType,"
                                     "logCreatedAt FROM calibrationLogTable order by datetime(logCreatedAt) DESC"),
                      "calibrationLogTable",
                      [](CalibrationLogModel *entry, const QSqlRecord &r) { entry->loadListEntry(r); }));
}

void DataManagerBase::getMeasurementLogListFromDb()
{
    QList<MeasurementModel *> fresh = readWholeLog<MeasurementModel>(
        "DataManagerBase::getMeasurementLogListFromDb",
        QStringLiteral("SELECT *  FROM measurementLogTable order  by datetime(logCreatedAt) DESC"),
        "measurementLogTable", [](MeasurementModel *entry, const QSqlRecord &r) { entry->loadFromLogRecord(r); });
    // Serial numbers count down from the number of entries, the newest first.
    for (int i = 0; i < fresh.size(); ++i)
        fresh.at(i)->setSno(fresh.size() - i);
    // Put in place last, because putLogInPlace() announces the list and the serial numbers must be
    // set by then: three entries carry 3, 2, 1.
    putLogInPlace(m_measures, fresh);
}
#else
// The comparison is exact and minds the case: "CALIBRATION" is found, "Calibration" gives -1.
// Callers must test for -1 before using the result as an index.
int DataManagerBase::logKindOf(const QString &process)
{
    for (int kind = 0; kind < LogKinds; ++kind) {
        if (process == QLatin1String(LogKindInfos[kind].process))
            return kind;
    }
    return -1;
}

// Creates the timer of a log at its first use, so callers can rely on fetch.timer. The kind is not
// checked and must lie between 0 and LogKinds - 1.
DataManagerBase::LogFetch &DataManagerBase::logFetch(int kind)
{
    LogFetch &fetch = m_logFetch[size_t(kind)];
    if (!fetch.timer) {
        fetch.timer = new QTimer(this);
        fetch.timer->setInterval(LogFetchIntervalMs);
        // Connected only where the timer is created, so each tick makes one step. The kind is
        // captured by value because the parameter is gone when the timer fires.
        connect(fetch.timer, &QTimer::timeout, this, [this, kind] { logFetchStep(kind); });
    }
    return fetch;
}

bool DataManagerBase::isLogFetchRunning(const QString &process) const
{
    const int kind = logKindOf(process);
    if (kind < 0)
        return false;
    // Read directly, since logFetch() would create the timer and this method is const. A log never
    // fetched has no timer, hence the null test.
    const LogFetch &fetch = m_logFetch[size_t(kind)];
    return fetch.timer && fetch.timer->isActive();
}

// Reads all the rows into memory at once, then lets the timer turn them into entries one per tick,
// so that a long log does not block the event loop while its entries are built.
void DataManagerBase::startLogFetch(QString process)
{
    const int kind = logKindOf(process);
    if (kind < 0) {
        qDebug() << "Error::::Invalid Process Type Selected";
        return;
    }
    LogFetch &fetch = logFetch(kind);
    // Started again before its end, a fetch also sets aside the entries it had already made; they
    // wait with the older ones and are freed together.
    switch (kind) {
    case TitrationLog:
        setAsideAll(m_titrationLogList, fetch.setAside);
        break;
    case StandardisationLog:
        setAsideAll(m_standLogList, fetch.setAside);
        break;
    case CalibrationLog:
        setAsideAll(m_calibrationLogList, fetch.setAside);
        break;
    default:
        setAsideAll(m_measures, fetch.setAside);
        break;
    }

    // Rows left from an unfinished fetch would otherwise come in front of the new ones.
    fetch.rows.clear();
    fetch.next = 0;
    const QString statement = kind == CalibrationLog ? CalibrationLogModel::listQuery()
                              : kind == MeasurementLog
                                  ? MeasurementLogModel::listQuery()
                                  : logListQuery(LogKindInfos[kind].table);
    QSqlQuery q;
    if (q.exec(statement)) {
        while (q.next())
            fetch.rows << q.record();
    } else if (PropertyRow::tableExists(QLatin1String(LogKindInfos[kind].table))) {
        // After a failed query there are no rows, so the first tick goes straight to the finishing
        // branch of logFetchStep().
        PropertyRow::logError("DataManagerBase::startLogFetch", q);
    }
    // One timer per log: a fetch started again restarts it, never adds a second step.
    fetch.timer->start();
}

// Does one step: makes one entry, or finishes if no row is left. The timer calls it, and
// deleteLog() calls it directly.
void DataManagerBase::logFetchStep(int kind)
{
    LogFetch &fetch = logFetch(kind);
    // The end is noticed on the call after the last row: 200 rows take 201 steps, and
    // isLogFetchRunning() stays true until that last one.
    if (fetch.next >= fetch.rows.size()) {
        fetch.timer->stop();
        fetch.rows.clear();
        fetch.next = 0;
        // The list holds different entry types as QObject pointers; the virtual destructor of
        // QObject lets each be deleted correctly.
        qDeleteAll(fetch.setAside);
        fetch.setAside.clear();
        return;
    }
    const QSqlRecord row = fetch.rows.at(fetch.next);
    const int total = fetch.rows.size();
    // The position moves on before the change signal goes out, so code run by the signal that
    // comes back here takes the next row, not the same one.
    const int index = fetch.next++;
    // A generic lambda, because the two log types it serves each have a readRow() of their own.
    const auto readRow = [](auto *entry, const QSqlRecord &r) { entry->readRow(r); };
    switch (kind) {
    case TitrationLog:
        appendEntry(this, m_titrationLogList, row, readRow);
        emit titrationLogListChanged();
        break;
    case StandardisationLog:
        appendEntry(this, m_standLogList, row, readRow);
        emit standLogListChanged();
        break;
    case CalibrationLog:
        appendEntry(this, m_calibrationLogList, row,
                    [](CalibrationLogModel *entry, const QSqlRecord &r) { entry->loadListEntry(r); });
        emit calibrationLogListChanged();
        break;
    default:
        // The rows come newest first and the serial numbers count down: of 5 rows, index 0 gets 5
        // and index 4 gets 1. The total is fixed from the fetched rows, so the numbers are right
        // while the list is still growing.
        appendEntry(this, m_measures, row, [total, index](MeasurementModel *entry, const QSqlRecord &r) {
            entry->loadFromLogRecord(r);
            entry->setSno(total - index);
        });
        emit measuresChanged();
        break;
    }
}

// Only drops the rows still waiting. Entries already listed stay, and the timer runs on until the
// next logFetchStep() finds nothing left and stops it.
void DataManagerBase::cancelLogFetch(int kind)
{
    LogFetch &fetch = logFetch(kind);
    fetch.rows.clear();
    fetch.next = 0;
}
#endif

// Kinds count from 1 here, unlike the index used elsewhere: logMethods(3) counts
// calibrationLogTable at index 2. A kind outside the range counts nothing and returns the previous
// result again.
int DataManagerBase::logMethods(int kind)
{
    if (kind >= 1 && kind <= LogKinds)
        m_lastLogCount = tableRowCount(LogKindInfos[kind - 1].table);
    return m_lastLogCount;
}

bool DataManagerBase::checkDB()
{
    for (const LogKindInfo &info : LogKindInfos) {
        // The existence check comes first so that an absent table is passed over without an error
        // line from tableRowCount().
        if (PropertyRow::tableExists(QLatin1String(info.table)) && tableRowCount(info.table) > 0)
            return true;
    }
    return false;
}

#if VANTREL_HAS_LOG_DELETE_RUN_RECORDS
namespace {
bool sequenceStatement(const char *where, const QString &sql, const QString &table,
                       const QVariant &seq = QVariant())
{
    QSqlQuery q;
    q.prepare(sql);
    q.bindValue(QStringLiteral(":name"), table);
    // RemoveSequence has no :seq placeholder, so the value is bound only when the caller passed
    // one.
    if (seq.isValid())
        q.bindValue(QStringLiteral(":seq"), seq);
    if (!q.exec()) {
        PropertyRow::logError(where, q);
        return false;
    }
    return true;
}

// sqlite_sequence keeps a table's name as it was created; the names asked for may differ in case.
const QString RemoveSequence = QStringLiteral("DELETE FROM sqlite_sequence WHERE name = :name COLLATE NOCASE");
} // namespace

// Lets the ids go on after the highest row left. If rows 1 to 10 existed and 8 to 10 were deleted,
// seq becomes 7 and the next row gets 8. It must run after the deletions.
bool DataManagerBase::resetSquenceIds(const QStringList &tables)
{
    // SQLite creates sqlite_sequence only with the first AUTOINCREMENT table. Without it there is
    // no counter to set, which counts as success.
    if (!PropertyRow::tableExists(QStringLiteral("sqlite_sequence")))
        return true;
    for (const QString &table : tables) {
        if (!PropertyRow::tableExists(table))
            continue;
        QSqlQuery q;
        if (!q.exec(QStringLiteral("SELECT MAX(id) FROM %1").arg(table)) || !q.next()) {
            PropertyRow::logError("DataManagerBase::resetSquenceIds", q);
            return false;
        }
        const QVariant highest = q.value(0);
        // MAX(id) returns a row even for an empty table, with NULL in it. In that case the counter
        // is removed, and numbering starts again at 1.
        const bool ok = highest.isNull()
                            ? sequenceStatement("DataManagerBase::resetSquenceIds", RemoveSequence, table)
                            : sequenceStatement("DataManagerBase::resetSquenceIds",
                                                QStringLiteral("UPDATE sqlite_sequence SET seq = :seq "
                                                               "WHERE name = :name COLLATE NOCASE"),
                                                table, highest);
        if (!ok)
            return false;
    }
    return true;
}

// For tables the deletion has emptied completely, so MAX(id) need not be asked. A name without a
// counter matches no row, which is no error.
bool DataManagerBase::removeSequences(const QStringList &tables)
{
    if (!PropertyRow::tableExists(QStringLiteral("sqlite_sequence")))
        return true;
    for (const QString &table : tables) {
        if (!sequenceStatement("DataManagerBase::removeSequences", RemoveSequence, table))
            return false;
    }
    return true;
}

// Runs the statements and the counter changes in one transaction, then settles a fetch of the same
// log. Tables that keep some rows belong in resetTables, those emptied whole in emptiedTables.
bool DataManagerBase::deleteLog(const char *where, int kind, const QVector<PropertyRow::Statement> &statements,
                                const QStringList &resetTables, const QStringList &emptiedTables)
{
    bool committed = false;
    {
        PropertyRow::Transaction transaction;
        // The first failure skips the rest and the commit. The statements come first because
        // resetSquenceIds() looks at the rows they leave.
        if (PropertyRow::execAll(where, statements) && resetSquenceIds(resetTables)
            && removeSequences(emptiedTables)) {
            committed = transaction.commit();
            if (!committed)
                qWarning() << where << "could not commit the deletion";
        } else {
            qWarning() << where << "failed; nothing was deleted";
        }
    }
    // What a running load still had to read is gone now: it must not come back as entries.
    // A deletion that did not happen leaves the load to go on.
#if VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    Q_UNUSED(kind)
#else
    if (committed)
        cancelLogFetch(kind);
    // After a cancel this step stops the timer and frees the set-aside entries at once. Without a
    // commit it simply takes the next row of a running fetch a little early.
    logFetchStep(kind);
#endif
    return committed;
}

bool DataManagerBase::deleteTitrationLog()
{
    // The cycles go first, because their subselect needs titrationLogTable, which is emptied
    // further down. IFNULL matters for entries without an electrode type: NULL != 'ISE-MKA' is not
    // true in SQL, and their cycles would be left behind.
    return deleteLog("DataManagerBase::deleteTitrationLog", TitrationLog,
              {{"titrationCycleTable",
                "DELETE FROM titrationCycleTable WHERE titrationId IN (SELECT titration_Id FROM "
                "titrationLogTable WHERE IFNULL(electrodeSetup_Type, '') != 'ISE-MKA')",
                {}},
               {"titrationTable",
                "DELETE FROM titrationTable WHERE titrationType IN ('Titration', 'Direct Blank', 'Back Blank')",
                {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Titration'", {}},
               {"titrationLogTable", "DELETE FROM titrationLogTable", {}},
               {"mkaAdditionTable", "DELETE FROM mkaAdditionTable", {}},
               {"mkaTitrationCycleTable", "DELETE FROM mkaTitrationCycleTable", {}}},
              {QStringLiteral("titrationTable"), QStringLiteral("titrationCycleTable"),
               QStringLiteral("reportSetupTable")},
              {QStringLiteral("titrationLogTable"), QStringLiteral("mkaAdditionTable"),
               QStringLiteral("mkaTitrationCycleTable")});
}

bool DataManagerBase::deleteTitrantLog()
{
    // Again the cycles go before the log that names their titrations. titrationTable also holds
    // other titration types, so only its standardisations are deleted and its counter is reset,
    // not removed.
    return deleteLog("DataManagerBase::deleteTitrantLog", StandardisationLog,
              {{"titrationCycleTable",
                "DELETE FROM titrationCycleTable WHERE titrationId IN (SELECT titration_Id FROM "
                "standardisationLogTable)",
                {}},
               {"titrationTable", "DELETE FROM titrationTable WHERE titrationType = 'Standardization'", {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Standardization'", {}},
               {"standardisationLogTable", "DELETE FROM standardisationLogTable", {}}},
              {QStringLiteral("titrationTable"), QStringLiteral("titrationCycleTable"),
               QStringLiteral("reportSetupTable")},
              {QStringLiteral("standardisationLogTable")});
}

bool DataManagerBase::deleteCalibrationLog()
{
    // The calibrations and their points go with the log, so getCalibrationCyclesFromDb() finds
    // none of them afterwards. The calibration held in memory is not touched.
    return deleteLog("DataManagerBase::deleteCalibrationLog", CalibrationLog,
              {{"calibrationLogTable", "DELETE FROM calibrationLogTable", {}},
               {"calibrationTable", "DELETE FROM calibrationTable", {}},
               {"calibrationCycleTable", "DELETE FROM calibrationCycleTable", {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Calibration'", {}}},
              {QStringLiteral("reportSetupTable")},
              {QStringLiteral("calibrationLogTable"), QStringLiteral("calibrationTable"),
               QStringLiteral("calibrationCycleTable")});
}

bool DataManagerBase::deleteMeasurementLog()
{
    // reportSetupTable serves the other logs as well, so only its measurement rows go and its
    // counter follows the highest id left.
    return deleteLog("DataManagerBase::deleteMeasurementLog", MeasurementLog,
              {{"measurementLogTable", "DELETE FROM measurementLogTable", {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Measurement'", {}}},
              {QStringLiteral("reportSetupTable")}, {QStringLiteral("measurementLogTable")});
}
#else
bool DataManagerBase::deleteLogStatements(const QStringList &statements)
{
    QSqlQuery q;
    for (const QString &sql : statements) {
        // One query object serves the whole list; each prepare() replaces the statement before it.
        q.prepare(sql);
        q.exec();
    }
    return true;
}

bool DataManagerBase::deleteTitrationLog()
{
    // LIKE without wildcards compares the whole text but ignores the case of ASCII letters in
    // SQLite, so 'titration' is matched too. The titrations and their cycles stay in their own
    // tables.
    return deleteLogStatements({QStringLiteral("Delete FROM titrationLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Titration'")});
}

bool DataManagerBase::deleteTitrantLog()
{
    return deleteLogStatements({QStringLiteral("Delete FROM standardisationLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Standardization'")});
}

bool DataManagerBase::deleteCalibrationLog()
{
    // Here the calibrations and their points are deleted along with the log, whereas the titration
    // and titrant deletions of this variant remove only log and report rows.
    return deleteLogStatements({QStringLiteral("Delete FROM calibrationLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Calibration'"),
                                QStringLiteral("Delete FROM calibrationTable"),
                                QStringLiteral("Delete FROM calibrationCycleTable")});
}

bool DataManagerBase::deleteMeasurementLog()
{
    return deleteLogStatements({QStringLiteral("Delete FROM measurementLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Measurement'")});
}
#endif

#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
// Leaves the calibration log and all the report setups in place; the three logs named here are
// emptied whole.
void DataManagerBase::deleteLogs()
{
    QSqlQuery q;
    for (const char *sql : {"DELETE FROM titrationLogTable", "DELETE FROM standardisationLogTable",
                            "DELETE FROM measurementLogTable"}) {
        q.prepare(QLatin1String(sql));
        q.exec();
    }
}
#endif
