import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Log01"
    visible: false
    property alias noDataLogScreen: noDataLogScreen
    header3Text: "Log01"

    function eraseModelData() {
        console.log("Log01.eraseModelData")
    }

    Item {
        id: noDataLogScreen
        anchors.fill: parent
        visible: false
    }
}
