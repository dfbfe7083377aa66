import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The first-run wizard over the whole screen: its pages are made in idle time only while the
// instrument is not set up.
SectionStack {
    objectName: "setupStack"
    x: 0
    width: 640
    visible: true
    initialItem: firstRunPending ? pages.welcome01 : null
    Component.onCompleted: console.log("Main :: setupStackLoaded")

    Rectangle {
        width: 640
        height: 480
        color: "#f6f7f7"
    }

    PageSlot {
        name: "welcome01"
        idle: firstRunPending
        source: "../Setup/Welcome01.qml"
        properties: ({ "visible": true })
    }
    PageSlot {
        name: "setup02"
        idle: firstRunPending
        source: "../Setup/Setup02.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup03"
        idle: firstRunPending
        source: "../Setup/Setup03.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup04"
        idle: firstRunPending
        source: "../Setup/Setup04.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup05"
        idle: firstRunPending
        source: "../Setup/Setup05.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup06"
        idle: firstRunPending
        source: "../Setup/Setup06.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup07"
        idle: firstRunPending
        source: "../Setup/Setup07.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup08"
        idle: firstRunPending
        source: "../Setup/Setup08.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setupTBD01"
        idle: firstRunPending
        source: "../Setup/Setup_TBD01.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setupTBD02"
        idle: firstRunPending
        source: "../Setup/Setup_TBD02.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setupTBD03"
        idle: firstRunPending
        source: "../Setup/Setup_TBD03.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setupTBD04"
        idle: firstRunPending
        source: "../Setup/Setup_TBD04.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setupTBD05"
        idle: firstRunPending
        source: "../Setup/Setup_TBD05.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setUpBuretteSize"
        idle: firstRunPending
        source: "../Setup/Setup_BuretteSize.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setUpBuretteSizeDatePage"
        idle: firstRunPending
        source: "../Setup/Setup_BuretteSize_DatePage.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup09"
        idle: firstRunPending
        source: "../Setup/Setup09.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "setup10"
        idle: firstRunPending
        source: "../Setup/Setup10.qml"
        properties: ({ "visible": false })
    }
}
