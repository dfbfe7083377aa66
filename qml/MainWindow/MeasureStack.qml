import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The electrode and measurement section: the reading and the direct measurement (the electrode
// calibration process lies with the other processes, ProcessPages.qml).
SectionStack {
    objectName: "measureStack"
    firstPage: "measure01"
    onCurrentItemChanged: mainWindow._measureStackChanged()

    PageSlot {
        name: "measure01"
        onMade: placeInitialPage(page)
        source: "../MeterPages/MeasureReadmode.qml"
    }
    PageSlot {
        name: "directMeasure"
        source: "../MeterPages/DirectMeasure.qml"
        properties: ({ "visible": false })
    }
}
