/*
 * Backs the default list property with m_data, through static functions that find their group in
 * the list's object pointer.
 */
#include "pagegroup.h"

PageGroup::PageGroup(QObject *parent) : QObject(parent)
{
}

QQmlListProperty<QObject> PageGroup::data()
{
    return QQmlListProperty<QObject>(this, nullptr, &PageGroup::append, &PageGroup::count, &PageGroup::at,
                                     &PageGroup::clear);
}

void PageGroup::append(QQmlListProperty<QObject> *list, QObject *object)
{
    auto *group = static_cast<PageGroup *>(list->object);
    // An object that already has a parent keeps it; the group owns, and deletes, only the others.
    if (!object->parent())
        object->setParent(group);
    group->m_data.append(object);
}

int PageGroup::count(QQmlListProperty<QObject> *list)
{
    return static_cast<PageGroup *>(list->object)->m_data.size();
}

QObject *PageGroup::at(QQmlListProperty<QObject> *list, int index)
{
    return static_cast<PageGroup *>(list->object)->m_data.value(index);
}

void PageGroup::clear(QQmlListProperty<QObject> *list)
{
    // Empties the list only; the objects live on.
    static_cast<PageGroup *>(list->object)->m_data.clear();
}
