#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class PageIncubationController;
class QQmlContext;
class QQmlIncubator;

// The place of one page in the main window: its registry name, the component that makes it and,
// by where the slot is declared, the page's parent item and its place in the stacking order
// among its siblings (as if the page itself stood there). The page is made once, on the first
// request or in idle time, and kept (as the slot's child) until the window goes. Idle time makes it
// in slices (`incubate`); a request while it is being made so finishes it at once.
class PageSlot : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QQmlComponent *component READ component WRITE setComponent NOTIFY componentChanged)
    // Or the page's file, with the initial values of its properties: its type is then loaded
    // only when the page is made, not with the main window.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY propertiesChanged)
    // Whether idle time makes the page (false: only a request does).
    Q_PROPERTY(bool idle READ idle WRITE setIdle NOTIFY idleChanged)
    // The page once made, else null; reading it makes nothing.
    Q_PROPERTY(QObject *page READ madePage NOTIFY made)
    Q_CLASSINFO("DefaultProperty", "component")
public:
    explicit PageSlot(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QQmlComponent *component() const { return m_component; }
    void setComponent(QQmlComponent *component);
    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QVariantMap properties() const { return m_properties; }
    void setProperties(const QVariantMap &properties);
    bool idle() const { return m_idle; }
    void setIdle(bool idle);

    QObject *madePage() const { return m_page; }
    // Whether the page could not be made (its component has errors, or there is none): the slot
    // says so once, and from then on gives null without trying again.
    bool failed() const { return m_failed; }
    // The page, made now in `context` when it is not yet; while it is being made (a binding of
    // its own asking for it), the page as far as it is made; null when it cannot be made.
    QObject *make(QQmlContext *context);
    // Begins making the page in slices driven by `controller`; `made` (or `failed()`) follows.
    // Does nothing when the page is made or being made.
    void incubate(QQmlContext *context, PageIncubationController *controller);
    // Whether the page is being made in slices.
    bool incubating() const { return m_incubating; }

    ~PageSlot() override;

    void classBegin() override;
    void componentComplete() override {}

private:
    friend class PageIncubator;
    QQuickItem *container() const;
    void placeInStackingOrder(QQuickItem *page) const;
    bool loadComponent(QQmlComponent::CompilationMode mode);
    void fail(const QString &why);
    void adopt(QObject *page);
    // Ownership, parent and place of a page just made (before its bindings run).
    QQuickItem *takePlace(QObject *page);
    void startIncubator();
    void incubated();

signals:
    void nameChanged();
    void componentChanged();
    void sourceChanged();
    void propertiesChanged();
    void idleChanged();
    void made(QObject *page);
    // The page could not be made (once).
    void notMade();

private:
    QString m_name;
    QPointer<QQmlComponent> m_component;
    QUrl m_source;
    QVariantMap m_properties;
    QPointer<QObject> m_page;
    // While made in slices: the page as far as it is made, and what makes it.
    QPointer<QObject> m_growing;
    std::unique_ptr<QQmlIncubator> m_incubator;
    QPointer<PageIncubationController> m_controller;
    QPointer<QQmlContext> m_incubationContext;
    bool m_incubating = false;
    bool m_forcing = false;
    bool m_heldHidden = false;
    bool m_idle = true;
    bool m_making = false;
    bool m_failed = false;
    // Its place among the parent's items: the item declared just before it, and its order.
    int m_declaration = 0;
    QPointer<QQuickItem> m_after;
};
