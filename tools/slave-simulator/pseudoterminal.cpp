/*
 * Creates a pty, links its slave side under a given path and moves bytes between the master side
 * and Qt signals. Incoming bytes go out through received in whatever pieces the kernel hands over.
 * Outgoing bytes pass through m_pending, which drain() empties as far as the kernel accepts and a
 * 10 ms timer retries. close() must come before another open(), which overwrites the descriptors.
 */
#include "pseudoterminal.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal(QObject *parent)
    : QObject(parent)
    , m_retry(new QTimer(this))
{
    m_retry->setInterval(10);
    connect(m_retry, &QTimer::timeout, this, &PseudoTerminal::drain);
}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(const QString &linkPath, QString *error)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        *error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(strerror(errno));
        return false;
    }
    m_slaveName = QString::fromLocal8Bit(ptsname(m_master));
    m_slave = ::open(m_slaveName.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(m_slaveName, strerror(errno));
        return false;
    }
    termios tio;
    if (tcgetattr(m_slave, &tio) == 0) {
        cfmakeraw(&tio);
        cfsetispeed(&tio, B115200);
        cfsetospeed(&tio, B115200);
        tcsetattr(m_slave, TCSANOW, &tio);
    }
    // readMaster() loops until nothing is left and drain() until nothing is accepted; on a
    // blocking master either would stop the event loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);

    QFile::remove(linkPath);
    if (::symlink(m_slaveName.toLocal8Bit().constData(), linkPath.toLocal8Bit().constData()) != 0) {
        *error = QStringLiteral("cannot link %1: %2").arg(linkPath, strerror(errno));
        return false;
    }
    // Set after the link exists, so that close() removes only a link made here.
    m_linkPath = linkPath;
    // A serial port opened exclusively and never closed (the application crashed) would stay
    // exclusive while our own descriptor keeps the line open: release it now and then, so
    // that a restarted application can open it again.
    auto *release = new QTimer(this);
    // The timer goes on after close(), when there is no descriptor, hence the test.
    connect(release, &QTimer::timeout, this, [this] {
        if (m_slave >= 0)
            ::ioctl(m_slave, TIOCNXCL);
    });
    release->start(1000);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PseudoTerminal::readMaster);
    return true;
}

void PseudoTerminal::close()
{
    // The link goes first, so that nobody finds a line that is being closed.
    if (!m_linkPath.isEmpty()) {
        QFile::remove(m_linkPath);
        m_linkPath.clear();
    }
    delete m_notifier;
    m_notifier = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void PseudoTerminal::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof(buffer));
        if (n > 0) {
            emit received(QByteArray(buffer, int(n)));
            continue;
        }
        break; // EAGAIN: all read; EIO cannot happen while our own slave descriptor is open
    }
}

void PseudoTerminal::write(const QByteArray &bytes)
{
    constexpr int MaxPending = 1 << 20; // nobody has read for a long time: keep the newest
    m_pending.append(bytes);
    // The cut ignores line ends, so the first line kept may lack its beginning: 1048000 bytes
    // waiting plus 1000 new are 424 over, and the oldest 424 go.
    if (m_pending.size() > MaxPending)
        m_pending.remove(0, m_pending.size() - MaxPending);
    drain();
}

void PseudoTerminal::drain()
{
    while (!m_pending.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n <= 0)
            break;
        // The kernel may take only part: of 10000 bytes with 4096 taken, 5904 wait for the next
        // turn.
        m_pending.remove(0, int(n));
    }
    if (m_pending.isEmpty())
        m_retry->stop();
    else if (!m_retry->isActive())
        m_retry->start();
}
