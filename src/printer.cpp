#include "printer.h"

#include "platformroot.h"

#include <QDebug>
#include <QSerialPort>
#include <QTimer>

Printer::Printer(QObject *parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    m_port->setPortName(PlatformRoot::path(QStringLiteral("/dev/ttyPOS")));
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
    if (m_port->isOpen())
        m_port->close();
    qDebug() << "POS: Printer Port Closed";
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
    const qint64 written = m_port->write(bytes);
    m_port->flush();
    if (!bytes.isEmpty())
        m_port->waitForBytesWritten(2000);
    return written == bytes.size();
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
    const bool body = write(text);
    const bool feed = writeBytes(m_reportEndSequence);
    return body && feed;
}
