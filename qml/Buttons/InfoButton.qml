import QtQuick 2.9

// The information icon of the page frame: a picture only; the frame's user lays a MouseArea over it.
Item {
    width: 34
    height: 34

    Image {
        id: infoIcon
        x: -7
        y: -7
        width: 49
        height: 49
        source: paths.activeInfo
    }
}
