#include "pageslot.h"

#include "pagegroup.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

PageSlot::PageSlot(QObject *parent) : QObject(parent)
{
}

QQuickItem *PageSlot::container() const
{
    QObject *holder = parent();
    // A group's slots place their pages where the group is declared.
    if (qobject_cast<PageGroup *>(holder))
        holder = holder->parent();
    if (auto *item = qobject_cast<QQuickItem *>(holder))
        return item;
    // An application window's declared items go to its content item, not to the window's root.
    if (auto *window = qobject_cast<QQuickWindow *>(holder))
        return window->property("contentItem").value<QQuickItem *>();
    return nullptr;
}

void PageSlot::classBegin()
{
    // Made in declaration order: the items declared before the slot are on its parent already.
    static int declarations = 0;
    m_declaration = ++declarations;
    if (QQuickItem *items = container()) {
        const QList<QQuickItem *> before = items->childItems();
        m_after = before.isEmpty() ? nullptr : before.constLast();
    }
}

// Where the page's declaration would have put it: after the item declared before the slot and
// after the pages of the slots declared between that item and this slot.
void PageSlot::placeInStackingOrder(QQuickItem *page) const
{
    const QList<QQuickItem *> items = page->parentItem()->childItems();
    int i = m_after ? items.indexOf(m_after) + 1 : 0;
    if (m_after && i == 0)
        return;
    for (; i < items.size(); ++i) {
        QQuickItem *item = items.at(i);
        const auto *slot = qobject_cast<const PageSlot *>(item->parent());
        const bool earlierPage = slot && slot != this && slot->madePage() == item && slot->m_after == m_after
                && slot->m_declaration < m_declaration;
        if (!earlierPage)
            break;
    }
    if (i < items.size() && items.at(i) != page)
        page->stackBefore(items.at(i));
}

void PageSlot::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void PageSlot::setComponent(QQmlComponent *component)
{
    if (m_component == component)
        return;
    m_component = component;
    emit componentChanged();
}

void PageSlot::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
}

void PageSlot::setProperties(const QVariantMap &properties)
{
    if (m_properties == properties)
        return;
    m_properties = properties;
    emit propertiesChanged();
}

void PageSlot::setIdle(bool idle)
{
    if (m_idle == idle)
        return;
    m_idle = idle;
    emit idleChanged();
}

QObject *PageSlot::make(QQmlContext *context)
{
    if (m_page || m_making || m_failed)
        return m_page;
    if (!m_component && !m_source.isEmpty() && qmlEngine(this))
        m_component = new QQmlComponent(qmlEngine(this), m_source, QQmlComponent::PreferSynchronous, this);
    if (!m_component || !m_component->isReady()) {
        m_failed = true;
        qWarning().noquote() << "PageSlot: no component for the page" << m_name
                             << (m_component ? m_component->errorString() : QString());
        return nullptr;
    }
    m_making = true;
    QObject *page = m_component->beginCreate(context);
    if (!page) {
        m_making = false;
        m_failed = true;
        qWarning().noquote() << "PageSlot: the page" << m_name << "was not made:" << m_component->errorString();
        return nullptr;
    }
    // Known to a request of its own bindings from here on; owned by the window, never by the
    // script engine's collector.
    m_page = page;
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    if (!m_properties.isEmpty())
        m_component->setInitialProperties(page, m_properties);
    page->setParent(this);
    if (auto *item = qobject_cast<QQuickItem *>(page)) {
        item->setParentItem(container());
        if (item->parentItem())
            placeInStackingOrder(item);
    }
    m_component->completeCreate();
    m_making = false;
    emit made(page);
    return page;
}
