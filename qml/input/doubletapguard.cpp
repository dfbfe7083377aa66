#include "doubletapguard.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>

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
    forget();
    emit windowChanged();
}

void DoubleTapGuard::setView(const QVariant &view)
{
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged();
}

void DoubleTapGuard::forget()
{
    m_lastPointer = Pointer::None;
    m_hasTaken = false;
    m_takenItem = nullptr;
    m_mouseDropped = false;
    m_touchDropped = false;
}

QVariant DoubleTapGuard::label(QQuickItem *item)
{
    const QVariant own = item->property("text");
    if (own.isValid() || !item->parentItem())
        return own;
    return item->parentItem()->property("text");
}

// Whether `item` keeps a press the window offers it at `local`. A press is offered to an item
// that takes the left mouse button: a finger's touch too, which a Quick Controls 2 control takes
// itself and the window makes a mouse press of for any other item (every item is offered a
// touch, and one that takes neither lets it go on). Some let it go on all the same: a MouseArea
// whose own `enabled` (not the item's) is off, a text away from its links.
static bool keepsPress(QQuickItem *item, const QPointF &local)
{
    if (!(item->acceptedMouseButtons() & Qt::LeftButton) || !item->contains(local))
        return false;
    if (!item->property("enabled").toBool())
        return false;
    if (item->inherits("QQuickText")) {
        QString link;
        QMetaObject::invokeMethod(item, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, local.x()),
                                  Q_ARG(qreal, local.y()));
        return !link.isEmpty();
    }
    return true;
}

// As the window offers a press: children before their parent, the topmost child first; an item
// that clips keeps the press within its shape.
static QQuickItem *firstTarget(QQuickItem *item, const QPointF &scenePos)
{
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *child = *it;
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (QQuickItem *hit = firstTarget(child, scenePos))
            return hit;
    }
    return keepsPress(item, local) ? item : nullptr;
}

// A Quick Controls 2 button makes no double click of a finger's taps, as it does of the mouse's
// (a double click is no click to it): one acts on every tap of a burst only when it says so (a
// key, `everyTap`), as it then does for the mouse. Other items see a finger's double tap as the
// window makes it, a double click, the same as the mouse's.
bool DoubleTapGuard::takesEveryTap(const QQuickItem *item)
{
    if (!item || !item->inherits("QQuickAbstractButton"))
        return true;
    return item->property("everyTap").toBool();
}

QQuickItem *DoubleTapGuard::pressTarget(QQuickWindow *window, const QPointF &scenePos)
{
    return window ? firstTarget(window->contentItem(), scenePos) : nullptr;
}

bool DoubleTapGuard::dropPress(Pointer pointer, const QPointF &scenePos, ulong timestamp)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    // A pointer of another kind starts afresh: its clock may be another one, and no hand works both.
    const bool inBurst = pointer == m_lastPointer && timestamp >= m_lastPressTime
                         && timestamp - m_lastPressTime < ulong(hints->mouseDoubleClickInterval())
                         && QLineF(scenePos, m_lastPressAt).length() <= hints->touchDoubleTapDistance();
    m_lastPointer = pointer;
    m_lastPressTime = timestamp;
    m_lastPressAt = scenePos;

    QQuickItem *target = pressTarget(m_window, scenePos);
    if (inBurst && m_hasTaken
        && (target != m_takenItem || label(target) != m_takenLabel || m_view != m_takenView
            || !takesEveryTap(target))) {
        qDebug().noquote() << "DoubleTapGuard: a tap of a burst dropped on"
                           << (target ? target->objectName() : QStringLiteral("nothing"))
                           << (target ? target->metaObject()->className() : "");
        ++m_droppedTaps;
        emit droppedTapsChanged();
        return true;
    }
    // A tap that reaches no item acts on nothing: the next one is judged against the last that did.
    if (target || !inBurst) {
        m_hasTaken = target != nullptr;
        m_takenItem = target;
        m_takenLabel = target ? label(target) : QVariant();
        m_takenView = m_view;
    }
    return false;
}

// A finger's tap: one touch point from its begin to its end. A dropped one takes nothing to its end.
bool DoubleTapGuard::touchFilter(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchBegin) {
        const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
        m_touchDropped = points.size() == 1 && dropPress(Pointer::Touch, points.first().scenePos(), event->timestamp());
    } else if (!m_touchDropped) {
        return false;
    } else if (event->type() == QEvent::TouchEnd) {
        m_touchDropped = false;
        event->accept();
        return true;
    }
    if (m_touchDropped)
        event->accept();
    return m_touchDropped;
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
        m_touchDropped = false;
        return false;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A mouse the platform made of a touch nothing took: the touch was judged.
        if (mouse->button() != Qt::LeftButton || mouse->source() == Qt::MouseEventSynthesizedByQt)
            return false;
        m_mouseDropped = dropPress(Pointer::Mouse, mouse->windowPos(), mouse->timestamp());
        return m_mouseDropped;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return m_mouseDropped;
    case QEvent::MouseButtonRelease: {
        if (!m_mouseDropped || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_mouseDropped = false;
        return true;
    }
    default:
        return false;
    }
}
