#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The schema migration protocol every table model follows. A model declares the database
// versions that need no step (its noMigrateList) and one step per older version it knows;
// its static migrate(version) hands both to run():
//   - a version in noMigrateList logs "Nothing to be done for <version>" and succeeds;
//   - a version with a step runs that step and gives its result;
//   - any other version logs "Migration failed for unknown version <version>" and fails.
class TableMigration
{
public:
    using Step = std::function<bool()>;

    static bool run(const QString &model, const QString &version,
                    const QStringList &noMigrateList, const QMap<QString, Step> &steps = {});

    // A step for a table whose older layouts only lack columns: adds each missing column
    // (name, SQL type) with ALTER TABLE, keeping the rows. A missing table is left to the
    // model, which creates it in the current layout.
    using Column = QPair<QString, QString>;
    // A step for a table that an older version laid out differently: drops it, so that the
    // model creates it in the current layout. A table that is not there counts as dropped.
    static bool dropTable(const QString &table);
    static bool addMissingColumns(const QString &table, const QList<Column> &columns);
};
