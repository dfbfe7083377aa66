#pragma once

#include "folderhandle.h"
#include "wholefile.h"

#include <QDir>
#include <QString>

// Methods as files: one JSON table document per stored method (its rows of the method, the
// three setup tables and the system information), named after the method in a form that is
// safe as a file name. Reading such files fills the method model's list in memory; nothing is
// stored until the user installs them.
class MethodBackup
{
public:
    // What one folder (a stick) may bring: files larger than MaxFileBytes are refused unread;
    // reading stops once MaxMethodsPerFolder methods are offered, MaxFilesPerFolder files
    // were read or MaxFolderBytes bytes, and the files left are refused unread. A reading
    // thus stays short whatever a stick holds.
    static constexpr qint64 MaxFileBytes = 1 << 20;
    static constexpr int MaxMethodsPerFolder = 150;
    static constexpr int MaxFilesPerFolder = 150;
    static constexpr qint64 MaxFolderBytes = 8 << 20;
    // The refusals listed one by one; the others are counted.
    static constexpr int MaxListedRefusals = 2;

    // Writes every stored method (99999 left out) of the tables with `suffix` into `folder`, each
    // file whole or not at all; 1 when every file was written, 0 when there was no method or a
    // file failed (the export stops there; `error` tells why, and `leadsOff` is set when a link
    // in the way pointed elsewhere).
    static int exportMethods(const QDir &folder, const QString &suffix = QString(), WholeFile::Error *error = nullptr,
                             bool *leadsOff = nullptr);
    // Reads the method files of `folder` (in name order, within the bounds above) into the
    // method model's list (replacing it). A file is taken whole or refused whole: too large, not
    // a method file, a method outside the rules of MethodModel::readDocument, beyond the bounds;
    // the refusals, each with its file and why, go to the model's importRefusals, with the
    // count of method files not read at all (links, names that are not UTF-8). Each file read
    // is removed when removeFiles. True when any method was read.
    // The folder is read through its descriptor: every file opened without following a link
    // and judged as opened.
    static bool importMethods(const FolderHandle &folder, bool removeFiles);
    // The file name for a method: its name made safe, "_<id>" added when `taken` has it.
    static QString fileNameFor(const QString &methodName, int id, const QStringList &taken);
};
