#pragma once

#include "fakecontext.h"

#include <QList>
#include <QPair>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

// Loads qrc:/main.qml with stand-in context objects and records every message the load and
// the later calls produce (a warning of any kind fails the tests that use it).
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    // Loads the window; false when it did not come up. Every page is made at once unless `lazy`
    // is set before (then they are made on demand and in idle time, as in the program).
    bool load(bool withRm = true, bool withProcessObjects = false);
    bool lazy = false;

    FakeContext fakes;
    QQmlApplicationEngine *engine = nullptr;
    QQuickWindow *window = nullptr;

    // The page registry of the window.
    QObject *registry() const;
    // The QML expression's value in the main window's scope, where a page's code runs (registry
    // names resolve as in a page).
    QVariant eval(const QString &expression) const;
    QObject *object(const QString &id) const;

    static QStringList warnings();
    static QStringList debugLines();
    static void clearMessages();
    // Whether one of the recorded debug lines equals `line`.
    static bool logged(const QString &line);

private:
    mutable QObject *m_evaluator = nullptr;
};
