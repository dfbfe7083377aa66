/*
 * Runs one model's migration step for a database version and supplies two ready-made steps, one
 * adding columns and one dropping a table. Both steps work on the default database connection and
 * return false after logging the SQL error when a statement fails.
 */
#include "tablemigration.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

bool TableMigration::run(const QString &model, const QString &version,
                         const QStringList &noMigrateList, const QMap<QString, Step> &steps)
{
    // The exempt list is tested first, so a version found in both the list and the map succeeds
    // without running its step.
    if (noMigrateList.contains(version)) {
        qDebug().noquote() << model << ": Nothing to be done for " + version;
        return true;
    }
    const auto step = steps.constFind(version);
    if (step != steps.constEnd()) {
        const bool ok = (*step)();
        if (!ok)
            qWarning().noquote() << model << ": migration step from" << version << "failed";
        return ok;
    }
    qWarning().noquote() << model << ": Migration failed for unknown version " + version;
    return false;
}

bool TableMigration::addMissingColumns(const QString &table, const QList<Column> &columns)
{
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.tables().contains(table))
        return true;
    const QSqlRecord existing = db.record(table);
    bool ok = true;
    // A refused column does not end the loop: with three missing and the second refused, the first
    // and third are still added and the result is false. A later run skips the columns that exist
    // by then.
    for (const Column &c : columns) {
        if (existing.indexOf(c.first) >= 0)
            continue;
        QSqlQuery q;
        const QString statement = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, c.first, c.second);
        if (!q.exec(statement)) {
            qWarning().noquote() << statement << "failed:" << q.lastError().text();
            ok = false;
        }
    }
    return ok;
}

bool TableMigration::dropTable(const QString &table)
{
    QSqlQuery q;
    const QString statement = QStringLiteral("DROP TABLE IF EXISTS %1").arg(table);
    if (q.exec(statement))
        return true;
    qWarning().noquote() << statement << "failed:" << q.lastError().text();
    return false;
}
