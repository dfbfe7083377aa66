/*
 * Collects a titration run in memory and stores it as one unit. During the run, results, end-point
 * values and images go to the current cycle, which is created on first use; known-addition cycles
 * arrive as JSON text instead. setTitrationValues then writes the run, its cycles and the method's
 * last-run text inside one transaction, and clears the ids again if a step fails. The list setters
 * hand dropped records to DroppedRecord, so replacing a list through them also settles what
 * becomes of the old records. The static helpers work on the tables alone and need no run object.
 */
#include "titrationmodel.h"
#include "vantrel_release.h"

#include "clock.h"
#include "dbtext.h"
#include "droppedrecord.h"
#include "propertyrow.h"
#include "runtimetext.h"
#include "tablemigration.h"

#include <QBuffer>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

// Versions for which migrate has no step; 1.1 to 1.3 are the ones with a step, which drops the
// table.
const QStringList TitrationModel::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4")};

// Makes sure the table exists, then takes over the first row the query returns. An empty table
// leaves the defaults of the members. The row's id, at position 0, is not taken over.
TitrationModel::TitrationModel(QObject *parent)
    : QObject(parent)
{
    createTable();
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT * FROM titrationTable")) && q.next()) {
        // Columns are read by position, in the order of createTable: id is 0, so titrationType is
        // 1 and cycleno is 7. A column inserted in the middle of the table would shift every read
        // after it.
        m_titrationType = q.value(1).toString();
        m_titrationDateTime = q.value(2).toString();
        m_methodName = q.value(3).toString();
        m_titrantName = q.value(4).toString();
        m_titrantPercentage = float(DbText::toDouble(q.value(5), 0, "titrationTable.titrantPercentage"));
        m_sensorName = q.value(6).toString();
        m_cycleno = DbText::toInt(q.value(7), 0, "titrationTable.cycleno");
        m_methodId = DbText::toInt(q.value(8), 0, "titrationTable.methodId");
        m_mcreatedAt = DbText::toDateTime(q.value(9), "titrationTable.mcreatedAt");
        m_mupdatedAt = DbText::toDateTime(q.value(10), "titrationTable.mupdatedAt");
    }
}

bool TitrationModel::createTable()
{
    QSqlQuery q;
    // An existing table is left as it is, so a changed column list reaches old databases only
    // through migrate. AUTOINCREMENT keeps the id of a deleted run from being given out again, so
    // leftover cycle rows cannot attach themselves to a later run.
    if (!q.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS titrationTable(id integer primary key AUTOINCREMENT,"
            "titrationType varchar(30),titrationDateTime varchar(30),methodName varchar(30),"
            "titrantName varchar(30),titrantPercentage float,sensorName varchar(30),cycleno integer,"
            "methodId integer,mcreatedAt DATETIME,mupdatedAt DATETIME ) "))) {
        qWarning() << "TitrationModel: cannot create titrationTable:" << q.lastError().text();
        return false;
    }
    return true;
}

bool TitrationModel::migrate(const QString &fromVersion)
{
    qDebug() << "static bool TitrationModel::migrate(const QString&)" << " : ";
    // Captures the version by value, so the step holds its own copy for as long as it is kept.
    // Dropping the table discards the stored runs; the next createTable call makes it anew.
    const TableMigration::Step drop = [fromVersion] {
        qDebug().noquote() << "Migrating schema from " + fromVersion;
        QSqlQuery q;
        if (!q.exec(QStringLiteral("DROP TABLE titrationTable"))) {
            qWarning() << "DROP TABLE titrationTable" << q.lastError().text();
            return false;
        }
        return true;
    };
    return TableMigration::run(QStringLiteral("TitrationModel"), fromVersion, noMigrateList,
                               {{QStringLiteral("1.1"), drop},
                                {QStringLiteral("1.2"), drop},
                                {QStringLiteral("1.3"), drop}});
}

// Answers by one of two rules, chosen at build time. Without
// VANTREL_HAS_STANDARDISATION_SINCE_TITRANT, one stored standardisation is enough for good. With
// it, the newest standardisation must also be later than the last change of the titrant setup, so
// editing the titrant makes the method count as not standardised. A failed query gives false under
// both rules.
bool TitrationModel::isMethodStandardised(int methodId)
{
#if !VANTREL_HAS_STANDARDISATION_SINCE_TITRANT
    // A method counts as standardised as soon as one standardisation of it exists.
    QSqlQuery any;
    // LIKE without wildcards compares whole texts but ignores the case of ASCII letters in SQLite;
    // the = used by the other rule does not.
    any.prepare(QStringLiteral("SELECT * FROM titrationTable WHERE methodId = :id AND titrationType LIKE "
                               "'Standardization' order by datetime(mcreatedAt) DESC"));
    any.bindValue(QStringLiteral(":id"), methodId);
    if (!any.exec())
        return false;
    int rows = 0;
    while (any.next())
        ++rows;
    return rows > 0;
#endif
    QSqlQuery run;
    run.prepare(QStringLiteral("SELECT mupdatedAt FROM titrationTable WHERE methodId = :id AND "
                               "titrationType = 'Standardization' ORDER BY datetime(mupdatedAt) DESC LIMIT 1"));
    run.bindValue(QStringLiteral(":id"), methodId);
    if (!run.exec()) {
        qDebug() << "TitrationModel: standardisation of method" << methodId << "unknown:" << run.lastError().text();
        return false;
    }
    // No standardisation of this method has been stored.
    if (!run.next())
        return false;
    const QDateTime standardised = DbText::toDateTime(run.value(0), "titrationTable.mupdatedAt");
    // Releases the statement before the next query; the time has already been copied out.
    run.finish();
    QSqlQuery titrant;
    titrant.prepare(QStringLiteral("SELECT mupdatedAt FROM titrantSetupTable WHERE methodId = :id"));
    titrant.bindValue(QStringLiteral(":id"), methodId);
    if (!titrant.exec()) {
        qDebug() << "TitrationModel: titrant of method" << methodId << "unknown:" << titrant.lastError().text();
        return false;
    }
    // Without a titrant setup there is no later change that could outdate the standardisation.
    if (!titrant.next())
        return true;
    // Strictly later: standardised at 11:00 with the titrant changed at 10:00 gives true, and
    // equal times give false.
    return standardised > DbText::toDateTime(titrant.value(0), "titrantSetupTable.mupdatedAt");
}

// Hands the run's present amounts and temperature to the cycle, which stores them with its own
// row. Later changes in the run reach a cycle only through another call.
void TitrationModel::copyAmountsInto(TitrationCycleModel *cycle) const
{
    cycle->setSampleAmountValue(m_sampleAmountValue);
    cycle->setReagentAmountValue(m_reagentAmountValue);
    cycle->setStandAmountValue(m_standAmountValue);
    cycle->setTemperature(m_temperature);
}

// Returns the cycle with the run's current number, creating it if needed. The list is expected to
// hold one record per cycle number: with m_cycleno 2 and one record in the list, a second is
// created and numbered 2; the next call finds two records and returns that same one. m_cycleno
// therefore has to be advanced before the first value of a new cycle arrives.
TitrationCycleModel *TitrationModel::currentTitrationCycle()
{
    qDebug() << "TitrationModel::currentTitrationCycle";
    if (!m_titrationCycles.isEmpty() && m_titrationCycles.size() == m_cycleno) {
        TitrationCycleModel *cycle = m_titrationCycles.last();
        // Copied again on every call, so amounts changed during the cycle still reach it.
        copyAmountsInto(cycle);
        return cycle;
    }
    // The run becomes the parent, so Qt deletes the cycle with the run at the latest.
    auto *cycle = new TitrationCycleModel(this);
    copyAmountsInto(cycle);
    cycle->setCycleNo(m_cycleno);
    m_titrationCycles.append(cycle);
    return cycle;
}

void TitrationModel::setDirectMeasureData()
{
    qDebug() << "TitrationModel::setDirectMeasureData";
    qDebug() << "Cycle No." << m_cycleno;
    qDebug() << "Titration Cycles count" << m_titrationCycles.size();
    // Only makes sure that a record for the current cycle exists. The amounts are not copied here;
    // currentTitrationCycle does that when it next returns the record.
    if (m_titrationCycles.size() < m_cycleno) {
        auto *cycle = new TitrationCycleModel(this);
        cycle->setCycleNo(m_cycleno);
        m_titrationCycles.append(cycle);
    }
}

// Completes the current cycle with one result and its volume. If nothing has asked for the cycle
// yet, this call creates it.
void TitrationModel::updateTitrationCompletion(float calCon, float veqp)
{
    qDebug() << "TitrationModel::updateTitrationCompletion";
    TitrationCycleModel *cycle = currentTitrationCycle();
    cycle->addTitrationCompletion(calCon, veqp);
}

void TitrationModel::updateTitrationCompletion(const std::array<double, 3> &results,
                                               const std::array<double, 3> &volumes)
{
    qDebug() << "TitrationModel::updateTitrationCompletion with Array";
    TitrationCycleModel *cycle = currentTitrationCycle();
    cycle->addTitrationCompletion(results, volumes);
}

// Turns calculated results into the fixed arrays of three that a cycle takes. With two end points
// of which the second has no result, 5.0 and 3.1 for the first and volume 6.4 for the second
// become results 5.0, NaN, NaN and volumes 3.1, 6.4, 0.
void TitrationModel::applyCycleResults(const ConcentrationCalc::CycleResults &r, bool singleForm)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::array<double, 3> results{{none, none, none}};
    std::array<double, 3> volumes{{0, 0, 0}};
    // The second bound protects the arrays: end points beyond the third are left out.
    for (int i = 0; i < r.endPoints && i < 3; ++i) {
        results[size_t(i)] = r.results[size_t(i)].value_or(none);
        volumes[size_t(i)] = r.volumes[size_t(i)];
    }
    // The single form passes on the first end point only, narrowed to float.
    if (singleForm)
        updateTitrationCompletion(float(results[0]), float(volumes[0]));
    else
        updateTitrationCompletion(results, volumes);
}

QVariantMap TitrationModel::resultStatistics(const QVariantList &results, const QVariantList &included) const
{
    return ResultStatistics::summarise(results, included);
}

// Like the other writers it goes through currentTitrationCycle, so the values land in the cycle
// with the current number.
void TitrationModel::updateEndPointValues(float ep1, float ep2)
{
    TitrationCycleModel *cycle = currentTitrationCycle();
    cycle->setEpValue1(ep1);
    cycle->setEpValue2(ep2);
}

// Records handed in from the pages without an owner become the run's: the script engine never
// frees what the run still holds. (What C++ hands in stays its caller's.)
template <typename Record>
static void adopt(const QList<Record *> &records, QObject *owner)
{
    for (Record *record : records) {
        // A record that already has a parent keeps it; taking it over would change who deletes it.
        if (!record->parent())
            record->setParent(owner);
    }
}

// Replaces the list and releases the records that are no longer in it. Records present in both
// lists stay untouched, so a caller may pass a shortened or reordered copy of the present list.
void TitrationModel::setTitrationCycles(const QList<TitrationCycleModel *> &cycles)
{
    // The same records in the same order leave nothing to release.
    if (cycles == m_titrationCycles)
        return;
    // The old list has to be kept aside before the assignment, as the release compares old and
    // new.
    const QList<TitrationCycleModel *> before = m_titrationCycles;
    m_titrationCycles = cycles;
    DroppedRecord::releaseDropped(before, m_titrationCycles, this);
}

void TitrationModel::setMkaTitrationCycles(const QList<MKATitrationCycleModel *> &cycles)
{
    if (cycles == m_mkaTitrationCycles)
        return;
    const QList<MKATitrationCycleModel *> before = m_mkaTitrationCycles;
    m_mkaTitrationCycles = cycles;
    DroppedRecord::releaseDropped(before, m_mkaTitrationCycles, this);
}

// Works like setTitrationCycles, except that a record also counts as held while the second
// additions list refers to it. Comparing with m_mkaAdditionCycles alone would release records that
// m_mkaaddcycles still points to.
void TitrationModel::setMkaAdditionCycles(const QList<MKAadditionModel *> &additions)
{
    if (additions == m_mkaAdditionCycles)
        return;
    const QList<MKAadditionModel *> before = m_mkaAdditionCycles;
    m_mkaAdditionCycles = additions;
    // The additions' second list (mkaaddcycles) may still hold some of them.
    DroppedRecord::releaseDropped(before, m_mkaAdditionCycles + m_mkaaddcycles, this);
}

// Returns a new list of base-class pointers. Changing that list does not change the run;
// setTitrationCycleObjects is the way back.
QList<QObject *> TitrationModel::titrationCycleObjects() const
{
    QList<QObject *> out;
    for (TitrationCycleModel *c : m_titrationCycles)
        out.append(c);
    return out;
}

void TitrationModel::setTitrationCycleObjects(const QList<QObject *> &cycles)
{
    QList<TitrationCycleModel *> typed;
    for (QObject *o : cycles) {
        // qobject_cast gives null for a null entry as well as for an object of another type; both
        // are logged and left out, and the rest of the list is kept.
        if (auto *c = qobject_cast<TitrationCycleModel *>(o))
            typed.append(c);
        else
            qDebug() << "TitrationModel: titrationCycles ignores" << o << "(not a cycle record)";
    }
    // Done before the setter, so ownership is settled even when the setter returns early because
    // the list is unchanged.
    adopt(typed, this);
    setTitrationCycles(typed);
}

QList<QObject *> TitrationModel::mkaAdditionCycleObjects() const
{
    QList<QObject *> out;
    for (MKAadditionModel *a : m_mkaAdditionCycles)
        out.append(a);
    return out;
}

// Counterpart of setTitrationCycleObjects for additions, with the same filtering and the same
// order of adopting first and storing second.
void TitrationModel::setMkaAdditionCycleObjects(const QList<QObject *> &additions)
{
    QList<MKAadditionModel *> typed;
    for (QObject *o : additions) {
        if (auto *a = qobject_cast<MKAadditionModel *>(o))
            typed.append(a);
        else
            qDebug() << "TitrationModel: mkaAdditionCycles ignores" << o << "(not an addition record)";
    }
    adopt(typed, this);
    setMkaAdditionCycles(typed);
}

// Gives QML access to the member list itself. Changes made through the property bypass
// setMkaTitrationCycles, so they neither adopt nor release a record.
QQmlListProperty<MKATitrationCycleModel> TitrationModel::mkaTitrationCycleList()
{
    return QQmlListProperty<MKATitrationCycleModel>(this, &m_mkaTitrationCycles);
}

// Exposes the second additions list, not the one that writeRun stores. After mkaCycleInput both
// hold the same records.
QQmlListProperty<MKAadditionModel> TitrationModel::mkaaddcycleList()
{
    return QQmlListProperty<MKAadditionModel>(this, &m_mkaaddcycles);
}

QQmlListProperty<TitrationCycleModel> TitrationModel::titrationCycleList()
{
    return QQmlListProperty<TitrationCycleModel>(this, &m_titrationCycles);
}

// Takes a position in the list and not a cycle number: in a complete run, cycle 1 is at index 0.
// Outside the list the answer is null.
TitrationCycleModel *TitrationModel::titrationCycle(int idx)
{
    qDebug() << "TitrationModel::titrationCycle Index" << idx;
    if (idx < 0 || idx >= m_titrationCycles.size())
        return nullptr;
    qDebug() << "TitrationModel::titrationCycle Object" << m_titrationCycles.at(idx);
    return m_titrationCycles.at(idx);
}

// Writes the run first, then its cycles, then the method's last-run text, and returns false at the
// first failure without undoing anything. It relies on setTitrationValues to open the transaction,
// set the two times beforehand and clear the ids afterwards.
bool TitrationModel::writeRun(bool isChangeFromHome)
{
    QSqlQuery run;
    run.prepare(QStringLiteral(
        "INSERT INTO titrationTable (titrationType, titrationDateTime, methodName, titrantName,  "
        "titrantPercentage, sensorName, cycleno, methodId, mcreatedAt, mupdatedAt)VALUES("
        ":titrationType, :titrationDateTime, :methodName, :titrantName,  :titrantPercentage, "
        ":sensorName, :cycleno, :methodId, :mcreatedAt, :mupdatedAt)"));
    run.bindValue(QStringLiteral(":titrationType"), m_titrationType);
    run.bindValue(QStringLiteral(":titrationDateTime"), m_titrationDateTime);
    run.bindValue(QStringLiteral(":methodName"), m_methodName);
    run.bindValue(QStringLiteral(":titrantName"), m_titrantName);
    run.bindValue(QStringLiteral(":titrantPercentage"), DbText::number(m_titrantPercentage));
    run.bindValue(QStringLiteral(":sensorName"), m_sensorName);
    run.bindValue(QStringLiteral(":cycleno"), m_cycleno);
    run.bindValue(QStringLiteral(":methodId"), m_methodId);
    run.bindValue(QStringLiteral(":mcreatedAt"), DbText::dateTime(m_mcreatedAt));
    run.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(m_mupdatedAt));
    if (!run.exec()) {
        qWarning() << "TitrationModel: run not stored:" << run.lastError().text();
        return false;
    }
    // The new row id ties the cycles to the run, so it has to be known before the first of them is
    // written.
    m_id = run.lastInsertId().toInt();
    if (m_id <= 0) {
        qWarning() << "TitrationModel: run stored without a row id";
        return false;
    }

    // The electrode type decides which records are stored: ISE-MKA runs write known-addition
    // cycles and additions, others the ordinary cycles. Records in the lists of the other kind are
    // not written.
    if (m_electrodeType != QLatin1String("ISE-MKA")) {
        qDebug() << "before titration cycles length " << m_titrationCycles.size();
        for (TitrationCycleModel *cycle : qAsConst(m_titrationCycles)) {
            if (!cycle->setTitrationCycleValues(m_id, m_mcreatedAt))
                return false;
        }
        qDebug() << "after titration cycles length " << m_titrationCycles.size();
    } else {
        qDebug() << "before titration cycles length " << m_mkaTitrationCycles.size();
        for (MKATitrationCycleModel *cycle : qAsConst(m_mkaTitrationCycles)) {
            if (!cycle->setMKATitrationCycleValues(m_id, m_mcreatedAt))
                return false;
        }
        // Additions take just the run's id, while the cycles above also take its creation time.
        for (MKAadditionModel *addition : qAsConst(m_mkaAdditionCycles)) {
            if (!addition->setMKAadditionValues(m_id))
                return false;
        }
    }

    // Built from the run's creation time, so the method shows the same moment as the stored run.
    const QString lastRun = RunTimeText::methodLastRun(m_mcreatedAt);
    // Only the exact type Titration updates lastTitration; every other type goes to
    // lastStandardization.
    const bool isTitration = m_titrationType == QLatin1String("Titration");
    QSqlQuery method;
    method.prepare(isTitration
        ? QStringLiteral("UPDATE methodSetupTable SET lastTitration=:lastTitration, "
                         "mupdatedAt=:newmupdatedAt, isChangeFromHome=:newisChangeFromHome WHERE id=:ID")
        : QStringLiteral("UPDATE methodSetupTable SET lastStandardization=:lastStandardization, "
                         "mupdatedAt=:newmupdatedAt, isChangeFromHome=:newisChangeFromHome WHERE id=:ID"));
    // The placeholder must be the one in the statement chosen above, so both depend on the same
    // flag.
    method.bindValue(isTitration ? QStringLiteral(":lastTitration") : QStringLiteral(":lastStandardization"),
                     lastRun);
    method.bindValue(QStringLiteral(":newmupdatedAt"), DbText::dateTime(Clock::now()));
    method.bindValue(QStringLiteral(":newisChangeFromHome"), DbText::flag(isChangeFromHome));
    method.bindValue(QStringLiteral(":ID"), m_methodId);
    if (!method.exec()) {
        qWarning() << "TitrationModel: last run of method" << m_methodId << "not recorded:"
                   << method.lastError().text();
        return false;
    }
    return true;
}

// Stores the run and reports whether everything was kept. On success m_id is the new run's id; on
// failure it is 0, and so are the ids of the records in the three lists.
bool TitrationModel::setTitrationValues(bool isChangeFromHome)
{
    // One clock reading serves both times, so a new run has equal creation and update times. They
    // are set before writeRun because it binds them and passes the creation time on to the cycles.
    m_mcreatedAt = Clock::now();
    m_mupdatedAt = m_mcreatedAt;

    // The run, its cycles and the method's last-run text stand or fall together: a refused
    // row must neither leave cycles of no run nor mark the method as run.
    PropertyRow::Transaction transaction;
    // The commit is attempted only after every row was accepted, and a failed commit counts as a
    // failure of the whole save.
    const bool ok = writeRun(isChangeFromHome) && transaction.commit();
    if (!ok) {
        // Cycles written before the failure may already carry an id. If the third of three is
        // refused, the first two would otherwise keep ids of rows that were not committed.
        m_id = 0;
        for (TitrationCycleModel *cycle : qAsConst(m_titrationCycles))
            cycle->setId(0);
        for (MKATitrationCycleModel *cycle : qAsConst(m_mkaTitrationCycles))
            cycle->setId(0);
        for (MKAadditionModel *addition : qAsConst(m_mkaAdditionCycles))
            addition->setId(0);
    }
    return ok;
}

// Discards the record of the cycle in progress, for instance cycle 3 of 1, 2 and 3, and keeps the
// others in order. The next currentTitrationCycle call then creates a new record with that number.
void TitrationModel::stopCycle()
{
    QList<TitrationCycleModel *> kept;
    for (TitrationCycleModel *cycle : qAsConst(m_titrationCycles)) {
        if (cycle->cycleNo() != m_cycleno)
            kept.append(cycle);
    }
    // Goes through the setter so that the discarded cycle is released as well.
    setTitrationCycles(kept);
}

// Encodes the image as PNG in memory and attaches it to the current cycle, creating the cycle if
// needed. A failed encoding is only logged, and the cycle then gets whatever bytes were written,
// possibly none.
void TitrationModel::insertCycleImage(QImage image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        qWarning() << "TitrationModel: the curve image could not be written as PNG";
    currentTitrationCycle()->setCycleImage(bytes);
}

// Attaches the image to the cycle with this number, which need not be the current one. Unlike
// insertCycleImage it does not create a cycle: an unknown number leaves a warning and changes
// nothing.
void TitrationModel::insertCycleImageFor(int cycleNo, QImage image)
{
    for (TitrationCycleModel *cycle : qAsConst(m_titrationCycles)) {
        if (cycle->cycleNo() != cycleNo)
            continue;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            qWarning() << "TitrationModel: the curve image could not be written as PNG";
        cycle->setCycleImage(bytes);
        return;
    }
    qWarning() << "TitrationModel: no cycle" << cycleNo << "for the curve image";
}

// Takes the row id of a stored cycle, not its cycle number, and changes the table only. Cycle
// records in memory keep their flag until it is set on them too.
bool TitrationModel::updateInculeInAvgCondition(int ID, bool check)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE titrationCycleTable SET inclInAvg = :inclInAvg WHERE id = :ID"));
    q.bindValue(QStringLiteral(":inclInAvg"), DbText::flag(check));
    q.bindValue(QStringLiteral(":ID"), ID);
    if (!q.exec()) {
        qWarning() << "TitrationModel: include-in-average of cycle" << ID << "not changed:"
                   << q.lastError().text();
        return false;
    }
    return true;
}

// The same change for known-addition cycles, whose table names the column inclAvg and not
// inclInAvg.
bool TitrationModel::updateInculeInAvgConditioninMKA(int ID, bool check)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE mkaTitrationCycleTable SET inclAvg = :inclAvg WHERE id = :ID"));
    q.bindValue(QStringLiteral(":inclAvg"), DbText::flag(check));
    q.bindValue(QStringLiteral(":ID"), ID);
    if (!q.exec()) {
        qWarning() << "TitrationModel: include-in-average of known-addition cycle" << ID
                   << "not changed:" << q.lastError().text();
        return false;
    }
    return true;
}

// Creation time of the newest run whose type equals the given text exactly, including case. A null
// QDateTime means that there is no such run or that the query failed.
QDateTime TitrationModel::getLastBlankInput(QString blankTitrationType)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("Select mcreatedAt from titrationTable where titrationType = "
                             ":blankTitrationType order by datetime(mcreatedAt) DESC"));
    q.bindValue(QStringLiteral(":blankTitrationType"), blankTitrationType);
    if (q.exec() && q.next()) {
        qDebug() << "================" << q.lastError().text();
        return DbText::toDateTime(q.value(0), "titrationTable.mcreatedAt");
    }
    return QDateTime();
}

// Splits the run page's text at every "|" that stands outside the JSON objects (a "|" inside
// a string value, e.g. a run-time text, is part of its object), keeping empty pieces and
// dropping what follows the last separator.
static QStringList splitObjects(const QString &text)
{
    QStringList pieces;
    // Counts braces and brackets together, so a separator is recognised only at depth 0. For
    // example {"a":"x|y"}|{"b":1}| gives two pieces, since the first bar is inside a string;
    // without the final bar only the first piece would be returned.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('"'))
            inString = true;
        else if (c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && depth > 0)
            --depth;
        else if (c == QLatin1Char('|') && depth == 0) {
            // Two separators in a row give an empty piece. It keeps its place in the count, so the
            // numbers logged by readObjects match the positions in the text.
            pieces.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return pieces; // the piece after the last separator is dropped
}

// Creates one record, owned by the given object, for each piece that parses as a JSON object. A
// bad piece is logged with its number, counted from 1, and skipped, so the result can be shorter
// than the input. An empty piece is bad in this sense too, as is valid JSON that is not an object.
template <typename Record>
static QList<Record *> readObjects(const QString &text, const char *what, QObject *owner)
{
    QList<Record *> records;
    const QStringList pieces = splitObjects(text);
    for (int i = 0; i < pieces.size(); ++i) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(pieces.at(i).trimmed().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            qDebug().noquote() << "TitrationModel::mkaCycleInput: " << what << " " << i + 1
                               << " is not a JSON object ("
                               << (error.error != QJsonParseError::NoError ? error.errorString()
                                                                           : QStringLiteral("no object"))
                               << "); left out: " << pieces.at(i);
            continue;
        }
        auto *record = new Record(owner);
        record->readJson(doc.object());
        records.append(record);
    }
    return records;
}

// Replaces all known-addition data of the run by the records read from the two texts. Nothing is
// merged: an empty text leaves the matching list empty.
void TitrationModel::mkaCycleInput(QString mkaCycleArray, QString mkaAdditionArray)
{
    qDebug() << mkaCycleArray;
    const QList<MKATitrationCycleModel *> cycles = m_mkaTitrationCycles;
    // Both addition lists are gathered, because a record may be held by just one of them and still
    // has to be released.
    const QList<MKAadditionModel *> additions = m_mkaAdditionCycles + m_mkaaddcycles;
    m_mkaTitrationCycles = readObjects<MKATitrationCycleModel>(mkaCycleArray, "cycle", this);
    m_mkaAdditionCycles = readObjects<MKAadditionModel>(mkaAdditionArray, "addition", this);
    // Both lists now point to the same records, so comparing with one of them below covers both.
    m_mkaaddcycles = m_mkaAdditionCycles;
    // Released only after the members hold the new lists, so no list of the run still refers to a
    // record being released.
    DroppedRecord::releaseDropped(cycles, m_mkaTitrationCycles, this);
    DroppedRecord::releaseDropped(additions, m_mkaAdditionCycles, this);
    // Sent once at the end, when cycles and additions belong together again.
    emit valueChanged();
}
