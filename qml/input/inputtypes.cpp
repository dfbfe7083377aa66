// The QML types of the main window's input handling, registered before any engine exists.
#include "doubletapguard.h"
#include "hiddenbuttonmask.h"

#include <QCoreApplication>
#include <QtQml>

static void registerInputTypes()
{
    qmlRegisterType<DoubleTapGuard>("Vantrel.Input", 1, 0, "DoubleTapGuard");
    qmlRegisterType<HiddenButtonMask>("Vantrel.Input", 1, 0, "HiddenButtonMask");
}
Q_COREAPP_STARTUP_FUNCTION(registerInputTypes)
