import QtQuick 2.9
import QtTest 1.2
import "../../qml/Buttons"
import "../../qml/Constants/Colors.js" as ColorConstants

// The button family: colours by pressed state, alignment by language, the arrow corner of the
// settings rows, disabled buttons.
Item {
    id: root
    width: 640
    height: 480

    // What the buttons read from the main window's scope.
    property var colors: ColorConstants
    property var paths: ({ rightIcon: "", plusIcon: "", scrolldownIcon: "", activeInfo: "" })
    QtObject { id: robotoRegular; property string name: "" }
    QtObject { id: robotoMedium; property string name: "" }
    QtObject { id: setup; property string language: "English" }
    QtObject { id: ls; property string translatedText: "" }

    KeypadButton { id: key; x: 10; y: 10; text: "7" }
    MethodButton { id: methodButton; x: 10; y: 60 }
    InteriorSettingsButton { id: row; x: 10; y: 140; text: "Titration Log" }
    PopupButton { id: popupButton; x: 10; y: 220; text: "Ok" }
    PopupAlternateButton { id: alternate; x: 230; y: 220 }
    DropdownButton { id: dropdown; x: 10; y: 280 }

    SignalSpy { id: rowClicks; target: row; signalName: "clicked" }
    SignalSpy { id: popupClicks; target: popupButton; signalName: "clicked" }

    TestCase {
        name: "Buttons"
        when: windowShown

        function test_keypadKeySwapsColoursWhileHeld() {
            verify(Qt.colorEqual(key.background.color, ColorConstants.solitudeColor))
            verify(Qt.colorEqual(key.contentItem.color, ColorConstants.summerSkyColor))
            mousePress(key, 10, 10)
            verify(Qt.colorEqual(key.background.color, ColorConstants.summerSkyColor))
            verify(Qt.colorEqual(key.contentItem.color, ColorConstants.solitudeColor))
            mouseRelease(key, 10, 10)
            verify(Qt.colorEqual(key.background.color, ColorConstants.solitudeColor))
        }

        function test_methodButtonAlignment_data() {
            return [
                { tag: "English", language: "English", alignment: Text.AlignHCenter },
                { tag: "French", language: "Français", alignment: Text.AlignRight },
                { tag: "German", language: "Deutsch", alignment: Text.AlignRight },
                { tag: "Japanese", language: "日本語", alignment: Text.AlignHCenter }
            ]
        }

        function test_methodButtonAlignment(data) {
            setup.language = data.language
            compare(methodButton.labelAlignment, data.alignment)
            compare(methodButton.text, "New Method")
            setup.language = "English"
        }

        function test_arrowCornerDoesNotClick() {
            rowClicks.clear()
            // The arrow sits 20 inside the right edge, vertically centred; its corner swallows presses.
            mouseClick(row, row.width - 20 + 5, row.height / 2 + 5)
            compare(rowClicks.count, 0)
            mouseClick(row, 100, row.height / 2)
            compare(rowClicks.count, 1)
        }

        function test_disabledButtonOnlyStopsClicks() {
            popupClicks.clear()
            popupButton.enabled = false
            mouseClick(popupButton, 20, 20)
            compare(popupClicks.count, 0)
            popupButton.enabled = true
            mouseClick(popupButton, 20, 20)
            compare(popupClicks.count, 1)
        }

        function test_defaults() {
            compare(popupButton.width, 206)
            compare(popupButton.height, 50)
            compare(alternate.backgroundColor, ColorConstants.suvaGreyColor)
            compare(dropdown.text, "Sub Menu Item")
            compare(dropdown.selectorText, "Selector")
            compare(row.width, 440)
            compare(row.height, 70)
            compare(key.width, 48)
            compare(key.height, 36)
        }
    }
}
