/*
 * Holds one titration method with its electrode, titrant and titration setups and moves it between
 * memory and the database, where the method's identifier ties the four tables together. Separately
 * from these values, m_methods is a list of further methods, filled by loadMethodList or
 * appendToMethodList and handed to MethodInstaller. The row 99999 is reserved and is left out of
 * counts and lists. While m_loading is set, a new blank concentration stays in memory, so code
 * that fills an object must set the flag first. Storing a method with its setups runs under a
 * Transaction, and saving, renaming and copying also report through setSuccess.
 */
#include "methodmodel.h"
#include "methoddocument.h"
#include "methodinstaller.h"
#include "methodmigration.h"
#include "vantrel_release.h"

#include "clock.h"
#include "dbtext.h"
#include "electrodesetupmodel.h"
#include "passworddigest.h"
#include "runtimetext.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>

#include <cmath>

namespace {

using PropertyRow::Transaction;

// A name of blanks alone counts as empty. The empty name belongs to the reserved method, which
// ensureReservedMethod inserts without this check.
bool validName(const QString &name)
{
    if (name.trimmed().isEmpty()) {
        qDebug() << "MethodModel: a method name must not be empty";
        return false;
    }
    return true;
}

} // namespace

// A reference and not a copy: the list is a static of another source file and may be constructed
// later than this line runs. Binding needs only its address, while copying would read it too
// early.
const QStringList &MethodModel::noMigrateList = MethodMigration::noMigrateList;

// Keys start at 1, which leaves 0 free to mean "no entry". They tell apart list entries whose
// database identifiers are equal. Temporary models take a number as well, so the keys of a list
// can have gaps.
static int nextEntryKey()
{
    static int last = 0;
    return ++last;
}

MethodModel::MethodModel(QObject *parent)
    : QObject(parent)
    , m_electrode(new ElectrodeSetupModel(this))
    , m_titrant(new TitrantSetupModel(this))
    , m_titration(new TitrationSetupModel(this))
    , m_entryKey(nextEntryKey())
{
    // Until a method is loaded or saved, the setups belong to the reserved method.
    m_electrode->setMethodId(ReservedId);
    m_titrant->setMethodId(ReservedId);
    m_titration->setMethodId(ReservedId);
}

MethodModel::~MethodModel() = default;

const PropertyRow::Columns &MethodModel::tableColumns()
{
    // Each column gives its name, the property it is read from and written to, and its SQL type.
    // methodPassword has no property, so whoever inserts a row must pass it as an extra value, and
    // readRecord fetches it by hand.
    static const PropertyRow::Columns columns{
        {"methodName", "methodName", "varchar(50) UNIQUE"},
        {"methodPassword", nullptr, "varchar(200)"},
        {"lastTitration", "lastTitration", "varchar(30)"},
        {"lastCalibration", "lastCalibration", "varchar(30)"},
        {"lastStandardization", "lastStandardization", "varchar(30)"},
        // The concentration the method's results are computed with, in mol/L (after a save and
        // after a standardisation alike); the titrant's row keeps it in its own unit.
        {"titrantConcentration", "titrantConcentration", "float"},
        {"blankConcentration", "blankConcentration", "float"},
        {"sampleConcentration", "sampleConcentration", "float"},
        {"mcreatedAt", "mcreatedAt", "DATETIME"},
        {"mupdatedAt", "mupdatedAt", "DATETIME"},
        {"isChangeFromHome", "isChangeFromHome", "integer DEFAULT 0"},
        {"calibratedElectrodeName", "calibratedElectrodeName", "varchar(50)"},
    };
    return columns;
}

QString MethodModel::methodTable(const QString &suffix)
{
    return PropertyRow::tableName("methodSetupTable", suffix);
}

// The staging copies hold methods from several files, which may share a name: only the
// stored methods' names are unique.
const PropertyRow::Columns &MethodModel::columnsFor(const QString &suffix)
{
    // Built once, on the first call. Only the type text of methodName differs, so names and order
    // of the columns stay the same as in the stored table.
    static const PropertyRow::Columns staging = [] {
        PropertyRow::Columns columns = MethodModel::tableColumns();
        for (PropertyRow::Column &c : columns) {
            if (qstrcmp(c.name, "methodName") == 0)
                c.sqlType = "varchar(50)";
        }
        return columns;
    }();
    return suffix.isEmpty() ? MethodModel::tableColumns() : staging;
}

// Outside loading, a new value goes to three places at once: this object, the titration setup and
// the method's row. It does not wait for a save.
void MethodModel::setBlankConcentration(float value)
{
    m_blankConcentration = value;
    if (m_loading)
        return;
    // The flag works for one call: it is cleared here, and the next change is handed on again.
    // That one call changes only the field.
    if (m_suppressBlankHandOver) {
        m_suppressBlankHandOver = false;
        return;
    }
    m_titration->setBlankConcentration(value);
    if (!PropertyRow::tableExists(methodTable()))
        return;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE methodSetupTable SET blankConcentration = :value WHERE id = :id"));
    q.bindValue(QStringLiteral(":value"), DbText::number(value));
    q.bindValue(QStringLiteral(":id"), id());
    if (!q.exec())
        PropertyRow::logError("MethodModel::setBlankConcentration", q);
}

void MethodModel::setMethodPassword(const QString &storedOrClear)
{
    m_methodPassword = PasswordDigest::normalised(storedOrClear);
}

void MethodModel::setSuccess(int value)
{
    // Emitted even when the value is unchanged, so that a second failure in a row still reaches
    // the listeners.
    m_success = value;
    emit valueChanged();
}

QQmlListProperty<MethodModel> MethodModel::methodsProperty()
{
    // The property works directly on m_methods. Code that changes the list must emit valueChanged
    // itself, as the functions below do.
    return QQmlListProperty<MethodModel>(this, &m_methods);
}

// --- tables ---------------------------------------------------------------------------

bool MethodModel::createTables(const QString &suffix)
{
    // The suffix becomes part of table names in SQL text, so it is checked before it is used.
    if (!PropertyRow::isValidSuffix(suffix))
        return false;
#if VANTREL_HAS_METHOD_ID_SEQUENCE
    const QString idColumn = QStringLiteral("id integer PRIMARY KEY AUTOINCREMENT");
#else
    const QString idColumn = QStringLiteral("id integer primary key");
#endif
    // createTable covers a new database, and addMissingColumns an existing table from an older
    // one.
    bool ok = PropertyRow::createTable(methodTable(suffix), idColumn, columnsFor(suffix))
        && PropertyRow::addMissingColumns(methodTable(suffix), columnsFor(suffix));
    ElectrodeSetupModel electrode;
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    // ok stands on the right of && so that the remaining tables are still created after one has
    // failed. Written the other way round, the first failure would skip them.
    ok = electrode.createTable(suffix) && ok;
    ok = titrant.createTable(suffix) && ok;
    ok = titration.createTable(suffix) && ok;
    return ok;
}

bool MethodModel::exists(int id)
{
    if (!PropertyRow::tableExists(methodTable()))
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT id FROM methodSetupTable WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        PropertyRow::logError("MethodModel::exists", q);
        return false;
    }
    return q.next();
}

bool MethodModel::ensureReservedMethod()
{
    if (!createTables())
        return false;
    Transaction transaction;
    MethodModel reserved;
    const QDateTime now = Clock::now();
    if (!exists(ReservedId)) {
        reserved.setMcreatedAt(now);
        reserved.setMupdatedAt(now);
        QSqlQuery q;
        // Inserted by hand because this row needs a fixed identifier, whereas insertRow leaves the
        // choice to the database.
        q.prepare(QStringLiteral("INSERT INTO methodSetupTable (id, methodName, methodPassword, titrantConcentration,"
                                 " blankConcentration, mcreatedAt, mupdatedAt, isChangeFromHome)"
                                 " VALUES (:id, '', '', :conc, :blank, :created, :updated, 0)"));
        q.bindValue(QStringLiteral(":id"), ReservedId);
        q.bindValue(QStringLiteral(":conc"), DbText::number(1.0));
        q.bindValue(QStringLiteral(":blank"), DbText::number(0.0));
        q.bindValue(QStringLiteral(":created"), DbText::dateTime(now));
        q.bindValue(QStringLiteral(":updated"), DbText::dateTime(now));
        if (!q.exec()) {
            PropertyRow::logError("MethodModel::ensureReservedMethod", q);
            return false;
        }
        qDebug() << "MethodModel: created the reserved method" << ReservedId;
    }
    // Setup rows that are missing get the defaults.
    MethodPartModel *parts[] = {reserved.m_electrode, reserved.m_titrant, reserved.m_titration};
    // reserved is a new object, so its setups hold the defaults and already refer to the reserved
    // method. A setup row that can be loaded is left as it is.
    for (MethodPartModel *part : parts) {
        if (!part->loadForMethod(ReservedId) && !part->storeForMethod(true))
            return false;
    }
    return transaction.commit();
}

int MethodModel::storedMethodCount()
{
    if (!PropertyRow::tableExists(methodTable()))
        return 0;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable WHERE id != 99999"))) {
        PropertyRow::logError("MethodModel::storedMethodCount", q);
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

int MethodModel::mostRecentlyUpdatedId()
{
    if (!PropertyRow::tableExists(methodTable()))
        return -1;
    QSqlQuery q;
    // datetime() brings the stored text to a comparable form but drops fractions of a second, so
    // the text itself decides next. Of 10:00:00.200 and 10:00:00.700, the latter comes first. If
    // both are equal, the higher identifier wins.
    if (!q.exec(QStringLiteral("SELECT id FROM methodSetupTable WHERE id != 99999"
                               " ORDER BY datetime(mupdatedAt) DESC, mupdatedAt DESC, id DESC LIMIT 1"))) {
        PropertyRow::logError("MethodModel::mostRecentlyUpdatedId", q);
        return -1;
    }
    return q.next() ? q.value(0).toInt() : -1;
}

bool MethodModel::isNameTaken(const QString &name, int exceptId)
{
    if (!PropertyRow::tableExists(methodTable()))
        return false;
    QSqlQuery q;
    // exceptId leaves one method out of the search, so that a method may keep its own name when
    // updateRow stores it again.
    q.prepare(QStringLiteral("SELECT id FROM methodSetupTable WHERE methodName = :methodName AND id != :id"));
    q.bindValue(QStringLiteral(":methodName"), name);
    q.bindValue(QStringLiteral(":id"), exceptId);
    if (!q.exec()) {
        PropertyRow::logError("MethodModel::isNameTaken", q);
        return false;
    }
    return q.next();
}

// Strips a trailing counter and counts afresh from 1, so copies of copies do not pile up suffixes.
// "Acid~2" is reduced to "Acid"; if that is free it is returned, otherwise "Acid~1" is tried, then
// "Acid~2". Only the last counter goes: "Acid~1~2" is reduced to "Acid~1".
QString MethodModel::uniqueName(const QString &name)
{
    static const QRegularExpression counter(QStringLiteral("~[0-9]+$"));
    QString bare = name;
    bare.remove(counter);
    QString candidate = bare;
    for (int n = 1; isNameTaken(candidate); ++n)
        candidate = bare + QLatin1Char('~') + QString::number(n);
    qDebug().noquote() << "Unique method name: " + candidate;
    return candidate;
}

// --- loading --------------------------------------------------------------------------

void MethodModel::readRecord(const QSqlRecord &record)
{
    // Without the flag, reading blankConcentration would write it back to the database, under the
    // identifier this object held before. The flag is false afterwards whatever it was before, so
    // a caller that needs it must set it again.
    m_loading = true;
    PropertyRow::read(this, record, tableColumns());
    setId(record.value(QStringLiteral("id")).toInt());
    setMethodPassword(record.value(QStringLiteral("methodPassword")).toString());
    m_loading = false;
}

bool MethodModel::loadFromDb(int id, const QString &suffix)
{
    const QString table = methodTable(suffix);
    if (table.isEmpty() || !PropertyRow::tableExists(table))
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = :id").arg(table));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        PropertyRow::logError("MethodModel::loadFromDb", q);
        return false;
    }
    if (!q.next()) {
        qDebug() << "MethodModel: no method" << id;
        return false;
    }
    // A fresh object supplies the default of each property.
    MethodModel defaults;
    // id() is still that of the previous method here. Without the flag, resetting the blank
    // concentration would overwrite the value in that method's row.
    m_loading = true;
    // Columns that an older row lacks keep the defaults, not what the previous method held.
    for (const PropertyRow::Column &c : tableColumns()) {
        if (c.property)
            setProperty(c.property, defaults.property(c.property));
    }
    m_loading = false;
    readRecord(q.record());
    m_electrode->loadForMethod(id, suffix);
    m_titrant->loadForMethod(id, suffix);
    m_titration->loadForMethod(id, suffix);
    emit valueChanged();
    return true;
}

// Returns the methods newest first, without the reserved one; the list is empty when the table is
// missing or the query fails. The objects belong to parent. Without withSetups, three loads per
// method are saved and the setups keep their defaults.
QList<MethodModel *> MethodModel::readMethods(const QString &suffix, bool withSetups, QObject *parent)
{
    QList<MethodModel *> list;
    const QString table = methodTable(suffix);
    if (table.isEmpty() || !PropertyRow::tableExists(table))
        return list;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE id != 99999 ORDER BY datetime(mcreatedAt) DESC, id DESC").arg(table))) {
        PropertyRow::logError("MethodModel::readMethods", q);
        return list;
    }
    while (q.next()) {
        auto *m = new MethodModel(parent);
        m->readRecord(q.record());
        if (withSetups) {
            m->m_electrode->loadForMethod(m->id(), suffix);
            m->m_titrant->loadForMethod(m->id(), suffix);
            m->m_titration->loadForMethod(m->id(), suffix);
        }
        list << m;
    }
    return list;
}

void MethodModel::loadMethodList(const QString &suffix)
{
    // Also clears the import refusals, so those of an earlier import do not stay beside the new
    // list.
    clearMethodList();
    m_methods = readMethods(suffix, true, this);
    emit valueChanged();
}

QList<MethodModel *> MethodModel::readDocument(const QJsonObject &document, QObject *parent, ShownText *refusal)
{
    return MethodDocument::read(document, parent, refusal);
}

void MethodModel::appendToMethodList(const QList<MethodModel *> &methods)
{
    for (MethodModel *m : methods) {
        // The model takes ownership: the entries are deleted with it or by clearMethodList, and
        // the caller must not delete them.
        m->setParent(this);
        m_methods.append(m);
    }
    emit valueChanged();
}

void MethodModel::clearMethodList()
{
    // qDeleteAll leaves the dead pointers in the list, so clear must follow before valueChanged
    // makes listeners read it again.
    qDeleteAll(m_methods);
    m_methods.clear();
    m_importRefusals.clear();
    emit valueChanged();
}

void MethodModel::setImportRefusals(const QList<ShownText> &refusals)
{
    m_importRefusals = refusals;
    emit valueChanged();
}

// --- passwords ------------------------------------------------------------------------

static QString storedPassword(int id, bool *found)
{
    *found = false;
    if (!PropertyRow::tableExists(MethodModel::methodTable()))
        return QString();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT methodPassword FROM methodSetupTable WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        PropertyRow::logError("MethodModel::checkPassword", q);
        return QString();
    }
    if (!q.next())
        return QString();
    *found = true;
    // An empty result with found set is a method without a password, whereas found left false
    // means no such row or a failed query.
    return q.value(0).toString();
}

bool MethodModel::checkPassword(int id, const QString &typed) const
{
    bool found = false;
    const QString stored = storedPassword(id, &found);
    // An unknown method must not be treated like one with an empty password, so the typed text is
    // not even compared.
    if (!found)
        return false;
    return PasswordDigest::check(stored, typed);
}

bool MethodModel::isMethodProtected(int id) const
{
    bool found = false;
    return !storedPassword(id, &found).isEmpty();
}

// --- storing --------------------------------------------------------------------------

bool MethodModel::insertRow(QVariant *newId) const
{
    QVariantMap extra{{QStringLiteral("methodPassword"), m_methodPassword}};
    return PropertyRow::insert(methodTable(), this, tableColumns(), newId, extra);
}

// Stores the current setups as a new method and then makes this object that method. The method's
// own row is built in a separate object, so a failure leaves the fields here untouched. The setups
// are stored in place and have to be put back by hand.
bool MethodModel::saveMethodValues(const QString &name, const QString &password)
{
    const QString trimmed = name.trimmed();
    if (!validName(trimmed) || !createTables()) {
        setSuccess(0);
        return false;
    }
    if (isNameTaken(trimmed)) {
        qDebug().noquote() << "MethodModel: a method named" << trimmed << "exists already";
        setSuccess(0);
        return false;
    }
    MethodModel row;
    row.setMethodName(trimmed);
    row.m_methodPassword = PasswordDigest::make(password);
    // The concentration (mol/L) the method's results are computed with.
    row.setTitrantConcentration(float(m_electrode->electrodeType() == QLatin1String("ISE-MKA")
                                          ? m_titrant->titrantConcentrationMolar()
                                          : m_titrant->concentrationForResult()));
    row.setSampleConcentration(sampleConcentration());
    const QDateTime now = Clock::now();
    row.setMcreatedAt(now);
    row.setMupdatedAt(now);
    row.setCalibratedElectrodeName(calibratedElectrodeName());
    row.setLastCalibration(lastCalibration());
    row.setLastStandardization(lastStandardization());
    // row has no identifier from the database yet, and its blank value goes in with the INSERT.
    // Loading mode keeps the setter from sending an UPDATE of its own.
    row.m_loading = true;
    row.setBlankConcentration(0.0f);
    row.m_loading = false;

    struct PartState { int id, methodId; QDateTime created, updated; };
    MethodPartModel *parts[] = {m_electrode, m_titrant, m_titration};
    // Must be taken before the loop below redirects the setups to the new method.
    PartState saved[3];
    for (int i = 0; i < 3; ++i)
        saved[i] = {parts[i]->id(), parts[i]->methodId(), parts[i]->mcreatedAt(), parts[i]->mupdatedAt()};
    const float oldTitrationConc = m_titration->titrantConcentration();
    const float oldTitrationBlank = m_titration->blankConcentration();

    Transaction transaction;
    QVariant newId;
    bool ok = row.insertRow(&newId);
    if (ok) {
        for (MethodPartModel *p : parts) {
            p->setMethodId(newId.toInt());
            p->setId(0);
            p->setMcreatedAt(QDateTime());
        }
        // The titration setup keeps its own copy of both concentrations. They are set before it is
        // stored, so that its row agrees with the method's row.
        m_titration->setTitrantConcentration(row.titrantConcentration());
        m_titration->setBlankConcentration(0.0f);
        ok = m_electrode->storeForMethod(true) && m_titrant->storeForMethod(true)
            && m_titration->storeForMethod(true) && transaction.commit();
    }
    // Nothing was committed, so the setups must refer to their former rows again. Otherwise a
    // later save would go to a method that does not exist.
    if (!ok) {
        for (int i = 0; i < 3; ++i) {
            parts[i]->setId(saved[i].id);
            parts[i]->setMethodId(saved[i].methodId);
            parts[i]->setMcreatedAt(saved[i].created);
            parts[i]->setMupdatedAt(saved[i].updated);
        }
        m_titration->setTitrantConcentration(oldTitrationConc);
        m_titration->setBlankConcentration(oldTitrationBlank);
        setSuccess(0);
        return false;
    }
    // Reading the row back gives this object the new identifier and the values as stored. The
    // method is committed by now, so a failure here no longer changes the result.
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM methodSetupTable WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), newId);
    if (q.exec() && q.next())
        readRecord(q.record());
    setSuccess(1);
    return true;
}

// Replaces name and password together. To change the name and keep the password, use renameMethod.
bool MethodModel::updateMethodModel(int id, const QString &name, const QString &password)
{
    const QString digest = PasswordDigest::make(password);
    return updateRow(id, name, &digest);
}

bool MethodModel::renameMethod(int id, const QString &name)
{
    return updateRow(id, name, nullptr);
}

// A null digest means that the password column is left alone. Leading and trailing blanks of the
// name are dropped before it is checked and stored.
bool MethodModel::updateRow(int id, const QString &name, const QString *digest)
{
    const QString trimmed = name.trimmed();
    if (!validName(trimmed) || !PropertyRow::tableExists(methodTable())) {
        setSuccess(0);
        return false;
    }
    // The method's own identifier is excluded, so saving it under an unchanged name is allowed.
    if (isNameTaken(trimmed, id)) {
        qDebug().noquote() << "MethodModel: another method is named" << trimmed;
        setSuccess(0);
        return false;
    }
    QSqlQuery q;
    q.prepare(digest ? QStringLiteral("UPDATE methodSetupTable SET methodName = :methodName, methodPassword = :methodPassword,"
                                      " mupdatedAt = :mupdatedAt WHERE id = :id")
                     : QStringLiteral("UPDATE methodSetupTable SET methodName = :methodName, mupdatedAt = :mupdatedAt"
                                      " WHERE id = :id"));
    q.bindValue(QStringLiteral(":methodName"), trimmed);
    if (digest)
        q.bindValue(QStringLiteral(":methodPassword"), *digest);
    q.bindValue(QStringLiteral(":mupdatedAt"), DbText::dateTime(Clock::now()));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        PropertyRow::logError("MethodModel::updateMethodModel", q);
        setSuccess(0);
        return false;
    }
    // An UPDATE that matches no row is not an SQL error. Only the number of changed rows shows
    // that the method does not exist.
    const bool ok = q.numRowsAffected() == 1;
    if (!ok)
        qDebug() << "MethodModel: no method" << id << "to rename";
    setSuccess(ok ? 1 : 0);
    return ok;
}

bool MethodModel::deleteRow(int id)
{
    if (id == ReservedId) {
        qDebug() << "MethodModel: the reserved method is not deleted";
        return false;
    }
    Transaction transaction;
    // The setups go first and the method's row last, under one transaction. The first failure
    // returns before the commit.
    const bool ok = MethodPartModel::deleteForMethod(QStringLiteral("electrodeSetupTable"), id)
        && MethodPartModel::deleteForMethod(QStringLiteral("titrantSetupTable"), id)
        && MethodPartModel::deleteForMethod(QStringLiteral("titrationSetupTable"), id);
    if (!ok)
        return false;
    if (PropertyRow::tableExists(methodTable())) {
        QSqlQuery q;
        q.prepare(QStringLiteral("DELETE FROM methodSetupTable WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec()) {
            PropertyRow::logError("MethodModel::deleteRow", q);
            return false;
        }
    }
    return transaction.commit();
}

// Works on a separate object, so the method held here stays as it is apart from the success value.
// The copy takes over the source's password and last-run texts, but gets new creation and update
// times. Returns the new identifier, or -1.
int MethodModel::copyMethod(int id, const QString &name)
{
    const QString trimmed = name.trimmed();
    MethodModel source;
    if (!validName(trimmed) || !source.loadFromDb(id)) {
        setSuccess(0);
        return -1;
    }
    if (isNameTaken(trimmed)) {
        qDebug().noquote() << "MethodModel: a method named" << trimmed << "exists already";
        setSuccess(0);
        return -1;
    }
    source.setMethodName(trimmed);
    const QDateTime now = Clock::now();
    source.setMcreatedAt(now);
    source.setMupdatedAt(now);
    Transaction transaction;
    QVariant newId;
    bool ok = source.insertRow(&newId);
    MethodPartModel *parts[] = {source.m_electrode, source.m_titrant, source.m_titration};
    // The test at the top also catches a failed insertRow, in which case no setup is stored under
    // an invalid identifier.
    for (MethodPartModel *p : parts) {
        if (!ok)
            break;
        p->setMethodId(newId.toInt());
        p->setId(0);
        p->setMcreatedAt(QDateTime());
        ok = p->storeForMethod(true);
    }
    if (!ok || !transaction.commit()) {
        setSuccess(0);
        return -1;
    }
    setSuccess(1);
    return newId.toInt();
}

bool MethodModel::recordCalibration(const QDateTime &at)
{
    // The time is set and announced before the database is touched. A return of false therefore
    // means that it was not stored, not that the object is unchanged.
    setLastCalibration(RunTimeText::methodLastRun(at));
    emit valueChanged();
    if (!PropertyRow::tableExists(methodTable()))
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE methodSetupTable SET lastCalibration = :at WHERE id = :id"));
    q.bindValue(QStringLiteral(":at"), lastCalibration());
    q.bindValue(QStringLiteral(":id"), id());
    if (!q.exec()) {
        PropertyRow::logError("MethodModel::recordCalibration", q);
        return false;
    }
    return true;
}

// Puts the current method back to its starting values, in memory first and then in its existing
// rows. Identifier, name and password are kept. If storing fails, the values in memory are already
// reset.
bool MethodModel::newTitration()
{
    setLastTitration(QString());
    setLastStandardization(QString());
    setLastCalibration(QString());
    setCalibratedElectrodeName(QString());
    setIsChangeFromHome(false);
    setTitrantConcentration(1.0f);
    // The blank value is written by the UPDATE below together with the other columns, so the
    // setter must not write it by itself.
    m_loading = true;
    setBlankConcentration(0.0f);
    m_loading = false;
    setMupdatedAt(Clock::now());

    MethodPartModel *parts[] = {m_electrode, m_titrant, m_titration};
    for (MethodPartModel *p : parts) {
        p->resetToDefaults();
        // Assigned again after the reset, so that the setups are stored for this method.
        p->setMethodId(id());
    }
    m_titrant->setTitrantConcentrationValue(1.0f);
    m_titration->setTitrantConcentration(1.0f);
    m_titration->setBlankConcentration(0.0f);

    if (!createTables())
        return false;
    Transaction transaction;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE methodSetupTable SET lastTitration = '', lastStandardization = '',"
                             " lastCalibration = '', calibratedElectrodeName = '', isChangeFromHome = 0,"
                             " titrantConcentration = :conc, blankConcentration = :blank, mupdatedAt = :now"
                             " WHERE id = :id"));
    q.bindValue(QStringLiteral(":conc"), DbText::number(1.0));
    q.bindValue(QStringLiteral(":blank"), DbText::number(0.0));
    // Uses the time already set in the object, so that memory and row hold the same one.
    q.bindValue(QStringLiteral(":now"), DbText::dateTime(mupdatedAt()));
    q.bindValue(QStringLiteral(":id"), id());
    if (!q.exec()) {
        PropertyRow::logError("MethodModel::newTitration", q);
        return false;
    }
    for (MethodPartModel *p : parts) {
        if (!p->storeForMethod(true))
            return false;
    }
    if (!transaction.commit())
        return false;
    emit valueChanged();
    // The setups send their own signals, so whoever listens to one of them is not reached by the
    // method's signal. They are sent only after the commit.
    for (MethodPartModel *p : parts)
        emit p->valueChanged();
    return true;
}

// --- results --------------------------------------------------------------------------

ConcentrationCalc::CycleResults MethodModel::completeTitration(const QVector<double> &volumesMl,
                                                               const QString &deviceMode, bool blankMode) const
{
    // Only computes: nothing is stored, and the caller has to keep the returned values. Blank mode
    // takes precedence over a standardisation, both in the unit and in the formula used.
    ConcentrationCalc::CycleResults out;
    const bool standardisation = deviceMode == QLatin1String("Standardization");
    int endPoints = standardisation ? m_titrant->noOfEndPoints() : m_titration->noOfEndPoints();
    if (blankMode)
        endPoints = 1;
    // Limits the count to the measured volumes and to the three places in the result. Five end
    // points with four volumes give 3, two with one volume give 1, and blank mode without a volume
    // gives 0.
    endPoints = qBound(0, qMin(endPoints, int(volumesMl.size())), 3);
    out.endPoints = endPoints;

    ConcentrationCalc::StandardInputs standard;
    if (standardisation) {
        standard.weighed = m_titrant->isStandardWeighed();
        standard.amount = m_titrant->standAmount_Value();
        standard.purity = m_titrant->standardPurity();
        standard.molecularWeight = m_titrant->standMolecularWeight();
        // The calculation expects mol/L, so 50 mM is passed as 0.05. Another unit is passed on
        // unchanged.
        standard.concentrationMolar = m_titrant->standConcentration_Unit() == QLatin1String("mM")
            ? m_titrant->standConcentration() / 1000.0 : double(m_titrant->standConcentration());
        standard.reactionRatio = m_titrant->standReactionRatio();
        standard.resultUnits = m_titrant->resultUnits();
    }
    const double titrantMolar = m_titrant->concentrationForResult();
    out.unit = blankMode ? QStringLiteral("mmol")
        : standardisation ? m_titrant->resultUnits() : m_titration->resultUnits();

    for (int i = 0; i < endPoints; ++i) {
        const double v = volumesMl.at(i);
        // The volume is kept even where no result follows. A value that is not finite is recorded
        // as 0.
        out.volumes[size_t(i)] = std::isfinite(v) ? v : 0.0;
        // Written as a negation so that NaN is caught too: each comparison with NaN is false, and
        // v <= 0 would let it through.
        if (!(v > 0)) {
            // No end point found: no result is computed from one.
            qDebug().noquote() << QStringLiteral("MethodModel: end point %1 not found, no result").arg(i + 1);
            continue;
        }
        if (blankMode)
            out.results[size_t(i)] = ConcentrationCalc::blank(v, titrantMolar);
        else if (standardisation)
            out.results[size_t(i)] = ConcentrationCalc::standardisation(standard, v);
        else
            out.results[size_t(i)] = m_titration->titrationResult(v, titrantMolar);
        // A result can be missing although the volume was good. It then stays empty and is not
        // replaced by 0, which would look like a measured value.
        if (!out.results[size_t(i)])
            qDebug().noquote() << "MethodModel: end point" << i + 1 << "gives no result in" << out.unit;
    }
    return out;
}

// --- serialisation --------------------------------------------------------------------

QJsonObject MethodModel::toJson() const
{
    return MethodDocument::write(*this);
}

// --- installing and migrating -----------------------------------------------------------

int MethodModel::listToDb(const QVariantList &ids)
{
    // Goes by database identifier, which several entries may share. installEntries goes by entry
    // key and so picks exactly one.
    return MethodInstaller::installIds(m_methods, ids);
}

QVariantMap MethodModel::installEntries(const QVariantList &keys)
{
    return MethodInstaller::installEntries(m_methods, keys);
}

void MethodModel::installAllMethods()
{
    MethodInstaller::installAll(m_methods);
}

bool MethodModel::saveMethodList(const QString &suffix)
{
    return MethodInstaller::saveStaged(m_methods, suffix);
}

bool MethodModel::migrate(const QString &version)
{
    return MethodMigration::migrate(version);
}

bool MethodModel::hashClearPasswords(const QString &table)
{
    return MethodMigration::hashClearPasswords(table);
}
