#include "loader.h"

#include "platformroot.h"
#include "resourcemanager.h"
#include "scriptrunner.h"
#include "softwareupdater.h"
#include "usb.h"
#include "usbdisk.h"

#include <QDebug>
#include <QFile>
#include <QPointer>

QString loaderVersion()
{
    return QStringLiteral("V1.1.3");
}

Loader *Loader::loaderPtr()
{
    static Loader *instance = new Loader;
    return instance;
}

Loader::Loader(QObject *parent)
    : QObject(parent)
{
    m_resourceManager = ResourceManager::rmPtr();
    m_scriptRunner = ScriptRunner::srPtr();
    connect(m_resourceManager, &ResourceManager::versionStatusQmlChanged, this, &Loader::statusPassthrough);
    connect(m_resourceManager, &ResourceManager::versionProgressQmlChanged, this, &Loader::updateProgressBarChanged);
    connect(m_resourceManager, &ResourceManager::usbIsReadyChanged, this, &Loader::usbStateChanged);
    connect(m_resourceManager->m_usb, &USB::usbDiskDetached, this, &Loader::usbStateChanged);
    connect(m_resourceManager, &ResourceManager::statusUpdate, this, &Loader::statusUpdate);
    connect(m_resourceManager, &ResourceManager::detailedStatusUpdate, this, &Loader::detailedStatusUpdate);
    connect(m_resourceManager, &ResourceManager::softwareUpdateCompleted, this, &Loader::softwareUpdateCompleted);
}

void Loader::updatesAvailable(QObject *context, std::function<void(bool)> answer)
{
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    auto reply = [guard, hasContext, answer](bool found) {
        if (!hasContext || guard)
            answer(found);
    };
    m_resourceManager->m_usbDisk->afterPending(this, [this, reply]() {
        if (!m_resourceManager->usbIsReady()) {
            reply(false);
            return;
        }
        m_resourceManager->updatesAvailable(reply);
    });
}

bool Loader::updateSystem()
{
    m_resourceManager->updateSoftware();
    return false;
}

void Loader::exitLoader()
{
    m_scriptRunner->runStartupScripts();
}

QString Loader::getReadme()
{
    return m_resourceManager->m_softwareUpdater->readmeText();
}

QString Loader::currentVersion() const
{
    return m_resourceManager->m_softwareUpdater->currentVersion();
}

QString Loader::availableVersion() const
{
    return m_resourceManager->m_softwareUpdater->availableVersion();
}

void Loader::askCurrentOstreeHash(QObject *context, std::function<void(const QString &)> answer)
{
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    m_resourceManager->m_softwareUpdater->askCurrentOstreeHash([guard, hasContext, answer](const QString &hash) {
        if (!hasContext || guard)
            answer(hash);
    });
}

QList<QByteArray> Loader::availableSuperblocks() const
{
    return m_resourceManager->m_softwareUpdater->superblocks();
}

bool Loader::deleteDatabase()
{
    const QString db = PlatformRoot::databaseFile();
    const QString kept = db + QStringLiteral(".bak");
    if (!QFile::exists(db)) {
        qWarning().noquote() << "Developer tools: no database to remove at" << db;
        return true;
    }
    // One kept copy: the previous one gives way.
    if (QFile::exists(kept) && !QFile::remove(kept)) {
        qWarning().noquote() << "Developer tools: could not replace the kept copy" << kept;
        return false;
    }
    const bool moved = QFile::rename(db, kept);
    if (moved)
        qWarning().noquote() << "Developer tools: the system database was moved aside to" << kept;
    else
        qWarning().noquote() << "Developer tools: could not move the system database aside";
    return moved;
}

void Loader::statusPassthrough()
{
    emit statusUpdate(m_resourceManager->versionStatusQml());
}

void Loader::updateProgressBarChanged()
{
    emit progressBarChanged(m_resourceManager->versionProgressQml());
}

void Loader::usbStateChanged()
{
    if (m_resourceManager->m_softwareUpdater->superblocksExtracted())
        return;
    if (m_resourceManager->usbIsReady())
        emit statusUpdate(QStringLiteral("Thank you."));
    else
        emit statusUpdate(QStringLiteral("USB Removed.  Please reinsert to continue."));
}

void Loader::UpdateCompletedSlot(bool status)
{
    emit softwareUpdateCompleted(status);
}
