#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>

#include <array>

#include "concentrationcalc.h"
#include "mkaadditionmodel.h"
#include "resultstatistics.h"
#include "mkatitrationcyclemodel.h"
#include "titrationcyclemodel.h"

// The record of one run of the current method (a titration, a standardisation or a blank
// run) with its cycles, or for a multiple-known-addition run its known-addition cycles and
// additions. One row of titrationTable per completed run. The run owns the cycle and
// known-addition records it holds (their parent), so the script engine never frees one of them;
// a record it drops (a new run, a stopped cycle, a list replaced) it frees at once, or, when a
// page may still show it, leaves to the script engine, which frees it once no page refers to it
// (DroppedRecord).
class TitrationModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString titrationType READ titrationType WRITE setTitrationType NOTIFY titrationTypeChanged)
    Q_PROPERTY(QString titrationDateTime READ titrationDateTime WRITE setTitrationDateTime NOTIFY titrationDateTimeChanged)
    Q_PROPERTY(QString methodName READ methodName WRITE setMethodName NOTIFY methodNameChanged)
    Q_PROPERTY(QString titrantName READ titrantName WRITE setTitrantName NOTIFY titrantNameChanged)
    Q_PROPERTY(float titrantPercentage READ titrantPercentage WRITE setTitrantPercentage NOTIFY titrantPercentageChanged)
    Q_PROPERTY(QString sensorName READ sensorName WRITE setSensorName NOTIFY sensorNameChanged)
    Q_PROPERTY(QList<QObject *> titrationCycles READ titrationCycleObjects WRITE setTitrationCycleObjects NOTIFY titrationCyclesChanged)
    Q_PROPERTY(QQmlListProperty<MKATitrationCycleModel> mkaTitrationCycles READ mkaTitrationCycleList NOTIFY valueChanged)
    Q_PROPERTY(QList<QObject *> mkaAdditionCycles READ mkaAdditionCycleObjects WRITE setMkaAdditionCycleObjects NOTIFY valueChanged)
    Q_PROPERTY(int cycleno READ cycleno WRITE setCycleno NOTIFY cyclenoChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float reagentAmountValue READ reagentAmountValue WRITE setReagentAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float standAmountValue READ standAmountValue WRITE setStandAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MKAadditionModel> mkaaddcycles READ mkaaddcycleList NOTIFY valueChanged)
    Q_PROPERTY(int methodId READ methodId WRITE setMethodId NOTIFY valueChanged)

public:
    explicit TitrationModel(QObject *parent = nullptr);

    static const QStringList noMigrateList;
    static bool migrate(const QString &fromVersion);
    static bool createTable();

    // Whether a method counts as standardised: its newest "Standardization" run was updated
    // later than its titrant setup (or it has no titrant setup row). False without such a
    // run or when a query fails.
    static bool isMethodStandardised(int methodId);

    TitrationCycleModel *currentTitrationCycle();
    void setDirectMeasureData();
    void updateTitrationCompletion(float calCon, float veqp);
    void updateTitrationCompletion(const std::array<double, 3> &results,
                                   const std::array<double, 3> &volumes);
    void updateEndPointValues(float ep1, float ep2);
    // Puts the method model's results of a finished cycle into the current cycle: by the single
    // form for a standardisation or a blank run, by the array form for a titration. An end point
    // without a result (a zero or missing divisor) is held as NaN and stored as an empty text.
    void applyCycleResults(const ConcentrationCalc::CycleResults &results, bool singleForm);

    QList<TitrationCycleModel *> titrationCycles() const { return m_titrationCycles; }
    void setTitrationCycles(const QList<TitrationCycleModel *> &cycles);
    QList<MKATitrationCycleModel *> mkaTitrationCycles() const { return m_mkaTitrationCycles; }
    void setMkaTitrationCycles(const QList<MKATitrationCycleModel *> &cycles);
    QList<MKAadditionModel *> mkaAdditionCycles() const { return m_mkaAdditionCycles; }
    void setMkaAdditionCycles(const QList<MKAadditionModel *> &additions);

    // The QML faces of the lists.
    QList<QObject *> titrationCycleObjects() const;
    void setTitrationCycleObjects(const QList<QObject *> &cycles);
    QList<QObject *> mkaAdditionCycleObjects() const;
    void setMkaAdditionCycleObjects(const QList<QObject *> &additions);
    QQmlListProperty<MKATitrationCycleModel> mkaTitrationCycleList();
    QQmlListProperty<MKAadditionModel> mkaaddcycleList();
    // The cycles as a list the pages read as it stands at each read.
    QQmlListProperty<TitrationCycleModel> titrationCycleList();

    int id() const { return m_id; }
    QString titrationType() const { return m_titrationType; }
    QString titrationDateTime() const { return m_titrationDateTime; }
    QString methodName() const { return m_methodName; }
    QString titrantName() const { return m_titrantName; }
    float titrantPercentage() const { return m_titrantPercentage; }
    QString sensorName() const { return m_sensorName; }
    int cycleno() const { return m_cycleno; }
    int methodId() const { return m_methodId; }
    QString electrodeType() const { return m_electrodeType; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    float sampleAmountValue() const { return m_sampleAmountValue; }
    float reagentAmountValue() const { return m_reagentAmountValue; }
    float standAmountValue() const { return m_standAmountValue; }
    float temperature() const { return m_temperature; }

    void setId(int v) { m_id = v; }
    void setTitrationType(const QString &v) { m_titrationType = v; }
    void setTitrationDateTime(const QString &v) { m_titrationDateTime = v; }
    void setMethodName(const QString &v) { m_methodName = v; }
    void setTitrantName(const QString &v) { m_titrantName = v; }
    void setTitrantPercentage(float v) { m_titrantPercentage = v; }
    void setSensorName(const QString &v) { m_sensorName = v; }
    void setCycleno(int v) { m_cycleno = v; }
    void setMethodId(int v) { m_methodId = v; }
    void setElectrodeType(const QString &v) { m_electrodeType = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }
    void setSampleAmountValue(float v) { m_sampleAmountValue = v; }
    void setReagentAmountValue(float v) { m_reagentAmountValue = v; }
    void setStandAmountValue(float v) { m_standAmountValue = v; }
    void setTemperature(float v) { m_temperature = v; }

public slots:
    // The run's cycle at `idx` (null outside the list). The run owns its cycles and records (their
    // parent), so the script engine never takes a cycle handed to it as its own to free.
    TitrationCycleModel *titrationCycle(int idx);
    int titrationCyclesCount() const { return m_titrationCycles.size(); }
    // Writes the run with its cycles (or known-addition records) and the method's last-run
    // text in one transaction. False, with nothing stored and `id` 0, when any row is refused.
    bool setTitrationValues(bool isChangeFromHome);
    void stopCycle();
    void insertCycleImage(QImage image);
    // Stores the image in the cycle record numbered `cycleNo` (a capture that arrives after
    // the next cycle has begun still reaches its own cycle); no such record: nothing is stored.
    void insertCycleImageFor(int cycleNo, QImage image);
    bool updateInculeInAvgCondition(int ID, bool check);
    // The averages and deviations of the results shown on a summary (ResultStatistics): one
    // list of results per end point, one include flag per cycle.
    QVariantMap resultStatistics(const QVariantList &results, const QVariantList &included) const;
    bool updateInculeInAvgConditioninMKA(int ID, bool check);
    QDateTime getLastBlankInput(QString blankTitrationType);
    void mkaCycleInput(QString mkaCycleArray, QString mkaAdditionArray);

signals:
    void titrationTypeChanged();
    void titrationDateTimeChanged();
    void methodNameChanged();
    void titrantNameChanged();
    void titrantPercentageChanged();
    void sensorNameChanged();
    void titrationCyclesChanged();
    void cyclenoChanged();
    void valueChanged();
    void mkaTitrationCycleChanged();
    void mkaAdditionCycleCheanged();

private:
    bool writeRun(bool isChangeFromHome);
    void copyAmountsInto(TitrationCycleModel *cycle) const;

    int m_id = 0;
    QString m_titrationType;
    QString m_titrationDateTime;
    QString m_methodName;
    QString m_titrantName;
    float m_titrantPercentage = 0;
    QString m_sensorName;
    int m_cycleno = 0;
    int m_methodId = 0;
    QString m_electrodeType;
    QList<TitrationCycleModel *> m_titrationCycles;
    QList<MKATitrationCycleModel *> m_mkaTitrationCycles;
    QList<MKAadditionModel *> m_mkaAdditionCycles;
    QList<MKAadditionModel *> m_mkaaddcycles;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    float m_sampleAmountValue = 1.0f;
    float m_reagentAmountValue = 1.0f;
    float m_standAmountValue = 1.0f;
    float m_temperature = 0;
};
