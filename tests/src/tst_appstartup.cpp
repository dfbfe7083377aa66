#include "appstartup.h"
#include "calibrationlogmodel.h"
#include "datamanagerbase.h"
#include "qmlerrorguard.h"
#include "sandboxfixture.h"
#include "setupmodel.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QtTest>

class TestAppStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void contextPropertiesAndWiring();

private:
    SandboxFixture *m_sandbox = nullptr;
};

void TestAppStartup::initTestCase()
{
    QmlErrorGuard::install();
    m_sandbox = new SandboxFixture;
    QVERIFY(m_sandbox->isValid());
}

void TestAppStartup::contextPropertiesAndWiring()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("window.qml");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick 2.9\nimport QtQuick.Window 2.2\n"
                "Window {\n"
                "  property var codes: []\n"
                "  property string seen: [typeof dm, typeof setup, typeof ls, typeof measurement,\n"
                "      typeof measurementTemp, typeof calibrationCycleModel, typeof measurementLogModel,\n"
                "      typeof calibrationLogModel].join(',')\n"
                "  function calibrationNotificationQmlSlot(etype) { codes = codes.concat([etype]) }\n"
                "}\n");
    }
    AppStartup startup;
    QVERIFY(startup.openDatabase());
    startup.showStartupScreen();
    startup.createBackEnd();
    QQmlApplicationEngine engine;
    QVERIFY(startup.loadMainWindow(engine, QUrl::fromLocalFile(file)));
    startup.finish();
    QObject *window = startup.mainWindow();
    QVERIFY(window);
    QCOMPARE(window->property("seen").toString(),
             QString("object,object,object,object,object,object,object,object"));
    for (const QString &name : AppStartup::contextPropertyNames())
        QVERIFY2(engine.rootContext()->contextProperty(name).value<QObject *>(), qPrintable(name));
    for (const QString &name : AppStartup::pendingContextPropertyNames())
        QVERIFY(!AppStartup::contextPropertyNames().contains(name));
    QCOMPARE(AppStartup::contextPropertyNames().size() + AppStartup::pendingContextPropertyNames().size(), 21);

    // The settings' and the logs' notices reach the window's function.
    emit startup.dataManager()->setupModel()->notificationSignal(9);
    emit startup.calibrationLogModel()->notificationSignal(8);
    const QVariantList codes = window->property("codes").toList();
    QCOMPARE(codes, QVariantList({9, 8}));
    QVERIFY2(QmlErrorGuard::errors().isEmpty(), qPrintable(QmlErrorGuard::errors().join('\n')));
    DataManagerBase::destroyInstance();
}

QTEST_MAIN(TestAppStartup)
#include "tst_appstartup.moc"
