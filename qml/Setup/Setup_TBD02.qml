import QtQuick 2.9

// Set-up step 9: an assembly instruction.
InstructionStep {
    id: page
    objectName: "Setup_TBD02"
    stepText: qsTr("Setup | Step 9 of 13") + ls.translatedText
    title: qsTr("3. Install the Burette and Cover") + ls.translatedText
    pictures: ["../assets/Images/QSG_Drawing_004.png", "../assets/Images/QSG_Drawing_005.png", "../assets/Images/QSG_Drawing_006.png"]
    nextPage: setupTBD03
}
