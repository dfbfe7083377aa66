import QtQuick 2.9
import "../Background"
import "../Buttons"

// The diagnostic functions the user can start: the factory reset.
MainContentBackground {
    id: diagnosticsPage
    objectName: "Diagnostics"
    color: colors.azureColor
    header3Text: qsTr("Diagnostics") + ls.translatedText

    property alias displayModel: displayModel
    property alias listView1: listView1

    function openRow(index) {
        var row = displayModel.get(index)
        if (qsTr(row.title) === qsTr("Factory Reset"))
            settingsStack.push(diagnosticsFactoryReset)
    }

    ListModel {
        id: displayModel
        ListElement { title: QT_TR_NOOP("Factory Reset"); selector: ""; icon: "../assets/Icons_Misc/Icon_RightChevron.png" }
    }

    DiagnosticsList {
        id: listView1
        model: displayModel
        delegate: DropdownButton {
            id: ddBtn1
            objectName: "diagnosticsRow_" + title
            text: qsTr(title) + ls.translatedText
            selectorText: selector
            dropDownIcon: icon
            MouseArea {
                anchors.fill: parent
                onClicked: diagnosticsPage.openRow(index)
            }
        }
    }
}
