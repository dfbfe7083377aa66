import QtQuick 2.9
import QtQuick.Controls 2.0

// List box of the log kind and export scope, with its face and entries in the display language.
ComboBox {
    id: control
    width: 240
    height: 70
    y: 0
    model: ["First", "Second", "Third", "Four", "Five", "Six"]

    // The log kinds and export scopes users hand in, placed in this translation context.
    property var translationArray: [
        [qsTr("Titration Log"), qsTr("Titrant Log"), qsTr("Calibration Log"),
         qsTr("Direct Measure Log"), qsTr("All Logs")],
        [qsTr("All"), qsTr("Data Set"), qsTr("Date Range")]
    ]

    background: Rectangle {
        radius: 8
        color: colors.zirconColor
    }

    contentItem: Text {
        leftPadding: 10
        // A long entry is elided before the arrow, not drawn under it.
        rightPadding: dropDownImage.width * dropDownImage.scale + 16
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: colors.suvaGreyColor
        font.family: robotoRegular.name
        font.pixelSize: 21
        text: qsTr(control.displayText) + ls.translatedText
    }

    indicator: Image {
        id: dropDownImage
        scale: 0.8
        source: paths.scrolldownIcon
        anchors.right: control.right
        anchors.rightMargin: 10
        anchors.verticalCenter: control.verticalCenter
    }

    delegate: ItemDelegate {
        width: control.width
        contentItem: Text {
            text: qsTr(modelData) + ls.translatedText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: colors.suvaGreyColor
            font.family: robotoRegular.name
            font.pixelSize: 21
        }
    }

    popup: Popup {
        id: popup
        y: 0
        width: control.width
        padding: 1
        implicitHeight: listview.contentHeight

        contentItem: ListView {
            id: listview
            clip: true
            cacheBuffer: 0
            model: popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator { }
        }

        background: Rectangle {
            radius: 10
            color: colors.whiteColor
            Image {
                scale: 0.8
                y: 18
                anchors.right: parent.right
                anchors.rightMargin: 10
                source: paths.iconScrollUpChevron
            }
        }
    }
}
