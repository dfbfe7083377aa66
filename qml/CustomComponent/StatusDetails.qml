import QtQuick 2.0

// Template status line: an icon and a status text on a white strip; its chevron unfolds a list
// of label and value rows from one of the host's three lists, chosen by the line's index
// (0 door openings, 1 temperature excursions, any other voltage and ambient).
Rectangle {
    id: statusError
    color: "#FFFFFF"
    height: list2.visible ? 200 : 71

    property alias iconText: _iconText.text
    property alias errorImage: _icon.source
    property bool isexpanded: false
    property bool shiftImage: false
    property bool noIcon: false
    property string tempExcursion: ""
    property ListModel doorOpenModel: parentRegion.doorCounterModel
    property ListModel tempExcursionModel: parentRegion.temp_Excur_Model
    property ListModel voltAmbModel: parentRegion.volt_Amb_Model
    property alias list: list2
    property alias chevron: chevron_Icon
    property alias chevronArea: carotIcon

    Image {
        id: _icon
        objectName: "statusIcon"
        anchors.left: parent.left
        anchors.leftMargin: 17
        anchors.verticalCenter: _iconText.verticalCenter
    }

    Text {
        id: _iconText
        objectName: "statusText"
        anchors.left: statusError.noIcon ? parent.left : _icon.right
        anchors.leftMargin: statusError.noIcon ? 41 : 10
        anchors.top: parent.top
        anchors.topMargin: 18
        font.pixelSize: 24
        font.family: appStyle.font.familyRegular
        color: "#434D53"
    }

    Item {
        id: carotIcon
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: _iconText.verticalCenter
        width: chevron_Icon.implicitWidth + 30
        height: chevron_Icon.implicitHeight + 30

        Image {
            id: chevron_Icon
            anchors.centerIn: parent
            source: list2.visible ? "../assets/Images/Events_Up_Chevron.png" : "../assets/Images/Events_Down_Chevron.png"
            rotation: statusError.shiftImage ? -90 : 0
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            propagateComposedEvents: true
            onClicked: {
                list2.visible = !list2.visible
                statusError.isexpanded = !statusError.isexpanded
            }
        }
    }

    ListView {
        id: list2
        objectName: "statusList"
        anchors.fill: parent
        anchors.topMargin: 80
        visible: false
        interactive: false
        clip: true
        cacheBuffer: 0
        delegate: listDelegate1
        model: index === 0 ? statusError.doorOpenModel
                           : (index === 1 ? statusError.tempExcursionModel : statusError.voltAmbModel)
    }

    Component {
        id: listDelegate1
        Item {
            width: 306 + 30
            height: 45
            Rectangle {
                id: row
                x: 30
                width: 306
                height: 45
                Text {
                    id: label1
                    anchors.left: parent.left
                    anchors.top: parent.top
                    text: model.labels
                    font.pixelSize: 24
                    font.family: appStyle.font.familyRegular
                    color: "#848C90"
                }
                Text {
                    id: value1
                    anchors.right: parent.right
                    anchors.rightMargin: 55
                    anchors.verticalCenter: label1.verticalCenter
                    text: model.value + statusError.tempExcursion
                    font.pixelSize: 26
                    font.bold: true
                    font.family: appStyle.font.familyBold
                    color: "#434D53"
                }
                Rectangle {
                    height: 1
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: 55
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 5
                    color: "#E9E9E9"
                    visible: model.count !== undefined && model.count - 1 === 0
                }
            }
        }
    }
}
