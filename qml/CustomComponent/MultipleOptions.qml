import QtQuick 2.9
import "../Background"

// Stand-in for the option-list page: it carries the names other pages use, and each function
// only logs its call.
MainContentBackground {
    id: root
    objectName: ""
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Setup Titrant | 2 of 3") + ls.translatedText

    property int selectedIndex: 0
    property string originPage: ""
    property string englishHeader3: ""

    signal saveButtonPressed(int selectedIndex, string title)
    signal optionSelected(int index, string option)

    function setMultipleOptions(index, model, name, originPageString) {
        console.log("MultipleOptions.setMultipleOptions", index, name, originPageString)
    }
}
