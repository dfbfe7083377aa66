#pragma once

#include <QString>

// What the updater asks libostree directly: the signature of a commit against the keys the
// device trusts for a remote, a commit by the start of its checksum, and the default deployment.
namespace OstreeQuery {

// The one commit in the repository whose checksum begins with prefix; empty (and why in
// *error) when there is none or more than one.
QString commitByPrefix(const QString &repoPath, const QString &prefix, QString *error);

// True only when the commit carries at least one valid signature by a key trusted for remote.
bool verifyCommit(const QString &repoPath, const QString &checksum, const QString &remote, QString *error);

// The commit and the stateroot of the sysroot's default deployment (the one that boots next);
// empty when the sysroot has none.
QString defaultDeployment(const QString &sysrootPath, QString *osName, QString *error);

} // namespace OstreeQuery
