#include "slavelinkmonitor.h"

#include <QDebug>

SlaveLinkMonitor::SlaveLinkMonitor(QObject *parent)
    : QObject(parent)
{
    m_sinceAnswer.start();
}

QString SlaveLinkMonitor::restartMessage()
{
    return tr("The burette and probe controller restarted; the burette was homed.");
}

void SlaveLinkMonitor::answerReceived()
{
    m_answered = true;
    m_sinceAnswer.restart();
    m_unansweredPolls = 0;
    setSilent(false);
}

void SlaveLinkMonitor::pollSent()
{
    ++m_unansweredPolls;
    if (m_polling && m_answered && m_unansweredPolls >= MinUnansweredPolls
        && m_sinceAnswer.elapsed() >= SilenceLimitMs)
        setSilent(true);
}

void SlaveLinkMonitor::setPolling(bool polling)
{
    if (polling == m_polling)
        return;
    m_polling = polling;
    m_sinceAnswer.restart();
    m_unansweredPolls = 0;
    if (!m_polling)
        setSilent(false);
}

void SlaveLinkMonitor::portClosed()
{
    if (m_answered && m_polling)
        setSilent(true);
}

void SlaveLinkMonitor::portOpened()
{
    // Silent until the new slave answers; the limit runs from the opening.
    m_sinceAnswer.restart();
    m_unansweredPolls = 0;
    qWarning() << "Slave link: the port opened again - the slave has restarted";
    emit slaveRestarted();
}

void SlaveLinkMonitor::setSilent(bool silent)
{
    if (silent == m_silent)
        return;
    m_silent = silent;
    if (silent)
        qWarning() << "Slave link: no answer from the slave for" << SilenceLimitMs << "ms";
    else
        qInfo() << "Slave link: the slave answers again";
    emit silentChanged(silent);
}
