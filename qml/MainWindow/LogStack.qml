import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The logs section: the log list and each log's pages.
SectionStack {
    objectName: "logStack"
    firstPage: "log01"
    onCurrentItemChanged: pages.sideBar.resetBackButton()

    PageSlot {
        name: "log01"
        onMade: placeInitialPage(page)
        source: "../LogPages/Log01.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "nodataLogScreen"
        source: "../LogPages/NoDataLogScreen.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationLog"
        source: "../LogPages/TitrationLog.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantLog"
        source: "../LogPages/TitrantLog.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "calibrationLog"
        source: "../LogPages/CalibrationLog.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "measureLog"
        source: "../LogPages/MeasureLog.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "directMeasureDetail"
        source: "../LogPages/DirectMeasureDetailLog.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "calibrationSummaryLog"
        source: "../MeterPages/CalibrationSummary.qml"
        properties: ({ "visible": false })
    }
}
