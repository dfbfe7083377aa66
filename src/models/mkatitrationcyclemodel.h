/*
 * Declares a QObject that holds one cycle as Qt properties and can be filled from a JSON object or
 * a database row. Getters and setters work on the members alone; a row is written only by
 * setMKATitrationCycleValues, and loadForRun reads back the rows of a run. The setters do not emit
 * valueChanged, so code that changes fields has to emit it for bindings to re-read them.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

// Forward declarations are enough, as both types appear here only as reference parameters.
class QJsonObject;
class QSqlRecord;

// One cycle of a multiple-known-addition run: its averages, the slope and spike recovery of
// its final fit, its amounts, temperature and running time. One row of mkaTitrationCycleTable,
// tied to its run by titrationID.
class MKATitrationCycleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(float spikeRecovery READ spikeRecovery WRITE setSpikeRecovery NOTIFY valueChanged)
    Q_PROPERTY(int inclAvg READ inclAvg WRITE setInclAvg NOTIFY valueChanged)
    Q_PROPERTY(int cycleno READ cycleno WRITE setCycleno NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(QTime runningDuration READ runningDuration WRITE setRunningDuration NOTIFY valueChanged)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(QString lastRunTime READ lastRunTime WRITE setLastRunTime NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int titrationID READ titrationID WRITE setTitrationID NOTIFY valueChanged)
    Q_PROPERTY(float avgCalconc READ avgCalconc WRITE setAvgCalconc NOTIFY valueChanged)
    Q_PROPERTY(float avgVolume READ avgVolume WRITE setAvgVolume NOTIFY valueChanged)
    Q_PROPERTY(float avgmVvalue READ avgmVvalue WRITE setAvgmVvalue NOTIFY valueChanged)
    Q_PROPERTY(float avgPrecision READ avgPrecision WRITE setAvgPrecision NOTIFY valueChanged)

public:
    // Also creates the table if it is missing, so a database connection must be open before the
    // first object is made.
    explicit MKATitrationCycleModel(QObject *parent = nullptr);

    // May be called repeatedly; false, with the error logged, when the statement fails.
    static bool createTable();
    // The stored known-addition cycles of a run, ordered by cycle number; the caller owns them.
    static QList<MKATitrationCycleModel *> loadForRun(int titrationId);
    // Takes the fields by position, so the row must hold the table's columns in their own order.
    void readRow(const QSqlRecord &row);
    // Sets the fields from one object of the run page's known-addition text.
    void readJson(const QJsonObject &object);

    // Key of the stored row: 0 in a new object and after a refused insert.
    int id() const { return m_id; }
    float slope() const { return m_slope; }
    float spikeRecovery() const { return m_spikeRecovery; }
    int inclAvg() const { return m_inclAvg; }
    int cycleno() const { return m_cycleno; }
    float temperature() const { return m_temperature; }
    float sampleAmountValue() const { return m_sampleAmountValue; }
    QTime runningDuration() const { return m_runningDuration; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    QString lastRunTime() const { return m_lastRunTime; }
    // Set by readRow or the setter; an insert takes its run from its own argument and leaves this
    // value alone.
    int titrationID() const { return m_titrationID; }
    float avgCalconc() const { return m_avgCalconc; }
    float avgVolume() const { return m_avgVolume; }
    float avgmVvalue() const { return m_avgmVvalue; }
    float avgPrecision() const { return m_avgPrecision; }

    // The setters assign without a range check; changing a field of a loaded cycle does not change
    // its row.
    void setId(int v) { m_id = v; }
    void setSlope(float v) { m_slope = v; }
    void setSpikeRecovery(float v) { m_spikeRecovery = v; }
    void setInclAvg(int v) { m_inclAvg = v; }
    // loadForRun sorts by the stored form of this number.
    void setCycleno(int v) { m_cycleno = v; }
    void setTemperature(float v) { m_temperature = v; }
    void setSampleAmountValue(float v) { m_sampleAmountValue = v; }
    void setRunningDuration(const QTime &v) { m_runningDuration = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }
    // An insert replaces this text with one derived from its createdAt argument.
    void setLastRunTime(const QString &v) { m_lastRunTime = v; }
    void setTitrationID(int v) { m_titrationID = v; }
    void setAvgCalconc(float v) { m_avgCalconc = v; }
    void setAvgVolume(float v) { m_avgVolume = v; }
    void setAvgmVvalue(float v) { m_avgmVvalue = v; }
    void setAvgPrecision(float v) { m_avgPrecision = v; }

public slots:
    // Inserts the cycle as a new row of run `id`; false, with the error logged and `id` 0,
    // when the row is refused.
    bool setMKATitrationCycleValues(int id, QDateTime createdAt);

signals:
    // Shared by the properties above, so one emission makes bindings to each of them re-read; it
    // does not say which value changed.
    void valueChanged();

private:
    int m_id = 0;
    float m_slope = 0;
    float m_spikeRecovery = 0;
    // Starts at 1, unlike the other numbers, and readRow passes the same default; readJson gives 0
    // when the key is absent.
    int m_inclAvg = 1;
    int m_cycleno = 0;
    float m_temperature = 0;
    float m_sampleAmountValue = 0;
    // A QTime used as a span, so it cannot reach 24 hours; the constructor gives it the current
    // time of day.
    QTime m_runningDuration;
    // Invalid until set by a setter, readJson or readRow; an insert writes it as it stands and
    // does not stamp the current time.
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    QString m_lastRunTime;
    int m_titrationID = 0;
    float m_avgCalconc = 0;
    float m_avgVolume = 0;
    float m_avgmVvalue = 0;
    float m_avgPrecision = 0;
};
