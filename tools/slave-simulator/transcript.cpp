/*
 * Appends tab-separated lines to a log file and flushes after each one, so lines already written
 * can be read while the program runs or after it crashes.
 */
#include "transcript.h"

#include <QDir>
#include <QFileInfo>

bool Transcript::open(const QString &path, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, m_file.errorString());
        return false;
    }
    m_file.write("# vantrel_slave_sim transcript: ms since start, RX command, TX answer, CT control, EV event\n");
    m_file.flush();
    return true;
}

void Transcript::write(qint64 elapsedMs, const QString &kind, const QString &text)
{
    // Until open() has succeeded, lines are dropped without an error.
    if (!m_file.isOpen())
        return;
    m_file.write(QStringLiteral("%1\t%2\t%3\n").arg(elapsedMs).arg(kind, text).toUtf8());
    m_file.flush();
}
