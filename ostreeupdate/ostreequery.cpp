// libostree pulls in GLib, whose headers use the names Qt defines as macros.
#pragma push_macro("signals")
#pragma push_macro("slots")
#pragma push_macro("emit")
#undef signals
#undef slots
#undef emit
#include <ostree.h>
#pragma pop_macro("emit")
#pragma pop_macro("slots")
#pragma pop_macro("signals")

#include "ostreequery.h"

#include <QByteArray>

namespace {

struct GErrorText {
    GError *error = nullptr;
    ~GErrorText() { g_clear_error(&error); }
    QString text() const { return error ? QString::fromUtf8(error->message) : QString(); }
};

OstreeRepo *openRepo(const QString &repoPath, GError **error)
{
    const QByteArray path = repoPath.toLocal8Bit();
    g_autoptr(GFile) file = g_file_new_for_path(path.constData());
    OstreeRepo *repo = ostree_repo_new(file);
    if (!ostree_repo_open(repo, nullptr, error)) {
        g_object_unref(repo);
        return nullptr;
    }
    return repo;
}

void setError(QString *out, const QString &text)
{
    if (out)
        *out = text;
}

} // namespace

QString OstreeQuery::commitByPrefix(const QString &repoPath, const QString &prefix, QString *error)
{
    GErrorText e;
    if (prefix.isEmpty()) {
        setError(error, QStringLiteral("no checksum"));
        return QString();
    }
    OstreeRepo *repo = openRepo(repoPath, &e.error);
    if (!repo) {
        setError(error, e.text());
        return QString();
    }
    GHashTable *commits = nullptr;
    const QByteArray start = prefix.toLatin1().toLower();
    QString result;
    if (ostree_repo_list_commit_objects_starting_with(repo, start.constData(), &commits, nullptr, &e.error)) {
        if (g_hash_table_size(commits) == 1) {
            GHashTableIter it;
            gpointer key = nullptr;
            g_hash_table_iter_init(&it, commits);
            if (g_hash_table_iter_next(&it, &key, nullptr)) {
                const char *checksum = nullptr;
                OstreeObjectType type;
                ostree_object_name_deserialize(static_cast<GVariant *>(key), &checksum, &type);
                result = QString::fromLatin1(checksum);
            }
        } else {
            setError(error, QStringLiteral("%1 commits begin with %2").arg(g_hash_table_size(commits)).arg(prefix));
        }
        g_hash_table_unref(commits);
    } else {
        setError(error, e.text());
    }
    g_object_unref(repo);
    return result;
}

bool OstreeQuery::verifyCommit(const QString &repoPath, const QString &checksum, const QString &remote, QString *error)
{
    GErrorText e;
    OstreeRepo *repo = openRepo(repoPath, &e.error);
    if (!repo) {
        setError(error, e.text());
        return false;
    }
    const QByteArray sum = checksum.toLatin1();
    const QByteArray remoteName = remote.toUtf8();
    bool ok = false;
    OstreeGpgVerifyResult *result = ostree_repo_verify_commit_for_remote(repo, sum.constData(), remoteName.constData(), nullptr, &e.error);
    if (result) {
        ok = ostree_gpg_verify_result_require_valid_signature(result, &e.error);
        g_object_unref(result);
    }
    if (!ok)
        setError(error, e.text());
    g_object_unref(repo);
    return ok;
}

QString OstreeQuery::defaultDeployment(const QString &sysrootPath, QString *osName, QString *error)
{
    GErrorText e;
    const QByteArray path = sysrootPath.toLocal8Bit();
    g_autoptr(GFile) file = g_file_new_for_path(path.constData());
    OstreeSysroot *sysroot = ostree_sysroot_new(file);
    QString result;
    if (ostree_sysroot_load(sysroot, nullptr, &e.error)) {
        GPtrArray *deployments = ostree_sysroot_get_deployments(sysroot);
        if (deployments && deployments->len > 0) {
            auto *first = static_cast<OstreeDeployment *>(g_ptr_array_index(deployments, 0));
            result = QString::fromLatin1(ostree_deployment_get_csum(first));
            if (osName)
                *osName = QString::fromUtf8(ostree_deployment_get_osname(first));
        } else {
            setError(error, QStringLiteral("no deployment"));
        }
        if (deployments)
            g_ptr_array_unref(deployments);
    } else {
        setError(error, e.text());
    }
    g_object_unref(sysroot);
    return result;
}
