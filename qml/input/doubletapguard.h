// A quick burst of taps acts once, on what its first tap was aimed at. A tap belongs to a burst
// when it is pressed within the platform's double-click interval (`mouseDoubleClickInterval`) of
// the press of the tap before and within its double-tap distance (`touchDoubleTapDistance`) of
// where that one was pressed: the same rule for a finger and for the mouse, by the events' own
// time stamps (a busy window hands a burst on late, never stretched).
//
// Every tap of a burst after the first is judged at its press, before anything sees it: it is
// taken only when the item that takes the press is the one that took the last tap taken, that
// item still says the same (its text), the window still shows the same page (`view`) and the
// item takes every tap. Any other tap of the burst reaches nothing at all, neither its press nor
// its release: a page the first tap opened, a button it turned into another one (an offer to
// reboot), the page the side bar's Back went to, and a control that acts on its press
// (continuous dispense) do not see it.
//
// The guard judges every item that takes a press, whatever it is built on: a Quick Controls 1
// Button (the MouseArea inside it), a button of plain items (PushButton, TouchButton, a row's
// MouseArea) and a Quick Controls 2 control alike, because each of them would act again on a
// later tap (a MouseArea and a Quick Controls 1 Button make a click of every release, a Quick
// Controls 2 button of every finger's tap). Such an item acts once in a burst. Only the keys
// meant to be tapped quickly take every tap: an item that says `everyTap: true`, or lies in one
// that does, the nearest item that says either way deciding (`TapButton`: keypad keys, delete,
// chevrons and steppers; the keyboard's panel; Save of the keypad says false).
//
// A press that moves past the drag threshold (`startDragDistance`) is a tap only when the item
// pressed took it for one: a button that clicked on its release, as it does when it kept a short
// slide inside it. Otherwise it is a drag (a list took it from its row, it slid off the button,
// the item pressed is a list, a wheel or a scroll bar's track): it never becomes the last tap
// taken and ends the burst, so a tap that stops a flying list and the second of two quick flicks
// from one spot are taken. A press lifted off the item pressed that clicked nothing and left the
// view as it was (it slid a few pixels off its button onto the neighbour) came to nothing, however
// short its slide: it ends the burst too, and the quick retry that follows is a first tap. A press
// whose item acted on the press (the view changed before the lift) still holds its burst. What
// became of a press is known at the next one: the window hands a finger's moves on late, after the
// guard saw them.
//
// The item that takes a press is found as the window hands the press on, before it does: the
// topmost visible, enabled item under the point that keeps it (a Quick Controls 2 control takes
// a finger's touch point itself, a MouseArea the mouse press the window makes of it).
//
// The guard watches the window's events with an event filter, and a window calls the filter
// installed last first. While a popup is open, the window's popup overlay (Quick Controls 2)
// takes every press and release in its own filter and hands them to the items itself: the guard
// must be given its window after the overlay is made, or it never sees a tap while a popup is
// open. A plain Window makes its overlay only with its first popup; the main window, an
// ApplicationWindow (qml/main.qml), makes its own as it is made, before any of its items.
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

    // The item that takes a press at `scenePos` of `window`, by a finger or the mouse; with
    // `passOver`, the one that would take it were that item (and what lies in it) not there.
    static QQuickItem *pressTarget(QQuickWindow *window, const QPointF &scenePos, const QQuickItem *passOver = nullptr);

signals:
    void windowChanged();
    void viewChanged();
    void droppedTapsChanged();

private slots:
    void pressClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Pointer { None, Mouse, Touch };

    // A press: true when it is to reach nothing (a tap of a burst on something else).
    bool dropPress(Pointer pointer, const QPointF &scenePos, ulong timestamp);
    // The press down moved to `scenePos`.
    void pressMoved(Pointer pointer, const QPointF &scenePos);
    // The press down was lifted at `scenePos`.
    void pressLifted(Pointer pointer, const QPointF &scenePos);
    // What becomes of a press taken on `target`, watched until the next press, which ends the
    // burst when that one was a drag.
    void watchPress(QQuickItem *target);
    void endPress();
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
    // The pointer whose press is down now. The last press taken, if watched: the item pressed,
    // whether the press moved past the drag threshold, whether it was lifted off the item with the
    // view unchanged, and whether the item clicked (the watch of its click).
    Pointer m_down = Pointer::None;
    bool m_pressWatched = false;
    QPointer<QQuickItem> m_pressItem;
    bool m_pressFar = false;
    bool m_pressLiftedOff = false;
    bool m_pressClicked = false;
    QMetaObject::Connection m_pressClick;
    // The last tap taken that reached an item: the item, its text and the view then.
    bool m_hasTaken = false;
    QPointer<QQuickItem> m_takenItem;
    QVariant m_takenLabel;
    QVariant m_takenView;

    // The rest of a dropped tap (moves, double click, release) is dropped too.
    bool m_mouseDropped = false;
    bool m_touchDropped = false;
};
