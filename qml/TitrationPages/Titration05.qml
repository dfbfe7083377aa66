import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows
import "../CustomComponent/NumberFormat.js" as NumberFormat
import "../CustomComponent/SharedFunctions.js" as Shared

// Setup of the method's titrant: name, identifier, how the concentration is obtained and, for a
// standardised titrant, how it is standardised. The main window's instance is step 2 of 3 of a
// titration or method set-up; TitrantSetupDynamic is the same page as a step of the titrant
// standardisation (`processVariant`), saving or standardising instead of moving on.
TitrantSetupMenu {
    id: page
    header3Text: qsTr("Setup Titrant | 2 of 3") + ls.translatedText
    imageAvilable: true
    imageSource: paths.titrantLarge
    titrantSetupModel: rowModel
    nextStepButton.visible: actionShown
    nextStepButton.text: (!processVariant ? qsTr("Next: Setup Titration")
                                          : (onlySetup ? qsTr("Save") : qsTr("Standardize Titrant"))) + ls.translatedText

    // The name in the page's debug lines (the main-window tests read them).
    readonly property string pageName: processVariant ? "TitrantSetupDynamic" : "Titration05"
    property string multipleOptionsOrigin: processVariant ? "phTitrantDynamic" : "phTitrant"
    property string electrodeType: "pH"
    property var dropdownDatasource: [titrantNameModel, titrantSetup_02, concInputModeModel]
    // The input mode the rows were last built for (the model sends no change notice).
    property string shownInputMode: ""
    // The action button is there: the process step that standardises hides it for a titrant
    // whose concentration is entered by hand.
    readonly property bool actionShown: !processVariant || onlySetup || shownInputMode !== "Manual Entry"

    property alias titrantNameModel: titrantNameModel
    property alias concInputModeModel: concInputModeModel
    property alias standardizationTechniqueModel: standardizationTechniqueModel
    property alias numberOfEndpointsModel: numberOfEndpointsModel
    property alias resultUnitsModel: resultUnitsModel
    property alias standardNameModel: standardNameModel
    property alias standardAmountModel: standardAmountModel
    property alias standardProcessControlModel: standardProcessControlModel
    property alias stirSpeedModel: stirSpeedModel

    // --- rows ------------------------------------------------------------------------------
    function setLoadIndex(index, loadIndex) {
        if (index < 0 || index >= titrantSetupModel.count)
            return
        titrantSetupModel.setProperty(index, "isCustom", false)
        titrantSetupModel.setProperty(index, "loadIndex", loadIndex)
    }

    // Position of a stored option text in its list; -1 (no option shown) when it is none of them.
    function optionAt(text, model) {
        var i = indexOfElementIn(text, model)
        return i === undefined ? -1 : i
    }

    function reInitializeUI() {
        console.log(pageName + ".reInitializeUI")
        titrantSetupListView.model = 0
        titrantSetupListView.model = titrantSetupModel
    }

    // Decimals of end-point values, from the electrode's display resolution.
    function fixedValue() {
        var r = Number(Number(electrode.resolution).toFixed(3))
        if (r === 0.1)
            return 1
        if (r === 0.01)
            return 2
        return 3
    }

    function shortText(value, decimals) {
        return String(NumberFormat.decimalValue(value, decimals))
    }

    // A concentration unit as the concentration pages read it: anything but "mM" is molar.
    function concUnit(unit) {
        return unit === "mM" ? "mM" : "M"
    }

    function manualConcentrationText() {
        return shortText(titrant.concInputMode_manualEntry, 5) + " " + concUnit(titrant.concInputMode_Unit)
    }

    function pushTarget() {
        if (processVariant)
            return currentStack
        return currentStack == methodStack ? methodStack : titrationStack
    }

    // A flag of the process stack that holds the process step; false elsewhere.
    function stackFlag(name) {
        if (name === "mkaType")
            return typeof mkaType !== "undefined" && mkaType === true
        if (name === "skipSetup")
            return typeof skipSetup !== "undefined" && skipSetup === true
        return false
    }

    // A choice inside a running standardisation marks the titrant as changed.
    function changeMarking() {
        return processVariant && currentStack != measureStack && currentStack != methodStack
                && !stackFlag("mkaType") && !onlySetup && !stackFlag("skipSetup")
    }

    // --- loading ---------------------------------------------------------------------------
    function loadModelData() {
        if (processVariant)
            console.log("Called from dynamic " + titrant.titrantName)
        setRole("Titrant Name", "selector", titrant.titrantName_userDefined)
        setRole("Titrant Name", "isCustom", false)
        setRole("Titrant Name", "loadIndex", optionAt(titrant.titrantName, titrantNameModel))
        if (titrant.titrantName === "User Defined") {
            setRole("Titrant Name", "selector", titrant.titrantName_userDefined)
            setRole("Titrant Name", "isCustom", true)
        }
        setRole("Titrant ID", "selector", titrant.titrantID)
        setRole("Conc. Input Mode", "isCustom", false)
        setRole("Conc. Input Mode", "loadIndex", optionAt(titrant.concInputMode, concInputModeModel))
        if (titrant.concInputMode === "Standardization") {
            setStandardization()
            removeConcValueField()
            if (!processVariant)
                console.log("Titration05: loadModel :: Standard")
        } else {
            setManualEntry()
            addConValueField()
            if (!processVariant)
                console.log("Titration05: loadModel :: Manual")
        }
        shownInputMode = titrant.concInputMode
        if (processVariant)
            titrant.isTitrantChanged = false
    }

    // --- rows of the concentration mode ------------------------------------------------------
    function setManualEntry() {
        for (var i = titrantSetupModel.count - 1; i >= 3; --i)
            MenuRows.removeAt(page, titrantSetupModel, i)
        if (numberOfEndpointsModel.count < 2)
            numberOfEndpointsModel.insert(1, { element: "2" })
        setRole("Conc. Input Mode", "selector", manualConcentrationText())
        setRole("Conc. Input Mode", "isCustom", false)
    }

    function addConValueField() {
        var at = MenuRows.indexOf(titrantSetupModel, "Conc. Input Mode")
        MenuRows.insertAt(page, titrantSetupModel, at + 1,
                          { title: "Titrant Concentration", isDropdown: false, selector: manualConcentrationText() },
                          concentrationInputMode)
    }

    function removeConcValueField() {
        MenuRows.remove(page, titrantSetupModel, "Titrant Concentration")
    }

    function setStandardization() {
        removeConcValueField()
        if (titrantSetupModel.count > 3) {
            loadStandardisationModel()
            return
        }
        var at = MenuRows.indexOf(titrantSetupModel, "Conc. Input Mode") + 1
        var rows = [
            [{ title: "Nominal Concentration", isDropdown: false,
               selector: shortText(titrant.nominalConc, 4) + " " + concUnit(titrant.nominalConc_Unit) }, titrantSetup_04],
            [{ title: "Standardize Tech.", isDropdown: true }, standardizationTechniqueModel],
            [{ title: "Number of Endpoints", isDropdown: true }, numberOfEndpointsModel],
            [{ title: "Result Units", isDropdown: true }, resultUnitsModel],
            [{ title: "Standardize Reaction Ratio", isDropdown: false, selector: shortText(titrant.standReactionRatio, 4) }, titrantSetup_10],
            [{ title: "Standard Name", isDropdown: true }, standardNameModel],
            [{ title: "Standard Amount", isDropdown: true, setCustomWidth: 320 }, standardAmountModel],
            [{ title: "Standard Concentration", isDropdown: false, selector: standardConcentrationText() }, titrantSetup_15],
            [{ title: "Pre-dose Titrant Volume", isDropdown: false,
               selector: shortText(titrant.preDoseTitrantVolume, 3) + " " + titrant.preDoseTitrantVolume_Unit }, titrantSetup_16],
            [{ title: "Max Total Titrant Volume", isDropdown: false,
               selector: shortText(titrant.maxTotalVolume, 3) + " " + titrant.maxTotalVolume_Unit }, titrantSetup_17],
            [{ title: "Stand. Process Control", isDropdown: true }, standardProcessControlModel],
            [{ title: "Pre-stir Duration", isDropdown: false, selector: shortText(titrant.preStirDuration, 0) }, titrantSetup_19],
            [{ title: "Stir Speed", isDropdown: true }, stirSpeedModel]
        ]
        for (var i = 0; i < rows.length; ++i)
            MenuRows.insertAt(page, titrantSetupModel, at + i, rows[i][0], rows[i][1])
        loadStandardisationModel()
    }

    function endPointText() {
        return processVariant ? formatFloat(titrant.endPointsValues) : shortText(titrant.endPointsValues, fixedValue())
    }

    function standardConcentrationText() {
        return shortText(titrant.standConcentration, 5) + " " + concUnit(titrant.standConcentration_Unit)
    }

    function setEquivalencePoint() {
        var at = MenuRows.indexOf(titrantSetupModel, "Number of Endpoints")
        if (at === -1 || numberOfEndpointsModel.count >= 2)
            return
        numberOfEndpointsModel.insert(1, { element: "2" })
        if (at + 1 < titrantSetupModel.count && titrantSetupModel.get(at + 1).title === "Endpoint Values")
            MenuRows.removeAt(page, titrantSetupModel, at + 1)
    }

    function setPresetEndpoint() {
        var at = MenuRows.indexOf(titrantSetupModel, "Number of Endpoints")
        if (at === -1 || numberOfEndpointsModel.count !== 2)
            return
        numberOfEndpointsModel.remove(1)
        MenuRows.insertAt(page, titrantSetupModel, at + 1,
                          { title: "Endpoint Values", isDropdown: false, selector: shortText(titrant.endPointsValues, fixedValue()) },
                          titrantSetup_08)
    }

    function setStandardWeight() {
        var at = MenuRows.indexOf(titrantSetupModel, "Standard Amount")
        if (at === -1 || at + 1 >= titrantSetupModel.count
                || titrantSetupModel.get(at + 1).title !== "Standard Concentration")
            return
        MenuRows.removeAt(page, titrantSetupModel, at + 1)
        MenuRows.insertAt(page, titrantSetupModel, at + 1,
                          { title: "Standard Molecular Wt", isDropdown: false,
                            selector: shortText(titrant.standMolecularWeight, 2) + " " + titrant.standMolecularWeight_Unit },
                          titrantSetup_13)
        MenuRows.insertAt(page, titrantSetupModel, at + 2,
                          { title: "Standard Purity", isDropdown: false, selector: purityText() },
                          titrantSetup_14)
    }

    function setStandardVolume() {
        var at = MenuRows.indexOf(titrantSetupModel, "Standard Amount")
        if (at === -1 || at + 1 >= titrantSetupModel.count
                || titrantSetupModel.get(at + 1).title !== "Standard Molecular Wt")
            return
        MenuRows.removeAt(page, titrantSetupModel, at + 1)
        if (at + 1 < titrantSetupModel.count && titrantSetupModel.get(at + 1).title === "Standard Purity")
            MenuRows.removeAt(page, titrantSetupModel, at + 1)
        MenuRows.insertAt(page, titrantSetupModel, at + 1,
                          { title: "Standard Concentration", isDropdown: false, selector: standardConcentrationText() },
                          titrantSetup_15)
    }

    function purityText() {
        var value = processVariant ? formatFloat(titrant.standardPurity) : shortText(titrant.standardPurity, 3)
        return value + " " + titrant.standardPurity_Unit
    }

    // --- standardisation values --------------------------------------------------------------
    function loadStandardisationModel() {
        titrantSetupModel.setProperty(2, "loadIndex", 1)
        setRole("Nominal Concentration", "selector", shortText(titrant.nominalConc, 4) + " " + concUnit(titrant.nominalConc_Unit))
        setRole("Standardize Tech.", "loadIndex", optionAt(titrant.standTechnique, standardizationTechniqueModel))
        setRole("Number of Endpoints", "loadIndex", optionAt(String(titrant.noOfEndPoints), numberOfEndpointsModel))
        if (titrant.standTechnique === "Equivalence Pt.") {
            setEquivalencePoint()
        } else {
            setPresetEndpoint()
            setRole("Endpoint Values", "selector", endPointText())
        }
        setRole("Result Units", "loadIndex", optionAt(titrant.resultUnits, resultUnitsModel))
        setRole("Standardize Reaction Ratio", "selector", shortText(titrant.standReactionRatio, 4))
        if (processVariant)
            setRole("Standard Name", "isCustom", false)
        setRole("Standard Name", "loadIndex", optionAt(titrant.standardName, standardNameModel))
        if (titrant.standardName === "User Defined") {
            setRole("Standard Name", "selector", titrant.standardName_userDefined)
            setRole("Standard Name", "isCustom", true)
        }
        var comboIndex = optionAt(titrant.standAmount, standardAmountModel)
        if (!processVariant) {
            console.log("Titration05: loadStandardisationModel :: standard amount in model - " + titrant.standAmount)
            console.log("Titration05: loadStandardisationModel :: comboIndex for stand amount - " + comboIndex)
        }
        setRole("Standard Amount", "loadIndex", comboIndex)
        if (processVariant)
            setRole("Standard Amount", "isCustom", false)
        if (comboIndex === 0 || comboIndex === 2) {
            setRole("Standard Amount", "isCustom", true)
            var amount = titrant.standAmount === "Fixed Volume" ? titrant.fixedStandAmountVolume : titrant.fixedStandAmountWeight
            var unit = titrant.standAmount_Unit
            if (processVariant && unit === "grams")
                unit = unit.charAt(0)
            setRole("Standard Amount", "selector", shortText(amount, 5) + " " + unit)
        }
        if (comboIndex === 0 || comboIndex === 1) {
            setStandardWeight()
            setRole("Standard Molecular Wt", "selector", shortText(titrant.standMolecularWeight, 2) + " " + titrant.standMolecularWeight_Unit)
            setRole("Standard Purity", "selector", purityText())
        } else if (comboIndex === 2 || comboIndex === 3) {
            setStandardVolume()
            setRole("Standard Concentration", "selector", standardConcentrationText())
        }
        setRole("Pre-dose Titrant Volume", "selector", shortText(titrant.preDoseTitrantVolume, 3) + " " + titrant.preDoseTitrantVolume_Unit)
        setRole("Max Total Titrant Volume", "selector", shortText(titrant.maxTotalVolume, 3) + " " + titrant.maxTotalVolume_Unit)
        setRole("Stand. Process Control", "loadIndex", optionAt(titrant.standProcessControl, standardProcessControlModel))
        var stir = processVariant ? formatFloat(titrant.preStirDuration) : shortText(titrant.preStirDuration, 0)
        setRole("Pre-stir Duration", "selector", stir + " " + qsTr("sec"))
        setRole("Stir Speed", "loadIndex", optionAt(titrant.stirSpeed, stirSpeedModel))
        setStandAmountConditions()
    }

    function setStandAmountConditions() {
        if (titrant.standAmount === "Fixed Weight" || titrant.standAmount === "Variable Weight")
            setStandardWeight()
        else
            setStandardVolume()
        if (changeMarking())
            titrant.isTitrantChanged = true
    }

    // The standard amount of the coming run; a variable amount is entered when the run starts.
    function setStandAmountValue() {
        if (titrant.standAmount === "Fixed Volume") {
            titrant.standAmount_Value = processVariant ? titrant.fixedStandAmountVolume
                                                       : NumberFormat.decimalValue(titrant.fixedStandAmountVolume, 5)
        } else if (titrant.standAmount === "Fixed Weight") {
            titrant.standAmount_Value = processVariant ? titrant.fixedStandAmountWeight
                                                       : NumberFormat.decimalValue(titrant.fixedStandAmountWeight, 5)
        } else {
            titrant.standAmount_Value = 0
            variableStandardAmountPopup.textFieldText = shortText(titrant.standAmount_Value, processVariant ? 3 : 5)
        }
    }

    // Amounts and temperature of the coming run; the process step uses the titration step's.
    function setCycleModelValue() {
        console.log(pageName + ".setCycleModelValue")
        if (processVariant) {
            titration05.setCycleModelValue()
            return
        }
        if (typeof runtitration === "undefined")
            return
        runtitration.standAmountValue = titrant.standAmount_Value
        runtitration.sampleAmountValue = titration.sampleAmountValue
        runtitration.reagentAmountValue = titration.reagentAmountValue
        if (dm.isProbePresent() === false)
            runtitration.temperature = setup.temperatureInput
        else
            runtitration.temperature = dm.probeTemperature()
    }

    // --- actions -----------------------------------------------------------------------------
    // The method's titrant concentration in M from the hand-entered one.
    function manualConcentrationMolar() {
        var value = titrant.concInputMode_manualEntry
        return titrant.concInputMode_Unit === "mM" ? value / 1000 : value
    }

    function nextStepAction() {
        setCycleModelValue()
        setStandAmountValue()
        titrant.setTitrantSetupValues(electrode.electrodeType, true)
        if (titrant.concInputMode === "Manual Entry")
            method.titrantConcentration = manualConcentrationMolar()
        titration06.electrodeType = electrodeType
        titration06.setupTitrationMenu()
        titration06.loadModelData()
        if (currentStack == methodStack)
            methodStack.push(titration06)
        else
            titrationStack.push(titration06)
    }

    function saveAction() {
        titration05.setCycleModelValue()
        setStandAmountValue()
        titrant.setTitrantSetupValues(electrode.electrodeType, true)
        dynamicLoader.loadSuccessPopUp(qsTr("Method Updated"),
                                       method.methodName + qsTr(" - has been saved with your new settings."), "")
        currentStack.pop()
        processIndex = -1
    }

    function standardizeAction() {
        titration05.setCycleModelValue()
        setStandAmountValue()
        method.titrantConcentration = 1
        titrant.setTitrantSetupValues(electrode.electrodeType, true)
        currentDynamicContent.push(titration14)
    }

    function buttonAction() {
        if (!processVariant)
            nextStepAction()
        else if (onlySetup)
            saveAction()
        else
            standardizeAction()
    }

    // --- row handlers ------------------------------------------------------------------------
    function markProcess() {
        processIndex = processVariant ? 1 : -2
    }

    function rowItemSelected(index, itemIndex, itemString) {
        markProcess()
        concentrationInputMode.errorMessageVisibility = false
        var title = titrantSetupModel.get(index).title
        if (title === "Conc. Input Mode") {
            if (itemIndex === 1) {
                setStandardization()
                titrantSetupModel.setProperty(index, "isCustom", false)
                removeConcValueField()
                setLoadIndex(index, itemIndex)
            } else {
                setManualEntry()
                addConValueField()
            }
            titrant.concInputMode = itemString
        } else if (title === "Standardize Tech.") {
            if (itemIndex === 1)
                setPresetEndpoint()
            else
                setEquivalencePoint()
            setLoadIndex(index, itemIndex)
            titrant.standTechnique = itemString
        } else if (title === "Number of Endpoints") {
            setLoadIndex(index, itemIndex)
            titrant.noOfEndPoints = parseInt(itemString, 10)
        } else if (title === "Result Units") {
            setLoadIndex(index, itemIndex)
            titrant.resultUnits = itemString
        } else if (title === "Standard Amount") {
            chooseStandardAmount(index, itemIndex, itemString)
        } else if (title === "Stand. Process Control") {
            if (itemIndex === 3) {
                userDefinedProcessControll.refreshList(0)
                userDefinedProcessControll.isComingFromTitration = 0
                currentStack.push(userDefinedProcessControll)
            }
            setLoadIndex(index, itemIndex)
            titrant.standProcessControl = itemString
        }
        loadModelData()
    }

    function chooseStandardAmount(index, itemIndex, itemString) {
        if (!processVariant)
            titrantSetup_12.errorMessageVisibility = false
        if (itemIndex === 0) {
            if (processVariant) {
                setStandardWeight()
                titrantSetup_12.state = ""
            } else {
                titrantSetup_12.state = "weight"
            }
            titrantSetup_12.textInputLastValue = titrant.fixedStandAmountWeight.toFixed(5)
            titrantSetup_12.fixedStandardWeight = titrant.fixedStandAmountWeight.toFixed(5)
            pushTarget().push(titrantSetup_12)
        } else if (itemIndex === 2) {
            titrantSetup_12.state = "volume"
            titrantSetup_12.textInputLastValue = titrant.fixedStandAmountVolume.toFixed(5)
            titrantSetup_12.fixedStandardWeight = titrant.fixedStandAmountVolume.toFixed(5)
            pushTarget().push(titrantSetup_12)
        }
        if (processVariant) {
            setLoadIndex(index, itemIndex)
            titrant.standAmount = itemString
        } else {
            titrant.standAmount = itemString
            setLoadIndex(index, itemIndex)
        }
    }

    function prepareNamePage(namePage) {
        if (namePage === titrantSetup_01) {
            titrantSetup_01.textInputLastValue = titrant.titrantName_userDefined
            titrantSetup_01.titrantNameUserDefined = titrant.titrantName_userDefined
        } else {
            titrantSetup_11.textInputLastValue = titrant.standardName_userDefined
            titrantSetup_11.userDefinedName = titrant.standardName_userDefined
        }
    }

    function rowMultipleOptions(index, rowButton) {
        markProcess()
        var title = titrantSetupModel.get(index).title
        var list = null
        var preselect = rowButton.selectedIndex
        var namePage = null
        if (title === "Titrant Name") {
            list = titrantNameModel
            if (processVariant)
                preselect = optionAt(titrant.titrantName, titrantNameModel)
            if (titrant.titrantName === "User Defined")
                namePage = titrantSetup_01
        } else if (title === "Standard Name") {
            list = standardNameModel
            if (processVariant)
                preselect = titrant.standardName !== "" ? optionAt(titrant.standardName, standardNameModel) : 0
            if (titrant.standardName === "User Defined")
                namePage = titrantSetup_11
        } else if (title === "Stir Speed") {
            list = stirSpeedModel
            if (processVariant)
                preselect = optionAt(titrant.stirSpeed, stirSpeedModel)
        } else {
            return
        }
        if (processVariant)
            rowButton.selectedIndex = preselect
        multipleOptionsPage.setMultipleOptions(preselect, list, title, multipleOptionsOrigin)
        if (processVariant && title === "Titrant Name")
            multipleOptionsPage.selectedIndex = preselect
        pushTarget().push(multipleOptionsPage)
        if (processVariant && title !== "Stir Speed")
            count = 0
        if (namePage) {
            prepareNamePage(namePage)
            if (processVariant)
                count = 1
            pushTarget().push(namePage)
        }
    }

    function multipleOptionsCustomEntries(selectedIndex, option) {
        console.log(pageName + ".multipleOptionsCustomEntries", selectedIndex, option)
        var namePage = null
        if (option === "Titrant Name" && selectedIndex === 10)
            namePage = titrantSetup_01
        else if (option === "Standard Name" && selectedIndex === 9)
            namePage = titrantSetup_11
        else
            return
        prepareNamePage(namePage)
        var allowed = processVariant ? count === 0 : currentStack.currentItem !== page
        if (allowed)
            pushTarget().push(namePage)
    }

    function setMultipleOptions(selectedIndex, title) {
        console.log(pageName + ".setMultipleOptions", selectedIndex, title)
        var list = title === "Titrant Name" ? titrantNameModel
                 : title === "Standard Name" ? standardNameModel
                 : title === "Stir Speed" ? stirSpeedModel : null
        if (!list || selectedIndex < 0 || selectedIndex >= list.count)
            return
        var chosen = list.get(selectedIndex).element
        if (title === "Titrant Name") {
            setIndexFor(selectedIndex, title)
            if (!processVariant) {
                titrant.titrantName = chosen
            } else if (titrant.titrantName !== chosen) {
                titrant.titrantName = chosen
                if (changeMarking())
                    titrant.isTitrantChanged = true
            }
        } else if (title === "Standard Name") {
            // Only the name changes: the rest of the method stays as it is.
            setIndexFor(selectedIndex, title)
            if (!processVariant) {
                titrant.standardName = chosen
            } else if (titrant.standardName !== chosen) {
                titrant.standardName = chosen
                if (changeMarking())
                    titrant.isTitrantChanged = true
            }
        } else {
            titrant.stirSpeed = chosen
            setIndexFor(selectedIndex, title)
            if (!processVariant) {
                var step = typeof measurement === "undefined" ? undefined : Shared.stirSpeedStep(measurement.stirSpeed)
                if (step !== undefined)
                    dm.qmlStirSpeed = step
            } else if (changeMarking()) {
                titrant.isTitrantChanged = true
            }
        }
    }

    function rowButtonPressed(index) {
        markProcess()
        var title = titrantSetupModel.get(index).title
        var value
        if (title === "Titrant ID") {
            titrantSetup_02.errorMessageVisibility.visible = false
            titrantSetup_02.warningImageVisibility.visible = false
            titrantSetup_02.textRectangleBorder.border.color = colors.transparentColor
            titrantSetup_02.textInputLastValue = titrant.titrantID
            titrantSetup_02.titrantIdValue = titrant.titrantID
        } else if (title === "Pre-dose Titrant Volume") {
            value = shortText(titrant.preDoseTitrantVolume, 3)
            titrantSetup_16.textInputLastValue = value
            titrantSetup_16.preDosValue = value
        } else if (title === "Nominal Concentration") {
            value = shortText(titrant.nominalConc, 4)
            titrantSetup_04.errorMessageVisibility = false
            titrantSetup_04.textInputLastValue = value
            titrantSetup_04.setText = value
        } else if (title === "Standardize Reaction Ratio") {
            value = shortText(titrant.standReactionRatio, processVariant ? 4 : 5)
            if (!processVariant)
                titrantSetup_10.errorMessageVisibility = false
            titrantSetup_10.textInputLastValue = value
            titrantSetup_10.stReRatio = value
        } else if (title === "Endpoint Values") {
            value = shortText(titrant.endPointsValues, fixedValue())
            titrantSetup_08.errorMessageVisibility = false
            titrantSetup_08.textInputLastValue = value
            titrantSetup_08.endPointValue = value
        } else if (title === "Standard Concentration") {
            value = shortText(titrant.standConcentration, 5)
            if (!processVariant)
                titrantSetup_15.errorMessageVisibility = false
            titrantSetup_15.textInputLastValue = value
            titrantSetup_15.concentrationValue = value
        } else if (title === "Max Total Titrant Volume") {
            value = shortText(titrant.maxTotalVolume, 3)
            if (!processVariant)
                titrantSetup_17.errorMessageVisibility = false
            titrantSetup_17.textInputLastValue = value
            titrantSetup_17.maxTitranValue = value
        } else if (title === "Pre-stir Duration") {
            value = shortText(titrant.preStirDuration, processVariant ? 4 : 0)
            if (!processVariant)
                titrantSetup_19.errorMessageVisibility = false
            titrantSetup_19.textInputLastValue = value
            titrantSetup_19.preStirValue = value
        } else if (title === "Standard Purity") {
            value = shortText(titrant.standardPurity, 3)
            titrantSetup_14.textInputLastValue = value
            titrantSetup_14.purityValue = value
        } else if (title === "Standard Molecular Wt") {
            value = shortText(titrant.standMolecularWeight, 2)
            titrantSetup_13.textInputLastValue = value
            titrantSetup_13.molecularWeightValue = value
        } else if (title === "Titrant Concentration") {
            value = shortText(titrant.concInputMode_manualEntry, 5)
            concentrationInputMode.errorMessageVisibility = false
            concentrationInputMode.concInput = value
            concentrationInputMode.textInputLastValue = value
        }
    }

    // --- option lists (untranslated texts; the rows translate them for display) ---------------
    ListModel {
        id: titrantNameModel
        ListElement { element: "NaOH" }
        ListElement { element: "HCl" }
        ListElement { element: "H2SO4" }
        ListElement { element: "AgNO3" }
        ListElement { element: "EDTA" }
        ListElement { element: "HClO4" }
        ListElement { element: "I2" }
        ListElement { element: "KIO3" }
        ListElement { element: "KOH" }
        ListElement { element: "Na2S2O3" }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "User Defined") }
    }
    ListModel {
        id: concInputModeModel
        ListElement { element: "Manual Entry" }
        ListElement { element: "Standardization" }
    }
    ListModel {
        id: standardizationTechniqueModel
        ListElement { element: "Equivalence Pt." }
        ListElement { element: "Preset End Pt." }
    }
    ListModel {
        id: numberOfEndpointsModel
        ListElement { element: "1" }
        ListElement { element: "2" }
    }
    ListModel {
        id: resultUnitsModel
        ListElement { element: "M" }
        ListElement { element: "mM" }
    }
    ListModel {
        id: standardNameModel
        ListElement { element: "AgNO3" }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Ascorbic Acid") }
        ListElement { element: "KCl" }
        ListElement { element: "KH(IO3)2" }
        ListElement { element: "KHP" }
        ListElement { element: "KIO3" }
        ListElement { element: "Na2S2O3" }
        ListElement { element: "NaCl" }
        ListElement { element: "THAM" }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "User Defined") }
    }
    ListModel {
        id: standardAmountModel
        ListElement { element: "Fixed Weight" }
        ListElement { element: "Variable Weight" }
        ListElement { element: "Fixed Volume" }
        ListElement { element: "Variable Volume" }
    }
    ProcessControlOptions { id: standardProcessControlModel }
    StirSpeedOptions { id: stirSpeedModel }

    ListModel {
        id: rowModel
        ListElement { title: "Titrant Name"; isDropdown: true; isCustom: false; selector: ""; loadIndex: 0; setCustomWidth: 240 }
        ListElement { title: "Titrant ID"; isDropdown: false; isCustom: false; selector: ""; loadIndex: 0; setCustomWidth: 0 }
        ListElement { title: "Conc. Input Mode"; isDropdown: true; isCustom: false; selector: ""; loadIndex: 0; setCustomWidth: 0 }
    }
}
