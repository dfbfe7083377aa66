import QtQuick 2.9
import "../Background"

// The empty-log page: shown for a log without entries, and laid over the logs menu while no log
// holds any entry (its frame takes every tap).
MainContentBackground {
    id: page
    objectName: "Data Logs"
    visible: false
    header3Text: qsTr("Data Logs") + ls.translatedText

    Item {
        x: 0
        y: 190
        width: page.width
        height: 100

        Text {
            objectName: "noDataText"
            anchors.centerIn: parent
            width: parent.width - 40
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            text: qsTr("There is no data to display") + ls.translatedText
            color: colors.suvaGreyColor
            font.family: robotoRegular.name
            font.pixelSize: 34
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: Text.NativeRendering
        }
    }
}
