import QtQuick 2.9
import "../Background"
import "../Buttons"

// The kinds of device with the status texts of the page.
MainContentBackground {
    id: devicesPage
    color: colors.azureColor
    header3Text: qsTr("Connectivity") + ls.translatedText

    property alias displayModel: displayModel

    ListModel {
        id: displayModel
        ListElement { title: QT_TR_NOOP("Printer"); selector: QT_TR_NOOP("Connected"); icon: "../assets/Icons_Misc/Icon_RightChevron.png" }
        ListElement { title: QT_TR_NOOP("Computer"); selector: QT_TR_NOOP("Not Connected"); icon: "../assets/Icons_Misc/Icon_RightChevron.png" }
        ListElement { title: QT_TR_NOOP("USB Flash Drive"); selector: QT_TR_NOOP("Not Connected"); icon: "../assets/Icons_Misc/Icon_RightChevron.png" }
    }

    DiagnosticsList {
        id: listView1
        model: displayModel
        delegate: DropdownButton {
            id: ddBtn1
            text: qsTr(title) + ls.translatedText
            selectorText: qsTr(selector) + ls.translatedText
            dropDownIcon: icon
        }
    }
}
