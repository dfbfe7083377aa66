import QtQuick 2.9
import "../Buttons"
import "../CustomComponent"

// A titrant concentration typed with its unit, "M" or "mM", picked beside the field and stored
// at once in `unitProperty` of the titrant. The unit decides the check; a stored unit that is
// not "mM" (an empty one too) is molar, so the list shows "M" and the molar check applies.
ValueEntryPage {
    id: concPage
    unit: ""

    property string unitProperty: ""
    property string molarMessage: ""
    property string milliMolarMessage: ""
    readonly property bool milliMolar: unitDropDown.currentIndex === 1
    property alias unitDropDown: unitDropDown

    checks: milliMolar
            ? [{ lower: 0.1, upper: 100000, pattern: "^\\d{0,6}(\\.\\d{1,25})?$", message: milliMolarMessage }]
            : [{ lower: 0.0001, upper: 100, pattern: "^\\d{0,3}(\\.\\d{1,25})?$", message: molarMessage }]
    targetModel: typeof titrant === "undefined" ? null : titrant
    reloadRule: "titrant"

    // A stored titrant value; undefined while there is no titrant (or no such value).
    function stored(name) {
        return typeof titrant === "undefined" ? undefined : titrant[name]
    }

    // The list follows the stored unit whenever the page is shown.
    function showStoredUnit() {
        unitDropDown.currentIndex = stored(unitProperty) === "mM" ? 1 : 0
    }

    onVisibleChanged: {
        if (visible)
            showStoredUnit()
    }
    Component.onCompleted: showStoredUnit()

    UnitDropdownButton {
        id: unitDropDown
        x: 422
        y: 181
        width: 108
        height: 60
        model: ["M", "mM"]
        onActivated: titrant[concPage.unitProperty] = model[index]
    }
}
