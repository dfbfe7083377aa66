import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows

// What the titrant set-up menus share (Titration05 for a titration's titrant, TitrantSetupMKA for
// a known-addition titrant): the frame, the rows found by title and drawn by the set-up row list,
// and the action button under them. Each menu gives its rows (`titrantSetupModel`), what they
// open (`dropdownDatasource`), the answers to their taps (`rowItemSelected`,
// `rowMultipleOptions`, `rowButtonPressed`), the button's text and its `buttonAction()`.
MainContentBackground {
    id: titrantMenu
    objectName: "Setup Titrant"
    visible: false
    color: colors.azureColor
    // The header image follows the whole header text.
    headerLabel.width: Math.max(130, headerLabel.implicitWidth)

    // The standardisation-process step rather than the titration step.
    property bool processVariant: false
    // Process step that only edits the setup: its button saves.
    property bool onlySetup: false
    // 1 while a long-list row press already opened the user-defined name page.
    property int count: 0
    property ListModel titrantSetupModel
    property alias titrantSetupListView: rowList.view
    property alias nextStepButton: nextStepButton

    function indexOfElement(element) {
        var i = MenuRows.indexOf(titrantSetupModel, element)
        return i === -1 ? undefined : i
    }

    function setRole(title, role, value) {
        MenuRows.setRole(titrantSetupModel, title, role, value)
    }

    function setIndexFor(index, title) {
        MenuRows.choose(titrantSetupModel, title, index)
    }

    SetupRowList {
        id: rowList
        menu: titrantMenu
        model: titrantMenu.titrantSetupModel
        onRowItemSelected: titrantMenu.rowItemSelected(index, itemIndex, itemString)
        onRowPressed: titrantMenu.rowButtonPressed(index)
        onRowOptionsRequested: titrantMenu.rowMultipleOptions(index, rowButton)
    }

    InteriorSettingsBlueButton {
        id: nextStepButton
        objectName: "titrantNextStepButton"
        x: 160
        y: 400
        height: 60
        onClicked: titrantMenu.buttonAction()
    }
}
