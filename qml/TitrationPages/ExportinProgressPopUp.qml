import QtQuick 2.9
import "../Background"
import "../CustomComponent"

// The timed bar of a method export: when it is full the reports of the chosen methods are
// written, then the outcome is shown. Nothing is written before, so a cancel leaves the stick
// as it was.
PopupBackground {
    id: popup
    objectName: "ExportinProgressPopUp"
    visible: false
    title: qsTr("Export in Progress") + ls.translatedText

    property var methodlist: []
    property int dynamicTimer: 25
    property int count: 0
    property alias progressBar: progressBar
    property alias mouseArea: mouseArea
    // Whether the last run wrote every chosen report.
    property bool exportedAll: false
    // Why the first report of the last run that failed did not reach the stick (the back end's
    // English sentence); empty when none failed, or the stick was not there.
    property string failure: ""
    // The reports are being written (the stick's mount asked for): no cancel, no second run.
    property bool writing: false

    function startTimer() {
        console.log("ExportinProgressPopUp.startTimer")
        if (writing)
            return
        progressBar.value = 0
        simpletimer.start()
    }

    // The report of each chosen method, in slot order; true when every chosen method had its
    // report written (or printed).
    function processList() {
        var list = dm.methodLogList
        failure = ""
        var chosen = 0
        var done = 0
        var failed = 0
        for (var s = 0; s < 10; ++s) {
            var slot = methodlist[s]
            if (slot === 0)
                continue
            if (slot !== undefined)
                ++chosen
            var written = false
            for (var i = 0; i < list.length; ++i) {
                console.log("updated progress")
                var entry = list[i]
                if (entry.id != slot)
                    continue
                console.log(JSON.stringify(entry.electrodeSetupModel))
                var ok = false
                if (typeof reportController !== "undefined") {
                    ok = reportController.methodTextReport(
                                slot, JSON.stringify(entry.electrodeSetupModel),
                                JSON.stringify(entry.titrantSetupModel), JSON.stringify(entry.titrationSetupModel),
                                JSON.stringify(setup),
                                selectExportMethodsPopup.createObjectForPdf(entry.electrodeSetupModel, entry.titrantSetupModel,
                                                                            entry.titrationSetupModel, entry),
                                typeof reportValuesPage.getMethodTextObject === "function"
                                    ? reportValuesPage.getMethodTextObject() : "{}",
                                entry.mupdatedAt, entry.methodName) === true
                }
                if (ok) {
                    written = true
                } else {
                    ++failed
                    if (failure === "" && typeof rm !== "undefined")
                        failure = rm.transferFailure
                }
            }
            if (written)
                ++done
        }
        return chosen > 0 && done === chosen && failed === 0
    }

    // The reports are written once the stick is mounted (rm.withStick), the popup shown with its
    // bar full meanwhile and its cancel taking no tap; a receipt needs no stick.
    function writeReports() {
        writing = true
        var toStick = typeof reportController === "undefined" || reportController.isCSV === true
        if (toStick && typeof rm !== "undefined")
            rm.withStick(popup, function () { showOutcome(processList()) })
        else
            showOutcome(processList())
    }

    function showOutcome(all) {
        writing = false
        exportedAll = all
        dm.exportCompleted()
        hideSinglePopup(popup)
        if (exportedAll) {
            showPopup(exportCompletePopUp)
            return
        }
        if (failure !== "")
            exportImportErrorPopUp.showFailure(failure)
        else
            exportImportErrorPopUp.changeText(5)
        showPopup(exportImportErrorPopUp)
    }

    function tick() {
        if (progressBar.value === 100) {
            simpletimer.stop()
            dynamicTimer = 25
            writeReports()
        }
        if (progressBar.value < progressBar.maximumValue)
            progressBar.value = progressBar.value + 1
        else
            progressBar.value = progressBar.minimumValue
        count = count + 1
        if (count === 4) {
            dynamicTimer = dynamicTimer - 1
            count = 0
        }
    }

    // Nothing has been written before the bar is full, so there is nothing to take back.
    function cancel() {
        if (writing)
            return
        hidePopup()
        simpletimer.stop()
        hideSinglePopup(popup)
        dynamicTimer = 25
    }

    MouseArea {
        id: mouseArea
        objectName: "exportProgressCancelArea"
        x: 490
        y: 73
        width: 60
        height: 60
        enabled: !popup.writing
        onClicked: popup.cancel()
    }

    Rectangle {
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: text1
            x: 35
            y: 20
            width: 390
            height: 90
            text: qsTr("Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            wrapMode: Text.WordWrap
        }

        Text {
            id: text2
            objectName: "exportCountdown"
            x: 35
            y: 180
            width: 390
            text: "00.00." + popup.dynamicTimer + qsTr(" remaining") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
        }
    }

    TransferProgressBar {
        id: progressBar
        objectName: "exportProgressBar"
        x: 125
        y: 276
    }

    Timer {
        id: simpletimer
        objectName: "exportProgressTimer"
        interval: 100
        repeat: true
        onTriggered: popup.tick()
    }
}
