#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>

// Page slots kept in a file of their own whose pages belong to the item the group is declared
// in (the main window's section files that are no stack or frame of their own). A slot of the
// group places its page in the group's parent item; made by a file of its own, the group has no
// parent yet when its slots are declared, so their pages lie at the bottom of that item, under
// every item declared there, in the group's order: declare such a group before the item's own
// children.
class PageGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> data READ data DESIGNABLE false)
    Q_CLASSINFO("DefaultProperty", "data")
public:
    explicit PageGroup(QObject *parent = nullptr);

    QQmlListProperty<QObject> data();

private:
    static void append(QQmlListProperty<QObject> *list, QObject *object);
    static int count(QQmlListProperty<QObject> *list);
    static QObject *at(QQmlListProperty<QObject> *list, int index);
    static void clear(QQmlListProperty<QObject> *list);

    QList<QObject *> m_data;
};
