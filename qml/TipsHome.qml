import QtQuick 2.9

// Stand-in for the home-screen tips overlay: it carries the names other pages use.
Rectangle {
    id: tipsHome
    objectName: "tipsHome"
    width: 640
    height: 480
    color: "transparent"
    visible: false

    property var showHomeTips: null
}
