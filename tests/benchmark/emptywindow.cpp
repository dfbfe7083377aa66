// An empty Qt Quick window made as the program makes its main window (the same process set-up
// as AppStartup's, style and imports), for the start-up benchmark. It links none of the back end,
// so that nothing of it starts here. VANTREL_FRAME_TRACE=first makes it write its first frame
// and quit. VANTREL_FRAME_TRACE=noise makes it idle for the milliseconds of its first argument
// from its first frame on, its GUI thread probed as the program's is (GuiHoldProbe), and write
// the longest hold, "frametrace noise-hold ms=T": what the machine itself (other processes taking
// the processor) costs a GUI thread that does nothing.
#include "frametrace.h"
#include "guiholdprobe.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    const bool noise = FrameTrace::mode() == QLatin1String("noise");
    if (!noise)
        FrameTrace::attachToEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/emptywindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    GuiHoldProbe probe;
    if (noise) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        const int idleMs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
        if (!window || idleMs <= 0)
            return 1;
        auto started = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, &probe, [&probe, idleMs, started] {
            if (*started)
                return; // from the first frame on
            *started = true;
            probe.start({});
            QTimer::singleShot(idleMs, &probe, [&probe] {
                std::fprintf(stderr, "frametrace noise-hold ms=%.2f\n", probe.longestWaitMs());
                std::fflush(stderr);
                probe.stop();
                QCoreApplication::quit();
            });
        });
    }
    return app.exec();
}
