import QtQuick 2.9

// The back end's events, as the main window's relay signals bring them (the start-up code
// connects the back end's signals to those of the window by name): each goes to the page in
// charge or becomes a popup. What it uses of the main window is given to it as the properties
// below, and it connects itself to each relay signal as it loads: a property not given, or a
// relay signal the window does not have, fails as the window loads, not when the event comes.
QtObject {
    // The main window: its relay signals, popup frame, section stacks and run screens.
    required property QtObject mainWindow
    // The main window's page registry.
    required property QtObject pages
    // The home section's stack.
    required property Item titrationStack
    // Started when a stick comes to the home page (see usbTimeElapsed).
    required property Timer usbTime

    Component.onCompleted: {
        mainWindow.titrationCompleted.connect(onTitrationCompleted)
        mainWindow.newPoint.connect(onNewPoint)
        mainWindow.stableCalibration.connect(onStableCalibration)
        mainWindow.unStableCalibration.connect(onUnStableCalibration)
        mainWindow.stopQmlCalibration.connect(onStopQmlCalibration)
        mainWindow.showSlopeError.connect(onShowSlopeError)
        mainWindow.qmlDispenseCompleted.connect(onQmlDispenseCompleted)
        mainWindow.qmlDispenseWait.connect(onQmlDispenseWait)
        mainWindow.qmlRinseCompleted.connect(onQmlRinseCompleted)
        mainWindow.usbStatusChanged.connect(onUsbStatusChanged)
        mainWindow.exportQueryError.connect(onExportQueryError)
        mainWindow.calibrationNotificationQmlSlot.connect(onCalibrationNotificationQmlSlot)
        mainWindow.logSaved.connect(onLogSaved)
        mainWindow.qmlSoftwareUpdateCompleted.connect(onQmlSoftwareUpdateCompleted)
        mainWindow.qmlShowSoftwareUpdateWarning.connect(onQmlShowSoftwareUpdateWarning)
    }

    // The methods of a stick just attached are read once it is mounted, one read at a time.
    property bool stickMethodsPending: false

    readonly property string calibrationDueText: "Calibration due time interval has been reached without a calibration being performed - perform a calibration on the electrode."
    readonly property string logFullText: "You are nearing the maximum amount of saved data points. Press Ignore to automatically overwrite data points. Press View Log for other options including exporting the data log."
    readonly property string maintenanceDueText: "Maintenance due time interval has been reached - perform any required maintenance on the instrument."

    function onTitrationCompleted() {
        console.log("titrationCompleted Slot")
        tc.qmlStopTitration()
        var screen = mainWindow.runScreenInCharge()
        if (screen)
            screen.titrationCompleted()
    }

    function onNewPoint(point) {
        console.log("New Point")
        console.log("Point - " + point)
        var screen = mainWindow.runScreenInCharge()
        if (screen)
            screen.addPointToChart(point)
    }

    function onStableCalibration() {
        if (dm.deviceMode === "Measurement")
            pages.measure01.stableMeasurement()
        else if (mainWindow.currentDynamicContent && typeof mainWindow.currentDynamicContent.stableCalibration === "function")
            mainWindow.currentDynamicContent.stableCalibration()
    }

    function onUnStableCalibration() {
        if (dm.deviceMode === "Measurement")
            pages.measure01.unStableMeasurement()
        else if (mainWindow.currentDynamicContent && typeof mainWindow.currentDynamicContent.unStableCalibration === "function")
            mainWindow.currentDynamicContent.unStableCalibration()
    }

    function onStopQmlCalibration() {
        tc.qmlStopStirrer()
        if (mainWindow.currentDynamicContent && typeof mainWindow.currentDynamicContent.stopCalibration === "function")
            mainWindow.currentDynamicContent.stopCalibration()
    }

    function onShowSlopeError() {
        pages.exportImportErrorPopUp.changeText(7)
        mainWindow.showPopup(pages.exportImportErrorPopUp)
    }

    function onQmlDispenseCompleted() {
        console.log("Dispense completed - Main")
        pages.burette01.dispenseCompleted()
    }

    function onQmlDispenseWait() {
        console.log("Dispense Wait - Main")
        pages.burette01.dispenseWait()
    }

    function onQmlRinseCompleted() {
        console.log("rinse completed - Main")
        pages.burette01.rinseCompleted()
    }

    function onUsbStatusChanged() {
        if (mainWindow.currentStack !== titrationStack || titrationStack.currentItem !== pages.madePage("titration01"))
            return
        if (rm.usbIsReady === true)
            usbTime.start()
        else if (pages.usbDetectionPopUp.visible === true)
            mainWindow.hidePopup()
    }

    // A second after a stick came: its methods offered, or what was refused of them.
    function usbTimeElapsed() {
        if (rm.usbIsReady !== true || stickMethodsPending)
            return
        stickMethodsPending = true
        rm.withStick(mainWindow, function (mounted) {
            stickMethodsPending = false
            // A stick gone (or not mountable) since it was seen offers nothing and says nothing
            // here: the stick's state tells of it.
            if (mounted !== true)
                return
            if (rm.methodImport() === true)
                mainWindow.showPopup(pages.usbDetectionPopUp)
            else if (method.importRefusals.length > 0)
                mainWindow.showMethodRefusals()
        })
    }

    function onExportQueryError(errMsg, iserr) {
        console.log("export err " + errMsg)
        if (iserr == true) {
            pages.dynamicLoader.loadTitrationValidationPopUp("Error", errMsg, "")
            return
        }
        pages.exportinProgressPopUp.startTimer()
        mainWindow.showPopup(pages.exportinProgressPopUp)
        mainWindow.currentStack.pop()
    }

    // Notification by code: beep, title, message and second button.
    function notificationFor(etype) {
        switch (etype) {
        case 1: return [false, "pH Calibration Due", calibrationDueText, ""]
        case 2: return [false, "Redox Calibration Due", calibrationDueText, ""]
        case 3: return [false, "ISE Calibration Due", calibrationDueText, ""]
        case 4: return [false, "Titration Log Full", logFullText, "View Log"]
        case 5: return [true, "Titrant Log Full", logFullText, "View Log"]
        case 6: return [true, "Titration Log Full", logFullText, "View Log"]
        case 7: return [true, "Measurement Log Full", logFullText, "View Log"]
        case 8: return [true, "Calibration Log Full", logFullText, "View Log"]
        case 9: return [false, "Maintenance due", maintenanceDueText, ""]
        }
        return null
    }

    function onCalibrationNotificationQmlSlot(etype) {
        var n = notificationFor(etype)
        if (!n)
            return
        if (n[0])
            setup.startBeep()
        pages.dynamicLoader.loadNotificationPopUp(n[1], n[2], n[3])
    }

    function onLogSaved() {
        pages.dynamicLoader.loadSuccessPopUp(qsTr("Measurement Saved"), qsTr("Your measurement has been saved"), "")
    }

    function onQmlSoftwareUpdateCompleted(successful) {
        if (pages.softwareProgressPopUp.visible !== true)
            return
        if (successful == true)
            mainWindow.hidePopup()
        else
            pages.softwareProgressPopUp.swUpdateCloseButton.visible = true
    }

    function onQmlShowSoftwareUpdateWarning() {
        mainWindow.showPopup(pages.softwareUpdatePopup)
    }
}
