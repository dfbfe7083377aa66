import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The run screen of the real main window: the live curve follows one unit rule (a pH scale only
// for a pH electrode shown in pH, millivolts for every other electrode whatever its display
// units) in its axis title, its padding, the value caption and the readout; and the
// known-addition table keeps every value inside its cell.
TestCase {
    name: "ChartUnits"
    property var window: null
    property var screen: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        // Either instance of the run screen (titration or standardisation): the same page.
        screen = PageTest.find(window, "Cycle screen")
        verify(screen !== null)
        screen.visible = true
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function caption() { return PageTest.find(screen, "pHLabel").text }

    function test_curve_data() {
        return [
            { tag: "pH electrode in pH", type: "pH", units: "pH", points: [[0.1, 7.26], [0.3, 8.93]],
              title: "pH", caption: "pH: ", min: 6.9, max: 9.3, readout: "8.93" },
            { tag: "redox electrode with pH units", type: "Redox", units: "pH", points: [[0.1, 237.26]],
              title: "mV", caption: "mV: ", min: 217.26, max: 257.26, readout: "237.3" },
            { tag: "redox electrode widening", type: "Redox", units: "pH", points: [[0.1, 237.26], [0.2, 260.04], [0.3, 230.5]],
              title: "mV", caption: "mV: ", min: 210.5, max: 280.04, readout: "230.5" },
            { tag: "ion-selective electrode with pH units", type: "ISE-Titration", units: "pH", points: [[0.05, -45.5]],
              title: "mV", caption: "mV: ", min: -65.5, max: -25.5, readout: "-45.5" },
            { tag: "pH electrode in mV", type: "pH", units: "mV", points: [[0.1, 120.44]],
              title: "mV", caption: "mV: ", min: 100.44, max: 140.44, readout: "120.4" }
        ]
    }

    function test_curve(data) {
        electrode.electrodeType = data.type
        titration.displayUnits = data.units
        screen.clearCurve(-9999)
        for (var i = 0; i < data.points.length; ++i)
            screen.addPointToChart({ x: data.points[i][0], y: data.points[i][1] })
        compare(screen.valueAxisY.titleText, data.title)
        compare(caption(), data.caption)
        fuzzyCompare(screen.valueAxisY.min, data.min, 1e-6)
        fuzzyCompare(screen.valueAxisY.max, data.max, 1e-6)
        compare(screen.pHValueLabel.text, data.readout)
        compare(screen.mLValueLabel.text, data.points[data.points.length - 1][0].toFixed(3))
        compare(screen.splineSeries.count, data.points.length)
    }

    // Each value of a known-addition row, as the run screen writes it, stays inside its column:
    // the estimate inside its 76-pixel box in at most two lines, the precision between the
    // column's bar and the row's end.
    function test_knownAdditionRow_data() {
        return [
            { tag: "first reading", conc: 0, precision: 999, concText: "---", precisionText: "---" },
            { tag: "regular estimate", conc: 0.04143, precision: 1.234, concText: "0.04143 M", precisionText: "1.2%" },
            { tag: "estimate at the floor", conc: 4.1436e-08, precision: 2.73985e+08, concText: "4.144e-8 M", precisionText: ">999.9%" },
            { tag: "largest shown plainly", conc: 999999, precision: 999.94, units: "mg/L", concText: "1000000 mg/L", precisionText: "999.9%" },
            { tag: "beyond", conc: 2.5e9, precision: 1000, units: "ppb", concText: "2.500e+9 ppb", precisionText: ">999.9%" },
            { tag: "long unit", conc: 12.3456, precision: -2.0e5, units: "mg/serving", concText: "12.35 mg/serving", precisionText: "<-999.9%" },
            { tag: "unit with a blank", conc: 0.00012345, precision: 45.67, units: "% w/v", concText: "0.00012 % w/v", precisionText: "45.7%" }
        ]
    }

    function test_knownAdditionRow(data) {
        electrode.electrodeType = "ISE-MKA"
        titration.resultUnits = data.units !== undefined ? data.units : "M"
        screen.mkamodel.clear()
        var placeholder = screen.timerRect.y
        screen.addCycle(1.234, -123.4, data.conc, data.precision, 0.1, 57, 150)
        // The placeholder of the next addition moves one row down, below the new row.
        compare(screen.timerRect.y, placeholder + 36)
        var entry = screen.mkamodel.get(0)
        compare(entry.concValue, data.concText)
        compare(entry.precisionValue, data.precisionText)
        var list = PageTest.find(screen, "mkaListView")
        list.forceLayout()
        var row = list.itemAtIndex(0)
        verify(row !== null)
        var texts = PageTest.findAll(row, null, function (o) { return o.contentWidth !== undefined && o.text !== undefined })
        var conc = texts.filter(function (t) { return t.x === 164 })[0]
        var precision = texts.filter(function (t) { return t.x === 250 })[0]
        compare(conc.text, data.concText)
        compare(precision.text, data.precisionText)
        verify(conc && precision)
        verify(conc.contentWidth <= conc.width, "estimate " + conc.contentWidth + " px in " + conc.width)
        verify(conc.contentHeight <= row.height, "estimate " + conc.contentHeight + " px high in " + row.height)
        // The precision text is centred at x 295, its column runs from the bar at 260 to 348.
        var left = precision.x + (precision.width - precision.contentWidth) / 2
        verify(left > 261 && left + precision.contentWidth <= row.width, "precision from " + left + " px, " + precision.contentWidth + " px wide")
        screen.mkamodel.clear()
        screen.mkaAdditonArray = []
    }
}
