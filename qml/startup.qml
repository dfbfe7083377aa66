import QtQuick 2.9
import QtQuick.Window 2.2

Window {
    id: startupWindow
    objectName: "startupWindow"
    visible: true
    width: 640
    height: 480
    color: "white"
}
