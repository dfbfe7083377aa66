#pragma once

#include <QList>
#include <QString>

// The mounted volumes of the machine: QStorageInfo on the instrument; in a sandbox the table
// <root>/run/mounts that the mount and umount stand-ins keep (one line a volume:
// "<device>\t<mount point>\t<ro|rw>", real paths under the root).
class VolumeInfo
{
public:
    struct Volume {
        QString device;
        QString rootPath;
        bool valid = false;
        bool ready = false;
        bool readOnly = true;
    };

    static QList<Volume> mountedVolumes();
    // The bytes free for the application on the volume of `path` (-1 when unknown). In a
    // sandbox the number in <root>/run/free-bytes, when there is that file, stands for it (a
    // full disk played).
    static qint64 freeBytes(const QString &path);
};
