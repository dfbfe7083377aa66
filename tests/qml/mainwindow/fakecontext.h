/*
 * Lets a test run the main window's QML without the real back end. State sits in public members
 * that the test sets directly and the pages read through MEMBER properties. A QML write through
 * such a property emits its NOTIFY signal when the value changes, but a plain C++ assignment emits
 * nothing, so a test that changes a member after the pages are loaded has to emit the signal
 * itself. Slots mostly do no work: they add a line to a calls list or raise a counter, and some
 * return an answer the test chose. FakeContext owns one set of these objects and registers them
 * under the names the QML uses, which has to happen before the pages are created.
 */
#pragma once

// Stand-ins for the context objects the main window reads, with just the members its shell
// uses, so that a test decides the instrument state (first run or not, USB stick, screenshot
// result) and sees the calls the pages make.

#include "clock.h"
#include "resultstatistics.h"

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QQmlContext>
#include <QStringList>
#include <QTimer>
#include <QVariant>

// Several properties share one member here. The seven notification switches all read and write
// flag, and the three calibration intervals all use calibrationDue, so a page that turns one
// switch on turns on the other six as well. A test that must tell two of them apart needs a
// separate member for each.
class FakeSetup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language MEMBER language NOTIFY valueChanged)
    Q_PROPERTY(QString instrumentName MEMBER instrumentName NOTIFY valueChanged)
    Q_PROPERTY(bool isDataUpdated MEMBER isDataUpdated NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat_Index MEMBER dateFormatIndex NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat_Index MEMBER timeFormatIndex NOTIFY valueChanged)
    Q_PROPERTY(int temperatureFormat_Index MEMBER temperatureFormatIndex NOTIFY valueChanged)
    Q_PROPERTY(QVariant serviceNames MEMBER serviceNames NOTIFY valueChanged)
    Q_PROPERTY(int currentMethodId MEMBER currentMethodId NOTIFY valueChanged)
    Q_PROPERTY(int buretteSize MEMBER buretteSize NOTIFY valueChanged)
    Q_PROPERTY(QString installationDate MEMBER installationDate NOTIFY valueChanged)
    // Read by the settings pages.
    Q_PROPERTY(QString time MEMBER time NOTIFY valueChanged)
    Q_PROPERTY(QDateTime date MEMBER date NOTIFY valueChanged)
    Q_PROPERTY(int displayBrightness MEMBER displayBrightness NOTIFY valueChanged)
    Q_PROPERTY(int tempDisplayBrightness MEMBER displayBrightness NOTIFY valueChanged)
    Q_PROPERTY(float temperatureInput MEMBER temperatureInput NOTIFY valueChanged)
    Q_PROPERTY(float temperatureInputAtc MEMBER temperatureInputAtc NOTIFY valueChanged)
    Q_PROPERTY(QString mfgSerialNo MEMBER mfgSerialNo NOTIFY valueChanged)
    Q_PROPERTY(bool titrationCycleCompleteNotification MEMBER flag NOTIFY valueChanged)
    Q_PROPERTY(bool maxTitrantVolumeNotification MEMBER flag NOTIFY valueChanged)
    Q_PROPERTY(bool isDatalogFullNotifOn MEMBER flag NOTIFY valueChanged)
    Q_PROPERTY(bool isMaintainanceDueNotifOn MEMBER flag NOTIFY valueChanged)
    Q_PROPERTY(bool isPhCalibrationNotifOn MEMBER flag NOTIFY valueChanged)
    Q_PROPERTY(bool isRedoxCalibrationNotifOn MEMBER flag NOTIFY valueChanged)
    Q_PROPERTY(bool isIseCalibrationNotifOn MEMBER flag NOTIFY valueChanged)
    Q_PROPERTY(int maintainanceDue MEMBER maintainanceDue NOTIFY valueChanged)
    Q_PROPERTY(QDateTime maintainanceScheduledAt MEMBER maintainanceScheduledAt NOTIFY valueChanged)
    Q_PROPERTY(int phCalibrationDue MEMBER calibrationDue NOTIFY valueChanged)
    Q_PROPERTY(int redoxCalibrationDue MEMBER calibrationDue NOTIFY valueChanged)
    Q_PROPERTY(int iseCalibrationDue MEMBER calibrationDue NOTIFY valueChanged)
public:
    int buretteSize = 10;
    QString installationDate;
    int currentMethodId = 0;
    // Counts startBeep() calls for the test to compare. It is no property, so the pages cannot
    // read it.
    int beeps = 0;
    QString language = QStringLiteral("English");
    QString instrumentName = QStringLiteral("Bench 3");
    bool isDataUpdated = false;
    int dateFormatIndex = 0;
    int timeFormatIndex = 0;
    int temperatureFormatIndex = 0;
    // An invalid QVariant reaches QML as undefined, not as an empty list, until a test assigns
    // something.
    QVariant serviceNames;
    // A fixed text: it follows neither Clock nor timeFormatIndex, so a test that changes the
    // format sets the matching text as well.
    QString time = QStringLiteral("10:05AM");
    // Invalid until a test sets it, so a page that formats it at load is handed an invalid date.
    QDateTime date;
    // Behind both displayBrightness and tempDisplayBrightness. A change through the temporary one
    // therefore shows in the other at once, and there is no older value left to go back to.
    int displayBrightness = 3;
    float temperatureInput = 25.0f;
    float temperatureInputAtc = 0.0f;
    QString mfgSerialNo;
    bool flag = false;
    // Independent of maintainanceScheduledAt: neither is computed from the other, so a test that
    // needs a consistent pair sets both.
    int maintainanceDue = 0;
    QDateTime maintainanceScheduledAt;
    int calibrationDue = 24;
public slots:
    void startBeep() { ++beeps; }
    float getTemperatureOffset() const { return 0.0f; }
signals:
    // One signal for every property of this class: a single emission makes the bindings on all of
    // them evaluate again, whichever member was changed.
    void valueChanged();
};

// Stands in for the data source of the pages. The fetching slots only note that they were called:
// they fill no list and emit no signal. A test that needs data to arrive sets the member and then
// emits the matching change signal, which imitates a fetch that ends later.
class FakeDm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString titrationQMLVersion MEMBER qmlVersion NOTIFY valueChanged)
    Q_PROPERTY(QString titrationQMLCoreVersion MEMBER coreVersion NOTIFY valueChanged)
    Q_PROPERTY(QString buildNumber MEMBER buildNumber NOTIFY valueChanged)
    Q_PROPERTY(QString mspQmlVersion MEMBER mspVersion NOTIFY valueChanged)
    Q_PROPERTY(int qmlStirSpeed MEMBER stirSpeed NOTIFY valueChanged)
    Q_PROPERTY(QString deviceMode MEMBER deviceMode NOTIFY valueChanged)
    Q_PROPERTY(int methodCount MEMBER methodCount NOTIFY valueChanged)
    Q_PROPERTY(int rinseCycles MEMBER rinseCycles NOTIFY valueChanged)
    Q_PROPERTY(float probeTemp MEMBER probeTemp NOTIFY valueChanged)
    Q_PROPERTY(QString titratorModelNo MEMBER modelNo NOTIFY valueChanged)
    Q_PROPERTY(QString titratorModelString MEMBER modelString NOTIFY valueChanged)
    Q_PROPERTY(QString appVersionNumber MEMBER appVersion CONSTANT)
    Q_PROPERTY(QVariantList measures MEMBER measures NOTIFY measuresChanged)
    Q_PROPERTY(bool qmlStirrerState MEMBER stirrerState NOTIFY valueChanged)
    Q_PROPERTY(bool blankTitrationMode MEMBER blankTitrationMode NOTIFY valueChanged)
    Q_PROPERTY(QObject *titrationModel MEMBER titrationModel CONSTANT)
    Q_PROPERTY(QVariantList methods READ methods NOTIFY valueChanged)
public:
    // The method library: no stored method.
    QVariantList methods() const { return QVariantList(); }
    int rinseCycles = 3;
    float probeTemp = 25.0f;
    QString modelNo = QStringLiteral("Q5d");
    QString modelString = QStringLiteral("Pyxen Line Q5d All-in-One");
    // Declared CONSTANT, so a binding that has read it is not told of a change. A test that wants
    // another version sets it before the pages load.
    QString appVersion = QStringLiteral("V3.4.0");
    // Has a change signal of its own: after assigning it in C++, emit measuresChanged(), as
    // valueChanged() does not refresh its bindings.
    QVariantList measures;
    // Null until FakeContext::installProcessObjects() points it at runtitration. The property is
    // CONSTANT, so it has to be set before a page first reads it. The object is not owned here.
    QObject *titrationModel = nullptr;
    bool stirrerState = false;
    bool blankTitrationMode = false;
    // Not derived from methods(), which returns an empty list whatever this says. Raising it
    // changes the count the pages see but gives them no method to show.
    int methodCount = 0;
    // The answer of checkDB() and nothing more: setting it to true puts no rows in any log.
    bool logsHoldRows = false;
    // The recorded slots in call order, arguments included, so a test can check both what was
    // asked for and in which sequence. Nothing empties the list, so a test that looks at one step
    // clears it first or compares from a remembered size.
    QStringList calls;
    QString qmlVersion = QStringLiteral("ui-1.0");
    QString coreVersion = QStringLiteral("core-2.0");
    QString buildNumber = QStringLiteral("42");
    QString mspVersion = QStringLiteral("1.7");
    int stirSpeed = 3;
    QString deviceMode;
    int mspVersionRequests = 0;
    // The real data manager's clock, so that a fixed clock reaches the pages here too.
    Q_INVOKABLE QDateTime currentDateTime() const { return Clock::now(); }
public slots:
    bool isProbePresent() const { return false; }
    // Counted apart from calls, so version requests do not turn up in the list a test compares.
    // mspVersion stays as it was.
    void getLoadedMspVersion() { ++mspVersionRequests; }
    // Gives the same member as the probeTemp property. A page that calls this inside a binding
    // gets no update from valueChanged() through the call alone, while one that reads the property
    // does.
    float probeTemperature() const { return probeTemp; }
    void startLogFetch(const QString &process) { calls << QStringLiteral("startLogFetch ") + process; }
    bool checkDB() { return logsHoldRows; }
    void getMeasureFromDB() { calls << QStringLiteral("getMeasureFromDB"); }
    // The id becomes part of the entry: a call with 7 is recorded as "reInitializeMethodModel 7".
    void reInitializeMethodModel(int methodId) { calls << QStringLiteral("reInitializeMethodModel %1").arg(methodId); }
    void getMethodsFromDB() { calls << QStringLiteral("getMethodsFromDB"); }
    void getMethodLogListFromDB() { calls << QStringLiteral("getMethodLogListFromDB"); }
signals:
    void valueChanged();
    // The log lists' change signals, which the log pages listen to.
    void titrationLogListChanged();
    // None of the three log list signals is emitted by this class. A test emits the one for the
    // log under test to play the end of a fetch.
    void standLogListChanged();
    void calibrationLogListChanged();
    void measuresChanged();
};

class FakeLs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString translatedText READ translatedText NOTIFY translatedTextChanged)
public:
    // The text stays the same. What a test can use is translatedTextChanged(): emitting it makes
    // each binding that reads this property evaluate again, as a change of language would.
    QString translatedText() const { return QString(); }
    // A text handed for showing: its English source (no catalog is loaded here).
    Q_INVOKABLE QString shown(const QVariant &value, const QString & = QString()) const
    {
        // A JavaScript object passed to a QVariant parameter can arrive wrapped in a QJSValue. It
        // is unwrapped first, since the wrapper's type is not Map and the test on the next line
        // would miss it.
        const QVariant v = value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
        // An object such as {source: "Save"} gives "Save", and a plain "Save" gives itself. An
        // object without a source entry gives an empty text. The second argument is accepted so
        // that calls with two arguments still match, but it is ignored.
        return v.type() == QVariant::Map ? v.toMap().value(QStringLiteral("source")).toString() : v.toString();
    }
signals:
    void translatedTextChanged();
};

// Some properties share a member: the update button's status and its text are one string, and the
// system and msp update flags are one bool. Those four also share versionStatusQmlChanged() with
// versionStatusQml, so one emission refreshes them all.
class FakeRm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool usbIsReady MEMBER usbIsReady NOTIFY usbIsReadyChanged)
    Q_PROPERTY(QString ipAddress MEMBER ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString versionStatusQml MEMBER versionStatus NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(int versionProgressQml MEMBER versionProgress NOTIFY versionProgressQmlChanged)
    Q_PROPERTY(QString updateButtonStatus MEMBER updateButtonStatus NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(QString updateButtonText MEMBER updateButtonStatus NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(bool systemUpdateAvail MEMBER updateWaiting NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(bool mspUpdateAvail MEMBER updateWaiting NOTIFY versionStatusQmlChanged)
public:
    QString updateButtonStatus = QStringLiteral("Check for Updates");
    bool updateWaiting = false;
    // Read by the pages only. withStick() and methodImport() do not look at it, so a test may have
    // a stick that is not ready and still get their answers.
    bool usbIsReady = false;
    QString ipAddress = QStringLiteral("10.0.0.7");
    QString versionStatus;
    int versionProgress = 0;
    QStringList calls;
    // What methodImport() returns. Set it to true before the page makes the call to take the path
    // where methods were found.
    bool methodsOnStick = false;
public slots:
    void refreshIpAddress() { calls << QStringLiteral("refreshIpAddress"); }
    bool methodImport() { calls << QStringLiteral("methodImport"); return methodsOnStick; }
    // As the real one: `then` from the event loop, the stick taken as mounted.
    void withStick(QObject *context, const QJSValue &then)
    {
        // Recorded at once, while the callback runs later. Seeing this entry does not mean that
        // the callback has been called.
        calls << QStringLiteral("withStick");
        // A zero timer defers the call until control is back in the event loop, so a test has to
        // let events run before it checks the outcome. With context as the receiver, the callback
        // is dropped if that object is destroyed first. The lambda holds its own copy of then,
        // because the reference ends with this call; that copy is const inside the lambda, hence
        // the second copy to call on. The callback gets a single true, and its return value is
        // ignored.
        QTimer::singleShot(0, context, [then] { QJSValue(then).call({QJSValue(true)}); });
    }
    void playNotify() { calls << QStringLiteral("playNotify"); }
    void playWarning() { calls << QStringLiteral("playWarning"); }
    // Only recorded: versionStatus and versionProgress do not move. A test plays an update by
    // setting them and emitting their signals.
    void updateSystem() { calls << QStringLiteral("updateSystem"); }
signals:
    void usbIsReadyChanged();
    void ipAddressChanged();
    void versionStatusQmlChanged();
    void versionProgressQmlChanged();
};

class FakeReportController : public QObject
{
    Q_OBJECT
public:
    // The result of handleScreenShotImage(). Set it to false to see how the window reports a
    // screenshot that could not be saved.
    bool saveSucceeds = true;
    int grabs = 0;
    int screenshots = 0;
public slots:
    bool grabScreenShot() { ++grabs; return true; }
    // The attempt is counted whether or not it succeeds, so screenshots tells how often saving was
    // asked for, not how many images were saved.
    bool handleScreenShotImage() { ++screenshots; return saveSucceeds; }
signals:
    void dismissPopup(QString popupState);
    void showPopupMultiInput(QString popupState, int logCount, QString fileName);
};

class FakeTc : public QObject
{
    Q_OBJECT
public:
    // Shared by the names "tc" and "mc", since FakeContext registers one object under both. Calls
    // made through either land here in one sequence, with no mark of which name was used.
    QStringList calls;
public slots:
    void qmlSetStirSpeed(int stirSpeed) { calls << QStringLiteral("qmlSetStirSpeed %1").arg(stirSpeed); }
    void qmlStartMeasure() { calls << QStringLiteral("qmlStartMeasure"); }
    void qmlStopMeasure() { calls << QStringLiteral("qmlStopMeasure"); }
    void qmlStopTitration() { calls << QStringLiteral("qmlStopTitration"); }
    void qmlStopStirrer() { calls << QStringLiteral("qmlStopStirrer"); }
    void qmlSetDisplayBrightness() { calls << QStringLiteral("qmlSetDisplayBrightness"); }
    void qmlStartTitration() { calls << QStringLiteral("qmlStartTitration"); }
    void qmlStartStirrer() { calls << QStringLiteral("qmlStartStirrer"); }
    // The meter's calls (the same object stands in as "mc").
    void qmlStopCalibration() { calls << QStringLiteral("qmlStopCalibration"); }
signals:
    // Emitted by the test to play a refusal. No slot above leads to it, so starting a titration
    // here goes through without an answer.
    void dispenseRefused(QString reason);
};

// The electrode, titrant and titration setups of the current method, as far as the shell reads them.
class FakeSetupPart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString electrodeType MEMBER electrodeType NOTIFY valueChanged)
    Q_PROPERTY(QString stirSpeed MEMBER stirSpeed NOTIFY valueChanged)
    Q_PROPERTY(QString concInputMode MEMBER concInputMode NOTIFY valueChanged)
    Q_PROPERTY(QString lastCalibration MEMBER lastCalibration NOTIFY valueChanged)
    Q_PROPERTY(QString lastStandardization MEMBER lastStandardization NOTIFY valueChanged)
    Q_PROPERTY(int id MEMBER id NOTIFY valueChanged)
    Q_PROPERTY(bool isNewTitrationProcessStarted MEMBER isNewTitrationProcessStarted NOTIFY valueChanged)
    Q_PROPERTY(double blankConcentration MEMBER blankConcentration NOTIFY valueChanged)
    Q_PROPERTY(QString reagentWeightType MEMBER reagentWeightType NOTIFY valueChanged)
    Q_PROPERTY(QString lastTitration MEMBER lastTitration NOTIFY valueChanged)
    Q_PROPERTY(QString methodName MEMBER methodName NOTIFY valueChanged)
    // What the last reading of a stick refused: nothing.
    Q_PROPERTY(QVariantList importRefusals MEMBER importRefusals NOTIFY valueChanged)
    Q_PROPERTY(bool isChangeFromHome MEMBER isChangeFromHome NOTIFY valueChanged)
    Q_PROPERTY(bool isElectrodeChanged MEMBER changed NOTIFY valueChanged)
    Q_PROPERTY(bool isTitrantChanged MEMBER changed NOTIFY valueChanged)
    Q_PROPERTY(bool isTitrationChanged MEMBER changed NOTIFY valueChanged)
    Q_PROPERTY(QString avgConc MEMBER avgConc NOTIFY valueChanged)
    Q_PROPERTY(QString resultUnits MEMBER resultUnits NOTIFY valueChanged)
    Q_PROPERTY(QString titrantName MEMBER titrantName NOTIFY valueChanged)
    Q_PROPERTY(QString titrantName_userDefined MEMBER titrantNameUserDefined NOTIFY valueChanged)
    Q_PROPERTY(double titrantConcentrationValue MEMBER titrantConcentrationValue NOTIFY valueChanged)
    Q_PROPERTY(QObject *titrationSetupModel READ self CONSTANT)
    Q_PROPERTY(QObject *titrantSetupModel READ self CONSTANT)
    // Read by the run screen, the pre-check pages and the amount prompts.
    Q_PROPERTY(QString titrationType MEMBER titrationType NOTIFY valueChanged)
    Q_PROPERTY(QString iseType MEMBER iseType NOTIFY valueChanged)
    Q_PROPERTY(QString sampleIDValue MEMBER sampleIDValue NOTIFY valueChanged)
    Q_PROPERTY(double sampleAmountValue MEMBER sampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(double standAmount_Value MEMBER standAmountValue NOTIFY valueChanged)
    Q_PROPERTY(double reagentWeight MEMBER reagentWeight NOTIFY valueChanged)
    Q_PROPERTY(int cycleno MEMBER cycleno NOTIFY valueChanged)
    // Read by the titrant setup pages.
    Q_PROPERTY(QString titrantID MEMBER t_titrantID NOTIFY valueChanged)
    Q_PROPERTY(QString concInputMode_Unit MEMBER t_concInputMode_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString nominalConc_Unit MEMBER t_nominalConc_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString maxTotalVolume_Unit MEMBER t_maxTotalVolume_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString preDoseTitrantVolume_Unit MEMBER t_preDoseTitrantVolume_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString standAmount MEMBER t_standAmount NOTIFY valueChanged)
    Q_PROPERTY(QString standAmount_Unit MEMBER t_standAmount_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString standConcentration_Unit MEMBER t_standConcentration_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString standMolecularWeight_Unit MEMBER t_standMolecularWeight_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString standProcessControl MEMBER t_standProcessControl NOTIFY valueChanged)
    Q_PROPERTY(QString standTechnique MEMBER t_standTechnique NOTIFY valueChanged)
    Q_PROPERTY(QString standardName MEMBER t_standardName NOTIFY valueChanged)
    Q_PROPERTY(QString standardName_userDefined MEMBER t_standardName_userDefined NOTIFY valueChanged)
    Q_PROPERTY(QString standardPurity_Unit MEMBER t_standardPurity_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString endPointsValues MEMBER t_endPointsValues NOTIFY valueChanged)
    Q_PROPERTY(double concInputMode_manualEntry MEMBER n_concInputMode_manualEntry NOTIFY valueChanged)
    Q_PROPERTY(double fixedStandAmountVolume MEMBER n_fixedStandAmountVolume NOTIFY valueChanged)
    Q_PROPERTY(double fixedStandAmountWeight MEMBER n_fixedStandAmountWeight NOTIFY valueChanged)
    Q_PROPERTY(double maxTotalVolume MEMBER n_maxTotalVolume NOTIFY valueChanged)
    Q_PROPERTY(double noOfEndPoints MEMBER n_noOfEndPoints NOTIFY valueChanged)
    Q_PROPERTY(double nominalConc MEMBER n_nominalConc NOTIFY valueChanged)
    Q_PROPERTY(double preDoseTitrantVolume MEMBER n_preDoseTitrantVolume NOTIFY valueChanged)
    Q_PROPERTY(double preStirDuration MEMBER n_preStirDuration NOTIFY valueChanged)
    Q_PROPERTY(double standConcentration MEMBER n_standConcentration NOTIFY valueChanged)
    Q_PROPERTY(double standMolecularWeight MEMBER n_standMolecularWeight NOTIFY valueChanged)
    Q_PROPERTY(double standReactionRatio MEMBER n_standReactionRatio NOTIFY valueChanged)
    Q_PROPERTY(double standardPurity MEMBER n_standardPurity NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeName MEMBER electrodeName NOTIFY valueChanged)
    Q_PROPERTY(double resolution MEMBER resolution NOTIFY valueChanged)
    Q_PROPERTY(QString bufferGroup MEMBER bufferGroup NOTIFY valueChanged)
public:
    // The t_ members are the texts and the n_ members the numbers behind the properties for the
    // titrant setup pages. The texts start empty and the numbers at 1, so a page that divides by
    // one of these numbers does not meet a zero by default.
    QString t_titrantID;
    QString t_concInputMode_Unit;
    QString t_nominalConc_Unit;
    QString t_maxTotalVolume_Unit;
    QString t_preDoseTitrantVolume_Unit;
    QString t_standAmount;
    QString t_standAmount_Unit;
    QString t_standConcentration_Unit;
    QString t_standMolecularWeight_Unit;
    QString t_standProcessControl;
    QString t_standTechnique;
    QString t_standardName;
    QString t_standardName_userDefined;
    QString t_standardPurity_Unit;
    QString t_endPointsValues;
    double n_concInputMode_manualEntry = 1;
    double n_fixedStandAmountVolume = 1;
    double n_fixedStandAmountWeight = 1;
    double n_maxTotalVolume = 1;
    double n_noOfEndPoints = 1;
    double n_nominalConc = 1;
    double n_preDoseTitrantVolume = 1;
    double n_preStirDuration = 1;
    double n_standConcentration = 1;
    double n_standMolecularWeight = 1;
    double n_standReactionRatio = 1;
    double n_standardPurity = 1;
    int cycleno = 0;
    QString titrationType = QStringLiteral("Direct Titration");
    QString iseType;
    QString sampleIDValue;
    double sampleAmountValue = 1;
    double standAmountValue = 1;
    double reagentWeight = 1;
    QString electrodeName;
    double resolution = 0.001;
    QString bufferGroup = QStringLiteral("USA");
    QString lastTitration;
    QString methodName;
    QVariantList importRefusals;
    bool isChangeFromHome = false;
    // One member behind isElectrodeChanged, isTitrantChanged and isTitrationChanged: within one
    // object, setting any of them sets all three. The electrode, titrant and titration objects of
    // FakeContext each have their own copy.
    bool changed = false;
    QString avgConc = QStringLiteral("0.512");
    QString resultUnits = QStringLiteral("M");
    QString titrantName = QStringLiteral("Sodium (Na+)");
    QString titrantNameUserDefined = QStringLiteral("My titrant");
    double titrantConcentrationValue = 0.1;
    QStringList calls;
    // The method's own setups are this object too, as far as the home page reads them.
    QObject *self() { return this; }
    int id = 0;
    bool isNewTitrationProcessStarted = false;
    double blankConcentration = 1.5;
    QString reagentWeightType = QStringLiteral("Fixed Weight");
    // How often newTitration() was called, so a test can tell a new titration started once from
    // one started twice.
    int newTitrations = 0;
    QString electrodeType = QStringLiteral("pH");
    QString stirSpeed = QStringLiteral("Medium");
    QString concInputMode = QStringLiteral("Manual");
    QString lastCalibration;
    QString lastStandardization;
public slots:
    // Forgets the last calibration, standardization and titration, and leaves the other setup
    // values alone. The members are cleared directly, without valueChanged(), so bindings show the
    // cleared values once a test emits it.
    void newTitration() { ++newTitrations; lastCalibration.clear(); lastStandardization.clear(); lastTitration.clear(); }
    int checkDecimal(double value) const
    {
        // Six significant digits with trailing zeros dropped. The digits before the point count
        // too, so 1234.5678 becomes "1234.57" and yields 2 decimals.
        const QString text = QString::number(value, 'g', 6);
        const int point = text.indexOf(QLatin1Char('.'));
        // The characters after the point: "0.001" has 5 characters with the point at index 1, so 5
        // - 1 - 1 = 3. A whole number such as 25 has no point and gives 0.
        return point < 0 ? 0 : text.size() - point - 1;
    }
    void setElectrodeSetupValues() { calls << QStringLiteral("setElectrodeSetupValues"); }
    void setTitrantSetupValues(const QString &type, bool standardizing)
    {
        // The bool is written as a number: type "pH" with standardizing true is recorded as
        // "setTitrantSetupValues pH 1", and with false it ends in 0. Expected entries have to use
        // that form.
        calls << QStringLiteral("setTitrantSetupValues %1 %2").arg(type).arg(standardizing);
    }
    void setTitrationSetupValues(const QString &type) { calls << QStringLiteral("setTitrationSetupValues ") + type; }
    // As a log model: no entry stored yet.
    bool hasEntry() const { return false; }
    // As the run: the summaries' statistics, as the back end computes them.
    QVariantMap resultStatistics(const QVariantList &results, const QVariantList &included) const
    {
        // The real calculation, not a canned answer, so the figures on a summary page follow from
        // the lists it passes in, and a change in ResultStatistics shows in these tests too.
        return ResultStatistics::summarise(results, included);
    }
signals:
    void valueChanged();
};

// The objects are plain members without a QObject parent, and a QQmlContext does not take
// ownership of what it is given. A test therefore keeps this struct alive for as long as the pages
// that use it.
struct FakeContext
{
    FakeSetup setup;
    FakeDm dm;
    FakeLs ls;
    FakeRm rm;
    FakeReportController reportController;
    FakeTc tc;
    // The setups are separate objects of one class: a value set on electrode does not appear on
    // titrant, titration or method, even where the property name is the same.
    FakeSetupPart electrode;
    FakeSetupPart titrant;
    FakeSetupPart titration;
    FakeSetupPart method;
    // The run record and the titration log, as far as the run screen reads them at load.
    FakeSetupPart runtitration;
    FakeSetupPart titrationLogModel;
    // The measurement's working copy, as far as an option-list answer writes it.
    FakeSetupPart measurementTemp;

    // The objects of later parts of the back end, for the tests that drive a process.
    void installProcessObjects(QQmlContext *context)
    {
        // Makes dm.titrationModel and the name "runtitration" lead to one object, so a page sees
        // the same run whichever way it goes. It has to be set before QML reads the property,
        // which sends no change signal.
        dm.titrationModel = &runtitration;
        context->setContextProperty(QStringLiteral("runtitration"), &runtitration);
        context->setContextProperty(QStringLiteral("titrationLogModel"), &titrationLogModel);
        context->setContextProperty(QStringLiteral("tc"), &tc);
        context->setContextProperty(QStringLiteral("mc"), &tc);
        context->setContextProperty(QStringLiteral("electrode"), &electrode);
        context->setContextProperty(QStringLiteral("titrant"), &titrant);
        context->setContextProperty(QStringLiteral("titration"), &titration);
        context->setContextProperty(QStringLiteral("method"), &method);
    }

    void install(QQmlContext *context, bool withRm = true)
    {
        // Called before the pages are loaded, so that their first bindings already find these
        // names. The context stores pointers only, so a member changed later in C++ is still seen
        // by the next read.
        context->setContextProperty(QStringLiteral("setup"), &setup);
        context->setContextProperty(QStringLiteral("dm"), &dm);
        context->setContextProperty(QStringLiteral("ls"), &ls);
        // The pages bind to the method's setups from the start, as they do on the real back end.
        installProcessObjects(context);
        // With withRm false, "rm" and "reportController" are not registered here. That leaves both
        // names free for objects of the test's own, and a page that uses them needs those to be
        // set before it loads.
        if (withRm) {
            context->setContextProperty(QStringLiteral("rm"), &rm);
            context->setContextProperty(QStringLiteral("reportController"), &reportController);
        }
    }
};
