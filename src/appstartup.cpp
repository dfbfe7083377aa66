#include "appstartup.h"

#include <sys/stat.h>
#include "directmeasuremodel.h"
#include "vantrel_release.h"
#include "platformroot.h"

#include "burettecontroller.h"
#include "beeper.h"
#include "cmdserialport.h"
#include "resourcemanager.h"
#include "softwareupdater.h"
#include "sysinfomodel.h"
#include "usb.h"
#include "usbdisk.h"
#include "usbhandler.h"
#include "usbhost.h"
#include "metercontroller.h"
#include "titrationcontrollerbase.h"
#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "electrodesetupmodel.h"
#include "languageselector.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "methodmodel.h"
#include "mspcontroller.h"
#include "setupmodel.h"
#include "titrantsetupmodel.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "reportcontroller.h"
#include "reportmodel.h"

#include <QQuickWindow>
#include "titration_qml_version.h"
#include "titrationsetupmodel.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml>
#include <QSettings>
#include <QQmlEngine>

#include <memory>

void AppStartup::prepareProcess()
{
    // Every file the instrument writes (database, journal, logs, reports, copies) is the
    // application user's alone, as the JSON backup of the same rows; what others must read
    // is opened up where it is written.
    ::umask(S_IRWXG | S_IRWXO);
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
}

AppStartup::AppStartup(QObject *parent)
    : QObject(parent)
{
    placeUserStorage();
}

void AppStartup::placeUserStorage()
{
    // The pages' stored preferences (Qt.labs.settings) live in the instrument's home folder,
    // so that a sandbox keeps them under its root.
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    const QString config = PlatformRoot::path(QStringLiteral("/var/home/root/.config"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
}

QString AppStartup::offlineStoragePath()
{
    return PlatformRoot::path(QStringLiteral("/var/home/root/.local/share/Vantrel/QML/OfflineStorage"));
}

AppStartup::~AppStartup() = default;

bool AppStartup::openDatabase()
{
#if !VANTREL_HAS_START_WITHOUT_DOT_PATH
    QCoreApplication::addLibraryPath(QStringLiteral("."));
#endif
    if (!DatabaseConnection::open()) {
        qWarning() << "AppStartup: the database is not available; the settings are not stored";
        return false;
    }
    return DataMigrator::dmPtr()->migrate();
}

void AppStartup::selectStyle()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // A text that names no family (a picker's numbers, a control's own label) is drawn in the
    // kit's regular Roboto, as every other text, never in the system's default face.
    const int face = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/Fonts/roboto.regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(face);
    if (families.isEmpty()) {
        qWarning() << "AppStartup: the regular Roboto face did not load";
        return;
    }
    QFont font = QGuiApplication::font();
    font.setFamily(families.first());
    QGuiApplication::setFont(font);
}

void AppStartup::takeOffFileSelector(QQmlEngine &engine)
{
    // The pages have no variants in "+selector" folders. The file selector an application
    // engine brings would look for them at every URL a page sets (a page file, a picture, a
    // font): about 100 k instructions each, 17 M for the main window's page slots alone.
    engine.setUrlInterceptor(nullptr);
}

void AppStartup::showStartupScreen(QQmlEngine &engine)
{
    selectStyle();
    takeOffFileSelector(engine);
    // In the main engine: the imports the picture needs (Qt Quick, its window, the controls'
    // style) are then resolved once, not again for the main window.
    QQmlComponent screen(&engine, QUrl(QStringLiteral("qrc:/startup.qml")));
    m_startupWindow = screen.create();
    if (!m_startupWindow) {
        qWarning().noquote() << "AppStartup: the start-up screen did not load" << screen.errorString();
        return;
    }
    // The engine takes it down with itself should the main window never draw its first frame.
    m_startupWindow->setParent(&engine);
    emit startupScreenMade(qobject_cast<QQuickWindow *>(m_startupWindow.data()));
    // Let the screen show while the back end is built.
    QCoreApplication::processEvents();
}

void AppStartup::createBackEnd()
{
    // QML types: the record types without a module, MethodModel as "MethodModel" 1.0 in
    // "qmllisttest" (registered here with their models).
    qmlRegisterAnonymousType<TitrationCycleModel>("Vantrel", 1);
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    qmlRegisterAnonymousType<DirectMeasureModel>("Vantrel", 1);
#endif
    qmlRegisterAnonymousType<TitrationModel>("Vantrel", 1);
    qmlRegisterAnonymousType<MKATitrationCycleModel>("Vantrel", 1);
    qmlRegisterAnonymousType<MKAadditionModel>("Vantrel", 1);
    qmlRegisterAnonymousType<TitrationLogModel>("Vantrel", 1);
    qmlRegisterAnonymousType<StandardisationLogModel>("Vantrel", 1);
    qmlRegisterAnonymousType<CalibrationCycleModel>("Vantrel", 1);
    qmlRegisterAnonymousType<CalibrationModel>("Vantrel", 1);
    qmlRegisterAnonymousType<MeasurementModel>("Vantrel", 1);
    qmlRegisterAnonymousType<CalibrationLogModel>("Vantrel", 1);
    qmlRegisterType<MethodModel>("qmllisttest", 1, 0, "MethodModel");
    qmlRegisterAnonymousType<ElectrodeSetupModel>("qmllisttest", 1);
    qmlRegisterAnonymousType<TitrantSetupModel>("qmllisttest", 1);
    qmlRegisterAnonymousType<TitrationSetupModel>("qmllisttest", 1);

    // Singletons, in this order: the data manager, then the resource manager, the slave link
    // controller, the remote command port, the burette, meter and titration controllers
    // (created here with the system services and the instrument link).
    m_dm = DataManagerBase::dmPtr();
    m_rm = ResourceManager::rmPtr();
    // What a kill left half written in the report folders never reaches a stick.
    ReportController::clearUnfinishedReports();
    mspController::mspcPtr();      // the slave link: identity, then a probe request every 250 ms
    BuretteController::bcPtr();
    m_mc = MeterController::mcPtr();
    m_tc = TitrationControllerBase::tcPtr();

    // The remote command port: its lines for the slave go to the slave link, acquisition
    // stops while it is open, the slave's answers are mirrored back to it, and so is the
    // refusal of every line the link does not send.
    mspController *link = mspController::mspcPtr();
    m_cmdPort = new cmdSerialPort(m_rm, m_dm->appVersionNumber(), this);
    connect(m_cmdPort, &cmdSerialPort::remoteMspCmdPacketReady, link, &mspController::parseRmtCmdPacket);
    connect(m_cmdPort, &cmdSerialPort::daqOff, link, &mspController::mspStopDAQ);
    connect(m_cmdPort, &cmdSerialPort::daqOn, link, &mspController::mspStartDAQ);
    connect(link, &mspController::mirrorFromMSP, m_cmdPort, &cmdSerialPort::writeMspResponse);
    connect(link->msp, &mspDriver::remoteLineRefused, m_cmdPort, &cmdSerialPort::remoteLineRefused);

    // The end-of-titration notice sounds on the beeper; a stick's coming and going reaches the
    // insertion handler; a slave version answer looks for the firmware of the system image.
    connect(m_tc, &TitrationController::titrationNotification, m_rm, &ResourceManager::titrationNotificationResponse);
    m_usbHandler = new UsbHandler(this);
    connect(m_rm->usb, &USB::usbDiskAttached, m_usbHandler, &UsbHandler::onDevInserted);
    connect(m_rm->usb, &USB::usbDiskDetached, m_usbHandler, &UsbHandler::onDevRemoved);
    connect(m_usbHandler, &UsbHandler::updateApplicationSoftware, m_rm->softwareUpdater, &SoftwareUpdater::updateSoftware);
    connect(m_dm, &DataManager::mspVersionUpdated, m_rm->softwareUpdater, &SoftwareUpdater::checkForFirmwareUpdate);
    m_dm->setTitrationCoreVersion(QStringLiteral(TITRATION_QML_VERSION));
    // The settings' beeps (calibration and maintenance due, start) have a beeper of their own.
    auto *settingsBeeper = new Beeper(this);
    connect(m_dm->setupModel(), &SetupModel::beepRequested, settingsBeeper, &Beeper::beep);

    // Objects made after the singletons: the four log models, the report model and the
    // second measurement record join here with their parts.
    m_measurementLog = new MeasurementLogModel(this);
    m_calibrationLog = new CalibrationLogModel(this);
    m_standardisationLog = new StandardisationLogModel(this);
    m_titrationLog = new TitrationLogModel(this);
    m_measurementTemp = new MeasurementModel(this);
    m_ls = new LanguageSelector(this);
    m_reportModel = new ReportModel(this);
}

const QStringList &AppStartup::contextPropertyNames()
{
    static const QStringList names{
        QStringLiteral("tc"), QStringLiteral("dm"), QStringLiteral("mc"), QStringLiteral("rm"), QStringLiteral("electrode"),
        QStringLiteral("titrant"), QStringLiteral("titration"), QStringLiteral("runtitration"), QStringLiteral("method"),
        QStringLiteral("setup"), QStringLiteral("measurement"), QStringLiteral("measurementTemp"),
        QStringLiteral("calibrationCycleModel"), QStringLiteral("usbHandler"), QStringLiteral("measurementLogModel"),
        QStringLiteral("calibrationLogModel"), QStringLiteral("standardisationLogModel"),
        QStringLiteral("titrationLogModel"), QStringLiteral("ls"), QStringLiteral("reportController"),
        QStringLiteral("reportModel")};
    return names;
}

const QStringList &AppStartup::pendingContextPropertyNames()
{
    // Set in setContextProperties() once their objects exist.
    static const QStringList names{};
    return names;
}

void AppStartup::setContextProperties(QQmlContext *context) const
{
    // In the order the pages have always had them: "tc", "dm", "mc", "rm", "electrode",
    // "titrant", "titration", "runtitration", "method", "setup", "measurement",
    // "measurementTemp", "calibrationCycleModel", "usbHandler", the four log models, "ls",
    // "reportController", "reportModel".
    context->setContextProperty(QStringLiteral("tc"), m_tc);
    context->setContextProperty(QStringLiteral("dm"), m_dm);
    context->setContextProperty(QStringLiteral("mc"), m_mc);
    context->setContextProperty(QStringLiteral("rm"), m_rm);
    context->setContextProperty(QStringLiteral("electrode"), m_dm->electrodeSetupModel());
    context->setContextProperty(QStringLiteral("titrant"), m_dm->titrantSetupModel());
    context->setContextProperty(QStringLiteral("titration"), m_dm->titrationSetupModel());
    context->setContextProperty(QStringLiteral("method"), m_dm->methodModel());
    context->setContextProperty(QStringLiteral("setup"), m_dm->setupModel());
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    context->setContextProperty(QStringLiteral("directmeasure"), m_dm->directMeasureModel());
#endif
    context->setContextProperty(QStringLiteral("measurement"), m_dm->measurementModel());
    context->setContextProperty(QStringLiteral("measurementTemp"), m_measurementTemp);
    context->setContextProperty(QStringLiteral("calibrationCycleModel"), m_dm->calibrationCycleModel());
    context->setContextProperty(QStringLiteral("usbHandler"), m_rm->usb);
    context->setContextProperty(QStringLiteral("measurementLogModel"), m_measurementLog);
    context->setContextProperty(QStringLiteral("calibrationLogModel"), m_calibrationLog);
    context->setContextProperty(QStringLiteral("runtitration"), m_dm->titrationModel());
    context->setContextProperty(QStringLiteral("standardisationLogModel"), m_standardisationLog);
    context->setContextProperty(QStringLiteral("titrationLogModel"), m_titrationLog);
    context->setContextProperty(QStringLiteral("ls"), m_ls);
    context->setContextProperty(QStringLiteral("reportController"), m_dm->reportController());
    context->setContextProperty(QStringLiteral("reportModel"), m_reportModel);
    // The pages' local-storage databases beside the stored preferences.
    if (context->engine())
        context->engine()->setOfflineStoragePath(offlineStoragePath());
}

void AppStartup::connectToMainWindow(QObject *sender, const char *signal, const char *function)
{
    if (!sender || !m_mainWindow)
        return;
    const QMetaObject *windowMeta = m_mainWindow->metaObject();
    const int slotIndex = windowMeta->indexOfMethod(QMetaObject::normalizedSignature(function).constData());
    const int signalIndex = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    if (signalIndex < 0) {
        qWarning().noquote() << "AppStartup:" << sender->metaObject()->className() << "has no signal" << signal;
        return;
    }
    if (slotIndex < 0) {
        qWarning().noquote() << "AppStartup: the main window has no" << function << "for" << signal << "of"
                             << sender->metaObject()->className();
        return;
    }
    QObject::connect(sender, sender->metaObject()->method(signalIndex), m_mainWindow,
                     windowMeta->method(slotIndex));
}

bool AppStartup::loadMainWindow(QQmlApplicationEngine &engine, const QUrl &window)
{
    takeOffFileSelector(engine);
    setContextProperties(engine.rootContext());
    // The start-up screen goes off the screen now and is taken down once the main window has
    // drawn its first frame (its scene's teardown is no part of the way to that frame).
    if (auto *screen = qobject_cast<QWindow *>(m_startupWindow.data()))
        screen->hide();
    engine.load(window);
    if (engine.rootObjects().isEmpty()) {
        qWarning() << "AppStartup: the main window did not load";
        delete m_startupWindow.data();
        return false;
    }
    closeStartupScreenAfterFirstFrame(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    // The report controller takes the window for screenshots (with the report generation).
    connectMainWindow(engine.rootObjects().constFirst());
    return true;
}

void AppStartup::closeStartupScreenAfterFirstFrame(QQuickWindow *window)
{
    if (!m_startupWindow)
        return;
    if (!window) {
        delete m_startupWindow.data();
        return;
    }
    afterFirstFrame(window, [this]() { delete m_startupWindow.data(); });
}

void AppStartup::afterFirstFrame(QQuickWindow *window, std::function<void()> action)
{
    // A threaded render loop swaps on its own thread, so each frame comes here as a queued
    // call, and a frame or two more may be queued before the first one arrives: a queued call
    // survives the disconnect, so the flag makes the action run for the first frame only.
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto done = std::make_shared<bool>(false);
    *connection = connect(window, &QQuickWindow::frameSwapped, this, [connection, done, action]() {
        if (*done)
            return;
        *done = true;
        QObject::disconnect(*connection);
        action();
    }, Qt::QueuedConnection);
}

void AppStartup::connectMainWindow(QObject *window)
{
    m_mainWindow = window;
#if VANTREL_HAS_SCREENSHOTS
    if (m_dm->reportController())
        m_dm->reportController()->loadImageCapturingWindow(qobject_cast<QQuickWindow *>(window));
#endif
    // Back-end signals to the main window's functions (export and report signals join with the
    // report generation).
    connectToMainWindow(m_dm->setupModel(), "notificationSignal(QVariant)",
                        "calibrationNotificationQmlSlot(QVariant)");
    connectToMainWindow(m_calibrationLog, "notificationSignal(QVariant)",
                        "calibrationNotificationQmlSlot(QVariant)");
    connectToMainWindow(m_measurementLog, "notificationSignal(QVariant)",
                        "calibrationNotificationQmlSlot(QVariant)");
    connectToMainWindow(m_measurementLog, "logSaved()", "logSaved()");
    connectToMainWindow(m_standardisationLog, "notificationSignal(QVariant)",
                        "calibrationNotificationQmlSlot(QVariant)");
    connectToMainWindow(m_titrationLog, "notificationSignal(QVariant)",
                        "calibrationNotificationQmlSlot(QVariant)");
    // The data manager has the completion first (the facade connected it at construction);
    // the window's handler stops the run.
    connectToMainWindow(m_tc, "titrationCompletedSignal()", "titrationCompleted()");
    connectToMainWindow(m_tc, "newPoint(QVariant)", "newPoint(QVariant)");
    connectToMainWindow(m_mc, "qmlStableCalibration()", "stableCalibration()");
    connectToMainWindow(m_mc, "qmlUnStableCalibration()", "unStableCalibration()");
    connectToMainWindow(m_mc, "stopQmlCalibration()", "stopQmlCalibration()");
    connectToMainWindow(m_mc, "showQmlSlopeError()", "showSlopeError()");
    connectToMainWindow(m_rm->usb, "usbToggle()", "usbStatusChanged()");
    connectToMainWindow(m_rm->usbDisk, "usbHasError()", "usbStatusChanged()");
    connectToMainWindow(m_rm->softwareUpdater, "softwareUpdateCompleted(QVariant)", "qmlSoftwareUpdateCompleted(QVariant)");
    // The end of a manual rinse or dispense, for the burette page's two action buttons.
    BuretteController *burette = BuretteController::bcPtr();
    connectToMainWindow(burette, "qmlDispenseWait()", "qmlDispenseWait()");
    connectToMainWindow(burette, "qmlDispenseCompleted()", "qmlDispenseCompleted()");
    connectToMainWindow(burette, "qmlRinseCompleted()", "qmlRinseCompleted()");
}

void AppStartup::finish()
{
    // What start-up asks of external programs goes into the command queue once the main window
    // is on screen, in this order: the bare mount point made read-only, the gadget network for
    // a computer on the device port, the system image's OSTree hash (nothing on the first
    // screen shows it, and its change is notified). The GUI thread waits for none of them.
    auto askPrograms = [this]() {
        m_rm->usbDisk->protectMountPoint();
        m_rm->usbHost->checkHostLink();
        m_rm->softwareUpdater->askCurrentOstreeHash(m_dm->sysInfoModel(), [this](const QString &hash) {
            m_dm->sysInfoModel()->setOsTreeHash(hash);
        });
    };
    if (auto *window = qobject_cast<QQuickWindow *>(m_mainWindow.data())) {
        // After the frame's own events, not inside its swap.
        afterFirstFrame(window, [this, askPrograms]() { QTimer::singleShot(0, this, askPrograms); });
    } else {
        QTimer::singleShot(0, this, askPrograms);
    }
    // A stick or printer already plugged in is reported like a new one.
    m_rm->usb->usbDevChanged();
    m_dm->setupModel()->startMaintainanceNotification();
    m_rm->removeStaleCopyForStick();
    // Methods kept through a factory reset come back last.
    m_rm->restoreMethods();
    qDebug() << "AppStartup: main window shown, entering the event loop";
}

bool AppStartup::run(QQmlApplicationEngine &engine)
{
    openDatabase();
    showStartupScreen(engine);
    createBackEnd();
    if (!loadMainWindow(engine))
        return false;
    finish();
    return true;
}
