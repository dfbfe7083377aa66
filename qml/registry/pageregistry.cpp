/*
 * Finds the window's page slots and has each make its page, either at once on request or in idle
 * time. A read by name goes through the slot's make(), while idle turns start one incubation at a
 * time and a slot's made or notMade signal queues the next. Both paths share the tables that
 * index() fills on first need and the single context from pageContext().
 */
#include "pageregistry.h"

#include "pageincubationcontroller.h"
#include "pageslot.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <memory>

namespace {
const QStringList &allNames()
{
// Turns each entry of the page list into its string; the header's properties and getters expand
// the same list, so the names cannot drift apart.
#define VANTREL_PAGE_NAME(page) QStringLiteral(#page),
    static const QStringList names{VANTREL_PAGE_NAMES(VANTREL_PAGE_NAME)};
#undef VANTREL_PAGE_NAME
    return names;
}

QQuickWindow *windowOf(QObject *object)
{
    for (QObject *o = object; o; o = o->parent()) {
        if (auto *window = qobject_cast<QQuickWindow *>(o))
            return window;
    }
    return nullptr;
}
} // namespace

PageRegistry::PageRegistry(QObject *parent) : QObject(parent), m_incubation(new PageIncubationController(this))
{
    setObjectName(QStringLiteral("pages"));
    // The default has to be handed over here, because setIdleSliceMs() returns early when given
    // the value already held.
    m_incubation->setBudgetMs(m_idleSliceMs);
}

PageRegistry::~PageRegistry() = default;

void PageRegistry::setIdleOrder(const QStringList &order)
{
    if (m_idleOrder == order)
        return;
    // A change during idle creation counts from the next turn, as idleQueue() reads the order
    // afresh.
    m_idleOrder = order;
    emit idleOrderChanged();
}

void PageRegistry::setIdleSliceMs(int ms)
{
    if (m_idleSliceMs == ms)
        return;
    m_idleSliceMs = ms;
    m_incubation->setBudgetMs(ms);
    emit idleSliceMsChanged();
}

QQmlContext *PageRegistry::pageContext()
{
    if (!m_context) {
        m_context = new QQmlContext(qmlContext(this), this);
        m_context->setContextObject(this);
    }
    return m_context;
}

QObject *PageRegistry::pageContextObject()
{
    return pageContext();
}

void PageRegistry::componentComplete()
{
    // The engine's asynchronous creation runs in this registry's slices (in place of the
    // window's own controller).
    if (QQmlEngine *engine = qmlEngine(this))
        engine->setIncubationController(m_incubation);
    QQuickWindow *window = windowOf(this);
    // Without a window no frame starts idle creation; startIdleCreation() must then be called.
    if (!window)
        return;
    // Idle creation begins once the first frame is out, after that frame's own events.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, this, [this, connection]() {
        // A second frame queued before this disconnect can still arrive; m_idleStarted makes its
        // start do nothing.
        QObject::disconnect(*connection);
        QTimer::singleShot(0, this, &PageRegistry::startIdleCreation);
    }, Qt::QueuedConnection);
}

// Runs once, since callers check m_indexed first; a second run would connect the slots twice and
// count each page double.
void PageRegistry::index()
{
    m_indexed = true;
    m_slots.clear();
    m_slotOrder.clear();
    m_declared.clear();
    QObject *root = this;
    while (root->parent())
        root = root->parent();
    static const QSet<QString> known(allNames().cbegin(), allNames().cend());
    const QList<PageSlot *> found = root->findChildren<PageSlot *>();
    for (PageSlot *slot : found) {
        m_declared.append(slot->name());
        if (!known.contains(slot->name())) {
            qWarning().noquote() << "PageRegistry: the page" << slot->name() << "has no registry name";
            continue;
        }
        // The first slot of a name wins: with "titration05" declared twice, m_declared lists it
        // twice, m_slots and m_slotOrder once.
        if (m_slots.contains(slot->name())) {
            qWarning().noquote() << "PageRegistry: the page" << slot->name() << "is declared twice";
            continue;
        }
        m_slots.insert(slot->name(), slot);
        m_slotOrder.append(slot);
        const QString name = slot->name();
        connect(slot, &PageSlot::made, this, [this, name]() {
            ++m_madeCount;
            emit madeCountChanged();
            emit pageMade(name);
            queueIdleTurn();
        });
        connect(slot, &PageSlot::notMade, this, &PageRegistry::queueIdleTurn);
    }
}

PageSlot *PageRegistry::slotNamed(const QString &name)
{
    if (!m_indexed)
        index();
    return m_slots.value(name);
}

QObject *PageRegistry::pageNamed(const QString &name)
{
    PageSlot *slot = slotNamed(name);
    if (!slot) {
        // A release without the page: the name resolves to null, as a missing page.
        return nullptr;
    }
    return slot->make(pageContext());
}

// Never builds the index, so before the first index() the answer is null for every name.
QObject *PageRegistry::madePage(const QString &name) const
{
    const PageSlot *slot = m_slots.value(name);
    return slot ? slot->madePage() : nullptr;
}

void PageRegistry::makeAll()
{
    if (!m_indexed)
        index();
    const auto all = m_slotOrder;
    for (const QPointer<PageSlot> &slot : all) {
        // Slots are held weakly: one destroyed while an earlier page was made reads null here.
        if (slot)
            slot->make(pageContext());
    }
}

QStringList PageRegistry::names() const
{
    return allNames();
}

QStringList PageRegistry::declaredNames()
{
    if (!m_indexed)
        index();
    return m_declared;
}

void PageRegistry::startIdleCreation()
{
    if (m_idleStarted)
        return;
    m_idleStarted = true;
    if (!m_indexed)
        index();
    for (const QString &name : qAsConst(m_idleOrder)) {
        // A registry name without a slot passes silently, and idleQueue() skips it.
        if (!m_slots.contains(name) && !allNames().contains(name))
            qWarning().noquote() << "PageRegistry: the idle order names an unknown page" << name;
    }
    idleTurn();
}

// The idle slots whose page is still to be made; a slot whose page could not be made is passed by.
QList<PageSlot *> PageRegistry::idleQueue()
{
    // With the order C, A and slots A, B, C, D of which B is made, the queue is C, A, D.
    QList<PageSlot *> queue;
    for (const QString &name : qAsConst(m_idleOrder)) {
        PageSlot *slot = m_slots.value(name);
        // A page being incubated has no madePage() yet, so it stays queued and idleTurn() can see
        // it.
        if (slot && slot->idle() && !slot->madePage() && !slot->failed())
            queue.append(slot);
    }
    for (const QPointer<PageSlot> &slot : qAsConst(m_slotOrder)) {
        if (slot && slot->idle() && !slot->madePage() && !slot->failed() && !queue.contains(slot))
            queue.append(slot);
    }
    return queue;
}

void PageRegistry::queueIdleTurn()
{
    // Several pages finished in one pass, as by makeAll(), share one queued turn.
    if (!m_idleStarted || m_idleDone || m_turnQueued)
        return;
    m_turnQueued = true;
    QTimer::singleShot(0, this, &PageRegistry::idleTurn);
}

// Begins making the next page, unless one is being made: its end queues the next turn.
void PageRegistry::idleTurn()
{
    // Cleared first: incubate() below may fail at once, and its notMade must be able to queue
    // another turn.
    m_turnQueued = false;
    if (m_idleDone)
        return;
    const QList<PageSlot *> queue = idleQueue();
    if (queue.isEmpty()) {
        // Set before the signal, so that handlers reading idleCreationDone get true.
        m_idleDone = true;
        qDebug().noquote() << QStringLiteral("Main :: idle creation done, %1 of %2 pages made")
                                  .arg(m_madeCount).arg(m_slots.size());
        emit idleCreationFinished();
        return;
    }
    // The whole queue is searched, as a changed idleOrder may have put another page ahead of the
    // one under way.
    for (PageSlot *slot : queue) {
        if (slot->incubating())
            return;
    }
    queue.first()->incubate(pageContext(), m_incubation);
}
