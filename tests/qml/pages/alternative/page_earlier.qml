import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import "HostTest.js" as HostTest

// The earlier pages, forms and popups without actions, created in the template host.
TestCase {
    name: "EarlierPages"
    when: windowShown
    property var host: null

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
        clickSpy.clear()
        host.isStirPopup = false
        host.isStiring = false
    }

    function test_created_data() {
        return [
            { tag: "mock summary", url: "qrc:/TitrationPages/Titration20.qml" },
            { tag: "edit method form", url: "qrc:/CustomComponent/TempTableViewForm.ui.qml" },
            { tag: "burette date", url: "qrc:/BurettePages/Burette02.qml" },
            { tag: "burette size", url: "qrc:/CustomComponent/BuretteSize.qml" },
            { tag: "standardisation form", url: "qrc:/TitrationPages/TitrantStandardization_01Form.ui.qml" },
            { tag: "install choice", url: "qrc:/TitrationPages/Titration31.qml" },
            { tag: "install progress", url: "qrc:/TitrationPages/Titration32.qml" },
            { tag: "install complete", url: "qrc:/TitrationPages/Titration33.qml" },
            { tag: "install row", url: "qrc:/TitrationPages/InstallMethodsElement.qml" },
            { tag: "table label", url: "qrc:/CustomComponent/TableLabel.qml" },
            { tag: "export button", url: "qrc:/Buttons/CustomExportButton.qml" },
            { tag: "grey stop button", url: "qrc:/Buttons/CustomStopCycleGrayButton.qml" }
        ]
    }

    function test_created(data) {
        var item = host.create(data.url)
        verify(item !== null)
        // Drawn once in the host: what its first frame runs (bindings, images) runs without an error.
        host.Window.window.update()
        verify(waitForRendering(host, 20000), "a frame drawn")
    }

    function test_mockSummary() {
        var page = host.create("qrc:/TitrationPages/Titration20.qml")
        compare(page.objectName, "Titration Summary")
        compare(page.header3Text, "Titration Summary")
        compare(findChild(page, "mockTypeLabel").text, "Type: pH")
        compare(findChild(page, "mockDateLabel").text, "4/15/15 | 10:02 AM")
        compare(findChild(page, "mockAverageCaption").text, "Average Result (mol/L):")
        compare(findChild(page, "mockRsdCaption").text, "RSD:")
        var table = findChild(page, "mockResultTable")
        compare(table.rowCount, 2)
        compare(table.columnCount, 6)
        compare(table.getColumn(0).title, "Incl. in Avg")
        compare(table.model.get(0).inclAvg, "")
        compare(table.model.get(1).initialPh, "2.0")
        var exportButton = findChild(page, "mockExportButton")
        compare(exportButton.text, "Export")
        compare(exportButton.x, 32)
        compare(exportButton.y, 400)
        var print = findChild(page, "mockPrintButton")
        compare(print.x, 204)
        var repeat = findChild(page, "mockRepeatButton")
        compare(repeat.x, 274)
        compare(repeat.text, "Repeat Titration")
        // The buttons have no actions: nothing changes.
        var before = page.header3Text
        mouseClick(exportButton)
        mouseClick(print)
        mouseClick(repeat)
        compare(page.header3Text, before)
        compare(host.shownPopups.length, 0)
    }

    function test_greyButton() {
        var b = host.create("qrc:/Buttons/CustomStopCycleGrayButton.qml")
        compare(b.text, "Export")
        compare(b.width, 162)
        compare(String(b.backgroundColor), "#e8e8e8")
        compare(String(b.labelColor), "#97989a")
        compare(String(b.iconPicture), "qrc:/assets/Icons_Buttons/Button_Icon_Stop.png")
        compare(findChild(b, "buttonIcon").y, 5)
        compare(String(findChild(b, "buttonIconTint").color), "#29a4eb")
        var e = host.create("qrc:/Buttons/CustomExportButton.qml")
        compare(findChild(e, "buttonIcon").y, 3)
        compare(String(e.iconPicture), "qrc:/assets/Icons_Buttons/Button_Icon_Export.png")
    }

    function test_editMethodForm() {
        var form = host.create("qrc:/CustomComponent/TempTableViewForm.ui.qml")
        compare(form.header3Text, "Edit Method | Method 1 - Mayo")
        var list = form.listView1
        compare(list.count, 5)
        compare(list.contentHeight, 5 * 70 + 4 * 8)
        list.positionViewAtEnd()
        var last = list.itemAtIndex ? list.itemAtIndex(4) : null
        if (last !== null)
            compare(last.text, "Delete Method")
        list.currentIndex = 1
        compare(list.currentItem.titleWithImage, "Edit Sensor")
        compare(String(list.currentItem.imageSource), "qrc:/assets/Icons_Buttons/Button_Icon_Sensor.png")
        list.currentIndex = 0
        compare(list.currentItem.text, "Edit Name and Password")
        compare(list.currentItem.titleWithImage, "")
        compare(findChild(form, "formSeparator").y, 379)
        compare(findChild(form, "formScrollBar").x, 492)
        compare(findChild(form, "formScrollBar").visible, false, "no list attached")
        // An entry does nothing; Done Editing brings up the password popup.
        mouseClick(list.currentItem)
        compare(host.shownPopups.length, 0)
        mouseClick(form.popupButton1)
        compare(host.shownPopups.length, 1)
        compare(host.shownPopups[0].objectName, "hostTitration23")
    }

    function test_buretteDate() {
        var before = setup.installationDate
        var page = host.create("qrc:/BurettePages/Burette02.qml")
        compare(page.header3Text, "Burette Installation Date")
        compare(page.date, "4/15/16")
        var picker = page.datePage1
        compare(picker.x, 18)
        compare(picker.width, 632)
        compare(picker.fromBurette, false)
        compare(picker.selectedMonth, "Mar")
        compare(picker.selectedDate, "14")
        compare(picker.selectedYear, "2026")
        compare(page.popupButton1.y, 400)
        compare(page.popupButton1.text, "Save Date")
        mouseClick(page.popupButton1)
        compare(setup.installationDate, before)
    }

    function test_buretteSize() {
        var wheel = host.create("qrc:/CustomComponent/BuretteSize.qml")
        wheel.width = 400
        wheel.height = 200
        var list = wheel.listView1
        compare(list.count, 4)
        compare(list.currentIndex, 0)
        compare(list.model.get(0).name, "5mL")
        compare(list.model.get(3).name, "50mL")
        compare(String(findChild(wheel, "buretteSizeArrow").source), "qrc:/assets/Icons_Misc/WheelPickerArrow_Down.png")
        mouseDrag(list, 60, 140, 0, -90)
        tryCompare(list, "moving", false)
        verify(list.currentIndex > 0, "the entry at the top edge is the current one")
        compare(list.contentY, list.currentIndex * 40)
    }

    function test_standardizationForm() {
        var runs = host.hideCompleteButton.runs
        var form = host.create("qrc:/TitrationPages/TitrantStandardization_01Form.ui.qml")
        compare(host.hideCompleteButton.runs, runs + 1, "Complete hidden at creation")
        compare(form.header3Text, "Standardize Titrant")
        compare(form.titrationButton.text, "Run 1st Cycle")
        compare(findChild(form, "formRunText").x, 43)
        compare(form.completeButton.text, "Complete")
        var chart = findChild(form, "formChart")
        compare(chart.axisX(form.splineSeries).max, 5)
        compare(chart.axisY(form.splineSeries).max, 15)
        compare(findChild(form, "formChart").animationDuration, 960)
        compare(findChild(form, "formStirList").currentIndex, 0)
        compare(String(findChild(form, "formStirIcon").source), "qrc:/assets/Icons_Buttons/Button_Stir_Off_Level01.png")
        host.isStiring = true
        compare(String(findChild(form, "formStirIcon").source), "qrc:/assets/Icons_Buttons/Button_Stir_On_Level01.png")
        compare(form.stirPopup.border.color, "#e8e8e8")
        form.cycleModel.append({ name: "Cycle No. 1", volume: "0 mL" })
        var list = findChild(form, "formCycleList")
        tryCompare(list, "count", 1)
        tryVerify(function () { return findChild(list, "formSampleValue") !== null })
        compare(findChild(list, "formSampleValue").text, "8.73 pH")
        compare(findChild(list, "formSampleVolume").text, "2.401 mL")
        // A stirrer row closes the list through the names of the component built on the form.
        form.stirPopup.visible = true
        host.isStirPopup = true
        var row = findChild(form, "formStirRow_2")
        var stops = host.hideStirPopup.runs
        mouseClick(row)
        compare(host.isStirPopup, false)
        compare(host.hideStirPopup.runs, stops + 1)
        // The buttons have no handlers.
        mouseClick(form.titrationButton)
        compare(form.titrationButton.text, "Run 1st Cycle")
    }

    function popup(url) {
        return host.create(url)
    }

    function test_installChoice() {
        var p = popup("qrc:/TitrationPages/Titration31.qml")
        compare(p.title, "USB Drive Detected")
        compare(p.popupButton1.text, "Install Selected")
        compare(p.popupAlternateButton1.text, "Cancel")
        var names = ["Mayo", "Potato Chips", "Pickles", "Ketchup"]
        for (var i = 0; i < 4; ++i) {
            var box = findChild(p, "mockMethod" + (i + 1))
            compare(box.text, names[i])
            compare(box.lblPixelSize, 18)
            compare(box.checked, false)
            mouseClick(box, 5, box.height / 2)
            compare(box.checked, true)
        }
        mouseClick(p.popupButton1)
        mouseClick(p.popupAlternateButton1)
        compare(p.visible, true)
        compare(host.shownPopups.length, 0)
    }

    function test_installProgress() {
        var p = popup("qrc:/TitrationPages/Titration32.qml")
        compare(p.title, "Install in Progress")
        var bar = findChild(p, "mockProgress")
        compare(bar.value / bar.maximumValue, 0.75)
        wait(200)      // the bar stands still: a longer pause only looks longer for a move
        compare(bar.value / bar.maximumValue, 0.75)
        compare(p.popupAlternateButton1.width, 230)
        mouseClick(p.popupAlternateButton1)
        compare(p.visible, true)
    }

    function test_installComplete() {
        var p = popup("qrc:/TitrationPages/Titration33.qml")
        compare(p.title, "Installation Complete")
        compare(p.popupAlternateButton1.x, 16)
        compare(p.popupAlternateButton1.y, 206)
        compare(p.popupButton1.x, 236)
        compare(p.popupButton1.y, 206)
        compare(p.popupButton1.text, "View Methods")
        compare(p.popupAlternateButton1.text, "Return to Home")
        mouseClick(p.popupButton1)
        compare(p.visible, true)
    }

    function test_installRow() {
        var row = popup("qrc:/TitrationPages/InstallMethodsElement.qml")
        compare(row.width, 400)
        compare(row.color, "#f6f7f7")
        compare(row.checkBox.checked, true)
        compare(findChild(row, "mockRowName").x, 22 + 4)
        mouseClick(row.checkBox)
        compare(row.checkBox.checked, false)
    }
}
