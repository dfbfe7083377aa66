import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The six user-defined process-control values of a known-addition titration, each row showing
// the stored value; a row opens the value page for its parameter. The values are stored there;
// "Save" only goes back to the setup menu.
MainContentBackground {
    id: mainContentBackground
    objectName: "MKA User Defined Process Control"
    visible: false
    hasInfo: false
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("MKA User Defined Process Control") + ls.translatedText

    property alias electrodeSetupModel: electrodeSetupModel
    property alias electrodeSetupMenu: electrodeSetupMenu
    property alias saveButton: saveButton
    // Counts the titration setup's change signals, so that the rows read the model again.
    property int modelRevision: 0
    // The titration setup of the current method (none while the back end is not there yet).
    readonly property var setupModel: typeof titration !== "undefined" ? titration : null

    // Page state, heading key and heading of each row's value page. The heading key is the
    // untranslated heading, so that the page's help is found in every language.
    readonly property var rowStates: ["Constant Increment", "Measurement Stability", "Tmin", "Tmax", "dVmin", "dVmax"]
    readonly property var rowKeys: ["Constant Increment", "Measurement Stability", "Minimum Response Time tmin",
        "Maximum Response Time tmax", "Minimum Dose ΔVmin", "Maximum Dose ΔVmax"]

    function rowHeader(index) {
        switch (index) {
        case 0: return qsTr("Constant Increment") + ls.translatedText
        case 1: return qsTr("Measurement Stability") + ls.translatedText
        case 2: return qsTr("Minimum Response Time tmin") + ls.translatedText
        case 3: return qsTr("Maximum Response Time tmax") + ls.translatedText
        case 4: return qsTr("Minimum Dose") + ls.translatedText + " ΔVmin"
        }
        return qsTr("Maximum Dose") + ls.translatedText + " ΔVmax"
    }

    function getMKAUserDefinedValues(index) {
        if (!setupModel)
            return undefined
        if (index === 0)
            return Number(setupModel.mkaProcessControlConstant).toFixed(1)
        if (index === 1)
            return Number(setupModel.mkaProcessControlMeasurement).toFixed(1)
        if (index === 2)
            return setupModel.tMin
        if (index === 3)
            return setupModel.tMax
        if (index === 4)
            return Number(setupModel.deltaVmin).toFixed(3)
        if (index === 5)
            return Number(setupModel.deltaVmax).toFixed(3)
        return undefined
    }

    function updateList(index, value) {
        electrodeSetupModel.setProperty(index, "selector", value)
    }

    // Prepares the value page for the row pressed; the row pushes it afterwards.
    function prepareValuePage(index) {
        var row = (index >= 0 && index <= 4) ? index : 5
        mkaProcessControl.errorMessageVisibility = false
        mkaProcessControl.contentIndex = index
        mkaProcessControl.state = rowStates[row]
        mkaProcessControl.constantHeader = rowHeader(row)
        mkaProcessControl.objectName = rowKeys[row]
        mkaProcessControl.showModelValue()
    }

    Connections {
        target: mainContentBackground.setupModel
        function onValueChanged() { mainContentBackground.modelRevision += 1 }
    }

    ListModel {
        id: electrodeSetupModel
        ListElement { title: "Constant Increment"; selector: 18 }
        ListElement { title: "Measurement Stability"; selector: 3 }
        ListElement { title: "Tmin"; selector: 2 }
        ListElement { title: "Tmax"; selector: 10 }
        ListElement { title: "ΔVmin"; selector: 0.02 }
        ListElement { title: "ΔVmax"; selector: 0.5 }
    }

    ListView {
        id: electrodeSetupMenu
        x: 32
        y: 128
        width: 440
        height: 253
        spacing: 8
        clip: true
        model: electrodeSetupModel
        delegate: DropdownComboButton {
            width: 440
            height: 70
            titleLabel: title
            detailText: {
                mainContentBackground.modelRevision
                var value = selector != 0 ? mainContentBackground.getMKAUserDefinedValues(index) : undefined
                return value !== undefined ? String(value) : ""
            }
            setIndex: 0
            dropdown: false
            isInfo: false
            pushTo: mkaProcessControl
            onButtonPressed: mainContentBackground.prepareValuePage(index)
        }
    }

    Rectangle {
        x: 32
        y: 379
        width: 440
        height: 2
        color: colors.spindleColor
        visible: scrollBar.visible
    }

    CustomScrollBar {
        id: scrollBar
        x: electrodeSetupMenu.x + electrodeSetupMenu.width + 20
        y: 152
        width: 34
        height: 229
        flickable: electrodeSetupMenu
    }

    PopupButton {
        id: saveButton
        width: 200
        height: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: mainWindow.currentStack.pop()
    }
}
