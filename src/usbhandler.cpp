#include "usbhandler.h"

#include "clock.h"

#include <QDebug>
#include <QLocale>

UsbHandler::UsbHandler(QObject *parent)
    : QObject(parent)
{
}

void UsbHandler::onDevInserted()
{
    qDebug() << "USB Storage Available";
}

void UsbHandler::onDevRemoved()
{
    qDebug() << "USB Storage Removed";
}

void UsbHandler::exportToUsb()
{
    m_exportTimeStamp = QLocale::c().toString(Clock::now(), QStringLiteral("MM-dd-yyyy-hh-mm-ss"));
    qDebug().noquote() << "UsbHandler: export time stamp" << m_exportTimeStamp;
}
