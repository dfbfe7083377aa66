import QtQuick 2.9

// Wheel of whole numbers (minimumValue to maximumValue) or of the texts of `values`, along a
// straight circular strip; the entry at the middle is the current one.
Image {
    id: spinner
    clip: true

    property int value: minimumValue + pathView.currentIndex
    property var values: undefined
    property int minimumValue: 0
    property int maximumValue: 10
    property bool horizontal: true
    property int visibleCount: 3
    property int fontSize: 22
    property int itemHeight: 1.2 * textDelegateTmplate.contentHeight
    property int itemWidth: 2 * textDelegateTmplate.contentWidth
    property alias pathView: pathView

    width: horizontal ? itemWidth * (visibleCount + 1) : itemWidth
    height: horizontal ? itemHeight : itemHeight * (visibleCount + 1)

    function getValueCount() {
        return spinner.values !== undefined ? spinner.values.length
                                            : spinner.maximumValue - spinner.minimumValue + 1
    }

    function getValue(n) {
        if (spinner.values !== undefined && n < spinner.values.length)
            return spinner.values[n]
        return spinner.minimumValue + n
    }

    Text {
        id: textDelegateTmplate
        visible: false
        anchors.centerIn: parent
        font.family: "Roboto Regular"
        font.pixelSize: spinner.fontSize
        text: spinner.values !== undefined ? spinner.values[0] : spinner.maximumValue
    }

    PathView {
        id: pathView
        anchors.fill: parent
        anchors.rightMargin: 1
        model: Math.max(0, spinner.getValueCount())
        pathItemCount: spinner.visibleCount
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        dragMargin: width / 2
        highlight: highlightRect
        path: Path {
            startX: spinner.horizontal ? -spinner.itemWidth / 3 : pathView.width / 2
            startY: spinner.horizontal ? pathView.height / 2 : -spinner.itemHeight / 3
            PathLine {
                x: spinner.horizontal ? pathView.width + spinner.itemWidth / 3 : pathView.width / 2
                y: spinner.horizontal ? pathView.height / 2 : pathView.height + spinner.itemHeight / 3
            }
        }
        delegate: Text {
            text: spinner.getValue(index)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: spinner.fontSize
            opacity: index == pathView.currentIndex ? 1.0 : 0.7
            scale: index == pathView.currentIndex ? 1.2 : 1.0
        }
    }

    Component {
        id: highlightRect
        Rectangle {
            objectName: "spinnerFrame"
            anchors.centerIn: parent
            color: "transparent"
            border.color: "#88000000"
            width: spinner.horizontal ? spinner.itemWidth + 2 : pathView.width - 5
            height: spinner.horizontal ? pathView.height - 5 : spinner.itemHeight + 2
        }
    }
}
