import QtQuick 2.9

// How dates are shown; a choice is set at once, Save stores the settings.
DropdownSettingPage {
    id: dateDisplayFrame
    header3Text: qsTr("Date Display") + ls.translatedText
    title: QT_TRANSLATE_NOOP("DropdownSettingPage", "Date Display")
    options: [QT_TRANSLATE_NOOP("DropdownSettingPage", "MM/DD/YYYY"), QT_TRANSLATE_NOOP("DropdownSettingPage", "DD/MM/YYYY"), QT_TRANSLATE_NOOP("DropdownSettingPage", "MMM-DD-YYYY"), QT_TRANSLATE_NOOP("DropdownSettingPage", "DD-MMM-YYYY")]

    property string format: ""

    function loadDateFormat() {
        choice = options[setup.dateFormat_Index]
    }

    onOptionChosen: {
        format = text
        choice = format
        setup.dateFormat_Index = index
    }
}
