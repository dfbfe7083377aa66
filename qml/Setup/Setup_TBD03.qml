import QtQuick 2.9

// Set-up step 10: an assembly instruction.
InstructionStep {
    id: page
    objectName: "Setup_TBD03"
    stepText: qsTr("Setup | Step 10 of 13") + ls.translatedText
    title: qsTr("4. Connect the Reagent Bottle Holder") + ls.translatedText
    pictures: ["../assets/Images/QSG_Drawing_007.png"]
    nextPage: setupTBD04
}
