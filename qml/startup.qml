import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2

// The picture shown while the back end is built. It reads no context object.
ApplicationWindow {
    id: rootWindow
    objectName: "startupWindow"
    width: Screen.width
    height: Screen.height
    visibility: Window.FullScreen
    visible: true

    Rectangle {
        id: startup_rectangle
        objectName: "startup_rectangle"
        x: 0
        y: 0
        width: 640
        height: 480
        color: "#273740"

        Image {
            id: startupImage
            objectName: "startupImage"
            width: 640
            height: 480
            source: "assets/Icons_Misc/StartUpScreen.png"
            fillMode: Image.PreserveAspectCrop
            scale: 0.85
        }
    }

    // The home page's background, decoded on the picture reader's thread while the back end is
    // built: the home page finds it decoded.
    Image {
        objectName: "homeBackgroundPreload"
        visible: false
        asynchronous: true
        source: "assets/Icons_Misc/BG_Home_Glow.png"
    }
}
