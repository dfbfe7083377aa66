import QtQuick 2.9
import "../CustomComponent"

// The preset end point of the standardisation, in the unit of the method's electrode ("pH" for
// a pH electrode, else "mV"), with at most three decimals. A text that is no number (a lone
// point or sign) is refused.
ValueEntryPage {
    id: page
    objectName: "Endpoint Values"
    visible: false
    title: qsTr("Endpoint Values") + ls.translatedText
    property alias endPointValue: page.fieldText
    property string endPointUnit: endPointUnitNow()
    unit: endPointUnit
    readonly property bool pHUnit: endPointUnit === "pH"
    checks: pHUnit
            ? [{ lower: 0, upper: 14, pattern: null, message: qsTr("Enter a pH value between 0.00 - 14.00") + ls.translatedText }]
            : [{ lower: -2000, upper: 2000, pattern: null, message: qsTr("Enter a mV value between - 2000.0 - +2000.0 mV.") + ls.translatedText }]
    emptyValue: 1
    store: function (stored) {
        titrant.endPointsValues = stored
        titrant.endPoint_Unit = page.endPointUnit
    }
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    errorLabel.x: 161
    errorLabel.y: 233
    errorLabel.height: 56

    function endPointUnitNow() {
        return typeof electrode !== "undefined" && electrode.electrodeType === "pH" ? "pH" : "mV"
    }

    // The stored end point with the decimals of the electrode's resolution (the titrant menu's rule).
    function formatValues() {
        if (typeof electrode === "undefined" || typeof titrant === "undefined")
            return
        fieldText = fixedText(titrant.endPointsValues, titration05.fixedValue())
    }

    // Keeps at most three decimals while typing (letters go first, through the filter).
    function cutDecimals() {
        var str = field.text
        if (/[A-Za-z]/.test(str))
            return
        var p = str.indexOf(".")
        if (p === -1 || str.length <= p + 3 || field.cursorPosition <= p)
            return
        field.text = str.substring(0, p + 4)
        field.cursorPosition = p + 4
    }

    onVisibleChanged: {
        if (visible)
            endPointUnit = endPointUnitNow()
    }
    Component.onCompleted: formatValues()

    Connections {
        target: page.field
        function onTextChanged() { page.cutDecimals() }
    }
}
