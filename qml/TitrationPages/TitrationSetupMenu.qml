import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The titration setup menu of the current method: one row per titration parameter, rows coming
// and going with the technique, type, blank, result unit, reagent, sample and sample-ID choices.
// The menu of a method (Titration06) and the setup step of a titration run (TitrationSetupDynamic)
// are instances of this page; `inProcess` tells the step apart. Rows are kept through MenuRows,
// the page's `dropdownDatasource` in step with them (entry i is what row i opens).
MainContentBackground {
    id: page
    objectName: "Setup Titration"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Setup Titration | 3 of 3") + ls.translatedText
    imageSource: paths.largeTitration
    imageAvilable: true

    // The setup step of a titration run (process stack) rather than the menu of a method.
    property bool inProcess: false
    // The name the page logs its calls under.
    readonly property string pageName: inProcess ? "TitrationSetupDynamic" : "Titration06"
    // Setup-only step ("Edit Titration"): the save closes the process.
    property bool onlySetup: false
    property string multipleOptionsOrigin: inProcess ? "phTitrationDynamic" : "phTitration"
    property string electrodeType: ""
    property alias titrationSetupModel: rowModel
    property alias titrationSetupMenu: rowList.view
    property alias nextButton: nextButton
    property alias endpointValuesTimer: endpointValuesTimer
    property alias dbTimer: dbTimer
    property bool isDirectTitration: true
    property bool isReactionRatio: true
    property bool isMolecularWeight: false
    property bool isSampleAmountWeight: false
    property int count: 0
    property int resultUnitIndex: 0
    property string numberOfEndpoints: typeof titration !== "undefined" ? setNumberOfEndpoints() : "one"
    property var dropdownDatasource: []
    property string sampleAmountUnit: "mL"

    // Option models, each of elements with the one role `element` (stored untranslated).
    property alias titrationNameConcentrationModel: titrationNameConcentrationModel
    property alias titrationTechniqueModel: titrationTechniqueModel
    property alias numberOfEndpointsModel: numberOfEndpointsModel
    property alias displayUnitsModel: displayUnitsModel
    property alias titrationTypeModel: titrationTypeModel
    property alias blankRequiredModel: blankRequiredModel
    property alias resultUnitsModel: resultUnitsModel
    property alias reagentAmountModel: reagentAmountModel
    property alias reagentWeightModel: reagentWeightModel
    property alias sampleAmountModel: sampleAmountModel
    property alias titrationProcessControlModel: titrationProcessControlModel
    property alias stirSpeedModel: stirSpeedModel
    property alias sampleIdModel: sampleIdModel

    // Result units whose result is stated as a mass of analyte.
    readonly property var massUnitIndices: [2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19]
    // Result units that need the sample molecular weight before a run may be stored.
    readonly property var molecularWeightUnits: ["mg/100mL", "mg/L", "g/100mL", "g/L", "ppm", "ppb",
        "oz/gal", "% w/v", "mg/100g", "mg/kg", "g/100g", "g/kg", "ppm by weight", "% w/w"]

    Component.onCompleted: MenuRows.reset(page, rowModel, initialRows(), initialSources())

    // --- rows ---------------------------------------------------------------------------------
    // A row record with every role set, so that each row reads the same roles.
    function makeRow(title, roles) {
        return MenuRows.row(title, roles, { setCustomWidth: 0, arrowimage: false })
    }

    function initialRows() {
        return [
            makeRow("Titrant Name and Concentration", { infoField: true }),
            makeRow("Titration Technique", { isDropdown: true }),
            makeRow("Number of Endpoints", { isDropdown: true }),
            makeRow("Display Units", { isDropdown: true }),
            makeRow("Titration Type", { isDropdown: true }),
            makeRow("Blank Required", { isDropdown: true }),
            makeRow("Result Units", { isDropdown: true }),
            makeRow("Reaction Ratio", {}),
            makeRow("Sample Amount", { isDropdown: true, setCustomWidth: 300 }),
            makeRow("Pre-dose Titrant Volume", {}),
            makeRow("Max Total Titrant Volume", {}),
            makeRow("Titration Process Control", { isDropdown: true }),
            makeRow("Pre-stir Duration", {}),
            makeRow("Stir Speed", { isDropdown: true }),
            makeRow("Sample ID", { isDropdown: true })
        ]
    }

    // One entry per initial row; the process step keeps the reagent weight list behind them.
    function initialSources() {
        var list = [titrationNameConcentrationModel, titrationTechniqueModel, numberOfEndpointsModel,
                    displayUnitsModel, titrationTypeModel, blankRequiredModel, resultUnitsModel,
                    titrationSetup09, sampleAmountModel, titrationSetup20, titrationSetup21,
                    titrationProcessControlModel, titrationSetup23, stirSpeedModel, sampleIdModel]
        if (inProcess)
            list.push(reagentWeightModel)
        return list
    }

    // Position of the first row titled `element`; no value when there is none.
    function indexOfElement(element) {
        var i = MenuRows.indexOf(rowModel, element)
        return i === -1 ? undefined : i
    }

    function has(title) {
        return MenuRows.has(rowModel, title)
    }

    function titleAt(i) {
        return i >= 0 && i < rowModel.count ? rowModel.get(i).title : undefined
    }

    function setRole(title, role, value) {
        MenuRows.setRole(rowModel, title, role, value === undefined ? "" : value)
    }

    // Position of an option text in its list, -1 (no choice shown) when it is not listed.
    function positionIn(value, model) {
        if (typeof value !== "string")
            return -1
        var i = indexOfElementIn(value, model)
        return i === undefined ? -1 : i
    }

    function setChoice(title, value, model) {
        setRole(title, "loadIndex", positionIn(value, model))
    }

    // Puts `row` right below `anchor`; nothing changes when the anchor is missing or the row
    // already stands there.
    function insertBelow(anchor, row, source) {
        return MenuRows.insertAfter(page, rowModel, anchor, row, source)
    }

    function removeRows(titles) {
        for (var i = 0; i < titles.length; ++i)
            MenuRows.remove(page, rowModel, titles[i])
    }

    function shortForm(value, decimals) {
        return NumberFormat.shortForm(value, decimals)
    }

    function fixedForm(value, decimals) {
        return NumberFormat.fixedForm(value, decimals)
    }

    // A value handed to a value page as a number (trailing zeros gone).
    function asNumber(value, decimals) {
        return NumberFormat.decimalValue(value, decimals)
    }

    function setComboIndexFor(index, element) {
        if (!has(element))
            return
        setRole(element, "loadIndex", index)
        console.log(element + " set with loadIndex " + rowModel.get(indexOfElement(element)).loadIndex)
    }

    function setIndexFor(index, title) {
        MenuRows.choose(rowModel, title, index)
    }

    function setNumberOfEndpoints() {
        if (titration.noOfEndPoints == 1)
            return "one"
        if (titration.noOfEndPoints == 2)
            return "two"
        return "three"
    }

    function getNumOfEndPoints() {
        return setNumberOfEndpoints()
    }

    // The stack a page opened by a handler goes on.
    function pushPage(target) {
        if (inProcess)
            currentStack.push(target)
        else if (currentStack === methodStack)
            methodStack.push(target)
        else
            titrationStack.push(target)
    }

    // The end-point values as texts with `fixedValue()` decimals, in the form `form` gives.
    function endPointTexts(form) {
        return [form(titration.endPointValues, fixedValue()),
                form(titration.endPointValues_Second, fixedValue()),
                form(titration.endPointValues_Third, fixedValue())]
    }

    // The end-point text by the count word and the stored count; undefined when neither says.
    function endPointSelector(values, word) {
        if (word === "one" || titration.noOfEndPoints == 1)
            return values[0]
        if (word === "two" || titration.noOfEndPoints == 2)
            return values[0] + ", " + values[1]
        if (titration.noOfEndPoints == 3)
            return values.join(", ")
        return undefined
    }

    // --- row rules ------------------------------------------------------------------------------
    function fixedValue() {
        if (electrode.electrodeType !== "pH")
            return 1
        if (titration.displayUnits !== "pH")
            return 1
        var resolution = Number(Number(electrode.resolution).toFixed(3))
        if (resolution === 0.1)
            return 1
        if (resolution === 0.01)
            return 2
        return 3
    }

    function checkSampleDensityCondition() {
        if (resultUnitIndex <= 9 && isSampleAmountWeight)
            return true
        if (resultUnitIndex > 9 && resultUnitIndex <= 21 && !isSampleAmountWeight)
            return true
        return false
    }

    // The equivalence-point rows hang on the electrode: "Display Units" for pH electrodes only.
    // The preset rows (the count "3" and "Endpoint Values") go, so that a later preset load
    // brings them back whole.
    function setupTitrationMenu() {
        if (titration.titrationTechnique === "Preset End Pt.")
            return
        if (electrodeType === "pH") {
            if (!has("Display Units")) {
                insertBelow("Number of Endpoints", makeRow("Display Units", { isDropdown: true }), displayUnitsModel)
                setChoice("Display Units", titration.displayUnits, displayUnitsModel)
            }
        } else {
            removeRows(["Display Units"])
        }
        removeRows(["Endpoint Values"])
        if (numberOfEndpointsModel.count > 2)
            numberOfEndpointsModel.remove(2, numberOfEndpointsModel.count - 2)
    }

    function setPresetEndpoint() {
        var hasOption = numberOfEndpointsModel.count >= 3
        if (hasOption && has("Endpoint Values"))
            return
        if (!hasOption)
            numberOfEndpointsModel.insert(2, { element: "3" })
        if (!has("Endpoint Values")) {
            var text = endPointSelector(endPointTexts(fixedForm), numberOfEndpoints)
            if (text === undefined)
                return
            insertBelow("Number of Endpoints", makeRow("Endpoint Values", { selector: text }), titrationSetup04)
        }
        endpointValuesTimer.start()
    }

    function setEquivalencePoint() {
        if (numberOfEndpointsModel.count < 3 || numberOfEndpointsModel.get(2).element !== "3")
            return
        numberOfEndpointsModel.remove(2)
        if (titration.noOfEndPoints == 3 && titration.titrationTechnique === "Equivalence Pt.")
            titration.noOfEndPoints = 1
        setChoice("Number of Endpoints", String(titration.noOfEndPoints), numberOfEndpointsModel)
        removeRows(["Endpoint Values"])
        if (has("Display Units"))
            setChoice("Display Units", titration.displayUnits, displayUnitsModel)
    }

    function directRatioText() {
        return inProcess ? fixedForm(titration.reactionRatio, 4) : shortForm(titration.reactionRatio, 4)
    }

    function reagentRatioText() {
        return inProcess ? fixedForm(titration.reagentReactionRatio, 5) : shortForm(titration.reagentReactionRatio, 4)
    }

    function titrantRatioText() {
        return inProcess ? fixedForm(titration.titrantReactionRatio, 4) : shortForm(titration.titrantReactionRatio, 4)
    }

    function setDirectTitration() {
        isDirectTitration = true
        var t = indexOfElement("Titration Type")
        if (t === undefined || titleAt(t + 1) === "Blank Required")
            return
        MenuRows.insertAt(page, rowModel, t + 1,
                          makeRow("Blank Required", { isDropdown: true,
                                      loadIndex: positionIn(titration.blankRequired, blankRequiredModel) }),
                          blankRequiredModel)
        if (titration.blankRequired === "Fixed") {
            addBlankValueField()
            setRole("Fixed Blank Value", "selector", shortForm(titration.blankRequiredValue, 5) + " mmol")
            setRole("Blank Required", "isCustom", false)
        } else {
            removeBlankValueField()
        }
        if (isReactionRatio) {
            removeBackReactionRatio()
            titrationSetup09.state = ""
            insertBelow("Result Units", makeRow("Reaction Ratio", { selector: directRatioText() }), titrationSetup09)
        }
        removeRows(["Reagent Amount"])
        setBackTitrationBlank()
    }

    function setBackTitration() {
        isDirectTitration = false
        var b = indexOfElement("Blank Required")
        if (b === undefined)
            return
        MenuRows.removeAt(page, rowModel, b)
        if (isReactionRatio) {
            removeDirectReactionRatio()
            insertBelow("Result Units", makeRow("Reagent Reaction Ratio", { selector: reagentRatioText() }), titrationSetup09)
            insertBelow("Reagent Reaction Ratio", makeRow("Titrant Reaction Ratio", { selector: titrantRatioText() }), titrationSetup09)
        }
        var anchor = has("Sample Mol. Wt.") ? "Sample Mol. Wt."
                   : has("Titrant Reaction Ratio") ? "Titrant Reaction Ratio" : "Result Units"
        insertBelow(anchor, makeRow("Reagent Amount", { isDropdown: true }), reagentAmountModel)
    }

    function addBlankValueField() {
        insertBelow("Blank Required", makeRow("Fixed Blank Value", { selector: shortForm(titration.blankRequiredValue, 5) }),
                    titrationSetup07)
    }

    function removeBlankValueField() {
        removeRows(["Fixed Blank Value"])
    }

    function addReactionRatio() {
        isReactionRatio = true
        if (isDirectTitration) {
            insertBelow("Result Units", makeRow("Reaction Ratio", { selector: inProcess ? "" : shortForm(titration.reactionRatio, 4) }),
                        titrationSetup09)
        } else if (insertBelow("Result Units", makeRow("Reagent Reaction Ratio", { selector: reagentRatioText() }), titrationSetup09) !== -1) {
            insertBelow("Reagent Reaction Ratio", makeRow("Titrant Reaction Ratio", { selector: titrantRatioText() }), titrationSetup09)
        }
    }

    function removeDirectReactionRatio() {
        removeRows(["Reaction Ratio"])
    }

    function removeBackReactionRatio() {
        removeRows(["Reagent Reaction Ratio", "Titrant Reaction Ratio"])
    }

    function removeReactionRatio() {
        isReactionRatio = false
        if (isDirectTitration)
            removeDirectReactionRatio()
        else
            removeBackReactionRatio()
    }

    function addMolecularWeight() {
        isMolecularWeight = true
        insertBelow(isDirectTitration ? "Reaction Ratio" : "Titrant Reaction Ratio",
                    makeRow("Sample Mol. Wt.", { selector: shortForm(titration.sampleMolecularWeight, 2) + " g/mol" }),
                    titrationSetup17)
    }

    function removeMolecularWeight() {
        isMolecularWeight = false
        removeRows(["Sample Mol. Wt."])
    }

    function addSampleDensity() {
        insertBelow("Sample Amount", makeRow("Sample Density", { selector: shortForm(titration.sampleDensity, 3) + " g/cm^3" }),
                    titrationSetup19)
    }

    function removeSampleDensity() {
        removeRows(["Sample Density"])
    }

    function addAutoIncPrefix() {
        insertBelow("Sample ID", makeRow("Auto-Incremental Prefix", { selector: titration.sampleIDValue }), titrationSetup25)
    }

    function removeAutoIncPrefix() {
        removeRows(["Auto-Incremental Prefix"])
    }

    function setManualRegentLiquid() {
        if (has("Reagent Amount")) {
            insertBelow("Reagent Amount", makeRow("Reagent Concentration",
                                                  { selector: shortForm(titration.reagentConcentration, 3) + " M" }),
                        titrationSetup16)
            insertBelow("Reagent Concentration", makeRow("Reagent Volume",
                                                         { selector: (inProcess ? fixedForm(titration.reagentVolume, 5)
                                                                                : shortForm(titration.reagentVolume, 3)) + " mL" }),
                        titrationSetup15)
        }
        removeManualReagentSolid()
    }

    function setManualReagentSolid() {
        if (has("Reagent Amount")) {
            insertBelow("Reagent Amount", makeRow("Reagent Molecular Wt",
                                                  { selector: shortForm(titration.reagentMolecularWeight, 2) + " g/mol" }),
                        titrationSetup12)
            insertBelow("Reagent Molecular Wt", makeRow("Reagent Purity",
                                                        { selector: (inProcess ? formatFloat(titration.reagentPurity)
                                                                               : fixedForm(titration.reagentPurity, 2)) + " %" }),
                        titrationSetup13)
            insertBelow("Reagent Purity", makeRow("Reagent Weight",
                                                  { isDropdown: true,
                                                    loadIndex: inProcess ? positionIn(titration.reagentWeightType, reagentWeightModel) : 0 }),
                        reagentWeightModel)
        }
        removeManualReagentLiquid()
    }

    function removeManualReagentLiquid() {
        removeRows(["Reagent Concentration", "Reagent Volume"])
    }

    function removeManualReagentSolid() {
        removeRows(["Reagent Molecular Wt", "Reagent Purity", "Reagent Weight"])
    }

    function setBackTitrationBlank() {
        removeManualReagentLiquid()
        removeManualReagentSolid()
    }

    function setConditionsForSampleAmount() {
        isSampleAmountWeight = titration.sampleAmount === "Fixed Weight" || titration.sampleAmount === "Variable Weight"
        if (checkSampleDensityCondition())
            addSampleDensity()
        else
            removeSampleDensity()
    }

    function setSampleAmountValue() {
        if (titration.sampleAmount === "Fixed Volume") {
            titration.sampleAmountValue = titration.fixedSampleVolumeValue
        } else if (titration.sampleAmount === "Fixed Weight") {
            titration.sampleAmountValue = titration.fixedSampleWeightValue
        } else {
            titration.sampleAmountValue = 1
            variableSampleAmountPopup.textFieldText = inProcess ? fixedForm(titration.sampleAmountValue, 3)
                                                                : shortForm(titration.sampleAmountValue, 3)
        }
    }

    function setSampleIdValuePopup() {
        if (titration.sampleID !== "Manual")
            return
        if (inProcess)
            manualSampleIdPopup.errorMessageVisibility = false
        titration.sampleIDValue = ""
        manualSampleIdPopup.textInputLastValue = titration.sampleIDValue
        manualSampleIdPopup.sampleIdManual = titration.sampleIDValue
    }

    // The optional rows back to their starting shape; the next load fills the values.
    function reInitializeUI() {
        console.log(pageName + ".reInitializeUI")
        titrationSetupMenu.model = 0
        if (inProcess)
            removeBackReactionRatio()
        removeManualReagentLiquid()
        removeManualReagentSolid()
        removeMolecularWeight()
        removeSampleDensity()
        if (inProcess)
            addReactionRatio()
        setPresetEndpoint()
        setEquivalencePoint()
        titrationSetupMenu.model = rowModel
    }

    // --- loading --------------------------------------------------------------------------------
    // Every row from the current method: the rules bring the rows in line with what the method
    // needs, whatever the last load left, then each row gets its value.
    function loadModelData() {
        var step = inProcess
        // The count follows the method being loaded, not a count picked on an earlier visit.
        numberOfEndpoints = setNumberOfEndpoints()
        if (!step)
            setRole("Result Units", "selector", "")
        setRole("Result Units", "isCustom", false)

        var name = titrant.titrantName === "" ? "NaOH"
                 : titrant.titrantName === "User Defined" ? titrant.titrantName_userDefined : titrant.titrantName
        var conc = titrant.nominalConc
        var unit = titrant.nominalConc_Unit
        if (titrant.concInputMode === "Manual Entry") {
            conc = titrant.concInputMode_manualEntry
            unit = titrant.concInputMode_Unit
            console.log("Titrant Concentration - " + titration.titrantConcentration + " M")
        }
        rowModel.setProperty(0, "title", name + ", " + shortForm(conc, 4) + " " + (unit === "" ? "M" : unit))

        electrodeType = electrode.electrodeType !== "" ? electrode.electrodeType : "pH"

        var technique = positionIn(titration.titrationTechnique, titrationTechniqueModel)
        setRole("Titration Technique", "loadIndex", technique)
        if (technique === 0) {
            setupTitrationMenu()
            setChoice("Display Units", titration.displayUnits, displayUnitsModel)
        } else {
            setPresetEndpoint()
        }
        setChoice("Number of Endpoints", String(titration.noOfEndPoints), numberOfEndpointsModel)

        if (titration.titrationTechnique === "Preset End Pt.") {
            var values = endPointTexts(shortForm)
            var word = step ? getNumOfEndPoints() : numberOfEndpoints
            var text = word === "one" ? values[0] : word === "two" ? values[0] + ", " + values[1] : values.join(", ")
            setRole("Endpoint Values", "selector", text)
        }

        var type = positionIn(titration.titrationType, titrationTypeModel)
        setRole("Titration Type", "loadIndex", type)

        var r = positionIn(titration.resultUnits, resultUnitsModel)
        resultUnitIndex = r === -1 ? 0 : r
        setRole("Result Units", "loadIndex", r)
        if (r === 23) {
            setRole("Result Units", "selector", shortForm(titration.resultUnitsValue, 4) + "*Consumption mmol")
            setRole("Result Units", "isCustom", true)
        }
        // The consumption units need no reaction ratio; the method menu drops it for "TBN" too.
        var ratioDropped = step ? (r === 22 || r === 23) : r >= 21

        if (type === 0)
            loadDirectRows(ratioDropped)
        else
            loadBackRows(ratioDropped)

        if (massUnitIndices.indexOf(r) !== -1) {
            addMolecularWeight()
            setRole("Sample Mol. Wt.", "selector", shortForm(titration.sampleMolecularWeight, 2) + " g/mol")
        } else {
            removeMolecularWeight()
        }

        loadSampleRows()

        setRole("Pre-dose Titrant Volume", "selector", shortForm(titration.preDoseTitrantVolume, 3) + " mL")
        setRole("Max Total Titrant Volume", "selector", shortForm(titration.maxTotalTitrantVolume, 3) + " mL")
        setChoice("Titration Process Control", titration.titrationProcessControl, titrationProcessControlModel)
        setRole("Pre-stir Duration", "selector", shortForm(titration.preStirDuration, 0) + qsTr(" sec"))
        setChoice("Stir Speed", titration.stirSpeed, stirSpeedModel)

        setChoice("Sample ID", titration.sampleID, sampleIdModel)
        setRole("Sample ID", "selector", titration.sampleID)
        setRole("Sample ID", "isCustom", false)
        console.log("Sample ID AutoIncremental: " + titration.sampleIDValue + " with SampleID: " + titration.sampleID)
        if (titration.sampleID === "Auto-Incremental") {
            addAutoIncPrefix()
            setRole("Auto-Incremental Prefix", "selector", titration.sampleIDValue)
        } else {
            removeAutoIncPrefix()
        }
        setConditionsForSampleAmount()
    }

    function loadDirectRows(ratioDropped) {
        isDirectTitration = true
        setDirectTitration()
        setChoice("Blank Required", titration.blankRequired, blankRequiredModel)
        setRole("Blank Required", "selector", titration.blankRequired)
        if (titration.blankRequired === "Fixed") {
            addBlankValueField()
            setRole("Fixed Blank Value", "selector", shortForm(titration.blankRequiredValue, 5) + " mmol")
            setRole("Blank Required", "isCustom", false)
        } else {
            removeBlankValueField()
        }
        if (ratioDropped) {
            removeReactionRatio()
        } else {
            addReactionRatio()
            setRole("Reaction Ratio", "selector", directRatioText())
        }
    }

    function loadBackRows(ratioDropped) {
        isDirectTitration = false
        setBackTitration()
        removeBlankValueField()
        if (ratioDropped) {
            removeReactionRatio()
        } else {
            addReactionRatio()
            setRole("Reagent Reaction Ratio", "selector", fixedForm(titration.reagentReactionRatio, 5))
            setRole("Titrant Reaction Ratio", "selector", titrantRatioText())
        }
        var a = positionIn(titration.reagentAmount, reagentAmountModel)
        setRole("Reagent Amount", "isCustom", false)
        setRole("Reagent Amount", "loadIndex", a)
        if (a === 1) {
            setManualRegentLiquid()
            setRole("Reagent Concentration", "selector",
                    (inProcess ? formatFloat(titration.reagentConcentration) : shortForm(titration.reagentConcentration, 4)) + " M")
            setRole("Reagent Volume", "selector",
                    (inProcess ? fixedForm(titration.reagentVolume, 5) : shortForm(titration.reagentVolume, 5)) + " mL")
        } else if (a === 2) {
            setManualReagentSolid()
            setRole("Reagent Molecular Wt", "selector", shortForm(titration.reagentMolecularWeight, 2) + " g/mol")
            setRole("Reagent Purity", "selector",
                    (inProcess ? formatFloat(titration.reagentPurity) : shortForm(titration.reagentPurity, 2)) + " %")
        } else {
            setBackTitrationBlank()
            if (a === 0) {
                setRole("Reagent Amount", "selector",
                        (inProcess ? formatFloat(titration.reagentAmountValue) : shortForm(titration.reagentAmountValue, 3)) + " mmol")
                setRole("Reagent Amount", "isCustom", true)
            }
        }
    }

    function loadSampleRows() {
        var s = positionIn(titration.sampleAmount, sampleAmountModel)
        setRole("Sample Amount", "isCustom", false)
        setRole("Sample Amount", "loadIndex", s)
        isSampleAmountWeight = s === 0 || s === 1
        sampleAmountUnit = isSampleAmountWeight ? (inProcess ? "grams" : qsTr("grams")) : "mL"
        if (s === 0 || s === 2) {
            var amount = titration.sampleAmount === "Fixed Volume" ? titration.fixedSampleVolumeValue
                                                                   : titration.fixedSampleWeightValue
            setRole("Sample Amount", "selector",
                    (inProcess ? fixedForm(amount, 5) : shortForm(amount, 5)) + " " + sampleAmountUnit)
            setRole("Sample Amount", "isCustom", true)
        }
        if (checkSampleDensityCondition()) {
            addSampleDensity()
            setRole("Sample Density", "selector", shortForm(titration.sampleDensity, 3) + " g/cm^3")
        }
    }

    // --- choices ----------------------------------------------------------------------------------
    // A choice in the in-place list of row `index`: stored at once, rows reshaped, menu reloaded.
    function rowItemSelected(index, itemIndex, itemString) {
        var step = inProcess
        if (step)
            titrationSetup04.errorMessageVisibility = false
        processIndex = step ? 0 : -2
        var title = rowModel.get(index).title
        var changed = true
        switch (title) {
        case "Titration Technique":
            if (step)
                titration.titrationTechnique = itemString
            if (itemIndex === 1)
                setPresetEndpoint()
            else
                setEquivalencePoint()
            if (!step)
                titration.titrationTechnique = itemString
            break
        case "Number of Endpoints":
            chooseEndPointCount(itemIndex)
            break
        case "Display Units":
            if (titration.displayUnits === "mV" && itemString === "pH")
                setEndPointValues(7)
            else if (titration.displayUnits === "pH" && itemString === "mV")
                setEndPointValues(0)
            titration.displayUnits = itemString
            break
        case "Titration Type":
            if (itemIndex === 1)
                setBackTitration()
            else
                setDirectTitration()
            titration.titrationType = itemString
            break
        case "Blank Required":
            titration.blankRequired = itemString
            if (itemIndex === 1) {
                setRole("Blank Required", "isCustom", false)
                addBlankValueField()
            } else {
                removeBlankValueField()
            }
            break
        case "Sample Amount":
            chooseSampleAmount(itemIndex, itemString)
            break
        case "Titration Process Control":
            if (itemIndex === 3) {
                userDefinedProcessControll.refreshList(1)
                userDefinedProcessControll.isComingFromTitration = 1
                if (!step && currentStack === methodStack)
                    methodStack.push(userDefinedProcessControll)
                else
                    currentStack.push(userDefinedProcessControll)
            }
            titration.titrationProcessControl = itemString
            break
        case "Reagent Amount":
            chooseReagentAmount(itemIndex)
            titration.reagentAmount = itemString
            break
        case "Reagent Weight":
            titrationSetup14.errorMessageVisibility = false
            if (itemIndex === 0) {
                titration.reagentWeightType = "Fixed Weight"
                titrationSetup14.textInputLastValue = fixedForm(titration.reagentWeight, 5)
                titrationSetup14.fixedReagentWeightValue = fixedForm(titration.reagentWeight, 5)
                pushPage(titrationSetup14)
            } else if (itemIndex === 1) {
                titration.reagentWeightType = "Variable Weight"
                setRole("Reagent Weight", "isCustom", false)
            }
            break
        case "Sample ID":
            chooseSampleId(itemIndex, itemString)
            break
        default:
            changed = false
        }
        if (step && changed)
            titrationChanged()
        setComboIndexFor(itemIndex, title)
        console.log("Model item count : " + rowModel.count)
        loadModelData()
    }

    function setEndPointValues(value) {
        titration.endPointValues = value
        titration.endPointValues_Second = value
        titration.endPointValues_Third = value
    }

    function chooseEndPointCount(itemIndex) {
        var values = [asNumber(titration.endPointValues, fixedValue()),
                      asNumber(titration.endPointValues_Second, fixedValue()),
                      asNumber(titration.endPointValues_Third, fixedValue())]
        titration.noOfEndPoints = itemIndex + 1
        var n = titration.noOfEndPoints
        if (n === 1) {
            numberOfEndpoints = "one"
            setRole("Endpoint Values", "selector", String(values[0]))
        } else if (n === 2) {
            numberOfEndpoints = "two"
            setRole("Endpoint Values", "selector", values[0] + ", " + values[1])
        } else if (n === 3) {
            numberOfEndpoints = "three"
            setRole("Endpoint Values", "selector", values.join(", "))
        }
    }

    function chooseSampleAmount(itemIndex, itemString) {
        titrationSetup18.errorMessageVisibility = false
        if (itemIndex === 0 || itemIndex === 2) {
            var volume = itemIndex === 2
            var text = fixedForm(volume ? titration.fixedSampleVolumeValue : titration.fixedSampleWeightValue, 5)
            titrationSetup18.state = volume ? "volume" : ""
            titrationSetup18.textInputLastValue = text
            titrationSetup18.weightOrVolume = text
            pushPage(titrationSetup18)
        } else if (itemIndex === 1 || itemIndex === 3) {
            titration.sampleAmount = itemString
            setRole("Sample Amount", "isCustom", false)
        }
    }

    function chooseReagentAmount(itemIndex) {
        if (itemIndex === 0) {
            titrationSetup11.textInputLastValue = asNumber(titration.reagentAmountValue, 3)
            titrationSetup11.reagentAmount = asNumber(titration.reagentAmountValue, 3)
            setBackTitrationBlank()
            pushPage(titrationSetup11)
            return
        }
        if (!inProcess)
            setRole("Reagent Amount", "isCustom", false)
        if (itemIndex === 1)
            setManualRegentLiquid()
        else if (itemIndex === 2)
            setManualReagentSolid()
        else if (itemIndex === 3)
            setBackTitrationBlank()
    }

    function chooseSampleId(itemIndex, itemString) {
        titrationSetup25.errorMessageVisibility = false
        titration.sampleID = itemString
        if (itemIndex === 1) {
            setRole("Sample ID", "isCustom", false)
            addAutoIncPrefix()
            return
        }
        if (itemIndex !== 2)
            titration.sampleIDValue = ""
        if (inProcess) {
            setRole("Sample ID", "selector", titration.sampleID)
            removeAutoIncPrefix()
        } else {
            setRole("Sample ID", "isCustom", false)
        }
    }

    // A press on a row whose list is too long for the row: the shared option list.
    function rowMultipleOptionsSelected(index, selectedIndex) {
        processIndex = inProcess ? 0 : -2
        var title = rowModel.get(index).title
        if (title === "Result Units") {
            multipleOptionsPage.setMultipleOptions(selectedIndex, resultUnitsModel, "Result Units", multipleOptionsOrigin)
            if (inProcess)
                titrationSetup08.titleLable1 = "F*Consumption mmol"
            pushPage(multipleOptionsPage)
            count = 0
            if (titration.resultUnits === "F*Consumption mmol") {
                if (!inProcess)
                    titrationSetup08.titleLable1 = "F*Consumption mmol"
                titrationSetup08.textInputLastValue = asNumber(titration.resultUnitsValue, 4)
                titrationSetup08.f_Value = asNumber(titration.resultUnitsValue, 4)
                count = 1
                pushPage(titrationSetup08)
            }
        } else if (title === "Stir Speed") {
            multipleOptionsPage.setMultipleOptions(selectedIndex, stirSpeedModel, "Stir Speed", multipleOptionsOrigin)
            pushPage(multipleOptionsPage)
        }
    }

    // An option tapped on the shared option list.
    function multipleOptionsCustomEntries(selectedIndex, title) {
        if (title !== "Result Units" || selectedIndex != 23)
            return
        titrationSetup08.f_Value = asNumber(titration.resultUnitsValue, 2)
        if (count === 0) {
            if (!inProcess)
                titrationSetup08.titleLable1 = "F*Consumption mmol"
            pushPage(titrationSetup08)
        }
    }

    // The shared option list saved.
    function setMultipleOptions(selectedIndex, title) {
        console.log(pageName + ".setMultipleOptions " + selectedIndex + " " + title)
        if (title === "Stir Speed") {
            titration.stirSpeed = stirSpeedModel.get(selectedIndex).element
            setIndexFor(selectedIndex, title)
            if (inProcess) {
                titrationChanged()
            } else {
                var code = ["No Stirring", "Very Slow", "Slow", "Medium", "Fast", "Very Fast"].indexOf(measurement.stirSpeed)
                if (code !== -1)
                    dm.qmlStirSpeed = code
            }
        } else if (title === "Result Units") {
            setIndexFor(selectedIndex, title)
            if (selectedIndex == 22 || selectedIndex == 23)
                removeReactionRatio()
            else
                addReactionRatio()
            if (massUnitIndices.indexOf(selectedIndex) !== -1)
                addMolecularWeight()
            else
                removeMolecularWeight()
            resultUnitIndex = selectedIndex
            titration.resultUnitsIndex = selectedIndex
            if (checkSampleDensityCondition())
                addSampleDensity()
            else
                removeSampleDensity()
            var unit = resultUnitsModel.get(selectedIndex).element
            if (!inProcess) {
                titration.resultUnits = unit
            } else if (titration.resultUnits != unit) {
                titration.resultUnits = unit
                titrationChanged()
            }
        }
    }

    // --- value rows -------------------------------------------------------------------------------
    // A value row pressed: its page is prepared here; the row pushes it afterwards.
    function rowButtonPressed(index) {
        var step = inProcess
        if (step)
            titrationSetup04.errorMessageVisibility = false
        processIndex = step ? 0 : -2
        var title = rowModel.get(index).title
        switch (title) {
        case "Endpoint Values":
            prepareEndPointPage()
            break
        case "Reaction Ratio":
            titrationSetup09.errorMessageVisibility = false
            titrationSetup09.state = title
            titrationSetup09.reactionRatio = step ? fixedForm(titration.reactionRatio, 4) : asNumber(titration.reactionRatio, 4)
            titrationSetup09.textInputLastValue = titrationSetup09.reactionRatio
            break
        case "Reagent Reaction Ratio":
            titrationSetup09.errorMessageVisibility = false
            titrationSetup09.state = title
            titrationSetup09.textInputLastValue = fixedForm(titration.reagentReactionRatio, 5)
            titrationSetup09.reactionRatio = fixedForm(titration.reagentReactionRatio, 5)
            break
        case "Titrant Reaction Ratio":
            titrationSetup09.errorMessageVisibility = false
            titrationSetup09.textInputLastValue = step ? fixedForm(titration.titrantReactionRatio, 4) : asNumber(titration.titrantReactionRatio, 4)
            titrationSetup09.reactionRatio = titrationSetup09.textInputLastValue
            titrationSetup09.state = title
            break
        case "Pre-dose Titrant Volume":
            titrationSetup20.errorMessageVisibility = false
            titrationSetup20.textInputLastValue = volumeText(titration.preDoseTitrantVolume)
            titrationSetup20.preDoseValue = volumeText(titration.preDoseTitrantVolume)
            break
        case "Max Total Titrant Volume":
            titrationSetup21.errorMessageVisibility = false
            titrationSetup21.textInputLastValue = volumeText(titration.maxTotalTitrantVolume)
            titrationSetup21.maxVolumeValue = volumeText(titration.maxTotalTitrantVolume)
            break
        case "Pre-stir Duration":
            titrationSetup23.errorMessageVisibility = false
            titrationSetup23.textInputLastValue = asNumber(titration.preStirDuration, 0)
            titrationSetup23.preStirValue = asNumber(titration.preStirDuration, 0)
            break
        case "Sample Density":
            if (step)
                titrationSetup19.errorMessageVisibility = false
            titrationSetup19.textInputLastValue = volumeText(titration.sampleDensity)
            titrationSetup19.sampleDensityvalue = volumeText(titration.sampleDensity)
            break
        case "Reagent Molecular Wt":
            titrationSetup12.textInputLastValue = asNumber(titration.reagentMolecularWeight, 2)
            titrationSetup12.reagentMolecularWeightValue = asNumber(titration.reagentMolecularWeight, 2)
            break
        case "Reagent Purity":
            titrationSetup13.textInputLastValue = asNumber(titration.reagentPurity, step ? 3 : 2)
            titrationSetup13.reagentPurityValue = asNumber(titration.reagentPurity, step ? 3 : 2)
            break
        case "Reagent Volume":
            titrationSetup15.textInputLastValue = fixedForm(titration.reagentVolume, 5)
            titrationSetup15.reagentVolumeValue = fixedForm(titration.reagentVolume, 5)
            break
        case "Reagent Concentration":
            titrationSetup16.textInputLastValue = asNumber(titration.reagentConcentration, step ? 3 : 4)
            titrationSetup16.reagentConcentrationValue = asNumber(titration.reagentConcentration, step ? 3 : 4)
            break
        case "Sample Mol. Wt.":
            console.log("smw " + titration.sampleMolecularWeight)
            titrationSetup17.textInputLastValue = asNumber(titration.sampleMolecularWeight, 2)
            titrationSetup17.sampleMolecularWeightValue = asNumber(titration.sampleMolecularWeight, 2)
            break
        case "Auto-Incremental Prefix":
            preparePrefixPage()
            break
        case "Fixed Blank Value":
            titrationSetup07.state = "Fixed"
            titrationSetup07.textInputLastValue = asNumber(titration.blankRequiredValue, 5)
            titrationSetup07.blankValue = asNumber(titration.blankRequiredValue, 5)
            break
        }
    }

    // Volumes and the density: a number on the method menu, a text with three decimals in the
    // process step.
    function volumeText(value) {
        return inProcess ? fixedForm(value, 3) : asNumber(value, 3)
    }

    function prepareEndPointPage() {
        titrationSetup04.errorMessageVisibility = false
        var values = [asNumber(titration.endPointValues, fixedValue()),
                      asNumber(titration.endPointValues_Second, fixedValue()),
                      asNumber(titration.endPointValues_Third, fixedValue())]
        var n = titration.noOfEndPoints
        titrationSetup04.textInputLastValue1 = values[0]
        titrationSetup04.endPointValues1 = values[0]
        numberOfEndpoints = "one"
        if (n !== 1) {
            titrationSetup04.textInputLastValue2 = values[1]
            titrationSetup04.endPointValues2 = values[1]
            numberOfEndpoints = "two"
        }
        if (n !== 1 && n !== 2) {
            titrationSetup04.textInputLastValue3 = values[2]
            titrationSetup04.endPointValues3 = values[2]
            numberOfEndpoints = "three"
        }
        titrationSetup04.state = numberOfEndpoints
    }

    function preparePrefixPage() {
        titrationSetup25.errorMessageVisibility = false
        titrationSetup25.rectBorder.border.color = colors.deepazureColor
        titrationSetup25.errorMessageVisible()
        var prefix = titrationSetup25.prefixOf(titration.sampleIDValue)
        titrationSetup25.textInputLastValue = prefix
        titrationSetup25.sampleId = prefix
        titrationSetup25.setManual(false)
    }

    // --- saving -----------------------------------------------------------------------------------
    // The first save check that fails, as its message; empty when the setup may be stored. A
    // value is only checked while the menu shows its row, so that the user can correct it.
    function validationMessage() {
        if (has("Reaction Ratio") && titration.reactionRatio <= 0)
            return qsTr(" Reaction Ratio value can't be blank!")
        if (molecularWeightUnits.indexOf(titration.resultUnits) !== -1 && titration.sampleMolecularWeight <= 0)
            return qsTr(" Sample Weight value can't be blank!")
        if (titration.sampleAmount !== "Variable Volume" && titration.sampleAmount !== "Variable Weight"
                && titration.sampleAmountValue <= 0)
            return qsTr(" Sample Amount value can't be blank!")
        if ((titration.sampleAmount === "Fixed Weight" || titration.sampleAmount === "Variable Weight")
                && checkSampleDensityCondition() && titration.sampleDensity <= 0)
            return qsTr(" Sample Density value can't be blank!")
        return ""
    }

    function saveMenu() {
        setSampleAmountValue()
        titration05.setCycleModelValue()
        if (currentStack === methodStack) {
            titration24.prepareForSave(qsTr("Create Method"))
            methodStack.push(titration24)
            return
        }
        fromHomeStack = false
        var message = validationMessage()
        if (message !== "") {
            dynamicLoader.loadTitrationValidationPopUp(qsTr("Error"), message, "")
            return
        }
        setSampleAmountValue()
        titration.setTitrationSetupValues(electrode.electrodeType)
        exportinProgressPopUp.visible = true
        setSampleIdValuePopup()
        showPopup(titration07)
        // The progress popup goes with the question popup, not left behind later popups.
        exportinProgressPopUp.visible = false
    }

    // The process step stores without checks: the run gets the sample amount of this setup.
    function saveStep() {
        setSampleAmountValue()
        titration05.setCycleModelValue()
        titration.setTitrationSetupValues(electrode.electrodeType)
        if (onlySetup) {
            currentStack.pop()
            dbTimer.start()
            dynamicLoader.loadSuccessPopUp(qsTr("Method Updated"),
                                           method.methodName + qsTr(" - has been saved with your new settings."), "")
            processIndex = -1
        } else {
            titrationPreCheck.changeHeaderButtonText()
            fromHomeStack = true
            currentDynamicContent.push(titrationPreCheck)
            dbTimer.start()
        }
        setSampleIdValuePopup()
    }

    function setValues() {
        electrode.setElectrodeSetupValues()
        titrant.setTitrantSetupValues(electrode.electrodeType, false)
        titration.setTitrationSetupValues(electrode.electrodeType)
        dbTimer.stop()
    }

    // --- models -----------------------------------------------------------------------------------
    ListModel { id: rowModel }

    ListModel {
        id: titrationNameConcentrationModel
        ListElement { element: "Info." }
    }
    ListModel {
        id: titrationTechniqueModel
        ListElement { element: "Equivalence Pt." }
        ListElement { element: "Preset End Pt." }
    }
    ListModel {
        id: numberOfEndpointsModel
        ListElement { element: "1" }
        ListElement { element: "2" }
    }
    ListModel {
        id: displayUnitsModel
        ListElement { element: "pH" }
        ListElement { element: "mV" }
    }
    ListModel {
        id: titrationTypeModel
        ListElement { element: "Direct Titration" }
        ListElement { element: "Back Titration" }
    }
    ListModel {
        id: blankRequiredModel
        ListElement { element: "No" }
        ListElement { element: "Fixed" }
        ListElement { element: "Variable" }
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
        ListElement { element: "mol/kg" }
        ListElement { element: "mmol/kg" }
        ListElement { element: "mmol/g" }
        ListElement { element: "mg/100g" }
        ListElement { element: "mg/g" }
        ListElement { element: "mg/kg" }
        ListElement { element: "g/100g" }
        ListElement { element: "g/kg" }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "ppm by weight") }
        ListElement { element: "% w/w" }
        ListElement { element: "TAN" }
        ListElement { element: "TBN" }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Consumption mmol") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "F*Consumption mmol") }
    }
    ListModel {
        id: reagentAmountModel
        ListElement { element: "Manual Calc." }
        ListElement { element: "Manual Volume" }
        ListElement { element: "Manual Weight" }
        ListElement { element: "Back Blank Titration" }
    }
    ListModel {
        id: reagentWeightModel
        ListElement { element: "Fixed Weight" }
        ListElement { element: "Variable Weight" }
    }
    ListModel {
        id: sampleAmountModel
        ListElement { element: "Fixed Weight" }
        ListElement { element: "Variable Weight" }
        ListElement { element: "Fixed Volume" }
        ListElement { element: "Variable Volume" }
    }
    ProcessControlOptions { id: titrationProcessControlModel }
    StirSpeedOptions { id: stirSpeedModel }
    SampleIdOptions { id: sampleIdModel }

    // --- view -------------------------------------------------------------------------------------
    SetupRowList {
        id: rowList
        menu: page
        model: rowModel
        rowName: "menuRow"
        onRowItemSelected: page.rowItemSelected(index, itemIndex, itemString)
        onRowPressed: page.rowButtonPressed(index)
        onRowOptionsRequested: page.rowMultipleOptionsSelected(index, selectedIndex)
    }

    InteriorSettingsBlueButton {
        id: nextButton
        x: 160
        y: 400
        height: 60
        text: (inProcess ? onlySetup : currentStack === methodStack)
              ? qsTr("Save") + ls.translatedText : qsTr("Next: Save Settings") + ls.translatedText
        onClicked: {
            if (inProcess)
                page.saveStep()
            else
                page.saveMenu()
        }
    }

    MouseArea {
        x: 500
        y: 0
        width: 50
        height: 50
        onClicked: console.log("Titration Technique loadIndex " + rowModel.get(1).loadIndex)
    }

    Timer {
        id: endpointValuesTimer
        interval: 50
        repeat: false
        running: false
        onTriggered: {
            var text = page.endPointSelector(page.endPointTexts(page.shortForm), page.numberOfEndpoints)
            if (text !== undefined)
                page.setRole("Endpoint Values", "selector", text)
        }
    }

    Timer {
        id: dbTimer
        interval: 500
        repeat: false
        running: false
        onTriggered: page.setValues()
    }
}
