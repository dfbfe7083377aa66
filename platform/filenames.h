#pragma once

#include <QString>

// Names that come from users (method names, sample identifiers) made into file names: every
// character outside [A-Za-z0-9_.-] and a leading "." become "_", so a name never leaves its
// folder, hides a file or carries a separator.
namespace FileNames {

QString safeName(const QString &name);

// `path` (absolute) with every link followed: the real path of each entry that is there, the
// parts that are not there yet appended as given. Empty for a link that leads nowhere.
QString resolvedPath(const QString &path);
// True when `path` is `base` or lies below it, as written (nothing resolved).
bool isAtOrBelow(const QString &path, const QString &base);
// True when `path`, resolved, is `boundary` (resolved too) or lies below it.
bool isUnder(const QString &path, const QString &boundary);
// True when `path` resolves under the stick's mount point resolved (in a sandbox the mount
// point is itself a link to the stick's folder): what is read or written there stays on the stick.
// A path whose links lead in a loop is not on the stick: it leads nowhere.
bool onStick(const QString &path);
// True when following the links of `path` never ends (the system gives up: ELOOP).
bool leadsInLoop(const QString &path);

// `fileName` directly inside `folder` (absolute path), as `folder` names it (nothing
// resolved: the writer judges what it opens again); empty when the name is not plain, or the
// resolved result lies elsewhere: a file link pointing out, or, for a folder on the stick, a
// folder whose path leads off the stick.
QString pathInside(const QString &folder, const QString &fileName);

} // namespace FileNames
