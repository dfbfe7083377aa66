#pragma once

#include <QObject>
#include <QString>

#include <functional>

class USB;
class USBDisk;
class USBHost;
class SoftwareUpdater;

// The loader's process-wide resources: the database connection, the USB objects and the
// software updater, and the status text and progress that the update window shows.
class ResourceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool usbIsReady READ usbIsReady NOTIFY usbIsReadyChanged)
    Q_PROPERTY(bool usbNoError READ usbNoError NOTIFY usbIsReadyChanged)
    Q_PROPERTY(QString versionStatusQml READ versionStatusQml WRITE setVersionStatusQml NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(int versionProgressQml READ versionProgressQml WRITE setVersionProgressQml NOTIFY versionProgressQmlChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(bool systemUpdateAvail READ systemUpdateAvail WRITE setSystemUpdateAvail NOTIFY systemUpdateAvailChanged)
    Q_PROPERTY(bool mspUpdateAvail READ mspUpdateAvail WRITE setMspUpdateAvail NOTIFY mspUpdateAvailChanged)
public:
    static ResourceManager *rmPtr();
    // The machine's IPv4 addresses other than the loopback one, comma-separated.
    static QString ipv4Addresses();

    bool usbIsReady() const;
    bool usbNoError() const;
    QString versionStatusQml() const { return m_versionStatusQml; }
    void setVersionStatusQml(const QString &text);
    int versionProgressQml() const { return m_versionProgressQml; }
    void setVersionProgressQml(int percent);
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &text);
    bool systemUpdateAvail() const { return m_systemUpdateAvail; }
    void setSystemUpdateAvail(bool on) { m_systemUpdateAvail = on; }
    bool mspUpdateAvail() const { return m_mspUpdateAvail; }
    void setMspUpdateAvail(bool on) { m_mspUpdateAvail = on; }

    // Asks the software updater; `answer` comes from the event loop.
    void updatesAvailable(std::function<void(bool)> answer);
    // Both run at once, behind no program of the queue (a stick's mount stuck included); they
    // return at once, a failure is logged.
    void reboot();
    Q_INVOKABLE void restartApp();
    Q_INVOKABLE bool wipeDatabase();

    USB *m_usb = nullptr;
    USBDisk *m_usbDisk = nullptr;
    USBHost *m_usbHost = nullptr;
    SoftwareUpdater *m_softwareUpdater = nullptr;

signals:
    void versionStatusQmlChanged();
    void versionProgressQmlChanged();
    void ipAddressChanged();
    void systemUpdateAvailChanged();
    void mspUpdateAvailChanged();
    void updateInProgressChanged();
    void usbIsReadyChanged();
    void softwareUpdateCompleted(bool successful);
    void statusUpdate(QString message);
    void detailedStatusUpdate(QString message);

public slots:
    void refreshIpAddress();
    void updateSystem() { updateSoftware(); }
    void updateFirmware();
    void updateSoftware();
    QString osVersion();

private:
    explicit ResourceManager(QObject *parent = nullptr);

    QString m_versionStatusQml;
    int m_versionProgressQml = 0;
    QString m_ipAddress;
    QString m_updateButtonStatus;
    bool m_systemUpdateAvail = false;
    bool m_mspUpdateAvail = false;
    bool m_updateInProgress = false;
};
