import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/SelectionSlots.js" as SelectionSlots

// The choice of the methods read from a stick, within the room the library has left.
PopupBackground {
    id: popup
    objectName: "InstallMethodsPopUp"
    visible: false
    // The title is a fixed text, the same in every language.
    title: "Install Methods"

    property alias cancelButton: cancelButton
    property alias installSelectedButton: installSelectedButton
    property alias model: listView.model
    property alias error: errorMessage
    property alias listView: listView
    // The chosen entries (their entryKey: copies of one file share the method id), ten slots,
    // 0 for a free one.
    property var a: []
    // How many methods the library can still take, as read at opening.
    property int room: 0

    // The opening protocol every opener follows.
    function open() {
        model = method.methods
        createArray()
        calulateMethodNumber()
        error.visible = false
        showPopup(popup)
    }

    function calulateMethodNumber() {
        // The stored count as it is now: an earlier installation has not reloaded it.
        dm.getMethodsFromDB()
        room = Math.max(0, 10 - dm.methodCount)
    }

    // The limit line: how many may still be chosen, or that the library is full.
    function limitText() {
        return room > 0 ? qsTr("Select up to %n methods to install", "", room) + ":"
                        : qsTr("The method library is full: delete a method to make room for one from the USB drive.")
    }

    function createArray() {
        a = SelectionSlots.create()
    }

    function insertIntoArray(id) {
        SelectionSlots.insert(a, id)
    }

    function removeFromArray(id) {
        SelectionSlots.remove(a, id)
    }

    function chosenCount() {
        return SelectionSlots.chosen(a).length
    }

    // A box ticked beyond the room left unticks itself.
    function rowToggled(row, id, checked) {
        if (!checked) {
            removeFromArray(id)
            return
        }
        if (chosenCount() < room)
            insertIntoArray(id)
        else
            row.checked = false
    }

    function installSelected() {
        errorMessage.visible = false
        console.log("List of Methods selected for Installation")
        if (chosenCount() > 0) {
            hidePopup()
            dbTimer.start()
            return
        }
        console.log("Nothing is selected")
        errorMessage.visible = true
    }

    function handOver() {
        dbTimer.stop()
        installProgressPopUp.list = a.slice(0)
        showPopup(installProgressPopUp)
        installProgressPopUp.startTimer()
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        id: mouseArea
        objectName: "installMethodsCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: errorMessage
            objectName: "installMethodsError"
            x: 30
            y: 0
            width: 320
            visible: false
            text: (popup.room > 0 ? qsTr("No method is selected") : qsTr("The method library is full")) + ls.translatedText
            color: colors.orangepeelColor
            font.family: robotoRegular.name
            font.pixelSize: 17
        }

        Text {
            id: text1
            objectName: "installMethodsLimit"
            x: 30
            // Under the error line while it shows, however tall it is in the language shown.
            y: errorMessage.visible ? Math.max(20, errorMessage.y + errorMessage.contentHeight + 2) : 20
            width: 400
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            text: popup.limitText() + ls.translatedText
        }

        ListView {
            id: listView
            objectName: "installMethodsList"
            // Under the limit line, however many lines it takes in the language shown.
            x: 30
            y: Math.max(60, text1.y + text1.height + 8)
            width: 400
            height: Math.max(0, 200 - y)
            clip: true
            model: method.methods
            delegate: MethodCheckRow {
                id: row
                objectName: "installMethodRow"
                methodName: modelData.methodName
                nameOffset: 30
                onToggled: popup.rowToggled(row, modelData.entryKey, checked)
            }
        }

        PopupAlternateButton {
            id: cancelButton
            objectName: "installMethodsCancelButton"
            x: 16
            y: 208
            text: qsTr("Cancel") + ls.translatedText
            onClicked: hidePopup()
        }

        PopupButton {
            id: installSelectedButton
            objectName: "installSelectedButton"
            x: 234
            y: 208
            width: 208
            text: qsTr("Install Selected") + ls.translatedText
            onClicked: popup.installSelected()
        }
    }

    Timer {
        id: dbTimer
        interval: 500
        repeat: false
        onTriggered: popup.handOver()
    }
}
