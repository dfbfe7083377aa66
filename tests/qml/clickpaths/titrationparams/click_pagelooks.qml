import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/titrationparams/ParamTest.js" as ParamTest

// Pictures of the parameter pages with several layouts or their own messages, as the setup
// pages open them, for a look at their layout.
TestCase {
    id: testCase
    name: "ClickParameterPages"
    property var window: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function picture(alias, state, setField, name) {
        var p = ParamTest.page(window, alias)
        verify(p, alias)
        ParamTest.open(this, window, window.methodStack, p, -2, alias, undefined, state)
        setField(p)
        p.save()
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, name) !== "")
        return p
    }

    function test_pictures() {
        if (!testDriver.canClick())
            skip("no X server")
        electrode.electrodeType = "pH"
        titration.displayUnits = "pH"
        picture("endPointValues1", "two", function (p) { p.endPointValues1 = "7"; p.endPointValues2 = "-0.5"; p.endPointValues3 = "7" }, "endpoints-two-refused")
        picture("endPointValues1", "three", function (p) { p.endPointValues1 = "4"; p.endPointValues2 = "7"; p.endPointValues3 = "15" }, "endpoints-three-refused")
        var id = picture("regExpress", undefined, function (p) { p.setManual(false); p.sampleId = "AB_C" }, "sampleid-refused")
        compare(id.errorLabel.text, "Special characters are not allowed")
        picture("weightOrVolume", "Serving No.", function (p) { p.weightOrVolume = "0.0005" }, "sampleamount-serving-refused")
        picture("reactionRatio", "Reagent Reaction Ratio", function (p) { p.reactionRatio = "1.123456" }, "reagentratio-refused")
        picture("f_Value", undefined, function (p) { p.titleLable1 = "F*Consumption mmol"; p.f_Value = "0" }, "factor-refused")
        picture("sampleDensityvalue", undefined, function (p) { p.sampleDensityvalue = "0.0001" }, "density-refused")
        picture("blankValue", "Fixed", function (p) { p.blankValue = "-1" }, "blank-refused")
    }
}
