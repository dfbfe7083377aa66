#include "doubletapguard.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QLineF>
#include <QMetaMethod>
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
    m_down = Pointer::None;
    disconnect(m_pressClick);
    m_pressWatched = false;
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
// that clips keeps the press within its shape. `passOver` and what lies in it are left out.
static QQuickItem *firstTarget(QQuickItem *item, const QPointF &scenePos, const QQuickItem *passOver)
{
    if (item == passOver)
        return nullptr;
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *child = *it;
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (QQuickItem *hit = firstTarget(child, scenePos, passOver))
            return hit;
    }
    return keepsPress(item, local) ? item : nullptr;
}

// Whatever a control is built on, a later tap of a burst would act again: a Quick Controls 1
// Button and a MouseArea make a click of every release, a Quick Controls 2 button of every
// finger's tap. So the rule is the guard's alone: an item acts once in a burst unless it, or the
// nearest item above it that says either way, says `everyTap` (a `TapButton` key, the keyboard).
bool DoubleTapGuard::takesEveryTap(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        const QVariant every = item->property("everyTap");
        if (every.isValid())
            return every.toBool();
    }
    return false;
}

QQuickItem *DoubleTapGuard::pressTarget(QQuickWindow *window, const QPointF &scenePos, const QQuickItem *passOver)
{
    return window ? firstTarget(window->contentItem(), scenePos, passOver) : nullptr;
}

bool DoubleTapGuard::dropPress(Pointer pointer, const QPointF &scenePos, ulong timestamp)
{
    endPress();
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
    watchPress(target);
    return false;
}

// A press that moved past the drag threshold is a tap only when the item pressed took it for one:
// a button (a MouseArea, a Quick Controls 2 button) that clicked on its release, as it does when
// it kept a short slide inside it. Otherwise it is a drag (a flick, a swipe): a list took it over
// from its row, the press was cancelled or slid off the button, or the item pressed clicks on
// nothing (a list, a wheel, a scroll bar's track dragging its handle). A drag ends the burst, and
// the next press starts afresh: so a tap that stops a flying list, or a second flick from the same
// spot, is taken, whichever row the list moved under it. A dropped press is no drag either.
// A press lifted off the item pressed, with no click and the view as it was at the press, came to
// nothing however short its slide (off a button onto the one beside it): it ends the burst too, so
// the retry that follows acts. One whose item acted on the press (it opened a page, so the view
// changed before the lift) holds its burst: the quick second tap lands on what it opened.
//
// What became of a press is told by the item itself, watched from the press to the next one: the
// window hands a finger's moves on late (compressed, at the next frame or with the touch's end),
// after the guard saw them.
void DoubleTapGuard::watchPress(QQuickItem *target)
{
    m_pressWatched = true;
    m_pressItem = target;
    m_pressFar = false;
    m_pressLiftedOff = false;
    m_pressClicked = false;
    if (!target)
        return;
    const QMetaObject *meta = target->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked") {
            m_pressClick = connect(target, method, this, metaObject()->method(metaObject()->indexOfSlot("pressClicked()")));
            break;
        }
    }
}

void DoubleTapGuard::pressClicked()
{
    m_pressClicked = true;
}

void DoubleTapGuard::endPress()
{
    disconnect(m_pressClick);
    if (m_pressWatched && (m_pressFar || m_pressLiftedOff) && !m_pressClicked) {
        m_lastPointer = Pointer::None;
        m_hasTaken = false;
        m_takenItem = nullptr;
    }
    m_pressWatched = false;
}

// The press down moved to `scenePos`.
void DoubleTapGuard::pressMoved(Pointer pointer, const QPointF &scenePos)
{
    if (pointer == m_down && m_pressWatched && !m_pressFar)
        m_pressFar = QLineF(scenePos, m_lastPressAt).length() > QGuiApplication::styleHints()->startDragDistance();
}

void DoubleTapGuard::pressLifted(Pointer pointer, const QPointF &scenePos)
{
    if (pointer != m_down || !m_pressWatched || !m_pressItem)
        return;
    m_pressLiftedOff = !m_pressItem->contains(m_pressItem->mapFromScene(scenePos)) && m_view == m_takenView;
}

// A finger's tap: one touch point from its begin to its end. A dropped one takes nothing to its end.
bool DoubleTapGuard::touchFilter(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    switch (event->type()) {
    case QEvent::TouchBegin:
        m_down = points.size() == 1 ? Pointer::Touch : Pointer::None;
        m_touchDropped = points.size() == 1 && dropPress(Pointer::Touch, points.first().scenePos(), event->timestamp());
        break;
    case QEvent::TouchUpdate:
        if (points.size() == 1)
            pressMoved(Pointer::Touch, points.first().scenePos());
        break;
    default: {
        if (points.size() == 1)
            pressLifted(Pointer::Touch, points.first().scenePos());
        m_down = Pointer::None;
        const bool dropped = m_touchDropped;
        m_touchDropped = false;
        if (dropped)
            event->accept();
        return dropped;
    }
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
        if (m_down == Pointer::Touch)
            m_down = Pointer::None;
        m_touchDropped = false;
        return false;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A mouse the platform made of a touch nothing took: the touch was judged.
        if (mouse->button() != Qt::LeftButton || mouse->source() == Qt::MouseEventSynthesizedByQt)
            return false;
        m_down = Pointer::Mouse;
        m_mouseDropped = dropPress(Pointer::Mouse, mouse->windowPos(), mouse->timestamp());
        return m_mouseDropped;
    }
    case QEvent::MouseButtonDblClick:
        return m_mouseDropped;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton && mouse->source() != Qt::MouseEventSynthesizedByQt)
            pressMoved(Pointer::Mouse, mouse->windowPos());
        return m_mouseDropped;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (m_down == Pointer::Mouse) {
            if (mouse->source() != Qt::MouseEventSynthesizedByQt)
                pressLifted(Pointer::Mouse, mouse->windowPos());
            m_down = Pointer::None;
        }
        const bool dropped = m_mouseDropped;
        m_mouseDropped = false;
        return dropped;
    }
    default:
        return false;
    }
}
