// Compiled into every test and benchmark program: without a display (no DISPLAY, no
// WAYLAND_DISPLAY) and no platform chosen, the program runs on the offscreen platform with the
// software renderer instead of aborting on "could not connect to display". CTest and the
// X-server runs choose their platform themselves and are left alone.
#include <QByteArray>
#include <QtGlobal>

namespace {

struct PlatformDefault
{
    PlatformDefault()
    {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
            || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return;
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", QByteArrayLiteral("software"));
    }
};

const PlatformDefault platformDefault;

} // namespace
