#pragma once

// Stand-ins for the context objects the main window reads, with just the members its shell
// uses, so that a test decides the instrument state (first run or not, USB stick, screenshot
// result) and sees the calls the pages make.

#include <QObject>
#include <QQmlContext>
#include <QStringList>
#include <QVariant>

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
public:
    QString language = QStringLiteral("English");
    QString instrumentName = QStringLiteral("Bench 3");
    bool isDataUpdated = false;
    int dateFormatIndex = 0;
    int timeFormatIndex = 0;
    int temperatureFormatIndex = 0;
    QVariant serviceNames;
signals:
    void valueChanged();
};

class FakeDm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString titrationQMLVersion MEMBER qmlVersion NOTIFY valueChanged)
    Q_PROPERTY(QString titrationQMLCoreVersion MEMBER coreVersion NOTIFY valueChanged)
    Q_PROPERTY(QString buildNumber MEMBER buildNumber NOTIFY valueChanged)
    Q_PROPERTY(QString mspQmlVersion MEMBER mspVersion NOTIFY valueChanged)
    Q_PROPERTY(int qmlStirSpeed MEMBER stirSpeed NOTIFY valueChanged)
    Q_PROPERTY(QString deviceMode MEMBER deviceMode NOTIFY valueChanged)
public:
    QString qmlVersion = QStringLiteral("ui-1.0");
    QString coreVersion = QStringLiteral("core-2.0");
    QString buildNumber = QStringLiteral("42");
    QString mspVersion = QStringLiteral("1.7");
    int stirSpeed = 3;
    QString deviceMode;
    int mspVersionRequests = 0;
public slots:
    void getLoadedMspVersion() { ++mspVersionRequests; }
signals:
    void valueChanged();
};

class FakeLs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString translatedText READ translatedText NOTIFY translatedTextChanged)
public:
    QString translatedText() const { return QString(); }
signals:
    void translatedTextChanged();
};

class FakeRm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool usbIsReady MEMBER usbIsReady NOTIFY usbIsReadyChanged)
    Q_PROPERTY(QString ipAddress MEMBER ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString versionStatusQml MEMBER versionStatus NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(int versionProgressQml MEMBER versionProgress NOTIFY versionProgressQmlChanged)
public:
    bool usbIsReady = false;
    QString ipAddress = QStringLiteral("10.0.0.7");
    QString versionStatus;
    int versionProgress = 0;
    QStringList calls;
public slots:
    void refreshIpAddress() { calls << QStringLiteral("refreshIpAddress"); }
    void playNotify() { calls << QStringLiteral("playNotify"); }
    void playWarning() { calls << QStringLiteral("playWarning"); }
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
    bool saveSucceeds = true;
    int screenshots = 0;
public slots:
    bool handleScreenShotImage() { ++screenshots; return saveSucceeds; }
signals:
    void dismissPopup(QString popupState);
    void showPopupMultiInput(QString popupState, int logCount, QString fileName);
};

class FakeTc : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void qmlSetStirSpeed(int stirSpeed) { calls << QStringLiteral("qmlSetStirSpeed %1").arg(stirSpeed); }
    void qmlStartMeasure() { calls << QStringLiteral("qmlStartMeasure"); }
    void qmlStopMeasure() { calls << QStringLiteral("qmlStopMeasure"); }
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
public:
    QString electrodeType = QStringLiteral("pH");
    QString stirSpeed = QStringLiteral("Medium");
    QString concInputMode = QStringLiteral("Manual");
    QString lastCalibration;
    QString lastStandardization;
signals:
    void valueChanged();
};

struct FakeContext
{
    FakeSetup setup;
    FakeDm dm;
    FakeLs ls;
    FakeRm rm;
    FakeReportController reportController;
    FakeTc tc;
    FakeSetupPart electrode;
    FakeSetupPart titrant;
    FakeSetupPart titration;
    FakeSetupPart method;

    // The objects of later parts of the back end, for the tests that drive a process.
    void installProcessObjects(QQmlContext *context)
    {
        context->setContextProperty(QStringLiteral("tc"), &tc);
        context->setContextProperty(QStringLiteral("electrode"), &electrode);
        context->setContextProperty(QStringLiteral("titrant"), &titrant);
        context->setContextProperty(QStringLiteral("titration"), &titration);
        context->setContextProperty(QStringLiteral("method"), &method);
    }

    void install(QQmlContext *context, bool withRm = true)
    {
        context->setContextProperty(QStringLiteral("setup"), &setup);
        context->setContextProperty(QStringLiteral("dm"), &dm);
        context->setContextProperty(QStringLiteral("ls"), &ls);
        if (withRm) {
            context->setContextProperty(QStringLiteral("rm"), &rm);
            context->setContextProperty(QStringLiteral("reportController"), &reportController);
        }
    }
};
