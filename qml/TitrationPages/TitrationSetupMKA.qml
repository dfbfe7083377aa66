import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows
import "../CustomComponent/NumberFormat.js" as NumberFormat

// Titration setup of a multiple-known-addition method, the last of its three setup steps: a list
// of setting rows filled from the method's titration setup. Rows that only some methods need come
// and go below their anchor row in the order they were inserted. The same page serves as the
// setup step of the titration process (TitrationSetupMkaDynamic sets `dynamic`): that step
// reports back through the process stack, marks the process as in progress and saves or runs
// without the checks of this page.
MainContentBackground {
    id: mainContentBackground1
    objectName: "MKA-Setup Titration"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Setup Titration | 3 of 3") + ls.translatedText
    imageAvilable: true
    imageSource: paths.largeTitration
    hasInfo: true
    // The header picture stands after the whole header text.
    headerLabel.width: headerLabel.implicitWidth

    // The process-step form of the page (set by TitrationSetupMkaDynamic).
    property bool dynamic: false
    // Process step only: the setup-only instance (saves and closes the process).
    property bool onlySetup: false
    property string multipleOptionsOrigin: "mkaTitration"
    property alias titrationSetupModel: titrationSetupModel
    property int count: 0
    property int resultUnitIndex: 0
    property var dropdownDatasource: [titrationNameConcentrationModel, resultUnitsModel, sampleAmountModel,
        totalSolutionVolume, titrationSetup21, blankRequiredModel, mkaProcessControlModel, precisionLevel,
        titrationSetup23, stirSpeedModel, sampleIdModel]
    property string sampleAmountUnit: "mL"
    property alias titrationSetupMenu: rowList.view
    property alias nextButton: nextButton
    readonly property string componentName: dynamic ? "TitrationSetupMkaDynamic" : "TitrationSetupMKA"

    // Result units that need no molecular weight (the result is molar): no "Sample Mol. Wt." row.
    readonly property var molarUnits: ["M", "mM", "oz/gal"]
    readonly property var regularSampleKinds: ["Fixed Volume", "Fixed Weight", "Variable Weight"]

    // --- dependent rows ------------------------------------------------------------------------
    function rowOf(title, values) {
        return MenuRows.row(title, values)
    }

    // Inserts `row` directly below `anchor` unless a row of that title is already in the menu.
    function insertBelow(anchor, row, source) {
        if (isElementPresent(row.title))
            return
        MenuRows.insertAfter(mainContentBackground1, titrationSetupModel, anchor, row, source)
    }

    function removeRow(title) {
        MenuRows.remove(mainContentBackground1, titrationSetupModel, title)
    }

    function setRow(title, role, value) {
        MenuRows.setRole(titrationSetupModel, title, role, value)
    }

    function addMolecularWeight() {
        insertBelow("Result Units", rowOf("Sample Mol. Wt.",
                    { selector: NumberFormat.shortForm(titration.sampleMolecularWeight, 3) + " g/Mol" }), titrationSetup17)
    }

    function removeMolecularWeight() {
        removeRow("Sample Mol. Wt.")
    }

    function addServingSize() {
        insertBelow("Result Units", rowOf("Serving Size",
                    { selector: NumberFormat.shortForm(titration.servingSize, 3) + titration.servingUnit }), servingSize)
    }

    function removeServingSize() {
        removeRow("Serving Size")
    }

    function addSampleAmount() {
        insertBelow("Result Units", rowOf("Sample Amount",
                    { isDropdown: true, selector: NumberFormat.shortForm(titration.fixedSampleVolumeValue, 5) + " mL" }),
                    sampleAmountModel)
    }

    function removeSampleAmount() {
        removeRow("Sample Amount")
    }

    function addSampleDensity() {
        insertBelow("Sample Amount", rowOf("Sample Density",
                    { selector: NumberFormat.shortForm(titration.sampleDensity, 3) + " g/cm^3" }), titrationSetup19)
    }

    function removeSampleDensity() {
        removeRow("Sample Density")
    }

    // The known-addition menu has no constant-increment row of its own; one left by an earlier
    // menu layout goes.
    function setProcessControlRegular() {
        removeRow("Constant Increment")
    }

    function indexOfElement(element) {
        return MenuRows.indexOf(titrationSetupModel, element)
    }

    function isElementPresent(element) {
        return MenuRows.has(titrationSetupModel, element)
    }

    function addAutoIncPrefix() {
        insertBelow("Sample ID", rowOf("Auto-Incremental Prefix", { selector: titration.sampleIDValue }), titrationSetup25)
    }

    function removeAutoIncPrefix() {
        removeRow("Auto-Incremental Prefix")
    }

    function reInitializeUI() {
        console.log(componentName + ".reInitializeUI")
        titrationSetupMenu.model = null
        removeMolecularWeight()
        removeSampleDensity()
        setProcessControlRegular()
        titrationSetupMenu.model = titrationSetupModel
    }

    function addBlankValueField() {
        insertBelow("Blank Conc. Required", rowOf("Blank Manual Entry Value",
                    { selector: NumberFormat.shortForm(titration.blankRequiredValue, 5) }), titrationSetup07)
    }

    function removeBlankValueField() {
        removeRow("Blank Manual Entry Value")
    }

    // --- filling the rows from the method ------------------------------------------------------
    // Rebuilds the sample-amount kinds when they differ. A rebuilt list resets the row's combo
    // box, so its choice is handed to it again.
    function fillSampleAmountKinds(kinds) {
        var same = sampleAmountModel.count === kinds.length
        for (var k = 0; same && k < kinds.length; ++k)
            same = sampleAmountModel.get(k).element === kinds[k]
        if (same)
            return
        sampleAmountModel.clear()
        for (var i = 0; i < kinds.length; ++i)
            sampleAmountModel.append({ element: kinds[i] })
        var row = indexOfElement("Sample Amount")
        if (row >= 0) {
            var chosen = titrationSetupModel.get(row).loadIndex
            titrationSetupModel.setProperty(row, "loadIndex", -1)
            titrationSetupModel.setProperty(row, "loadIndex", Math.min(chosen, kinds.length - 1))
        }
    }

    function servingSampleKinds() {
        return titration.servingUnit === "g" ? ["Fixed Weight", "Variable Weight", "Serving No."]
                                             : ["Fixed Volume", "Serving No."]
    }

    // The rows that hang on the result unit `unit`: molecular weight, serving size and the
    // sample-amount row with its kinds.
    function arrangeUnitRows(unit) {
        if (molarUnits.indexOf(unit) >= 0)
            removeMolecularWeight()
        else
            addMolecularWeight()
        if (unit === "mg/serving") {
            addServingSize()
            if (!isElementPresent("Sample Amount"))
                addSampleAmount()
            fillSampleAmountKinds(servingSampleKinds())
        } else if (unit === "mg") {
            removeServingSize()
            removeSampleAmount()
        } else {
            removeServingSize()
            if (!isElementPresent("Sample Amount"))
                addSampleAmount()
            fillSampleAmountKinds(regularSampleKinds)
        }
    }

    function applyDensityRow() {
        if (checkSampleDensityCondition()) {
            addSampleDensity()
            setRow("Sample Density", "selector", NumberFormat.shortForm(titration.sampleDensity, 3) + " g/cm^3")
        } else {
            removeSampleDensity()
        }
    }

    // The sample-amount row, its unit word and the density row for the method's sample-amount
    // kind; `onLoad` drops the serving-size row for a count of servings.
    function showSampleAmount(onLoad) {
        var k = mainWindow.indexOfElementIn(titration.sampleAmount, sampleAmountModel)
        if (k !== undefined)
            setRow("Sample Amount", "loadIndex", k)
        if (sampleAmountModel.count === 0)
            return
        var kind = sampleAmountModel.get(k !== undefined ? k : 0).element
        if (kind === "Fixed Volume") {
            sampleAmountUnit = "mL"
            applyDensityRow()
        } else if (kind === "Fixed Weight" || kind === "Variable Weight") {
            sampleAmountUnit = "grams"
            applyDensityRow()
        } else if (kind === "Serving No.") {
            sampleAmountUnit = "serving"
            if (onLoad)
                removeServingSize()
        } else if (kind === "Known") {
            sampleAmountUnit = "serving"
        }
        // The row shows the option text unless a fixed amount or a count of servings stands in.
        setRow("Sample Amount", "isCustom", false)
        if (kind === "Fixed Volume" || kind === "Fixed Weight") {
            var amount = titration.sampleAmount === "Fixed Volume" ? titration.fixedSampleVolumeValue
                                                                   : titration.fixedSampleWeightValue
            setRow("Sample Amount", "selector", NumberFormat.shortForm(amount, 3) + " " + sampleAmountUnit)
            setRow("Sample Amount", "isCustom", true)
        } else if ((kind === "Serving No." || kind === "Known") && titration.sampleAmount === "Serving No.") {
            setRow("Sample Amount", "selector", NumberFormat.shortForm(titration.servingNo, 3) + " " + sampleAmountUnit)
            setRow("Sample Amount", "isCustom", true)
        }
    }

    function setLoadIndex(title, text, model) {
        var i = mainWindow.indexOfElementIn(text, model)
        if (i !== undefined)
            setRow(title, "loadIndex", i)
    }

    function loadModelData() {
        if (dynamic)
            mainWindow.processIndex = 0
        titrationSetupModel.setProperty(0, "title", titrant.titrantName + ", "
                                        + NumberFormat.fixedForm(titrant.titrantConcentrationValue, 3) + " "
                                        + titrant.titrantConcentration)
        var unitIndex = mainWindow.indexOfElementIn(titration.resultUnits, resultUnitsModel)
        resultUnitIndex = unitIndex !== undefined ? unitIndex : 0
        if (unitIndex !== undefined)
            setRow("Result Units", "loadIndex", unitIndex)
        setRow("Result Units", "isCustom", false)

        arrangeUnitRows(titration.resultUnits)
        if (isElementPresent("Sample Mol. Wt."))
            setRow("Sample Mol. Wt.", "selector", NumberFormat.shortForm(titration.sampleMolecularWeight, 3) + " g/mol")
        if (titration.resultUnits === "mg/serving")
            setRow("Serving Size", "selector", NumberFormat.shortForm(titration.servingSize, 3) + " " + titration.servingUnit)
        checkSampleAmount()
        showSampleAmount(true)

        setRow("Total Solution Volume", "selector", NumberFormat.shortForm(titration.totalSolutionVolume, 3) + " mL")
        setRow("Max Total Titrant Volume", "selector", NumberFormat.shortForm(titration.maxTotalTitrantVolume, 3) + " mL")

        setLoadIndex("Blank Conc. Required", titration.blankRequired, blankRequiredModel)
        setRow("Blank Conc. Required", "selector", titration.blankRequired)
        if (titration.blankRequired === "Manual Entry") {
            addBlankValueField()
            setRow("Blank Manual Entry Value", "selector", NumberFormat.shortForm(titration.blankRequiredValue, 5) + " " + "M")
            setRow("Blank Conc. Required", "isCustom", false)
        } else {
            removeBlankValueField()
        }

        setLoadIndex("MKA Process Control", titration.mkaProcessControl, mkaProcessControlModel)
        setRow("Precision Level", "selector", NumberFormat.shortForm(titration.mkaProcessControlPrecision, 1) + " %")
        setRow("Pre-stir Duration", "selector", NumberFormat.shortForm(titration.preStirDuration, 0)
               + qsTr(" sec") + ls.translatedText)
        setLoadIndex("Stir Speed", titration.stirSpeed, stirSpeedModel)

        setLoadIndex("Sample ID", titration.sampleID, sampleIdModel)
        setRow("Sample ID", "selector", titration.sampleID)
        console.log("Sample ID AutoIncremental: " + titration.sampleIDValue + " with SampleID: " + titration.sampleID)
        if (titration.sampleID === "Auto-Incremental") {
            addAutoIncPrefix()
            setRow("Auto-Incremental Prefix", "selector", titration.sampleIDValue)
            setRow("Sample ID", "isCustom", false)
        } else {
            removeAutoIncPrefix()
        }
    }

    function setIndexFor(index, title) {
        MenuRows.choose(titrationSetupModel, title, index)
    }

    // --- option-list answers -------------------------------------------------------------------
    function setMultipleOptions(selectedIndex, title) {
        console.log(componentName + ".setMultipleOptions", selectedIndex, title)
        if (title === "Stir Speed") {
            if (selectedIndex < 0 || selectedIndex >= stirSpeedModel.count)
                return
            titration.stirSpeed = stirSpeedModel.get(selectedIndex).element
            setIndexFor(selectedIndex, "Stir Speed")
        } else if (title === "Result Units") {
            if (selectedIndex < 0 || selectedIndex >= resultUnitsModel.count)
                return
            setIndexFor(selectedIndex, "Result Units")
            var unit = resultUnitsModel.get(selectedIndex).element
            arrangeUnitRows(unit)
            resultUnitIndex = selectedIndex
            titration.resultUnitsIndex = selectedIndex
            if (checkSampleDensityCondition())
                addSampleDensity()
            else
                removeSampleDensity()
            titration.resultUnits = unit
            showSampleAmount(false)
        }
    }

    // The result units of this page take no free entry.
    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log(componentName + ".multipleOptionsCustomEntries", selectedIndex, title)
    }

    function openOptionList(row) {
        if (dynamic)
            mainWindow.processIndex = 0
        var title = titrationSetupModel.get(row).title
        var model = title === "Result Units" ? resultUnitsModel : (title === "Stir Speed" ? stirSpeedModel : null)
        if (!model)
            return
        multipleOptionsPage.setMultipleOptions(titrationSetupModel.get(row).loadIndex, model, title, multipleOptionsOrigin)
        mainWindow.currentStack.push(multipleOptionsPage)
    }

    // --- row actions ---------------------------------------------------------------------------
    function primeSampleAmountPage(state, value) {
        titrationSetup18.state = state
        var text = (dynamic && state !== "Serving No.") ? NumberFormat.fixedForm(value, 5) : NumberFormat.shortForm(value, 3)
        titrationSetup18.textInputLastValue = text
        titrationSetup18.weightOrVolume = text
        mainWindow.currentStack.push(titrationSetup18)
    }

    function itemSelectedOn(row, itemIndex, itemString) {
        if (dynamic)
            mainWindow.processIndex = 0
        var title = titrationSetupModel.get(row).title
        if (title === "Sample Amount") {
            if (itemString === "Fixed Volume") {
                primeSampleAmountPage("volume", titration.fixedSampleVolumeValue)
            } else if (itemString === "Fixed Weight") {
                primeSampleAmountPage("", titration.fixedSampleWeightValue)
            } else if (itemString === "Variable Weight" || itemString === "Known") {
                titration.sampleAmount = itemString
                titrationSetupModel.setProperty(indexOfElement("Sample Amount"), "isCustom", false)
            } else if (itemString === "Serving No.") {
                primeSampleAmountPage("Serving No.", titration.servingNo)
            }
        } else if (title === "Blank Conc. Required") {
            titration.blankRequired = blankRequiredModel.get(itemIndex).element
            if (itemIndex === 1) {
                titrationSetupModel.setProperty(row, "isCustom", false)
                addBlankValueField()
            } else {
                removeBlankValueField()
            }
        } else if (title === "MKA Process Control") {
            if (itemIndex === 3) {
                mainWindow.currentStack.push(mkaUserDefinedProcessControl)
                titration.mkaProcessControl = mkaProcessControlModel.get(3).element
            } else if (itemIndex >= 0 && itemIndex < 3) {
                titration.mkaProcessControl = mkaProcessControlModel.get(itemIndex).element
            }
        } else if (title === "Sample ID") {
            titrationSetup25.errorMessageVisibility = false
            if (itemIndex >= 0 && itemIndex < sampleIdModel.count) {
                titration.sampleID = sampleIdModel.get(itemIndex).element
                if (itemIndex === 0)
                    titration.sampleIDValue = ""
                titrationSetupModel.setProperty(row, "isCustom", false)
                if (itemIndex === 1)
                    addAutoIncPrefix()
            }
        }
        loadModelData()
    }

    // Primes the value page a row opens with the stored value (the row pushes it afterwards).
    function buttonPressedOn(row) {
        if (dynamic)
            mainWindow.processIndex = 0
        var title = titrationSetupModel.get(row).title
        var text
        if (title === "Sample Mol. Wt.") {
            text = NumberFormat.shortForm(titration.sampleMolecularWeight, 3)
            titrationSetup17.errorMessageVisibility = false
            titrationSetup17.sampleMolecularWeightValue = text
            titrationSetup17.textInputLastValue = text
        } else if (title === "Serving Size") {
            text = NumberFormat.shortForm(titration.servingSize, 3)
            servingSize.errorMessageVisibility = false
            servingSize.servingSize = text
            servingSize.textInputLastValue = text
        } else if (title === "Sample Density") {
            text = NumberFormat.shortForm(titration.sampleDensity, 3)
            titrationSetup19.errorMessageVisibility = false
            titrationSetup19.sampleDensityvalue = text
            titrationSetup19.textInputLastValue = text
        } else if (title === "Total Solution Volume") {
            text = NumberFormat.shortForm(titration.totalSolutionVolume, 3)
            totalSolutionVolume.errorMessageVisibility = false
            totalSolutionVolume.totalSolutionVolumeValue = text
            if (dynamic)
                totalSolutionVolume.textInputLastValue = text
        } else if (title === "Max Total Titrant Volume") {
            text = NumberFormat.shortForm(titration.maxTotalTitrantVolume, 3)
            titrationSetup21.errorMessageVisibility = false
            titrationSetup21.maxVolumeValue = text
            titrationSetup21.textInputLastValue = text
        } else if (title === "Precision Level") {
            text = NumberFormat.shortForm(titration.mkaProcessControlPrecision, 1)
            precisionLevel.errorMessageVisibility = false
            precisionLevel.precisionLevelValue = text
            precisionLevel.textInputLastValue = text
        } else if (title === "Pre-stir Duration") {
            text = NumberFormat.shortForm(titration.preStirDuration, 0)
            titrationSetup23.errorMessageVisibility = false
            titrationSetup23.preStirValue = text
            titrationSetup23.textInputLastValue = text
        } else if (title === "Blank Manual Entry Value") {
            text = NumberFormat.shortForm(titration.blankRequiredValue, 5)
            titrationSetup07.state = "Manual Entry"
            titrationSetup07.blankValue = text
            titrationSetup07.textInputLastValue = text
        } else if (title === "Auto-Incremental Prefix") {
            titrationSetup25.rectBorder.border.color = colors.deepazureColor
            titrationSetup25.errorMessageVisible()
            titrationSetup25.sampleId = titrationSetup25.prefixOf(titration.sampleIDValue)
            titrationSetup25.textInputLastValue = titrationSetup25.sampleId
            titrationSetup25.setManual(false)
        }
    }

    // --- the action button ---------------------------------------------------------------------
    function setSampleAmountValue() {
        var kind = titration.sampleAmount
        if (kind === "Fixed Volume") {
            titration.sampleAmountValue = dynamic ? titration.fixedSampleVolumeValue
                                                  : Number(NumberFormat.fixedForm(titration.fixedSampleVolumeValue, 3))
        } else if (kind === "Fixed Weight") {
            titration.sampleAmountValue = dynamic ? titration.fixedSampleWeightValue
                                                  : Number(NumberFormat.fixedForm(titration.fixedSampleWeightValue, 3))
        } else if (kind === "Serving No.") {
            // The run takes the sample amount as the number of servings.
            var fixedVolume = titration.fixedSampleVolumeValue
            var fixedWeight = titration.fixedSampleWeightValue
            titration.sampleAmountValue = titration.servingNo
            titration.fixedSampleVolumeValue = fixedVolume
            titration.fixedSampleWeightValue = fixedWeight
        } else {
            titration.sampleAmountValue = 1
            variableSampleAmountPopup.textFieldText = dynamic ? NumberFormat.fixedForm(titration.sampleAmountValue, 3)
                                                              : NumberFormat.shortForm(titration.sampleAmountValue, 3)
        }
    }

    function setSampleIdValuePopup() {
        if (titration.sampleID !== "Manual")
            return
        titration.sampleIDValue = ""
        manualSampleIdPopup.textInputLastValue = titration.sampleIDValue
        manualSampleIdPopup.sampleIdManual = titration.sampleIDValue
    }

    // A weighed sample with a per-volume result, or a measured volume with a per-weight result.
    function checkSampleDensityCondition() {
        var kind = titration.sampleAmount
        if (resultUnitIndex >= 0 && resultUnitIndex <= 9)
            return kind === "Fixed Weight" || kind === "Variable Weight"
        if (resultUnitIndex >= 10 && resultUnitIndex <= 13)
            return kind === "Fixed Volume"
        return false
    }

    function checkSampleAmount() {
        if (titration.resultUnits !== "mg/serving")
            return titration.sampleAmount
        var kept = titration.servingUnit === "g" ? ["Fixed Weight", "Variable Weight", "Serving No."]
                                                 : ["Fixed Volume", "Serving No."]
        if (kept.indexOf(titration.sampleAmount) < 0)
            titration.sampleAmount = kept[0]
        return titration.sampleAmount
    }

    // The first value the method still lacks, as the message of the error popup; "" when none.
    function missingValueMessage() {
        if (molarUnits.indexOf(titration.resultUnits) < 0 && titration.sampleMolecularWeight <= 0)
            return qsTr(" Sample Mol. Wt. value can't be blank!") + ls.translatedText
        if (titration.sampleAmount !== "Variable Volume" && titration.sampleAmount !== "Variable Weight"
                && titration.resultUnits !== "mg" && !(titration.sampleAmountValue > 0))
            return qsTr(" Sample Amount value can't be blank!") + ls.translatedText
        if (checkSampleDensityCondition() && !(titration.sampleDensity > 0))
            return qsTr(" Sample Density value can't be blank!") + ls.translatedText
        return ""
    }

    function saveOrRun() {
        if (dynamic) {
            setSampleAmountValue()
            titration05.setCycleModelValue()
            setSampleIdValuePopup()
            titration.setTitrationSetupValues(electrode.electrodeType)
            if (onlySetup) {
                mainWindow.currentStack.pop()
                dynamicLoader.loadSuccessPopUp(qsTr("Method Updated") + ls.translatedText,
                                               method.methodName + qsTr(" - has been saved with your new settings.")
                                               + ls.translatedText, "")
                mainWindow.processIndex = -1
            } else {
                electrode.setElectrodeSetupValues()
                titrant.setTitrantSetupValues(electrode.electrodeType, false)
                titration.setTitrationSetupValues(electrode.electrodeType)
                titrationPreCheck.changeHeaderButtonText()
                mainWindow.currentDynamicContent.push(titrationPreCheck)
            }
            return
        }
        // The amount is derived from the chosen kind before it is checked and handed on.
        setSampleAmountValue()
        var message = missingValueMessage()
        if (message !== "") {
            dynamicLoader.loadTitrationValidationPopUp(qsTr("Error") + ls.translatedText, message, "")
            return
        }
        titration05.setCycleModelValue()
        if (mainWindow.currentStack === mainWindow.methodStack) {
            titration24.prepareForSave(qsTr("Create Method") + ls.translatedText)
            mainWindow.methodStack.push(titration24)
            return
        }
        titration.setTitrationSetupValues(electrode.electrodeType)
        setSampleIdValuePopup()
        mainWindow.showPopup(titration07)
    }

    // --- option lists and rows -----------------------------------------------------------------
    ListModel {
        id: titrationNameConcentrationModel
        ListElement { element: "Info." }
    }
    ListModel {
        id: resultUnitsModel
        ListElement { element: "M" }
        ListElement { element: "mM" }
        ListElement { element: "mg/100mL" }
        ListElement { element: "mg/L" }
        ListElement { element: "g/100mL" }
        ListElement { element: "g/L" }
        ListElement { element: "ppm" }
        ListElement { element: "ppb" }
        ListElement { element: "oz/gal" }
        ListElement { element: "% w/v" }
        ListElement { element: "%w/w" }
        ListElement { element: "ppm(w)" }
        ListElement { element: "mg/100g" }
        ListElement { element: "mg/g" }
        ListElement { element: "mg/serving" }
        ListElement { element: "mg" }
    }
    ListModel {
        id: sampleAmountModel
        ListElement { element: "Fixed Volume" }
        ListElement { element: "Fixed Weight" }
        ListElement { element: "Variable Weight" }
    }
    ListModel {
        id: blankRequiredModel
        ListElement { element: "No" }
        ListElement { element: "Manual Entry" }
    }
    ProcessControlOptions { id: mkaProcessControlModel }
    StirSpeedOptions { id: stirSpeedModel }
    SampleIdOptions { id: sampleIdModel }

    ListModel {
        id: titrationSetupModel
        ListElement { title: "Titrant Name and Concentration"; isDropdown: false; loadIndex: 0; isCustom: false; selector: ""; infoField: true }
        ListElement { title: "Result Units"; isDropdown: true; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Sample Amount"; isDropdown: true; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Total Solution Volume"; isDropdown: false; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Max Total Titrant Volume"; isDropdown: false; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Blank Conc. Required"; isDropdown: true; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "MKA Process Control"; isDropdown: true; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Precision Level"; isDropdown: false; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Pre-stir Duration"; isDropdown: false; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Stir Speed"; isDropdown: true; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
        ListElement { title: "Sample ID"; isDropdown: true; loadIndex: 0; isCustom: false; selector: ""; infoField: false }
    }

    SetupRowList {
        id: rowList
        menu: mainContentBackground1
        model: titrationSetupModel
        view.objectName: "titrationSetupMenu"
        rowName: "mkaSetupRow"
        onRowItemSelected: mainContentBackground1.itemSelectedOn(index, itemIndex, itemString)
        onRowPressed: mainContentBackground1.buttonPressedOn(index)
        onRowOptionsRequested: mainContentBackground1.openOptionList(index)
    }

    InteriorSettingsBlueButton {
        id: nextButton
        objectName: "mkaSetupNextButton"
        x: 160
        y: 400
        height: 60
        text: (dynamic ? (onlySetup ? qsTr("Save") : qsTr("Run Titration"))
                       : (mainWindow.currentStack === mainWindow.methodStack ? qsTr("Save") : qsTr("Run Titration")))
              + ls.translatedText
        onClicked: mainContentBackground1.saveOrRun()
    }
}
