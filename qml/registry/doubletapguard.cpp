/*
 * Drops the second tap of a double click when it lands on another item than the tap before, or on
 * one whose text has changed. A left release that is let through records the mouse grabber and its
 * label. The next double click compares its grabber with that record, and a mismatch swallows it
 * and its release.
 */
#include "doubletapguard.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>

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
    // An empty text is valid and returned as it is; only an item without the property asks its
    // parent.
    if (own.isValid() || !item->parentItem())
        return own;
    return item->parentItem()->property("text");
}

bool DoubleTapGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dropRelease = false;
        return false;
    case QEvent::MouseButtonDblClick: {
        // The press of the second tap is delivered; the double click comes right after it, with
        // the item that took the press as the grabber.
        QQuickItem *grabber = m_window->mouseGrabberItem();
        if (!m_hadTap || !grabber)
            return false;
        if (grabber == m_lastTapItem && label(grabber) == m_lastTapLabel)
            return false;
        qDebug().noquote() << "DoubleTapGuard: second tap of a double tap dropped on" << grabber->objectName()
                           << grabber->metaObject()->className();
        // The item already has the press: losing the grab cancels it, so no click follows.
        grabber->ungrabMouse();
        m_dropRelease = true;
        m_hadTap = false;
        ++m_droppedTaps;
        emit droppedTapsChanged();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dropRelease) {
            m_dropRelease = false;
            return true;
        }
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // Read before the release is delivered, which ends the grab and may change the text: a
        // "Start" turned into "Stop" no longer matches.
        QQuickItem *grabber = m_window->mouseGrabberItem();
        m_lastTapItem = grabber;
        m_lastTapLabel = grabber ? label(grabber) : QVariant();
        m_hadTap = grabber != nullptr;
        return false;
    }
    default:
        return false;
    }
}
