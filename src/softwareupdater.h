#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QProcess;

// Finds application, slave-firmware and system-update files on the USB stick, copies the
// newer application and firmware files (with their signatures) into /var/Vantrel, and on the
// user's word replaces the application or flashes the slave. Every application or firmware
// file needs a valid detached signature; a system-update package only asks for a reboot, the
// boot-time loader installs it. Reports through the resource manager's status properties.
class SoftwareUpdater : public QObject
{
    Q_OBJECT
public:
    explicit SoftwareUpdater(QObject *parent = nullptr);

    // Version rules of the update file names.
    static QString firmwareFileVersion(const QString &name);
    static QString normalizeVersion(const QString &text);
    static bool isNewerVersion(const QString &a, const QString &b);
    bool isFirmwareFileNewer(const QString &name) const;
    static bool isApplicationFileNewer(const QString &name);

    QString getCurrentOstreeHash() const;
    bool rebootRequired() const { return m_rebootRequired; }
    QString appUpdateFile() const { return m_appUpdateFile; }
    QString firmwareUpdateFile() const { return m_firmwareUpdateFile; }

signals:
    void softwareUpdateCompleted(QVariant successful);

public slots:
    void checkUSBForUpdates();
    void updateFilesCopied(int copyResult);
    void updateSoftware();
    void checkForFirmwareUpdate();
    void updateFirmwareStatusUpdate();
    void updateFirmwareFinished(int result);
    void updateSystemFinished(bool success);

private:
    void copyUpdateFiles();
    bool installApplication();
    void flashFirmware();
    // The copy in the work folder and its signature beside it are sound.
    bool copyIsSigned(const QString &name) const;
    void refuse(const QString name);

    QStringList m_filesToCopy;
    QProcess *m_copyProcess = nullptr;
    QString m_appUpdateFile;
    QString m_firmwareUpdateFile;
    QProcess *m_firmwareProcess = nullptr;
    QDir m_workDir;
    bool m_rebootRequired = false;
};
