/*
 * Plays a serial device through a pseudo-terminal: open() creates the pair, makes it raw and puts
 * a symlink where the application looks for its device. The test writes to and reads from the
 * master side; bytes that arrive after an awaited end mark wait in m_pending, which both reading
 * methods share.
 */
#include "ptyline.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtyLine::~PtyLine()
{
    close();
}

bool PtyLine::open(const QString &link)
{
    close();
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return false;
    const QByteArray name = ptsname(m_master);
    // One descriptor of the application side stays open here, so that the application
    // closing its port never hangs the line up.
    m_slave = ::open(name.constData(), O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return false;
    termios t{};
    tcgetattr(m_slave, &t);
    cfmakeraw(&t);
    tcsetattr(m_slave, TCSANOW, &t);
    // received() reads until nothing is left, so the master must not block: an idle line then
    // gives -1 and ends the loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_link = link;
    m_pending.clear();
    QFile::remove(link);
    return QFile::link(QString::fromLocal8Bit(name), link);
}

bool PtyLine::holdOutput(bool hold)
{
    return m_slave >= 0 && tcflow(m_slave, hold ? TCOOFF : TCOON) == 0;
}

void PtyLine::unlink()
{
    if (!m_link.isEmpty())
        QFile::remove(m_link);
}

void PtyLine::close()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

bool PtyLine::send(const QByteArray &bytes)
{
    return m_master >= 0 && ::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

QByteArray PtyLine::received()
{
    char chunk[512];
    ssize_t n;
    while (m_master >= 0 && (n = ::read(m_master, chunk, sizeof chunk)) > 0)
        m_pending.append(chunk, int(n));
    const QByteArray all = m_pending;
    m_pending.clear();
    return all;
}

QByteArray PtyLine::receivedUntil(const QByteArray &end, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray all;
    while (timer.elapsed() < timeoutMs) {
        all += received();
        const int at = all.indexOf(end);
        if (at >= 0) {
            // With `end` "\r", the input "A\rB" returns "A" and leaves "B", which the next
            // received() puts before newly read bytes.
            m_pending = all.mid(at + end.size());
            return all.left(at);
        }
        QTest::qWait(10);
    }
    // The prefix makes a timeout visible in a failed comparison, with the partial input.
    return QByteArray("<timed out> ") + all;
}
