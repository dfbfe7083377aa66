import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The direct-measurement log, newest first: number, sample identifier, date and time, and the
// value with its unit. A row opens the entry's detail page.
LogListPage {
    id: page
    objectName: "Direct Measure Log"
    header3Text: qsTr("Direct Measure Log") + ls.translatedText
    rowWidth: 450
    rowDivider: dm.measures.length > 1
    exportIndex: 3
    deleteIndex: 4
    headings: [{ text: QT_TRANSLATE_NOOP("LogListPage", "No."), x: 0, width: 32 }, { text: QT_TRANSLATE_NOOP("LogListPage", "Sample ID"), x: 62, width: 130 },
               { text: QT_TRANSLATE_NOOP("LogListPage", "Date/Time"), x: 222, width: 76 }, { text: QT_TRANSLATE_NOOP("LogListPage", "Value"), x: 340, width: 60 }]

    cellsFor: function (control, index) {
        if (!control)
            return ["", "", "", ""]
        return [String(control.id), control.sampleIdValue, dateTimeText(control.mupdatedAt),
                NumberFormat.fixedForm(control.scaledValue, convertFloatResToInt(control.resolution)) + " "
                + control.directMeasurementUnit]
    }

    function openEntry(index) {
        directMeasureDetail.populateData(dm.measures[index])
        titrationLogListView.currentIndex = index
        logStack.push(directMeasureDetail)
    }

    onEntryOpened: openEntry(index)

    Connections {
        target: dm
        function onMeasuresChanged() { page.appendLast(dm.measures) }
    }
}
