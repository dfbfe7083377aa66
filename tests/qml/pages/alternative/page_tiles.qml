import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's text box, status line and parameter tile, created in the template host.
TestCase {
    name: "TemplateTiles"
    when: windowShown
    property var host: null

    SignalSpy { id: boxSpy; signalName: "boxClicked" }

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
        host.index = 0
        boxSpy.clear()
    }

    function test_textBox_data() {
        return [
            { tag: "value", value: "21.5", image: "", valueShown: true, imageShown: false },
            { tag: "image", value: "", image: "qrc:/assets/Images/DegreeSymbol.png", valueShown: false, imageShown: true },
            { tag: "both", value: "21.5", image: "qrc:/assets/Images/DegreeSymbol.png", valueShown: false, imageShown: false }
        ]
    }

    function test_textBox(data) {
        var box = host.create("qrc:/CustomComponent/TextBox.qml",
                              { width: 240, height: 70, valueText: data.value, imageSource: data.image,
                                stringText: "Setpoint", fontSizeTextBox: 28 })
        boxSpy.target = box
        var value = findChild(box, "textBoxValue")
        var image = findChild(box, "textBoxImage")
        var label = findChild(box, "textBoxLabel")
        compare(value.visible, data.valueShown)
        compare(image.visible, data.imageShown)
        compare(value.x, 24)
        compare(image.x, 50)
        compare(image.width, 30)
        compare(image.height, 30)
        compare(label.x, (data.value === "" ? image.x + image.width : value.x + value.width) + 10)
        compare(label.color, "#ffffff")
        compare(value.color, "#2ea2ec")
        mousePress(box)
        compare(box.opacity, 0.8)
        mouseRelease(box)
        compare(box.opacity, 1)
        compare(boxSpy.count, 1)
        compare(box.width, 240, "a given width stays")
    }

    // Without a width the box widens to its value text and never narrows again.
    function test_textBoxGrows() {
        var box = host.create("qrc:/CustomComponent/TextBox.qml", { valueText: "1", fontSizeTextBox: 28 })
        var value = findChild(box, "textBoxValue")
        var first = box.width
        compare(first, value.width)
        box.valueText = "123456"
        verify(box.width > first)
        compare(box.width, value.width)
        var wide = box.width
        box.valueText = "2"
        compare(box.width, wide)
    }

    function status(properties) {
        return host.create("qrc:/CustomComponent/StatusDetails.qml", properties)
    }

    function test_statusFold() {
        var line = status({ width: 400, iconText: "Door", errorImage: "qrc:/assets/Images/DegreeSymbol.png" })
        var chevron = line.chevron
        compare(line.height, 71)
        compare(String(chevron.source), "qrc:/assets/Images/Events_Down_Chevron.png")
        compare(line.chevronArea.width, 31 + 30)
        compare(line.chevronArea.height, 23 + 30)
        mouseClick(line.chevronArea)
        compare(line.height, 200)
        compare(line.list.visible, true)
        compare(line.isexpanded, true)
        compare(String(chevron.source), "qrc:/assets/Images/Events_Up_Chevron.png")
        mouseClick(line.chevronArea)
        compare(line.height, 71)
        compare(line.list.visible, false)
        compare(line.isexpanded, false)
        compare(String(chevron.source), "qrc:/assets/Images/Events_Down_Chevron.png")
    }

    function test_statusModel_data() {
        return [
            { tag: "0 door openings", index: 0, count: 2, first: "Door 1" },
            { tag: "1 temperature", index: 1, count: 1, first: "High" },
            { tag: "2 voltage", index: 2, count: 4, first: "Line" },
            { tag: "3 voltage", index: 3, count: 4, first: "Line" },
            { tag: "-1 voltage", index: -1, count: 4, first: "Line" }
        ]
    }

    function test_statusModel(data) {
        host.index = data.index
        var line = status({ width: 400, tempExcursion: " min" })
        compare(line.list.model.count, data.count)
        compare(line.list.model.get(0).labels, data.first)
        mouseClick(line.chevronArea)
        line.list.forceLayout()
        var row = line.list.itemAtIndex ? line.list.itemAtIndex(0) : null
        if (row !== null) {
            compare(row.children[0].x, 30)
            compare(row.children[0].children[1].text, line.list.model.get(0).value + " min")
        }
        // 120 px under the top margin: two full rows of 45 px, a third cut off.
        compare(line.list.height, 120)
        compare(line.list.interactive, false)
        compare(line.list.clip, true)
    }

    function test_statusPlacement_data() {
        return [
            { tag: "icon", noIcon: false, shift: false },
            { tag: "no icon", noIcon: true, shift: false },
            { tag: "shifted chevron", noIcon: false, shift: true }
        ]
    }

    function test_statusPlacement(data) {
        var line = status({ width: 400, iconText: "Temp", noIcon: data.noIcon, shiftImage: data.shift,
                            errorImage: "qrc:/assets/Images/DegreeSymbol.png" })
        var text = findChild(line, "statusText")
        var icon = findChild(line, "statusIcon")
        tryCompare(icon, "width", 53)
        compare(text.x, data.noIcon ? 41 : 17 + 53 + 10)
        compare(line.chevron.rotation, data.shift ? -90 : 0)
        mouseClick(line.chevronArea)
        compare(line.chevron.rotation, data.shift ? -90 : 0)
    }

    function tile(properties) {
        var t = host.create("qrc:/CustomComponent/SysParams.qml", properties)
        t.width = 400
        t.height = 300
        return t
    }

    function test_tileForms_data() {
        return [
            { tag: "one tile", count: 1, colour: "#1f2d36", ground: true, compact: false, digits: 250, degree: 53 },
            { tag: "three tiles", count: 3, colour: "#21323d", ground: false, compact: true, digits: 108, degree: 53 * 70 / 100 },
            { tag: "no count", count: 0, colour: "#21323d", ground: false, compact: false, digits: 250, degree: 53 }
        ]
    }

    function test_tileForms(data) {
        var t = tile({ countParams: data.count, sysParamTemp: 21, sysParamName: "Chamber" })
        compare(t.color, data.colour)
        compare(findChild(t, "sysParamsGround").visible, data.ground)
        compare(findChild(t, "sysParamsName").visible, data.compact)
        compare(findChild(t, "sysParamsSetpoint").visible, data.compact)
        compare(findChild(t, "sysParamsValue").font.pixelSize, data.digits)
        var row = findChild(t, "sysParamsDegrees")
        compare(row.visible, true)
        compare(row.spacing, data.compact ? 10 : 0)
        tryCompare(row.children[0], "width", data.degree)
        compare(findChild(t, "sysParamsUnits").visible, false)
        compare(t.setpointBox.valueText, "21°C")
        compare(t.setpointBox.stringText, "Setpoint")
        compare(t.setpointBox.width, 240)
    }

    function test_tileSpeed() {
        var t = tile({ countParams: 2, sysParamTemp: 120, speedParam: true, unitsSymbol: "rpm" })
        compare(findChild(t, "sysParamsUnits").visible, true)
        compare(findChild(t, "sysParamsDegrees").visible, false)
        compare(t.setpointBox.valueText, "120rpm")
    }

    // A tap on the set-point box selects menu button 1 and opens the set-point action.
    function test_tileSetpoint() {
        var menu = host.menuBar
        menu.buttonClicked = 2
        menu.listModel.setProperty(0, "value", false)
        menu.listModel.setProperty(2, "value", true)
        menu.pageName = []
        host.pageManager.pageClear()
        host.pageManager.pageDeep = [1]
        var t = tile({ countParams: 3, sysParamTemp: 4 })
        mouseClick(t.setpointBox)
        compare(menu.buttonClicked, 1)
        compare(menu.listModel.get(1).value, true)
        compare(menu.listModel.get(2).value, false)
        compare(menu.ypos, 195)
        compare(menu.navBar, true)
        compare(host.region1.screenName, "Temperature SetPoint")
        compare(menu.pageName, ["Temperature SetPoint"])
        var stack = host.pageManager.pageStack
        compare(stack[stack.length - 1], "SETPOINT")
        compare(host.pageManager.pageDeep, [1, 2])
    }
}
