import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows
import "../CustomComponent/SharedFunctions.js" as Shared

// How the direct measurement reads: read mode, electrode name, resolution and buffer group (pH)
// or ISE type, significant digits and unit (ISE), stir speed and sample identifiers. The page
// edits the working copy `measurementTemp`; "Save" commits it to `measurement`, stores it and
// restarts the reading.
MainContentBackground {
    id: page
    objectName: "Measure"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Measure") + ls.translatedText

    property string multipleOptionsOrigin: "directMeasure"
    // The row layout in place: 0 pH, 1 Redox, 2 ISE.
    property int typeIndex: 0
    property alias titrationSetupModel: titrationSetupModel
    property alias titrationSetupMenu: rowList.view
    // The user's last sample identifier choice was "Manual".
    property bool sIdMan: false
    property bool isCustom: false
    property int setCustomWidth: 0
    property var dropdownDatasource: setDropdownDatasource()
    property var regExpress: /_/
    property alias saveButton: saveButton
    property alias readModeModel: readModeModel
    property alias stirSpeedModel: stirSpeedModel
    property alias sampleIdModel: sampleIdModel
    property alias iseTypeModel: iseTypeModel
    property alias resolutionModel: resolutionModel
    property alias bufferGroupModel: bufferGroupModel
    property alias significantDigitsModel: significantDigitsModel
    property alias directMeasureUnitsModel: directMeasureUnitsModel

    readonly property string prefixTitle: "Auto-Incremental Prefix"
    // The fields copied between the working copy and the committed settings, in this order.
    readonly property var copiedFields: ["id", "sno", "readMode", "stirSpeed", "sampleId", "sampleIdValue",
        "significantDigits", "directMeasurementUnit", "mV", "scaledValue", "sensorName", "isATC", "temp",
        "stability", "bufferGroup", "resolution", "iseType", "mcreatedAt", "mupdatedAt", "sampleIDAutoInc",
        "sampleIDManual"]

    Component.onCompleted: {
        reIntializeUI()
        if (typeof measurementTemp !== "undefined")
            loadModelData()
    }

    // --- finding rows and options --------------------------------------------------------------
    function indexOfElement(element) {
        var i = MenuRows.indexOf(titrationSetupModel, element)
        return i === -1 ? undefined : i
    }

    // Strict, untranslated: a number is looked up as its text.
    function indexOfElementIn(element, model) {
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).element === element)
                return i
        }
        return undefined
    }

    // A row of the current layout; a title the layout lacks changes nothing, and a value that is
    // not among the options leaves the row without a selection (-1).
    function setLoadIndex(title, index) {
        MenuRows.setRole(titrationSetupModel, title, "loadIndex", index === undefined ? -1 : index)
    }

    function setIndexFor(index, title) {
        console.log("setIndexFor " + title + " at " + indexOfElement(title))
        MenuRows.setRole(titrationSetupModel, title, "isCustom", false)
        setLoadIndex(title, index)
    }

    function setDropdownDatasource() {
        switch (typeIndex) {
        case 0: return [readModeModel, electrodeNamePage, resolutionModel, bufferGroupModel, stirSpeedModel, sampleIdModel]
        case 1: return [readModeModel, electrodeNamePage, stirSpeedModel, sampleIdModel]
        case 2: return [readModeModel, iseTypeModel, electrodeNamePage, significantDigitsModel,
                        directMeasureUnitsModel, stirSpeedModel, sampleIdModel]
        }
        return undefined
    }

    function setMeasureReadModeDropdownOptions() {
        MenuRows.setRole(titrationSetupModel, "Read Mode", "isDropdown", true)
        MenuRows.setRole(titrationSetupModel, "Read Mode", "infoField", false)
    }

    function reIntializeUI() {
        titrationSetupMenu.model = 0
        titrationSetupMenu.model = titrationSetupModel
    }

    // --- working copy and committed settings ---------------------------------------------------
    function copyFields(from, to) {
        for (var i = 0; i < copiedFields.length; ++i)
            to[copiedFields[i]] = from[copiedFields[i]]
    }

    function initTemp() {
        copyFields(measurement, measurementTemp)
    }

    function setSampleId() {
        if (measurementTemp.sampleId === "Auto-Incremental") {
            measurementTemp.sampleIdValue = measurementTemp.sampleIDAutoInc
            measurementTemp.sampleIDManual = ""
        } else if (measurementTemp.sampleId === "Manual") {
            measurementTemp.sampleIdValue = measurementTemp.sampleIDManual
            measurementTemp.sampleIDAutoInc = ""
        } else {
            measurementTemp.sampleIDAutoInc = ""
            measurementTemp.sampleIDManual = ""
            measurementTemp.sampleIdValue = ""
        }
        copyFields(measurementTemp, measurement)
    }

    // Resolution option text: anything but 0.1 and 0.01 reads "0.001".
    function fixedValue() {
        var r = Number(measurementTemp.resolution.toFixed(3))
        if (r === 0.1)
            return "0.1"
        if (r === 0.01)
            return "0.01"
        return "0.001"
    }

    function loadModelData() {
        var r = indexOfElementIn(measurementTemp.readMode, readModeModel)
        var cleared = ["Read Mode", "Resolution", "Stir Speed", "Sample ID", "Buffer Group", "Read Mode"]
        for (var i = 0; i < cleared.length; ++i)
            setLoadIndex(cleared[i], -1)
        setLoadIndex("Read Mode", r)
        MenuRows.setRole(titrationSetupModel, "Electrode Name", "selector", measurementTemp.sensorName)
        updateTitrationSetupModel(r > 0 ? r : 0)
        setLoadIndex("Resolution", indexOfElementIn(measurementTemp.resolution.toFixed(3).replace(/0+$/, ""),
                                                    resolutionModel))
        setLoadIndex("Significant Digits", indexOfElementIn(String(measurementTemp.significantDigits),
                                                            significantDigitsModel))
        setLoadIndex("Stir Speed", indexOfElementIn(measurementTemp.stirSpeed, stirSpeedModel))
        setLoadIndex("Sample ID", indexOfElementIn(measurementTemp.sampleId, sampleIdModel))
        if (measurementTemp.sampleId === "Auto-Incremental") {
            addAutoIncPrefix()
            MenuRows.setRole(titrationSetupModel, prefixTitle, "selector", String(measurementTemp.sampleIDAutoInc))
        } else {
            removeAutoIncPrefix()
        }
        setLoadIndex("Buffer Group", indexOfElementIn(measurementTemp.bufferGroup, bufferGroupModel))
        setLoadIndex("Read Mode", indexOfElementIn(measurementTemp.readMode, readModeModel))
        console.log(titrationSetupModel.get(0).loadIndex)
    }

    function insertRow(anchor, title, source, loadIndex) {
        // (the ion's name, the longest value of the page, takes a wider value part)
        var row = { isDropdown: true, title: title, setCustomWidth: title === "ISE Type" ? 300 : 0 }
        if (loadIndex !== null)
            row.loadIndex = loadIndex === undefined ? -1 : loadIndex
        MenuRows.insertAfter(page, titrationSetupModel, anchor, row, source)
    }

    function insertPhRows() {
        insertRow("Electrode Name", "Resolution", resolutionModel, indexOfElementIn(fixedValue(), resolutionModel))
        insertRow("Resolution", "Buffer Group", bufferGroupModel, null)
    }

    function insertIseRows() {
        insertRow("Read Mode", "ISE Type", iseTypeModel, indexOfElementIn(measurementTemp.iseType, iseTypeModel))
        insertRow("Electrode Name", "Significant Digits", significantDigitsModel,
                  indexOfElementIn(String(measurementTemp.significantDigits), significantDigitsModel))
        insertRow("Significant Digits", "Direct Measure Units", directMeasureUnitsModel,
                  indexOfElementIn(measurementTemp.directMeasurementUnit, directMeasureUnitsModel))
    }

    function removeRows(titles) {
        for (var i = 0; i < titles.length; ++i)
            MenuRows.remove(page, titrationSetupModel, titles[i])
    }

    // Switches the rows from the layout of `typeIndex` to that of `newIndex` (0 pH, 1 Redox,
    // 2 ISE); the prefix row, when there, stays last with its entry.
    function updateTitrationSetupModel(newIndex) {
        if (newIndex === undefined || newIndex < 0 || newIndex > 2)
            return
        var phRows = ["Resolution", "Buffer Group"]
        var iseRows = ["ISE Type", "Significant Digits", "Direct Measure Units"]
        if (typeIndex === 0 && newIndex === 1) {
            removeRows(phRows)
        } else if (typeIndex === 0 && newIndex === 2) {
            removeRows(phRows)
            insertIseRows()
        } else if (typeIndex === 1 && newIndex === 0) {
            insertPhRows()
        } else if (typeIndex === 1 && newIndex === 2) {
            insertIseRows()
        } else if (typeIndex === 2 && newIndex === 0) {
            removeRows(iseRows)
            insertPhRows()
        } else if (typeIndex === 2 && newIndex === 1) {
            removeRows(iseRows)
        }
        typeIndex = newIndex
        var sources = setDropdownDatasource()
        if (prefixStandsAfterSampleId())
            sources.splice(indexOfElement("Sample ID") + 1, 0, titrationSetup25)
        dropdownDatasource = sources
        setLoadIndex("Sample ID", -1)
        setLoadIndex("Sample ID", indexOfElementIn(measurementTemp.sampleId, sampleIdModel))
    }

    // --- the prefix row ------------------------------------------------------------------------
    function prefixStandsAfterSampleId() {
        var s = MenuRows.indexOf(titrationSetupModel, "Sample ID")
        return s !== -1 && s + 1 < titrationSetupModel.count && titrationSetupModel.get(s + 1).title === prefixTitle
    }

    // The prefix row directly after "Sample ID", its entry the sample-identifier page: put there
    // when missing, its entry set again when the row is already in place.
    function addAutoIncPrefix() {
        if (!prefixStandsAfterSampleId())
            MenuRows.remove(page, titrationSetupModel, prefixTitle)
        MenuRows.insertAfter(page, titrationSetupModel, "Sample ID",
                             { isDropdown: false, title: prefixTitle }, titrationSetup25)
    }

    function removeAutoIncPrefix() {
        MenuRows.remove(page, titrationSetupModel, prefixTitle)
    }

    // Makes the "Sample ID" row and its delegate anew, in place.
    function reAddingNonUpdatingFields() {
        var i = MenuRows.indexOf(titrationSetupModel, "Sample ID")
        if (i === -1)
            return
        MenuRows.removeAt(page, titrationSetupModel, i)
        MenuRows.insertAt(page, titrationSetupModel, i, { isDropdown: true, selector: "", title: "Sample ID" },
                          sampleIdModel)
    }

    // --- choices -------------------------------------------------------------------------------
    function setMultipleOptions(selectedIndex, title) {
        console.log("Called title: " + title + " index " + selectedIndex)
        if (title === "Stir Speed") {
            measurementTemp.stirSpeed = stirSpeedModel.get(selectedIndex).element
            dm.qmlStirSpeed = Shared.stirSpeedStep(measurementTemp.stirSpeed)
            setIndexFor(selectedIndex, title)
        } else if (title === "ISE Type") {
            measurementTemp.iseType = iseTypeModel.get(selectedIndex).element
            setIndexFor(selectedIndex, title)
        } else if (title === "Direct Measure Units") {
            measurementTemp.directMeasurementUnit = directMeasureUnitsModel.get(selectedIndex).element
            setIndexFor(selectedIndex, title)
        }
    }

    // The defaults of a read mode, written into the working copy.
    function resetForReadMode(mode) {
        var t = measurementTemp
        if (mode == "pH") {
            t.directMeasurementUnit = "pH"
            t.iseType = ""
            t.sensorName = ""
            t.resolution = 0.001
            t.bufferGroup = "USA"
            t.stirSpeed = "Medium"
            t.sampleId = "None"
        } else if (mode == "Redox") {
            t.directMeasurementUnit = "RmV"
            t.iseType = ""
            t.sensorName = ""
            t.sampleId = "None"
            t.stirSpeed = "Medium"
        } else {
            t.directMeasurementUnit = "ppm"
            t.iseType = "Ammonia (NH3)"
            t.sensorName = ""
            t.significantDigits = 4
            t.stirSpeed = "Medium"
            t.sampleId = "None"
        }
        t.sampleIDAutoInc = ""
        t.sampleIDManual = ""
        t.sampleIdValue = ""
    }

    function selectOption(title, itemIndex, itemString) {
        if (title === "Sample ID") {
            if (itemIndex == 0) {
                measurementTemp.sampleId = itemString
                console.log("itemString " + itemString)
                measurement.sampleIdValue = ""
                sIdMan = false
            } else if (itemIndex == 1) {
                sIdMan = false
                measurementTemp.sampleId = "Auto-Incremental"
                titrationSetup25.setManual(false)
                addAutoIncPrefix()
                reAddingNonUpdatingFields()
            } else if (itemIndex == 2) {
                sIdMan = true
                measurement.sampleId = "Manual"
                measurementTemp.sampleId = "Manual"
                measurementTemp.sampleIdValue = ""
                measurement.sampleIdValue = ""
                titrationSetup25.setManual(true)
                reAddingNonUpdatingFields()
            }
        } else if (title === "Read Mode") {
            updateTitrationSetupModel(itemIndex)
            measurementTemp.readMode = itemString
            resetForReadMode(itemString)
            // The ion rows show the defaults just written, not the values before the reset.
            setIndexFor(indexOfElementIn(measurementTemp.iseType, iseTypeModel), "ISE Type")
            setIndexFor(indexOfElementIn(measurementTemp.directMeasurementUnit, directMeasureUnitsModel),
                        "Direct Measure Units")
            dm.qmlStirSpeed = 3
            electrodeCalibrationProcessStack.resetmeasureByElectrodeType()
        } else if (title === "Resolution") {
            measurementTemp.resolution = Number(itemString)
        } else if (title === "Buffer Group") {
            measurementTemp.bufferGroup = itemString
        } else if (title === "Significant Digits") {
            measurementTemp.significantDigits = itemIndex + 1
        }
        console.log("Model item count : " + titrationSetupModel.count)
        loadModelData()
    }

    function openMultipleOptions(title, selectedIndex) {
        var lists = { "Stir Speed": stirSpeedModel, "ISE Type": iseTypeModel, "Direct Measure Units": directMeasureUnitsModel }
        if (!lists.hasOwnProperty(title))
            return
        multipleOptionsPage.setMultipleOptions(selectedIndex, lists[title], title, multipleOptionsOrigin)
        measureStack.push(multipleOptionsPage)
        if (title === "Direct Measure Units")
            console.log(measurement.directMeasurementUnit + "=========================" + measurementTemp.directMeasurementUnit)
    }

    function pressRow(title) {
        if (title === "Electrode Name") {
            electrodeNamePage.errorMessageVisibility.visible = false
            electrodeNamePage.warningImageVisibility.visible = false
            electrodeNamePage.textRectangleBorder.border.color = colors.transparentColor
            electrodeNamePage.textInputLastValue = measurementTemp.sensorName
            electrodeNamePage.electrodename = measurementTemp.sensorName
        } else if (title === prefixTitle) {
            sIdMan = false
            measurementTemp.sampleId = "Auto-Incremental"
            titrationSetup25.setManual(false)
            titrationSetup25.rectBorder.border.color = colors.deepazureColor
            titrationSetup25.errorMessageVisible()
            var prefix = String(measurementTemp.sampleIDAutoInc)
            if (regExpress.test(prefix))
                prefix = prefix.substring(0, prefix.length - 4)
            titrationSetup25.textInputLastValue = prefix
            titrationSetup25.sampleId = prefix
            measure01.isAutoIncremented = false
        }
    }

    function save() {
        setSampleId()
        measurement.setMeasurementValues(measurement)
        mc.qmlStartMeasure()
        currentStack.pop()
    }

    // --- option lists and rows -----------------------------------------------------------------
    ListModel {
        id: readModeModel
        ListElement { element: "pH" }
        ListElement { element: "Redox" }
        ListElement { element: "ISE" }
    }
    StirSpeedOptions { id: stirSpeedModel }
    SampleIdOptions { id: sampleIdModel }
    IseTypeOptions { id: iseTypeModel }
    ResolutionOptions { id: resolutionModel }
    BufferGroupOptions { id: bufferGroupModel }
    ListModel {
        id: significantDigitsModel
        ListElement { element: "1" }
        ListElement { element: "2" }
        ListElement { element: "3" }
        ListElement { element: "4" }
    }
    ListModel {
        id: directMeasureUnitsModel
        ListElement { element: "ppm" }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Molar") }
        ListElement { element: "mg/L" }
        ListElement { element: "%" }
        ListElement { element: "ppb" }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "None") }
    }

    ListModel {
        id: titrationSetupModel
        // (setCustomWidth: 0, the rows' default value part; the role is named here so that the
        // list's rows read it)
        ListElement { title: "Read Mode"; isDropdown: false; loadIndex: 0; selector: ""; infoField: false; isCustom: false; setCustomWidth: 0 }
        ListElement { title: "Electrode Name"; isDropdown: false; loadIndex: 0; selector: ""; infoField: false; isCustom: false }
        ListElement { title: "Resolution"; isDropdown: true; loadIndex: 0; selector: ""; infoField: false; isCustom: false }
        ListElement { title: "Buffer Group"; isDropdown: true; loadIndex: 0; selector: ""; infoField: false; isCustom: false }
        ListElement { title: "Stir Speed"; isDropdown: true; loadIndex: 0; selector: ""; infoField: false; isCustom: false }
        ListElement { title: "Sample ID"; isDropdown: true; loadIndex: 0; selector: ""; infoField: false; isCustom: false }
    }

    SetupRowList {
        id: rowList
        menu: page
        model: titrationSetupModel
        rowName: "measureRow"
        rowCustomWidth: page.setCustomWidth === 0 ? 240 : page.setCustomWidth
        separatorShown: false
        onRowItemSelected: page.selectOption(title, itemIndex, itemString)
        onRowPressed: page.pressRow(title)
        onRowOptionsRequested: page.openMultipleOptions(title, selectedIndex)
    }

    InteriorSettingsBlueButton {
        id: saveButton
        objectName: "measureSetupSave"
        x: 160
        y: 400
        height: 60
        text: qsTr("Save") + ls.translatedText
        onClicked: page.save()
    }
}
