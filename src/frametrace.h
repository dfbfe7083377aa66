#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QQuickWindow;

// Time stamps of a window's frames for the start-up benchmark, written to the standard error
// as lines "frametrace ..." (nothing else of the program changes):
//   frametrace first-frame vmhwm=KB           at the window's first frame on screen;
//   frametrace section NAME ms=T vmhwm=KB     T from a side-bar section button's tap to the
//                                             section page's first frame;
//   frametrace done vmhwm=KB                  after the last section, before the program quits.
// With VANTREL_FRAME_TRACE=first the program quits after the first frame; with "sections" it
// taps every side-bar section first (Settings, Logs, Methods, Burette, Measure, Home).
class FrameTrace : public QObject
{
    Q_OBJECT
public:
    // The mode from VANTREL_FRAME_TRACE; empty when the trace is off.
    static QString mode();
    // Traces the first QQuickWindow a QQmlApplicationEngine creates from now on.
    static void attachToEngine(QObject *engine);

    explicit FrameTrace(QQuickWindow *window, const QString &mode, QObject *parent = nullptr);

    // Peak resident memory of this process in kB (VmHWM), -1 when unknown.
    static long peakResidentKb();

private:
    void onFrameSwapped();
    void nextSection();

    QPointer<QQuickWindow> m_window;
    QString m_mode;
    QElapsedTimer m_clock;
    QStringList m_sections;
    QString m_pending;   // the section waiting for its first frame
    bool m_firstFrameSeen = false;
};
