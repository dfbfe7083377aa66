import QtQuick 2.9
import "NumberFormat.js" as NumberFormat

// The run screen's list of finished cycles: one row per cycle with its concentration and
// end-point volume per end point (for a known-addition run the average concentration and the
// slope). The newest row opens expanded and closes the one selected before.
ListView {
    id: control
    objectName: "processListview"
    width: 260
    height: 300
    spacing: 4
    clip: true
    cacheBuffer: 0
    model: controlModel
    delegate: controlDelegate

    property int selectedIndex: -1
    property bool isIseMka: electrode.electrodeType === "ISE-MKA"
    property alias rowModel: controlModel

    signal volumeGenerated(var volume)

    ListModel {
        id: controlModel
    }

    function collapseSelected() {
        if (selectedIndex !== -1 && selectedIndex < controlModel.count
                && controlModel.get(selectedIndex).expanded)
            controlModel.setProperty(selectedIndex, "expanded", false)
    }

    function addCycle(modelData) {
        collapseSelected()
        controlModel.append({
            concUnit: modelData.concUnit,
            cycleCalCon: Number(modelData.calCon),
            cycleCalCon2: Number(modelData.calCon2),
            cycleCalCon3: Number(modelData.calCon3),
            cycleNum: modelData.cycleNo,
            cycleVeqp: Number(modelData.veqp),
            cycleVeqp2: Number(modelData.veqp2),
            cycleVeqp3: Number(modelData.veqp3),
            detailCount: modelData.endPointsCount,
            expanded: true,
            slope: 0
        })
        selectedIndex = controlModel.count - 1
        volumeGenerated(modelData.veqp)
    }

    function addMkaCycle(avgConc, slope, cycleNo) {
        collapseSelected()
        if (electrode.electrodeType !== "ISE-MKA")
            return
        controlModel.append({
            concUnit: titration.resultUnits,
            cycleCalCon: Number(avgConc),
            cycleCalCon2: 0,
            cycleCalCon3: 0,
            cycleNum: cycleNo,
            cycleVeqp: 0,
            cycleVeqp2: 0,
            cycleVeqp3: 0,
            detailCount: 1,
            expanded: true,
            slope: Number(slope)
        })
        selectedIndex = controlModel.count - 1
    }

    function expandCellAtIndex(index) {
        if (index === selectedIndex)
            controlModel.setProperty(index, "expanded", !controlModel.get(index).expanded)
        else
            selectedIndex = index
    }

    function clearList() {
        if (controlModel.count > 0) {
            controlModel.clear()
            selectedIndex = -1
        }
    }

    // Row height: collapsed 36; expanded by the end points shown (a blank run shows one).
    function rowHeight(expanded, detailCount) {
        if (!expanded)
            return 36
        if (detailCount === 3 && !dm.blankTitrationMode)
            return 190
        if (detailCount === 2 && !dm.blankTitrationMode)
            return 139
        return 88
    }

    // Volumes of the second and third end point: rounded half up to thousandths first.
    // An end-point volume with its unit; an end point not found is said in words.
    function volumeText(v) {
        if (v === undefined)
            return ""
        var unit = NumberFormat.endPointUnit(v)
        return NumberFormat.endPointVolume(v) + (unit ? " " + unit : "")
    }

    // A concentration in the shared number form; nothing while a row is being removed.
    // A value with its unit as the row's narrow cell shows it, in the display language; a cycle
    // without a result says so, without a unit.
    function concText(value, unit) {
        if (value === undefined)
            return ""
        var shownUnit = NumberFormat.resultUnit(value, NumberFormat.shortUnit(unit))
        return NumberFormat.result(value) + (shownUnit ? " " + shownUnit : "")
    }

    Component {
        id: controlDelegate
        Rectangle {
            id: row
            objectName: "cycleRow"
            width: 256
            height: control.rowHeight(expanded, detailCount)
            color: colors.transparentColor
            clip: true

            property alias conc1: first.conc
            property alias volume1: first.volume
            property alias concLabel: first.concLabel
            property alias volumeLabel: first.volumeLabel
            property alias conc2: second.conc
            property alias volume2: second.volume
            property alias conc3: third.conc
            property alias volume3: third.volume

            Text {
                id: cycleText
                x: 8; y: 8; width: 77; height: 19
                text: qsTr("Cycle No ") + cycleNum + ls.translatedText
                color: colors.arsenicColor
                font.family: robotoMedium.name
                font.bold: true
                font.pixelSize: 15
            }
            EndPointBlock {
                id: first
                x: 14; y: 42
                concLabel: (dm.blankTitrationMode ? qsTr("Blank") : qsTr("Conc. 1")) + ls.translatedText
                conc: control.concText(cycleCalCon, dm.blankTitrationMode ? "mmol" : concUnit) + ls.translatedText
                volumeLabel: (control.isIseMka ? qsTr("Slope 1") : qsTr("Volume 1")) + ls.translatedText
                volume: (cycleVeqp === undefined ? "" : control.isIseMka ? NumberFormat.fixedForm(slope, 1) + "mV/dec" : control.volumeText(cycleVeqp)) + ls.translatedText
            }
            EndPointBlock {
                id: second
                x: 14; y: 93
                concLabel: qsTr("Conc. 2") + ls.translatedText
                conc: (control.isIseMka ? "0" : control.concText(cycleCalCon2, concUnit)) + ls.translatedText
                volumeLabel: qsTr("Volume 2") + ls.translatedText
                volume: control.volumeText(cycleVeqp2) + ls.translatedText
            }
            EndPointBlock {
                id: third
                x: 14; y: 144
                concLabel: qsTr("Conc. 3") + ls.translatedText
                conc: (control.isIseMka ? "0" : control.concText(cycleCalCon3, concUnit)) + ls.translatedText
                volumeLabel: qsTr("Volume 3") + ls.translatedText
                volume: control.volumeText(cycleVeqp3) + ls.translatedText
            }
            Rectangle {
                x: 0
                width: 240
                height: 2
                anchors.bottom: parent.bottom
                color: colors.spindleColor
            }
            Image {
                x: 200; y: 10; width: 24; height: 15
                fillMode: Image.PreserveAspectFit
                source: paths.scrolldownIcon
                rotation: expanded ? 180 : 0
            }
            MouseArea {
                anchors.fill: parent
                onClicked: control.expandCellAtIndex(index)
            }
        }
    }
}
