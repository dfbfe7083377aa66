#pragma once

#include <QString>
#include <QStringList>

// Roboto carries Latin, Greek and Cyrillic but no Chinese, Japanese or Korean. The pages name
// only the Roboto families (the four font loaders of the main window); this gives those
// families the Noto Sans CJK faces as substitutes, so that a CJK character in any text is drawn
// from Noto. The faces come from the operating system (PlatformRoot::cjkFontFolder()); they are
// registered here when the font database does not already know them. The order of the three
// regional variants follows the display language (the same Han character has its Chinese,
// Japanese or Korean form); with any other language Chinese comes first.
namespace FontFallback {

// The families whose missing glyphs come from the fallback.
const QStringList &robotoFamilies();

// The fallback families in the order for a catalog ("Chinese", "Japanese", "Korean", ...).
QStringList order(const QString &catalog);

// Registers the faces (once) and sets the substitutes for the catalog. Does nothing without a
// QGuiApplication. Returns false when no fallback family is available.
bool apply(const QString &catalog);

} // namespace FontFallback
