import QtQuick 2.7
import QtQuick.Controls 2.0

// The start-up animation of the template set: the start-up picture grows to 85 % of the
// screen while it fades in, holds still, and after 3.6 s the screen hides itself and lets the
// first wizard page's setup button grow into view. The creating window names this item
// `splashScreen` and the wizard's first page `welcome01`.
Rectangle {
    width: 640
    height: 480
    color: "#273740"

    Image {
        id: splashImage
        objectName: "splashImage"
        x: 0
        y: 0
        width: 640
        height: 480
        fillMode: Image.PreserveAspectCrop
        source: "../assets/Icons_Misc/StartUpScreen.png"
        scale: 0
        opacity: 0
    }

    ParallelAnimation {
        id: splashAnimation
        running: true
        ScaleAnimator {
            target: splashImage
            from: 0
            to: 0.85
            duration: 1600
        }
        OpacityAnimator {
            target: splashImage
            from: 0
            to: 1
            duration: 1600
        }
    }

    Timer {
        id: splashTimer
        interval: 3600
        repeat: false
        running: true
        onTriggered: {
            splashScreen.visible = false
            welcome01.showSetupButton.start()
        }
    }
}
