/*
 * Brings the method tables of an older database to the layout this release works with. Where the
 * release uses an identifier sequence, migrate gives TableMigration the same step for each listed
 * version: rebuild the method table, then its import copy. A rebuild looks at the table itself to
 * decide what is needed, and finishes by having hashClearPasswords convert the passwords. Both can
 * be repeated, since a converted table and a stored digest are recognised and not converted again.
 */
#include "methodmigration.h"
#include "methodmodel.h"
#include "vantrel_release.h"

#include "passworddigest.h"
#include "propertyrow.h"
#include "tablemigration.h"

#include <QDebug>
#include <QMap>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

using PropertyRow::Transaction;

#if VANTREL_HAS_METHOD_ID_SEQUENCE
// Empty in this configuration: no version is exempt, because each may still hold tables with a
// plain identifier.
const QStringList MethodMigration::noMigrateList;
#elif VANTREL_HAS_MIGRATE_LISTS_TO_1_6
// The method tables keep a plain integer id; a database of 1.6 or older holds them as they are,
// a newer one is rebuilt.
const QStringList MethodMigration::noMigrateList = {
    QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4"), QStringLiteral("1.3"),
    QStringLiteral("1.2"), QStringLiteral("1.1"),
};
#else
// The method tables of this release keep a plain integer id: nothing to migrate from these.
const QStringList MethodMigration::noMigrateList = {
    QStringLiteral("1.7"), QStringLiteral("1.6"), QStringLiteral("1.5"), QStringLiteral("1.4"),
    QStringLiteral("1.3"), QStringLiteral("1.2"), QStringLiteral("1.1"),
};
#endif

bool MethodMigration::rebuildWithAutoIncrement(const QString &table)
{
    // A table that does not exist needs no migration. This counts as success, so that a missing
    // import copy does not fail the whole step.
    if (!PropertyRow::tableExists(table))
        return true;
    QSqlQuery schema;
    schema.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :name"));
    schema.bindValue(QStringLiteral(":name"), table);
    if (!schema.exec() || !schema.next()) {
        PropertyRow::logError("MethodModel::migrate", schema);
        return false;
    }
    // SQLite keeps the text of the CREATE statement, and the keyword in it shows whether this
    // table was already rebuilt.
    const bool autoIncrement = schema.value(0).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    // SQLite refuses to drop a table while a statement is still reading, so finished queries are
    // closed before the schema is changed. The same holds for rows further down.
    schema.finish();
    Transaction transaction;
    if (!autoIncrement) {
        qDebug().noquote() << "Migrating" << table << "to an auto-incrementing id";
        const QString old = table + QStringLiteral("_old");
        QSqlQuery rename;
        // SQLite cannot add AUTOINCREMENT to an existing column. The table is therefore moved
        // aside, created anew under its own name and filled from the old one.
        if (!rename.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old))) {
            PropertyRow::logError("MethodModel::migrate", rename);
            return false;
        }
        if (!PropertyRow::createTable(table, QStringLiteral("id integer PRIMARY KEY AUTOINCREMENT"),
                                      table == MethodModel::methodTable() ? MethodModel::tableColumns()
                                                                    : MethodModel::columnsFor(QStringLiteral("_import"))))
            return false;
        // Row by row, so that a name held twice in the old table gets a "~N" suffix
        // instead of failing the unique column.
        QSqlQuery rows;
        // The order decides who keeps a shared name: the row with the lowest identifier does, and
        // later ones get the suffix.
        if (!rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(old))) {
            PropertyRow::logError("MethodModel::migrate", rows);
            return false;
        }
        QStringList seen;
        while (rows.next()) {
            MethodModel m;
            m.readRecord(rows.record());
            QString name = m.methodName();
            // Three rows named "A" become "A", "A~1" and "A~2". A row that was already called
            // "A~1" but comes after a renamed one becomes "A~1~1", since the suffix is added to
            // its full name.
            for (int n = 1; seen.contains(name); ++n)
                name = m.methodName() + QLatin1Char('~') + QString::number(n);
            seen << name;
            m.setMethodName(name);
            // The old identifier is written explicitly, because the setup tables refer to the
            // method by it.
            QVariantMap extra{{QStringLiteral("id"), m.id()}, {QStringLiteral("methodPassword"), m.m_methodPassword}};
            if (!PropertyRow::insert(table, &m, MethodModel::tableColumns(), nullptr, extra))
                return false;
        }
        rows.finish();
        QSqlQuery drop;
        if (!drop.exec(QStringLiteral("DROP TABLE %1").arg(old))) {
            PropertyRow::logError("MethodModel::migrate", drop);
            return false;
        }
    } else if (!PropertyRow::addMissingColumns(table, MethodModel::tableColumns())) {
        return false;
    }
    // Runs for a rebuilt table and for one that only gained columns. If it fails, the commit below
    // is not reached.
    if (!hashClearPasswords(table))
        return false;
    return transaction.commit();
}

bool MethodMigration::hashClearPasswords(const QString &table)
{
    // A table name cannot be bound as a parameter and goes into the SQL text, so only the three
    // known method tables are accepted.
    if (table != MethodModel::methodTable() && table != MethodModel::methodTable(QStringLiteral("_import"))
        && table != MethodModel::methodTable(QStringLiteral("_temp"))) {
        qWarning() << "MethodModel: refused table" << table;
        return false;
    }
    if (!PropertyRow::tableExists(table))
        return true;
    QSqlQuery clear;
    if (!clear.exec(QStringLiteral("SELECT id, methodPassword FROM %1").arg(table))) {
        PropertyRow::logError("MethodModel::hashClearPasswords", clear);
        return false;
    }
    // Rows are collected first and updated once the SELECT is closed, so the table is not changed
    // while it is being read.
    QVector<QPair<QVariant, QString>> found;
    while (clear.next()) {
        const QString stored = clear.value(1).toString();
        // An empty value means that the method has no password and stays empty. Skipping digests
        // keeps a second run from hashing a hash, which would make the password unusable.
        if (!stored.isEmpty() && !PasswordDigest::isDigest(stored))
            found.append({clear.value(0), stored});
    }
    clear.finish();
    Transaction transaction;
    for (const auto &row : qAsConst(found)) {
        QSqlQuery set;
        set.prepare(QStringLiteral("UPDATE %1 SET methodPassword = :p WHERE id = :id").arg(table));
        set.bindValue(QStringLiteral(":p"), PasswordDigest::make(row.second));
        set.bindValue(QStringLiteral(":id"), row.first);
        if (!set.exec()) {
            PropertyRow::logError("MethodModel::hashClearPasswords", set);
            return false;
        }
    }
    if (!found.isEmpty())
        qDebug() << "MethodModel:" << found.size() << "clear-text passwords replaced by digests in" << table;
    return transaction.commit();
}

bool MethodMigration::migrate(const QString &version)
{
    qDebug().noquote() << "static bool MethodModel::migrate(const QString&) : ";
#if !VANTREL_HAS_METHOD_ID_SEQUENCE
    return TableMigration::run(QStringLiteral("MethodModel"), version, noMigrateList);
#endif
    // The import copy is touched only when the method table itself has succeeded.
    const auto step = [] {
        return rebuildWithAutoIncrement(MethodModel::methodTable()) && rebuildWithAutoIncrement(MethodModel::methodTable(QStringLiteral("_import")));
    };
    QMap<QString, TableMigration::Step> steps;
    // One step serves each version because it goes by the table's actual schema and not by the
    // version number. Run again, it finds AUTOINCREMENT and merely adds missing columns.
    for (const char *v : {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"})
        steps.insert(QLatin1String(v), step);
    return TableMigration::run(QStringLiteral("MethodModel"), version, noMigrateList, steps);
}
