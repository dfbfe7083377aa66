#include "filenames.h"

#include <QDir>
#include <QFileInfo>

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

QString pathInside(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".")
        || fileName == QLatin1String(".."))
        return QString();
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return QString();
    const QString path = QDir(base).filePath(fileName);
    const QFileInfo info(path);
    // An existing entry may be a link: judge where it really leads.
    const QString real = info.exists() || info.isSymLink() ? info.canonicalFilePath() : path;
    if (real.isEmpty() || QFileInfo(real).absolutePath() != base)
        return QString();
    return path;
}

} // namespace FileNames
