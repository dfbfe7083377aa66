#include "logtablering.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

LogTableRing::LogTableRing(const QString &table, int initialId, int capacity, int noticeAbove,
                           int noticeCode)
    : m_table(table)
    , m_initialId(initialId)
    , m_capacity(capacity)
    , m_noticeAbove(noticeAbove)
    , m_noticeCode(noticeCode)
{
}

void LogTableRing::probe(const QString &createStatement) const
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE id=:ID").arg(m_table));
    query.bindValue(QStringLiteral(":ID"), m_initialId);
    if (query.exec() && query.next())
        return;
    QSqlQuery create;
    create.exec(createStatement);
}

int LogTableRing::insert(const Columns &columns, const QString &errorText) const
{
    QStringList names;
    QStringList placeholders;
    names.reserve(columns.size());
    placeholders.reserve(columns.size());
    for (const auto &column : columns) {
        names << column.first;
        placeholders << QLatin1Char(':') + column.first;
    }
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_table, names.join(QStringLiteral(", ")),
                           placeholders.join(QStringLiteral(", "))));
    for (const auto &column : columns)
        query.bindValue(QLatin1Char(':') + column.first, column.second);
    if (!query.exec()) {
        qDebug().noquote() << errorText << query.lastError().text();
        return 0;
    }
    return query.lastInsertId().toInt();
}

int LogTableRing::rowCount() const
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(m_table)) || !query.next())
        return -1;
    const int count = query.value(0).toInt();
    qDebug() << "row count" << count;
    return count;
}

bool LogTableRing::trim(int newId, const QString &oldestColumns,
                        const RemoveOldest &removeOldest) const
{
    if (newId <= m_capacity)
        return false;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 order by id limit 1")
                        .arg(oldestColumns, m_table))
        || !query.next())
        return false;
    const QSqlRecord oldest = query.record();
    query.finish();
    removeOldest(oldest);
    return true;
}

bool LogTableRing::exec(const QString &statement, const QVariantMap &bindings)
{
    QSqlQuery query;
    query.prepare(statement);
    for (auto it = bindings.constBegin(); it != bindings.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec()) {
        qDebug().noquote() << statement << ":" << query.lastError().text();
        return false;
    }
    return true;
}

TableMigration::Step LogTableRing::dropTableStep(const QString &model, const QString &table,
                                                 const QString &version)
{
    return [model, table, version]() {
        qDebug().noquote() << model << ": Migrating schema from " + version;
        return TableMigration::dropTable(table);
    };
}

bool LogTableRing::migrateByDrop(const QString &model, const QString &table,
                                 const QString &version, const QStringList &noMigrateList,
                                 const QStringList &dropVersions)
{
    QMap<QString, TableMigration::Step> steps;
    for (const QString &old : dropVersions)
        steps.insert(old, dropTableStep(model, table, old));
    return TableMigration::run(model, version, noMigrateList, steps);
}
