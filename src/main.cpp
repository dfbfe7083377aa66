#include "appstartup.h"
#include "frametrace.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    // The back end outlives the engine: the pages' bindings never see its objects go first.
    AppStartup startup;
    QQmlApplicationEngine engine;
    FrameTrace::attachToEngine(&engine);
    if (!startup.run(engine))
        return 1;
    return app.exec();
}
