#pragma once

#include <QMap>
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
};
