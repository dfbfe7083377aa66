import QtQuick 2.9

// Set-up step 8: an assembly instruction.
InstructionStep {
    id: page
    objectName: "Setup_TBD01"
    stepText: qsTr("Setup | Step 8 of 13") + ls.translatedText
    title: qsTr("2. Adjust the Electrode Holder Head and Insert Electrodes") + ls.translatedText
    pictures: ["../assets/Images/QSG_Drawing_003.png"]
    nextPage: setupTBD02
}
