#pragma once

#include <QString>
#include <QStringList>

// The method tables brought from an older database: the versions that need no step, the
// rebuild of the method table and its import copy onto an auto-incrementing id (a name held
// twice gets a "~N" suffix), and clear-text passwords replaced by their digests.
// MethodModel::migrate, MethodModel::noMigrateList and MethodModel::hashClearPasswords
// forward here.
class MethodMigration
{
public:
    // See MethodModel::noMigrateList.
    static const QStringList noMigrateList;
    // See MethodModel::migrate.
    static bool migrate(const QString &version);
    // See MethodModel::hashClearPasswords.
    static bool hashClearPasswords(const QString &table);

private:
    static bool rebuildWithAutoIncrement(const QString &table);
};
