#include "usbhandler.h"

#include "clock.h"

#include <QDebug>
#include <QDir>
#include <QFile>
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

bool UsbHandler::copyFolder(const QString &source, const QString &target, bool overwrite)
{
    QDir from(source);
    QDir to(target);
    if (!to.exists() && !QDir().mkdir(to.absolutePath()))
        return false;
    const QFileInfoList entries = from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &e : entries) {
        const QString dest = to.filePath(e.fileName());
        if (e.isDir() && !e.isSymLink()) {
            if (!copyFolder(e.absoluteFilePath(), dest, overwrite))
                return false;
            continue;
        }
        if (overwrite && QFileInfo::exists(dest))
            QFile::remove(dest);
        if (!QFile::copy(e.absoluteFilePath(), dest))
            return false;
    }
    return true;
}
