/*
 * Opens folders and their entries by descriptor and then works relative to that descriptor, so
 * that what was judged is what gets used. Whether a folder is on the stick is settled after the
 * open: realPath() asks the kernel where the descriptor lies, and isOnStick() compares that with
 * the resolved mount point. entryNames() feeds regularFiles(), which opens each match through
 * entry(); on the stick, makePath() repeats open and judge at each level on its way down. A
 * descriptor of -1 means closed, and ownership passes on by moving.
 */
#include "folderhandle.h"

#include "filenames.h"
#include "platformroot.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void(const QString &)> &hook()
{
    static std::function<void(const QString &)> h;
    return h;
}

std::function<bool(const QString &)> &syncHook()
{
    static std::function<bool(const QString &)> h;
    return h;
}

// Other names could take openat or unlinkat out of the folder: ".." names the parent, and "a/b"
// walks through a, which may be a link.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
}

// The mount point as written, and where it leads (in a sandbox it is a link to the stick's folder).
QString mountPoint()
{
    return QDir::cleanPath(PlatformRoot::usbMountPoint());
}

// Empty when the mount point is a link that leads nowhere; isAtOrBelow() answers false for an
// empty base, so no folder is on the stick then.
QString mountPointResolved()
{
    return FileNames::resolvedPath(PlatformRoot::usbMountPoint());
}

} // namespace

// --- entries -----------------------------------------------------------------------------

FolderHandle::Entry::Entry(Entry &&other) noexcept
    : m_fd(other.m_fd)
    , m_kind(other.m_kind)
    , m_size(other.m_size)
{
    other.m_fd = -1;
}

FolderHandle::Entry &FolderHandle::Entry::operator=(Entry &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_kind = other.m_kind;
        m_size = other.m_size;
        other.m_fd = -1;
    }
    return *this;
}

FolderHandle::Entry::~Entry()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderHandle::Entry::read(QByteArray *bytes, qint64 maxBytes) const
{
    bytes->clear();
    if (m_fd < 0 || m_kind != Regular)
        return false;
    bytes->reserve(static_cast<int>(qMin(m_size, maxBytes) + 1));
    char block[64 * 1024];
    for (;;) {
        // The file may have grown since it was judged: never more than one byte past the bound.
        const qint64 want = qMin<qint64>(sizeof block, maxBytes + 1 - bytes->size());
        // Read at an explicit offset, so the descriptor's own offset stays put and a second read()
        // starts from the beginning again. With maxBytes 10, a file of 10 bytes gives 10, then 0,
        // and succeeds; one of 11 gives 11 and is refused.
        const ssize_t n = ::pread(m_fd, block, static_cast<size_t>(want), bytes->size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || bytes->size() + n > maxBytes) {
            bytes->clear();
            return false;
        }
        if (n == 0)
            return true;
        bytes->append(block, static_cast<int>(n));
    }
}

// --- the folder ----------------------------------------------------------------------------

FolderHandle::FolderHandle(const QString &path)
    : m_path(QDir::cleanPath(path))
{
    beforeOpen(m_path);
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept
    : m_fd(other.m_fd)
    , m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

FolderHandle::~FolderHandle()
{
    close();
}

void FolderHandle::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // The number may soon belong to another file, so a second close must not find it here.
    m_fd = -1;
}

QString FolderHandle::realPath() const
{
    if (m_fd < 0)
        return QString();
    // What the descriptor names now, not what the path leads to.
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_fd);
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return QString();
    const QString real = QFile::decodeName(QByteArray(target, static_cast<int>(n)));
    // A folder removed since it was opened is nowhere.
    return real.startsWith(QLatin1Char('/')) && !real.endsWith(QLatin1String(" (deleted)")) ? real : QString();
}

// A folder that is not open has an empty real path and so is not on the stick; leadsOffStick() is
// then true if its path names the stick.
bool FolderHandle::isOnStick() const
{
    return FileNames::isAtOrBelow(realPath(), mountPointResolved());
}

bool FolderHandle::namesStickPath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    // With /s/media/usb linked to /t/stick, both /s/media/usb/a and /t/stick/a name a place on the
    // stick.
    return FileNames::isAtOrBelow(clean, mountPoint()) || FileNames::isAtOrBelow(clean, mountPointResolved());
}

QList<QByteArray> FolderHandle::entryNames() const
{
    QList<QByteArray> names;
    if (m_fd < 0)
        return names;
    // A listing of its own (the descriptor's offset is shared with the copy).
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    // closedir() closes the descriptor that fdopendir() was given, so it gets the copy and m_fd
    // stays open.
    DIR *dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    return names;
}

QStringList FolderHandle::regularFiles(const QStringList &patterns) const
{
    // The expressions are anchored and mind case: *.csv takes a.csv but not a.csv.bak or A.CSV.
    // Without patterns no name matches and the list is empty.
    QVector<QRegularExpression> matchers;
    for (const QString &pattern : patterns)
        matchers << QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern));
    QStringList names;
    for (const QByteArray &raw : entryNames()) {
        const QString name = QString::fromUtf8(raw);
        // Bytes that are not valid UTF-8 do not survive the way to QString and back, so such a
        // name could not be opened again from the list.
        if (name.toUtf8() != raw
            || std::none_of(matchers.cbegin(), matchers.cend(),
                            [&name](const QRegularExpression &m) { return m.match(name).hasMatch(); }))
            continue;
        if (entry(name).kind() == Entry::Regular)
            names << name;
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

FolderHandle::Entry FolderHandle::entry(const QString &name) const
{
    Entry e;
    if (m_fd < 0 || !isPlainName(name))
        return e;
    beforeOpen(m_path + QLatin1Char('/') + name);
    // Not blocking on a FIFO, never a controlling terminal; a link is not opened at all.
    const int fd = ::openat(m_fd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // O_NOFOLLOW makes the open of a link fail with ELOOP; a refusal such as EACCES ends as
        // Other, not as Missing.
        e.m_kind = errno == ELOOP ? Entry::Link : errno == ENOENT ? Entry::Missing : Entry::Other;
        return e;
    }
    struct stat st {};
    // A folder or a FIFO can be opened for reading too, so it takes fstat to tell them from files.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        e.m_kind = Entry::Other;
        return e;
    }
    e.m_fd = fd;
    e.m_kind = Entry::Regular;
    e.m_size = st.st_size;
    return e;
}

bool FolderHandle::removeFile(const QString &name) const
{
    if (m_fd < 0 || !isPlainName(name))
        return false;
    const QByteArray raw = QFile::encodeName(name);
    struct stat st {};
    if (::fstatat(m_fd, raw.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    // (Swapped for a link meanwhile, the link itself would go: unlinkat never follows one.)
    return ::unlinkat(m_fd, raw.constData(), 0) == 0;
}

bool FolderHandle::sync() const
{
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    if (syncHook() && !syncHook()(m_path)) {
        errno = EIO;
        return false;
    }
    return ::fsync(m_fd) == 0 || errno == EINVAL;
}

bool FolderHandle::makePath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!namesStickPath(clean))
        return QDir().mkpath(clean);
    // The base is the spelling the path itself uses, so that cutting base.size() characters fits:
    // /media/usb/a/b less 10 characters leaves /a/b, thus a, then b. The mount point is not made
    // here: it must open and lie on the stick.
    const QString base = FileNames::isAtOrBelow(clean, mountPoint()) ? mountPoint() : mountPointResolved();
    FolderHandle current(base);
    if (!current.isOpen() || !current.isOnStick())
        return false;
    const QStringList parts = clean.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!isPlainName(part))
            return false;
        const QByteArray raw = QFile::encodeName(part);
        const QString childPath = current.m_path + QLatin1Char('/') + part;
        FolderHandle next;
        next.m_path = childPath;
        beforeOpen(childPath);
        // An existing link to a folder is followed here and accepted if the check below finds it
        // still on the stick. One that leads nowhere gives ENOENT, then EEXIST from mkdirat, and
        // fails at the second open.
        next.m_fd = ::openat(current.m_fd, raw.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next.m_fd < 0 && errno == ENOENT) {
            // Made inside the folder judged to be on the stick; a link of that name (one that
            // leads nowhere included) is not made through.
            if (::mkdirat(current.m_fd, raw.constData(), 0777) != 0 && errno != EEXIST)
                return false;
            next.m_fd = ::openat(current.m_fd, raw.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (!next.isOpen() || !next.isOnStick())
            return false;
        // Closes the parent; the next part is opened or made relative to the child just judged.
        current = std::move(next);
    }
    return true;
}

void FolderHandle::setBeforeOpenForTests(std::function<void(const QString &)> h)
{
    hook() = std::move(h);
}

void FolderHandle::setSyncForTests(std::function<bool(const QString &)> sync)
{
    syncHook() = std::move(sync);
}

void FolderHandle::beforeOpen(const QString &path)
{
    if (hook())
        hook()(path);
}
