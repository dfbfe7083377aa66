/*
 * Holds one titration cycle from the running measurement until it becomes a database row.
 * TitrationModel creates the record, copies the run's amounts and temperature into it, and hands
 * over results, end-point values and the curve image. It calls setTitrationCycleValues with the
 * run's id once the run itself has a row. The inline setters only assign; range checks and change
 * signals are not their work. With VANTREL_HAS_DIRECT_MEASURE_RECORDS the class also carries a
 * list of records that it refers to without owning them.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

#include "vantrel_release.h"

class DirectMeasureModel;

class QSqlRecord;

// One cycle of a titration run: the curve as a text of points, the results and end-point
// volumes of up to three end points, the value at volume 0, the include-in-average flag, the
// run's amounts and temperature, the cycle's running time and an image of the curve. Stored as
// one row of titrationCycleTable, tied to its run by titrationId.
class TitrationCycleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(int cycleNo READ cycleNo WRITE setCycleNo NOTIFY cycleNoChanged)
    Q_PROPERTY(QString sampleId READ sampleId WRITE setSampleId NOTIFY sampleIdChanged)
    Q_PROPERTY(float calCon READ calCon WRITE setCalCon NOTIFY calConChanged)
    Q_PROPERTY(float veqp READ veqp WRITE setVeqp NOTIFY veqpChanged)
    Q_PROPERTY(float calCon2 READ calCon2 WRITE setCalCon2 NOTIFY calConChanged)
    Q_PROPERTY(float veqp2 READ veqp2 WRITE setVeqp2 NOTIFY veqpChanged)
    Q_PROPERTY(float calCon3 READ calCon3 WRITE setCalCon3 NOTIFY calConChanged)
    Q_PROPERTY(float veqp3 READ veqp3 WRITE setVeqp3 NOTIFY veqpChanged)
    Q_PROPERTY(QString initialpH READ initialpH WRITE setInitialpH NOTIFY initialpHChanged)
    Q_PROPERTY(int inclInAvg READ inclInAvg WRITE setInclInAvg NOTIFY inclInAvgChanged)
    Q_PROPERTY(int titrationId READ titrationId WRITE setTitrationId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(QString lastRunTime READ lastRunTime WRITE setLastRunTime NOTIFY valueChanged)
    Q_PROPERTY(QString graphPoints READ graphPoints WRITE setGraphPoints NOTIFY valueChanged)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float reagentAmountValue READ reagentAmountValue WRITE setReagentAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float standAmountValue READ standAmountValue WRITE setStandAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(QTime runningDuration READ runningDuration WRITE setRunningDuration NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage READ cycleImage WRITE setCycleImage NOTIFY valueChanged)
    Q_PROPERTY(float epValue1 READ epValue1 WRITE setEpValue1 NOTIFY valueChanged)
    Q_PROPERTY(float epValue2 READ epValue2 WRITE setEpValue2 NOTIFY valueChanged)
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    Q_PROPERTY(QList<DirectMeasureModel *> directMeasures READ directMeasures NOTIFY directMeasuresChanged)
#endif

public:
    explicit TitrationCycleModel(QObject *parent = nullptr);

#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    // The cycle's direct-measure records (not owned; nothing fills the list).
    QList<DirectMeasureModel *> directMeasures() const { return m_directMeasures; }
    // Replaces the whole list. Records that fall out of it are not deleted here, because the cycle
    // does not own them.
    void setDirectMeasures(const QList<DirectMeasureModel *> &records) { m_directMeasures = records; }
    void appendDirectMeasure(DirectMeasureModel *record);
    // Takes a zero-based index and answers null outside the list: with two records, 0 and 1 give a
    // record, while -1 and 2 give nullptr. Callers have to test the result before using it.
    Q_SLOT DirectMeasureModel *directMeasure(int idx) const
    {
        return idx >= 0 && idx < m_directMeasures.size() ? m_directMeasures.at(idx) : nullptr;
    }
    Q_SLOT int directMeasuresCount() const { return m_directMeasures.size(); }
    Q_SIGNAL void directMeasuresChanged();

private:
    // Plain pointers without ownership: whoever deletes a record must take it out of this list
    // first, or the entry dangles.
    QList<DirectMeasureModel *> m_directMeasures;

public:
#endif

    static const QStringList noMigrateList;
    static bool migrate(const QString &fromVersion);
    static bool createTable();

    // The stored cycles of a run, ordered by cycle number; the caller owns the records.
    static QList<TitrationCycleModel *> loadForRun(int titrationId);
    // Fills a record from a titrationCycleTable row taken by position (lastRunTime included).
    void readRow(const QSqlRecord &row);

    // Form for a run with a single result. TitrationModel::applyCycleResults passes the first end
    // point here, already narrowed to float, and NaN as calCon when that end point gave no result.
    void addTitrationCompletion(float calCon, float veqp);
    // Form for up to three end points, where index 0 is the first. As filled by
    // TitrationModel::applyCycleResults, a missing result is NaN and an end point that was not
    // reported has volume 0, so test the result and not the volume to see whether there is a
    // value.
    void addTitrationCompletion(const std::array<double, 3> &results,
                                const std::array<double, 3> &volumes);

    int id() const { return m_id; }
    int cycleNo() const { return m_cycleNo; }
    QString sampleId() const { return m_sampleId; }
    float calCon() const { return m_calCon; }
    float veqp() const { return m_veqp; }
    float calCon2() const { return m_calCon2; }
    float veqp2() const { return m_veqp2; }
    float calCon3() const { return m_calCon3; }
    float veqp3() const { return m_veqp3; }
    QString initialpH() const { return m_initialpH; }
    int inclInAvg() const { return m_inclInAvg; }
    int titrationId() const { return m_titrationId; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    QString lastRunTime() const { return m_lastRunTime; }
    QString graphPoints() const { return m_graphPoints; }
    float sampleAmountValue() const { return m_sampleAmountValue; }
    float reagentAmountValue() const { return m_reagentAmountValue; }
    float standAmountValue() const { return m_standAmountValue; }
    float temperature() const { return m_temperature; }
    QTime runningDuration() const { return m_runningDuration; }
    QByteArray cycleImage() const { return m_cycleImage; }
    float epValue1() const { return m_epValue1; }
    float epValue2() const { return m_epValue2; }

    // TitrationModel::setTitrationValues sets this back to 0 when storing the run fails, so that
    // the record does not point at a row that was never kept.
    void setId(int v) { m_id = v; }
    // The number is the key by which TitrationModel finds a cycle again, for dropping a stopped
    // cycle and for attaching an image to an earlier one. It should stay unique within a run.
    void setCycleNo(int v) { m_cycleNo = v; }
    void setSampleId(const QString &v) { m_sampleId = v; }
    void setCalCon(float v) { m_calCon = v; }
    void setVeqp(float v) { m_veqp = v; }
    void setCalCon2(float v) { m_calCon2 = v; }
    void setVeqp2(float v) { m_veqp2 = v; }
    void setCalCon3(float v) { m_calCon3 = v; }
    void setVeqp3(float v) { m_veqp3 = v; }
    void setInitialpH(const QString &v) { m_initialpH = v; }
    void setInclInAvg(int v) { m_inclInAvg = v; }
    void setTitrationId(int v) { m_titrationId = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }
    void setLastRunTime(const QString &v) { m_lastRunTime = v; }
    void setGraphPoints(const QString &v) { m_graphPoints = v; }
    // This and the next three values are overwritten with the run's own each time
    // TitrationModel::currentTitrationCycle hands the cycle out. A value set by hand on the
    // current cycle lasts only until then.
    void setSampleAmountValue(float v) { m_sampleAmountValue = v; }
    void setReagentAmountValue(float v) { m_reagentAmountValue = v; }
    void setStandAmountValue(float v) { m_standAmountValue = v; }
    void setTemperature(float v) { m_temperature = v; }
    void setRunningDuration(const QTime &v) { m_runningDuration = v; }
    // Takes encoded image bytes, not pixels; TitrationModel passes the curve as PNG.
    void setCycleImage(const QByteArray &v) { m_cycleImage = v; }
    void setEpValue1(float v) { m_epValue1 = v; }
    void setEpValue2(float v) { m_epValue2 = v; }

public slots:
    void addPoint(float x, float y, float resolution, QString displayUnits);
    // Inserts the cycle as a new row of run `id`; false (with the database's error logged and
    // `id` 0) when the row is refused, e.g. for an include-in-average flag other than 0 or 1.
    bool setTitrationCycleValues(int id, QDateTime createdAt);

signals:
    void cycleNoChanged();
    void sampleIdChanged();
    void calConChanged();
    void veqpChanged();
    void initialpHChanged();
    void inclInAvgChanged();
    void valueChanged();

private:
    void freezeRunningDuration();

    int m_cycleNo = 0;
    // 0 means that the cycle has no row in the database.
    int m_id = 0;
    QString m_sampleId;
    // Results and volumes start at 0, which cannot be told from a measured 0. A missing result
    // handed over by the run is NaN instead, and NaN compares unequal even to itself.
    float m_calCon = 0;
    float m_veqp = 0;
    float m_calCon2 = 0;
    float m_veqp2 = 0;
    float m_calCon3 = 0;
    float m_veqp3 = 0;
    // Kept as text, so a value that was never set is an empty string and not a zero.
    QString m_initialpH;
    // A new cycle counts towards the average until it is excluded. The type is int, but 0 and 1
    // are the values the table accepts.
    int m_inclInAvg = 1;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    // The id of the run's row in titrationTable; 0 until the cycle is tied to a run.
    int m_titrationId = 0;
    QString m_lastRunTime;
    QString m_graphPoints;
    // The three amounts start at 1 and not at 0; the run's own amounts replace them when it hands
    // out the cycle.
    float m_sampleAmountValue = 1.0f;
    float m_reagentAmountValue = 1.0f;
    float m_standAmountValue = 1.0f;
    float m_temperature = 0;
    // A default QTime is null, which differs from a duration of 00:00:00; isValid tells the two
    // apart.
    QTime m_runningDuration;
    QByteArray m_cycleImage;
    float m_epValue1 = 0;
    float m_epValue2 = 0;

    QDateTime m_clockStart;   // when the cycle's running-duration clock started
};
