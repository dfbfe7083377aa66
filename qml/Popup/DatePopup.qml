import QtQuick 2.2
import "../QMLLib"

// Date card: the template's date page between a header and Cancel / Set. "Set" hands the chosen
// date to the holder as "MM D, YYYY"; the holder shows and hides the popup.
Rectangle {
    id: datePopUp
    objectName: "datePopup"
    width: 610
    height: 540
    x: parent ? parent.width / 2 - width / 2 : 0
    y: parent ? parent.height / 2 - height / 2 : 0
    radius: 10
    color: "#F6F7F7"
    visible: false

    property string selectedDate: ""
    property alias datePage: _datePage
    property alias headerText: loginName.text
    property alias saveeVisible: _datePage.saveVisible
    property alias radiooVisible: _datePage.radioVisible
    property alias closeArea: mouseaArea
    property alias cancelButton: cancelBtn
    property alias setButton: setBtn

    signal close()
    signal cancel()
    signal setDate(var so)

    Rectangle {
        id: popupHeader
        anchors.top: parent.top
        width: parent.width
        height: 70
        color: "#FFFFFF"
        radius: 10

        Text {
            id: loginName
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.topMargin: parent.height / 2 - height / 2
            width: 150
            height: 52
            color: "#344550"
            font.pixelSize: 32
            font.family: appStyle.font.familyMedium
        }

        Image {
            id: name
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.topMargin: parent.height / 2 - height / 2
            source: "../assets/Images/Close_X_Icon_Blue.png"
            scale: mouseaArea.pressed ? 0.8 : 1

            MouseArea {
                id: mouseaArea
                anchors.fill: parent
                onClicked: datePopUp.close()
            }
        }
    }

    DatePage {
        id: _datePage
        anchors.centerIn: parent
        width: 510
        visible: true
    }

    PushButton {
        id: cancelBtn
        property bool ok: false
        buttonText: qsTr("Cancel") + ls.translatedText
        width: 274
        height: 70
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        fontColor: "#FFFFFF"
        fontSize: 30
        radius: 10
        color: ok ? "#2EA2EC" : "#E8E8E8"
        onClicked: datePopUp.cancel()
    }

    PushButton {
        id: setBtn
        property bool ok: true
        buttonText: qsTr("Set") + ls.translatedText
        width: 274
        height: 70
        anchors.left: cancelBtn.right
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        fontColor: "#FFFFFF"
        fontSize: 30
        radius: 10
        color: ok ? "#2EA2EC" : "#E8E8E8"
        onClicked: {
            _datePage.settle()
            datePopUp.selectedDate = _datePage.selectedMonth + " " + _datePage.selectedDate + ", "
                    + _datePage.selectedYear
            datePopUp.setDate(datePopUp.selectedDate)
        }
    }
}
