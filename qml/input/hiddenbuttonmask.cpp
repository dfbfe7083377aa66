#include "hiddenbuttonmask.h"

#include "doubletapguard.h"

#include <QColor>
#include <QQuickWindow>

HiddenButtonMask::HiddenButtonMask(QObject *parent)
    : QObject(parent)
{
}

void HiddenButtonMask::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    if (m_item && m_item->containmentMask() == this)
        m_item->setContainmentMask(nullptr);
    m_item = item;
    if (m_item)
        m_item->setContainmentMask(this);
    emit itemChanged();
}

bool HiddenButtonMask::contains(const QPointF &point) const
{
    if (!m_item || point.x() < 0 || point.y() < 0 || point.x() > m_item->width() || point.y() > m_item->height())
        return false;
    return !controlShownUnder(m_item, m_item->mapToScene(point));
}

static bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

// Whether `item` draws something: a text with words, a picture that is loaded, a rectangle that
// is filled (only a control's own: a page's background is one too), anything else that paints.
static bool draws(const QQuickItem *item, bool controlsOwn)
{
    if (!(item->flags() & QQuickItem::ItemHasContents))
        return false;
    if (isText(item))
        return !item->property("text").toString().isEmpty();
    if (item->inherits("QQuickImageBase"))
        return item->property("status").toInt() == 1; // Image.Ready
    if (item->inherits("QQuickRectangle"))
        return controlsOwn && item->property("color").value<QColor>().alpha() > 0;
    return true;
}

// Where `item` draws, in the scene: a text where its words are laid out (a title as wide as
// the page is drawn at its left), anything else over the whole item.
static QRectF drawnRect(const QQuickItem *item)
{
    return item->mapRectToScene(isText(item) ? item->boundingRect() : QRectF(0, 0, item->width(), item->height()));
}

// Whether something of `control` is drawn at `scenePos` in `item` or what lies in it: an item that
// is shown (visible, not wholly transparent, within what clips it) and lies within `bounds`.
static bool faceAt(const QQuickItem *item, const QQuickItem *control, const QQuickItem *over, const QPointF &scenePos,
                   const QRectF &bounds, bool controlsOwn)
{
    if (item == over || !item->isVisible() || item->opacity() <= 0)
        return false;
    if (item->clip() && !item->contains(item->mapFromScene(scenePos)))
        return false;
    controlsOwn = controlsOwn || item == control;
    if (draws(item, controlsOwn)) {
        const QRectF drawn = drawnRect(item);
        if (drawn.contains(scenePos) && bounds.contains(drawn))
            return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        if (faceAt(child, control, over, scenePos, bounds, controlsOwn))
            return true;
    }
    return false;
}

bool HiddenButtonMask::controlShownUnder(const QQuickItem *over, const QPointF &scenePos)
{
    const QQuickItem *control = DoubleTapGuard::pressTarget(over->window(), scenePos, over);
    if (!control)
        return false;
    // A little room for the rounding of the items' places.
    const QRectF bounds = control->mapRectToScene(QRectF(0, 0, control->width(), control->height())).adjusted(-0.5, -0.5, 0.5, 0.5);
    // A touch area as tall as the window catches the taps of its page (to take the focus, or to let
    // none through): what the page draws beside it is no face of its.
    const bool catchesPage = control->height() >= over->window()->height();
    const QQuickItem *beside = control->parentItem() && !catchesPage ? control->parentItem() : control;
    for (const QQuickItem *up = beside->parentItem(); up; up = up->parentItem()) {
        if (up->opacity() <= 0)
            return false;
    }
    return faceAt(beside, control, over, scenePos, bounds, false);
}
