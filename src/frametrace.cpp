/*
 * Measures how long a window takes to show its pages and writes the figures to the standard error.
 * attachToEngine() creates one tracer for the first window; its constructor turns the mode into
 * lists of pages, sections or taps, and the first swapped frame or the end of idle creation starts
 * the work on them. A page or section step stores a name in m_pending, changes the window and asks
 * for a redraw; onFrameSwapped() then prints the time, clears the name and schedules the next
 * step.
 */
#include "frametrace.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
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
    // The lambda needs the connection's handle to cut it, but connect() returns that handle only
    // after the lambda is made; the shared pointer lets both see it.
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

void FrameTrace::watchStartupScreen(QQuickWindow *screen)
{
    if (!screen || mode().isEmpty())
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(screen, &QQuickWindow::frameSwapped, screen, [connection]() {
        QObject::disconnect(*connection);
        std::fprintf(stderr, "frametrace startup-picture\n");
        std::fflush(stderr);
    });
}

FrameTrace::FrameTrace(QQuickWindow *window, const QString &mode, QObject *parent)
    : QObject(parent), m_window(window), m_mode(mode)
{
    // At most one of the three lists gets filled. With a mode such as "first" or "holds" they stay
    // empty, and the later steps read that as nothing to tap.
    if (m_mode == QLatin1String("sections"))
        m_sections = QStringList{QStringLiteral("settings"), QStringLiteral("eventLog"), QStringLiteral("methods"),
                      QStringLiteral("burette"), QStringLiteral("measure"), QStringLiteral("home")};
    else if (m_mode.startsWith(QLatin1String("pages")))
        m_pages = heaviestPages();
    else if (m_mode == QLatin1String("taps"))
        m_tapSections = QStringList{QStringLiteral("settings"), QStringLiteral("eventLog"), QStringLiteral("methods"),
                         QStringLiteral("burette"), QStringLiteral("measure"), QStringLiteral("home")};
    connect(&m_probe, &GuiHoldProbe::tapped, this, &FrameTrace::onTapped);
    // The software renderer swaps on the GUI thread; a threaded one gets the stamp queued.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameTrace::onFrameSwapped);
    QObject *registry = window->property("pageRegistry").value<QObject *>();
    // Connected by signal name because the registry is known here only as a QObject. m_hasRegistry
    // stays false also when the connection fails, and then onFrameSwapped() starts the "sections"
    // and "pages-late" taps by a timer instead.
    if (registry)
        m_hasRegistry = connect(registry, SIGNAL(idleCreationFinished()), this, SLOT(onIdleCreationDone()));
}

// The ten heaviest pages, each shown as its own tap would show it and taken off again.
QList<FrameTrace::Tap> FrameTrace::heaviestPages()
{
    const QString popProcess = QStringLiteral("currentStack.pop(null, StackView.Immediate); resetProcessIndex()");
    const QString pop = QStringLiteral("currentStack.pop(null, StackView.Immediate)");
    const QString home = QStringLiteral("pages.sideBar.switchToHome(true)");
    return {
        {QStringLiteral("titrationProcess"), QStringLiteral("pages.dynamicLoader.loadTitrationWithSetup()"), popProcess},
        {QStringLiteral("titrantProcess"), QStringLiteral("pages.dynamicLoader.loadTitrantStandardizationWithSetup()"),
         popProcess},
        {QStringLiteral("electrodeProcess"), QStringLiteral("pages.dynamicLoader.loadElectrodeCalibrationWithSetup()"),
         popProcess},
        {QStringLiteral("runScreen"),
         QStringLiteral("pages.startTitrationFullscreen.visible = true; fullscreenContainer.visible = true; "
                        "fullscreenContainer.opacity = 1; fullscreenContainer.scale = 1"),
         QStringLiteral("fullscreenContainer.visible = false; pages.startTitrationFullscreen.visible = false")},
        {QStringLiteral("titrationSetupMenu"), QStringLiteral("currentStack.push(pages.titration06, StackView.Immediate)"), pop},
        {QStringLiteral("summary"), QStringLiteral("currentStack.push(pages.titrationSummaryPage, StackView.Immediate)"), pop},
        {QStringLiteral("methodLibrary"), QStringLiteral("pages.sideBar.switchToMethods(true)"), home},
        {QStringLiteral("logs"), QStringLiteral("pages.sideBar.switchToLogs(true)"), home},
        {QStringLiteral("settingsMenu"), QStringLiteral("pages.sideBar.switchToSettings(true)"), home},
        {QStringLiteral("keyboard"), QStringLiteral("pages.inputPanel.y = 480 - pages.inputPanel.height"),
         QStringLiteral("pages.inputPanel.y = 480")},
    };
}

long FrameTrace::peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmHWM:   51200 kB" the text after the six characters of the label is trimmed to
        // "51200 kB" and split at the space, which gives 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void FrameTrace::evaluate(const QString &script)
{
    // Names in the script are looked up in the window's own QML context, with the window as scope
    // object. A script error is printed and the run goes on; the pending step still gets its time
    // from the next frame.
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    expression.evaluate();
    if (expression.hasError())
        std::fprintf(stderr, "frametrace script failed: %s\n", qPrintable(expression.error().toString()));
}

void FrameTrace::onFrameSwapped()
{
    if (!m_firstFrameSeen) {
        m_firstFrameSeen = true;
        m_sinceFirstFrame.start();
        std::fprintf(stderr, "frametrace first-frame vmhwm=%ld\n", peakResidentKb());
        std::fflush(stderr);
        if (m_mode == QLatin1String("holds")) {
            m_probe.start({});
        } else if (m_mode == QLatin1String("taps")) {
            QVector<int> at;
            // Six sections give 250, 750, 1250, 1750, 2250 and 2750 ms, counted from the probe's
            // start at this first frame.
            for (int i = 0; i < m_tapSections.size(); ++i)
                at << 250 + 500 * i;
            m_probe.start(at);
        } else if (m_mode == QLatin1String("frames")) {
            m_frameClock.start();
            m_window->update();
        } else if (m_mode == QLatin1String("pages-early"))
            QTimer::singleShot(0, this, &FrameTrace::beginTaps);
        else if (m_sections.isEmpty() && m_pages.isEmpty())
            QTimer::singleShot(0, this, &FrameTrace::nextSection);
        else if (!m_hasRegistry)
            QTimer::singleShot(1500, this, &FrameTrace::beginTaps);
        // A "sections" or "pages-late" run with a registry gets here with nothing scheduled;
        // onIdleCreationDone() starts its taps.
        return;
    }
    if (m_mode == QLatin1String("frames")) {
        m_frameIntervals << m_frameClock.nsecsElapsed() / 1e6;
        m_frameClock.start();
        if (m_frameIntervals.size() < 60) {
            m_window->update();
            return;
        }
        std::sort(m_frameIntervals.begin(), m_frameIntervals.end());
        std::fprintf(stderr, "frametrace frame-interval ms=%.2f\n", m_frameIntervals.at(m_frameIntervals.size() / 2));
        std::fflush(stderr);
        QCoreApplication::quit();
        return;
    }
    if (m_pending.isEmpty())
        return;
    // A tap's time counts from when the probe's thread posted it, so it includes the wait for the
    // GUI thread; the other kinds count from m_clock, started just before the page is shown.
    if (m_pendingKind == QLatin1String("tap")) {
        std::fprintf(stderr, "frametrace tap %s ms=%.2f\n", qPrintable(m_pending),
                     (m_probe.nowNs() - m_tapPostedNs) / 1e6);
        std::fflush(stderr);
        m_pending.clear();
        ++m_tapsSeen;
        finishHolds();
        return;
    }
    std::fprintf(stderr, "frametrace %s %s ms=%.2f vmhwm=%ld\n", qPrintable(m_pendingKind), qPrintable(m_pending),
                 m_clock.nsecsElapsed() / 1e6, peakResidentKb());
    std::fflush(stderr);
    m_pending.clear();
    if (m_pendingKind == QLatin1String("page")) {
        // The hiding script runs from the event loop once this handler has returned. m_pending is
        // empty by then, so the redraw after hiding is not timed. The next page follows after 300
        // ms when idle creation has ended, and after 50 ms while it has not.
        const QString hide = m_hide;
        QTimer::singleShot(0, this, [this, hide]() {
            evaluate(hide);
            m_window->update();
            QTimer::singleShot(m_idleDone ? 300 : 50, this, &FrameTrace::nextPage);
        });
        return;
    }
    QTimer::singleShot(300, this, &FrameTrace::nextSection);
}

void FrameTrace::onIdleCreationDone()
{
    // A repeated signal is ignored, since a second pass would reset the probe's maximum or begin
    // the taps again.
    if (m_idleDone)
        return;
    m_idleDone = true;
    std::fprintf(stderr, "frametrace idle-done ms=%.2f vmhwm=%ld\n",
                 m_sinceFirstFrame.isValid() ? m_sinceFirstFrame.nsecsElapsed() / 1e6 : -1.0, peakResidentKb());
    std::fflush(stderr);
    if (m_mode == QLatin1String("holds")) {
        std::fprintf(stderr, "frametrace idle-hold ms=%.2f\n", m_probe.longestWaitMs());
        std::fflush(stderr);
        // Clearing the maximum here splits the run in two: the value just printed covers idle
        // creation, and the one printed a second later covers only the waits after it.
        m_probe.resetLongest();
        QTimer::singleShot(1000, this, [this]() {
            std::fprintf(stderr, "frametrace plain-hold ms=%.2f\n", m_probe.longestWaitMs());
            m_plainDone = true;
            finishHolds();
        });
        return;
    }
    if (m_mode == QLatin1String("taps")) {
        m_plainDone = true;
        finishHolds();
        return;
    }
    // The start-up's own timers (slave link, clock, notifications) run before the taps.
    if (m_mode == QLatin1String("sections") || m_mode == QLatin1String("pages-late"))
        QTimer::singleShot(300, this, &FrameTrace::beginTaps);
}

void FrameTrace::onTapped(int index, qint64 postedNs)
{
    if (index < 0 || index >= m_tapSections.size())
        return;
    m_tapPostedNs = postedNs;
    tapSection(m_tapSections.at(index));
}

// Ends a "holds" or "taps" run once idle creation has ended, its second after has passed and
// every tap has shown its page.
void FrameTrace::finishHolds()
{
    // Called after a tap's frame, for a missing button and at the end of idle creation, as these
    // may come in any order; the last one ends the run. In "holds" the tap list is empty, so 0 < 0
    // is false and m_plainDone alone decides.
    if (!m_plainDone || m_tapsSeen < m_tapSections.size())
        return;
    m_probe.stop();
    std::fprintf(stderr, "frametrace done vmhwm=%ld\n", peakResidentKb());
    std::fflush(stderr);
    QCoreApplication::quit();
}

void FrameTrace::beginTaps()
{
    if (!m_pages.isEmpty())
        nextPage();
    else
        nextSection();
}

void FrameTrace::nextPage()
{
    // When the pages run out, nextSection() finds its own list empty, prints the closing line and
    // quits.
    if (m_pages.isEmpty()) {
        nextSection();
        return;
    }
    const Tap tap = m_pages.takeFirst();
    m_pending = tap.name;
    m_pendingKind = QStringLiteral("page");
    m_hide = tap.hide;
    // The clock starts before the script, so the time covers making the page visible as well as
    // drawing it. The update() below asks for a frame in any case: a script that changes nothing
    // on screen might otherwise bring none, and the chain of steps would stop here.
    m_clock.start();
    evaluate(tap.show);
    m_window->update();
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
    tapSection(m_sections.takeFirst());
}

// A tap on a side-bar section's button, as the pointer gives it; its page's first frame is
// stamped.
void FrameTrace::tapSection(const QString &name)
{
    QObject *sideBar = m_window ? m_window->findChild<QObject *>(QStringLiteral("sideBar")) : nullptr;
    QObject *button = !sideBar ? nullptr : sideBar->property(qPrintable(name + QStringLiteral("Button"))).value<QObject *>();
    const bool tap = m_mode == QLatin1String("taps");
    if (!button) {
        std::fprintf(stderr, "frametrace section %s missing\n", qPrintable(name));
        if (tap) {
            // A missing button still counts as seen; otherwise finishHolds() would wait for a
            // frame that never comes.
            ++m_tapsSeen;
            finishHolds();
        } else {
            QTimer::singleShot(0, this, &FrameTrace::nextSection);
        }
        return;
    }
    m_pending = name;
    m_pendingKind = tap ? QStringLiteral("tap") : QStringLiteral("section");
    m_clock.start();
    QMetaObject::invokeMethod(button, "clicked");
    m_window->update();
}
