import QtQuick 2.9
import "../Background"
import "../Buttons"

// Asks before the current method is deleted. A deletion the back end refuses is reported and
// changes nothing; a done one is confirmed, and the library is shown with the method gone.
PopupBackground {
    id: deleteMethodPopup
    objectName: "Delete Method"
    visible: false
    title: qsTr("Delete Method") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    function deleteMethod() {
        if (!method.deleteRow(method.id)) {
            dynamicLoader.loadTitrationValidationPopUp(qsTr("Error") + ls.translatedText,
                                                       qsTr("The method could not be deleted.") + ls.translatedText, "")
            return
        }
        dm.methodCount = dm.methodCount - 1
        setup.currentMethodId = 99999
        setup.setSetupValues()
        dm.reInitializeMethodModel(99999)
        dynamicLoader.loadSuccessPopUp(qsTr("Method Deleted"), qsTr("Your method has been deleted"), "")
    }

    Image {
        x: 90 + 460 - 48
        y: 73 + 12
        width: 36
        height: 36
        source: paths.iconCloseWindow
    }
    MouseArea {
        id: mouseArea
        objectName: "deleteMethodClose"
        x: 90 + 460 - 60
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
    }

    Text {
        id: text1
        x: 90 + 30
        y: 73 + 90
        width: 400
        text: qsTr("Are you sure you want to delete this method?") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 24
        color: colors.arsenicColor
    }
    Text {
        id: text2
        x: 90 + 30
        y: text1.y + text1.height + 14
        width: 400
        text: qsTr("You will not be able to undo this action.") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.arsenicColor
    }

    PopupAlternateButton {
        id: popupAlternateButton1
        objectName: "deleteMethodCancel"
        x: 90 + 16
        y: 73 + 334 - 66
        text: qsTr("Cancel") + ls.translatedText
        onClicked: hidePopup()
    }
    PopupButton {
        id: popupButton1
        objectName: "deleteMethodConfirm"
        x: 90 + 460 - 16 - width
        y: 73 + 334 - 66
        text: qsTr("Delete") + ls.translatedText
        onClicked: deleteMethodPopup.deleteMethod()
    }
}
