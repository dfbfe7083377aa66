import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/SelectionSlots.js" as SelectionSlots
import "InstallOutcome.js" as InstallOutcome

// The timed bar before an installation: when it is full the chosen methods are stored, then
// the outcome is shown. Cancel before that stores nothing.
PopupBackground {
    id: popup
    objectName: "InstallProgressPopUp"
    visible: false
    title: qsTr("Install in Progress") + ls.translatedText

    property alias cancelButton: cancelButton
    property alias progressBar: progressBar
    // The ten slots handed over by the choice.
    property var list: []
    // Whether the last installation stored every chosen method.
    property bool installedAll: false
    // What the last installation stored and what not, as method.installEntries tells it.
    property var outcome: ({ stored: [], renamed: [], notStored: [] })

    function startTimer() {
        progressBar.value = 0
        simpletimer.start()
    }

    // Stores the chosen entries; true when each of them was stored.
    function databaseProcess() {
        var wanted = SelectionSlots.chosen(list).length
        outcome = method.installEntries(list)
        console.log("Methods installed:", outcome.stored.length, "of", wanted)
        installedAll = wanted > 0 && outcome.stored.length === wanted
        return installedAll
    }

    function tick() {
        if (progressBar.value === 100) {
            databaseProcess()
            simpletimer.stop()
            hidePopup()
            dbTimer.start()
        }
        if (progressBar.value < progressBar.maximumValue)
            progressBar.value = progressBar.value + 1
        else
            progressBar.value = progressBar.minimumValue
    }

    function cancel() {
        simpletimer.stop()
        hidePopup()
    }

    function report() {
        dbTimer.stop()
        var fromHome = currentStack === titrationStack
        if (!fromHome)
            titration21.populateModel()
        if (!installedAll || fromHome) {
            installationCompletePopUp.showOutcome(outcome)
            showPopup(installationCompletePopUp)
        } else {
            // Begun in the method library: how many were stored, and under which new names.
            var told = InstallOutcome.countText(outcome.stored.length)
            var renamed = InstallOutcome.renamedText(outcome.renamed, 2)
            exportImportErrorPopUp.showMessage(qsTr("Import"), renamed !== "" ? told + "\n" + renamed : told)
            showPopup(exportImportErrorPopUp)
        }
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
        objectName: "installProgressCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: popup.cancel()
    }

    Rectangle {
        id: rectangle1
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
            text: qsTr("Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            wrapMode: Text.WordWrap
        }

        PopupAlternateButton {
            id: cancelButton
            objectName: "installProgressCancelButton"
            x: 120
            y: 208
            width: 220
            text: qsTr("Cancel") + ls.translatedText
            onClicked: popup.cancel()
        }
    }

    TransferProgressBar {
        id: progressBar
        objectName: "installProgressBar"
        x: 125
        y: 276
        value: 0.5
    }

    Timer {
        id: simpletimer
        interval: 20
        repeat: true
        onTriggered: popup.tick()
    }

    Timer {
        id: dbTimer
        interval: 500
        repeat: false
        onTriggered: popup.report()
    }
}
