// The shape of a button no one sees that lies over the window's other items (the screenshot
// corner, above every page): the points of its item under which no visible control lies. Given
// its item, it becomes the item's containment mask (`containmentMask`, which the Quick Controls 2
// imports of this code do not offer to QML): the item takes a press only at such a point; a press
// anywhere else goes on to the control beneath, as if the hidden button were not there. The
// double-tap guard, which asks each item whether it contains a press, sees it so too.
//
// A visible control lies under a point when the item that would take a press there without the
// hidden button (as the guard finds it) shows something there of its own: a picture or a text
// drawn at the point and lying within the control's bounds, among the control's own items (a
// button's label, a Quick Controls 2 button's filled background) or the items beside it (the
// picture a bare touch area is laid over, as a close X). A page's background is no control's
// face, nor what a page draws beside a touch area as tall as the window (one that catches the
// page's taps): such a touch area, or one over the header's corner for a long press, lets the
// hidden button have the point.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class HiddenButtonMask : public QObject
{
    Q_OBJECT
    // The hidden button's item, whose shape it becomes; its points are asked in its coordinates.
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
public:
    explicit HiddenButtonMask(QObject *parent = nullptr);

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);

    Q_INVOKABLE bool contains(const QPointF &point) const;

    // Whether a visible control of `over`'s window lies under `scenePos`, beneath `over`.
    static bool controlShownUnder(const QQuickItem *over, const QPointF &scenePos);

signals:
    void itemChanged();

private:
    QPointer<QQuickItem> m_item;
};
