import QtQuick 2.9

// The one place that starts a process (electrode calibration, titrant standardisation,
// titration, each with or without its set-up steps) and that creates the success, notification
// and titration-validation popups at run time.
Item {
    id: dynamicLoader
    objectName: "dynamicLoader"
    visible: false

    // Title of the last popup created here.
    property string label: ""
    // Follow-ups of success popups still waiting for their 3 s.
    property int pendingFollowUps: 0
    property int followUpInterval: 3000
    // Popups created here and not yet released, and those whose follow-up still waits.
    property var createdPopups: []
    property var waitingPopups: []

    // --- starting a process -----------------------------------------------------------------
    // Starts a process on `stack`; `options` says which of the common steps apply.
    function start(index, stack, options) {
        processIndex = index
        // A start from a page inside the same process stack (the electrode set-up page of a
        // calibration with set-up starts the calibration) re-initialises the stack where it is:
        // the place to return to stays the page the process was first started from.
        var restart = currentStack.currentItem === stack
        if (options.returnHere && !restart)
            lastPageInCurrentStack = currentStack.currentItem
        if (options.mkaByElectrode)
            stack.mkaType = (typeof electrode !== "undefined" && electrode.electrodeType === "ISE-MKA")
        if (options.skipSetup !== undefined)
            stack.skipSetup = options.skipSetup
        if (options.onlySetup !== undefined)
            stack.onlySetup = options.onlySetup
        stack.initStack()
        if (options.reload) {
            // The page as made: its registry name would make the calibration stack.
            if (stack === pages.madePage("electrodeCalibrationProcessStack"))
                stack.fromDynmaicLoader = true
            else
                stack.fromDynamicLoader = true
            stack.loadModel()
        }
        if (options.fullscreen)
            showFullscreenOn(startTitrationFullscreen)
        currentDynamicContent = stack
        if (!restart)
            currentStack.push(stack)
    }

    function loadElectrodeSetup() {
        console.log("Setup")
        start(2, electrodeCalibrationProcessStack, { skipSetup: false, onlySetup: true, reload: true })
    }

    function loadElectrodeCalibration() {
        console.log("Calibration")
        start(2, electrodeCalibrationProcessStack, { returnHere: true, skipSetup: true, onlySetup: false })
    }

    function loadElectrodeCalibrationWithSetup() {
        console.log("Calibration/Setup")
        start(2, electrodeCalibrationProcessStack, { returnHere: true, skipSetup: false, onlySetup: false, reload: true })
    }

    function loadTitrantSetup() {
        start(1, titrantStandardizationProcessStack, { mkaByElectrode: true, skipSetup: false, onlySetup: true, reload: true })
    }

    function loadTitrantStandardization() {
        start(1, titrantStandardizationProcessStack, { returnHere: true, skipSetup: true })
    }

    function loadTitrantStandardizationWithSetup() {
        start(1, titrantStandardizationProcessStack, { returnHere: true, mkaByElectrode: true, skipSetup: false, onlySetup: false, reload: true })
    }

    function loadTitrationSetup() {
        start(0, titrationProcessStack, { mkaByElectrode: true, skipSetup: false, onlySetup: true, reload: true })
    }

    // The run itself: the page to return to is the page the run was started from, so that
    // abandoning the run pops back to it.
    function loadTitration() {
        start(0, titrationProcessStack, { returnHere: true, skipSetup: true, fullscreen: true })
    }

    function loadTitrationWithSetup() {
        start(0, titrationProcessStack, { returnHere: true, mkaByElectrode: true, skipSetup: false, onlySetup: false, reload: true })
    }

    // --- popups -----------------------------------------------------------------------------
    // Releases the popups created here that are hidden, not on display and awaited by no
    // follow-up, so that a long-running instrument does not gather hidden popups.
    function releaseHiddenPopups() {
        var kept = []
        for (var i = 0; i < createdPopups.length; ++i) {
            var p = createdPopups[i]
            if (!p.visible && p !== currentPopup && p !== nextPopup && waitingPopups.indexOf(p) < 0)
                p.destroy()
            else
                kept.push(p)
        }
        createdPopups = kept
    }

    function createPopup(file) {
        releaseHiddenPopups()
        var component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            if (component.status === Component.Error)
                console.log("Error:" + component.errorString())
            return null
        }
        var popup = component.createObject(mainWindow, { x: 30 })
        if (!popup) {
            console.log("Error:" + component.errorString())
            return null
        }
        createdPopups.push(popup)
        return popup
    }

    function loadTitrationValidationPopUp(title, message, name) {
        var popup = createPopup("../TitrationPages/TitrationValidationPopUp.qml")
        if (!popup)
            return
        label = title
        popup.loadModel(title, message, name)
        showPopup(popup)
    }

    function loadNotificationPopUp(title, message, name) {
        var popup = createPopup("../Popup/NotificationPopUp.qml")
        if (!popup)
            return
        label = title
        popup.loadModel(title, message, name)
        showPopup(popup)
    }

    // Titles whose success popup closes itself after 3 s.
    function closingTitles() {
        return [qsTr("Measurement Saved"), qsTr("Cycle Stopped"), qsTr("Method Updated"),
                qsTr("Installation Date Saved"), qsTr("Burette Size Changed")]
    }

    // Each success popup gets its own follow-up, bound to its own title and popup: a later popup
    // or notification neither brings it forward nor takes it over.
    function loadSuccessPopUp(title, message, name) {
        var popup = createPopup("../TitrationPages/Titration09.qml")
        if (!popup)
            return
        label = qsTr(title)
        var shownTitle = label
        popup.loadModel(title, message, name)
        if ((currentStack === methodStack && shownTitle === qsTr("Method Saved"))
                || closingTitles().indexOf(shownTitle) >= 0)
            showPopup(popup)
        else
            transitionToPopup(popup)
        var timer = followUpTimer.createObject(dynamicLoader, { title: shownTitle, popup: popup,
                                                                 interval: followUpInterval })
        waitingPopups.push(popup)
        pendingFollowUps += 1
        timer.start()
    }

    // Hides the success popup of a follow-up, if it is still the one on display.
    function hideOwnPopup(popup) {
        if (currentPopup === popup)
            hidePopup()
        else
            popup.visible = false
    }

    // Puts the next popup of a follow-up in place of its success popup. When another popup has
    // come up meanwhile, the next popup follows once that one is closed.
    function replaceOwnPopup(popup, next) {
        if (currentPopup === popup) {
            transitionToPopup(next)
            return
        }
        popup.visible = false
        var other = currentPopup
        if (!popupFrame.visible || !other || !other.visible) {
            showPopup(next)
            return
        }
        var showNext = function() {
            if (other.visible)
                return
            other.visibleChanged.disconnect(showNext)
            showPopup(next)
        }
        other.visibleChanged.connect(showNext)
    }

    function callbc(title, popup) {
        if (title === qsTr("Method Deleted")) {
            methodStack.pop()
            methodStack.pop()
            titration21.populateModel()
            console.log(">>> depth " + methodStack.depth)
            hideOwnPopup(popup)
        } else if (title === qsTr("Method Saved")) {
            if (currentStack === methodStack) {
                hideOwnPopup(popup)
                methodStack.pop()
            } else if (electrode.electrodeType === "pH" && method.lastCalibration === "") {
                replaceOwnPopup(popup, titration10)
            } else if (method.lastStandardization === "" && titrant.concInputMode === "Standardization") {
                // A stored option text: compared untranslated, as the catalogs do not reach it.
                replaceOwnPopup(popup, titration13)
            } else {
                hideOwnPopup(popup)
                titrationStack.push(titrationPreCheck)
            }
        } else if (title === qsTr("Measurement Saved")) {
            console.log("Success follow-up " + title)
            hideOwnPopup(popup)
        } else if (closingTitles().indexOf(title) >= 0) {
            hideOwnPopup(popup)
        }
    }

    Component {
        id: followUpTimer
        Timer {
            property string title: ""
            property var popup
            interval: 3000
            repeat: false
            onTriggered: {
                dynamicLoader.pendingFollowUps -= 1
                var waiting = dynamicLoader.waitingPopups
                waiting.splice(waiting.indexOf(popup), 1)
                dynamicLoader.callbc(title, popup)
                destroy()
            }
        }
    }
}
