#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QSqlRecord;

// One point of an electrode calibration, stored as a row of calibrationCycleTable that refers
// to its calibration's row in calibrationTable by calibrationID. The data manager's live point
// (context "calibrationCycleModel") is one of these; so are the accepted points of a
// calibration and the snapshot points of the logs.
class CalibrationCycleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp WRITE setTimestamp NOTIFY valueChanged)
    Q_PROPERTY(float voltage READ voltage WRITE setVoltage NOTIFY valueChanged)
    Q_PROPERTY(float volume READ volume WRITE setVolume NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(float calValue READ calValue WRITE setCalValue NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int cycleNo READ cycleNo WRITE setCycleNo NOTIFY valueChanged)
    Q_PROPERTY(float offset READ offset WRITE setOffset NOTIFY valueChanged)
    Q_PROPERTY(QString temperatureMode READ temperatureMode WRITE setTemperatureMode NOTIFY valueChanged)
    Q_PROPERTY(int resolution READ resolution WRITE setResolution NOTIFY valueChanged)
    Q_PROPERTY(float buffer READ buffer WRITE setBuffer NOTIFY valueChanged)

public:
    static const int UnstoredId = 10001;
    static const QStringList noMigrateList;

    explicit CalibrationCycleModel(QObject *parent = nullptr);

    int id() const { return m_id; }
    // Whether the point refers to a stored row (stored here or loaded).
    bool isStored() const { return m_stored; }
    QString timestamp() const { return m_timestamp; }
    QString temperatureMode() const { return m_temperatureMode; }
    float voltage() const { return m_voltage; }
    float volume() const { return m_volume; }
    float slope() const { return m_slope; }
    float calValue() const { return m_calValue; }
    float spareValue() const { return m_spareValue; }
    float buffer() const { return m_buffer; }
    float temperature() const { return m_temperature; }
    float offset() const { return m_offset; }
    int cycleNo() const { return m_cycleNo; }
    int resolution() const { return m_resolution; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }

    // A row id given by a loader: the point then refers to that stored row.
    void setId(int v) { m_id = v; m_stored = true; }
    void setTimestamp(const QString &v) { m_timestamp = v; }
    void setTemperatureMode(const QString &v) { m_temperatureMode = v; }
    void setVoltage(float v) { m_voltage = v; }
    void setVolume(float v) { m_volume = v; }
    void setSlope(float v) { m_slope = v; }
    void setCalValue(float v);            // the one setter that emits valueChanged
    void setSpareValue(float v) { m_spareValue = v; }
    void setBuffer(float v) { m_buffer = v; }
    void setTemperature(float v) { m_temperature = v; }
    void setOffset(float v) { m_offset = v; }
    void setCycleNo(int v) { m_cycleNo = v; }
    void setResolution(int v) { m_resolution = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }

    // Fills the point from a row of "SELECT * FROM calibrationCycleTable" (by position; cycleNo
    // is numbered by the caller). Unreadable numbers load as the defaults, with a debug line.
    void loadFromRecord(const QSqlRecord &row);

    // Creates calibrationCycleTable when missing.
    static bool createTable();
    static bool migrate(const QString &version);

public slots:
    // Stores the point as a new row of the calibration with row id calibrationId. On success
    // id, mcreatedAt and mupdatedAt describe the row; on failure the point is unchanged.
    bool setcalibrationCycleValues(int calibrationId);
    // Sets slope and writes it into the stored row; false (and no row touched) while the
    // point has not been stored.
    bool updateSlopeValue(float val);

signals:
    void valueChanged();

private:
    friend class CalibrationModel;   // puts a point back when its calibration's store is undone

    int m_id = UnstoredId;
    QString m_timestamp;
    QString m_temperatureMode;
    float m_voltage = 0;
    float m_volume = 0;
    float m_slope = 0;
    float m_calValue = 0;
    float m_spareValue = 0;
    float m_buffer = 0;
    float m_temperature = 0;
    float m_offset = 0;
    int m_cycleNo = 0;
    int m_resolution = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    bool m_stored = false;
};
