import QtQuick 2.9
import "../Background"
import "../Buttons"

// The quick view of the method tapped in the library: its name, titrant, electrode, titration
// technique and type, and the ways on: use it (its pre-check) or edit it (the edit menu, behind
// the password question when it is protected).
PopupBackground {
    id: quickView
    objectName: "Method Quick View"
    visible: false
    title: qsTr("Method Quick View") + ls.translatedText

    property alias methodMayoLabel: methodMayoLabel
    property alias lockImage: lockImage
    property alias button1: button1
    property alias button2: button2
    property alias passwordPopupTimer: passwordPopupTimer

    function chosenMethod() {
        var list = dm.methods
        var i = titration21.methodListView.currentIndex
        return (list && i >= 0 && i < list.length) ? list[i] : null
    }

    function loadModelQuickView() {
        var m = chosenMethod()
        methodMayoLabel.text = m ? m.methodName : ""
    }

    function toggleLockButton() {
        var m = chosenMethod()
        lockImage.visible = m ? m.isPasswordProtected === true : false
    }

    function useMethod() {
        hidePopup()
        currentStack.push(methodPrecheck)
    }

    function editMethod() {
        var m = chosenMethod()
        hidePopup()
        if (m && m.isPasswordProtected === true)
            passwordPopupTimer.start()
        else
            currentStack.push(titration22)
    }

    // Bound to the current method's setups (absent on a shell without the back end).
    readonly property bool hasSetups: typeof electrode !== "undefined" && typeof titrant !== "undefined"
                                      && typeof titration !== "undefined"
    readonly property bool knownAddition: hasSetups && electrode.electrodeType === "ISE-MKA"

    Image {
        x: 90 + 460 - 48
        y: 73 + 12
        width: 36
        height: 36
        source: paths.iconCloseWindow
    }
    MouseArea {
        objectName: "quickViewClose"
        x: 90 + 460 - 60
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
    }

    Text {
        id: methodMayoLabel
        objectName: "quickViewName"
        x: 90 + 24
        y: 73 + 74
        width: 412
        font.family: robotoBold.name
        font.bold: true
        font.pixelSize: 26
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        color: colors.arsenicColor
    }

    Grid {
        x: 90 + 24
        y: methodMayoLabel.y + methodMayoLabel.height + 10
        columns: 2
        columnSpacing: 16
        rowSpacing: 6
        property int cell: 198
        Repeater {
            model: !quickView.hasSetups ? ["", "", "", "", "", ""]
                   : [titrant.titrantName,
                      quickView.knownAddition ? "" : titration.titrationTechnique,
                      "",
                      quickView.knownAddition ? "" : titration.titrationType,
                      electrode.electrodeName,
                      ""]
            Text {
                width: 198
                text: modelData === undefined || modelData === null ? "" : String(modelData)
                elide: Text.ElideRight
                font.family: robotoRegular.name
                font.pixelSize: 19
                color: colors.arsenicColor
            }
        }
    }

    PopupAlternateButton {
        id: button1
        objectName: "quickViewEdit"
        x: 90 + 16
        y: 73 + 334 - 66
        text: qsTr("Edit Method") + ls.translatedText
        onClicked: quickView.editMethod()
        Image {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "../assets/Images/Button_Icon_Edit_White.png"
        }
        Image {
            id: lockImage
            objectName: "quickViewLock"
            x: 4
            y: 4
            width: 12
            height: 14
            source: paths.padlockDarkButton
            visible: true
        }
    }

    PopupButton {
        id: button2
        objectName: "quickViewUse"
        x: 90 + 460 - 16 - width
        y: 73 + 334 - 66
        text: qsTr("Use Method") + ls.translatedText
        onClicked: quickView.useMethod()
    }

    Timer {
        id: passwordPopupTimer
        interval: 0
        repeat: false
        running: false
        onTriggered: showPopup(passwordVerificationPopUp)
    }
}
