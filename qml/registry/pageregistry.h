#pragma once

#include "pagenames.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>

class PageIncubationController;
class PageSlot;
class QQmlContext;

// The page registry of the main window. Every page is reached by its registry name: the
// registry is the context object of the context the pages are made in, so that a plain name
// ("titration05") in any page resolves to one of the properties below, whose read makes the
// page when it is not made yet. The main window's own code reaches them as "pages.titration05".
// After the window's first frame the pages are made in idle time, one after the other, each in
// slices of at most `idleSliceMs` a turn of the event loop, in the order of `idleOrder` and then
// in the order of their slots. A page asked for while it is being made is finished at once.
class PageRegistry : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
#define VANTREL_PAGE_PROPERTY(page) Q_PROPERTY(QObject *page READ page CONSTANT)
    VANTREL_PAGE_NAMES(VANTREL_PAGE_PROPERTY)
#undef VANTREL_PAGE_PROPERTY
    // The names made first in idle time, heaviest and most likely first.
    Q_PROPERTY(QStringList idleOrder READ idleOrder WRITE setIdleOrder NOTIFY idleOrderChanged)
    // How long one slice of idle creation holds the GUI thread at most (the object or binding
    // under way when the time is up is finished first).
    Q_PROPERTY(int idleSliceMs READ idleSliceMs WRITE setIdleSliceMs NOTIFY idleSliceMsChanged)
    Q_PROPERTY(int madeCount READ madeCount NOTIFY madeCountChanged)
    // True once idle creation has made every page it makes.
    Q_PROPERTY(bool idleCreationDone READ idleCreationDone NOTIFY idleCreationFinished)
public:
    explicit PageRegistry(QObject *parent = nullptr);
    ~PageRegistry() override;

#define VANTREL_PAGE_GETTER(page) QObject *page() { return pageNamed(QStringLiteral(#page)); }
    VANTREL_PAGE_NAMES(VANTREL_PAGE_GETTER)
#undef VANTREL_PAGE_GETTER

    QStringList idleOrder() const { return m_idleOrder; }
    void setIdleOrder(const QStringList &order);
    int idleSliceMs() const { return m_idleSliceMs; }
    void setIdleSliceMs(int ms);
    int madeCount() const { return m_madeCount; }
    bool idleCreationDone() const { return m_idleDone; }

    // The page of a registry name, made now when it is not yet; null for a name without a slot.
    Q_INVOKABLE QObject *pageNamed(const QString &name);
    // The page when it is made, else null (makes nothing).
    Q_INVOKABLE QObject *madePage(const QString &name) const;
    // Makes every page now, the first-run pages too.
    Q_INVOKABLE void makeAll();
    // Starts idle creation (the window's first frame starts it too).
    Q_INVOKABLE void startIdleCreation();
    // Every registry name.
    Q_INVOKABLE QStringList names() const;
    // The name of every slot the window declares, in declaration order, those without a registry
    // name and those declared twice included.
    Q_INVOKABLE QStringList declaredNames();
    // pageContext(), for code that evaluates an expression as a page would.
    Q_INVOKABLE QObject *pageContextObject();

    // The context the pages are made in (its context object is this registry).
    QQmlContext *pageContext();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void idleOrderChanged();
    void idleSliceMsChanged();
    void madeCountChanged();
    void pageMade(const QString &name);
    void idleCreationFinished();

private:
    void index();
    PageSlot *slotNamed(const QString &name);
    void idleTurn();
    void queueIdleTurn();
    QList<PageSlot *> idleQueue();

    QHash<QString, QPointer<PageSlot>> m_slots;
    QList<QPointer<PageSlot>> m_slotOrder;
    QStringList m_declared;
    bool m_indexed = false;
    QPointer<QQmlContext> m_context;
    QStringList m_idleOrder;
    int m_idleSliceMs = 4;
    int m_madeCount = 0;
    bool m_idleStarted = false;
    bool m_idleDone = false;
    bool m_turnQueued = false;
    // Set on the engine by componentComplete; a controller gives itself back to its engine when
    // it is destroyed (with the registry), so the registry asks the engine nothing at its end:
    // at the engine's own teardown the registry goes only once the engine is no QQmlEngine any
    // more.
    PageIncubationController *m_incubation = nullptr;
};
