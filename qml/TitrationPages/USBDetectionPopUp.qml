import QtQuick 2.9
import "../Background"
import "../Buttons"

// The question shown when a stick with method files comes in on the home screen. The files have
// been read into the method list only; nothing is stored unless the user goes on to install.
PopupBackground {
    id: popup
    objectName: "USBDetectionPopUp"
    visible: false
    title: qsTr("USB Drive Detected") + ls.translatedText

    property alias noButton: noButton
    property alias yesButton: yesButton

    // "Yes", half a second later: the choice of methods, or the message that there is none.
    function offerMethods() {
        dbTimer.stop()
        if (method.importedMethodCount === 0) {
            exportImportErrorPopUp.changeText(2)
            showPopup(exportImportErrorPopUp)
            return
        }
        installMethodsPopUp.open()
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        id: mouseArea
        objectName: "usbDetectionCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        // Laid out from the buttons up: the refusal line, the hint, and the question in the
        // room left, its size giving way to long translations.
        Text {
            id: text1
            objectName: "usbDetectionQuestion"
            x: 12
            y: 8
            width: 436
            height: text2.y - y - 6
            text: qsTr("A USB drive with methods has been detected. Do you want to install these methods?") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 32
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text2
            objectName: "usbDetectionHint"
            x: 12
            y: (refusalText.visible ? refusalText.y : 202) - height - 4
            width: 436
            text: qsTr("You may choose which methods to install on the next screen.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        // The files of the stick that are not offered, each with why.
        Text {
            id: refusalText
            objectName: "usbDetectionRefusals"
            x: 12
            y: 202 - height
            width: 436
            text: typeof method !== "undefined" && method.importRefusals.length > 0
                  ? qsTr("Not offered:") + ls.translatedText + " " + ls.shown(method.importRefusals, "; ") : ""
            visible: text !== ""
            color: colors.orangepeelColor
            font.family: robotoRegular.name
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }

        PopupAlternateButton {
            id: noButton
            objectName: "usbDetectionNoButton"
            x: 16
            y: 208
            text: qsTr("No") + ls.translatedText
            onClicked: hidePopup()
        }

        PopupButton {
            id: yesButton
            objectName: "usbDetectionYesButton"
            x: 234
            y: 208
            width: 208
            text: qsTr("Yes") + ls.translatedText
            onClicked: {
                hidePopup()
                dbTimer.start()
            }
        }
    }

    Timer {
        id: dbTimer
        interval: 500
        repeat: false
        onTriggered: popup.offerMethods()
    }
}
