/*
 * Puts a block of memory or an open file under its final name by way of a temporary file in the
 * same folder. The calls that take a path go through put(), which opens the target's folder; those
 * given a folder handle reach putIn() directly, and putIn() does the work for both. A Source tells
 * it where the bytes come from, and the expected size, fixed before the first byte is written,
 * decides at the end whether the file may be renamed. removeStaleParts() clears what an
 * interrupted run left under the default temporary names.
 */
#include "wholefile.h"

#include "filenames.h"
#include "folderhandle.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WholeFile::Error errorOf(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? WholeFile::NoSpace : WholeFile::WriteFailed;
}

// Only the owner, group and other flags count; Qt's separate User flags are ignored. ReadOwner
// with WriteOwner gives 0600.
mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t m = 0;
    if (p & QFileDevice::ReadOwner) m |= S_IRUSR;
    if (p & QFileDevice::WriteOwner) m |= S_IWUSR;
    if (p & QFileDevice::ExeOwner) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

// Loops because write() may take fewer bytes than offered: data and size move on by what was
// taken, and the rest is offered again. With size 0 it succeeds without writing. On failure the
// cause is in *error, and part of the data may already be in the file.
bool writeAll(int fd, const char *data, qint64 size, int *error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(qMin<qint64>(size, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? errno : ENOSPC; // a write that takes nothing: no room left
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Where the bytes come from: a block of memory or a file read block by block.
struct Source {
    // When set, it is used and fd is not read. Neither is owned here: the caller keeps the memory
    // alive and closes the descriptor.
    const QByteArray *bytes = nullptr;
    int fd = -1;
    const std::atomic<bool> *stop = nullptr;
};

// The names go to openat() and renameat() relative to the folder's descriptor, where a slash or
// ".." would lead out of that folder.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
}

// Everything is done inside `folder`, opened and judged once, through its descriptor.
WholeFile::Error putIn(const FolderHandle &folder, const QString &name, const Source &source, qint64 expected,
                       QFileDevice::Permissions permissions, const QString &temporaryName)
{
    // The joined paths serve the log messages only; the file calls below take the descriptor and
    // the bare names.
    const QString target = folder.path() + QLatin1Char('/') + name;
    // For "a.txt" the default is ".a.txt.part", the pattern removeStaleParts() looks for. A name
    // passed in by the caller has to be a plain one too.
    const QString temporaryFile = temporaryName.isEmpty() ? QLatin1Char('.') + name + QStringLiteral(".part") : temporaryName;
    const QString temporary = folder.path() + QLatin1Char('/') + temporaryFile;
    if (!isPlainName(name) || !isPlainName(temporaryFile)) {
        qWarning().noquote() << "WholeFile: refused" << target << "- not a plain name";
        return WholeFile::WriteFailed;
    }
    if (!folder.isOpen()) {
        qWarning().noquote() << "WholeFile: the folder of" << target << "is not open";
        return WholeFile::WriteFailed;
    }
    if (folder.leadsOffStick()) {
        qWarning().noquote() << "WholeFile: refused" << target << "- its folder, as opened, lies off the stick";
        return WholeFile::OffStick;
    }
    const int dir = folder.descriptor();
    const QByteArray tmp = QFile::encodeName(temporaryFile);
    const QByteArray finalName = QFile::encodeName(name);
    // Takes the error as an argument, so the caller's errno is read before unlinkat() can change
    // it. It does not close fd: each caller has done so, or tried to, beforehand.
    auto fail = [&](const char *step, int error) {
        qWarning().noquote() << "WholeFile:" << step << temporary << "failed:" << QString::fromLocal8Bit(std::strerror(error));
        ::unlinkat(dir, tmp.constData(), 0);
        return errorOf(error);
    };

    // A link or a folder in the way is not written through.
    struct stat st {};
    // A leftover from an earlier run would make O_EXCL below fail with EEXIST, so it is removed
    // first. For a link, the link itself goes and what it points to is left alone.
    if (::fstatat(dir, tmp.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode)) {
            qWarning().noquote() << "WholeFile: a folder is in the way:" << temporary;
            return WholeFile::WriteFailed;
        }
        ::unlinkat(dir, tmp.constData(), 0);
    }
    // Made new here: whatever is put in its place meanwhile is not opened.
    const int fd = ::openat(dir, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modeOf(permissions));
    if (fd < 0) {
        const int error = errno;
        qWarning().noquote() << "WholeFile: cannot create" << temporary << QString::fromLocal8Bit(std::strerror(error));
        return errorOf(error);
    }
    // The mode asked for, past the umask; a stick's file system may keep none.
    if (::fchmod(fd, modeOf(permissions)) != 0)
        qDebug().noquote() << "WholeFile: no mode kept on" << temporary;

    int error = 0;
    bool ok = true;
    qint64 written = 0;
    if (source.bytes) {
        ok = writeAll(fd, source.bytes->constData(), source.bytes->size(), &error);
        written = source.bytes->size();
    } else {
        // pread() at offset `written` starts at byte 0 wherever the descriptor stands and leaves
        // its position unmoved. With full reads, 150000 bytes come as 65536, 65536 and 18928, then
        // a read of 0 ends the loop.
        char block[64 * 1024];
        for (;;) {
            const bool stopped = source.stop && source.stop->load();
            // A stop is handled as a failed read without calling pread(); errno is then stale,
            // which is why the tests below look at `stopped` first.
            const ssize_t n = stopped ? -1 : ::pread(source.fd, block, sizeof block, written);
            if (n < 0 && !stopped && errno == EINTR)
                continue;
            if (n < 0) {
                // ETIMEDOUT only gives the log its text; a stop and a real read error return the
                // same value.
                error = stopped ? ETIMEDOUT : errno;
                ::close(fd);
                qWarning().noquote() << "WholeFile: the source of" << temporary << "cannot be read:"
                                     << QString::fromLocal8Bit(std::strerror(error));
                ::unlinkat(dir, tmp.constData(), 0);
                return WholeFile::SourceUnreadable;
            }
            if (n == 0)
                break;
            if (!(ok = writeAll(fd, block, n, &error)))
                break;
            written += n;
        }
    }
    if (!ok) {
        ::close(fd);
        return fail("writing", error);
    }
    // What the device could not take shows at the sync (delayed allocation) or the close.
    if (::fsync(fd) != 0) {
        error = errno;
        ::close(fd);
        return fail("syncing", error);
    }
    // Catches a source that changed size during the copy. With 100 bytes expected, 80 read gives
    // SourceUnreadable and 120 read gives WriteFailed, as does a file whose size on disk differs
    // although every byte was handed over.
    if (::fstat(fd, &st) != 0 || st.st_size != expected || written != expected) {
        ::close(fd);
        qWarning().noquote() << "WholeFile:" << temporary << "holds" << st.st_size << "bytes of" << expected;
        ::unlinkat(dir, tmp.constData(), 0);
        return written < expected ? WholeFile::SourceUnreadable : WholeFile::WriteFailed;
    }
    // Closed ahead of the rename, so an error reported only here still leaves the older file in
    // place.
    if (::close(fd) != 0)
        return fail("closing", errno);
    if (!folder.sync())
        return fail("syncing the folder of", errno ? errno : EIO);
    // A copy stopped meanwhile (given up) puts nothing in place.
    if (source.stop && source.stop->load()) {
        qWarning().noquote() << "WholeFile: the copy into" << temporary << "was stopped before its rename";
        ::unlinkat(dir, tmp.constData(), 0);
        return WholeFile::SourceUnreadable;
    }
    // Both names are in the one folder, so this never crosses file systems, and a reader finds
    // either the older file or the new one under the final name, not a mixture.
    if (::renameat(dir, tmp.constData(), dir, finalName.constData()) != 0)
        return fail("renaming", errno);
    // From here fail() no longer fits: the temporary name is gone, and the file now stands under
    // its final name.
    if (!folder.sync()) {
        // The older file of that name is gone already: the new one, whole, stays under it.
        error = errno ? errno : EIO;
        qWarning().noquote() << "WholeFile: the folder of" << target << "could not be synced after the rename:"
                             << QString::fromLocal8Bit(std::strerror(error));
        return WholeFile::NotSynced;
    }
    return WholeFile::NoError;
}

// The folder of `target` opened once and judged as opened; the file is put in it through it.
WholeFile::Error put(const Source &source, qint64 expected, const QString &target, QFileDevice::Permissions permissions,
                     const QString &temporaryName)
{
    // A target ending in a slash has an empty file name, which putIn() refuses as not plain.
    const QFileInfo info(target);
    const FolderHandle folder(info.absolutePath());
    if (!folder.isOpen()) {
        const int error = errno;
        qWarning().noquote() << "WholeFile: cannot open the folder of" << target << QString::fromLocal8Bit(std::strerror(error));
        return errorOf(error);
    }
    return putIn(folder, info.fileName(), source, expected, permissions, temporaryName);
}

} // namespace

WholeFile::Error WholeFile::write(const QString &target, const QByteArray &bytes, QFileDevice::Permissions permissions,
                                  const QString &temporaryName)
{
    Source source;
    source.bytes = &bytes;
    return put(source, bytes.size(), target, permissions, temporaryName);
}

WholeFile::Error WholeFile::copy(const QString &source, const QString &target, QFileDevice::Permissions permissions,
                                 const QString &temporaryName)
{
    Source from;
    // Never blocked by a FIFO or a terminal at that name: judged as opened.
    from.fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    // The type is tested on the open descriptor, not on the path, so the file judged is the one
    // read. A folder, FIFO or device ends here.
    if (from.fd < 0 || ::fstat(from.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        qWarning().noquote() << "WholeFile: cannot read" << source;
        if (from.fd >= 0)
            ::close(from.fd);
        return SourceUnreadable;
    }
    // The size taken at opening is what the copy has to match, so a file still being written to
    // may be refused.
    const Error e = put(from, st.st_size, target, permissions, temporaryName);
    ::close(from.fd);
    return e;
}

WholeFile::Error WholeFile::write(const FolderHandle &folder, const QString &name, const QByteArray &bytes,
                                  QFileDevice::Permissions permissions, const QString &temporaryName)
{
    Source source;
    source.bytes = &bytes;
    return putIn(folder, name, source, bytes.size(), permissions, temporaryName);
}

WholeFile::Error WholeFile::copy(int sourceDescriptor, qint64 size, const FolderHandle &folder, const QString &name,
                                 QFileDevice::Permissions permissions, const QString &temporaryName,
                                 const std::atomic<bool> *stop)
{
    // The descriptor stays the caller's: it is not closed here on any outcome.
    if (sourceDescriptor < 0)
        return SourceUnreadable;
    Source from;
    from.fd = sourceDescriptor;
    from.stop = stop;
    return putIn(folder, name, from, size, permissions, temporaryName);
}

int WholeFile::removeStaleParts(const QString &folder)
{
    return removeStaleParts(FolderHandle(folder));
}

// Temporary files made under a name the caller chose are found only if that name fits the same
// pattern. A folder that is not open, or lies off the stick, gives 0, the same as one with nothing
// to remove.
int WholeFile::removeStaleParts(const FolderHandle &handle)
{
    const QString folder = handle.path();
    if (!handle.isOpen() || handle.leadsOffStick())
        return 0;
    int removed = 0;
    for (const QByteArray &raw : handle.entryNames()) {
        // The six characters are the leading dot and ".part"; an entry no longer than that has no
        // name in between.
        if (!raw.startsWith('.') || !raw.endsWith(".part") || raw.size() <= 6)
            continue;
        const QString name = QString::fromUtf8(raw);
        // ".log.txt.part" has 13 characters, so 7 are taken from index 1: "log.txt".
        const QString written = name.mid(1, name.size() - 6);
        // Only what the instrument itself would have written there.
        if (name.toUtf8() != raw || written.isEmpty() || FileNames::safeName(written) != written)
            continue;
        // An entry that could not be removed is passed over without being counted, and the loop
        // goes on.
        if (handle.removeFile(name)) {
            qDebug().noquote() << "WholeFile: removed the stale" << name << "from" << folder;
            ++removed;
        }
    }
    return removed;
}
