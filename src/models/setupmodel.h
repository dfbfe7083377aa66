/*
 * Exposes the instrument settings to the pages as Qt properties and slots, and watches for due
 * calibrations and maintenance. Nearly all properties share the signal valueChanged(), so one
 * emission refreshes every binding to them. The set... functions mostly change memory alone and
 * wait for setSetupValues(), while the update... slots write their own column at once. The private
 * part joins the members to the table row through storedValues(), load() and m_id. The calibration
 * times are a separate, read-only group that getLastCalibrationTime() fills from another table.
 */
#pragma once

#include "vantrel_release.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

// The instrument settings: the one row of setupTable. Writing a property only changes the value
// held in memory; setSetupValues() stores them all and emits valueChanged(). The setters and
// slots noted below store a single column or the whole row themselves.
//
// The beeps (calibration due, maintenance due, startBeep) go out as beepRequested(hz, ms); the
// start-up code connects it to the beeper.
class SetupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id NOTIFY valueChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY valueChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat_Index READ dateFormat_Index WRITE setDateFormat_Index NOTIFY valueChanged)
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat_Index READ timeFormat_Index WRITE setTimeFormat_Index NOTIFY valueChanged)
    Q_PROPERTY(int temperatureFormat_Index READ temperatureFormat_Index WRITE setTemperatureFormat_Index NOTIFY valueChanged)
    Q_PROPERTY(QString instrumentName READ instrumentName WRITE setInstrumentName NOTIFY valueChanged)
    Q_PROPERTY(QString installationDate READ installationDate WRITE setInstallationDate NOTIFY valueChanged)
    Q_PROPERTY(int buretteSize READ buretteSize WRITE setBuretteSize NOTIFY valueChanged)
    Q_PROPERTY(bool isDataUpdated READ isDataUpdated WRITE setIsDataUpdated NOTIFY valueChanged)
    Q_PROPERTY(int displayBrightness READ displayBrightness WRITE setDisplayBrightness NOTIFY valueChanged)
    Q_PROPERTY(int tempDisplayBrightness READ tempDisplayBrightness WRITE setTempDisplayBrightness NOTIFY valueChanged)
    Q_PROPERTY(float temperatureInput READ temperatureInput WRITE setTemperatureInput NOTIFY valueChanged)
    Q_PROPERTY(float temperatureInputAtc READ temperatureInputAtc WRITE setTemperatureInputAtc NOTIFY valueChanged)
    Q_PROPERTY(QString screenSaverTime READ screenSaverTime WRITE setScreenSaverTime NOTIFY valueChanged)
    Q_PROPERTY(QString screenSensitivity READ screenSensitivity WRITE setScreenSensitivity NOTIFY valueChanged)
    Q_PROPERTY(QString mfgSerialNo READ mfgSerialNo WRITE setMfgSerialNo NOTIFY mfgSerialNoChanged)
    Q_PROPERTY(int currentMethodId READ currentMethodId WRITE setCurrentMethodId NOTIFY valueChanged)
    Q_PROPERTY(bool titrationCycleCompleteNotification READ titrationCycleCompleteNotification WRITE setTitrationCycleCompleteNotification NOTIFY valueChanged)
    Q_PROPERTY(bool maxTitrantVolumeNotification READ maxTitrantVolumeNotification WRITE setMaxTitrantVolumeNotification NOTIFY valueChanged)
    Q_PROPERTY(bool isDatalogFullNotifOn READ isDatalogFullNotifOn WRITE updateDatalogFullNotifOn NOTIFY valueChanged)
    Q_PROPERTY(bool isMaintainanceDueNotifOn READ isMaintainanceDueNotifOn WRITE setIsMaintainanceDueNotifOn NOTIFY valueChanged)
    Q_PROPERTY(int maintainanceDue READ maintainanceDue WRITE setMaintainanceDue NOTIFY valueChanged)
    Q_PROPERTY(QDateTime maintainanceScheduledAt READ maintainanceScheduledAt WRITE setMaintainanceScheduledAt NOTIFY valueChanged)
    Q_PROPERTY(int phCalibrationDue READ phCalibrationDue WRITE setPhCalibrationDue NOTIFY valueChanged)
    Q_PROPERTY(int redoxCalibrationDue READ redoxCalibrationDue WRITE setRedoxCalibrationDue NOTIFY valueChanged)
    Q_PROPERTY(int iseCalibrationDue READ iseCalibrationDue WRITE setIseCalibrationDue NOTIFY valueChanged)
    Q_PROPERTY(bool isPhCalibrationNotifOn READ isPhCalibrationNotifOn WRITE setIsPhCalibrationNotifOn NOTIFY valueChanged)
    Q_PROPERTY(bool isRedoxCalibrationNotifOn READ isRedoxCalibrationNotifOn WRITE setIsRedoxCalibrationNotifOn NOTIFY valueChanged)
    Q_PROPERTY(bool isIseCalibrationNotifOn READ isIseCalibrationNotifOn WRITE setIsIseCalibrationNotifOn NOTIFY valueChanged)
    // Newest stored calibration of each electrode kind (getLastCalibrationTime()).
    Q_PROPERTY(QDateTime pHLastCalibrationTime READ pHLastCalibrationTime NOTIFY valueChanged)
    Q_PROPERTY(double pHLastCalibrationAvg READ pHLastCalibrationAvg NOTIFY valueChanged)
    Q_PROPERTY(QDateTime redoxLastCalibrationTime READ redoxLastCalibrationTime NOTIFY valueChanged)
    Q_PROPERTY(double redoxLastCalibrationAvg READ redoxLastCalibrationAvg NOTIFY valueChanged)
    Q_PROPERTY(QDateTime iseLastCalibrationTime READ iseLastCalibrationTime NOTIFY valueChanged)
    Q_PROPERTY(double iseLastCalibrationAvg READ iseLastCalibrationAvg NOTIFY valueChanged)

public:
    static const QStringList noMigrateList;
    // Static, so it can run before a model exists. That order matters for an older table: the
    // constructor does not add columns, and saving fails when a column is missing.
    static bool migrate(const QString &version);

    // Notification codes of notificationSignal.
    enum Notification { PhCalibrationDue = 1, RedoxCalibrationDue = 2, IseCalibrationDue = 3,
                        MaintenanceDue = 9 };
    // One minute, the same as the unit in which isCalibrationDue() counts. A due calibration is
    // recognised for one minute only, so a longer interval could step over it.
    static constexpr int CalibrationCheckIntervalMs = 60000;
    static constexpr int BeepHz = 440;
    static constexpr int BeepMs = 1000;

    // Creates setupTable when missing and inserts the default row when it is empty, otherwise
    // loads the row; reads the last calibration times and starts the calibration-due check.
    explicit SetupModel(QObject *parent = nullptr);

    // -1 until a row was inserted or loaded.
    int id() const { return m_id; }
    QString language() const { return m_language; }
    // Like the other setters written out here, it sends no signal: bindings see the new value when
    // valueChanged() is next emitted, usually by setSetupValues().
    void setLanguage(const QString &v) { m_language = v; }
    QDateTime date() const { return m_date; }
    // Also moves the starting day of the maintenance schedule, but the scheduled date changes only
    // when updatemaintainanceScheduledAt() runs.
    void setDate(const QDateTime &v) { m_date = v; }
    int dateFormat_Index() const { return m_dateFormatIndex; }
    void setDateFormat_Index(int v) { m_dateFormatIndex = v; }
    QString time() const { return m_time; }
    void setTime(const QString &v) { m_time = v; }
    int timeFormat_Index() const { return m_timeFormatIndex; }
    void setTimeFormat_Index(int v) { m_timeFormatIndex = v; }
    int temperatureFormat_Index() const { return m_temperatureFormatIndex; }
    void setTemperatureFormat_Index(int v) { m_temperatureFormatIndex = v; }
    QString instrumentName() const { return m_instrumentName; }
    void setInstrumentName(const QString &v) { m_instrumentName = v; }
    QString installationDate() const { return m_installationDate; }
    void setInstallationDate(const QString &v) { m_installationDate = v; }
    int buretteSize() const { return m_buretteSize; }
    void setBuretteSize(int v);
    bool isDataUpdated() const { return m_isDataUpdated; }
    void setIsDataUpdated(bool v) { m_isDataUpdated = v; }
    int displayBrightness() const { return m_displayBrightness; }
    void setDisplayBrightness(int v) { m_displayBrightness = v; }
    int tempDisplayBrightness() const { return m_tempDisplayBrightness; }
    // Kept in memory only. load() sets it back to the stored brightness, and setSetupValues() does
    // not write it.
    void setTempDisplayBrightness(int v) { m_tempDisplayBrightness = v; }
    float temperatureInput() const { return m_temperatureInput; }
    // Emits valueChanged() itself, unlike the plain setters, so bound pages follow each new value;
    // storing it still takes setSetupValues().
    void setTemperatureInput(float v);
    float temperatureInputAtc() const { return m_temperatureInputAtc; }
    void setTemperatureInputAtc(float v);
    QString screenSaverTime() const { return m_screenSaverTime; }
    void setScreenSaverTime(const QString &v) { m_screenSaverTime = v; }
    QString screenSensitivity() const { return m_screenSensitivity; }
    void setScreenSensitivity(const QString &v) { m_screenSensitivity = v; }
    QString mfgSerialNo() const { return m_mfgSerialNo; }
    void setMfgSerialNo(const QString &v);
    int currentMethodId() const { return m_currentMethodId; }
    void setCurrentMethodId(int v) { m_currentMethodId = v; }
    bool titrationCycleCompleteNotification() const { return m_titrationCycleCompleteNotification; }
    // Stores the complete row at once, including other settings that were changed but not yet
    // saved.
    void setTitrationCycleCompleteNotification(bool v);
    bool maxTitrantVolumeNotification() const { return m_maxTitrantVolumeNotification; }
    void setMaxTitrantVolumeNotification(bool v);
    bool isDatalogFullNotifOn() const { return m_isDatalogFullNotifOn; }
    bool isMaintainanceDueNotifOn() const { return m_isMaintainanceDueNotifOn; }
    // Memory only; updateMaintainanceNotifOn() is the variant that also writes the column.
    void setIsMaintainanceDueNotifOn(bool v) { m_isMaintainanceDueNotifOn = v; }
    int maintainanceDue() const { return m_maintainanceDue; }
    // Changes the period without planning a new date. updateMaintainanceDue() stores the period
    // and reschedules.
    void setMaintainanceDue(int v) { m_maintainanceDue = v; }
    QDateTime maintainanceScheduledAt() const { return m_maintainanceScheduledAt; }
    void setMaintainanceScheduledAt(const QDateTime &v) { m_maintainanceScheduledAt = v; }
    int phCalibrationDue() const { return m_phCalibrationDue; }
    // Memory only, though the timer check uses the new hours straight away;
    // updatePhCalibrationDue() stores them as well.
    void setPhCalibrationDue(int v) { m_phCalibrationDue = v; }
    int redoxCalibrationDue() const { return m_redoxCalibrationDue; }
    void setRedoxCalibrationDue(int v) { m_redoxCalibrationDue = v; }
    int iseCalibrationDue() const { return m_iseCalibrationDue; }
    void setIseCalibrationDue(int v) { m_iseCalibrationDue = v; }
    bool isPhCalibrationNotifOn() const { return m_isPhCalibrationNotifOn; }
    void setIsPhCalibrationNotifOn(bool v) { m_isPhCalibrationNotifOn = v; }
    bool isRedoxCalibrationNotifOn() const { return m_isRedoxCalibrationNotifOn; }
    void setIsRedoxCalibrationNotifOn(bool v) { m_isRedoxCalibrationNotifOn = v; }
    bool isIseCalibrationNotifOn() const { return m_isIseCalibrationNotifOn; }
    void setIsIseCalibrationNotifOn(bool v) { m_isIseCalibrationNotifOn = v; }
    // Invalid as long as no calibration of this kind has been read.
    QDateTime pHLastCalibrationTime() const { return m_lastCal[Ph].time; }
    // 0.0 is also the initial value, so it means something only when the time beside it is valid.
    double pHLastCalibrationAvg() const { return m_lastCal[Ph].avgSlope; }
    QDateTime redoxLastCalibrationTime() const { return m_lastCal[Redox].time; }
    double redoxLastCalibrationAvg() const { return m_lastCal[Redox].avgSlope; }
    QDateTime iseLastCalibrationTime() const { return m_lastCal[Ise].time; }
    double iseLastCalibrationAvg() const { return m_lastCal[Ise].avgSlope; }

    // The calibration-due rule of one electrode kind: due when a whole, nonzero number of
    // intervals has passed, counted in whole minutes since the calibration.
    static bool isCalibrationDue(const QDateTime &lastCalibration, int intervalHours,
                                 const QDateTime &now);

    // Run once at start-up: when the notice is on and the scheduled day is today or passed,
    // schedules the next date, beeps and sends the maintenance-due notice.
    void startMaintainanceNotification();

    // Points to a member: the model keeps ownership, and the pointer must not be deleted or used
    // after the model is gone.
    QTimer *calibrationDueTimer() { return &m_calibrationTimer; }

public slots:
    // Saves every stored setting in one statement, and creates the table and the row again when
    // they are gone.
    void setSetupValues();
    // Removes the table without touching the values in memory and without a signal.
    void resetSetupValues();
    // The day comes from the first argument and the time of day from the second; the other halves
    // are ignored.
    void setupSysDateTime(const QDateTime &newDate, const QDateTime &newTime);
    // Here the time of day is the text, and the second argument gives only the day.
    void setupSysDateTime2(const QString &time, const QDateTime &newTime);
    void saveHardwareClock();
    float getTemperatureOffset() const { return m_temperatureOffset; }
    // Slots and not a property, so there is no change signal. The offset is stored with the rest
    // of the row by setSetupValues() and read back by load().
    void setTemperatureOffset(float offset) { m_temperatureOffset = offset; }
    void updateDatalogFullNotifOn(bool on);
    void updateMaintainanceNotifOn(bool on);
    // A period below 1 is stored too, but then the scheduled date stays as it was.
    void updateMaintainanceDue(int months);
    // Plans and stores the next date from date() and the period. It needs a period of at least 1
    // month, otherwise it changes nothing.
    void updatemaintainanceScheduledAt();
    void updatePhCalibrationNotifOn(bool on);
    void updateRedoxCalibrationNotifOn(bool on);
    void updateIseCalibrationNotifOn(bool on);
    void updatePhCalibrationDue(int hours);
    void updateredoxCalibrationDue(int hours);
    void updateiseCalibrationDue(int hours);
    // Reads the times only when called, so new calibrations count for the due check after the next
    // call.
    void getLastCalibrationTime();
    // Driven by the timer. Gives at most one beep and one notice per call.
    void calibrationDueNotificationSlot();
    void startBeep();
#if VANTREL_HAS_SETUP_SHOW_ERROR
    // A modal widgets box "Please Enter Instrument Name"; returns when it is closed.
    void showError();
#endif

signals:
    // Says that some setting may have changed, not which one. It is also sent after a load and
    // after a save that failed.
    void valueChanged();
    void mfgSerialNoChanged();
    // Carries the number of a Notification value as an int.
    void notificationSignal(QVariant code);
    void beepRequested(int hz, int ms);

private:
    // Returns before the program has run; its output or failure is only logged, so callers do not
    // learn the result.
    void queueClockCommand(const QString &command, const QStringList &arguments);
    // The first three are indexes into m_lastCal and into the pattern list of
    // getLastCalibrationTime(), so the order has to agree with that list. KindCount gives the
    // array size and must stay last.
    enum Kind { Ph, Redox, Ise, KindCount };
    struct LastCalibration {
        QDateTime time;
        double avgSlope = 0.0;
    };

    // False when there was no row to read; the members are then untouched.
    bool load();
    void insertDefaultRow();
    bool insertRow();
    // The single list behind both INSERT and UPDATE; a setting missing from it is never saved by
    // either.
    QList<QPair<QString, QVariant>> storedValues() const;
    // Writes straight to the table and leaves the member to the caller. With logError false a
    // failure shows only in the return value.
    bool updateColumn(const char *column, const QVariant &value, bool logError = true);
    void beep();

    // Negative means that no row is known yet; setSetupValues() then takes the id of the row it
    // finds.
    int m_id = -1;
    QString m_language;
    QDateTime m_date;
    // The initial values here and below are the defaults of a new instrument, because
    // insertDefaultRow() stores the members as they are. load() names the same numbers as its
    // fallbacks, so a change belongs in both places.
    int m_dateFormatIndex = 0;
    QString m_time;
    int m_timeFormatIndex = 0;
    int m_temperatureFormatIndex = 0;
    QString m_instrumentName;
    QString m_installationDate;
    int m_buretteSize = 10;
    bool m_isDataUpdated = false;
    int m_displayBrightness = 3;
    int m_tempDisplayBrightness = 3;
    float m_temperatureInput = 25.0f;
    float m_temperatureInputAtc = 0.0f;
    float m_temperatureOffset = 0.0f;
    QString m_screenSaverTime;
    QString m_screenSensitivity;
    QString m_mfgSerialNo;
    int m_currentMethodId = 99999;
    bool m_titrationCycleCompleteNotification = true;
    bool m_maxTitrantVolumeNotification = true;
    bool m_isDatalogFullNotifOn = false;
    bool m_isMaintainanceDueNotifOn = false;
    // In months; 0 means that no maintenance is planned.
    int m_maintainanceDue = 0;
    // Stays invalid until a date is scheduled, and the start-up check then ends without a notice.
    QDateTime m_maintainanceScheduledAt;
    // This and the next two are intervals in hours: 24 makes a calibration due after 1440 minutes
    // and again after each further 1440.
    int m_phCalibrationDue = 24;
    int m_redoxCalibrationDue = 24;
    int m_iseCalibrationDue = 24;
    bool m_isPhCalibrationNotifOn = false;
    bool m_isRedoxCalibrationNotifOn = false;
    bool m_isIseCalibrationNotifOn = false;
    // Not part of the settings row: one entry per Kind, read from the stored calibrations.
    LastCalibration m_lastCal[KindCount];
    // A member, so it stops when the model is destroyed.
    QTimer m_calibrationTimer;
};
