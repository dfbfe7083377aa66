/*
 * Supplies the parts of an OSTree update from superblock files: name rules, a reader for tar
 * listings, argument lists for tar and ostree, the signature decision and a runner for the
 * programs. The free functions keep no state between calls. The hash in a superblock name is the
 * prefix by which checkSignature finds the commit, and only a commit with a valid signature is
 * handed back. StepRunner runs one program at a time and uses a generation number to ignore
 * reports from steps that have ended or been replaced.
 */
#include "ostreechain.h"

#include "commandrunner.h"
#include "ostreequery.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace OstreeChain {

const QString Remote = QStringLiteral("qt-os");
const QString Branch = QStringLiteral("qt-os:linux/qt");

bool isPackageName(const QString &name, int kinds)
{
    static const QRegularExpression rule(
        QStringLiteral("^pyxenLineQ5Updates_V?\\d+\\.\\d+\\.\\d+(-\\d+)?\\.(swu|tgz)$"));
    const QRegularExpressionMatch m = rule.match(name);
    if (!m.hasMatch())
        return false;
    const QString suffix = m.captured(2);
    // `kinds` is a bit mask of PackageKind: a name ending in "V1.2.3-4.swu" captures "swu" and
    // passes only with the SwuPackage bit; a mask of 3 takes both suffixes, 0 takes none.
    return (suffix == QLatin1String("swu") && (kinds & SwuPackage)) || (suffix == QLatin1String("tgz") && (kinds & TgzPackage));
}

bool isSuperblockName(const QString &name)
{
    static const QRegularExpression rule(QStringLiteral("^superblock_\\d+_[0-9a-fA-F]{8}$"));
    return rule.match(name).hasMatch();
}

QString superblockHash(const QString &name)
{
    // Looser than isSuperblockName: it has no anchors and takes hash digits of any length, so a
    // path works too. "/tmp/superblock_3_0a1b2c3d" gives "0a1b2c3d".
    static const QRegularExpression rule(QStringLiteral("superblock_\\d+_([a-fA-F0-9]+)"));
    const QRegularExpressionMatch m = rule.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

QList<QByteArray> superblocksOfListing(const QByteArray &listing, QStringList *passedOver, bool readmeExpected)
{
    QList<QByteArray> found;
    // One line a member: mode, owner, size, date, time, name. Only regular files with a
    // superblock name are taken.
    for (const QByteArray &line : listing.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        // Runs of padding shrink to one space, so a plain entry has six fields. A name with a
        // space gives more, as does a link with its arrow and target, and such lines are passed
        // over.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QString member = QString::fromUtf8(fields.last());
        const bool regular = fields.size() == 6 && fields.first().startsWith('-');
        if (regular && isSuperblockName(member))
            found.append(member.toLatin1());
        else if (!(readmeExpected && member == QLatin1String("README.txt")) && passedOver)
            passedOver->append(QString::fromUtf8(line));
    }
    return found;
}

QStringList listArguments(const QString &archive, bool gzip)
{
    QStringList args{QStringLiteral("-t"), QStringLiteral("-v")};
    // Has to come before -f, since -f takes the argument right after it as the archive.
    if (gzip)
        args << QStringLiteral("-z");
    args << QStringLiteral("-f") << archive;
    return args;
}

QStringList extractArguments(const QString &archive, bool gzip, const QString &folder, const QStringList &members)
{
    QStringList args{QStringLiteral("-x")};
    if (gzip)
        args << QStringLiteral("-z");
    args << QStringLiteral("-f") << archive << QStringLiteral("-C") << folder << QStringLiteral("--no-same-owner")
         << QStringLiteral("--no-same-permissions") << QStringLiteral("--no-recursion") << QStringLiteral("--");
    // `members` must not be empty: without names tar extracts the whole archive. The "--" before
    // them keeps a name with a leading dash from being read as an option.
    return args + members;
}

QStringList applyDeltaArguments(const QString &repo, const QString &superblockFile)
{
    return {QStringLiteral("static-delta"), QStringLiteral("apply-offline"), QStringLiteral("--repo=") + repo,
            QStringLiteral("--"), superblockFile};
}

QStringList resetArguments(const QString &repo, const QString &commit)
{
    // The order matters: first the branch to move, then the commit it is to point to.
    return {QStringLiteral("reset"), QStringLiteral("--repo=") + repo, QStringLiteral("--"), Branch, commit};
}

QStringList revParseArguments(const QString &repo)
{
    return {QStringLiteral("rev-parse"), QStringLiteral("--repo=") + repo, QStringLiteral("--"), Branch};
}

QStringList deployArguments(const QString &sysroot, const QString &osName)
{
    QStringList args{QStringLiteral("admin"), QStringLiteral("deploy"), QStringLiteral("--sysroot=") + sysroot};
    // Without a name the option is left out entirely, and ostree chooses the OS itself.
    if (!osName.isEmpty())
        args.append(QStringLiteral("--os=") + osName);
    args.append(Branch);
    return args;
}

SignatureCheck checkSignature(const QString &repo, const QString &hashPrefix)
{
    SignatureCheck result;
    const QString commit = OstreeQuery::commitByPrefix(repo, hashPrefix, &result.error);
    if (commit.isEmpty()) {
        result.outcome = SignatureCheck::NoCommit;
        return result;
    }
    if (!OstreeQuery::verifyCommit(repo, commit, Remote, &result.error)) {
        result.outcome = SignatureCheck::Unsigned;
        return result;
    }
    result.outcome = SignatureCheck::Signed;
    // Filled in only after the signature has been verified; in the other outcomes the commit stays
    // empty, so a caller cannot pick up an unverified checksum.
    result.commit = commit;
    return result;
}

QString freshFolder(const QString &parent, const QString &prefix)
{
    QDir().mkpath(parent);
    QTemporaryDir folder(QDir(parent).absolutePath() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
    // The folder must outlive this local object, so removing it is up to the caller. The X
    // characters of the template are replaced to make the name unique, as in "prefix-aB3xYz".
    folder.setAutoRemove(false);
    return folder.isValid() ? folder.path() : QString();
}

StepRunner::StepRunner(QObject *parent)
    : QObject(parent)
{
}

void StepRunner::cancel()
{
    // Timers already posted by the old step cannot be taken back; the new number makes their
    // finish calls return without effect.
    ++m_generation;
    if (m_process) {
        disconnect(m_process, nullptr, this, nullptr);
        // Deferred because cancel can be reached from the process's own signal, when `next` starts
        // another step. Destroying a QProcess kills a program that is still running.
        m_process->deleteLater();
        m_process = nullptr;
    }
}

QByteArray StepRunner::readStandardOutput()
{
    // The process is kept after its step has ended, so `next` can still read the output; the
    // following start or cancel drops it.
    return m_process ? m_process->readAllStandardOutput() : QByteArray();
}

void StepRunner::start(const QString &command, const QStringList &arguments, std::function<void(int)> next)
{
    cancel();
    const quint64 gen = m_generation;
    auto finish = [this, gen, next](int code) {
        if (gen != m_generation)
            return;
        // One failed start can be reported by more than one route below, and only the first may
        // count. With gen 5 the first report moves the number to 6 and a second one finds 5 != 6.
        // It has to happen before `next`, which may start a new step with a number of its own.
        ++m_generation; // this step has ended
        next(code);
    };
    QProcess *p = CommandRunner::start(command, arguments, this);
    m_process = p;
    if (!p) {
        // Posted instead of called, so that start() has returned before `next` runs.
        QTimer::singleShot(0, this, [finish]() { finish(-1); });
        return;
    }
    connect(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [finish](int code, QProcess::ExitStatus status) { finish(status == QProcess::NormalExit ? code : -1); });
    // A program that cannot start reports no end: the step fails at once.
    connect(p, &QProcess::errorOccurred, this, [this, finish, command](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        qDebug().noquote() << "Could not start" << command;
        QTimer::singleShot(0, this, [finish]() { finish(-1); });
    });
    // The start may have failed before the signals were connected, and then no signal would arrive
    // any more.
    if (p->state() == QProcess::NotRunning && p->error() == QProcess::FailedToStart)
        QTimer::singleShot(0, this, [finish]() { finish(-1); });
}

} // namespace OstreeChain
