import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ParamTest.js" as ParamTest

// The sample identifier page in the real main window: the prefix of the titration setup and
// the prefix or manual identifier of the direct measurement, tested trimmed with the anchored
// identifier pattern in every language, with the lengths of the text alone.
TestCase {
    name: "SampleId"
    property var window: null
    property var page: null
    property var titrationStack: null
    property var onTopAtReload: []
    readonly property string special: "Special characters are not allowed"
    readonly property string ten: "Invalid name. Please enter up to 10 alphanumeric characters."
    readonly property string fourteen: "Invalid name. Please enter up to 14 alphanumeric characters."

    SignalSpy { id: reloads; signalName: "setupReloaded" }
    Connections {
        target: page
        function onSetupReloaded(target) { onTopAtReload.push(window.currentStack.currentItem === page) }
    }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        page = ParamTest.page(window, "regExpress")
        verify(page)
        titrationStack = PageTest.find(window, "titrationStack")
        reloads.target = page
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Opens the page as a setup page's "Auto-Incremental Prefix" row does (or the direct
    // measurement's rows, on the measure stack), then types `text`.
    function openWith(stack, manual, last, text, processIndex) {
        reloads.clear()
        onTopAtReload = []
        window.processIndex = processIndex === undefined ? -2 : processIndex
        window.currentStack = stack
        page.setManual(manual)
        page.errorMessageVisibility = false
        page.rectBorder.border.color = window.colors.deepazureColor
        page.errorMessageVisible()
        page.textInputLastValue = last
        page.sampleId = last
        ParamTest.show(this, window, stack, [page])
        page.sampleId = text
    }

    function test_titrationPrefix_data() {
        return [
            { tag: "trimmed", text: "  ABC  ", stored: "ABC" },
            { tag: "ten letters", text: "ABCDEFGHIJ", stored: "ABCDEFGHIJ" },
            { tag: "eleven letters", text: "ABCDEFGHIJK", message: ten, orange: true },
            { tag: "underscore", text: "AB_C", message: special, orange: true },
            { tag: "special character", text: "AB#C", message: special, orange: true },
            { tag: "emptied field", last: "ABC", text: "", message: special, orange: true },
            { tag: "blank", last: "", text: "", message: "Sample Id cannot be blank", orange: false },
            { tag: "blanks only", last: "", text: "   ", message: "Sample Id cannot be blank", orange: false }
        ]
    }

    function test_titrationPrefix(data) {
        titration.sampleID = "None"
        titration.sampleIDValue = "OLD"
        openWith(window.methodStack, false, data.last !== undefined ? data.last : "OLD", data.text)
        var saved = page.save()
        if (data.message === undefined) {
            verify(saved)
            compare(titration.sampleIDValue, data.stored)
            compare(titration.sampleID, "Auto-Incremental")
            compare(reloads.signalArguments[0][0], "titration06")
            compare(onTopAtReload, [false])
        } else {
            verify(!saved)
            compare(page.errorLabel.text, data.message)
            verify(page.errorMessageVisibility)
            verify(page.warningImage.visible)
            compare(Qt.colorEqual(page.rectBorder.border.color, window.colors.orangepeelColor), data.orange)
            compare(titration.sampleIDValue, "OLD")
            compare(titration.sampleID, "None")
            compare(window.currentStack.currentItem, page)
            compare(reloads.count, 0)
        }
    }

    // In other languages the pattern still has to match the whole text.
    function test_otherLanguage_data() {
        return [
            { tag: "accented letters", text: "Äbé1", stored: true },
            { tag: "special character", text: "AB#C", stored: false },
            { tag: "underscore", text: "A_B", stored: false }
        ]
    }

    function test_otherLanguage(data) {
        setup.language = "Deutsch"
        window.formatNum = window.regexExpNum()
        titration.sampleIDValue = "OLD"
        openWith(window.methodStack, false, "OLD", data.text)
        compare(page.save(), data.stored)
        compare(titration.sampleIDValue, data.stored ? data.text : "OLD")
        setup.language = "English"
        window.formatNum = window.regexExpNum()
    }

    function test_measurement_data() {
        return [
            { tag: "prefix", manual: false, text: "XY", kind: "Auto-Incremental", auto: "XY_001" },
            { tag: "prefix of ten", manual: false, text: "ABCDEFGHIJ", kind: "Auto-Incremental", auto: "ABCDEFGHIJ_001" },
            { tag: "prefix of eleven, short last value", manual: false, last: "AB", text: "ABCDEFGHIJK", message: ten, orange: true },
            { tag: "prefix with underscore", manual: false, text: "A_B", message: special, orange: true },
            { tag: "manual of fourteen", manual: true, text: "ABCDEFGHIJKLMN", kind: "Manual", id: "ABCDEFGHIJKLMN" },
            { tag: "manual with underscore", manual: true, text: "S_01", kind: "Manual", id: "S_01" },
            { tag: "manual of fifteen, short last value", manual: true, last: "AB", text: "ABCDEFGHIJKLMNO", message: fourteen, orange: false },
            { tag: "manual special character", manual: true, text: "S/01", message: special, orange: false }
        ]
    }

    function test_measurement(data) {
        measurementTemp.sampleId = "None"
        measurementTemp.sampleIDManual = "M0"
        measurementTemp.sampleIDAutoInc = "P_001"
        openWith(window.measureStack, data.manual, data.last !== undefined ? data.last : "P", data.text)
        var saved = page.save()
        if (data.message === undefined) {
            verify(saved)
            compare(measurementTemp.sampleId, data.kind)
            compare(measurementTemp.sampleIDAutoInc, data.auto !== undefined ? data.auto : "P_001")
            compare(measurementTemp.sampleIDManual, data.id !== undefined ? data.id : "M0")
            compare(reloads.signalArguments[0][0], "directMeasure")
            // The automatic prefix pops before the measurement page rebuilds; the manual one after.
            compare(onTopAtReload[0], data.manual)
        } else {
            verify(!saved)
            compare(page.errorLabel.text, data.message)
            compare(Qt.colorEqual(page.rectBorder.border.color, window.colors.orangepeelColor), data.orange)
            compare(measurementTemp.sampleId, "None")
            compare(reloads.count, 0)
        }
    }

    function test_reload_data() {
        return [
            { tag: "process step", processIndex: 0, type: "ISE-MKA", target: "currentDynamicContent" },
            { tag: "known addition", processIndex: -2, type: "ISE-MKA", target: "titrationSetupMka" },
            { tag: "method page", processIndex: -2, type: "pH", target: "titration06" }
        ]
    }

    function test_reload(data) {
        electrode.electrodeType = data.type
        var process = ParamTest.fakeProcess()
        window.currentDynamicContent = process
        titration.isTitrationChanged = false
        openWith(titrationStack, false, "OLD", "NEW", data.processIndex)
        verify(page.save())
        compare(reloads.signalArguments[0][0], data.target)
        compare(process.calls.length, data.processIndex === 0 ? 1 : 0)
        compare(titration.isTitrationChanged, false)
    }

    function test_setManualAndLengthCap() {
        window.currentStack = window.methodStack
        page.sampleId = "KEEP"
        titration.sampleIDValue = "ABCDEFGHIJKLMNO"
        page.setManual(true)
        compare(page.sampleId, "KEEP")
        compare(page.objectName, "Sample ID-Manual")
        titration.sampleIDValue = "ABCDEFGHIJKLMN"
        page.setManual(true)
        compare(page.sampleId, "ABCDEFGHIJKLMN")
        compare(page.textInputLastValue, "ABCDEFGHIJKLMN")
        page.setManual(false)
        compare(page.objectName, "Sample ID-Auto-Incremental")
        page.sampleId = "ABCDEFGHIJKLMNOP"
        compare(page.sampleId, "ABCDEFGHIJKLMNO")
    }
}
