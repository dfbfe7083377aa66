#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <atomic>

class FolderHandle;

// A file written whole or not at all: the target's folder is opened once (on the stick it must,
// as opened, lie on the stick) and everything else is done inside it through its descriptor:
// the bytes go to a temporary name (".NAME.part", created new, never through a link), every
// write is checked, the file is synced and its size checked, the folder synced, the file renamed
// to its final name (an older file of that name is replaced in the same step) and the folder
// synced again. A failure before the rename removes the temporary file and the final name keeps
// what it held; a folder that cannot be synced after the rename keeps the new file (the older
// one is gone by then) and says so. Used for every file the instrument puts on a stick (a file
// system of its own, where a move is a copy) and for the installed program.
class WholeFile
{
public:
    enum Error {
        NoError,
        NoSpace,          // the file system is full (ENOSPC, EDQUOT, EFBIG)
        WriteFailed,      // any other failure to create, write, sync or rename
        SourceUnreadable, // the file to copy cannot be read
        OffStick,         // a folder of the stick that, as opened, lies off it (a link on it)
        NotSynced,        // the new file is in place, but its folder could not be synced after
                          // the rename: the name may not have reached the device yet
    };

    static constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // `bytes` as the file `target`. `temporaryName` (a plain name in the target's folder) is
    // "." + the target's name + ".part" when empty.
    static Error write(const QString &target, const QByteArray &bytes,
                       QFileDevice::Permissions permissions = OwnerOnly, const QString &temporaryName = QString());
    // A copy of the file `source` (read block by block, its size checked) as `target`.
    static Error copy(const QString &source, const QString &target,
                      QFileDevice::Permissions permissions = OwnerOnly, const QString &temporaryName = QString());

    // The same inside a folder already opened and judged (`name` a plain name in it): what is
    // written goes through that descriptor, never through the folder's name again.
    static Error write(const FolderHandle &folder, const QString &name, const QByteArray &bytes,
                       QFileDevice::Permissions permissions = OwnerOnly, const QString &temporaryName = QString());
    // A copy of the open regular file `sourceDescriptor` (read from its start, `size` bytes as
    // judged when it was opened) as `name` in `folder`. With `stop` set meanwhile the copy ends
    // between two blocks or before the rename, removes what it wrote and says SourceUnreadable.
    static Error copy(int sourceDescriptor, qint64 size, const FolderHandle &folder, const QString &name,
                      QFileDevice::Permissions permissions = OwnerOnly, const QString &temporaryName = QString(),
                      const std::atomic<bool> *stop = nullptr);

    // Removes the temporary files a write cut short (a stick pulled, the power lost) left in
    // `folder`: regular files ".NAME.part" whose NAME is one the instrument writes (a plain,
    // safe file name). Called once by each flow before it writes into one of its folders, so
    // that they do not pile up; the number removed.
    static int removeStaleParts(const QString &folder);
    static int removeStaleParts(const FolderHandle &folder);
};
