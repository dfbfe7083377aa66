#include "pageslot.h"

#include "pagegroup.h"
#include "pageincubationcontroller.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

// Makes a slot's page in slices: the slot adopts the page as soon as it exists (its place and
// initial values, before its bindings run) and hears when it is complete.
class PageIncubator : public QQmlIncubator
{
public:
    explicit PageIncubator(PageSlot *slot) : QQmlIncubator(Asynchronous), m_slot(slot) {}

protected:
    void setInitialState(QObject *object) override { m_slot->adopt(object); }
    void statusChanged(Status status) override
    {
        if (status == Ready || status == Error)
            m_slot->incubated();
    }

private:
    PageSlot *m_slot;
};

PageSlot::PageSlot(QObject *parent) : QObject(parent)
{
}

// A page still being made goes with its incubator, before the slot's children go.
PageSlot::~PageSlot() = default;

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

bool PageSlot::loadComponent(QQmlComponent::CompilationMode mode)
{
    if (m_component && m_component->isLoading() && mode != QQmlComponent::Asynchronous) {
        // Asked for while its file loads for idle time: load it now (the loader's work so far
        // is waited for, not done again).
        disconnect(m_component, nullptr, this, nullptr);
        if (m_component->parent() == this)
            m_component->deleteLater();
        m_component = nullptr;
    }
    if (!m_component && !m_source.isEmpty() && qmlEngine(this))
        m_component = new QQmlComponent(qmlEngine(this), m_source, mode, this);
    if (m_component && (m_component->isReady() || m_component->isLoading()))
        return true;
    fail(QStringLiteral("no component for the page %1 %2").arg(m_name, m_component ? m_component->errorString() : QString()));
    return false;
}

void PageSlot::fail(const QString &why)
{
    m_failed = true;
    m_incubating = false;
    qWarning().noquote() << "PageSlot:" << why;
    emit notMade();
}

QObject *PageSlot::make(QQmlContext *context)
{
    if (m_page || m_making || m_failed)
        return m_page;
    if (m_incubating && m_incubator) {
        // Asked for by its own bindings while it is being made: the page as far as it is made.
        if (m_forcing || (m_growing && m_controller && m_controller->inSlice()))
            return m_growing;
        m_forcing = true;
        m_incubator->forceCompletion();
        m_forcing = false;
        return m_page;
    }
    m_incubating = false;
    if (!loadComponent(QQmlComponent::PreferSynchronous))
        return nullptr;
    if (!m_component->isReady()) {
        fail(QStringLiteral("no component for the page %1 %2").arg(m_name, m_component->errorString()));
        return nullptr;
    }
    m_making = true;
    QObject *page = m_component->beginCreate(context);
    if (!page) {
        m_making = false;
        fail(QStringLiteral("the page %1 was not made: %2").arg(m_name, m_component->errorString()));
        return nullptr;
    }
    // Known to a request of its own bindings from here on.
    m_page = page;
    if (!m_properties.isEmpty())
        m_component->setInitialProperties(page, m_properties);
    takePlace(page);
    m_component->completeCreate();
    m_making = false;
    emit made(page);
    return page;
}

void PageSlot::incubate(QQmlContext *context, PageIncubationController *controller)
{
    if (m_page || m_making || m_failed || m_incubating)
        return;
    m_incubating = true;
    m_controller = controller;
    m_incubationContext = context;
    if (!loadComponent(QQmlComponent::Asynchronous))
        return;
    if (m_component->isLoading()) {
        connect(m_component, &QQmlComponent::statusChanged, this, [this](QQmlComponent::Status status) {
            if (status != QQmlComponent::Loading && m_incubating && !m_incubator)
                startIncubator();
        });
        return;
    }
    startIncubator();
}

void PageSlot::startIncubator()
{
    if (!m_component->isReady() || !m_incubationContext) {
        fail(QStringLiteral("no component for the page %1 %2").arg(m_name, m_component->errorString()));
        return;
    }
    m_incubator = std::make_unique<PageIncubator>(this);
    m_component->create(*m_incubator, m_incubationContext);
}

// The page exists, its bindings not yet run: it takes its place and initial values as a page
// made at once does. One that would show while half made is hidden until it is complete.
void PageSlot::adopt(QObject *page)
{
    m_growing = page;
    for (auto it = m_properties.cbegin(); it != m_properties.cend(); ++it)
        QQmlProperty::write(page, it.key(), it.value());
    QQuickItem *item = takePlace(page);
    if (item && item->isVisible()) {
        item->setVisible(false);
        m_heldHidden = true;
    }
}

// Owned by the window, never by the script engine's collector: the slot's child, under the
// slot's container at the slot's place among its items.
QQuickItem *PageSlot::takePlace(QObject *page)
{
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    auto *item = qobject_cast<QQuickItem *>(page);
    if (item) {
        item->setParentItem(container());
        if (item->parentItem())
            placeInStackingOrder(item);
    }
    return item;
}

void PageSlot::incubated()
{
    // Kept until the slot goes: this runs inside the incubator's own call.
    QObject *page = m_incubator->object();
    m_incubating = false;
    m_growing = nullptr;
    if (m_incubator->status() != QQmlIncubator::Ready || !page) {
        QStringList errors;
        for (const QQmlError &error : m_incubator->errors())
            errors << error.toString();
        fail(QStringLiteral("the page %1 was not made: %2").arg(m_name, errors.join(QLatin1Char('\n'))));
        return;
    }
    m_page = page;
    if (m_heldHidden) {
        m_heldHidden = false;
        if (auto *item = qobject_cast<QQuickItem *>(page))
            item->setVisible(true);
    }
    emit made(page);
}
