// An empty Qt Quick window made as the program makes its main window (the same process set-up
// as AppStartup's, style and imports), for the start-up benchmark. It links none of the back end,
// so that nothing of it starts here. VANTREL_FRAME_TRACE=first makes it write its first frame
// and quit. VANTREL_FRAME_TRACE=noise makes it spend the milliseconds of its first argument from
// its first frame on as a GUI thread at work in idle time spends them, a step of about a frame
// of processor time every 25 ms and idle between, and write what the machine itself (other
// processes taking the processor) cost it, "frametrace noise-hold ms=T": the longest a step
// took beyond its processor time, or the longest hold of the thread while idle (GuiHoldProbe,
// as the program's is probed), whichever is longer.
#include "frametrace.h"
#include "guiholdprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr double StepCpuMs = 5.0; // about a frame of the benchmark's empty window
constexpr int StepEveryMs = 25;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A step of StepCpuMs of processor time on this thread: how much longer it took.
double stepBeyondCpuMs()
{
    QElapsedTimer wall;
    wall.start();
    const double from = threadCpuMs();
    volatile unsigned work = 0;
    while (threadCpuMs() - from < StepCpuMs) {
        for (int i = 0; i < 1000; ++i)
            work = work * 1664525u + 1013904223u;
    }
    return std::max(0.0, wall.nsecsElapsed() / 1e6 - StepCpuMs);
}

} // namespace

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
    QTimer steps;
    steps.setTimerType(Qt::PreciseTimer);
    double idleHoldMs = 0;
    double beyondMs = 0;
    QObject::connect(&steps, &QTimer::timeout, &probe, [&] {
        idleHoldMs = std::max(idleHoldMs, probe.longestWaitMs());
        beyondMs = std::max(beyondMs, stepBeyondCpuMs());
        // The probes that waited for the step are no idle hold.
        QCoreApplication::processEvents();
        probe.resetLongest();
    });
    if (noise) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        const int spendMs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
        if (!window || spendMs <= 0)
            return 1;
        auto started = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, &probe, [&, spendMs, started] {
            if (*started)
                return; // from the first frame on
            *started = true;
            probe.start({});
            steps.start(StepEveryMs);
            QTimer::singleShot(spendMs, &probe, [&] {
                steps.stop();
                idleHoldMs = std::max(idleHoldMs, probe.longestWaitMs());
                probe.stop();
                std::fprintf(stderr, "frametrace noise-hold ms=%.2f\n", std::max(idleHoldMs, beyondMs));
                std::fflush(stderr);
                QCoreApplication::quit();
            });
        });
    }
    return app.exec();
}
