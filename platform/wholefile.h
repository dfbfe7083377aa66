#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// A file written whole or not at all: the bytes go to a temporary name in the target's folder
// (opened without following a link), every write is checked, the file is synced and its size
// checked, the folder synced, the file renamed to its final name (an older file of that name is
// replaced in the same step) and the folder synced again. On any failure the temporary file is
// removed and the final name keeps what it held. Used for every file the instrument puts on a
// stick (a file system of its own, where a move is a copy) and for the installed program.
class WholeFile
{
public:
    enum Error {
        NoError,
        NoSpace,          // the file system is full (ENOSPC, EDQUOT, EFBIG)
        WriteFailed,      // any other failure to create, write, sync or rename
        SourceUnreadable, // the file to copy cannot be read
    };

    static constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // `bytes` as the file `target`. `temporaryName` (a plain name in the target's folder) is
    // "." + the target's name + ".part" when empty.
    static Error write(const QString &target, const QByteArray &bytes,
                       QFileDevice::Permissions permissions = OwnerOnly, const QString &temporaryName = QString());
    // A copy of the file `source` (read block by block, its size checked) as `target`.
    static Error copy(const QString &source, const QString &target,
                      QFileDevice::Permissions permissions = OwnerOnly, const QString &temporaryName = QString());

    // Syncs a folder's entries (after a file in it was created, renamed or removed).
    static bool syncFolder(const QString &folder);
};
