#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// The steps of a signed OSTree update from superblock files, shared by every updater: which
// names may be touched at all, what a package holds, the commands as argument lists ("--"
// before every file operand), and the signature decision.
namespace OstreeChain {

extern const QString Remote; // "qt-os": the remote whose trusted keys sign every commit
extern const QString Branch; // "qt-os:linux/qt"

enum PackageKind { SwuPackage = 1, TgzPackage = 2 };

// "pyxenLineQ5Updates_" [V] d.d.d [-d] ".swu" or ".tgz", as the kinds allow; nothing else.
bool isPackageName(const QString &name, int kinds);
// "superblock_" digits "_" 8 hexadecimal digits; nothing else.
bool isSuperblockName(const QString &name);
// The hash part of a superblock name ("" when it has none).
QString superblockHash(const QString &name);

// The regular members with superblock names of a verbose tar listing ("tar -t -v"), in
// archive order; every other line is named in *passedOver (README.txt only when keepReadme
// is false).
QList<QByteArray> superblocksOfListing(const QByteArray &listing, QStringList *passedOver, bool readmeExpected);

QStringList listArguments(const QString &archive, bool gzip);
// Extraction of the given members only, without owners or modes from the archive.
QStringList extractArguments(const QString &archive, bool gzip, const QString &folder, const QStringList &members);
QStringList applyDeltaArguments(const QString &repo, const QString &superblockFile);
QStringList resetArguments(const QString &repo, const QString &commit);
QStringList revParseArguments(const QString &repo);
QStringList deployArguments(const QString &sysroot, const QString &osName);

// The checked result of one applied superblock.
struct SignatureCheck {
    enum Outcome { Signed, NoCommit, Unsigned } outcome = NoCommit;
    QString commit; // the full checksum (Signed only)
    QString error;
};
// The commit the superblock led to, found by the start of its hash, and whether it carries a
// valid signature by a key trusted for Remote. No text of the commit takes part.
SignatureCheck checkSignature(const QString &repo, const QString &hashPrefix);

// A fresh folder of its own below parent (empty when none could be made).
QString freshFolder(const QString &parent, const QString &prefix);

// Runs one step of a chain at a time. Each started step ends exactly once in its `next`
// (exit code, -1 when the program crashed, was refused or could not start); a step started
// while another runs replaces it, and the replaced one reports nothing.
class StepRunner : public QObject
{
    Q_OBJECT
public:
    explicit StepRunner(QObject *parent = nullptr);
    void start(const QString &command, const QStringList &arguments, std::function<void(int)> next);
    // The running (or last) step's process; null when none.
    QProcess *process() const { return m_process; }
    QByteArray readStandardOutput();
    // Forgets the running step: it reports nothing any more.
    void cancel();

private:
    QProcess *m_process = nullptr;
    quint64 m_generation = 0;
};

} // namespace OstreeChain
