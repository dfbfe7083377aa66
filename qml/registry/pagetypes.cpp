// The QML types of the page loading, registered before any engine exists.
#include "pagegroup.h"
#include "pageregistry.h"
#include "pageslot.h"

#include <QCoreApplication>
#include <QtQml>

static void registerPageTypes()
{
    qmlRegisterType<PageRegistry>("Vantrel.Pages", 1, 0, "PageRegistry");
    qmlRegisterType<PageSlot>("Vantrel.Pages", 1, 0, "PageSlot");
    qmlRegisterType<PageGroup>("Vantrel.Pages", 1, 0, "PageGroup");
}
Q_COREAPP_STARTUP_FUNCTION(registerPageTypes)
