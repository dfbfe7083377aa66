import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The seven values of a user-defined process control, of the titration or of the titrant's
// standardisation (`isComingFromTitration`); a row opens the detail page that edits its value.
MainContentBackground {
    id: mainContentBackground
    objectName: "User Defined Process Control"
    visible: false
    hasInfo: false
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("User Defined Process Control") + ls.translatedText

    // 0: the values of the titrant setup, 1: those of the titration setup.
    property int isComingFromTitration: 0
    property alias electrodeSetupModel: electrodeSetupModel
    property alias electrodeSetupMenu: electrodeSetupMenu
    property alias saveButton: saveButton

    // Rewrites every row from the model of the opening setup.
    function refreshList(pageFrom) {
        var m = pageFrom == 0 ? titrant : titration
        var texts = [m.deltaE.toFixed(1), m.deltaVmin.toFixed(3), m.deltaVmax.toFixed(3),
                     m.stablityCriteria.toFixed(3), String(m.tMin), String(m.tMax), String(m.threshold)]
        for (var i = 0; i < texts.length; ++i)
            electrodeSetupModel.setProperty(i, "selector", texts[i])
    }

    // The text typed on the detail page, as typed.
    function updateList(index, value) {
        electrodeSetupModel.setProperty(index, "selector", value)
    }

    function setDetailPage(index, fromPageInd) {
        userDefinedProcessControlDetail.isFromTitration = fromPageInd
        userDefinedProcessControlDetail.setPage(index)
    }

    function rowPressed(index) {
        userDefinedProcessControlDetail.errorMessageVisibility = false
        setDetailPage(index, isComingFromTitration)
    }

    ListModel {
        id: electrodeSetupModel
        ListElement { title: "ΔE"; selector: "0.1" }
        ListElement { title: "ΔVmin"; selector: "0.001" }
        ListElement { title: "ΔVmax"; selector: "0.001" }
        ListElement { title: "dE/dt"; selector: "0.1" }
        ListElement { title: "tmin"; selector: "1" }
        ListElement { title: "tmax"; selector: "1" }
        ListElement { title: QT_TR_NOOP("Threshold"); selector: "1" }
    }

    ListView {
        id: electrodeSetupMenu
        x: 32
        y: 128
        width: 440
        height: 253
        spacing: 8
        clip: true
        cacheBuffer: 0
        model: electrodeSetupModel

        delegate: Item {
            width: 440
            height: 70
            property alias button: rowButton

            DropdownComboButton {
                id: rowButton
                objectName: "processControlRow"
                anchors.fill: parent
                titleLabel: qsTr(title) + ls.translatedText
                detailText: selector ? selector : ""
                setIndex: 0
                dropdown: false
                isInfo: false
                pushTo: userDefinedProcessControlDetail
                onButtonPressed: mainContentBackground.rowPressed(index)
            }
        }
    }

    Rectangle {
        x: 32
        y: 379
        width: 440
        height: 2
        color: colors.spindleColor
        visible: scrollBar.visible
    }

    CustomScrollBar {
        id: scrollBar
        anchors.left: electrodeSetupMenu.right
        anchors.leftMargin: 20
        y: 152
        width: 34
        height: 229
        flickable: electrodeSetupMenu
    }

    PopupButton {
        id: saveButton
        width: 200
        height: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: currentStack.pop()
    }
}
