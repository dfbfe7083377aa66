import QtQuick 2.9

// Set-up step 11: an assembly instruction.
InstructionStep {
    id: page
    objectName: "Setup_TBD04"
    stepText: qsTr("Setup | Step 11 of 13") + ls.translatedText
    title: qsTr("5. Connect the Color-Coded Tubing to the valve \n ports and components.") + ls.translatedText
    pictures: ["../assets/Images/Titrator-Connections.jpg"]
    nextPage: setupTBD05
}
