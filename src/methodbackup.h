#pragma once

#include <QDir>
#include <QString>

// Methods as files: one JSON table document per stored method (its rows of the method, the
// three setup tables and the system information), named after the method in a form that is
// safe as a file name. Reading such files fills the method model's list in memory; nothing is
// stored until the user installs them.
class MethodBackup
{
public:
    // Writes every stored method (99999 left out) of the tables with `suffix` into `folder`;
    // 1 when the last file was written, 0 when there was no method or it failed.
    static int exportMethods(const QDir &folder, const QString &suffix = QString());
    // Reads every method file of `folder` into the method model's list (replacing it); files
    // that are not method files are skipped and logged. Each file read is removed when
    // removeFiles. True when any method was read.
    static bool importMethods(const QDir &folder, bool removeFiles);
    // The file name for a method: its name made safe, "_<id>" added when `taken` has it.
    static QString fileNameFor(const QString &methodName, int id, const QStringList &taken);
};
