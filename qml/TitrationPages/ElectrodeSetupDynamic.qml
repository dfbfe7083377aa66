import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows

// The electrode part of the current method: electrode type, ISE type, name, resolution and
// buffer group, as rows that follow the electrode type. The same page serves the electrode
// calibration process (this file's instances in the calibration stack: "Calibrate Electrode",
// or "Save" with `onlySetup`) and, with `titrationStep`, step 1 of a new titration (Titration04,
// "Next: Setup Titrant"). The page keeps no electrode values: `electrode` is the only store.
MainContentBackground {
    id: page
    objectName: "Setup Electrode"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Setup Electrode | 1 of 3") + ls.translatedText
    imageAvilable: true
    imageSource: paths.electrodeLarge
    // The header is longer than the frame's default label: the image follows its end.
    headerLabel.width: headerLabel.implicitWidth

    // The titration-step variant (Titration04) instead of the calibration-process variant.
    property bool titrationStep: false
    property bool onlySetup: false
    // The electrode type when the process stack opened the page.
    property string currentElectrodeType: ""
    property string multipleOptionsOrigin: titrationStep ? "electrode" : "electrodeDynamic"
    // The electrode type whose rows the list holds now (position in electrodeTypeModel).
    property int typeIndex: 0
    property alias electrodeSetupModel: electrodeSetupModel
    property var dropdownDatasource: setDropdownDatasource()
    property alias nextStepButton: nextStepButton
    property alias electrodeSetupMenu: rowList.view
    property alias dbTimer: dbTimer
    property alias electrodeTypeModel: electrodeTypeModel
    property alias iseTypeModel: iseTypeModel
    property alias resolutionModel: resolutionModel
    property alias bufferGroupModel: bufferGroupModel

    readonly property string logName: titrationStep ? "Titration04" : "ElectrodeSetupDynamic"
    readonly property bool hasContext: typeof electrode !== "undefined" && typeof titrant !== "undefined"
                                       && typeof titration !== "undefined"

    Component.onCompleted: {
        reIntializeUI()
        if (hasContext)
            loadModelData()
    }

    // --- rows -----------------------------------------------------------------------------------
    function indexOfElement(element) {
        var i = MenuRows.indexOf(electrodeSetupModel, element)
        return i === -1 ? undefined : i
    }

    // A position in an option list, -1 (no selection) for a value that is not among the options.
    function optionIndex(element, model) {
        var i = indexOfElementIn(element, model)
        return i === undefined ? -1 : i
    }

    function setIndexFor(index, title) {
        MenuRows.choose(electrodeSetupModel, title, index === undefined ? -1 : index)
    }

    function setDropdownDatasource() {
        switch (typeIndex) {
        case 0: return [electrodeTypeModel, electrodeNamePage, resolutionModel, bufferGroupModel]
        case 1: return [electrodeTypeModel, electrodeNamePage]
        case 2:
        case 3: return [electrodeTypeModel, iseTypeModel, electrodeNamePage]
        }
        return undefined
    }

    function setElectrodeTypeModel() {
        MenuRows.setRole(electrodeSetupModel, "Electrode Type", "isDropdown", true)
        MenuRows.setRole(electrodeSetupModel, "Electrode Type", "infoField", false)
    }

    function reIntializeUI() {
        electrodeSetupMenu.model = 0
        electrodeSetupMenu.model = electrodeSetupModel
        setElectrodeTypeModel()
    }

    function resolutionText(value) {
        return value.toFixed(titrant.checkDecimal(value))
    }

    function insertResolutionRows() {
        MenuRows.insertAfter(page, electrodeSetupModel, "Electrode Name",
                             { isDropdown: true, title: "Resolution" }, resolutionModel)
        setIndexFor(optionIndex(resolutionText(electrode.resolution), resolutionModel), "Resolution")
        MenuRows.insertAfter(page, electrodeSetupModel, "Resolution",
                             { isDropdown: true, title: "Buffer Group" }, bufferGroupModel)
    }

    function removeResolutionRows() {
        MenuRows.remove(page, electrodeSetupModel, "Resolution")
        MenuRows.remove(page, electrodeSetupModel, "Buffer Group")
    }

    // (the ion's name, the longest value of the page, takes a wider value part)
    function insertIseTypeRow() {
        MenuRows.insertAfter(page, electrodeSetupModel, "Electrode Type",
                             { isDropdown: true, title: "ISE Type", setCustomWidth: 300 }, iseTypeModel)
    }

    // Brings the rows from the layout of `typeIndex` to that of `newIndex`. An index that names
    // no electrode type changes nothing.
    function updateElectrodeModel(newIndex) {
        if (newIndex === undefined || newIndex < 0 || newIndex > 3)
            return
        var from = typeIndex
        var ise = function (i) { return i === 2 || i === 3 }
        if (from === 0 && newIndex === 1) {
            removeResolutionRows()
        } else if (from === 0 && ise(newIndex)) {
            removeResolutionRows()
            insertIseTypeRow()
        } else if (from === 1 && newIndex === 0) {
            insertResolutionRows()
        } else if (from === 1 && ise(newIndex)) {
            insertIseTypeRow()
        } else if (ise(from) && newIndex === 0) {
            MenuRows.remove(page, electrodeSetupModel, "ISE Type")
            insertResolutionRows()
        } else if (ise(from) && newIndex === 1) {
            MenuRows.remove(page, electrodeSetupModel, "ISE Type")
        }
        typeIndex = newIndex
        dropdownDatasource = setDropdownDatasource()
        titration05.electrodeType = electrodeTypeModel.get(typeIndex).element
    }

    // Resolution option text of the process variant: anything but 0.1 and 0.01 reads "0.001".
    function fixedValue() {
        var r = Number(electrode.resolution.toFixed(3))
        if (r === 0.1)
            return "0.1"
        if (r === 0.01)
            return "0.01"
        return "0.001"
    }

    function loadModelData() {
        console.log(logName + " :: Electrode Type loaded from model in : " + electrode.electrodeType)
        var type = indexOfElementIn(electrode.electrodeType, electrodeTypeModel)
        if (titrationStep)
            console.log("Titration04 :: combo index : " + type)
        setIndexFor(type, "Electrode Type")
        if (titrationStep)
            console.log(electrode.electrodeName)
        MenuRows.setRole(electrodeSetupModel, "Electrode Name", "selector", electrode.electrodeName)
        if (!titrationStep)
            electrodeNamePage.textInputLastValue = electrode.electrodeName
        updateElectrodeModel(type)
        if (electrode.electrodeType === "pH") {
            var r = titrationStep ? resolutionText(electrode.resolution) : fixedValue()
            setIndexFor(optionIndex(r, resolutionModel), "Resolution")
            setIndexFor(optionIndex(electrode.bufferGroup, bufferGroupModel), "Buffer Group")
        } else if (electrode.electrodeType === "ISE-Titration" || electrode.electrodeType === "ISE-MKA") {
            setIndexFor(optionIndex(electrode.iseType, iseTypeModel), "ISE Type")
        }
    }

    function markChanged() {
        if (!titrationStep)
            electrodeChanged()
    }

    function claimProcess() {
        processIndex = titrationStep ? -2 : 2
    }

    function selectOption(title, itemIndex, itemString) {
        claimProcess()
        if (title === "Electrode Type") {
            updateElectrodeModel(itemIndex)
            if (electrode.electrodeType !== itemString) {
                electrode.electrodeType = itemString
                electrode.resetElectrodeValues()
                titrant.resetTitrantValues(electrode.electrodeType)
                titration.resetTitrationValues()
                if (titrationStep)
                    titration06.reInitializeUI()
                setEndPointUnits()
                loadModelData()
            }
            markChanged()
            setObjectName(itemIndex)
        } else if (title === "Resolution") {
            electrode.resolution = parseFloat(itemString)
            markChanged()
        } else if (title === "Buffer Group") {
            electrode.bufferGroup = itemString
            markChanged()
        }
    }

    function openMultipleOptions(title, selectedIndex) {
        claimProcess()
        if (title !== "ISE Type")
            return
        multipleOptionsPage.setMultipleOptions(selectedIndex, iseTypeModel, "ISE Type", multipleOptionsOrigin)
        currentStack.push(multipleOptionsPage)
    }

    function setMultipleOptions(index, title) {
        console.log("setMultipleOptions - " + title)
        if (title !== "ISE Type")
            return
        setIndexFor(index, "ISE Type")
        electrode.iseType = iseTypeModel.get(index).element
        markChanged()
    }

    function pressRow(title) {
        claimProcess()
        if (title !== "Electrode Name")
            return
        electrodeNamePage.errorMessageVisibility.visible = false
        electrodeNamePage.warningImageVisibility.visible = false
        electrodeNamePage.textRectangleBorder.border.color = colors.transparentColor
        electrodeNamePage.textInputLastValue = electrode.electrodeName
        electrodeNamePage.electrodename = electrode.electrodeName
    }

    function setObjectName(index) {
        if (index === 0 || index === 1 || index === 2) {
            titrationSetup08.objectName = "Result Units(F*Consumption mmol)"
            titrationSetup08.hasInfo = true
        } else if (index === 3) {
            titrationSetup08.hasInfo = false
        }
    }

    // --- titrant name defaults after a change of electrode type ----------------------------------
    function setTitrantNameDefault() {
        if (currentElectrodeType === "ISE-MKA") {
            if (electrode.electrodeType === "pH" || electrode.electrodeType === "Redox"
                    || electrode.electrodeType === "ISE-Titration")
                titrant.titrantName = "NaOH"
        } else if (electrode.electrodeType === "ISE-MKA") {
            titrant.titrantName = "Ammonia (NH3)"
        }
    }

    function setMkaTitrantNameDefault() {
        if (electrode.electrodeType === "ISE-MKA" && titrant.titrantName === "NaOH")
            titrant.titrantName = "Ammonia (NH3)"
    }

    // --- the action button -------------------------------------------------------------------
    function saveAction() {
        console.log("Save Called with electrode type : " + electrode.electrodeType)
        dynamicLoader.loadSuccessPopUp(qsTr("Method Updated"),
                                       method.methodName + qsTr(" - has been saved with your new settings."), "")
        if (currentStack == methodStack) {
            electrode.setElectrodeSetupValues()
            methodPrecheck.changeHeaderButtonText()
            setEndPointUnits()
            setTitrantNameDefault()
            titrant.setTitrantSetupValues(electrode.electrodeType, false)
            titration.setTitrationSetupValues(electrode.electrodeType)
        }
        currentStack.pop()
        processIndex = -1
    }

    function calibrateElectrode() {
        dbTimer.start()
        electrode.setElectrodeSetupValues()
        method.calibratedElectrodeName = electrode.electrodeName
        dm.deviceMode = "Calibration"
        dm.isCalibrationFromMeasurement = false
        dm.initiateCalibrationModelFromTitration()
        dynamicLoader.loadElectrodeCalibration()
        mc.qmlStartCalibration()
        calibrationSuccessPopop.fromHomeCalibrationButton = true
    }

    function nextAction() {
        setElectrodeTypeModel()
        electrode.setElectrodeSetupValues()
        setMkaTitrantNameDefault()
        setEndPointUnits()
        titrationPreCheck.changeHeaderButtonText()
        var type = electrode.electrodeType
        var next = null
        if (type === "pH" || type === "Redox" || type === "ISE-Titration")
            next = titration05
        else if (type === "ISE-MKA")
            next = titrantSetupMka
        if (next === null)
            return
        next.loadModelData()
        if (currentStack == titrationStack)
            titrationStack.push(next)
        else
            methodStack.push(next)
    }

    function action() {
        if (titrationStep)
            nextAction()
        else if (onlySetup)
            saveAction()
        else
            calibrateElectrode()
    }

    // Stores the titrant and titration setups once the calibration has started.
    Timer {
        id: dbTimer
        interval: 500
        repeat: false
        running: false
        onTriggered: {
            titrant.setTitrantSetupValues(electrode.electrodeType, false)
            titration.setTitrationSetupValues(electrode.electrodeType)
            stop()
        }
    }

    // --- option lists and rows -----------------------------------------------------------------
    ListModel {
        id: electrodeTypeModel
        ListElement { element: "pH" }
        ListElement { element: "Redox" }
        ListElement { element: "ISE-Titration" }
        ListElement { element: "ISE-MKA" }
    }
    IseTypeOptions { id: iseTypeModel }
    ResolutionOptions { id: resolutionModel }
    BufferGroupOptions { id: bufferGroupModel }

    ListModel {
        id: electrodeSetupModel
        // (setCustomWidth: 0, the rows' default value part; the role is named here so that the
        // list's rows read it)
        ListElement { title: "Electrode Type"; isDropdown: false; infoField: true; loadIndex: 0; selector: ""; isCustom: false; setCustomWidth: 0 }
        ListElement { title: "Electrode Name"; isDropdown: false; infoField: false; loadIndex: 0; selector: ""; isCustom: false }
        ListElement { title: "Resolution"; isDropdown: true; infoField: false; loadIndex: 0; selector: ""; isCustom: false }
        ListElement { title: "Buffer Group"; isDropdown: true; infoField: false; loadIndex: 0; selector: ""; isCustom: false }
    }

    SetupRowList {
        id: rowList
        menu: page
        model: electrodeSetupModel
        listY: 128
        scrollBarY: 152
        rowName: "electrodeRow"
        clipRows: false
        onRowItemSelected: page.selectOption(title, itemIndex, itemString)
        onRowPressed: page.pressRow(title)
        onRowOptionsRequested: page.openMultipleOptions(title, selectedIndex)
    }

    InteriorSettingsBlueButton {
        id: nextStepButton
        objectName: "electrodeSetupButton"
        x: 160
        y: 400
        height: 60
        visible: true
        text: (titrationStep ? qsTr("Next: Setup Titrant") : onlySetup ? qsTr("Save") : qsTr("Calibrate Electrode"))
              + ls.translatedText
        onClicked: page.action()
    }
}
