import QtQuick 2.9
import "../Background"
import "../Buttons"

// Confirms and deletes one whole log. A deletion the data manager could not commit leaves the
// list page and its rows in place and says so.
PopupBackground {
    id: popup
    objectName: "DeleteLogConfirmPopup"
    visible: false
    title: qsTr("Delete Data Confirm") + ls.translatedText

    // The log to delete: 1 titration, 2 titrant, 3 calibration, 4 measurement.
    property int logIndex: 1
    property alias popupAlternateButton1: cancelButton
    property alias popupButton1: deleteButton
    property alias closeArea: closeArea

    function cancel() {
        hideSinglePopup(deleteConfirmPopUp)
    }

    // The data manager's deletion of log `kind`: true when it was committed, false when it
    // failed, undefined for a number that names no log.
    function deleteLog(kind) {
        if (kind === 1) {
            console.log("Titration log delete")
            return dm.deleteTitrationLog()
        }
        if (kind === 2) {
            console.log("Titrant log delete")
            return dm.deleteTitrantLog()
        }
        if (kind === 3) {
            console.log("calibration log delete")
            return dm.deleteCalibrationLog()
        }
        if (kind === 4) {
            console.log("Measure log delete")
            return dm.deleteMeasurementLog()
        }
        return undefined
    }

    function confirm() {
        var deleted = deleteLog(logIndex)
        hideSinglePopup(deleteConfirmPopUp)
        if (deleted === false) {
            dynamicLoader.loadTitrationValidationPopUp(
                        qsTr("Error") + ls.translatedText,
                        qsTr("The log could not be deleted. Nothing was removed.") + ls.translatedText, "")
            return
        }
        currentStack.pop()
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: paths.iconCloseWindow
    }

    MouseArea {
        id: closeArea
        objectName: "deleteLogCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: popup.cancel()
    }

    Item {
        x: 90
        y: 133
        width: 460
        height: 274

        Text {
            x: 29
            y: 20
            width: 403
            height: 150
            text: qsTr("Are you sure you want to delete the entire log? This action cannot be undone.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 22
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: Text.NativeRendering
        }

        PopupAlternateButton {
            id: cancelButton
            objectName: "deleteLogCancelButton"
            width: 206
            height: 50
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            text: qsTr("Cancel") + ls.translatedText
            onClicked: popup.cancel()
        }

        PopupAlternateButton {
            id: deleteButton
            objectName: "deleteLogDeleteButton"
            width: 208
            height: 50
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            text: qsTr("Delete") + ls.translatedText
            onClicked: popup.confirm()
        }
    }
}
