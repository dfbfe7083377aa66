#pragma once

#include <QString>

// Names that come from users (method names, sample identifiers) made into file names: every
// character outside [A-Za-z0-9_.-] and a leading "." become "_", so a name never leaves its
// folder, hides a file or carries a separator.
namespace FileNames {

QString safeName(const QString &name);

// `fileName` inside `folder` (absolute path); empty when the canonical result would lie
// outside the folder (a link pointing out, a name that is not plain).
QString pathInside(const QString &folder, const QString &fileName);

} // namespace FileNames
