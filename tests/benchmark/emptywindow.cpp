// An empty Qt Quick window made as the program makes its main window (the same process set-up,
// style and imports), for the start-up benchmark. VANTREL_FRAME_TRACE=first makes it write its
// first frame and quit.
#include "appstartup.h"
#include "frametrace.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    AppStartup::selectStyle();
    QQmlApplicationEngine engine;
    FrameTrace::attachToEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/emptywindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
