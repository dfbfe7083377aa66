/*
 * Declares a record object whose properties mirror the columns of its table, for use from QML and
 * C++. Setters change memory alone; a slot call is what moves the values into the database.
 * Migration and dropping are static because they concern the table and need no record.
 */
#pragma once

#include "vantrel_release.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

// One direct-measure record, a row of directMeasureTable. The one object the data manager
// holds loads the first row at start-up, or writes a placeholder row into an empty table.
class DirectMeasureModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString timestamp READ timestamp WRITE setTimestamp NOTIFY valueChanged)
    Q_PROPERTY(float voltage READ voltage WRITE setVoltage NOTIFY valueChanged)
    Q_PROPERTY(float volume READ volume WRITE setVolume NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(int methodId READ methodId WRITE setMethodId NOTIFY valueChanged)
    Q_PROPERTY(int titrationCycleId READ titrationCycleId WRITE setTitrationCycleId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)

public:
    explicit DirectMeasureModel(QObject *parent = nullptr);

    // True for a version in noMigrateList, false for one that is not in it.
    static bool migrate(const QString &version);
    // Its contents depend on a build switch tested in the source file.
    static const QStringList noMigrateList;
    static bool dropTable();

    int id() const { return m_id; }
    QString timestamp() const { return m_timestamp; }
    float voltage() const { return m_voltage; }
    float volume() const { return m_volume; }
    float slope() const { return m_slope; }
    int methodId() const { return m_methodId; }
    int titrationCycleId() const { return m_titrationCycleId; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }

    // Set a new id before setDirectMeasureValue, or the insert meets the primary key of the row
    // already loaded.
    void setId(int v) { m_id = v; }
    void setTimestamp(const QString &v) { m_timestamp = v; }
    void setVoltage(float v) { m_voltage = v; }
    void setVolume(float v) { m_volume = v; }
    void setSlope(float v) { m_slope = v; }
    void setMethodId(int v) { m_methodId = v; }
    void setTitrationCycleId(int v) { m_titrationCycleId = v; }
    // An assigned value lasts only until setDirectMeasureValue, which overwrites both dates with
    // the current time.
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }

signals:
    void valueChanged();

public slots:
    // The constructor calls this as well. A further call does not recreate an existing table, but
    // it reloads the fields from a stored row and so discards unsaved changes.
    void createDirectMeasureTable();
    void setDirectMeasureValue();

private:
    // Binds the members as they stand, so the dates must be set beforehand.
    void insertRow();

    // The zero does not reach the table at start-up: the id is loaded or drawn before the first
    // insert.
    int m_id = 0;
    QString m_timestamp;
    float m_voltage = 0;
    float m_volume = 0;
    float m_slope = 0;
    int m_methodId = 0;
    int m_titrationCycleId = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
};
