#include "appstartup.h"
#include "frametrace.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    FrameTrace::attachToEngine(&engine);
    AppStartup startup;
    if (!startup.run(engine))
        return 1;
    return app.exec();
}
