import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent/ClockTime.js" as ClockTime

// Set-up step 13: the burette size (stored as soon as it is chosen) and its installation date,
// changed on the installation-date page. Next opens the completion page.
SetupBackground {
    id: page
    objectName: "Setup_BuretteSize"
    visible: false
    color: colors.azureColor
    stepText: qsTr("Setup | Step 13 of 13") + ls.translatedText
    title: qsTr("Burette Size Selection") + ls.translatedText

    // The installation date this page has handled since the application started: saved on the
    // date page, or set by Next.
    property string installationDate: ""
    property alias buretteSizeButton: buretteSizeButton
    property alias installationButton: installationButton
    property alias nextButton: nextButton
    property alias backButton: backButton

    function formatDate() {
        selectStoredSize()
        if (setup.installationDate === "")
            installationButton.detailText = displayValues.formatDate(ClockTime.now())
        else
            installationButton.detailText = displayValues.formatStringDate(setup.installationDate)
    }

    // The row of the stored size becomes the current one; a size that is none of the rows
    // leaves the current row as it was.
    function selectStoredSize() {
        var index = indexOfElementIn(setup.buretteSize + " mL", buretteSizeModel)
        if (index !== undefined)
            buretteSizeButton.setIndex = index
    }

    Connections {
        target: setup
        function onValueChanged() { page.selectStoredSize() }
    }

    ListModel {
        id: buretteSizeModel
        ListElement { element: "10 mL" }
        ListElement { element: "20 mL" }
        ListElement { element: "50 mL" }
    }

    DropdownComboButton {
        id: buretteSizeButton
        objectName: "buretteSizeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        dropdown: true
        titleLabel: qsTr("Burette Size") + ls.translatedText
        comboModel: buretteSizeModel
        // The stored size as it stands, also one that is none of the rows.
        custom: true
        detailText: setup.buretteSize + " mL"
        onItemSelected: {
            setup.buretteSize = parseInt(itemString.split(" ")[0], 10)
            console.log(">>>> burette size: " + setup.buretteSize)
            setup.setSetupValues()
        }
    }

    DropdownComboButton {
        id: installationButton
        objectName: "installationButton"
        anchors.left: buretteSizeButton.left
        anchors.top: buretteSizeButton.bottom
        anchors.topMargin: 10
        dropdown: false
        titleLabel: qsTr("Installation Date") + ls.translatedText
        onButtonPressed: {
            setUpBuretteSizeDatePage.setCurrentDate()
            setupStack.push(setUpBuretteSizeDatePage)
        }
    }

    PopupAlternateButton {
        id: backButton
        objectName: "backButton"
        x: 92
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Back") + ls.translatedText
        onClicked: setupStack.pop()
    }

    PopupButton {
        id: nextButton
        objectName: "nextButton"
        anchors.left: backButton.right
        anchors.leftMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Next") + ls.translatedText
        onClicked: {
            // Without a stored date the moment of the click becomes the installation date. The
            // stored setting decides, not what this page saved before: the date step empties it.
            if (setup.installationDate === "") {
                page.installationDate = "" + ClockTime.now().getTime()
                setup.installationDate = page.installationDate
            }
            setupStack.push(setup10)
        }
    }

    Component.onCompleted: formatDate()
}
