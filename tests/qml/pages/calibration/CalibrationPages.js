.pragma library
.import "../../common/PageTest.js" as PageTest
// The calibration pages of the real main window, and the steps of a calibration through them.

function pages(window) {
    var stack = PageTest.find(window, "processStack", function (o) { return o.measure02 !== undefined })
    return {
        stack: stack,
        measure02: stack.measure02,
        measure03: stack.measure03,
        measure04: stack.measure04,
        standard: stack.calibrationStandard,
        standardValue: stack.calibrationStandardValue,
        slope: stack.calibrationSlope,
        slopeValue: stack.calibrationSlopeValue,
        summary: stack.calibrationSummary,
        titration10: PageTest.find(window, "Titration10"),
        titration12: PageTest.find(window, "Titration12"),
        successPopup: PageTest.find(window, "CalibrationSuccessPopup"),

        sideBar: PageTest.find(window, "sideBar")
    }
}

// Types `text` on a keypad page, key by key, after emptying its display.
function type(keypad, text) {
    keypad.textEdit2 = ""
    for (var i = 0; i < text.length; ++i)
        keypad.append(text.charAt(i))
}

// A pH electrode of the current method, calibrated from the titration's "Calibrate Sensor" popup.
function prepareMethodElectrode(electrode, method, titrant, type) {
    electrode.electrodeType = type === undefined ? "pH" : type
    electrode.resolution = 0.01
    electrode.bufferGroup = "USA"
    electrode.electrodeName = "PH-1"
    method.lastCalibration = ""
    method.lastStandardization = ""
    titrant.concInputMode = "Manual Entry"
}

// Starts a calibration of the method's electrode from the "Calibrate Sensor" popup.
function startFromPopup(window, p) {
    window.showPopup(p.titration10)
    p.titration10.popupButton1.clicked()
}
