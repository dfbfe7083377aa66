// A quick burst of taps acts once, on what its first tap was aimed at. A tap belongs to a burst
// when it is pressed within the platform's double-click interval (`mouseDoubleClickInterval`) of
// the press of the tap before and within its double-tap distance (`touchDoubleTapDistance`) of
// where that one was pressed: the same rule for a finger and for the mouse, by the events' own
// time stamps (a busy window hands a burst on late, never stretched).
//
// Every tap of a burst after the first is judged at its press, before anything sees it: it is
// taken only when the item that takes the press is the one that took the last tap taken, that
// item still says the same (its text), the window still shows the same page (`view`) and the
// item takes every tap: keys meant to be tapped quickly (keypads, delete, chevrons) are so taken
// at every tap, a Quick Controls 2 button that acts once (Save) only at the first, by a finger as
// by the mouse. Any other tap
// of the burst reaches nothing at all, neither its press nor its release: a page the first tap
// opened, a button it turned into another one (an offer to reboot), the page the side bar's Back
// went to, and a control that acts on its press (continuous dispense) do not see it.
//
// The item that takes a press is found as the window hands the press on, before it does: the
// topmost visible, enabled item under the point that keeps it (a Quick Controls 2 control takes
// a finger's touch point itself, a MouseArea the mouse press the window makes of it).
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

class QTouchEvent;

class DoubleTapGuard : public QObject
{
    Q_OBJECT
    // The window whose taps are watched.
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // What the window shows in front (its pages, popup, run screen, keypad): a tap of a burst
    // after it changed is a tap on another control, whichever item takes it.
    Q_PROPERTY(QVariant view READ view WRITE setView NOTIFY viewChanged)
    // Taps of bursts that were dropped so far (for the tests and the log).
    Q_PROPERTY(int droppedTaps READ droppedTaps NOTIFY droppedTapsChanged)
public:
    explicit DoubleTapGuard(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    QVariant view() const { return m_view; }
    void setView(const QVariant &view);
    int droppedTaps() const { return m_droppedTaps; }

    // The item that takes a press at `scenePos` of `window`, by a finger or the mouse.
    static QQuickItem *pressTarget(QQuickWindow *window, const QPointF &scenePos);

signals:
    void windowChanged();
    void viewChanged();
    void droppedTapsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Pointer { None, Mouse, Touch };

    // A press: true when it is to reach nothing (a tap of a burst on something else).
    bool dropPress(Pointer pointer, const QPointF &scenePos, ulong timestamp);
    bool touchFilter(QTouchEvent *event);
    void forget();

    // Whether a later tap of a burst on the item that took the last one acts again.
    static bool takesEveryTap(const QQuickItem *item);
    // What a button says it does: its text, or the text of the item the touch area lies on.
    static QVariant label(QQuickItem *item);

    QPointer<QQuickWindow> m_window;
    QVariant m_view;
    int m_droppedTaps = 0;

    // The last press: its pointer, time stamp and place.
    Pointer m_lastPointer = Pointer::None;
    ulong m_lastPressTime = 0;
    QPointF m_lastPressAt;
    // The last tap taken that reached an item: the item, its text and the view then.
    bool m_hasTaken = false;
    QPointer<QQuickItem> m_takenItem;
    QVariant m_takenLabel;
    QVariant m_takenView;

    // The rest of a dropped tap (moves, double click, release) is dropped too.
    bool m_mouseDropped = false;
    bool m_touchDropped = false;
};
