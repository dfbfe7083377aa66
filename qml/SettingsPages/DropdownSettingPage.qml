import QtQuick 2.9
import "../Background"
import "../Buttons"

// A setting chosen from a short animated drop-down list, stored by Save. The pages of this kind
// give the title, the options and what a choice and Save do.
MainContentBackground {
    id: dropdownPage
    color: colors.azureColor

    property string title: ""
    property var options: []
    property bool boldOptions: false
    property int openHeight: 179
    property bool isDropdown: false
    // The option shown beside the title, as the options name it (in English); shown in the
    // language of the moment.
    property string choice: ""
    property alias mouseArea1: mouseArea1
    property alias interiorSettingsBlueButton1: interiorSettingsBlueButton1
    property alias ddBtn1: ddBtn1
    property alias dropDownBox: dropDownBox
    property alias listView: listView

    // An option was tapped (its index and untranslated text).
    signal optionChosen(int index, string text)
    // Save was pressed; the settings are stored right after.
    signal saving()

    function openList() {
        if (isDropdown)
            return
        isDropdown = true
        dropDownBox.visible = true
        showDropdown.start()
        showDropdown2.start()
    }

    function closeList() {
        hideDropdown.start()
        hideDropdown2.start()
        isDropdown = false
    }

    function choose(index) {
        optionChosen(index, options[index])
        closeList()
    }

    function save() {
        dropDownBox.visible = false
        isDropdown = false
        saving()
        setup.setSetupValues()
        settingsStack.pop()
    }

    MouseArea {
        id: mouseArea1
        anchors.fill: parent
        onClicked: {
            if (dropdownPage.isDropdown)
                dropdownPage.closeList()
        }
    }

    DropdownButton {
        id: ddBtn1
        objectName: "ddBtn1"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        text: qsTr(dropdownPage.title) + ls.translatedText
        selectorText: qsTr(dropdownPage.choice) + ls.translatedText
        onClicked: dropdownPage.openList()
    }

    Rectangle {
        id: dropDownBox
        anchors.right: ddBtn1.right
        anchors.top: ddBtn1.bottom
        anchors.topMargin: 4
        width: 220
        height: 0
        radius: 10
        color: colors.whiteColor
        clip: true
        visible: false
        opacity: 0

        Image {
            id: closeChevron
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 6
            source: paths.iconScrollUpChevron
            MouseArea {
                anchors.fill: parent
                onClicked: dropdownPage.closeList()
            }
        }

        ListView {
            id: listView
            objectName: "optionList"
            anchors.fill: parent
            anchors.topMargin: 16
            anchors.rightMargin: 44
            interactive: false
            model: dropdownPage.options
            delegate: Item {
                width: listView.width
                height: 40
                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.family: dropdownPage.boldOptions ? robotoBold.name : robotoRegular.name
                    font.bold: true
                    font.pixelSize: 23
                    color: colors.suvaGreyColor
                    text: qsTr(modelData) + ls.translatedText
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dropdownPage.choose(index)
                }
            }
        }
    }

    NumberAnimation { id: showDropdown; target: dropDownBox; property: "opacity"; from: 0; to: 1; duration: 240; easing.type: Easing.InOutQuad }
    NumberAnimation { id: showDropdown2; target: dropDownBox; property: "height"; from: 0; to: dropdownPage.openHeight; duration: 480; easing.type: Easing.InOutQuad }
    NumberAnimation { id: hideDropdown; target: dropDownBox; property: "opacity"; from: 1; to: 0; duration: 360; easing.type: Easing.InOutQuad }
    NumberAnimation {
        id: hideDropdown2; target: dropDownBox; property: "height"; from: dropdownPage.openHeight; to: 0; duration: 360; easing.type: Easing.InOutQuad
        onRunningChanged: {
            if (!running)
                dropDownBox.visible = false
        }
    }

    InteriorSettingsBlueButton {
        id: interiorSettingsBlueButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: dropdownPage.save()
    }
}
