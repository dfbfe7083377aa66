import QtQuick 2.9

// The screen-saver delay, stored as the option text at Save.
DropdownSettingPage {
    id: screenSaverFrame
    header3Text: qsTr("Screen Saver") + ls.translatedText
    title: QT_TRANSLATE_NOOP("DropdownSettingPage", "Screen Saver")
    boldOptions: true
    options: [QT_TRANSLATE_NOOP("DropdownSettingPage", "10min"), QT_TRANSLATE_NOOP("DropdownSettingPage", "20min"), QT_TRANSLATE_NOOP("DropdownSettingPage", "30min"), QT_TRANSLATE_NOOP("DropdownSettingPage", "60min")]

    property string saver: ""

    function loadSaver() {
        choice = setup.screenSaverTime
    }

    onOptionChosen: {
        saver = text
        choice = text
        listView.currentIndex = index
    }
    onSaving: setup.screenSaverTime = saver
}
