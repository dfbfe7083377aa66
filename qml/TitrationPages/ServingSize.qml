import QtQuick 2.9
import "../Buttons"
import "../CustomComponent"

// The serving size of a per-serving result, with its unit (grams or millilitres). The unit is
// taken the moment it is chosen; the size when it is saved, with 3 decimals.
ValueEntryPage {
    id: mainContentBackground
    objectName: "Serving Size"
    visible: false
    hasInfo: true
    title: qsTr("Serving Size") + ls.translatedText

    property alias servingSize: mainContentBackground.fieldText
    property alias unitDropDown: unitDropDown
    // The titration setup of the current method (none while the back end is not there yet).
    readonly property var setupModel: typeof titration !== "undefined" ? titration : null

    checks: [
        { lower: 0.0001, upper: 100, pattern: "^\\d{0,3}(\\.\\d{1,25})?$",
          message: qsTr("Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.") + ls.translatedText },
        { lower: 0.1, upper: 100000, pattern: "^\\d{0,6}(\\.\\d{1,5})?$",
          message: qsTr("Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.") + ls.translatedText }
    ]
    decimals: 3
    emptyValue: 1
    targetProperty: "servingSize"
    reloadRule: "mka"
    maximumLength: 10
    textInputLastValue: storedText("servingSize")

    titleLabel.x: 18
    titleLabel.width: 130
    fieldFrame.anchors.leftMargin: 11
    fieldFrame.width: 248
    field.x: 0

    Component.onCompleted: fieldText = storedText("servingSize", 3)

    // The field shows the value as it was stored.
    onSaved: {
        if (!wasEmpty)
            fieldText = stored
    }

    UnitDropdownButton {
        id: unitDropDown
        x: 420
        y: 180
        width: 108
        height: 60
        model: ["g", "mL"]
        currentIndex: (setupModel ? setupModel.servingUnit : "g") === "g" ? 0 : 1
        onActivated: setupModel.servingUnit = model[index]
    }
}
