import QtQuick 2.9

// How dates are shown; a choice is set at once, Save stores the settings.
DropdownSettingPage {
    id: dateDisplayFrame
    header3Text: qsTr("Date Display") + ls.translatedText
    title: QT_TR_NOOP("Date Display")
    options: [QT_TR_NOOP("MM/DD/YYYY"), QT_TR_NOOP("DD/MM/YYYY"), QT_TR_NOOP("MMM-DD-YYYY"), QT_TR_NOOP("DD-MMM-YYYY")]

    property string format: ""

    function loadDateFormat() {
        ddBtn1.selectorText = qsTr(options[setup.dateFormat_Index])
    }

    onOptionChosen: {
        format = text
        ddBtn1.selectorText = qsTr(format) + ls.translatedText
        setup.dateFormat_Index = index
    }
}
