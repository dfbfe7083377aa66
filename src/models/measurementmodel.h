#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QSqlRecord;

// The settings and latest reading of the direct measurement. The data manager's record
// (context "measurement") keeps the settings in the one row of MeasurementTable; the working
// copy "measurementTemp", the measurement log's record and the log-list records touch no table.
class MeasurementModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(int sno READ sno WRITE setSno NOTIFY valueChanged)
    Q_PROPERTY(QString readMode READ readMode WRITE setReadMode NOTIFY readModeChanged)
    Q_PROPERTY(QString stirSpeed READ stirSpeed WRITE setStirSpeed NOTIFY stirSpeedChanged)
    Q_PROPERTY(QString sampleId READ sampleId WRITE setSampleId NOTIFY sampleIdChanged)
    Q_PROPERTY(QString sampleIdValue READ sampleIdValue WRITE setSampleIdValue NOTIFY sampleIdValueChanged)
    Q_PROPERTY(int significantDigits READ significantDigits WRITE setSignificantDigits NOTIFY significantDigitsChanged)
    Q_PROPERTY(QString directMeasurementUnit READ directMeasurementUnit WRITE setDirectMeasurementUnit NOTIFY directMeasurementUnitChanged)
    Q_PROPERTY(float mV READ mV WRITE setMV NOTIFY measurementValueChanged)
    Q_PROPERTY(float scaledValue READ scaledValue WRITE setScaledValue NOTIFY measurementValueChanged)
    Q_PROPERTY(QString sensorName READ sensorName WRITE setSensorName NOTIFY sensorNameChanged)
    Q_PROPERTY(bool isATC READ isATC WRITE setIsATC NOTIFY measurementValueChanged)
    Q_PROPERTY(float temp READ temp WRITE setTemp NOTIFY measurementValueChanged)
    Q_PROPERTY(bool stability READ stability WRITE setStability NOTIFY measurementValueChanged)
    Q_PROPERTY(QString bufferGroup READ bufferGroup WRITE setBufferGroup NOTIFY valueChanged)
    Q_PROPERTY(float resolution READ resolution WRITE setResolution NOTIFY valueChanged)
    Q_PROPERTY(QString iseType READ iseType WRITE setIseType NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(QString sampleIDAutoInc READ sampleIDAutoInc WRITE setSampleIDAutoInc NOTIFY valueChanged)
    Q_PROPERTY(QString sampleIDManual READ sampleIDManual WRITE setSampleIDManual NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)
    Q_PROPERTY(int calLogId READ calLogId WRITE setCalLogId NOTIFY calLogIdValueChanged)
    Q_PROPERTY(float calAvg READ calAvg WRITE setCalAvg NOTIFY calAvgValueChanged)
    Q_PROPERTY(QDateTime calDateTime READ calDateTime WRITE setCalDateTime NOTIFY calDateTimeValueChanged)
    Q_PROPERTY(QString measureMessage READ measureMessage WRITE setMeasureMessage NOTIFY measureMessageChanged)

public:
    static const QStringList noMigrateList;

    explicit MeasurementModel(QObject *parent = nullptr);

    int id() const { return m_id; }
    int sno() const { return m_sno; }
    QString readMode() const { return m_readMode; }
    QString stirSpeed() const { return m_stirSpeed; }
    QString sampleId() const { return m_sampleId; }
    int significantDigits() const { return m_significantDigits; }
    QString directMeasurementUnit() const { return m_directMeasurementUnit; }
    float scaledValue() const { return m_scaledValue; }
    QString sensorName() const { return m_sensorName; }
    bool isATC() const { return m_isATC; }
    float temp() const { return m_temp; }
    QString sampleIdValue() const { return m_sampleIdValue; }
    float mV() const { return m_mV; }
    QString sampleIDAutoInc() const { return m_sampleIDAutoInc; }
    QString sampleIDManual() const { return m_sampleIDManual; }
    bool stability() const { return m_stability; }
    QString bufferGroup() const { return m_bufferGroup; }
    float resolution() const { return m_resolution; }
    QString iseType() const { return m_iseType; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    int count() const { return m_count; }
    int calLogId() const { return m_calLogId; }
    float calAvg() const { return m_calAvg; }
    QDateTime calDateTime() const { return m_calDateTime; }
    QString measureMessage() const { return m_measureMessage; }

    void setId(int v) { m_id = v; }
    void setSno(int v) { m_sno = v; }
    void setReadMode(const QString &v);
    void setStirSpeed(const QString &v);
    void setSampleId(const QString &v);
    void setSampleIdValue(const QString &v);
    void setSignificantDigits(int v);
    void setDirectMeasurementUnit(const QString &v);
    void setMV(float v) { m_mV = v; }
    void setScaledValue(float v);
    void setSensorName(const QString &v);
    void setIsATC(bool v);
    void setTemp(float v);
    void setStability(bool v);
    void setBufferGroup(const QString &v) { m_bufferGroup = v; }
    void setResolution(float v) { m_resolution = v; }
    void setIseType(const QString &v) { m_iseType = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }
    void setSampleIDAutoInc(const QString &v) { m_sampleIDAutoInc = v; }
    void setSampleIDManual(const QString &v) { m_sampleIDManual = v; }
    void setCount(int v) { m_count = v; }
    void setCalLogId(int v);
    void setCalAvg(float v);
    void setCalDateTime(const QDateTime &v);
    void setMeasureMessage(const QString &v);

    // Creates MeasurementTable when missing and loads its row, or writes the default row when
    // the table is empty; then emits the change signals so that the pages show the settings.
    void createMeasurementTableAndLoadModel();

    // Loads the newest row of MeasurementTable (by creation time) and emits the change
    // signals; false, with the record unchanged, when there is none.
    bool loadNewestStored();

    // Fills a log-list record from a row of measurementLogTable (by column name).
    void loadFromLogRecord(const QSqlRecord &row);

    // 1 decimal for a resolution near 0.1, 2 near 0.01, else 3.
    static int decimalsFromResolution(float resolution);
    static bool migrate(const QString &version);

public slots:
    // Writes the settings and reading of `measurement` into the row of MeasurementTable.
    // False when no row was written (no table, no row, a failed statement or no record).
    bool setMeasurementValues(MeasurementModel *measurement);

signals:
    void readModeChanged();
    void stirSpeedChanged();
    void sampleIdChanged();
    void significantDigitsChanged();
    void directMeasurementUnitChanged();
    void scaledValueChanged();
    void sensorNameChanged();
    void tempChanged();
    void sampleIdValueChanged();
    void valueChanged();
    void measurementValueChanged();
    void calLogIdValueChanged();
    void calAvgValueChanged();
    void calDateTimeValueChanged();
    void measureMessageChanged();

private:
    void loadFromTableRecord(const QSqlRecord &row);
    void emitAllChanged();

    int m_id = 0;
    int m_sno = 0;
    QString m_readMode;
    QString m_stirSpeed = QStringLiteral("Medium");
    QString m_sampleId = QStringLiteral("None");
    int m_significantDigits = 4;
    QString m_directMeasurementUnit;
    float m_scaledValue = 0;
    QString m_sensorName;
    bool m_isATC = false;
    float m_temp = 0;
    QString m_sampleIdValue;
    float m_mV = 0;
    QString m_sampleIDAutoInc;
    QString m_sampleIDManual;
    bool m_stability = false;
    QString m_bufferGroup = QStringLiteral("USA");
    float m_resolution = 0.001f;
    QString m_iseType;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    int m_count = 0;
    int m_calLogId = 0;
    float m_calAvg = 0;
    QDateTime m_calDateTime;
    QString m_measureMessage;
};
