/*
 * Turns instrument paths into paths below a sandbox folder and back; that folder is read from the
 * environment once and kept in function statics, which serve both directions until reload() reads
 * it again.
 */
#include "platformroot.h"

#include <QDir>

QString &PlatformRoot::cached()
{
    static QString value;
    return value;
}

bool &PlatformRoot::loaded()
{
    static bool value = false;
    return value;
}

QString PlatformRoot::root()
{
    if (!loaded()) {
        QString r = qEnvironmentVariable(EnvVariable);
        if (!r.isEmpty()) {
            r = QDir(r).absolutePath();
            while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
                r.chop(1);
        }
        cached() = r;
        // An empty root is a valid answer, so a flag of its own tells that the environment was
        // read.
        loaded() = true;
    }
    return cached();
}

void PlatformRoot::reload()
{
    loaded() = false;
    root();
}

QString PlatformRoot::path(const QString &instrumentPath)
{
    const QString r = root();
    if (r.isEmpty() || !instrumentPath.startsWith(QLatin1Char('/')))
        return instrumentPath;
    if (instrumentPath == r || instrumentPath.startsWith(r + QLatin1Char('/')))
        return instrumentPath; // already mapped
    return r + instrumentPath;
}

QString PlatformRoot::instrumentPath(const QString &realPath)
{
    const QString r = root();
    if (r.isEmpty())
        return realPath;
    if (realPath == r)
        return QStringLiteral("/");
    // With root /tmp/s, /tmp/s/var becomes /var, while /tmp/s2/var does not match and comes back
    // unchanged.
    if (realPath.startsWith(r + QLatin1Char('/')))
        return realPath.mid(r.size());
    return realPath;
}

QString PlatformRoot::cjkFontFolder()
{
    return QStringLiteral(VANTREL_CJK_FONT_DIR);
}
