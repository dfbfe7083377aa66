import QtQuick 2.9
import QtQuick.Layouts 1.1
import "../CustomComponent"
import "../Buttons"

// Log-in and log-out card. It checks nothing itself: Login reports the press, the host decides
// and reports a wrong entry back through errName and errPwd.
Rectangle {
    id: popup
    objectName: "loginPopup"
    width: 540
    height: popupHeader.height + popupLogin.height
    radius: 5
    z: 1
    visible: false
    x: parent ? parent.width / 2 - width / 2 : 0
    y: parent ? parent.height / 2 - height / 2 : 0

    property var keyWordList: []
    property var popupLogin: _popupLogin

    property alias userName: usrfield.text
    property alias password: pwdfield.text
    property alias errorLabel: textLabel.text
    property alias errorFontSize: textLabel.font.pixelSize
    property alias errorLblVisible: textLabel.visible
    property alias headerLabel: loginName.text
    property alias headerLabelColor: loginName.color
    property alias popupLoginVisible: _popupLogin.visible
    property alias btnRowVisible: buttonRow.visible
    property alias cancelText: cancelBtn.buttonText
    property alias okText: okBtn.buttonText
    property alias cancelbtnRow: cancelBtn
    property alias errName: usrfield.warningImage
    property alias errPwd: pwdfield.warningImage
    property alias userfield: usrfield
    property alias lockImageVisible: lockImage.visible
    property alias autoCompletion: autoList.visible
    // For the host's checks.
    property alias passwordField: pwdfield
    property alias loginButton: pbtnLogin
    property alias okButton: okBtn
    property alias closeArea: mouseaArea
    property alias completionList: autoList
    property alias userErrorLine: usererrorLabel
    property alias passwordErrorLine: pwderrorLabel

    signal selected(int index)
    signal loggedIn(int value)

    function dropFocus() {
        Qt.inputMethod.hide()
        usrfield.focus = false
        pwdfield.focus = false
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
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.topMargin: parent.height / 2 - height / 2
            width: 150
            height: 52
            color: "#344550"
            font.pixelSize: 32
            font.family: appStyle.font.familyMedium
            text: ""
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
                onClicked: {
                    popup.visible = false
                    popup.userName = ""
                    usrfield.focus = false
                    pwdfield.focus = false
                    Qt.inputMethod.hide()
                    parentRegion.shader.visible = false
                }
            }
        }
    }

    Rectangle {
        id: _popupLogin
        anchors.bottom: parent.bottom
        width: parent.width
        height: (usrfield.warningImage && pwdfield.warningImage) ? 300
              : ((usrfield.warningImage || pwdfield.warningImage) ? 266 : 236)
        color: "#F6F6F6"
        radius: 10

        Text {
            id: usrlabel
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: usrfield.verticalCenter
            width: 120
            height: 60
            color: "#344550"
            font.pixelSize: 28
            font.family: appStyle.font.familyLight
            font.weight: Font.Light
            text: qsTr("Username") + ls.translatedText
            visible: !region1.loginStatus
        }

        TextInputField {
            id: usrfield
            anchors.left: usrlabel.right
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.topMargin: 13
            width: 360
            height: 60
            fontFamily: appStyle.font.familyLight
            placeHolderText: qsTr("Tap to Enter Text") + ls.translatedText
            warningImage: false
            cusrserVisible: false
            onEnterKeyClicked: pwdfield.focus = true
        }

        ListView {
            id: autoList
            anchors.left: usrlabel.right
            anchors.leftMargin: 20
            anchors.top: usrfield.bottom
            width: usrfield.width
            height: 40 * popup.keyWordList.length
            z: 5
            cacheBuffer: 0
            visible: false
            model: popup.keyWordList
            delegate: Rectangle {
                id: delegateDroppy
                objectName: "completion_" + index
                width: usrfield.width
                height: 40
                color: "transparent"

                Text {
                    id: namedd
                    anchors.left: parent.left
                    color: "#39454D"
                    font.pixelSize: 28
                    font.family: appStyle.font.familyLight
                    font.weight: Font.Light
                    text: popup.keyWordList[index]
                }

                MouseArea {
                    id: droppYarea
                    anchors.fill: parent
                    hoverEnabled: true
                    propagateComposedEvents: true
                    onEntered: delegateDroppy.color = "#DEDEDE"
                    onExited: delegateDroppy.color = "transparent"
                    onClicked: {
                        usrfield.text = popup.keyWordList[index]
                        mouse.accepted = false
                    }
                }
            }
        }

        Text {
            id: usererrorLabel
            anchors.left: parent.left
            anchors.leftMargin: 160
            anchors.top: usrfield.bottom
            anchors.topMargin: 8
            width: 120
            height: 10
            color: "#F79905"
            font.pixelSize: 18
            font.family: appStyle.font.familyMedium
            text: qsTr("Invalid Username") + ls.translatedText
            visible: usrfield.warningImage
        }

        Text {
            id: pwdlabel
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: pwdfield.verticalCenter
            width: 120
            height: 60
            color: "#39454D"
            font.pixelSize: 28
            font.family: appStyle.font.familyLight
            font.weight: Font.Light
            text: qsTr("Password") + ls.translatedText
            visible: !region1.loginStatus
        }

        TextInputField {
            id: pwdfield
            anchors.left: pwdlabel.right
            anchors.leftMargin: 20
            anchors.top: usererrorLabel.visible ? usererrorLabel.bottom : usrfield.bottom
            anchors.topMargin: usererrorLabel.visible ? 28 : 13
            width: 360
            height: 60
            fontFamily: appStyle.font.familyRegular
            echoMode: TextInput.Password
            placeHolderText: qsTr("Tap to Enter Text") + ls.translatedText
            warningImage: false
            onEnterKeyClicked: pbtnLogin.focus = true
        }

        Text {
            id: pwderrorLabel
            anchors.left: parent.left
            anchors.leftMargin: 160
            anchors.top: pwdfield.bottom
            anchors.topMargin: 8
            width: 120
            height: 10
            color: "#F79905"
            font.pixelSize: 18
            font.family: appStyle.font.familyMedium
            text: qsTr("Invalid Password") + ls.translatedText
            visible: pwdfield.warningImage
        }

        PushButton {
            id: pbtnLogin
            anchors.left: parent.left
            anchors.leftMargin: 160
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15
            width: 360
            height: 60
            color: "#2A93d5"
            radius: 10
            fontSize: 28
            fontColor: "#FFFFFF"
            fontFamily: appStyle.font.familyRegular
            textAvailable: true
            imageAvailable: false
            buttonText: qsTr("Login") + ls.translatedText
            visible: !region1.loginStatus
            onClicked: popup.loggedIn(0)
        }
    }

    Rectangle {
        id: errorrrrr
        anchors.left: parent.left
        width: parent.width
        anchors.top: popupHeader.bottom
        anchors.bottom: buttonRow.top
        anchors.bottomMargin: -(20 + buttonRow.height)
        color: "#F6F6F6"
        visible: !_popupLogin.visible

        Text {
            id: textLabel
            anchors.top: parent.top
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.leftMargin: parent.width / 2 - contentWidth / 2
            color: "#39454D"
            font.pixelSize: 37
            font.family: appStyle.font.familyLight
            font.weight: Font.Light
            wrapMode: Text.WordWrap
        }

        Image {
            id: lockImage
            anchors.top: textLabel.bottom
            anchors.left: parent.left
            anchors.leftMargin: errorrrrr.width / 2 - width / 2
            source: "qrc:/assets/Images/Icon_Padlock_LrgPopupWindow.png"
            visible: false
        }
    }

    RowLayout {
        id: buttonRow
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 10
        visible: region1.loginStatus

        PushButton {
            id: cancelBtn
            Layout.preferredWidth: 244
            Layout.preferredHeight: 60
            color: "#ECEEEE"
            radius: 10
            fontSize: 28
            fontColor: "#FFFFFF"
            buttonText: qsTr("Cancel") + ls.translatedText
            onClicked: popup.selected(0)
        }

        PushButton {
            id: okBtn
            Layout.preferredWidth: 244
            Layout.preferredHeight: 60
            color: "#2a93d5"
            radius: 10
            fontSize: 28
            fontColor: "#FFFFFF"
            buttonText: qsTr("Yes, Log Out") + ls.translatedText
            onClicked: popup.selected(1)
        }
    }

    // A tap anywhere first closes the keyboard and drops the fields' focus, then reaches what
    // lies beneath.
    MouseArea {
        anchors.fill: parent
        z: 100
        propagateComposedEvents: true
        onClicked: {
            popup.dropFocus()
            mouse.accepted = false
        }
    }

    state: Qt.inputMethod.visible ? "moved" : ""
    states: State {
        name: "moved"
        PropertyChanges { target: popup; y: 20 }
    }
    transitions: Transition {
        from: ""
        to: "moved"
        reversible: true
        ParallelAnimation {
            NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.InOutQuad }
        }
    }
}
