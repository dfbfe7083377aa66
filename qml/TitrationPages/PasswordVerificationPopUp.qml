import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// Asks for the password of the protected method chosen in the library before its edit menu
// opens. The back end compares the entry with the stored digest. After three wrong entries in a
// row each further try waits 2 s, 4 s, 8 s ... longer; a right entry clears the count.
PopupBackground {
    id: passwordPopup
    objectName: "Enter Password"
    visible: false
    title: qsTr("Enter Password") + ls.translatedText

    property alias popupCancel: popupCancel
    property alias popupSubmit: popupSubmit
    property alias textEdit1: textEdit1
    property alias errorMessage: errorMessage
    property alias waitTimer: waitTimer

    readonly property int maxLength: 21
    readonly property int freeAttempts: 3
    // Wrong entries since the last right one.
    property int failedAttempts: 0
    // The wait, in ms, that the last wrong entry imposes (0: none).
    property int waitMs: 0
    readonly property bool waiting: waitTimer.running

    function chosenMethodId() {
        var list = dm.methods
        var i = titration21.methodListView.currentIndex
        return (list && i >= 0 && i < list.length && list[i]) ? list[i].id : -1
    }

    function reset() {
        textEdit1.focus = false
        textEdit1.text = ""
        textEdit1.echoMode = TextInput.Password
        errorMessage.visible = false
        passwordPopup.y = 0
    }

    function close() {
        hidePopup()
        reset()
    }

    function submit() {
        if (waiting)
            return
        var id = chosenMethodId()
        if (id >= 0 && method.checkPassword(id, textEdit1.text)) {
            failedAttempts = 0
            waitMs = 0
            close()
            currentStack.push(titration22)
            return
        }
        failedAttempts += 1
        textEdit1.text = ""
        errorMessage.visible = true
        if (failedAttempts >= freeAttempts) {
            waitMs = 2000 * Math.pow(2, failedAttempts - freeAttempts)
            waitTimer.interval = waitMs
            waitTimer.restart()
        }
    }

    Image {
        x: 90 + 460 - 48
        y: 73 + 12
        width: 36
        height: 36
        source: paths.iconCloseWindow
    }
    MouseArea {
        objectName: "passwordClose"
        x: 90 + 460 - 60
        y: 73
        width: 60
        height: 60
        onClicked: passwordPopup.close()
    }

    Text {
        x: 90 + 24
        y: 73 + 72
        width: 412
        text: qsTr("This method has been password protected. Please enter the password to make changes.") + ls.translatedText
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.arsenicColor
    }

    Text {
        x: 90 + 24
        y: 73 + 170
        text: qsTr("Password") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: frame
        x: 90 + 116
        y: 73 + 158
        width: 330
        height: 46
        radius: 5
        color: "#ECEEEE"
        border.width: 2
        border.color: textEdit1.activeFocus ? colors.summerSkyColor : colors.deepazureColor

        TextField {
            id: textEdit1
            objectName: "passwordEntry"
            anchors.fill: parent
            anchors.margins: 3
            color: colors.summerSkyColor
            previewText: qsTr("Tap to enter password") + ls.translatedText
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText
            onActiveFocusChanged: {
                if (activeFocus) {
                    currentEdit = textEdit1
                    errorMessage.visible = false
                    passwordPopup.y = -70
                } else {
                    passwordPopup.y = 0
                }
            }
            onTextChanged: {
                if (text.length > passwordPopup.maxLength) {
                    text = text.substring(0, passwordPopup.maxLength)
                    editor.cursorPosition = passwordPopup.maxLength
                }
            }
        }
    }

    Text {
        id: errorMessage
        objectName: "passwordError"
        x: 90 + 116
        y: 73 + 208
        width: 330
        visible: false
        text: qsTr("Invalid Password") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
    }

    PopupAlternateButton {
        id: popupCancel
        objectName: "passwordCancel"
        x: 90 + 16
        y: 73 + 334 - 66
        text: qsTr("Cancel") + ls.translatedText
        onClicked: passwordPopup.close()
    }

    PopupButton {
        id: popupSubmit
        objectName: "passwordSubmit"
        x: 90 + 460 - 16 - width
        y: 73 + 334 - 66
        enabled: !passwordPopup.waiting
        opacity: enabled ? 1 : 0.5
        text: qsTr("Submit") + ls.translatedText
        onClicked: passwordPopup.submit()
    }

    Timer {
        id: waitTimer
        repeat: false
        running: false
    }
}
