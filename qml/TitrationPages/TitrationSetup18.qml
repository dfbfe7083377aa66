import QtQuick 2.9
import "../CustomComponent"

// Fixed sample amount: a weight (no state or "weight"), a volume ("volume") or, for the
// known-addition setup, a number of servings ("Serving No."). Save writes the kind and the
// amount with five decimals; an empty field leaves the stored kind and amounts as they are.
ValueEntryPage {
    id: sampleAmountPage
    visible: false
    objectName: "Sample Amount"
    header3Text: qsTr("Sample Amount") + ls.translatedText
    title: qsTr("Fixed Sample Weight") + ls.translatedText
    unit: qsTr("grams") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between \n0.00001 - 1000.0 with maximum 5 decimals.") + ls.translatedText
    lowerBound: 0.00001
    upperBound: 1000
    pattern: /^\d{0,4}(\.\d{1,25})?$/
    decimals: 5
    store: storeAmount
    popRule: "afterStore"
    reloadRule: "byElectrode"
    errorLabel.y: 253
    errorLabel.width: 302
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap
    errorLabel.elide: Text.ElideNone

    property alias weightOrVolume: sampleAmountPage.fieldText
    textInputLastValue: storedText("sampleAmountValue")

    function storeAmount(stored, isEmpty) {
        if (isEmpty)
            return
        if (state === "volume") {
            titration.sampleAmount = "Fixed Volume"
            titration.fixedSampleVolumeValue = stored
        } else if (state === "Serving No.") {
            titration.sampleAmount = "Serving No."
            titration.servingNo = stored
        } else {
            titration.sampleAmount = "Fixed Weight"
            titration.fixedSampleWeightValue = stored
        }
    }

    states: [
        State {
            name: "volume"
            PropertyChanges {
                target: sampleAmountPage
                title: qsTr("Fixed Sample Volume") + ls.translatedText
                unit: qsTr("mL") + ls.translatedText
            }
        },
        State {
            name: "Serving No."
            PropertyChanges {
                target: sampleAmountPage
                title: qsTr("Serving No.") + ls.translatedText
                unit: qsTr("serving") + ls.translatedText
                pattern: /^\d{0,4}(\.\d{1,20})?$/
                lowerBound: 0.001
                message: qsTr("Invalid value. Please enter a value between \n0.001 - 1000.0 with maximum 3 decimals.") + ls.translatedText
            }
        }
    ]
}
