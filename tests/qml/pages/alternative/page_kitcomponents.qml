import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The picture buttons, the drop-down box, the screen-calibration page and the option lists of
// the template kit, created in the template host.
TestCase {
    name: "TemplateKitComponents"
    when: windowShown
    property var host: null

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
        testDriver.removeTestCatalog()
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_pictureButtons() {
        var plain = host.create("qrc:/Buttons/InteriorImageBlueButton.qml")
        compare(plain.width, 200)
        compare(plain.text, "Image Button")
        compare(find(plain, "interiorImage").source.toString(), "")
        plain.imageSource = "qrc:/assets/Icons_Buttons/Button_Icon_Import.png"
        compare(find(plain, "interiorImage").status, Image.Ready)

        var importButton = host.create("qrc:/Buttons/CustomImportButton.qml")
        compare(importButton.width, 162)
        var icon = find(importButton, "importIcon")
        compare(icon.x, 1)
        compare(icon.color, "#ffffff")
        verify(icon.source.status === Image.Ready)

        // The captions follow a language switch at once.
        testDriver.installTestCatalog("InteriorImageBlueButton", { "Image Button": "Bildknopf" })
        ls.updateLanguage("English")
        compare(plain.text, "Bildknopf")
        testDriver.installTestCatalog("CustomImportButton", { "Import": "Importieren" })
        ls.updateLanguage("English")
        compare(importButton.text, "Importieren")
    }

    ListModel {
        id: choices
    }

    function dropDown(properties) {
        choices.clear()
        var names = properties.names
        delete properties.names
        for (var i = 0; i < names.length; ++i)
            choices.append({ DataName: names[i], colorchanged: "transparent" })
        properties.usermodel = choices
        properties.imageSource = "qrc:/assets/Icons_Misc/Icon_Chevron_Swipe_Down.png"
        var box = host.create("qrc:/Buttons/DropDown.qml", properties)
        box.width = 200
        box.height = 50
        return box
    }

    function row(box, index) {
        var found = null
        tryVerify(function () { found = find(box, "dropDownRow" + index); return found !== null })
        return found
    }

    function test_dropDownChoice() {
        var box = dropDown({ names: ["A", "B", "C", "D"] })
        compare(find(box, "chosenItemText").text, " ", "nothing taken from the model at creation")
        verify(box.dropDownobj.listViewheight === 600)
        mouseClick(find(box, "chosenItem"))
        verify(box.dropdownenabled)
        compare(box.state, "dropDown")
        compare(box.dropDown.height, 200, "four rows of the box's height")
        var selected = box.itemSelected
        mouseClick(row(box, 3))
        compare([choices.get(0).DataName, choices.get(1).DataName, choices.get(2).DataName,
                 choices.get(3).DataName], ["D", "B", "C", "A"])
        compare(box.firstElement, "D")
        compare(box.dropDownIndex, 3)
        compare(box.itemSelected, !selected)
        verify(!box.dropdownenabled)
        compare(box.state, "")

        // Row 0 only closes the list.
        box.expandClicked()
        mouseClick(row(box, 0))
        compare(choices.get(0).DataName, "D")
        compare(box.itemSelected, !selected)
        verify(!box.dropdownenabled)
    }

    function test_dropDownHeights_data() {
        return [
            { tag: "empty, open", names: [], reduce: false, height: 0 },
            { tag: "three rows", names: ["x", "y", "z"], reduce: false, height: 150 },
            { tag: "three rows, compact", names: ["x", "y", "z"], reduce: true, height: 2 * 40 + 50 }
        ]
    }

    function test_dropDownHeights(data) {
        var box = dropDown({ names: data.names, sizeReduce: data.reduce, subString: "" })
        box.expandClicked()
        compare(box.dropDown.height, data.height)
    }

    function test_dropDownHighlightStaysWithThePosition() {
        var box = dropDown({ names: ["A", "B", "C"] })
        box.expandClicked()
        var hovered = row(box, 1)
        mouseMove(hovered, 5, 5)
        tryCompare(choices.get(1), "colorchanged", "#DEDEDE")
        verify(box.mouseOnDropdown)
        mouseMove(row(box, 0), 5, 5)
        tryCompare(choices.get(1), "colorchanged", "transparent")
        verify(box.mouseOnDropdown)
        mouseMove(host, 600, 470)
        tryVerify(function () { return !box.mouseOnDropdown })
        // The colour belongs to the position: a choice moves the text only.
        choices.setProperty(2, "colorchanged", "#123456")
        box.choose(2)
        compare(choices.get(0).DataName, "C")
        compare(choices.get(2).DataName, "A")
        compare(choices.get(2).colorchanged, "#123456")
    }

    function test_screenCalibrationPage() {
        var page = host.create("qrc:/SettingsPages/CalibrationSetting.qml")
        compare(page.objectName, "Screen Calibration")
        var explanation = find(page, "calibrationExplanation")
        var prompt = find(page, "calibrationPrompt")
        verify(explanation.lineCount > 1, "the explanation wraps")
        compare(prompt.lineCount, 1)
        var before = testDriver.transcript()
        mouseClick(find(page, "startCalibrationButton"))
        compare(page.objectName, "Screen Calibration")
        compare(testDriver.transcript(), before, "nothing sent")
    }

    function test_optionLists() {
        testDriver.installTestCatalog("TranslationListElements",
            { "Fixed Weight": "Feste Einwaage", "User Defined": "Benutzerdefiniert",
              "ppm by weight": "ppm (Gewicht)", "None": "Keine" })
        var lists = host.create("qrc:/Constants/TranslationListElements.qml")
        var units = lists.setModel(11)
        compare(units.count, 24)
        compare(units.get(0).element, "M")
        compare(units.get(18).element, "ppm (Gewicht)")
        compare(units.get(19).element, "% w/w")
        compare(lists.setModel(16).count, 11)
        compare(lists.setModel(16).get(10).element, "Benutzerdefiniert")
        compare(lists.setModel(19).get(0).element, "NaOH")
        compare(lists.setModel(2).get(0).element, "Feste Einwaage")
        compare(lists.setModel(12).get(0).element, "Feste Einwaage", "one text, one translation")
        compare(lists.setModel(14).get(5).element, "Keine")
        compare(lists.setModel(14).get(0).element, "ppm")
        compare(lists.setModel(21), undefined)
        compare(lists.setModel("3"), undefined)
        compare(lists.setModel(), undefined)
        // A later switch of language leaves lists already made.
        testDriver.removeTestCatalog()
        compare(lists.setModel(2).get(0).element, "Feste Einwaage")
    }
}
