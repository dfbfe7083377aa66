import QtQuick 2.9
import "../Buttons"
import "../CustomComponent"

// Power-off confirmation: the user types "yes" to be offered "Enter". Every way out only closes
// the popup; nothing is switched off.
Rectangle {
    id: powerpop
    objectName: "powerPopup"
    width: 540
    height: 400
    radius: 10
    color: "#F6F6F6"
    z: 1
    x: parent ? parent.width / 2 - width / 2 : 0
    y: parent ? parent.height / 2 - height / 2 : 0

    property alias textField: usrfield
    property alias cancelButton: cancelBtn
    property alias enterButton: okBtn

    function confirmed(text) {
        return text === "yes" || text === "Yes"
    }

    function close() {
        powerpop.visible = false
        Qt.inputMethod.hide()
        parentRegion.shader.visible = false
    }

    Rectangle {
        id: popupHeader
        anchors.top: parent.top
        width: parent.width
        height: 70
        color: "#FFFFFF"
        radius: 10

        Text {
            id: loginName
            text: qsTr("Power Off") + ls.translatedText
            width: 150
            height: 52
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.topMargin: parent.height / 2 - height / 2
            color: "#344550"
            font.pixelSize: 32
            font.family: appStyle.font.familyMedium
        }

        Image {
            id: name
            objectName: "powerPopupClose"
            source: "../assets/Images/Close_X_Icon_Blue.png"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.topMargin: parent.height / 2 - height / 2
            scale: mouseaArea.pressed ? 0.8 : 1.0

            MouseArea {
                id: mouseaArea
                anchors.fill: parent
                onClicked: {
                    powerpop.close()
                    usrfield.text = ""
                }
            }
        }
    }

    Text {
        id: displayText
        text: qsTr("Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below") + ls.translatedText
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.top: popupHeader.bottom
        width: 500
        wrapMode: Text.WordWrap
        color: "#344550"
        font.pixelSize: 28
        font.family: appStyle.font.familyMedium
    }

    TextInputField {
        id: usrfield
        placeHolderText: qsTr("Tap to Enter Text") + ls.translatedText
        fontFamily: appStyle.font.familyLight
        width: 450
        height: 70
        anchors.left: parent.left
        anchors.leftMargin: 50
        anchors.top: displayText.bottom
        anchors.topMargin: 20
        warningImage: false
        cusrserVisible: false
        onTextChanged: okBtn.visible = powerpop.confirmed(text)
    }

    PushButton {
        id: cancelBtn
        objectName: "powerPopupCancel"
        buttonText: qsTr("Cancel") + ls.translatedText
        width: 244
        height: 60
        color: "#8F8F8F"
        radius: 10
        fontSize: 28
        fontColor: "#FFFFFF"
        anchors.top: usrfield.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: okBtn.visible ? 20 : 140
        onClicked: powerpop.close()
    }

    PushButton {
        id: okBtn
        objectName: "powerPopupEnter"
        buttonText: qsTr("Enter") + ls.translatedText
        width: 244
        height: 60
        color: "#2a93d5"
        radius: 10
        fontSize: 28
        fontColor: "#FFFFFF"
        visible: false
        anchors.top: usrfield.bottom
        anchors.topMargin: 20
        anchors.left: cancelBtn.right
        anchors.leftMargin: 20
        onClicked: {
            if (!powerpop.confirmed(usrfield.text))
                return
            powerpop.close()
            usrfield.focus = false
            usrfield.text = ""
        }
    }

    states: State {
        name: "moved"
        when: Qt.inputMethod.visible
        PropertyChanges { target: powerpop; y: -10 }
    }

    transitions: Transition {
        from: ""
        to: "moved"
        reversible: true
        NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.InOutQuad }
    }
}
