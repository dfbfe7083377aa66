/*
 * Starts the simulator as a child process, talks to it over its control socket and reads back what
 * it logged. Every transcript query parses the file afresh, and since(), commandsSince() and
 * buretteMotionsSince() each narrow the result of the one before. A mark is therefore an index
 * into the parsed lines, not a line number of the file.
 */
#include "slavesimharness.h"

#include "controlchannel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

SlaveSimHarness::SlaveSimHarness(const QString &root)
    : m_root(root)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

SlaveSimHarness::~SlaveSimHarness()
{
    stop();
}

bool SlaveSimHarness::start(const QStringList &arguments)
{
    QStringList args = {QStringLiteral("--root"), m_root};
    args += arguments;
    m_process.start(QStringLiteral(VANTREL_SLAVE_SIM), args);
    if (!m_process.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        // QFileInfo::exists() follows links, so a dangling device link left by kill() does not
        // count as ready. On a timeout the process keeps running until stop() or the destructor
        // ends it.
        if (QFileInfo::exists(devicePath()) && control(QStringLiteral("ping")) == QLatin1String("OK"))
            return true;
        QThread::msleep(10);
    }
    return false;
}

void SlaveSimHarness::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asked to end first, so that the simulator can clean up; killed only if it is still there
    // after 3 s.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

void SlaveSimHarness::kill()
{
    m_process.kill();
    m_process.waitForFinished(3000);
}

QString SlaveSimHarness::control(const QString &command) const
{
    QString error;
    const QString reply = ControlChannel::send(socketPath(), command, 3000, &error);
    // An empty reply becomes an "ERR" line, so callers can compare the text without a separate
    // failure check.
    return reply.isEmpty() ? QStringLiteral("ERR ") + error : reply;
}

QString SlaveSimHarness::state(const QString &key) const
{
    const QStringList words = control(QStringLiteral("state")).split(QLatin1Char(' '));
    for (const QString &w : words) {
        // The "=" keeps a key from matching a longer one: "content" does not find
        // "content_ul=500". An absent key gives a null string.
        if (w.startsWith(key + QLatin1Char('=')))
            return w.mid(key.size() + 1);
    }
    return QString();
}

QList<SlaveSimHarness::Line> SlaveSimHarness::transcript() const
{
    QList<Line> lines;
    QFile file(transcriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QList<QByteArray> raw = file.readAll().split('\n');
    for (const QByteArray &r : raw) {
        if (r.isEmpty() || r.startsWith('#'))
            continue;
        const QList<QByteArray> parts = r.split('\t');
        if (parts.size() < 3)
            continue;
        // Cut from the raw line, so tabs inside the text survive: for "12\tRX\tBDS 500" the text
        // starts at 2 + 2 + 2 = 6.
        lines.append({parts.at(0).toLongLong(), QString::fromUtf8(parts.at(1)),
                      QString::fromUtf8(r.mid(parts.at(0).size() + parts.at(1).size() + 2))});
    }
    return lines;
}

QList<SlaveSimHarness::Line> SlaveSimHarness::since(int mark, const QString &kind) const
{
    QList<Line> out;
    const QList<Line> all = transcript();
    for (int i = mark; i < all.size(); ++i) {
        if (kind.isEmpty() || all.at(i).kind == kind)
            out.append(all.at(i));
    }
    return out;
}

QStringList SlaveSimHarness::commandsSince(int mark, bool withoutPolls) const
{
    QStringList out;
    const QList<Line> lines = since(mark, QStringLiteral("RX"));
    for (const Line &l : lines) {
        if (withoutPolls && l.text == QLatin1String("MG"))
            continue;
        out.append(l.text);
    }
    return out;
}

QStringList SlaveSimHarness::buretteMotionsSince(int mark) const
{
    QStringList motions;
    for (const QString &c : commandsSince(mark)) {
        if (c.startsWith(QLatin1String("BDS")) || c == QLatin1String("BES") || c == QLatin1String("BHS")
            || c == QLatin1String("SH"))
            motions << c;
    }
    return motions;
}
