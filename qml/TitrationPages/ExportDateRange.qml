import QtQuick 2.9
import "../Buttons"
import "../TimeDateLang"

// The From or To date of a custom range on the log export or print page, picked on the
// kit's date picker and handed back as "yyyy-MM-dd".
Rectangle {
    id: popup
    objectName: "ExportDateRange"
    width: 640
    height: 480
    color: colors.azureColor
    visible: false

    property alias successPopUp: popup
    property alias setDateButton: setDateButton
    property alias datePage: datePage
    // True while the print page opened the popup.
    property bool printLog: false

    // Which date the button sets: 1 the first day, 2 the last.
    property int dateSelect: 1

    function buttonName(select) {
        if (select === 1 || select === 2)
            dateSelect = select
    }

    function sysDate() {
        var month = datePage.engMonths.indexOf(datePage.selectedMonth)
        return new Date(parseInt(datePage.selectedYear, 10), month, parseInt(datePage.selectedDate, 10))
    }

    function setDate() {
        datePage.settle()
        var text = Qt.formatDate(sysDate(), "yyyy-MM-dd")
        if (printLog)
            printLogScreen.changeDates(text)
        else
            exportLogScreen.changeDates(text)
        hidePopup()
        printLog = false
    }

    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 20
        y: 25
        width: 300
        height: 24
        text: qsTr("Export Date Range") + ls.translatedText
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 21
    }

    DatePage {
        id: datePage
        width: 379
        height: 230
        anchors.centerIn: parent
    }

    PopupButton {
        id: setDateButton
        objectName: "setDateButton"
        x: 210
        y: 404
        width: 220
        height: 60
        text: (popup.dateSelect === 2 ? qsTr("Set To Date") : qsTr("Set From Date")) + ls.translatedText
        onClicked: popup.setDate()
    }

    Image {
        x: 586
        y: 20
        width: 34
        height: 34
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        objectName: "dateRangeCloseArea"
        x: 550
        y: 0
        width: 90
        height: 90
        onClicked: {
            popup.printLog = false
            hidePopup()
        }
    }
}
