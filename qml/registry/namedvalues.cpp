// The values the pages and the back end pass to each other by name, declared once in the back
// end's headers and given to the pages as QML singletons of the module "Vantrel.Names":
// LogKind (logkind.h) and BuretteMotion (burettemotion.h). Each is a frozen object: a name it
// does not have reads as undefined, and nothing can change one.
#include "burettemotion.h"
#include "logkind.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QtQml>

namespace {

template <size_t N>
QJSValue frozenObject(QJSEngine *engine, const std::pair<const char *, const char *> (&values)[N])
{
    QJSValue object = engine->newObject();
    for (const auto &value : values)
        object.setProperty(QString::fromLatin1(value.first), QString::fromLatin1(value.second));
    return engine->globalObject().property(QStringLiteral("Object")).property(QStringLiteral("freeze")).call({object});
}

void registerNamedValues()
{
    qmlRegisterSingletonType("Vantrel.Names", 1, 0, "LogKind", [](QQmlEngine *, QJSEngine *engine) {
        return frozenObject(engine, LogKind::Values);
    });
    qmlRegisterSingletonType("Vantrel.Names", 1, 0, "BuretteMotion", [](QQmlEngine *, QJSEngine *engine) {
        return frozenObject(engine, BuretteMotion::Values);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerNamedValues)
