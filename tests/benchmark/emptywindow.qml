import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.LocalStorage 2.0
import QtGraphicalEffects 1.0
import QtQuick.VirtualKeyboard 2.1
import QtQuick.VirtualKeyboard.Settings 2.0

// The floor the program's start-up is measured against: the main window's imports, nothing else.
ApplicationWindow {
    visible: true
    width: 640
    height: 480
}
