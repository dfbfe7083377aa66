import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/SelectionSlots.js" as SelectionSlots

// The choice of stored methods whose reports go to the stick ("export") or to the receipt
// printer ("print"). The opener checks the stick or the printer and sets the state.
PopupBackground {
    id: root
    objectName: "SelectExportMethodsPopup"
    visible: false
    title: qsTr("Export Methods") + ls.translatedText

    property alias errorMessage: errorMessage
    property alias listView: listView
    property alias cancelButton: cancelButton
    property alias exportSelectedBtn: exportSelectedBtn
    // The chosen method ids, ten slots, 0 for a free one.
    property var methodidArr: []
    property string buttonText: qsTr("Export Selected") + ls.translatedText

    states: [
        State {
            name: "export"
            PropertyChanges { target: root; title: qsTr("Export Methods") + ls.translatedText; buttonText: qsTr("Export Selected") + ls.translatedText }
        },
        State {
            name: "print"
            PropertyChanges { target: root; title: qsTr("Print Methods") + ls.translatedText; buttonText: qsTr("Print Selected") + ls.translatedText }
        }
    ]

    function createArr() {
        methodidArr = SelectionSlots.create()
    }

    function insertIntoArr(id) {
        SelectionSlots.insert(methodidArr, id)
    }

    function removeFromArr(idValue) {
        SelectionSlots.remove(methodidArr, idValue)
    }

    function close() {
        errorMessage.visible = false
        hidePopup()
    }

    function startSelected() {
        errorMessage.visible = false
        exportinProgressPopUp.methodlist = methodidArr
        var any = SelectionSlots.chosen(methodidArr).length > 0
        if (state === "export" && any) {
            hidePopup()
            exportinProgressPopUp.startTimer()
            showPopup(exportinProgressPopUp)
        } else if (state === "print" && any) {
            hidePopup()
            // The printing text only when every chosen report reached the printer.
            var printed = exportinProgressPopUp.processList()
            exportImportErrorPopUp.changeText(printed ? 18 : 11)
            showPopup(exportImportErrorPopUp)
        } else {
            errorMessage.text = state === "print"
                    ? qsTr("Please select at least one method to print") + ls.translatedText
                    : qsTr("Please select at least one method to export") + ls.translatedText
            errorMessage.visible = true
        }
    }

    // A date of the report in the instrument's date format, as every other date of it.
    function getFormattedDate(date) {
        return displayValues.formatDate(date)
    }

    function get24HrFormattedTime(date) {
        return Qt.formatDateTime(date, "H:mm")
    }

    function getFormattedTime(date) {
        return Qt.formatDateTime(date, "h:mm:ss AP")
    }

    // Units and dates the method report reads, for the method being reported (`reported`, an
    // entry of the method list); without it, for the current method. The times it prints are in
    // the instrument's time format, as the report's own.
    function createObjectForPdf(electrode, titrant, titration, reported) {
        var source = reported ? reported : method
        var now = new Date()
        var weights = ["Fixed Weight", "Variable Weight"]
        var endPointUnit = electrode.electrodeType === "pH" ? "pH" : "mV"
        var o = {
            blankRequiredValue: displayValues.sigFigsDec(titration.blankRequiredValue, 4, 5),
            blankValue_unit: "mmol",
            blank_Unit: electrode.electrodeType === "ISE-MKA" ? "M" : "mmol",
            concInputMode_Unit: titrant.concInputMode_Unit === "M" ? "M" : "mM",
            constantIncrement_unit: "mV",
            currentDate: now,
            currentDateText: getFormattedDate(now),
            currentTimeText: get24HrFormattedTime(now),
            dEdT_Unit: "mV/min",
            deltaE_Unit: "mV",
            deltaVmax_Unit: "mL",
            deltaVmin_Unit: "mL",
            endPointValues_unit: endPointUnit,
            endPoint_Unit: endPointUnit,
            installationDate: setup.installationDate,
            maxTotalTitrantVolume_unit: "mL",
            maxTotalVolume_Unit: "mL",
            mcreatedAt: source.mupdatedAt ? source.mupdatedAt.toLocaleString(Qt.locale(), Locale.ShortFormat) : "",
            mcreatedAtText: getFormattedDate(source.mcreatedAt),
            mcreatedAtTimeText: displayValues.formatTimeWithSeconds(source.mcreatedAt),
            measurementstability_unit: "mV/minute",
            methodName: source.methodName,
            mupdatedAt: getFormattedDate(source.mupdatedAt) + " " + get24HrFormattedTime(source.mupdatedAt),
            nominalConc_Unit: titrant.nominalConc_Unit === "M" ? "M" : "mM",
            offset_Unit: "mV",
            preDoseTitrantVolume_Unit: "mL",
            preDoseTitrantVolume_unit: "mL",
            preStirDuration_Unit: "seconds",
            preStirDuration_unit: "seconds",
            precision_unit: "%",
            reagentAmount_unit: "mmol",
            reagentConcentration_unit: "M",
            reagentMolecularWeight_unit: "g/mol",
            reagentPurity_unit: "%",
            reagentVolume_unit: "mL",
            reagentWeight_unit: "grams",
            sampleAmountValue_unit: weights.indexOf(titration.sampleAmount) >= 0 ? "grams" : "mL",
            sampleDensity_unit: "g/cm^3",
            sampleMolecularWeight_unit: "g/mol",
            slope_Unit: "%",
            standAmount_Unit: weights.indexOf(titrant.standAmount) >= 0 ? "grams" : "mL",
            standConcentration_Unit: "M",
            standMolecularWeight_Unit: "g/mol",
            standardPurity_Unit: "%",
            tMax_Unit: "seconds",
            tMin_Unit: "seconds",
            threshold_Unit: "mV/mL",
            titrantMolecularWeight_Unit: "g/mol",
            titrantinDate: getFormattedDate(titrant.mupdatedAt),
            titrantinTime: displayValues.formatTimeWithSeconds(titrant.mupdatedAt),
            titrationGraph: "image",
            totalSolutionVolume_unit: "mL"
        }
        return JSON.stringify(o)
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
        objectName: "selectMethodsCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: root.close()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: errorMessage
            objectName: "selectMethodsError"
            x: 20
            y: 6
            width: 400
            visible: false
            text: qsTr("No method is selected") + ls.translatedText
            color: colors.orangepeelColor
            font.family: robotoRegular.name
            font.pixelSize: 17
        }

        ListView {
            id: listView
            objectName: "selectMethodsList"
            x: 20
            y: 36
            width: 400
            height: 144
            clip: true
            spacing: 6
            model: dm.methodLogList
            delegate: MethodCheckRow {
                id: row
                objectName: "exportMethodRow"
                methodName: modelData.methodName
                onToggled: {
                    if (checked)
                        root.insertIntoArr(modelData.id)
                    else
                        root.removeFromArr(modelData.id)
                }
            }
        }

        CustomScrollBar {
            id: scrollBar
            x: 420
            y: listView.y
            width: 34
            height: listView.height
            flickable: listView
            frameHt: 80
            insetHt: 80
            handleheight: listView.contentHeight > listView.height
                          ? 80 * listView.height / listView.contentHeight : 80
        }

        PopupAlternateButton {
            id: cancelButton
            objectName: "selectMethodsCancelButton"
            x: 16
            y: 208
            text: qsTr("Cancel") + ls.translatedText
            onClicked: root.close()
        }

        PopupButton {
            id: exportSelectedBtn
            objectName: "exportSelectedBtn"
            x: 234
            y: 208
            width: 208
            text: root.buttonText
            onClicked: root.startSelected()
        }
    }
}
