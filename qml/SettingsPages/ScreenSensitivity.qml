import QtQuick 2.9

// The touch sensitivity, stored as the option text at Save.
DropdownSettingPage {
    id: screenSensitivityFrame
    header3Text: qsTr("Screen Sensitivity") + ls.translatedText
    title: QT_TRANSLATE_NOOP("DropdownSettingPage", "Screen Sensitivity")
    boldOptions: true
    openHeight: 151
    options: [QT_TRANSLATE_NOOP("DropdownSettingPage", "Low"), QT_TRANSLATE_NOOP("DropdownSettingPage", "Medium"), QT_TRANSLATE_NOOP("DropdownSettingPage", "High")]

    property string sensitivity: ""

    function loadSensitivity() {
        choice = setup.screenSensitivity
    }

    onOptionChosen: {
        sensitivity = text
        choice = text
    }
    onSaving: setup.screenSensitivity = sensitivity
}
