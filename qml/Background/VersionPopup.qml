import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// Service panel: network address, versions, software-update status and the update action.
Rectangle {
    id: versionPanel
    width: 640
    height: 480
    color: colors.transparentColor

    readonly property bool _hasRm: typeof rm !== "undefined"
    // A report test is offered only when the data manager has one to run.
    readonly property bool reportTestAvailable: typeof dm !== "undefined" && typeof dm.runReportsTest === "function"

    Rectangle {
        width: 640
        height: 480
        color: colors.blackColor
        opacity: 0.5
    }

    MouseArea {
        id: mouseArea
        width: 640
        height: 480
    }

    Rectangle {
        id: frame
        x: 120
        y: 35
        width: 286
        height: 400
        color: colors.transparentColor

        Rectangle {
            id: card
            width: 286
            height: 400
            color: colors.whiteColor
            radius: 10
            clip: true

            Rectangle {
                id: rectangle1
                width: 286
                height: 60
                color: colors.whiteColor
                radius: 10

                Rectangle {
                    y: 58
                    width: 286
                    height: 2
                    color: colors.whiteSmokeColor
                }

                Text {
                    id: header
                    x: 16
                    y: 16
                    width: 210
                    height: 29
                    text: qsTr("Versions") + ls.translatedText
                    color: colors.arsenicColor
                    font.family: robotoMedium.name
                    font.weight: Font.Medium
                    font.pixelSize: 22
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }

                Button {
                    id: closeButton
                    objectName: "versionCloseButton"
                    x: 234
                    width: 50
                    height: 60
                    style: ButtonStyle {
                        background: Rectangle { color: colors.transparentColor }
                    }
                    onClicked: {
                        versionPopup.visible = false
                        if (versionPanel._hasRm)
                            rm.playWarning()
                    }

                    Image {
                        x: 6
                        y: 16
                        width: 28
                        height: 28
                        source: paths.iconCloseWindow
                    }
                }
            }

            Text {
                id: ipAddressLabel
                x: 42; y: 60; width: 140; height: 26
                text: qsTr("IP") + ls.translatedText + ":"
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoRegular.name
                font.pixelSize: 18
            }
            Text {
                id: ipAddress
                x: 90; y: 60; width: 114; height: 26
                text: versionPanel._hasRm ? rm.ipAddress : ""
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 18
            }
            Text {
                id: buildNumberLabel
                x: 42; y: 80; width: 140; height: 26
                text: qsTr("Build") + ls.translatedText + ":"
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoRegular.name
                font.pixelSize: 18
            }
            Text {
                id: buildNumber
                x: 90; y: 80; width: 114; height: 26
                text: dm.buildNumber
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 18
            }
            Text {
                id: firmwareVersionLabel
                x: 4; y: 110; width: 140; height: 26
                text: qsTr("QML Version") + ls.translatedText + ":"
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoRegular.name
                font.pixelSize: 18
            }
            Text {
                id: qmlVersionValue
                x: 152; y: 110; width: 130; height: 26
                text: dm.titrationQMLVersion
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 18
            }
            Text {
                id: hmiFormVersionLabel
                x: 4; y: 135; width: 140; height: 26
                text: qsTr("Core Version") + ls.translatedText + ":"
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoRegular.name
                font.pixelSize: 18
            }
            Text {
                id: coreVersionValue
                x: 152; y: 135; width: 130; height: 26
                text: dm.titrationQMLCoreVersion
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 18
            }
            Text {
                id: bluetoothLabel
                x: 4; y: 160; width: 140; height: 26
                text: qsTr("MSP Version") + ls.translatedText + ":"
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoRegular.name
                font.pixelSize: 18
            }
            Text {
                id: mspVersionValue
                x: 152; y: 160; width: 130; height: 26
                text: dm.mspQmlVersion
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: colors.arsenicColor
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 18
            }
        }

        Text {
            id: versionUpdateStatus
            x: 10; y: 185; width: 268; height: 26
            text: versionPanel._hasRm ? rm.versionStatusQml : ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: colors.arsenicColor
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 18
        }

        ProgressBar {
            id: progressbar
            x: 10; y: 215; width: 268; height: 20
            minimumValue: 0
            maximumValue: 100
            value: versionPanel._hasRm ? rm.versionProgressQml : 0
            style: ProgressBarStyle {
                background: Rectangle {
                    radius: 15
                    color: "lightgray"
                    implicitWidth: 270
                    implicitHeight: 30
                }
                progress: Rectangle {
                    radius: 15
                    color: "#137B13"
                }
            }
        }

        Button {
            id: updateButton
            objectName: "versionUpdateButton"
            x: 88; y: 256; width: 110; height: 40
            text: qsTr("Update") + ls.translatedText
            style: actionStyle
            onClicked: {
                console.log("Update is pressed")
                if (versionPanel._hasRm)
                    rm.updateSystem()
            }
        }

        Button {
            id: reportTestButton
            x: 38; y: 320; width: 210; height: 40
            text: qsTr("Generate All Reports") + ls.translatedText
            style: actionStyle
            visible: versionPanel.reportTestAvailable
            enabled: visible
            onClicked: {
                if (versionPanel._hasRm && rm.usbIsReady === true) {
                    rm.versionStatusQml = QT_TRANSLATE_NOOP("ResourceManager", "Starting report exports")
                    dm.runReportsTest()
                }
            }
        }
    }

    Component {
        id: actionStyle
        ButtonStyle {
            background: Rectangle {
                radius: 6
                color: "#2EA2EC"
            }
            label: Text {
                text: control.text
                color: "#ffffff"
                font.family: robotoRegular.name
                font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
