import QtQuick 2.9
import "../CustomComponent"

// Reaction ratio of a direct titration, or the reagent or titrant reaction ratio of a back
// titration: the opener sets `state` to the row's title. Without one of the three titles the
// page has nothing to edit and Save does nothing.
ValueEntryPage {
    id: reactionRatioPage
    visible: false
    objectName: state
    date: "4/15/16"
    title: qsTr("Reaction Ratio") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between \n 0.0001 - 100.0 with maximum 4 decimals.") + ls.translatedText
    lowerBound: 0.0001
    upperBound: 100
    pattern: /^\d{0,3}(\.\d{1,4})?$/
    emptyValue: 1
    targetProperty: "reactionRatio"
    reloadRule: "titration"
    changeMark: "titration"
    canSave: state === "Reaction Ratio" || state === "Reagent Reaction Ratio" || state === "Titrant Reaction Ratio"
    titleLabel.width: 148
    errorLabel.x: 206
    errorLabel.y: 252
    errorLabel.width: 302
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap
    errorLabel.elide: Text.ElideNone

    property alias reactionRatio: reactionRatioPage.fieldText
    fieldText: storedText("reactionRatio", 5)

    states: [
        State {
            name: "Reagent Reaction Ratio"
            PropertyChanges {
                target: reactionRatioPage
                title: qsTr("Reagent Reaction Ratio") + ls.translatedText
                fieldText: storedText("reagentReactionRatio", 3)
                targetProperty: "reagentReactionRatio"
                pattern: /^\d{0,4}(\.\d{1,5})?$/
                lowerBound: 0.00001
                upperBound: 1000
                message: qsTr("Invalid value. Please enter a value between \n 0.00001 - 1000.0, maximum 5 decimals.") + ls.translatedText
            }
        },
        State {
            name: "Titrant Reaction Ratio"
            PropertyChanges {
                target: reactionRatioPage
                title: qsTr("Titrant Reaction Ratio") + ls.translatedText
                fieldText: storedText("titrantReactionRatio", 3)
                targetProperty: "titrantReactionRatio"
            }
        }
    ]
}
