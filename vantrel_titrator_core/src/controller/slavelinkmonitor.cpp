#include "slavelinkmonitor.h"

#include <QDebug>
#include <QTimer>

SlaveLinkMonitor::SlaveLinkMonitor(QObject *parent)
    : QObject(parent)
    , m_silenceTimer(new QTimer(this))
{
    m_silenceTimer->setSingleShot(true);
    m_silenceTimer->setInterval(SilenceLimitMs);
    connect(m_silenceTimer, &QTimer::timeout, this, [this] {
        if (m_polling && m_answered)
            setSilent(true);
    });
}

QString SlaveLinkMonitor::restartMessage()
{
    return tr("The burette and probe controller restarted; the burette was homed.");
}

void SlaveLinkMonitor::answerReceived()
{
    m_answered = true;
    m_silenceTimer->start();
    setSilent(false);
}

void SlaveLinkMonitor::setPolling(bool polling)
{
    if (polling == m_polling)
        return;
    m_polling = polling;
    if (m_polling) {
        m_silenceTimer->start();
    } else {
        m_silenceTimer->stop();
        setSilent(false);
    }
}

void SlaveLinkMonitor::portClosed()
{
    m_silenceTimer->stop();
    if (m_answered && m_polling)
        setSilent(true);
}

void SlaveLinkMonitor::portOpened()
{
    // Silent until the new slave answers; the limit runs from the opening.
    m_silenceTimer->start();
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
