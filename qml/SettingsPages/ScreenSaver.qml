import QtQuick 2.9

// The screen-saver delay, stored as the option text at Save.
DropdownSettingPage {
    id: screenSaverFrame
    header3Text: qsTr("Screen Saver") + ls.translatedText
    title: QT_TR_NOOP("Screen Saver")
    boldOptions: true
    options: [QT_TR_NOOP("10min"), QT_TR_NOOP("20min"), QT_TR_NOOP("30min"), QT_TR_NOOP("60min")]

    property string saver: ""

    function loadSaver() {
        ddBtn1.selectorText = setup.screenSaverTime
    }

    onOptionChosen: {
        saver = text
        ddBtn1.selectorText = text
        listView.currentIndex = index
    }
    onSaving: setup.screenSaverTime = saver
}
