#include "usbhandler.h"

#include "clock.h"
#include "folderhandle.h"
#include "wholefile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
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
    // Made inside folders judged to be on the stick when the target is there.
    if (!to.exists() && !FolderHandle::makePath(to.absolutePath()))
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
        // Without overwrite a file of that name ends the copy; with it, the new file replaces
        // the old one in one step. Each file lands whole or not at all.
        if (!overwrite && QFileInfo::exists(dest))
            return false;
        if (WholeFile::copy(e.absoluteFilePath(), dest) != WholeFile::NoError)
            return false;
    }
    return true;
}
