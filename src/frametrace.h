#pragma once

#include "guiholdprobe.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QQuickWindow;

// Time stamps of a window's frames for the start-up benchmark, written to the standard error
// as lines "frametrace ..." (nothing else of the program changes):
//   frametrace startup-picture                at the start-up screen's first frame on screen;
//   frametrace first-frame vmhwm=KB           at the window's first frame on screen;
//   frametrace section NAME ms=T vmhwm=KB     T from a side-bar section button's tap to the
//                                             section page's first frame;
//   frametrace idle-done ms=T vmhwm=KB        T from the first frame to the last page made in
//                                             idle time;
//   frametrace page NAME ms=T vmhwm=KB        T from the tap that shows one of the heaviest
//                                             pages to its first frame;
//   frametrace idle-hold ms=T                 the longest hold of the GUI thread while idle time
//                                             made the pages (from the first frame on);
//   frametrace plain-hold ms=T                the same in the second after, idle;
//   frametrace tap NAME ms=T                  T from a side-bar tap posted in the first seconds
//                                             to its section page's first frame;
//   frametrace frame-interval ms=T            the median time between frames while the window
//                                             is redrawn one frame after the other;
//   frametrace done vmhwm=KB                  after the last tap, before the program quits.
// With VANTREL_FRAME_TRACE=first the program quits after the first frame; with "sections" it
// taps every side-bar section (Settings, Logs, Methods, Burette, Measure, Home) once idle time
// has made every page; with "pages-early" it shows the heaviest pages one after the other at
// once after the first frame, with "pages-late" once idle time has made every page; with "holds"
// it measures the GUI thread's holds (GuiHoldProbe) during idle creation and the second after;
// with "taps" it taps the side-bar sections from 250 ms after the first frame on, one every
// 500 ms, each tap posted from another thread as the window system's would come; with "frames"
// it redraws the window 60 times, each frame asked for once the one before is out.
class FrameTrace : public QObject
{
    Q_OBJECT
public:
    // The mode from VANTREL_FRAME_TRACE; empty when the trace is off.
    static QString mode();
    // Traces the first QQuickWindow a QQmlApplicationEngine creates from now on.
    static void attachToEngine(QObject *engine);
    // Stamps the start-up screen's first frame.
    static void watchStartupScreen(QQuickWindow *screen);

    explicit FrameTrace(QQuickWindow *window, const QString &mode, QObject *parent = nullptr);

    // Peak resident memory of this process in kB (VmHWM), -1 when unknown.
    static long peakResidentKb();

private slots:
    void onIdleCreationDone();

private:
    struct Tap
    {
        QString name;
        QString show; // the tap, a script in the main window's scope
        QString hide; // what takes the page off the screen again
    };
    static QList<Tap> heaviestPages();

    void onFrameSwapped();
    void beginTaps();
    void nextSection();
    void nextPage();
    void evaluate(const QString &script);
    void onTapped(int index, qint64 postedNs);
    void tapSection(const QString &name);
    void finishHolds();

    QPointer<QQuickWindow> m_window;
    QString m_mode;
    QElapsedTimer m_clock;
    QStringList m_sections;
    QElapsedTimer m_sinceFirstFrame;
    QList<Tap> m_pages;
    QString m_pending;   // the section or page waiting for its first frame
    QString m_pendingKind;
    QString m_hide;      // to run once the pending page's frame is out
    bool m_firstFrameSeen = false;
    bool m_idleDone = false;
    bool m_hasRegistry = false;
    GuiHoldProbe m_probe;
    QStringList m_tapSections;
    qint64 m_tapPostedNs = -1;
    int m_tapsSeen = 0;
    bool m_plainDone = false;
    QElapsedTimer m_frameClock;
    QList<double> m_frameIntervals;
};
