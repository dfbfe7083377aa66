import QtQuick 2.4
import "../Background"
import "../Buttons"
import "../CustomComponent"

// Earlier mock-up of the method choice after a USB drive was found: four fixed check boxes and
// buttons without actions.
PopupBackground {
    id: popup
    title: qsTr("USB Drive Detected") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: "transparent"

        PopupAlternateButton {
            id: popupAlternateButton1
            objectName: "mockCancel"
            x: 16
            y: 208
            text: qsTr("Cancel") + ls.translatedText
        }
        PopupButton {
            id: popupButton1
            objectName: "mockInstall"
            x: 234
            y: 208
            text: "Install Selected"
        }
        Text {
            id: text1
            x: 42
            y: 19
            text: "Select up to X methods to install"
            font.pixelSize: 18
        }
        CheckBoxCustom { id: checkBoxCustom1; objectName: "mockMethod1"; x: 42; y: 68; width: 127; height: 22; text: "Mayo"; lblPixelSize: 18 }
        CheckBoxCustom { id: checkBoxCustom2; objectName: "mockMethod2"; x: 42; y: 96; width: 127; height: 24; text: "Potato Chips"; lblPixelSize: 18 }
        CheckBoxCustom { id: checkBoxCustom3; objectName: "mockMethod3"; x: 42; y: 126; width: 127; height: 22; text: "Pickles"; lblPixelSize: 18 }
        CheckBoxCustom { id: checkBoxCustom4; objectName: "mockMethod4"; x: 42; y: 154; width: 127; height: 22; text: "Ketchup"; lblPixelSize: 18 }
    }
}
