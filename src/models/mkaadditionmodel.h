#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>

class QJsonObject;
class QSqlRecord;

// One addition within a known-addition cycle: the volume added so far, the potential, the
// concentration after the addition with its precision, the drift, and the slope and E0 of the
// fit at that point. One row of mkaAdditionTable, tied to its run by titrationID.
class MKAadditionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(int additionNo READ additionNo WRITE setAdditionNo NOTIFY valueChanged)
    Q_PROPERTY(int cycleno READ cycleno WRITE setCycleno NOTIFY valueChanged)
    Q_PROPERTY(int titrationID READ titrationID WRITE setTitrationID NOTIFY valueChanged)
    Q_PROPERTY(float volume READ volume WRITE setVolume NOTIFY valueChanged)
    Q_PROPERTY(float mVvalue READ mVvalue WRITE setMVvalue NOTIFY valueChanged)
    Q_PROPERTY(float calConc READ calConc WRITE setCalConc NOTIFY valueChanged)
    Q_PROPERTY(float precision READ precision WRITE setPrecision NOTIFY valueChanged)
    Q_PROPERTY(float drift READ drift WRITE setDrift NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(float e0 READ e0 WRITE setE0 NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)

public:
    explicit MKAadditionModel(QObject *parent = nullptr);

    static bool createTable();
    // The stored additions of a run, by cycle and addition number; the caller owns them.
    static QList<MKAadditionModel *> loadForRun(int titrationId);
    void readRow(const QSqlRecord &row);
    void readJson(const QJsonObject &object);

    int id() const { return m_id; }
    int cycleno() const { return m_cycleno; }
    int titrationID() const { return m_titrationID; }
    float volume() const { return m_volume; }
    float mVvalue() const { return m_mVvalue; }
    float calConc() const { return m_calConc; }
    float precision() const { return m_precision; }
    float drift() const { return m_drift; }
    float slope() const { return m_slope; }
    float e0() const { return m_e0; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    int additionNo() const { return m_additionNo; }

    void setId(int v) { m_id = v; }
    void setCycleno(int v) { m_cycleno = v; }
    void setTitrationID(int v) { m_titrationID = v; }
    void setVolume(float v) { m_volume = v; }
    void setMVvalue(float v) { m_mVvalue = v; }
    void setCalConc(float v) { m_calConc = v; }
    void setPrecision(float v) { m_precision = v; }
    void setDrift(float v) { m_drift = v; }
    void setSlope(float v) { m_slope = v; }
    void setE0(float v) { m_e0 = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }
    void setAdditionNo(int v) { m_additionNo = v; }

public slots:
    // Inserts the addition as a new row of run `id`; false, with the error logged and `id` 0,
    // when the row is refused.
    bool setMKAadditionValues(int id);

signals:
    void valueChanged();

private:
    int m_id = 0;
    int m_cycleno = 0;
    int m_titrationID = 0;
    float m_volume = 0;
    float m_mVvalue = 0;
    float m_calConc = 0;
    float m_precision = 0;
    float m_drift = 0;
    float m_slope = 0;
    float m_e0 = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    int m_additionNo = 0;
};
