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
        ["Error Message", "No Methods available for Export"],
        ["Error Message", "USB does not contain an Importation file"],
        ["Error Message", "There are no available Methods for Import"],
        ["Export", "Export Process Completed"],
        ["Import", "Import Process Completed"],
        ["Error Message", "USB Device not connected"],
        ["Report", "Titration Report is Generated"],
        ["Information", "Slope out of range"],
        ["Report", "Calibration Report Printing Completed"],
        ["Report", "Standardization Report is Generated"],
        ["Report", "Measurement Report Printing Completed"],
        ["Error Message", "Printer not connected"],
        ["Report", "Titration Report Printing Completed"],
        ["Report", "Standardization Report Printing Completed"],
        ["Report", "Report Printing Completed"],
        ["Report", "Calibration Report is Generated"],
        ["Report", "Measurement Report is Generated"],
        ["Report", "Methods have been exported to USB"],
        ["Report", "Method Report Printing Completed"],
        ["Screenshot", "Screenshot saved in USB"],
        ["Screenshot", "Screenshot could not be saved in USB"],
        ["Error Message", "Methods could not be installed"]
    ]

    // The source texts, listed for the translation tools.
    function _catalog() {
        return [qsTr("Error Message"), qsTr("Export"), qsTr("Import"), qsTr("Report"), qsTr("Information"),
                qsTr("Screenshot"), qsTr("No Methods available for Export"),
                qsTr("USB does not contain an Importation file"), qsTr("There are no available Methods for Import"),
                qsTr("Export Process Completed"), qsTr("Import Process Completed"), qsTr("USB Device not connected"),
                qsTr("Titration Report is Generated"), qsTr("Slope out of range"),
                qsTr("Calibration Report Printing Completed"), qsTr("Standardization Report is Generated"),
                qsTr("Measurement Report Printing Completed"), qsTr("Printer not connected"),
                qsTr("Titration Report Printing Completed"), qsTr("Standardization Report Printing Completed"),
                qsTr("Report Printing Completed"), qsTr("Calibration Report is Generated"),
                qsTr("Measurement Report is Generated"), qsTr("Methods have been exported to USB"),
                qsTr("Method Report Printing Completed"), qsTr("Screenshot saved in USB"),
                qsTr("Screenshot could not be saved in USB"), qsTr("Methods could not be installed")]
    }

    // A code that is no integer of the table (a text "5" included) leaves the texts as they are.
    function changeText(code) {
        console.log("ExportImportErrorPopUp.changeText", code)
        if (typeof code !== "number" || Math.floor(code) !== code || code < 0 || code >= texts.length)
            return
        popupBackground.code = code
        title = qsTr(texts[code][0]) + ls.translatedText
        messageText.text = qsTr(texts[code][1]) + ls.translatedText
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
