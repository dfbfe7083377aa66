import QtQuick 2.9

// Set-up step 12: an assembly instruction.
InstructionStep {
    id: page
    objectName: "Setup_TBD05"
    stepText: qsTr("Setup | Step 12 of 13") + ls.translatedText
    title: qsTr("6. Connect the Electrodes and Power Supply to \n the labeled inputs") + ls.translatedText
    pictures: ["../assets/Images/Pyxen-Line-Q5-Series-Inputs-Cropped.jpg"]
    nextPage: setUpBuretteSize

    // The burette step shows the installation date as it is stored when it opens.
    onAdvancing: setUpBuretteSize.formatDate()
}
