#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class CalibrationLogModel;
class cmdSerialPort;
class DataManagerBase;
class LanguageSelector;
class MeasurementLogModel;
class MeasurementModel;
class MeterController;
class TitrationControllerBase;
class QQmlApplicationEngine;
class ResourceManager;
class UsbHandler;
class StandardisationLogModel;
class TitrationLogModel;
class QQmlContext;
class ReportModel;
class QQmlEngine;
class QQuickWindow;

// The application's start-up sequence, shared by the program and the QML test runner so that
// the back end and the pages' context properties are made in one place:
//   1. library path, database connection and schema migration (before any window);
//   2. the start-up screen in a first QML engine;
//   3. the QML types and the singletons;
//   4. the wiring between back-end objects and the objects made after the singletons;
//   5. the context properties;
//   6. the main window in place of the start-up screen, with the back-end signals connected
//      to its functions;
//   7. the last steps before the event loop.
class AppStartup : public QObject
{
    Q_OBJECT
public:
    // Before the application object exists: environment and attributes.
    static void prepareProcess();
    // The Quick Controls style of the pages ("Material") and their default face (the regular
    // Roboto), before the first engine loads.
    static void selectStyle();
    // Organisation and application names, and the stored preferences under the instrument's
    // home folder (under the sandbox root in a sandbox); the constructor calls it.
    static void placeUserStorage();
    // Where the pages' local-storage databases lie.
    static QString offlineStoragePath();

    explicit AppStartup(QObject *parent = nullptr);
    ~AppStartup() override;

    // Step 1. False when the database cannot be opened or repaired; start-up goes on all the
    // same, so that the instrument always comes up.
    bool openDatabase();
    // Step 2, in the engine the main window is loaded in afterwards.
    void showStartupScreen(QQmlEngine &engine);
    // Steps 3 and 4.
    void createBackEnd();
    // Step 5, on the root context of any engine (the main one, or a test's).
    void setContextProperties(QQmlContext *context) const;
    // Step 6 on the main engine; false when the main window did not load.
    bool loadMainWindow(QQmlApplicationEngine &engine,
                        const QUrl &window = QUrl(QStringLiteral("qrc:/main.qml")));
    // The back-end signals to the functions of a main window (step 6; a test that creates the
    // window itself calls it).
    void connectMainWindow(QObject *window);
    // Step 7.
    void finish();

    // Steps 1 to 7 in order; false when the main window did not load.
    bool run(QQmlApplicationEngine &engine);

    // The context properties set in step 5, and those whose objects join with later parts.
    static const QStringList &contextPropertyNames();
    static const QStringList &pendingContextPropertyNames();

    DataManagerBase *dataManager() const { return m_dm; }
    LanguageSelector *languageSelector() const { return m_ls; }
    CalibrationLogModel *calibrationLogModel() const { return m_calibrationLog; }
    MeasurementLogModel *measurementLogModel() const { return m_measurementLog; }
    MeasurementModel *measurementTemp() const { return m_measurementTemp; }
    StandardisationLogModel *standardisationLogModel() const { return m_standardisationLog; }
    TitrationLogModel *titrationLogModel() const { return m_titrationLog; }
    ReportModel *reportModel() const { return m_reportModel; }
    QObject *mainWindow() const { return m_mainWindow; }
    TitrationControllerBase *titrationController() const { return m_tc; }
    MeterController *meterController() const { return m_mc; }
    cmdSerialPort *commandPort() const { return m_cmdPort; }
    ResourceManager *resourceManager() const { return m_rm; }
    UsbHandler *usbHandler() const { return m_usbHandler; }

signals:
    // The start-up screen exists and is about to be drawn (the start-up benchmark stamps it).
    void startupScreenMade(QQuickWindow *screen);

private:
    static void takeOffFileSelector(QQmlEngine &engine);
    void closeStartupScreenAfterFirstFrame(QQuickWindow *window);
    // Runs `action` once, from the event loop, when `window` has put its first frame on screen.
    void afterFirstFrame(QQuickWindow *window, std::function<void()> action);
    // Connects a back-end signal to a function of the main window when the window has it.
    void connectToMainWindow(QObject *sender, const char *signal, const char *function);

    DataManagerBase *m_dm = nullptr;
    MeterController *m_mc = nullptr;
    TitrationControllerBase *m_tc = nullptr;
    cmdSerialPort *m_cmdPort = nullptr;
    ResourceManager *m_rm = nullptr;
    UsbHandler *m_usbHandler = nullptr;
    LanguageSelector *m_ls = nullptr;
    CalibrationLogModel *m_calibrationLog = nullptr;
    MeasurementLogModel *m_measurementLog = nullptr;
    MeasurementModel *m_measurementTemp = nullptr;
    StandardisationLogModel *m_standardisationLog = nullptr;
    TitrationLogModel *m_titrationLog = nullptr;
    ReportModel *m_reportModel = nullptr;
    QPointer<QObject> m_startupWindow;
    QPointer<QObject> m_mainWindow;
};
