#include "frametrace.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#include <cstdio>

QString FrameTrace::mode()
{
    return QString::fromLocal8Bit(qgetenv("VANTREL_FRAME_TRACE"));
}

void FrameTrace::attachToEngine(QObject *engine)
{
    auto *qmlEngine = qobject_cast<QQmlApplicationEngine *>(engine);
    const QString traceMode = mode();
    if (!qmlEngine || traceMode.isEmpty())
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(qmlEngine, &QQmlApplicationEngine::objectCreated, qmlEngine,
                                   [connection, traceMode, qmlEngine](QObject *object, const QUrl &) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            return;
        QObject::disconnect(*connection);
        new FrameTrace(window, traceMode, qmlEngine);
    });
}

FrameTrace::FrameTrace(QQuickWindow *window, const QString &mode, QObject *parent)
    : QObject(parent), m_window(window), m_mode(mode)
{
    if (m_mode == QLatin1String("sections"))
        m_sections = QStringList{QStringLiteral("settings"), QStringLiteral("eventLog"), QStringLiteral("methods"),
                      QStringLiteral("burette"), QStringLiteral("measure"), QStringLiteral("home")};
    // The software renderer swaps on the GUI thread; a threaded one gets the stamp queued.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameTrace::onFrameSwapped);
}

long FrameTrace::peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void FrameTrace::onFrameSwapped()
{
    if (!m_firstFrameSeen) {
        m_firstFrameSeen = true;
        std::fprintf(stderr, "frametrace first-frame vmhwm=%ld\n", peakResidentKb());
        std::fflush(stderr);
        // The start-up's own timers (slave link, clock, notifications) run before the taps.
        QTimer::singleShot(m_sections.isEmpty() ? 0 : 1500, this, &FrameTrace::nextSection);
        return;
    }
    if (m_pending.isEmpty())
        return;
    std::fprintf(stderr, "frametrace section %s ms=%.2f vmhwm=%ld\n", qPrintable(m_pending),
                 m_clock.nsecsElapsed() / 1e6, peakResidentKb());
    std::fflush(stderr);
    m_pending.clear();
    QTimer::singleShot(300, this, &FrameTrace::nextSection);
}

void FrameTrace::nextSection()
{
    QObject *sideBar = m_window ? m_window->findChild<QObject *>(QStringLiteral("sideBar")) : nullptr;
    if (m_sections.isEmpty() || !sideBar) {
        std::fprintf(stderr, "frametrace done vmhwm=%ld\n", peakResidentKb());
        std::fflush(stderr);
        QCoreApplication::quit();
        return;
    }
    const QString name = m_sections.takeFirst();
    QObject *button = sideBar->property(qPrintable(name + QStringLiteral("Button"))).value<QObject *>();
    if (!button) {
        std::fprintf(stderr, "frametrace section %s missing\n", qPrintable(name));
        QTimer::singleShot(0, this, &FrameTrace::nextSection);
        return;
    }
    m_pending = name;
    m_clock.start();
    // A tap on the section's button, as the pointer gives it.
    QMetaObject::invokeMethod(button, "clicked");
    m_window->update();
}
