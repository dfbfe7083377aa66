import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
PopupBackground {
    id: page
    objectName: "ExportImportErrorPopUp"
    visible: false
    title: "ExportImportErrorPopUp"

    property int code: -1

    function changeText(condition) {
        console.log("ExportImportErrorPopUp.changeText", condition)
        code = condition
    }
}
