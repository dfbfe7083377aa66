/*
 * Ties one row of a setup table to a method, with the table name and column list supplied by the
 * subclass. Loading, whether from the database or from a record handed in, fills the properties
 * and then goes through finishLoad, which settles the owner, the changed flag and the single
 * notice. Storing tries an update by methodId first and inserts when no row matched. The static
 * helpers serve deletion, column lists and migration without needing an object.
 */
#include "methodpartmodel.h"

#include "clock.h"
#include "tablemigration.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

MethodPartModel::MethodPartModel(QObject *parent)
    : QObject(parent)
{
}

QString MethodPartModel::table(const QString &suffix) const
{
    return PropertyRow::tableName(baseTable(), suffix);
}

bool MethodPartModel::createTable(const QString &suffix) const
{
    const QString t = table(suffix);
    return PropertyRow::createTable(t, QStringLiteral("id integer PRIMARY KEY AUTOINCREMENT"), columns())
        && PropertyRow::addMissingColumns(t, columns());
}

bool MethodPartModel::loadForMethod(int methodId, const QString &suffix)
{
    const QString t = table(suffix);
    bool found = false;
    // A missing table counts as a missing row, so the defaults are loaded instead of a query
    // failing.
    if (!t.isEmpty() && PropertyRow::tableExists(t)) {
        QSqlQuery q;
        // Should several rows carry the same methodId, the one with the highest id wins.
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE methodId = :methodId ORDER BY id DESC LIMIT 1").arg(t));
        q.bindValue(QStringLiteral(":methodId"), methodId);
        if (!q.exec()) {
            PropertyRow::logError("MethodPartModel::loadForMethod", q);
        } else if (q.next()) {
            readRecord(q.record());
            found = true;
        }
    }
    finishLoad(methodId, found);
    return found;
}

void MethodPartModel::readRecord(const QSqlRecord &record)
{
    // Clears the previously loaded method's values first, so none survives where the record
    // supplies nothing.
    resetToDefaults();
    m_loading = true;
    PropertyRow::read(this, record, columns());
    setId(record.value(QStringLiteral("id")).toInt());
    m_loading = false;
}

void MethodPartModel::loadRecord(const QSqlRecord *record, int methodId)
{
    if (record)
        readRecord(*record);
    finishLoad(methodId, record != nullptr);
}

void MethodPartModel::finishLoad(int methodId, bool found)
{
    const QString t = table();
    if (!found) {
        qDebug().noquote() << t << ": no row for method" << methodId << "- using the defaults";
        resetToDefaults();
        setId(0);
        setMcreatedAt(QDateTime());
        setMupdatedAt(QDateTime());
    }
    // Set after the row was read, so the caller's methodId overrides the one in the record.
    setMethodId(methodId);
    afterLoad();
    // Lowered after afterLoad(), so anything that hook changes does not count as an edit. The
    // direct assignment avoids a second valueChanged().
    m_changed = false; // a setup just loaded has no changes
    emit valueChanged();
}

bool MethodPartModel::storeForMethod(bool stampUpdate, const QString &suffix)
{
    const QString t = table(suffix);
    if (t.isEmpty() || !createTable(suffix))
        return false;
    const QDateTime now = Clock::now();
    const QDateTime oldCreated = mcreatedAt(), oldUpdated = mupdatedAt();
    if (!mcreatedAt().isValid())
        setMcreatedAt(now);
    // Without stampUpdate a valid update time is kept as it is.
    if (stampUpdate || !mupdatedAt().isValid())
        setMupdatedAt(now);
    int rows = 0;
    // The match is on methodId, not id. With no row for method 7 the update succeeds with rows at
    // 0, and the insert below then supplies the new id.
    bool ok = PropertyRow::update(t, "methodId", methodId(), this, columns(), &rows);
    if (ok && rows == 0) {
        QVariant newId;
        ok = PropertyRow::insert(t, this, columns(), &newId);
        if (ok)
            setId(newId.toInt());
    }
    // A failed write puts both stamps back, so the object does not show times that were never
    // stored.
    if (!ok) {
        setMcreatedAt(oldCreated);
        setMupdatedAt(oldUpdated);
    }
    return ok;
}

bool MethodPartModel::deleteForMethod(const QString &table, int methodId)
{
    // With no table there is nothing to delete, which counts as success.
    if (table.isEmpty() || !PropertyRow::tableExists(table))
        return true;
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE methodId = :methodId").arg(table));
    q.bindValue(QStringLiteral(":methodId"), methodId);
    if (!q.exec()) {
        PropertyRow::logError("MethodPartModel::deleteForMethod", q);
        return false;
    }
    return true;
}

QJsonObject MethodPartModel::toJson() const
{
    return PropertyRow::toJson(this);
}

void MethodPartModel::setChanged(bool value)
{
    m_changed = value;
    emit valueChanged();
}

PropertyRow::Columns MethodPartModel::withPartColumns(std::initializer_list<PropertyRow::Column> own)
{
    PropertyRow::Columns columns(own);
    columns.append({"methodId", "methodId", "integer"});
    columns.append({"mcreatedAt", "mcreatedAt", "DATETIME"});
    columns.append({"mupdatedAt", "mupdatedAt", "DATETIME"});
    return columns;
}

bool MethodPartModel::migrateTable(const char *model, const char *baseTable, const PropertyRow::Columns &columns,
                                   const QStringList &noMigrateList, const QString &version)
{
    qDebug().noquote() << QStringLiteral("static bool %1::migrate(const QString&) : ").arg(QLatin1String(model));
    // Holds columns by reference, so the steps must not outlive this call.
    const auto step = [baseTable, &columns] {
        bool ok = true;
        // The call stands left of &&, so the staging table is still tried after the stored one
        // failed.
        for (const char *suffix : {"", "_import"})
            ok = PropertyRow::addMissingColumns(PropertyRow::tableName(baseTable, QLatin1String(suffix)), columns) && ok;
        return ok;
    };
    QMap<QString, TableMigration::Step> steps;
    for (const char *v : {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"})
        steps.insert(QLatin1String(v), step);
    return TableMigration::run(QLatin1String(model), version, noMigrateList, steps);
}
