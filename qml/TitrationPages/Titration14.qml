import QtQuick 2.9
import "../Background"
import "../Buttons"

// The last page before a titrant standardisation: asks for the standard amount when the titrant
// leaves it to the run, else starts the standardisation run screen.
MainContentBackground {
    id: page
    objectName: "Standardize Titrant Pre-Check"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Standardize Titrant | Pre-Check") + ls.translatedText

    property alias interiorSettingsBlueButton1: interiorSettingsBlueButton1

    // Kept for the pages that refresh every pre-check before showing it; the texts here are fixed.
    function changeHeaderButtonText() {
    }

    function startStandardization() {
        variableStandardAmountPopup.errorMessageVisibility = false
        if (titrant.standAmount === "Variable Weight" || titrant.standAmount === "Variable Volume") {
            variableStandardAmountPopup.textInputLastValue = titrant.standAmount_Value
            showPopup(variableStandardAmountPopup)
            variableStandardAmountPopup.state = titrant.standAmount === "Variable Volume" ? "volume" : ""
            return
        }
        showFullscreenOn(titrantStandardization)
    }

    Text {
        id: stepLabel
        x: 41
        y: 151
        width: 469
        height: 178
        text: qsTr("Make sure the electrode is in the sample solution before pressing the standardize titrant button below.") + ls.translatedText
        font.pixelSize: 31
        font.family: robotoRegular.name
        fontSizeMode: Text.VerticalFit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: colors.arsenicColor
    }

    InteriorSettingsBlueButton {
        id: interiorSettingsBlueButton1
        objectName: "standardizeButton"
        x: 160
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Standardize") + ls.translatedText
        onClicked: page.startStandardization()
    }
}
