import QtQuick 2.9

// Grey sibling of the export button: a blue stop icon and grey text on light grey; its user
// sets the text (the default is the export button's) and handles clicked.
CustomExportButton {
    backgroundColor: "#E8E8E8"
    labelColor: "#97989a"
    iconPicture: "../assets/Icons_Buttons/Button_Icon_Stop.png"
    iconY: 5
    tintColor: "#29a4eb"
}
