import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The method library: the stored methods, newest first, each row opening, viewing, editing or
// (swiped open) deleting its method; below them New Method, install from and export to a USB
// stick, and print. Deletions confirmed in the list wait until the user leaves the list.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Methods"
    visible: false
    header3Text: qsTr("Methods") + ls.translatedText

    property var titrationModelObj: dm.titrationModel
    property alias methodListView: methodListView
    property alias methodButton1: methodButton1
    property alias customImportButton1: customImportButton1
    property alias customExportButton1: customExportButton1
    property alias printButton: printButton
    property alias scrollBar: scrollBar
    property alias dbTimer: dbTimer
    property alias rowLoadTimer: rowLoadTimer

    readonly property bool systemServices: typeof rm !== "undefined" && rm !== null
    readonly property bool reports: typeof reportController !== "undefined" && reportController !== null

    function populateModel() {
        dm.getMethodsFromDB()
        methodListView.model = dm.methods
        methodButton1.visible = dm.methodCount < 10
        scrollBar.visible = dm.methods.length > 4
    }

    // The current method becomes a new, unsaved method and the set-up menus start afresh.
    function loadMethodValues() {
        setup.currentMethodId = 99999
        method.id = setup.currentMethodId
        method.newTitration()
        method.isNewTitrationProcessStarted = true
        dm.reInitializeMethodModel(99999)
        method.blankConcentration = 0
        titration04.reIntializeUI()
        titration05.reInitializeUI()
        titration06.reInitializeUI()
        titrantSetupMka.reInitializeUI()
        titrationSetupMka.reInitializeUI()
        titration04.loadModelData()
        electrodeCalibrationProcessStack.resetmeasureByElectrodeType()
        titration.reagentWeightType = ""
        methodListView.model = dm.methods
        dbTimer.stop()
    }

    // The first steps of every library button: running fade-outs are cancelled, faded rows
    // are deleted.
    function settleDeletions() {
        methodListView.undoDeleteMethod()
        if (methodListView.deletedMethods.length > 0)
            methodListView.deleteSelected()
    }

    // --- the rows' actions ---------------------------------------------------------------------
    // The position of the row at `index` in the list as it will be once the faded rows above it
    // are deleted.
    function correctedPosition(index) {
        var position = index
        var pending = methodListView.deletedMethods
        for (var i = 0; i < pending.length; ++i) {
            if (pending[i] < index)
                position -= 1
        }
        return position
    }

    // Carries out pending deletions; the tapped method keeps being the designated one.
    function settlePosition(index) {
        if (methodListView.deletedMethods.length === 0)
            return
        methodListView.currentIndex = correctedPosition(index)
        methodListView.deleteSelected()
    }

    function openMethodAt(index) {
        methodListView.currentIndex = index
        methodListView.undoDeleteMethod()
        settlePosition(index)
        methodPrecheck.header3Text = ""
        methodStack.push(methodPrecheck)
        rowLoadTimer.restart()
    }

    function quickViewAt(index) {
        methodListView.currentIndex = index
        settlePosition(index)
        titration28.toggleLockButton()
        titration28.loadModelQuickView()
        showPopup(titration28)
        rowLoadTimer.restart()
    }

    function editAt(index) {
        methodListView.currentIndex = index
        settlePosition(index)
        titration.reagentWeightType = ""
        var list = dm.methods
        var chosen = list[methodListView.currentIndex]
        if (chosen && chosen.isPasswordProtected === true)
            showPopup(passwordVerificationPopUp)
        else
            currentStack.push(titration22)
        rowLoadTimer.restart()
    }

    // 400 ms after a row's action: the method at the list's current position becomes the
    // current method, and the rows are built anew with the position kept.
    function loadSelectedMethod() {
        rowLoadTimer.stop()
        var list = dm.methods
        var position = methodListView.currentIndex
        if (!list || position < 0 || position >= list.length)
            return
        var id = list[position].id
        console.log("Value selected: ", position, "::: ", id)
        dm.reInitializeMethodModel(id)
        setup.currentMethodId = method.id
        setup.setSetupValues()
        setElectrodeType()
        methodPrecheck.changeHeaderButtonText()
        methodListView.model = dm.methods
        methodListView.currentIndex = position
    }

    function showTransferResult(code) {
        exportImportErrorPopUp.changeText(code)
        showPopup(exportImportErrorPopUp)
    }

    // A transfer the stick refused or could not take, with why (the back end's English text).
    function showTransferFailure(text) {
        exportImportErrorPopUp.showFailure(text)
        showPopup(exportImportErrorPopUp)
    }

    function usbReady() {
        return systemServices && rm.usbIsReady === true
    }

    function newMethod() {
        settleDeletions()
        methodStack.push(titration04)
        dbTimer.start()
        sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Active.png"
    }

    // Import and export go on once the stick is mounted (rm.withStick), the busy popup taking
    // every tap meanwhile.
    function installMethods() {
        settleDeletions()
        dbTimer.start()
        if (!usbReady()) {
            showTransferResult(5)
            return
        }
        busy_popup.showHidePopup("importStart")
        rm.withStick(mainContentBackground1, function () {
            var found = rm.methodImport()
            busy_popup.dismiss()
            showImportedMethods(found)
        })
    }

    function showImportedMethods(found) {
        if (!found) {
            if (method.importRefusals.length > 0)
                showMethodRefusals()
            else
                showTransferResult(1)
            return
        }
        if (method.importedMethodCount === 0) {
            showTransferResult(4)
            return
        }
        installMethodsPopUp.model = method.methods
        installMethodsPopUp.createArray()
        installMethodsPopUp.calulateMethodNumber()
        installMethodsPopUp.error.visible = false
        showPopup(installMethodsPopUp)
    }

    function exportMethods() {
        settleDeletions()
        dbTimer.start()
        if (!usbReady()) {
            showTransferResult(5)
            return
        }
        busy_popup.showHidePopup("exportStart")
        rm.withStick(mainContentBackground1, function () {
            var exported = rm.methodExport()
            busy_popup.dismiss()
            offerMethodReports(exported)
        })
    }

    function offerMethodReports(exported) {
        if (exported !== 1 && rm.transferFailure !== "") {
            showTransferFailure(rm.transferFailure)
            return
        }
        dm.getMethodLogListFromDB()
        selectExportMethodsPopup.createArr()
        if (dm.methodCount === 0) {
            showTransferResult(0)
            return
        }
        if (reports)
            reportController.isCSV = true
        selectExportMethodsPopup.state = "export"
        showPopup(selectExportMethodsPopup)
    }

    function printMethods() {
        settleDeletions()
        dbTimer.start()
        if (!systemServices || rm.printerIsReady !== true || !reports) {
            showTransferResult(11)
            return
        }
        reportController.isCSV = false
        reportController.fileType = "All"
        dm.getMethodLogListFromDB()
        selectExportMethodsPopup.createArr()
        selectExportMethodsPopup.state = "print"
        showPopup(selectExportMethodsPopup)
    }

    onVisibleChanged: {
        if (visible) {
            console.log("Content Height", methodListView.contentHeight)
            console.log("Height", methodListView.height)
        }
    }

    ListView {
        id: methodListView
        objectName: "methodListView"
        x: 30
        y: 128
        width: 440
        height: 265
        spacing: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 360
        model: dm.methods

        // Positions in dm.methods of the rows whose fade-out has ended, and their methods.
        property var deletedMethods: []
        property var deletedIds: []

        function rows() {
            var list = []
            var kids = contentItem.children
            for (var i = 0; i < kids.length; ++i) {
                if (kids[i] && kids[i].methodCol !== undefined)
                    list.push(kids[i])
            }
            return list
        }

        function undoDeleteMethod() {
            var list = rows()
            for (var i = 0; i < list.length; ++i)
                list[i].undoFade()
        }

        // Deletes the faded rows' methods. A method that cannot be deleted stays pending and
        // listed; its failure goes to the log.
        function deleteSelected() {
            console.log("Titration21.methodListView.deleteSelected")
            if (deletedMethods.length === 0)
                return
            var keptPositions = []
            var keptIds = []
            try {
                for (var i = 0; i < deletedMethods.length; ++i) {
                    console.log(deletedMethods[i] + "  needs to be deleted")
                    if (!method.deleteRow(deletedIds[i])) {
                        console.log("Method deleted: failed for " + deletedIds[i])
                        keptPositions.push(deletedMethods[i])
                        keptIds.push(deletedIds[i])
                    }
                }
                dm.getMethodsFromDB()
                deletedMethods = keptPositions
                deletedIds = keptIds
                // The rows are built anew from the reloaded list, so that each row's position
                // is again its method's position in dm.methods.
                var keep = currentIndex
                model = dm.methods
                currentIndex = keep
            } catch (error) {
                console.log("Method deleted: " + error)
            }
        }

        delegate: MethodDelegate {}
    }

    Rectangle {
        x: 30
        y: methodListView.y + methodListView.height
        width: 440
        height: 1
        color: "#d2d2d2"
    }

    CustomScrollBar {
        id: scrollBar
        x: 485
        y: 165
        width: 25
        height: 190
        flickable: methodListView
        insetHt: 190
        frameHt: 190
        visible: methodListView.contentHeight > methodListView.height
        handleheight: methodListView.contentHeight < methodListView.height
                      ? 120 : methodListView.height / methodListView.contentHeight * 120
    }

    Row {
        x: 30
        y: 404
        spacing: 12

        MethodButton {
            id: methodButton1
            objectName: "newMethodButton"
            width: 220
            height: 64
            onClicked: mainContentBackground1.newMethod()
        }

        Rectangle {
            id: customImportButton1
            objectName: "installMethodsButton"
            signal clicked()
            width: 64
            height: 64
            radius: 10
            color: colors.zirconColor
            Image { anchors.centerIn: parent; width: 40; height: 40; source: paths.methodImport }
            MouseArea { anchors.fill: parent; onClicked: customImportButton1.clicked() }
            onClicked: mainContentBackground1.installMethods()
        }

        Rectangle {
            id: customExportButton1
            objectName: "exportMethodsButton"
            signal clicked()
            width: 64
            height: 64
            radius: 10
            color: colors.zirconColor
            Image { anchors.centerIn: parent; width: 40; height: 40; source: paths.methodExport }
            MouseArea { anchors.fill: parent; onClicked: customExportButton1.clicked() }
            onClicked: mainContentBackground1.exportMethods()
        }

        Rectangle {
            id: printButton
            objectName: "printMethodsButton"
            signal clicked()
            width: 60
            height: 60
            radius: 10
            color: colors.zirconColor
            Image { anchors.centerIn: parent; width: 40; height: 40; source: paths.printImage }
            MouseArea { anchors.fill: parent; onClicked: printButton.clicked() }
            onClicked: mainContentBackground1.printMethods()
        }
    }

    Timer {
        id: rowLoadTimer
        interval: 400
        repeat: false
        running: false
        onTriggered: mainContentBackground1.loadSelectedMethod()
    }

    Timer {
        id: dbTimer
        interval: 200
        repeat: false
        running: false
        onTriggered: mainContentBackground1.loadMethodValues()
    }
}
