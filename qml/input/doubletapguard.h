// The second tap of a quick double tap acts only on what the first tap touched: a tap whose
// first half opened another page (or turned its button into another one, such as an offer to
// reboot) does not press what the new page shows at the same spot. Keys meant to be tapped
// quickly (keypads, chevrons) are pressed twice as before: the same button takes both taps.
// Taps come as mouse events or, from a touch screen, as touch events that the window turns into
// presses of the item under the finger itself; both are watched.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QVariant>

class DoubleTapGuard : public QObject
{
    Q_OBJECT
    // The window whose taps are watched.
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // Second taps that were dropped so far (for the tests and the log).
    Q_PROPERTY(int droppedTaps READ droppedTaps NOTIFY droppedTapsChanged)
public:
    explicit DoubleTapGuard(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    int droppedTaps() const { return m_droppedTaps; }

signals:
    void windowChanged();
    void droppedTapsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The item that takes the tap now is not the one that took the first tap, or it says
    // something else since: the second tap of a double tap is dropped.
    bool takenElsewhere(QQuickItem *grabber) const;
    void dropSecondTap(QQuickItem *grabber);
    void noteTap();
    bool touchFilter(QTouchEvent *event);

    // What a button says it does: its text, or the text of the item the touch area lies on.
    static QVariant label(QQuickItem *item);

    QPointer<QQuickWindow> m_window;
    // The item that took the last completed tap, and its label then.
    QPointer<QQuickItem> m_lastTapItem;
    QVariant m_lastTapLabel;
    bool m_hadTap = false;
    // The release of a dropped second tap is dropped too.
    bool m_dropRelease = false;
    int m_droppedTaps = 0;
    // A touch begun within a double tap's time and distance of the last one, not judged yet.
    bool m_secondTouch = false;
    // The rest of a dropped touch takes nothing.
    bool m_touchDropped = false;
    ulong m_lastTouchEnd = 0;
    QPointF m_lastTouchAt;
};
