import QtQuick 2.9

// Set-up step 7: an assembly instruction.
InstructionStep {
    id: page
    objectName: "Setup08"
    stepText: qsTr("Setup | Step 7 of 13") + ls.translatedText
    title: qsTr("1. Attach the Electrode Holder Shaft") + ls.translatedText
    pictures: ["../assets/Images/QSG_Drawing_001_v3.png", "../assets/Images/QSG_Drawing_002_v3.png"]
    nextPage: setupTBD01
    readonly property var popupButton1: nextButton
    readonly property var popupAlternateButton1: backButton
}
