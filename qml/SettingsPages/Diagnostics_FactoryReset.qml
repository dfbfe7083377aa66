import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"

// The factory reset's warning, the choice to keep the methods and Start.
MainContentBackground {
    id: confirmationPage
    objectName: "Factory Reset"
    color: colors.azureColor
    header3Text: qsTr("Factory Reset") + ls.translatedText

    property alias startButton: startButton
    property alias checkBox: checkBox

    Text {
        id: messageText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -40
        width: 500
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 23
        color: colors.arsenicColor
        text: qsTr("Resetting the unit to factory defaults will\n erase all settings, will delete any saved\n methods and any data in the logs.\n This action cannot be undone.\n") + ls.translatedText
    }

    CheckBox {
        id: checkBox
        objectName: "keepMethodsBox"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: messageText.bottom
        checked: true
        text: qsTr("Do not delete methods") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 20

        indicator: Rectangle {
            x: checkBox.leftPadding
            y: parent.height / 2 - height / 2
            width: 28
            height: 28
            radius: 5
            border.width: 4
            border.color: "#2EA2EC"
            color: checkBox.checked ? "#2EA2EC" : "#fff"
            Image {
                anchors.centerIn: parent
                width: 22
                height: 22
                fillMode: Image.PreserveAspectFit
                source: "../assets/Images/Button_Icon_Checkmark_White.png"
                visible: checkBox.checked
            }
        }
        contentItem: Text {
            leftPadding: checkBox.indicator.width + checkBox.spacing
            verticalAlignment: Text.AlignVCenter
            text: checkBox.text
            font: checkBox.font
            color: colors.arsenicColor
        }
    }

    PopupButton {
        id: startButton
        objectName: "startButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Start") + ls.translatedText
        onClicked: {
            diagnosticsFactoryReset01.isChecked = checkBox.checked
            diagnosticsFactoryReset01.startTimer()
            settingsStack.push(diagnosticsFactoryReset01)
        }
    }
}
