/*
 * Routes the process's Qt messages into two lists, brings up the main window over fake context
 * objects, and runs QML expressions as page code would. Failed expressions are added to the same
 * warning list as Qt's own messages, so one check for an empty list covers both. The lists are
 * shared by all fixtures alive at once, and load() has to succeed before expressions can be
 * evaluated.
 */
#include "mainwindowfixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QtGlobal>

#include <cstdio>

namespace {
QStringList g_warnings;
QStringList g_debug;
QtMessageHandler g_previous = nullptr;
// Counts living fixtures, so that only the first installs the handler and the last removes it. A
// second install would save the handler as its own predecessor, and each forwarded message would
// then recurse without end.
int g_installs = 0;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        g_debug.append(message);
        // The pages' chatter is kept for the checks; printed only when asked for, so that a
        // failure stands out in the output.
        static const bool printed = qEnvironmentVariableIsSet("VANTREL_TEST_DEBUG");
        if (!printed)
            return;
    } else {
        g_warnings.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

MainWindowFixture::MainWindowFixture()
{
    if (g_installs++ == 0)
        g_previous = qInstallMessageHandler(handler);
    clearMessages();
}

MainWindowFixture::~MainWindowFixture()
{
    // The evaluator has no parent and lives in a context of the engine, so it goes first.
    delete m_evaluator;
    delete engine;
    // What the window's teardown left for later goes now: its messages belong to this fixture,
    // not to the next test's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The handler comes off only after the deferred deletions above, or their messages would go
    // unrecorded.
    if (--g_installs == 0)
        qInstallMessageHandler(g_previous);
}

bool MainWindowFixture::load(bool withRm, bool withProcessObjects)
{
    engine = new QQmlApplicationEngine;
    // The context objects go in before the load, because bindings look up their names while the
    // window is being created.
    fakes.install(engine->rootContext(), withRm);
    if (withProcessObjects)
        fakes.installProcessObjects(engine->rootContext());
    engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine->rootObjects().isEmpty())
        return false;
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    if (!window)
        return false;
    if (!lazy)
        QMetaObject::invokeMethod(registry(), "makeAll");
    return true;
}

QObject *MainWindowFixture::registry() const
{
    return window ? window->property("pageRegistry").value<QObject *>() : nullptr;
}

QVariant MainWindowFixture::eval(const QString &expression) const
{
    // An object made in the pages' context with the main window's imports: the expression runs
    // as a page's code would, registry names and the window's members by plain name.
    if (!m_evaluator && registry()) {
        QObject *contextObject = nullptr;
        QMetaObject::invokeMethod(registry(), "pageContextObject", Q_RETURN_ARG(QObject *, contextObject));
        QQmlComponent component(engine);
        component.setData("import QtQuick 2.9\n"
                          "import QtQuick.Window 2.2\n"
                          "import QtQuick.Controls 2.2\n"
                          "QtObject { function evaluate(code) { return eval(code) } }\n",
                          QUrl(QStringLiteral("qrc:/fixture/Evaluator.qml")));
        m_evaluator = component.create(qobject_cast<QQmlContext *>(contextObject));
        if (!m_evaluator)
            g_warnings.append(QStringLiteral("evaluator failed: ") + component.errorString());
    }
    // Without an evaluator the expression runs in the window's own context. A failed creation
    // leaves the pointer null, so the next call tries again.
    if (!m_evaluator) {
        QQmlExpression expr(qmlContext(window), window, expression);
        QVariant value = expr.evaluate();
        if (expr.hasError())
            g_warnings.append(QStringLiteral("expression failed: ") + expr.error().toString());
        return value;
    }
    QVariant value;
    if (!QMetaObject::invokeMethod(m_evaluator, "evaluate", Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, expression)))
        g_warnings.append(QStringLiteral("expression failed: ") + expression);
    return value;
}

QObject *MainWindowFixture::object(const QString &id) const
{
    // The id is evaluated as an expression, so a path such as titrationStack.currentItem works
    // too; a result that is not an object gives null.
    return eval(id).value<QObject *>();
}

QStringList MainWindowFixture::warnings()
{
    return g_warnings;
}

QStringList MainWindowFixture::debugLines()
{
    return g_debug;
}

void MainWindowFixture::clearMessages()
{
    g_warnings.clear();
    g_debug.clear();
}

bool MainWindowFixture::logged(const QString &line)
{
    // Matches whole lines: "page" does not find "page opened".
    return g_debug.contains(line);
}
