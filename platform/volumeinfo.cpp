/*
 * Answers which volumes are mounted and how much room is left, from Qt's storage data or, in a
 * sandbox, from plain files under its root.
 */
#include "volumeinfo.h"

#include "platformroot.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTextStream>

QList<VolumeInfo::Volume> VolumeInfo::mountedVolumes()
{
    QList<Volume> list;
    if (!PlatformRoot::isSandboxed()) {
        for (QStorageInfo &s : QStorageInfo::mountedVolumes()) {
            s.refresh();
            Volume v;
            v.device = QString::fromLocal8Bit(s.device());
            v.rootPath = s.rootPath();
            v.valid = s.isValid();
            v.ready = s.isReady();
            v.readOnly = s.isReadOnly();
            list.append(v);
        }
        return list;
    }
    QFile table(PlatformRoot::root() + QStringLiteral("/run/mounts"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    QTextStream in(&table);
    while (!in.atEnd()) {
        // Split at tabs only, so a mount point with spaces in its name stays one field.
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() < 3)
            continue;
        Volume v;
        v.device = fields.at(0);
        v.rootPath = fields.at(1);
        v.valid = QFileInfo(v.rootPath).isDir();
        v.ready = v.valid;
        // Anything but exactly "rw" counts as read-only.
        v.readOnly = fields.at(2) != QLatin1String("rw");
        list.append(v);
    }
    return list;
}

qint64 VolumeInfo::freeBytes(const QString &path)
{
    if (PlatformRoot::isSandboxed()) {
        QFile played(PlatformRoot::root() + QStringLiteral("/run/free-bytes"));
        if (played.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const qint64 bytes = played.readAll().trimmed().toLongLong(&ok);
            // Text that is no number gives -1, not the real disk's figure; without the file, the
            // real volume is asked.
            return ok ? bytes : -1;
        }
    }
    QStorageInfo volume(path);
    volume.refresh();
    // 0 therefore means a full volume, -1 one that could not be asked.
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}
