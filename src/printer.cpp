/*
 * Sends reports to a serial printer without blocking and tells by signal how the output ended.
 * Attaching opens the port after a delay, and writes are then queued in the port. Its bytesWritten
 * signal and the stall timer follow the queue until it is empty, stuck or cut off by a detach, and
 * these three ends meet in finishOutput().
 */
#include "printer.h"

#include "platformroot.h"

#include <QDebug>
#include <QSerialPort>
#include <QTimer>

Printer::Printer(QObject *parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
    , m_stall(new QTimer(this))
{
    m_port->setPortName(PlatformRoot::path(QStringLiteral("/dev/ttyPOS")));
    m_stall->setSingleShot(true);
    m_stall->setInterval(StallLimitMs);
    connect(m_port, &QSerialPort::bytesWritten, this, &Printer::bytesWritten);
    connect(m_stall, &QTimer::timeout, this, &Printer::stalled);
}

Printer::~Printer()
{
    if (m_port->isOpen())
        m_port->close();
}

void Printer::printerAttached()
{
    QTimer::singleShot(500, this, &Printer::openPort);
}

void Printer::printerDetached()
{
    m_ready = false;
    // Taken before the close: isPrinting() is false for a closed port, and the lost output would
    // go unreported.
    const bool pending = isPrinting();
    if (m_port->isOpen())
        m_port->close();
    qDebug() << "POS: Printer Port Closed";
    if (pending)
        finishOutput(false);
}

void Printer::openPort()
{
    if (m_port->isOpen()) {
        m_port->close();
        qDebug() << "POS: Closing already opened port";
    }
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (m_port->open(QIODevice::ReadWrite)) {
        writeBytes(m_initSequence);
        m_ready = true;
        qDebug() << "POS: Printer Port Opened";
    } else {
        // A printer that cannot be opened is not ready, whatever it was before.
        m_ready = false;
        qWarning().noquote() << "POS: Failed to open" << m_port->errorString();
    }
}

bool Printer::writeBytes(const QByteArray &bytes)
{
    if (!m_port->isOpen()) {
        qWarning() << "POS: Write failed, port not open";
        return false;
    }
    // The bytes are only queued here, so true means accepted, not printed.
    const qint64 written = m_port->write(bytes);
    // A running timer is left alone; otherwise further writes to a stuck printer would keep
    // putting off the limit.
    if (m_port->bytesToWrite() > 0 && !m_stall->isActive())
        m_stall->start();
    return written == bytes.size();
}

bool Printer::isPrinting() const
{
    return m_port->isOpen() && m_port->bytesToWrite() > 0;
}

void Printer::bytesWritten()
{
    if (m_port->bytesToWrite() > 0) {
        m_stall->start();   // it moves: the limit counts from now
        return;
    }
    finishOutput(true);
}

void Printer::stalled()
{
    // The queue may have emptied or the port closed by the time the timeout is handled.
    if (!isPrinting())
        return;
    qWarning() << "POS: the printer took nothing for" << StallLimitMs << "ms;" << m_port->bytesToWrite()
               << "bytes dropped";
    // What is left is not printed later, in the middle of another report.
    m_port->clear(QSerialPort::Output);
    finishOutput(false);
}

void Printer::finishOutput(bool ok)
{
    // Stopped before the signals go out, so that a slot which starts the next output keeps the
    // timer it starts.
    m_stall->stop();
    emit outputFinished(ok);
    if (ok)
        emit printCompleted();
}

bool Printer::write(const QString &text)
{
    return writeBytes(text.toLocal8Bit());
}

bool Printer::printReport(const QString &text)
{
    if (!m_ready) {
        qWarning() << "POS: Report failed, printer not initialized.";
        return false;
    }
    // Two separate statements, so the end sequence is tried even when the body fails; joining the
    // calls with && would skip it.
    const bool body = write(text);
    const bool feed = writeBytes(m_reportEndSequence);
    return body && feed;
}
