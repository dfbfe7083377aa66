#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

// The instrument's identity and versions: table systemInfo. Each row records the versions and
// identity at one time; the newest row by timestamp is the current one. The object holds that
// row; setters that change a value save it back into the held row.
class SysInfoModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dbVersion READ dbVersion NOTIFY valueChanged)
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY valueChanged)
    Q_PROPERTY(QString mspVersion READ mspVersion NOTIFY valueChanged)
    Q_PROPERTY(QString kernelVersion READ kernelVersion NOTIFY valueChanged)
    Q_PROPERTY(QString osTreeHash READ osTreeHash NOTIFY valueChanged)
    Q_PROPERTY(QString mfgSerialNum READ mfgSerialNum NOTIFY valueChanged)
    Q_PROPERTY(QString productType READ productType NOTIFY valueChanged)
    Q_PROPERTY(QDateTime timestamp READ timestamp NOTIFY valueChanged)
public:
    // The database version of the running release, and the application version.
    static const QString currentDatabaseVersion;
    static const QString currentAppVersion;
    static const QStringList noMigrateList;
    static bool migrate(const QString &version);

    // The stored database version of the newest row. hasTable tells whether a systemInfo table
    // exists at all (a new database has none); readable is false when the file cannot be read.
    static QString storedDatabaseVersion(bool *hasTable = nullptr, bool *readable = nullptr);

    explicit SysInfoModel(QObject *parent = nullptr);

    // Creates the table when missing and loads the newest row (no row: the held values stay).
    bool load();
    // Writes the held values as a new row stamped now, recording the running versions; the
    // held row becomes that row.
    bool recordNewRow();

    int id() const { return m_id; }
    QString dbVersion() const { return m_dbVersion; }
    QString appVersion() const { return m_appVersion; }
    QString mspVersion() const { return m_mspVersion; }
    QString kernelVersion() const { return m_kernelVersion; }
    QString osTreeHash() const { return m_osTreeHash; }
    QString mfgSerialNum() const { return m_mfgSerialNum; }
    QString productType() const { return m_productType; }
    QDateTime timestamp() const { return m_timestamp; }

    // A different text is stored and saved into the held row; an equal text does nothing.
    void setMspVersion(const QString &version);
    void setMfgSerialNum(const QString &serial);
    void setOsTreeHash(const QString &hash);
    void setKernelVersion(const QString &version);
    void setProductType(const QString &type);

    // Takes the identity (slave version, serial number, product type, OS hash) of another
    // object, without saving: a rebuilt database keeps the instrument's identity.
    void copyIdentityFrom(const SysInfoModel &other);

    static bool createTable();

signals:
    void valueChanged();

private:
    bool save();
    void setAndSave(QString &field, const QString &value);

    int m_id = -1;
    QString m_dbVersion;
    QString m_appVersion;
    QString m_mspVersion;
    QString m_kernelVersion;
    QString m_osTreeHash;
    QString m_mfgSerialNum;
    QString m_productType;
    QDateTime m_timestamp;
};
