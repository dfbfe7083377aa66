// An empty Qt Quick window made as the program makes its main window (the same process set-up
// as AppStartup's, style and imports), for the start-up benchmark. It links none of the back end,
// so that nothing of it starts here. VANTREL_FRAME_TRACE=first makes it write its first frame
// and quit.
#include "frametrace.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    FrameTrace::attachToEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/emptywindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
