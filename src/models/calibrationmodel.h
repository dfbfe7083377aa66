#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CalibrationCycleModel;
class QSqlRecord;

// The record of one electrode (or temperature-probe, kind "ATC") calibration, a row of
// calibrationTable; its points are rows of calibrationCycleTable (CalibrationCycleModel).
//
// A record that has not been stored or loaded has no id (0): the by-id update and the
// calibration log refuse it, so that they never touch another calibration's rows.
class CalibrationModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stirSpeed READ stirSpeed WRITE setStirSpeed NOTIFY valueChanged)
    Q_PROPERTY(int calNo READ calNo WRITE setCalNo NOTIFY valueChanged)
    Q_PROPERTY(int id READ id NOTIFY valueChanged)
    Q_PROPERTY(bool isCalibrationRunning READ isCalibrationRunning WRITE setIsCalibrationRunning NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(bool stability READ stability WRITE setStability NOTIFY valueChanged)
    Q_PROPERTY(double avgSlope READ avgSlope WRITE setAvgSlope NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeName READ electrodeName WRITE setElectrodeName NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(QString iseType READ iseType WRITE setIseType NOTIFY valueChanged)
    Q_PROPERTY(QString directMeasureUnit READ directMeasureUnit WRITE setDirectMeasureUnit NOTIFY valueChanged)
    Q_PROPERTY(float resolution READ resolution WRITE setResolution NOTIFY valueChanged)
    Q_PROPERTY(int significantDigits READ significantDigits WRITE setSignificantDigits NOTIFY valueChanged)
    Q_PROPERTY(float avgOffset READ avgOffset WRITE setAvgOffset NOTIFY valueChanged)

public:
    static const QStringList noMigrateList;

    explicit CalibrationModel(QObject *parent = nullptr);

    int id() const { return m_id; }
    // Whether the record refers to a row of calibrationTable (stored here or loaded).
    bool isStored() const { return m_stored; }
    int electrodeSetupId() const { return m_electrodeSetupId; }
    QString electrodeName() const { return m_electrodeName; }
    QString electrodeType() const { return m_electrodeType; }
    QString bufferGroup() const { return m_bufferGroup; }
    float resolution() const { return m_resolution; }
    QString iseType() const { return m_iseType; }
    int significantDigits() const { return m_significantDigits; }
    QString directMeasureUnit() const { return m_directMeasureUnit; }
    int methodId() const { return m_methodId; }
    double avgSlope() const { return m_avgSlope; }
    float avgOffset() const { return m_avgOffset; }
    int calNo() const { return m_calNo; }
    QString sampleId() const { return m_sampleId; }
    int stirSpeed() const { return m_stirSpeed; }
    bool isCalibrationRunning() const { return m_isCalibrationRunning; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    bool stability() const { return m_stability; }

    // A row id given by a loader: the record then refers to that stored calibration.
    void setId(int v) { m_id = v; m_stored = true; }
    void setElectrodeSetupId(int v) { m_electrodeSetupId = v; }
    void setElectrodeName(const QString &v) { m_electrodeName = v; }
    void setElectrodeType(const QString &v) { m_electrodeType = v; }
    void setBufferGroup(const QString &v) { m_bufferGroup = v; }
    void setResolution(float v) { m_resolution = v; }
    void setIseType(const QString &v) { m_iseType = v; }
    void setSignificantDigits(int v) { m_significantDigits = v; }
    void setDirectMeasureUnit(const QString &v) { m_directMeasureUnit = v; }
    void setMethodId(int v) { m_methodId = v; }
    void setAvgSlope(double v) { m_avgSlope = v; }
    void setAvgOffset(float v) { m_avgOffset = v; }
    void setCalNo(int v) { m_calNo = v; }
    void setSampleId(const QString &v) { m_sampleId = v; }
    void setStirSpeed(int v) { m_stirSpeed = v; }
    void setIsCalibrationRunning(bool v) { m_isCalibrationRunning = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }
    void setStability(bool v) { m_stability = v; }

    // Takes every field of another record (a snapshot: the two stay independent).
    void copyFrom(const CalibrationModel &other);
    // Fills the record from a row of "SELECT * FROM calibrationTable" (by position).
    // Unreadable numbers load as the defaults, with a debug line.
    void loadFromRecord(const QSqlRecord &row);

    // Stores the record as a new row and then each point, in list order, with this row's id.
    // All or nothing: when any insert fails nothing stays stored, the record and the points
    // keep what they held, and the result is false. The flag and the text are not used.
    bool setCalibrationValues(bool isChangeFromHome, const QList<CalibrationCycleModel *> &points,
                              const QString &operation);

    // The row of the newest stored calibration of an electrode kind (newest by mcreatedAt), or
    // an empty record. Any kind beginning with "ISE", in any letter case, means the kind "ISE"
    // of the given ion: the one rule by which the data manager and the logs find a calibration.
    static QSqlRecord newestStored(const QString &electrodeType, const QString &iseType);
    // Whether this record calibrates an electrode of that kind, by the same rule.
    bool calibrates(const QString &electrodeType, const QString &iseType) const;

    // Creates calibrationTable when missing.
    static bool createTable();
    static bool migrate(const QString &version);

public slots:
    // Sets avgSlope and writes it into this calibration's row; false, with no row touched,
    // while the record has no stored row.
    bool updateAvgSlopeValue(float val);

signals:
    void valueChanged();

private:
    int m_id = 0;
    int m_electrodeSetupId = 0;
    QString m_electrodeName;
    QString m_electrodeType = QStringLiteral("pH");
    QString m_bufferGroup = QStringLiteral("USA");
    float m_resolution = 0.001f;
    QString m_iseType;
    int m_significantDigits = 1;
    QString m_directMeasureUnit;
    int m_methodId = 0;
    double m_avgSlope = 0;
    float m_avgOffset = 0;
    int m_calNo = 0;
    QString m_sampleId;
    int m_stirSpeed = 0;
    bool m_isCalibrationRunning = false;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    bool m_stability = false;
    bool m_stored = false;
};
