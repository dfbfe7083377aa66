import QtQuick 2.9

// Vertical scroll bar beside a Flickable or ListView: a thin track with a handle between an up
// and a down arrow. The handle follows the view; dragging it, tapping the track or an arrow
// scrolls the view.
Rectangle {
    id: scrollbar
    color: colors.transparentColor

    property Flickable flickable: null
    property int stepSizeupDown: 4
    property alias insetHt: vbar.height
    property alias frameHt: vbarFrame.height
    property alias handleheight: handle.height
    property alias upIcon: upIcon.visible
    property alias downIcon: downIcon.visible
    property alias handle: handle

    // Height of the content that lies outside the view; 0 when the content fits exactly.
    readonly property real span: flickable ? flickable.contentHeight - flickable.height : 0
    // How far the handle can travel in the track.
    readonly property real room: clicker.drag.maximumY

    visible: flickable ? span >= 0 : false

    function scrollUp() {
        if (!flickable)
            return
        flickable.contentY = Math.max(flickable.contentY - flickable.height / stepSizeupDown, 0)
    }

    function scrollDown() {
        if (!flickable)
            return
        flickable.contentY = Math.min(flickable.contentY + flickable.height / stepSizeupDown,
                                      flickable.contentHeight - flickable.height)
    }

    // Handle position for a view position, and view position for a handle position. With no
    // span or no room (content exactly as tall as the view, or a full-length handle) both are 0.
    function handleYFor(contentY) {
        return (span > 0 && room > 0) ? contentY * room / span : 0
    }

    function contentYFor(handleY) {
        return (span > 0 && room > 0) ? handleY * span / room : 0
    }

    Binding {
        target: flickable
        property: "contentY"
        value: scrollbar.contentYFor(handle.y)
        when: flickable !== null && clicker.drag.active
    }

    Rectangle {
        id: vbar
        x: 0
        y: 0
        width: 25
        height: 190
        color: colors.transparentColor

        MouseArea {
            id: clicker
            anchors.fill: parent
            drag.target: handle
            drag.axis: Drag.YAxis
            drag.minimumY: 0
            drag.maximumY: Math.max(vbar.height - handle.height, 0)
            onClicked: {
                if (!scrollbar.flickable || vbar.height <= 0)
                    return
                scrollbar.flickable.contentY = (mouse.y / vbar.height) * Math.max(scrollbar.span, 0)
            }
        }

        Rectangle {
            id: vbarFrame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 7
            height: 190
            radius: 3.5
            clip: true
            color: colors.athensGreyColor

            Rectangle {
                id: handle
                x: 0
                width: parent.width
                radius: parent.radius
                color: colors.summerSkyColor
                height: {
                    if (!scrollbar.flickable || scrollbar.flickable.contentHeight <= 0
                            || scrollbar.flickable.contentHeight < scrollbar.flickable.height)
                        return 190
                    return scrollbar.flickable.height / scrollbar.flickable.contentHeight * 190
                }

                Binding on y {
                    value: scrollbar.flickable ? scrollbar.handleYFor(scrollbar.flickable.contentY) : 0
                    when: !clicker.drag.active
                }
            }
        }
    }

    Image {
        id: upIcon
        // A chevron steps at every tap, however quickly (the window's double-tap guard).
        readonly property bool everyTap: true
        anchors.horizontalCenter: vbar.horizontalCenter
        anchors.bottom: vbar.top
        anchors.bottomMargin: 20
        width: 34
        height: 20
        source: paths.iconChevronSwipeUp

        MouseArea {
            x: 0
            y: 0
            width: 36
            height: 26
            onClicked: scrollbar.scrollUp()
        }
    }

    Image {
        id: downIcon
        // A chevron steps at every tap, however quickly (the window's double-tap guard).
        readonly property bool everyTap: true
        anchors.horizontalCenter: vbar.horizontalCenter
        anchors.top: vbar.bottom
        anchors.topMargin: 20
        width: 34
        height: 20
        source: paths.iconChevronSwipeDown

        MouseArea {
            x: 0
            y: 0
            width: 36
            height: 26
            onClicked: scrollbar.scrollDown()
        }
    }
}
