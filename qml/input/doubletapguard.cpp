#include "doubletapguard.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

DoubleTapGuard::DoubleTapGuard(QObject *parent)
    : QObject(parent)
{
}

void DoubleTapGuard::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    m_lastTapItem = nullptr;
    m_hadTap = false;
    m_dropRelease = false;
    emit windowChanged();
}

QVariant DoubleTapGuard::label(QQuickItem *item)
{
    const QVariant own = item->property("text");
    if (own.isValid() || !item->parentItem())
        return own;
    return item->parentItem()->property("text");
}

bool DoubleTapGuard::takenElsewhere(QQuickItem *grabber) const
{
    return grabber != m_lastTapItem || label(grabber) != m_lastTapLabel;
}

void DoubleTapGuard::dropSecondTap(QQuickItem *grabber)
{
    qDebug().noquote() << "DoubleTapGuard: second tap of a double tap dropped on" << grabber->objectName()
                       << grabber->metaObject()->className();
    grabber->ungrabMouse();
    m_hadTap = false;
    ++m_droppedTaps;
    emit droppedTapsChanged();
}

void DoubleTapGuard::noteTap()
{
    QQuickItem *grabber = m_window->mouseGrabberItem();
    m_lastTapItem = grabber;
    m_lastTapLabel = grabber ? label(grabber) : QVariant();
    m_hadTap = grabber != nullptr;
}

// A finger's tap: the window presses the item under it as the touch begins and releases it as
// the touch ends. A second touch that comes as a double tap is judged once the window has
// pressed it (at its first move or its end): pressed elsewhere, the press is taken back before
// the release can click.
bool DoubleTapGuard::touchFilter(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    if (points.size() != 1) {
        m_secondTouch = false;
        return false;
    }
    const QPointF at = points.first().scenePos();
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const QStyleHints *hints = QGuiApplication::styleHints();
        const QPointF apart = at - m_lastTouchAt;
        m_touchDropped = false;
        m_secondTouch = m_hadTap && event->timestamp() - m_lastTouchEnd < ulong(hints->mouseDoubleClickInterval())
                        && qMax(qAbs(apart.x()), qAbs(apart.y())) <= hints->touchDoubleTapDistance();
        return false;
    }
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        if (m_secondTouch) {
            m_secondTouch = false;
            QQuickItem *grabber = m_window->mouseGrabberItem();
            if (grabber && takenElsewhere(grabber)) {
                dropSecondTap(grabber);
                m_touchDropped = true;
            }
        }
        if (event->type() == QEvent::TouchEnd) {
            if (m_touchDropped)
                m_touchDropped = false;
            else
                noteTap();
            m_lastTouchEnd = event->timestamp();
            m_lastTouchAt = at;
        }
        return false;
    }
    default:
        return false;
    }
}

bool DoubleTapGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return touchFilter(static_cast<QTouchEvent *>(event));
    case QEvent::TouchCancel:
        m_secondTouch = false;
        m_touchDropped = false;
        return false;
    case QEvent::MouseButtonPress:
        m_dropRelease = false;
        return false;
    case QEvent::MouseButtonDblClick: {
        // The press of the second tap is delivered; the double click comes right after it, with
        // the item that took the press as the grabber.
        QQuickItem *grabber = m_window->mouseGrabberItem();
        if (!m_hadTap || !grabber || !takenElsewhere(grabber))
            return false;
        dropSecondTap(grabber);
        m_dropRelease = true;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dropRelease) {
            m_dropRelease = false;
            return true;
        }
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        noteTap();
        return false;
    }
    default:
        return false;
    }
}
