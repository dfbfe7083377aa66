import QtQuick 2.0

// Earlier burette size wheel: four sizes in a short list whose top row is the current one, and
// a down arrow over it. It stores and reports nothing.
Rectangle {
    id: buretteSize
    color: "#8f8f8f"
    radius: 10

    property alias listView1: listView1

    ListView {
        id: listView1
        objectName: "buretteSizeList"
        x: 201
        y: 23
        width: 135
        height: 155
        cacheBuffer: 0
        highlightRangeMode: ListView.StrictlyEnforceRange
        model: ListModel {
            ListElement { name: QT_TR_NOOP("5mL") }
            ListElement { name: QT_TR_NOOP("10mL") }
            ListElement { name: QT_TR_NOOP("20mL") }
            ListElement { name: QT_TR_NOOP("50mL") }
        }
        delegate: Item {
            x: 5
            width: 80
            height: 40
            Row {
                id: row1
                spacing: 10
                Text {
                    text: qsTr(name) + ls.translatedText
                    font.family: "Arial"
                    font.bold: false
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Image {
        id: image1
        objectName: "buretteSizeArrow"
        x: 296
        y: 23
        width: 40
        height: 40
        fillMode: Image.PreserveAspectCrop
        source: "../assets/Icons_Misc/WheelPickerArrow_Down.png"
    }
}
