import QtQuick 2.9
import "../Background"
import "../Buttons"

// The result popup of transfers and reports: title and message are chosen by a code.
PopupBackground {
    id: popupBackground
    objectName: "ExportImportErrorPopUp"
    visible: false
    title: qsTr("Error Message") + ls.translatedText

    property alias returnHomeButton: returnHomeButton
    property alias message: messageText.text
    // The code of the texts shown; -1 before the first change.
    property int code: -1

    // Titles and messages by code, in English; shown through the translation catalog.
    readonly property var texts: [
        [QT_TR_NOOP("Error Message"), QT_TR_NOOP("No Methods available for Export")],
        [QT_TR_NOOP("Error Message"), QT_TR_NOOP("USB does not contain an Importation file")],
        [QT_TR_NOOP("Error Message"), QT_TR_NOOP("There are no available Methods for Import")],
        [QT_TR_NOOP("Export"), QT_TR_NOOP("Export Process Completed")],
        [QT_TR_NOOP("Import"), QT_TR_NOOP("Import Process Completed")],
        [QT_TR_NOOP("Error Message"), QT_TR_NOOP("USB Device not connected")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Titration Report is Generated")],
        [QT_TR_NOOP("Information"), QT_TR_NOOP("Slope out of range")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Calibration Report Printing Completed")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Standardization Report is Generated")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Measurement Report Printing Completed")],
        [QT_TR_NOOP("Error Message"), QT_TR_NOOP("Printer not connected")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Titration Report Printing Completed")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Standardization Report Printing Completed")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Report Printing Completed")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Calibration Report is Generated")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Measurement Report is Generated")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Methods have been exported to USB")],
        [QT_TR_NOOP("Report"), QT_TR_NOOP("Method Report Printing Completed")],
        [QT_TR_NOOP("Screenshot"), QT_TR_NOOP("Screenshot saved in USB")],
        [QT_TR_NOOP("Screenshot"), QT_TR_NOOP("Screenshot could not be saved in USB")],
        [QT_TR_NOOP("Error Message"), QT_TR_NOOP("Methods could not be installed")]
    ]

    // A code that is no integer of the table (a text "5" included) leaves the texts as they are.
    function changeText(code) {
        console.log("ExportImportErrorPopUp.changeText", code)
        if (typeof code !== "number" || Math.floor(code) !== code || code < 0 || code >= texts.length)
            return
        popupBackground.code = code
        title = qsTr(texts[code][0]) + ls.translatedText
        messageText.text = qsTr(texts[code][1]) + ls.translatedText
    }

    // Texts of no code, already translated (a failure with its reason).
    function showMessage(titleText, text) {
        popupBackground.code = -1
        title = titleText + ls.translatedText
        messageText.text = text + ls.translatedText
    }

    // Why a transfer failed, as the back end words it (English, translated here).
    function showFailure(text) {
        showMessage(qsTr("Error Message"), qsTranslate("ResourceManager", text))
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        objectName: "resultCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
    }

    Rectangle {
        x: 90
        y: 134
        width: 460
        height: 274
        radius: 14
        color: colors.whiteColor

        Text {
            id: messageText
            objectName: "resultMessage"
            x: 60
            y: 50
            width: 340
            height: 104
            text: qsTr("No Methods for Exporting") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 32
            // A long sentence (a failure with its reason, an outcome with names) gives way in size.
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    PopupAlternateButton {
        id: returnHomeButton
        objectName: "resultCloseButton"
        x: 252
        y: 331
        width: 140
        height: 61
        text: qsTr("Close") + ls.translatedText
        onClicked: hidePopup()
    }
}
