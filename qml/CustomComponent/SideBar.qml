import QtQuick 2.9
import "../Buttons"

// The dark strip on the left: the back button, one button per section stack and the notch
// beside the selected one. It is the only place that changes the main window's currentStack;
// every switch lands on the first page of the target stack.
Rectangle {
    id: sidebar
    objectName: "sideBar"
    width: 90
    height: 480
    clip: true
    color: colors.arsenicColor

    property int currentStackIndex: 0
    property int previousStackIndex: 0
    property int selectedStackIndex: 0

    property alias backButton: backButton
    property alias homeButton: homeButton
    property alias settingsButton: settingsButton
    property alias eventLogButton: eventLogButton
    property alias methodsButton: methodsButton
    property alias buretteButton: buretteButton
    property alias measureButton: measureButton
    property alias indicator: indicator
    property alias startMeasureTimer: startMeasureTimer

    readonly property string iconFolder: "../assets/Icons_LeftNav/"
    readonly property string backActiveIcon: iconFolder + "LeftNav_Back_Active.png"
    readonly property string backInactiveIcon: iconFolder + "LeftNav_Back_Inactive.png"

    // The six sections by index: stack, first page, button, state name and icon base name (the
    // first page is read only when asked for, so that listing the sections makes no page).
    function section(index) {
        switch (index) {
        case 0: return { stack: titrationStack, get first() { return titration01 }, button: homeButton, state: "", icon: "Home" }
        case 1: return { stack: settingsStack, get first() { return settings01 }, button: settingsButton, state: "settings", icon: "Settings" }
        case 2: return { stack: logStack, get first() { return log01 }, button: eventLogButton, state: "logs", icon: "EventLog" }
        case 3: return { stack: methodStack, get first() { return titration21 }, button: methodsButton, state: "methods", icon: "Methods" }
        case 4: return { stack: buretteStack, get first() { return burette01 }, button: buretteButton, state: "burette", icon: "Burette" }
        case 5: return { stack: measureStack, get first() { return measure01 }, button: measureButton, state: "measure", icon: "Measure" }
        }
        return null
    }

    function selectedIcon(index) { return iconFolder + "LeftNav_" + section(index).icon + "_Selected.png" }
    function activeIcon(index) { return iconFolder + "LeftNav_" + section(index).icon + "_Active.png" }

    // Pops a stack down to one of its pages; a page the stack does not hold pops nothing.
    function popTo(stack, page) {
        if (!stack || !page || stack.depth <= 1)
            return
        var found = stack.find(function(item) { return item === page })
        if (found)
            stack.pop(found)
    }

    function popToFirst(stack) {
        if (stack && stack.depth > 1)
            stack.pop(stack.get(0))
    }

    function switchToHome(forced) {
        if (checkIsForced(forced === true, 0))
            return
        stopMeasurement()
        if (currentStackIndex !== 0) {
            resetButtons()
            homeButton.iconSource = selectedIcon(0)
            mainWindow.currentStack = titrationStack
            currentStackIndex = 0
            sidebar.state = ""
            popToFirst(titrationStack)
            switchIndicatorColor()
            resetBackButton()
            updateSidebarSwitch()
        } else {
            switchToFirstPage()
        }
        titration01.updateUI()
    }

    function switchToSettings(forced) { switchToSection(1, forced === true) }
    function switchToLogs(forced) { switchToSection(2, forced === true) }
    function switchToMethods(forced) { switchToSection(3, forced === true) }
    function switchToBurette(forced) { switchToSection(4, forced === true) }
    function switchToMeasure(forced) { switchToSection(5, forced === true) }

    // Leaving the measure section stops the direct measurement, and a start still pending from
    // entering it is dropped: no measurement runs outside the measure section.
    function stopMeasurement() {
        startMeasureTimer.stop()
        if (measureMode) {
            measureMode = false
            if (typeof tc !== "undefined")
                tc.qmlStopMeasure()
        }
    }

    function switchToSection(n, forced) {
        if (checkIsForced(forced, n))
            return
        if (n !== 5)
            stopMeasurement()
        if (currentStackIndex === n) {
            switchToFirstPage()
            return
        }
        if (n === 4)
            burette01.loadModelData()
        resetButtons()
        var target = section(n)
        target.button.iconSource = selectedIcon(n)
        popToFirst(target.stack)
        if (n === 2) {
            log01.eraseModelData()
            if (typeof dm.startLogFetch === "function") {
                dm.startLogFetch("TITRATION")
                dm.startLogFetch("STANDARDIZATION")
                dm.startLogFetch("CALIBRATION")
                dm.startLogFetch("MEASUREMENT")
            }
        }
        mainWindow.currentStack = target.stack
        currentStackIndex = n
        sidebar.state = target.state
        switchIndicatorColor()
        resetBackButton()
        updateSidebarSwitch()
        if (n === 2)
            log01.noDataLogScreen.visible = !(typeof dm.checkDB === "function" && dm.checkDB())
        else if (n === 3)
            titration21.populateModel()
        else if (n === 5)
            startMeasureTimer.start()
    }

    function switchToFirstPage() {
        backButton.iconSource = backInactiveIcon
        var current = section(currentStackIndex)
        if (current)
            popTo(current.stack, current.first)
    }

    function checkIsForced(forced, index) {
        if (!forced && checkProcessStatus()) {
            selectedStackIndex = index
            presentConfirmation()
            return true
        }
        return false
    }

    function checkProcessStatus() {
        return processIndex === 2 && !!currentDynamicContent && currentDynamicContent.processRunning === true
    }

    function presentConfirmation() {
        if (processIndex === 2) {
            processDestroyConfirmationPopup.processName = "Calibration"
            processDestroyConfirmationPopup.setTitle = "Cancelling Calibration"
            processDestroyConfirmationPopup.setMessage = "Are you sure you want to cancel calibration? Your current buffers will not be saved"
        }
        showPopup(processDestroyConfirmationPopup)
    }

    function resetAndSwitchStack() {
        popTo(currentStack, lastPageInCurrentStack)
        switch (selectedStackIndex) {
        case 0: switchToHome(true); break
        case 1: switchToSettings(true); break
        case 2: switchToLogs(true); break
        case 3: switchToMethods(true); break
        case 4: switchToBurette(true); break
        case 5: switchToMeasure(true); break
        }
        resetProcessIndex()
        selectedStackIndex = -1
    }

    function resetButtons() {
        for (var i = 0; i < 6; ++i) {
            var s = section(i)
            s.button.iconSource = activeIcon(i)
            s.button.enabled = true
        }
        mainWindow.previousStack = currentStack
        previousStackIndex = currentStackIndex
    }

    function resetBackButton() {
        backButton.iconSource = (currentStack && currentStack.depth > 1) ? backActiveIcon : backInactiveIcon
    }

    function switchIndicatorColor() {
        indicator.color = (currentStack && currentStack.currentItem === titration01)
                ? colors.deeptangaroaColor : colors.whiteSmokeColor
    }

    function updateSidebarSwitch() {
        var slideOutUp = [titrationSlideOut, settingsSlideOutUp, logsSlideOutUp, methodsSlideOutUp, buretteSlideOutUp, null]
        var slideInUp = [null, settingsSlideInUp, logsSlideInUp, methodsSlideInUp, buretteSlideInUp, measureSlideIn]
        var slideOutDown = [null, settingsSlideOutDown, logsSlideOutDown, methodsSlideOutDown, buretteSlideOutDown, measureSlideOut]
        var slideInDown = [titrationSlideIn, settingsSlideInDown, logsSlideInDown, methodsSlideInDown, buretteSlideInDown, null]
        var goingDown = currentStackIndex > previousStackIndex
        var out = goingDown ? slideOutUp[previousStackIndex] : slideOutDown[previousStackIndex]
        var into = goingDown ? slideInUp[currentStackIndex] : slideInDown[currentStackIndex]
        if (out)
            out.start()
        section(currentStackIndex).stack.visible = true
        if (into)
            into.start()
    }

    function backButtonAction() {
        if (currentStack && currentStack.currentItem === exportSummaryScreen) {
            currentStack.pop()
            return
        }
        if (currentEdit && currentEdit.focus)
            currentEdit.focus = false
        if (processIndex === 0 || processIndex === 1) {
            if (currentDynamicContent.depth === 1)
                resetProcessIndex()
        } else if (processIndex === 2) {
            // Back inside an electrode process stays an electrode process (index 2) until its
            // first page is left.
            if (currentDynamicContent.depth === 1)
                resetProcessIndex()
            else if (currentDynamicContent.processRunning === true)
                currentDynamicContent.resetProcessForBackButton()
        }
        console.log("SideBar :: back, process index " + processIndex)
        if (processIndex >= 0) {
            if (processIndex === 0 && !fromHomeStack)
                currentStack.pop()
            popToFirst(currentDynamicContent)
        } else {
            if (currentStack)
                currentStack.pop()
            display01.loadModelData()
        }
        resetBackButton()
        switchIndicatorColor()
        Qt.inputMethod.hide()
    }

    // Pending method deletions are committed at every tap of the bar.
    function commitMethodDeletions() {
        titration21.methodListView.deleteSelected()
    }

    SidebarButton {
        id: backButton
        x: 20; y: 20
        iconSource: sidebar.backInactiveIcon
        onClicked: { sidebar.commitMethodDeletions(); sidebar.backButtonAction() }
    }
    SidebarButton {
        id: homeButton
        x: 20; y: 84
        iconSource: sidebar.iconFolder + "LeftNav_Home_Selected.png"
        onClicked: { sidebar.commitMethodDeletions(); sidebar.switchToHome(false) }
    }
    SidebarButton {
        id: settingsButton
        x: 20; y: 148
        iconSource: sidebar.iconFolder + "LeftNav_Settings_Active.png"
        onClicked: { sidebar.commitMethodDeletions(); sidebar.switchToSettings(false) }
    }
    SidebarButton {
        id: eventLogButton
        x: 20; y: 212
        iconSource: sidebar.iconFolder + "LeftNav_EventLog_Active.png"
        onClicked: { sidebar.commitMethodDeletions(); sidebar.switchToLogs(false) }
    }
    SidebarButton {
        id: methodsButton
        x: 20; y: 276
        iconSource: sidebar.iconFolder + "LeftNav_Methods_Active.png"
        onClicked: { sidebar.commitMethodDeletions(); sidebar.switchToMethods(false) }
    }
    SidebarButton {
        id: buretteButton
        x: 20; y: 340
        iconSource: sidebar.iconFolder + "LeftNav_Burette_Active.png"
        onClicked: { sidebar.commitMethodDeletions(); sidebar.switchToBurette(false) }
    }
    SidebarButton {
        id: measureButton
        x: 20; y: 404
        iconSource: sidebar.iconFolder + "LeftNav_Measure_Active.png"
        onClicked: {
            sidebar.commitMethodDeletions()
            sidebar.switchToMeasure(false)
            directMeasure.setMeasureReadModeDropdownOptions()
        }
    }

    Rectangle {
        id: indicator
        x: 85
        y: 104
        width: 16
        height: 16
        rotation: 45
        color: colors.azureColor
        transform: Scale { yScale: 1.35 }
    }

    Timer {
        id: startMeasureTimer
        interval: 200
        repeat: false
        onTriggered: {
            if (sidebar.currentStackIndex !== 5 || measureMode)
                return
            measure01.loadStirButton()
            if (typeof tc === "undefined")
                return
            tc.qmlStartMeasure()
            measureMode = true
        }
    }

    states: [
        State { name: "settings"; PropertyChanges { target: indicator; y: 166 } },
        State { name: "logs"; PropertyChanges { target: indicator; y: 230 } },
        State { name: "methods"; PropertyChanges { target: indicator; y: 294 } },
        State { name: "burette"; PropertyChanges { target: indicator; y: 358 } },
        State { name: "measure"; PropertyChanges { target: indicator; y: 422 } }
    ]
}
