#include "mainwindowfixture.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QtGlobal>

#include <cstdio>

namespace {
QStringList g_warnings;
QStringList g_debug;
QtMessageHandler g_previous = nullptr;
int g_installs = 0;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        g_debug.append(message);
    else
        g_warnings.append(message);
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
    delete engine;
    if (--g_installs == 0)
        qInstallMessageHandler(g_previous);
}

bool MainWindowFixture::load(bool withRm, bool withProcessObjects)
{
    engine = new QQmlApplicationEngine;
    fakes.install(engine->rootContext(), withRm);
    if (withProcessObjects)
        fakes.installProcessObjects(engine->rootContext());
    engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine->rootObjects().isEmpty())
        return false;
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    return window != nullptr;
}

QVariant MainWindowFixture::eval(const QString &expression) const
{
    QQmlExpression expr(qmlContext(window), window, expression);
    QVariant value = expr.evaluate();
    if (expr.hasError())
        g_warnings.append(QStringLiteral("expression failed: ") + expr.error().toString());
    return value;
}

QObject *MainWindowFixture::object(const QString &id) const
{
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
    return g_debug.contains(line);
}
