#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class MethodModel;

// The entries of a method list (the methods read from a stick or a backup) put into the
// tables: installed into the library, each under a unique name and a new identifier with its
// setups, or written as they are into a staging copy. MethodModel's listToDb, installEntries,
// installAllMethods and saveMethodList forward here with the model's list.
class MethodInstaller
{
public:
    // See MethodModel::listToDb.
    static int installIds(const QList<MethodModel *> &entries, const QVariantList &ids);
    // See MethodModel::installEntries.
    static QVariantMap installEntries(const QList<MethodModel *> &entries, const QVariantList &keys);
    // See MethodModel::installAllMethods.
    static void installAll(const QList<MethodModel *> &entries);
    // See MethodModel::saveMethodList.
    static bool saveStaged(const QList<MethodModel *> &entries, const QString &suffix);

private:
    // Stores staged method m under a unique name and a new identifier with its setups.
    static bool installOne(MethodModel *m);
};
