import QtQuick 2.0
import "TipsTable.js" as TipsTable

// Context help card: explains the page on show. The main window calls presentTipsFor() with the
// page's objectName (or "Cycle screen" for the full-screen run screens) and dismiss() on every
// navigation; the close button and a tap outside the card close it too.
Item {
    id: root
    objectName: "Tips"
    anchors.fill: parent

    property string title: "Home"
    property int maximumLength: 4
    property bool darkTheme: title === "Home"
    property var tipsDirectory: TipsTable.directory(ls.translatedText)
    property var titleTranslations: TipsTable.titles(ls.translatedText)

    readonly property string cardColor: darkTheme ? "#313E47" : "#FFFFFF"
    readonly property string textColor: darkTheme ? "#FFFFFF" : "#344550"

    // The heading is rich text: a title (or its translation) must not be read as markup.
    function escapeMarkup(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    function presentTipsFor(pageTitle) {
        title = pageTitle
        var text = tipsDirectory[title]
        if (text !== undefined && typeof text === "string" && tipsDirectory.hasOwnProperty(title))
            tipText.text = text
        else
            tipText.text = ""
        flickable.contentY = 0
        titleLongText.text = title.length < maximumLength ? qsTranslate("Tips", title) : ""
        container.anchors.leftMargin = pageTitle === "Cycle screen" ? 20 : 104
        headerText.anchors.leftMargin = pageTitle === "Standardization Reaction Ratio" ? 0 : 30
        // A title without a topic leaves the card hidden (and hides an open one).
        container.visible = tipText.text.length > 0
    }

    function dismiss() {
        container.visible = false
    }

    // A tap outside the card closes it and goes no further.
    MouseArea {
        objectName: "tipsOutside"
        anchors.fill: parent
        enabled: container.visible
        onClicked: root.dismiss()
    }

    Rectangle {
        id: container
        objectName: "tipsCard"
        y: 14
        height: 378
        anchors.left: parent.left
        anchors.leftMargin: 100
        anchors.right: parent.right
        anchors.rightMargin: 14
        radius: 10
        color: root.cardColor
        visible: false

        // Takes the taps on the card so that they do not reach the area outside it.
        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            id: indicator
            width: 16
            height: 16
            y: 370
            anchors.right: parent.right
            anchors.rightMargin: 24
            color: container.color
            rotation: 45
            transform: Scale { xScale: 1.35 }
        }

        Text {
            id: headerText
            objectName: "tipsHeader"
            y: 36
            height: 27
            anchors.left: parent.left
            anchors.leftMargin: 30
            font.family: robotoRegular.name
            font.pixelSize: 27
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.AutoText
            color: root.textColor
            text: qsTr("About this screen") + ls.translatedText + ":" + " <br><b>"
                  + root.escapeMarkup(qsTranslate("Tips", root.title)) + "</b>" + ls.translatedText
        }

        Text {
            id: titleLongText
            anchors.top: headerText.bottom
            anchors.left: parent.left
            anchors.leftMargin: 30
            width: 380
            height: root.title.length > root.maximumLength ? 33 : 0
            font.family: robotoBold.name
            font.bold: true
            font.pixelSize: 27
            fontSizeMode: Text.HorizontalFit
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            color: root.textColor
        }

        Flickable {
            id: flickable
            objectName: "tipsFlickable"
            anchors.top: titleLongText.bottom
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.leftMargin: 30
            anchors.right: parent.right
            anchors.rightMargin: 108
            height: 239
            contentWidth: 380
            contentHeight: tipText.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: tipText
                objectName: "tipsText"
                width: flickable.width
                height: paintedHeight
                font.family: robotoRegular.name
                font.pixelSize: 21
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: root.textColor
            }
        }

        MouseArea {
            id: closeButton
            objectName: "tipsCloseButton"
            width: 88
            height: 72
            anchors.right: parent.right
            anchors.top: parent.top
            onClicked: root.dismiss()

            Image {
                width: 36
                height: 36
                x: parent.width - 30 - width
                y: 24
                fillMode: Image.Stretch
                source: "../assets/Images/Close_X_Icon_Blue.png"
            }
        }

        CustomScrollBar {
            id: scrollbar
            width: 34
            height: 229
            y: 126
            anchors.right: parent.right
            anchors.rightMargin: 28
            flickable: flickable
        }
    }
}
