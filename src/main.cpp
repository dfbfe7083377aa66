#include "appstartup.h"
#include "frametrace.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    // The back end outlives the engine: the pages' bindings never see its objects go first.
    AppStartup startup;
    QQmlApplicationEngine engine;
    FrameTrace::attachToEngine(&engine);
    QObject::connect(&startup, &AppStartup::startupScreenMade, &FrameTrace::watchStartupScreen);
    if (!startup.run(engine))
        return 1;
    return app.exec();
}
