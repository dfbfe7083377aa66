/*
 * Answers line commands on a Unix stream socket from inside the Qt event loop, and holds the
 * client call that sends one such command. Notifiers on non-blocking descriptors drive the server
 * side: connections are accepted, their bytes gathered per descriptor in m_clients, and each
 * complete line handed to the handler, whose return value is written back at once. The client
 * side, send(), is static, blocks its caller and shares only the address building with the server.
 */
#include "controlchannel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool makeAddress(const QString &path, sockaddr_un *addr, QString *error)
{
    const QByteArray bytes = path.toLocal8Bit();
    std::memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    // The path needs room for a closing NUL: with a 108-byte sun_path, 107 bytes still fit. The
    // memset above supplies that NUL, as memcpy copies the path alone.
    if (bytes.size() >= int(sizeof(addr->sun_path))) {
        *error = QStringLiteral("socket path too long: %1").arg(path);
        return false;
    }
    std::memcpy(addr->sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

} // namespace

ControlChannel::ControlChannel(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

ControlChannel::~ControlChannel()
{
    close();
}

bool ControlChannel::listen(const QString &path, QString *error)
{
    sockaddr_un addr;
    if (!makeAddress(path, &addr, error))
        return false;
    // A socket file left by a process that ended without close() would make bind() fail.
    QFile::remove(path);
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0
        || ::listen(m_listener, 8) != 0) {
        *error = QStringLiteral("cannot listen on %1: %2").arg(path, strerror(errno));
        return false;
    }
    // Kept only once listening works, so that close() removes no path after a failed listen().
    m_path = path;
    m_listenNotifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &ControlChannel::acceptClient);
    return true;
}

void ControlChannel::close()
{
    // A copy of the keys, since dropClient() erases from m_clients during the loop.
    const QList<int> fds = m_clients.keys();
    for (int fd : fds)
        dropClient(fd);
    delete m_listenNotifier;
    m_listenNotifier = nullptr;
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
}

void ControlChannel::acceptClient()
{
    // One wake-up may stand for several connections; the non-blocking listener ends the loop when
    // none is left.
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        Client client;
        client.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(client.notifier, &QSocketNotifier::activated, this, [this, fd] { readClient(fd); });
        m_clients.insert(fd, client);
    }
}

void ControlChannel::readClient(int fd)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            dropClient(fd);
            return;
        }
        // EAGAIN or EINTR: the lines gathered so far are handled, and the notifier fires again if
        // more bytes wait.
        if (n < 0)
            break;
        m_clients[fd].input.append(buffer, int(n));
    }
    QByteArray &input = m_clients[fd].input;
    int end;
    // A read may end inside a line or hold several: "ping", a line end and "sta" answer the ping
    // and keep "sta" for the next read.
    while ((end = input.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(input.left(end)).trimmed();
        input.remove(0, end + 1);
        const QByteArray reply = (m_handler(line) + QLatin1Char('\n')).toUtf8();
        // Replies are short; a client that does not read them loses them.
        if (::write(fd, reply.constData(), size_t(reply.size())) < 0) {
            dropClient(fd);
            return;
        }
    }
    if (input.size() > 65536)
        dropClient(fd);
}

void ControlChannel::dropClient(int fd)
{
    auto it = m_clients.find(fd);
    if (it == m_clients.end())
        return;
    // Notifier and entry go before the descriptor is closed: the kernel may give the same number
    // to the next client.
    delete it->notifier;
    m_clients.erase(it);
    ::close(fd);
}

QString ControlChannel::send(const QString &path, const QString &command, int timeoutMs, QString *error)
{
    sockaddr_un addr;
    if (!makeAddress(path, &addr, error))
        return QString();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        *error = QStringLiteral("no simulator at %1: %2").arg(path, strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return QString();
    }
    const QByteArray line = command.toUtf8() + '\n';
    if (::write(fd, line.constData(), size_t(line.size())) != line.size()) {
        *error = QStringLiteral("cannot send to %1").arg(path);
        ::close(fd);
        return QString();
    }
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    while (!reply.contains('\n')) {
        // timeoutMs covers the whole wait for the reply, not each read: of 3000 ms, 1200 spent
        // leave 1800 for the next poll().
        const int left = timeoutMs - int(timer.elapsed());
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, left) <= 0)
            break;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n <= 0)
            break;
        reply.append(buffer, int(n));
    }
    ::close(fd);
    if (!reply.contains('\n')) {
        *error = QStringLiteral("no reply from %1").arg(path);
        return QString();
    }
    return QString::fromUtf8(reply.left(reply.indexOf('\n')));
}
