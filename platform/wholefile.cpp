#include "wholefile.h"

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
    const QByteArray *bytes = nullptr;
    int fd = -1;
};

WholeFile::Error put(const Source &source, qint64 expected, const QString &target, QFileDevice::Permissions permissions,
                     const QString &temporaryName)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    const QString temporary = QDir(folder).filePath(temporaryName.isEmpty() ? QLatin1Char('.') + name + QStringLiteral(".part")
                                                                            : temporaryName);
    const QByteArray tmp = QFile::encodeName(temporary);
    const QByteArray finalName = QFile::encodeName(info.absoluteFilePath());
    auto fail = [&](const char *step, int error) {
        qWarning().noquote() << "WholeFile:" << step << temporary << "failed:" << QString::fromLocal8Bit(std::strerror(error));
        ::unlink(tmp.constData());
        return errorOf(error);
    };

    // A link or a folder in the way is not written through.
    struct stat st {};
    if (::lstat(tmp.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            qWarning().noquote() << "WholeFile: a folder is in the way:" << temporary;
            return WholeFile::WriteFailed;
        }
        ::unlink(tmp.constData());
    }
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, modeOf(permissions));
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
        char block[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(source.fd, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ::close(fd);
                qWarning().noquote() << "WholeFile: the source of" << temporary << "cannot be read:"
                                     << QString::fromLocal8Bit(std::strerror(errno));
                ::unlink(tmp.constData());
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
    if (::fstat(fd, &st) != 0 || st.st_size != expected || written != expected) {
        ::close(fd);
        qWarning().noquote() << "WholeFile:" << temporary << "holds" << st.st_size << "bytes of" << expected;
        ::unlink(tmp.constData());
        return written < expected ? WholeFile::SourceUnreadable : WholeFile::WriteFailed;
    }
    if (::close(fd) != 0)
        return fail("closing", errno);
    if (!WholeFile::syncFolder(folder))
        return fail("syncing the folder of", errno ? errno : EIO);
    if (std::rename(tmp.constData(), finalName.constData()) != 0)
        return fail("renaming", errno);
    if (!WholeFile::syncFolder(folder)) {
        // The name may not have reached the device: not there rather than perhaps half there.
        error = errno ? errno : EIO;
        ::unlink(finalName.constData());
        qWarning().noquote() << "WholeFile: the folder of" << target << "could not be synced";
        return errorOf(error);
    }
    return WholeFile::NoError;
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
    from.fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (from.fd < 0 || ::fstat(from.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        qWarning().noquote() << "WholeFile: cannot read" << source;
        if (from.fd >= 0)
            ::close(from.fd);
        return SourceUnreadable;
    }
    const Error e = put(from, st.st_size, target, permissions, temporaryName);
    ::close(from.fd);
    return e;
}

bool WholeFile::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL; // a file system without folder syncs
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}
