/*
 * Makes text set in a Roboto family fall back on Noto CJK glyphs, in an order that follows the
 * display language. apply() first has registerFaces() make the faces known, then replaces the
 * substitution list of each Roboto family with the result of order(). The registration result is
 * kept for the life of the process, while the substitutions are set again at each successful call,
 * so a language change needs another apply().
 */
#include "fontfallback.h"

#include "platformroot.h"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

const QString kChinese = QStringLiteral("Noto Sans CJK SC");
const QString kJapanese = QStringLiteral("Noto Sans CJK JP");
const QString kKorean = QStringLiteral("Noto Sans CJK KR");

// Registers the system's Noto Sans CJK collections unless the database has the families.
bool registerFaces()
{
    static bool done = false;
    static bool available = false;
    if (done)
        return available;
    // Set before the attempt, so a failure is kept as well: later calls return the first result
    // without looking in the folder again.
    done = true;
    const QStringList known = QFontDatabase().families();
    if (known.contains(kChinese) && known.contains(kJapanese) && known.contains(kKorean)) {
        available = true;
        return true;
    }
    const QDir folder(PlatformRoot::cjkFontFolder());
    for (const QString &file : {QStringLiteral("NotoSansCJK-Regular.ttc"), QStringLiteral("NotoSansCJK-Bold.ttc")}) {
        const QString path = folder.filePath(file);
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            available = true;
    }
    if (!available)
        qWarning().noquote() << "FontFallback: no Noto Sans CJK faces in" << folder.path()
                             << "- Chinese, Japanese and Korean show as boxes (install fonts-noto-cjk)";
    return available;
}

} // namespace

const QStringList &FontFallback::robotoFamilies()
{
    static const QStringList families{
        QStringLiteral("Roboto"), QStringLiteral("Roboto Light"), QStringLiteral("Roboto Regular"),
        QStringLiteral("Roboto Medium"), QStringLiteral("Roboto Bold"),
    };
    return families;
}

QStringList FontFallback::order(const QString &catalog)
{
    if (catalog == QLatin1String("Japanese"))
        return {kJapanese, kChinese, kKorean};
    if (catalog == QLatin1String("Korean"))
        return {kKorean, kChinese, kJapanese};
    return {kChinese, kJapanese, kKorean};
}

bool FontFallback::apply(const QString &catalog)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    if (!registerFaces())
        return false;
    const QStringList fallbacks = order(catalog);
    for (const QString &family : robotoFamilies()) {
        // insertSubstitutions() appends and passes over families already listed, so without the
        // removal a change from Chinese to Japanese would leave the Chinese face first.
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, fallbacks);
    }
    return true;
}
