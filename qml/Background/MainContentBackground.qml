import QtQuick 2.9
import "../Buttons"
import "../CustomComponent"

// Frame of every content page beside the side bar: instrument name, clock and header text at the
// top left, optional header image, information icon at the bottom right.
Rectangle {
    id: contentFrame
    width: 550
    height: 480
    color: colors.whiteColor

    property string date: ""
    property bool hasInfo: true
    property bool imageAvilable: false
    property alias header3Text: headerLabel3.text
    property alias headerLabel: headerLabel3
    property alias contentFrame: contentFrame
    property alias imageSource: image.source
    property alias clockText: headerLabel2a.text

    // The instrument names that open the service version popup (exact match). They are a setting
    // of the instrument (`setup.serviceNames`: a list, or one name per line), not part of the code.
    property var serviceNames: parseServiceNames(typeof setup !== "undefined" ? setup.serviceNames : undefined)

    function parseServiceNames(value) {
        var list = []
        if (value === undefined || value === null)
            return list
        var items = (typeof value === "string") ? value.split("\n") : value
        for (var i = 0; i < items.length; ++i) {
            var name = String(items[i])
            if (name.length > 0)
                list.push(name)
        }
        return list
    }

    // Service access on a long press in the top right corner; true when the popup was opened.
    function serviceAccess() {
        var name = setup.instrumentName
        if (serviceNames.indexOf(name) < 0)
            return false
        console.log("version Page")
        dm.getLoadedMspVersion()
        if (typeof rm !== "undefined") {
            rm.refreshIpAddress()
            rm.playNotify()
        }
        versionPopup.visible = true
        return true
    }

    function updateDate() {
        console.log("date updated", setup.date)
        headerLabel2a.text = setup.date
        headerLabel2a.update()
        contentFrame.update()
    }

    // Only a shown frame follows the main window's clock text; a hidden one drops the binding.
    // A frame that was never shown keeps its first text.
    property bool _clockBound: false
    onVisibleChanged: {
        if (visible) {
            headerLabel2a.text = Qt.binding(function() { return dateTimeStr })
            _clockBound = true
        } else if (_clockBound) {
            headerLabel2a.text = ""
        }
    }

    HeaderLabel {
        id: headerLabel1
        x: 30
        y: 26
        width: 141
        height: 24
        text: setup.instrumentName
    }

    HeaderLabel {
        id: headerLabel2a
        x: 30
        y: 50
        width: 112
        height: 24
        text: "11:42:26AM"
    }

    // Header row: the header text and, to its right, the optional header image.
    Item {
        id: headerRow
        x: 30
        y: 74
        width: 400
        height: 52

        HeaderLabelMedium {
            id: headerLabel3
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            // At least 130 wide; a header longer than its row shrinks to fit the row, and one
            // still longer at the smallest size (a long method name) gives up its middle, so that
            // the page's name and the state at the end stay in view.
            width: Math.min(Math.max(130, implicitWidth), headerRow.width)
            height: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideMiddle
            text: qsTr("Header3") + ls.translatedText
        }

        Image {
            id: image
            anchors.right: headerLabel3.right
            // Past the end of a header text longer than its label.
            anchors.rightMargin: -60 - Math.max(0, headerLabel3.paintedWidth - headerLabel3.width)
            anchors.verticalCenter: parent.verticalCenter
            width: 25
            height: 52
            fillMode: Image.PreserveAspectCrop
            clip: true
            visible: imageAvilable
        }
    }

    InfoButton {
        id: infoButton1
        anchors.right: parent.right
        anchors.rightMargin: 26
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        visible: hasInfo
    }

    MouseArea {
        anchors.fill: parent
        onClicked: contentFrame.forceActiveFocus()
    }

    MouseArea {
        id: serviceCorner
        x: 370
        y: 0
        width: 180
        height: 98
        onPressAndHold: contentFrame.serviceAccess()
    }
}
