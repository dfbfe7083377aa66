import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows
import "../CustomComponent/NumberFormat.js" as NumberFormat

// Setup of a known-addition titrant: name, identifier, concentration with its unit and, for
// "mg/L", the titrant's molecular weight. The main window's instance is step 2 of 3 of a
// known-addition titration; TitrantSetupMkaDynamic is the same page as a step of the titrant
// standardisation (`processVariant`).
TitrantSetupMenu {
    id: page
    header3Text: qsTr("Setup Titrant | 2 of 3") + ls.translatedText
    imageAvilable: true
    imageSource: paths.titrantLarge
    titrantSetupModel: rowModel
    nextStepButton.text: (!processVariant ? qsTr("Next: Setup Titration")
                                          : (onlySetup ? qsTr("Save") : qsTr("Standardize Titrant"))) + ls.translatedText

    property string multipleOptionsOrigin: processVariant ? "mkaTitrantDynamic" : "mkaTitrant"
    property alias titrantNameModel: titrantNameModel
    property alias titrantConcentrationModel: titrantConcentrationModel
    property var dropdownDatasource: [titrantNameModel, titrantSetup_02, titrantConcentrationModel, titrantMolecularWeight]

    function reInitializeUI() {
        titrantSetupListView.model = 0
        titrantSetupListView.model = titrantSetupModel
    }

    function addTitrantMolecularWeight() {
        if (titrantSetupModel.count < 4)
            MenuRows.insertAt(page, titrantSetupModel, 3,
                              { title: "Titrant Molecular Weight", selector: "" }, titrantMolecularWeight)
    }

    function removeTitrantMolecularWeight() {
        if (titrantSetupModel.count > 3)
            MenuRows.removeAt(page, titrantSetupModel, 3)
    }

    // Both variants mark the value pages' way back: the process step through the process stack,
    // the titration step through this page.
    function markProcess() {
        processIndex = processVariant ? 1 : -2
    }

    function loadModelData() {
        if (processVariant)
            processIndex = 1
        var nameIndex = indexOfElementIn(titrant.titrantName, titrantNameModel)
        setRole("Titrant Name", "loadIndex", nameIndex === undefined ? -1 : nameIndex)
        setRole("Titrant Name", "isCustom", false)
        if (titrant.titrantName === "User Defined") {
            setRole("Titrant Name", "selector", titrant.titrantName_userDefined)
            setRole("Titrant Name", "isCustom", true)
        }
        setRole("Titrant ID", "selector", titrant.titrantID)
        if (titrant.titrantConcentration === "")
            setRole("Titrant Concentration", "selector", "M")
        else
            setRole("Titrant Concentration", "selector",
                    NumberFormat.decimalValue(titrant.titrantConcentrationValue, 5) + " " + titrant.titrantConcentration)
        setRole("Titrant Concentration", "isCustom", true)
        addTitrantMolecularWeight()
        if (titrant.titrantConcentration !== "mg/L") {
            removeTitrantMolecularWeight()
            return
        }
        var weight = NumberFormat.decimalValue(titrant.titrantMolecularWeight, 3)
        if (titrant.titrantMolecularWeight_Unit === "")
            titrant.titrantMolecularWeight_Unit = "g/mol"
        setRole("Titrant Molecular Weight", "selector", weight + " " + titrant.titrantMolecularWeight_Unit)
    }

    // The unit of the concentration: stored at once, the value on the concentration page.
    function rowItemSelected(index, itemIndex, itemString) {
        titrantConcentration.errorMessageVisibility = false
        markProcess()
        if (titrantSetupModel.get(index).title !== "Titrant Concentration")
            return
        titrantConcentration.state = itemString
        titrantConcentration.mkaConcentration = String(NumberFormat.decimalValue(titrant.titrantConcentrationValue, 5))
        currentStack.push(titrantConcentration)
        titrant.titrantConcentration = itemString
    }

    function prepareNamePage() {
        titrantSetup_01.textInputLastValue = titrant.titrantName_userDefined
        titrantSetup_01.titrantNameUserDefined = titrant.titrantName_userDefined
    }

    function rowMultipleOptions(index, rowButton) {
        markProcess()
        if (titrantSetupModel.get(index).title !== "Titrant Name")
            return
        multipleOptionsPage.setMultipleOptions(rowButton.selectedIndex, titrantNameModel, "Titrant Name", multipleOptionsOrigin)
        currentStack.push(multipleOptionsPage)
        count = 0
        if (titrant.titrantName === "User Defined") {
            count = 1
            prepareNamePage()
            currentStack.push(titrantSetup_01)
        }
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        if (title !== "Titrant Name" || selectedIndex !== 10 || count !== 0)
            return
        prepareNamePage()
        currentStack.push(titrantSetup_01)
    }

    function setMultipleOptions(selectedIndex, title) {
        if (title !== "Titrant Name" || selectedIndex < 0 || selectedIndex >= titrantNameModel.count)
            return
        setIndexFor(selectedIndex, title)
        titrant.titrantName = titrantNameModel.get(selectedIndex).element
    }

    function rowButtonPressed(index) {
        markProcess()
        var title = titrantSetupModel.get(index).title
        if (title === "Titrant ID") {
            titrantSetup_02.errorMessageVisibility.visible = false
            titrantSetup_02.warningImageVisibility.visible = false
            titrantSetup_02.textRectangleBorder.border.color = colors.transparentColor
            titrantSetup_02.titrantIdValue = titrant.titrantID
            titrantSetup_02.textInputLastValue = titrant.titrantID
        } else if (title === "Titrant Molecular Weight") {
            titrantMolecularWeight.titrantMolecularWeightValue = String(NumberFormat.decimalValue(titrant.titrantMolecularWeight, 3))
        }
    }

    // The model's default name is a regular titrant's; a known-addition titrant starts as ammonia.
    function setDefaultTitrantName() {
        if (titrant.titrantName === "NaOH")
            titrant.titrantName = "Ammonia (NH3)"
    }

    function buttonAction() {
        titration05.setCycleModelValue()
        if (!processVariant) {
            setDefaultTitrantName()
            titrant.setTitrantSetupValues(electrode.electrodeType, true)
            titrationSetupMka.loadModelData()
            currentStack.push(titrationSetupMka)
            return
        }
        titrant.setTitrantSetupValues(electrode.electrodeType, true)
        if (onlySetup) {
            currentStack.pop()
            dynamicLoader.loadSuccessPopUp(qsTr("Method Updated"),
                                           method.methodName + qsTr(" - has been saved with your new settings."), "")
            processIndex = -1
        } else {
            currentDynamicContent.push(titration14)
        }
    }

    ListModel {
        id: titrantNameModel
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Ammonia (NH3)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Calcium (Ca+2)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Carbon Dioxide (CO2)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Chloride (Cl-)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Fluoride (F-)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Iodide (I-)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Nitrate (NO3-)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Potassium (K+)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Sodium (Na+)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Sodium Chloride (NaCl)") }
        ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "User Defined") }
    }
    ListModel {
        id: titrantConcentrationModel
        ListElement { element: "mg/L" }
        ListElement { element: "M" }
        ListElement { element: "mM" }
    }

    ListModel {
        id: rowModel
        ListElement { title: "Titrant Name"; isDropdown: true; isCustom: false; selector: ""; loadIndex: 0; setCustomWidth: 0 }
        ListElement { title: "Titrant ID"; isDropdown: false; isCustom: false; selector: ""; loadIndex: 0; setCustomWidth: 0 }
        ListElement { title: "Titrant Concentration"; isDropdown: true; isCustom: false; selector: ""; loadIndex: 0; setCustomWidth: 0 }
        ListElement { title: "Titrant Molecular Weight"; isDropdown: false; isCustom: false; selector: ""; loadIndex: 0; setCustomWidth: 0 }
    }
}
