#include "filenames.h"

#include "folderhandle.h"
#include "platformroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace FileNames {

QString safeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                           || u == '_' || u == '.' || u == '-';
        out.append(plain ? c : QLatin1Char('_'));
    }
    if (out.startsWith(QLatin1Char('.')))
        out[0] = QLatin1Char('_');
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

QString resolvedPath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(QLatin1Char('/')))
        return QString();
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString real = QStringLiteral("/");
    for (int i = 0; i < parts.size(); ++i) {
        const QString next = QDir(real).filePath(parts.at(i));
        const QFileInfo info(next);
        if (info.isSymLink()) {
            // A link is judged where it leads; one that leads nowhere could be made to lead
            // anywhere by what is written through it.
            real = info.canonicalFilePath();
            if (real.isEmpty())
                return QString();
        } else if (info.exists()) {
            real = next;
        } else {
            // Not there yet: what would be made there is made under the real path so far.
            QStringList rest = parts.mid(i);
            return QDir(real).filePath(rest.join(QLatin1Char('/')));
        }
    }
    return real;
}

bool isAtOrBelow(const QString &path, const QString &base)
{
    if (path.isEmpty() || base.isEmpty())
        return false;
    return path == base || path.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/'));
}

bool isUnder(const QString &path, const QString &boundary)
{
    return isAtOrBelow(resolvedPath(path), resolvedPath(boundary));
}

bool onStick(const QString &path)
{
    return !leadsInLoop(path) && isUnder(path, PlatformRoot::usbMountPoint());
}

bool leadsInLoop(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ELOOP;
}

QString pathInside(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".")
        || fileName == QLatin1String(".."))
        return QString();
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return QString();
    // A folder on the stick must stay on it however its path is reached: its own real path
    // already follows a folder link, so it is judged against the mount point. A path given
    // already resolved lies below where the mount point leads (in a sandbox the mount point is
    // itself a link), and is judged the same way.
    const bool stickFolder = FolderHandle::namesStickPath(QFileInfo(folder).absoluteFilePath());
    if (stickFolder && !onStick(base))
        return QString();
    const QString path = QDir(base).filePath(fileName);
    const QFileInfo info(path);
    // An existing entry may be a link: judge where it really leads.
    const QString real = info.exists() || info.isSymLink() ? info.canonicalFilePath() : path;
    if (real.isEmpty() || QFileInfo(real).absolutePath() != base)
        return QString();
    // The name as given, not as resolved: whoever opens it judges it again from what it opens
    // (a resolved name would no longer tell that it was meant to lie on the stick).
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath() + QLatin1Char('/') + fileName);
}

} // namespace FileNames
