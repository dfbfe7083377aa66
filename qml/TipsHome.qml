import QtQuick 2.7
import QtQuick.Controls 2.0

// Guided tour of the home screen: darkens the window and outlines the side bar, the three header
// lines and the content area one after another, each with a caption. It takes no input; the main
// window fades it in, starts the tour and fades it out again (dismissTipsHome) when it stops.
Rectangle {
    id: tipsHome
    objectName: "tipsHome"
    width: 640
    height: 480
    color: "transparent"

    property alias showHomeTips: tour

    Rectangle {
        id: tipTransparency
        anchors.fill: parent
        color: "black"
        opacity: 0.75
    }

    Rectangle {
        id: sidebarTipFrame
        objectName: "sidebarTipFrame"
        x: 10
        y: 10
        width: 70
        height: 460
        color: "transparent"
        border.color: "white"
        border.width: 2
        radius: 5
        opacity: 0
    }

    Label {
        id: sidebarTipLabel
        objectName: "sidebarTipLabel"
        x: 90
        y: 197
        width: 388
        height: 86
        opacity: 0
        font.pixelSize: 21
        color: "white"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("This is the sidebar. All the other elements of the UI are accessed from here") + ls.translatedText
    }

    Rectangle {
        id: headerTipFrame
        objectName: "headerTipFrame"
        x: 110
        y: 20
        width: 159
        height: 36
        color: "transparent"
        border.color: "white"
        border.width: 2
        radius: 5
        opacity: 0
    }

    Label {
        id: headerInstrumentTipLabel
        objectName: "headerInstrumentTipLabel"
        x: 81
        y: 55
        width: 217
        height: 51
        opacity: 0
        font.pixelSize: 21
        color: "white"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        text: qsTr("The instrument name is indicated here") + ls.translatedText
    }

    Label {
        id: headerTimeDateTipLabel
        objectName: "headerTimeDateTipLabel"
        x: 106
        y: 79
        width: 254
        height: 51
        opacity: 0
        font.pixelSize: 21
        color: "white"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("The current Time and Date name is indicated here") + ls.translatedText
    }

    Label {
        id: headerNameTipLabel
        objectName: "headerNameTipLabel"
        x: 59
        y: 105
        width: 262
        height: 51
        opacity: 0
        font.pixelSize: 21
        color: "white"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("This label indicates the name of the current content") + ls.translatedText
    }

    Rectangle {
        id: contentTipFrame
        objectName: "contentTipFrame"
        x: 96
        y: 95
        width: 536
        height: 323
        color: "transparent"
        border.color: "white"
        border.width: 2
        radius: 5
        opacity: 0
    }

    Label {
        id: contentTip1Label
        objectName: "contentTip1Label"
        x: 197
        y: 110
        width: 334
        height: 51
        opacity: 0
        font.pixelSize: 21
        color: "white"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("The main content of the application is rendered in this area") + ls.translatedText
    }

    Label {
        id: contentTip2Label
        objectName: "contentTip2Label"
        x: 197
        y: 209
        width: 334
        height: 74
        opacity: 0
        font.pixelSize: 21
        color: "#ffffff"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("It contains elements such as menus, instrument reading display, graphs, summary tables and more") + ls.translatedText
    }

    Label {
        id: contentTip3Label
        objectName: "contentTip3Label"
        x: 186
        y: 334
        width: 356
        height: 74
        opacity: 0
        font.pixelSize: 21
        color: "#ffffff"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("This is where the user will interact with the application most of the time") + ls.translatedText
    }

    SequentialAnimation {
        id: tour

        // Every tour starts with the header frame around the instrument name, wherever the
        // previous tour left it.
        PropertyAction { target: headerTipFrame; property: "y"; value: 20 }
        PropertyAction { target: headerTipFrame; property: "width"; value: 159 }

        OpacityAnimator { target: sidebarTipFrame; to: 1; duration: 960 }
        ParallelAnimation {
            ScaleAnimator { target: sidebarTipLabel; from: 2; to: 1; duration: 960 }
            OpacityAnimator { target: sidebarTipLabel; from: 0; to: 1; duration: 960 }
        }
        PauseAnimation { duration: 3000 }
        ParallelAnimation {
            OpacityAnimator { target: sidebarTipFrame; from: 1; to: 0; duration: 480 }
            ParallelAnimation {
                ScaleAnimator { target: sidebarTipLabel; from: 1; to: 0.5; duration: 480 }
                OpacityAnimator { target: sidebarTipLabel; from: 1; to: 0; duration: 480 }
            }
        }

        OpacityAnimator { target: headerTipFrame; to: 1; duration: 960 }
        ParallelAnimation {
            ScaleAnimator { target: headerInstrumentTipLabel; from: 2; to: 1; duration: 960 }
            OpacityAnimator { target: headerInstrumentTipLabel; from: 0; to: 1; duration: 960 }
        }
        PauseAnimation { duration: 3000 }
        ParallelAnimation {
            ParallelAnimation {
                ScaleAnimator { target: headerInstrumentTipLabel; from: 1; to: 0.5; duration: 480 }
                OpacityAnimator { target: headerInstrumentTipLabel; from: 1; to: 0; duration: 480 }
            }
            NumberAnimation { target: headerTipFrame; property: "y"; to: 44; duration: 960; easing.type: Easing.InCurve }
            NumberAnimation { target: headerTipFrame; property: "width"; to: 246; duration: 960; easing.type: Easing.InCurve }
        }
        ParallelAnimation {
            ScaleAnimator { target: headerTimeDateTipLabel; from: 2; to: 1; duration: 960 }
            OpacityAnimator { target: headerTimeDateTipLabel; from: 0; to: 1; duration: 960 }
        }
        PauseAnimation { duration: 3000 }
        ParallelAnimation {
            ParallelAnimation {
                ScaleAnimator { target: headerTimeDateTipLabel; from: 1; to: 0.5; duration: 480 }
                OpacityAnimator { target: headerTimeDateTipLabel; from: 1; to: 0; duration: 480 }
            }
            NumberAnimation { target: headerTipFrame; property: "y"; to: 70; duration: 960; easing.type: Easing.InCurve }
            NumberAnimation { target: headerTipFrame; property: "width"; to: 150; duration: 960; easing.type: Easing.InCurve }
        }
        ParallelAnimation {
            ScaleAnimator { target: headerNameTipLabel; from: 2; to: 1; duration: 960 }
            OpacityAnimator { target: headerNameTipLabel; from: 0; to: 1; duration: 960 }
        }
        PauseAnimation { duration: 3000 }
        ParallelAnimation {
            OpacityAnimator { target: headerTipFrame; from: 1; to: 0; duration: 480 }
            ParallelAnimation {
                ScaleAnimator { target: headerNameTipLabel; from: 1; to: 0.5; duration: 480 }
                OpacityAnimator { target: headerNameTipLabel; from: 1; to: 0; duration: 480 }
            }
        }

        OpacityAnimator { target: contentTipFrame; to: 1; duration: 960 }
        ParallelAnimation {
            ScaleAnimator { target: contentTip1Label; from: 2; to: 1; duration: 960 }
            OpacityAnimator { target: contentTip1Label; from: 0; to: 1; duration: 960 }
        }
        PauseAnimation { duration: 1500 }
        ParallelAnimation {
            ScaleAnimator { target: contentTip2Label; from: 2; to: 1; duration: 960 }
            OpacityAnimator { target: contentTip2Label; from: 0; to: 1; duration: 960 }
        }
        PauseAnimation { duration: 1500 }
        ParallelAnimation {
            ScaleAnimator { target: contentTip3Label; from: 2; to: 1; duration: 960 }
            OpacityAnimator { target: contentTip3Label; from: 0; to: 1; duration: 960 }
        }
        PauseAnimation { duration: 4500 }
        ParallelAnimation {
            ScaleAnimator { target: contentTip1Label; from: 1; to: 0.5; duration: 480 }
            OpacityAnimator { target: contentTip1Label; from: 1; to: 0; duration: 480 }
        }
        ParallelAnimation {
            ScaleAnimator { target: contentTip2Label; from: 1; to: 0.5; duration: 480 }
            OpacityAnimator { target: contentTip2Label; from: 1; to: 0; duration: 480 }
        }
        ParallelAnimation {
            ScaleAnimator { target: contentTip3Label; from: 1; to: 0.5; duration: 480 }
            OpacityAnimator { target: contentTip3Label; from: 1; to: 0; duration: 480 }
        }
        OpacityAnimator { target: contentTipFrame; from: 1; to: 0; duration: 480 }

        onRunningChanged: {
            if (!running)
                dismissTipsHome.start()
        }
    }
}
