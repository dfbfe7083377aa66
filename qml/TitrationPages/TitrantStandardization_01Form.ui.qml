import QtQuick 2.4
import QtQuick.Controls 2.0
import QtCharts 2.1
import "../Background"

// Designer form of the standardisation cycle page: its layout with sample texts. A component
// built on it supplies isStiring, isStirPopup, hideStirPopup and hideCompleteButton.
MainContentBackground {
    id: mainContentBackground
    width: 550
    color: "#f6f7f7"
    header3Text: qsTr("Standardize Titrant") + ls.translatedText

    property alias stirButton: stirButton
    property alias stirPopup: stirPopup
    property alias splineSeries: splineSeries
    property alias cycleModel: cycleModel
    property alias titrationButton: titrationButton
    property alias titrationImage: titrationImage
    property alias completeButton: completeButton

    ListModel { id: cycleModel }

    ListModel {
        id: stirListModel
        ListElement { title: QT_TR_NOOP("Very Slow"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level01.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level01.png" }
        ListElement { title: QT_TR_NOOP("Slow"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level02.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level02.png" }
        ListElement { title: QT_TR_NOOP("Medium"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level03.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level03.png" }
        ListElement { title: QT_TR_NOOP("Fast"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level04.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level04.png" }
        ListElement { title: QT_TR_NOOP("Very Fast"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level05.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level05.png" }
    }

    Button {
        id: titrationButton
        objectName: "formRunButton"
        x: 29
        y: 390
        width: 210
        height: 60
        text: "Run 1st Cycle"
        background: Rectangle {
            id: rectangle
            color: "#e8e8e8"
            radius: 10
            Image {
                id: titrationImage
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 20
                source: "../assets/Images/Button_Icon_Play_blue.png"
            }
        }
        contentItem: Item {
            Text {
                objectName: "formRunText"
                x: 43
                y: 5
                text: titrationButton.text
                font.family: robotoRegular.name
                font.pixelSize: 21
                renderType: Text.NativeRendering
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Button {
        id: stirButton
        objectName: "formStirButton"
        width: 60
        height: 60
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        anchors.left: titrationButton.right
        anchors.leftMargin: 10
        background: Rectangle {
            color: "transparent"
            radius: 10
            Image {
                id: stirIcon
                objectName: "formStirIcon"
                source: {
                    var row = stirListModel.get(stirListView.currentIndex)
                    return row ? (isStiring ? row.imageSourceOn : row.imageSource) : ""
                }
            }
        }
    }

    Button {
        id: completeButton
        objectName: "formCompleteButton"
        width: 164
        height: 60
        y: 390
        anchors.left: stirButton.right
        anchors.leftMargin: 10
        text: "Complete"
        font.family: robotoRegular.name
        font.pixelSize: 21
        background: Rectangle {
            id: rectangle1
            color: "#e8e8e8"
            radius: 10
        }
        Component.onCompleted: hideCompleteButton.start()
    }

    Rectangle {
        id: rectangle3
        x: 0
        y: 84
        width: 348
        height: 320
        color: "transparent"

        ChartView {
            id: chartView
            objectName: "formChart"
            anchors.fill: parent
            antialiasing: true
            backgroundColor: "transparent"
            legend.visible: false
            animationOptions: ChartView.SeriesAnimations
            animationDuration: 960

            ValueAxis {
                id: valueAxisX
                objectName: "formAxisX"
                min: 0
                max: 5
                tickCount: 2
                minorTickCount: 5
                color: "#4f555a"
            }
            ValueAxis {
                id: valueAxisY
                objectName: "formAxisY"
                min: 0
                max: 15
                tickCount: 2
                minorTickCount: 5
                color: "#4f555a"
            }
            SplineSeries {
                id: splineSeries
                axisX: valueAxisX
                axisY: valueAxisY
                color: "#ff5d29"
                width: 4
            }
        }
    }

    ListView {
        id: cycleListView
        objectName: "formCycleList"
        x: 340
        y: 121
        width: 184
        height: 230
        clip: true
        cacheBuffer: 0
        model: cycleModel
        delegate: Rectangle {
            id: rectangle4
            width: 184
            height: 75
            color: "transparent"
            clip: true
            Text { x: 8; y: 14; width: 104; height: 15; text: name; font.pixelSize: 15; font.bold: true; color: "#344550" }
            Image { x: 152; y: 14; width: 24; height: 15; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Down.png" }
            Rectangle { id: rect1; width: 184; height: 1; color: "#C3C7CA"; anchors.bottom: parent.bottom }
            Column {
                x: 8
                y: 35
                width: 147
                height: 32
                spacing: 4
                Row {
                    spacing: 65
                    Text { id: text1; width: 27; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("E") }
                    Text { id: text2; objectName: "formSampleValue"; width: 54; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: "8.73 pH" }
                }
                Row {
                    spacing: 22
                    Text { id: text3; width: 62; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("Volume") }
                    Text { id: text5; objectName: "formSampleVolume"; width: 62; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: "2.401 mL" }
                }
            }
        }
    }

    Rectangle {
        id: stirPopup
        objectName: "formStirPopup"
        x: 184
        y: 57
        width: 183
        height: 327
        color: "#ffffff"
        radius: 10
        visible: false
        border.width: 2
        border.color: "#e8e8e8"

        Rectangle {
            id: rectangle2
            x: 84
            y: 316
            width: 16
            height: 16
            color: "#ffffff"
            rotation: 45
            border.width: 2
            border.color: "#e8e8e8"
        }

        Rectangle {
            x: 8
            y: 8
            width: 167
            height: 317
            ListView {
                id: stirListView
                objectName: "formStirList"
                width: 167
                height: 317
                model: stirListModel
                delegate: Item {
                    objectName: "formStirRow_" + index
                    width: 168
                    height: 64
                    Row {
                        spacing: 10
                        Image {
                            width: 56
                            height: 56
                            source: isStiring ? imageSourceOn : imageSource
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr(title) + ls.translatedText
                            font.pixelSize: 21
                            color: "#344550"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            isStirPopup = false
                            hideStirPopup.start()
                        }
                    }
                }
            }
        }
    }
}
