import QtQuick 2.9
import QtQuick.Controls 2.2
import QtCharts 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The full-screen run screen: every cycle of a titration, blank, standardisation or
// known-addition run is started, watched and stopped here, and "Complete" stores the run and
// hands it to the summary of the process in progress.
MainContentBackground {
    id: mainContentBackground
    objectName: "Cycle screen"
    width: 640
    color: colors.azureColor
    header3Text: qsTr("Cycle No. 1 | ") + methodOrTechnique + qsTr(" RUNNING") + ls.translatedText

    property int cycleIndex: 1
    property bool titrationRunning: false
    property bool isStopButtonClicked: false
    property int count: 1
    property real xMax: 0.5
    property real yMin: 9999
    property real yMax: 0
    property string methodOrTechnique: setMethodOrTechnique()
    property var mkaAdditonArray: []
    property var mkaCycleArray: []
    property int mkatimerCount: 0
    property var runDate
    // The device mode of the last cycle started here: this screen tells what befalls the
    // burette after it (its return home) while that mode lasts.
    property string lastRunMode: ""

    property alias splineSeries: splineSeries
    property alias scatterSeries: scatterSeries
    property alias titrationButton: titrationButton
    property alias titrationImage: titrationImage
    property alias completeButton: completeButton
    property alias chartView: chartView
    property alias valueAxisX: valueAxisX
    property alias valueAxisY: valueAxisY
    property alias processListview: processListview
    property alias stirComponent: stirComponent
    property alias mkamodel: mkamodel
    property alias timerRect: timerRect
    property alias pHValueLabel: pHValueLabel
    property alias mLValueLabel: mLValueLabel
    property alias linkStatus: linkStatus

    readonly property bool isMka: electrode.electrodeType === "ISE-MKA"
    // The one unit rule of the live curve (axis title and bounds, padding, caption, readout): a pH
    // scale for a pH electrode shown in pH, millivolts for every other electrode.
    property bool phDisplay: phScale()

    // --- known-addition run ----------------------------------------------------------------------
    function mkaTitrationStartProcess() {
        tc.qmlStartTitration()
        runDate = new Date()
        timerRect.visible = true
    }

    function mkaTitrationStopProcess() {
        tc.qmlStopTitration()
    }

    // A back-end number text as a number; texts in exponent form (1.5e-05) are read whole.
    function getExponentialValueFixed(value) {
        var text = String(value).trim()
        if (/^[-+]?(\d+\.?\d*|\.\d+)[eE][-+]?\d+/.test(text))
            return Number(text.match(/^[-+]?(\d+\.?\d*|\.\d+)[eE][-+]?\d+/)[0])
        return parseFloat(text)
    }

    // The number of the known-addition cycle that runs now (completed cycles plus one).
    function currentMkaCycleNo() {
        return mkaCycleArray.length + 1
    }

    // The known-addition table's cells hold short texts only. An estimate below 0.0001 (which
    // five decimals would show with fewer than two digits, or as 0.00000) or from 1000000 on is
    // written in exponent form with four digits; a precision beyond 999.9 % is shown capped.
    function mkaConcentrationText(value) {
        if (value === 0 || !isFinite(value))
            return "---"
        var size = Math.abs(value)
        var number = size >= 0.0001 && size < 1000000 ? sigFigsDec(value, 4, 5) : value.toExponential(3)
        return number + " " + titration.resultUnits
    }

    function mkaPrecisionText(value) {
        if (value === 999 || !isFinite(value))
            return "---"
        if (value >= 999.95)
            return ">999.9%"
        if (value <= -999.95)
            return "<-999.9%"
        return value.toFixed(1) + "%"
    }

    function addCycle(mkaVol, mkamV, mkaConc, mkaPrecision, mkaDrift, mkaSlope, mkaE0) {
        var concText = mkaConcentrationText(mkaConc)
        var precisionText = mkaPrecisionText(mkaPrecision)
        var rowNo = mkamodel.count
        mkamodel.insert(mkamodel.count, {
            cycleValue: rowNo,
            volValue: mkaVol.toFixed(3),
            mVValue: NumberFormat.fixedForm(mkamV, 1),
            concValue: concText,
            precisionValue: precisionText
        })
        var now = new Date()
        var additions = mkaAdditonArray
        additions.push({
            additionNo: mkamodel.count - 1,
            cycleno: currentMkaCycleNo(),
            volume: mkaVol,
            mVvalue: mkamV,
            calConc: mkaConc,
            precision: mkaPrecision,
            drift: mkaDrift,
            slope: mkaSlope,
            E0: mkaE0,
            mcreatedAt: now,
            mupdatedAt: now
        })
        mkaAdditonArray = additions
        mkatimerCount += 1
        // One table row down (the rows are 36 pixels high), below the last row, not over it.
        timerRect.y += 36
    }

    // Drops the additions of the cycle that runs now (a cycle the user stopped).
    function dropCurrentMkaAdditions() {
        var cycleNo = currentMkaCycleNo()
        mkaAdditonArray = mkaAdditonArray.filter(function (a) { return a.cycleno !== cycleNo })
    }

    function onMkaCycleComplete(avgConc, slope, spike) {
        var cycleNo = currentMkaCycleNo()
        var volumeSum = 0
        var mVSum = 0
        var n = 0
        var precision = 0
        for (var i = 0; i < mkaAdditonArray.length; ++i) {
            var a = mkaAdditonArray[i]
            if (a.cycleno !== cycleNo)
                continue
            volumeSum += a.volume
            mVSum += a.mVvalue
            n += 1
            if (a.precision !== 999)
                precision = a.precision
        }
        var end = new Date()
        var seconds = end.getHours() * 3600 + end.getMinutes() * 60 + end.getSeconds()
        var started = runDate ? runDate : end
        seconds -= started.getHours() * 3600 + started.getMinutes() * 60 + started.getSeconds()
        var duration = new Date()
        duration.setHours(0, 0, 0, 0)
        duration.setSeconds(seconds)
        var cycles = mkaCycleArray
        cycles.push({
            cycleno: cycleNo,
            avgVolume: n > 0 ? volumeSum / n : 0,
            avgmVvalue: n > 0 ? mVSum / n : 0,
            avgCalconc: avgConc,
            avgPrecision: precision,
            mcreatedAt: end,
            mupdatedAt: end,
            inclAvg: 1,
            slope: slope,
            spikeRecovery: spike,
            temperature: dm.isProbePresent() !== false ? dm.probeTemperature() : setup.temperatureInput,
            runningDuration: Qt.formatDateTime(duration, "hh:mm:ss"),
            sampleAmountValue: titration.sampleAmountValue,
            lastRunTime: end
        })
        mkaCycleArray = cycles
        cycleIndex = mkaCycleArray.length
        updateMkaCycleUI()
    }

    function mkaPageReset(forTitration) {
        mkamodel.clear()
        isStopButtonClicked = false
        timerRect.y = 155
        mkatimerCount = 0
        if (forTitration === true) {
            mkaAdditonArray = []
            mkaCycleArray = []
            processListview.clearList()
            cycleIndex = 1
        }
    }

    // The method's name may have changed without a signal since the binding last ran.
    function refreshMethodOrTechnique() {
        methodOrTechnique = Qt.binding(function () { return setMethodOrTechnique() })
    }

    function setMethodOrTechnique() {
        if (method.methodName !== "")
            return method.methodName
        if (electrode.electrodeType === "ISE-MKA")
            return electrode.iseType
        return titration.titrationType
    }

    // --- live curve --------------------------------------------------------------------------------
    function getImagesOfCycle() {
        if (dm.deviceMode !== "Titration" && dm.deviceMode !== "Standardization")
            return
        // The capture arrives a frame later, perhaps after the next cycle began: it is stored
        // with the cycle it was taken of.
        var cycleNo = runtitration.cycleno
        chartView.grabToImage(function (result) {
            runtitration.insertCycleImageFor(cycleNo, result.image)
        })
        count += 1
    }

    function phScale() {
        return electrode.electrodeType === "pH" && titration.displayUnits === "pH"
    }

    function clearCurve(resetYMax) {
        // The setup models change their values without a change signal: the rule is taken
        // afresh for every cycle.
        phDisplay = Qt.binding(phScale)
        if (splineSeries.count > 0)
            splineSeries.removePoints(0, splineSeries.count)
        if (scatterSeries.count > 0)
            scatterSeries.removePoints(0, scatterSeries.count)
        pHValueLabel.text = ""
        mLValueLabel.text = ""
        valueAxisY.min = 0
        valueAxisY.max = 1
        xMax = 0.5
        yMin = 9999
        yMax = resetYMax
    }

    function addPointToChart(point) {
        var x = Number(point.x)
        var y = Number(point.y)
        var ph = phDisplay
        console.log("Run screen point " + x + " mL " + y)
        if (x * 1.1 > xMax && x * 1.1 > 0.5)
            xMax = x * 1.1
        if (yMax < y) {
            yMax = y
            valueAxisY.max = ph ? Number((yMax + 0.4).toFixed(1)) : yMax + 20
        }
        if (yMin > y) {
            yMin = y
            valueAxisY.min = ph ? Number((yMin - 0.4).toFixed(1)) : yMin - 20
        }
        splineSeries.append(x, y)
        pHValueLabel.text = NumberFormat.fixedForm(y, ph ? 2 : 1)
        mLValueLabel.text = x.toFixed(3)
    }

    // --- cycle control -----------------------------------------------------------------------------
    function resetPage() {
        if (titrationRunning) {
            titrationRunning = false
            isStopButtonClicked = true
            stop()
        }
        if (stirComponent.state === "popup")
            stirComponent.state = ""
        clearCurve(0)
        processListview.clearList()
        isStopButtonClicked = false
        cycleIndex = 1
    }

    function startMkaTitration() {
        console.log("Start MKA Titration")
        if (titrationRunning)
            return
        titrationRunning = true
        refreshMethodOrTechnique()
        titrationButton.visible = true
        completeButton.visible = false
        titrationButton.text = qsTr("Stop Cycle") + ls.translatedText
        titrationImage.source = paths.stopWhite
        header3Text = qsTr("Cycle No. ") + cycleIndex + " | " + methodOrTechnique + qsTr(" | RUNNING") + ls.translatedText
        dm.titrationModel.titrationType = "Titration"
        lastRunMode = dm.deviceMode
        mkaTitrationStartProcess()
    }

    // A stopped known-addition cycle leaves no record: its additions are dropped with it.
    // `unstarted`: the back end ended the cycle before it began, nothing is to be stopped.
    function stopMkaTitration(unstarted) {
        if (isStopButtonClicked !== true)
            return
        isStopButtonClicked = false
        titrationRunning = false
        updateCycleButtonText()
        titrationImage.source = "../assets/Images/Button_Icon_Play_blue_WhiteNew.png"
        if (dm.deviceMode === "Titration")
            header3Text = qsTr("Cycle No. ") + cycleIndex + qsTr(" | STOPPED") + ls.translatedText
        dropCurrentMkaAdditions()
        if (unstarted !== true)
            mkaTitrationStopProcess()
    }

    function runKind() {
        if (mainWindow.processIndex === 0) {
            if (!dm.blankTitrationMode)
                return "Titration"
            return titration.titrationType === "Direct Titration" ? "Direct Blank" : "Back Blank"
        }
        if (mainWindow.processIndex === 1)
            return "Standardization"
        return ""
    }

    function start() {
        if (titrationRunning) {
            console.log("Titration already Running")
            return
        }
        titrationRunning = true
        refreshMethodOrTechnique()
        clearCurve(-9999)
        runtitration.cycleno = cycleIndex
        var kind = runKind()
        if (kind !== "")
            dm.titrationModel.titrationType = kind
        lastRunMode = dm.deviceMode
        tc.qmlStartTitration()
        titrationButton.visible = true
        titrationButton.text = qsTr("Stop Cycle") + ls.translatedText
        titrationImage.source = paths.stopWhite
        completeButton.visible = false
        if (dm.deviceMode === "Titration")
            header3Text = qsTr("Cycle No. ") + cycleIndex + " | " + methodOrTechnique + qsTr(" | RUNNING") + ls.translatedText
        else
            header3Text = qsTr("Standardize Titrant") + " | " + qsTr("RUNNING") + ls.translatedText
    }

    // `unstarted`: the back end ended the cycle before it began (its burette stands still), so
    // nothing is stopped and the burette is not sent home again.
    function stop(unstarted) {
        if (isStopButtonClicked !== true)
            return
        isStopButtonClicked = false
        if (unstarted !== true)
            tc.qmlStopTitration()
        titrationRunning = false
        updateCycleButtonText()
        titrationImage.source = "../assets/Images/Button_Icon_Play_blue_WhiteNew.png"
        if (dm.deviceMode === "Titration")
            header3Text = qsTr("Cycle No. ") + cycleIndex + qsTr(" | STOPPED") + ls.translatedText
        else
            header3Text = qsTr("Standardize Titrant | STOPPED") + ls.translatedText
    }

    function titrationCompleted() {
        getImagesOfCycle()
        titration05.setCycleModelValue()
        if (!isMka)
            updateCycleUI()
    }

    function updateTitrationCycle() {
        var cycles = dm.titrationcycles
        if (!cycles || cycles.length === 0)
            return
        var record = cycles[cycles.length - 1]
        var titrating = dm.deviceMode === "Titration"
        var row = {
            cycleNo: record.cycleNo,
            calCon: record.calCon, calCon2: record.calCon2, calCon3: record.calCon3,
            veqp: record.veqp, veqp2: record.veqp2, veqp3: record.veqp3,
            concUnit: titrating ? titration.resultUnits : titrant.resultUnits,
            endPointsCount: titrating ? titration.noOfEndPoints : 1
        }
        if (record.cycleNo === cycleIndex) {
            processListview.addCycle(row)
            cycleIndex += 1
        }
    }

    function updateMkaCycleUI() {
        titrationRunning = false
        if (dm.deviceMode === "Titration")
            header3Text = qsTr("Cycle No. ") + cycleIndex + " | " + methodOrTechnique + qsTr(" | STOPPED") + ls.translatedText
        cycleIndex += 1
        updateCycleButtonText()
        titrationImage.source = "../assets/Images/Button_Icon_Play_blue_WhiteNew.png"
    }

    function updateCycleUI() {
        titrationRunning = false
        if (dm.deviceMode === "Titration")
            header3Text = qsTr("Cycle No. ") + cycleIndex + " | " + methodOrTechnique + qsTr(" | STOPPED") + ls.translatedText
        else
            header3Text = qsTr("Standardize Titrant | STOPPED") + ls.translatedText
        updateTitrationCycle()
        updateCycleButtonText()
        titrationImage.source = "../assets/Images/Button_Icon_Play_blue_WhiteNew.png"
    }

    function updateCycleButtonText() {
        var names = { 1: qsTr("1st Cycle"), 2: qsTr("2nd Cycle"), 3: qsTr("3rd Cycle"),
                      4: "4" + qsTr("th Cycle"), 5: "5" + qsTr("th Cycle") }
        if (names.hasOwnProperty(cycleIndex)) {
            titrationButton.text = qsTr("Run ") + names[cycleIndex] + ls.translatedText
        } else {
            titrationButton.visible = false
            titrationButton.text = qsTr("Run ") + ls.translatedText
        }
        if (cycleIndex > 1)
            completeButton.visible = true
    }

    function closeAction() {
        if (mainWindow.processIndex === 0) {
            processDestroyConfirmationPopup.processName = qsTr("Titration") + ls.translatedText
            processDestroyConfirmationPopup.setTitle = qsTr("Cancelling Titration") + ls.translatedText
            processDestroyConfirmationPopup.setMessage = qsTr("Are you sure you want to cancel titration? Your current cycles will not be saved") + ls.translatedText
        } else if (mainWindow.processIndex === 1) {
            processDestroyConfirmationPopup.processName = qsTr("Standardization") + ls.translatedText
            processDestroyConfirmationPopup.setTitle = qsTr("Cancelling Standardization") + ls.translatedText
            processDestroyConfirmationPopup.setMessage = qsTr("Are you sure you want to cancel standardization? Your current cycles will not be saved") + ls.translatedText
        }
        showPopup(processDestroyConfirmationPopup)
    }

    // A further cycle: asks for a variable amount first (the prompt starts the cycle), else
    // starts at once.
    function startNextCycle() {
        if (dm.deviceMode === "Titration" && dm.blankTitrationMode !== true) {
            if (titration.sampleAmount === "Variable Weight" || titration.sampleAmount === "Variable Volume") {
                variableSampleAmountPopup.textInputLastValue = titration.sampleAmountValue
                variableSampleAmountPopup.cycleNo = cycleIndex
                showPopup(variableSampleAmountPopup)
                variableSampleAmountPopup.state = titration.sampleAmount === "Variable Volume" ? "volume" : ""
                return
            }
        } else if (dm.deviceMode === "Standardization") {
            if (titrant.standAmount === "Variable Weight" || titrant.standAmount === "Variable Volume") {
                variableStandardAmountPopup.textInputLastValue = titrant.standAmount_Value
                showPopup(variableStandardAmountPopup)
                variableStandardAmountPopup.state = titrant.standAmount === "Variable Volume" ? "volume" : ""
                return
            }
        } else if (dm.deviceMode !== "Titration") {
            return
        }
        startCycleNow()
    }

    function startCycleNow() {
        if (isMka) {
            mkaPageReset(false)
            startMkaTitration()
        } else {
            start()
        }
    }

    function cycleButtonClicked() {
        animateButtonTextChange.restart()
        if (titrationRunning) {
            stopCycle("")
        } else if (cycleIndex <= 1) {
            startCycleNow()
        } else {
            startNextCycle()
        }
    }

    // The running cycle ends as a stop: nothing of it is stored. `reason` says why when the
    // back end ended it (empty for the Stop button); `unstarted`: it ended before it began.
    function stopCycle(reason, unstarted) {
        isStopButtonClicked = true
        var title = qsTr("Cycle Stopped") + ls.translatedText
        var message = qsTr("Your cycle has stopped and data has not been saved.") + ls.translatedText
        // A stop the user did not ask for stays on screen until it is read.
        if (reason === "")
            dynamicLoader.loadSuccessPopUp(title, message, "")
        else
            dynamicLoader.loadTitrationValidationPopUp(title, reason + "\n" + message, "")
        if (!isMka) {
            stop(unstarted)
            dm.titrationModel.stopCycle()
        } else {
            stopMkaTitration(unstarted)
        }
    }

    // --- completion ---------------------------------------------------------------------------------
    // The identifier of the next sample: the digits after the last "_" counted up (Water_009 ->
    // Water_010, Water_999 -> Water_1000 -> Water_1001); an identifier without at least three such
    // digits gets "_001".
    function nextSampleId(value) {
        var v = String(value)
        var cut = v.lastIndexOf("_")
        var digits = cut === -1 ? "" : v.substring(cut + 1)
        if (digits.length < 3 || !/^\d+$/.test(digits))
            return v + "_" + "001"
        var a = parseInt(digits, 10) + 1
        if (isNaN(a))
            return v + "_" + "001"
        return v.substring(0, cut + 1) + leftPad(a, digits.length)
    }

    function mkaListText(records) {
        var text = ""
        for (var i = 0; i < records.length; ++i)
            text += JSON.stringify(records[i]) + " | "
        return text
    }

    function runTitrationLogProcess() {
        titrationLogModel.methodModel = dm.methodModel
        titrationLogModel.titrationModel = dm.titrationModel
        titrationLogModel.calibrationCycleModel = dm.calibrationCycleModel
        titrationLogModel.electrodeSetupModel = electrode
        titrationLogModel.titrantSetupModel = titrant
        titrationLogModel.titrationSetupModel = titration
        titrationLogModel.saveLogValues(setup.isDatalogFullNotifOn)
        titrationSummaryPage.fromTitrationLog = false
    }

    function runStandardizationLogProcess() {
        standardisationLogModel.methodModel = dm.methodModel
        standardisationLogModel.titrationModel = dm.titrationModel
        standardisationLogModel.calibrationCycleModel = dm.calibrationCycleModel
        standardisationLogModel.electrodeSetupModel = electrode
        standardisationLogModel.titrantSetupModel = titrant
        standardisationLogModel.saveLogValues(setup.isDatalogFullNotifOn)
        standardizationSummary.fromStandardizationLog = false
    }

    // "Complete": stores the run and its log entry, opens the summary, and only then moves the
    // sample identifier on, so that the run, its entry and its summary keep the run's own.
    function completeRun() {
        var advanceId = titration.sampleID === "Auto-Incremental" && dm.deviceMode === "Titration"
                && dm.blankTitrationMode !== true
        var fromHome = mainWindow.currentStack === titrationStack
        if (method.isChangeFromHome !== fromHome)
            method.isChangeFromHome = fromHome
        if (isMka) {
            dm.titrationModel.mkaCycleInput(mkaListText(mkaCycleArray), mkaListText(mkaAdditonArray))
            dm.titrationModel.electrodeType = electrode.electrodeType
            dm.titrationModel.methodId = method.id
            dm.titrationModel.setTitrationValues(method.isChangeFromHome)
            dm.getMKAtitrationCycleFromDB(dm.titrationModel.id)
        } else {
            dm.titrationModel.electrodeType = electrode.electrodeType
            dm.titrationModel.setTitrationValues(method.isChangeFromHome)
            dm.getTitrationCycleLogFromDb(dm.titrationModel.id)
        }
        if (dm.deviceMode === "Titration")
            runTitrationLogProcess()
        else
            runStandardizationLogProcess()
        titrationSummaryPage.electrodeObj = electrode
        titrationSummaryPage.titrantObj = titrant
        titrationSummaryPage.titrationObj = titration
        titrationSummaryPage.methodObj = method
        titrationSummaryPage.titrationModelObj = runtitration
        titrationSummaryPage.standardisationId = titrationLogModel.standardisationId
        if (titrationLogModel.standardisationId === -1 && dm.deviceMode === "Titration") {
            var standardisation = titrationSummaryPage.titrationlogmodelObj
                    ? titrationSummaryPage.titrationlogmodelObj.standardisationLogModel : null
            // An entry without a standardisation keeps its empty text (no made-up 0.00000).
            var avgconcentration = standardisation ? standardisation.AvgConc : ""
            if (String(avgconcentration).trim() !== "" && !isNaN(Number(avgconcentration)))
                standardisation.AvgConc = String(sigFigsDec(Number(avgconcentration), 4, 5))
        }
        if (mainWindow.processIndex === 0) {
            currentDynamicContent.injectSummaryModel()
            currentDynamicContent.push(currentDynamicContent.summaryPage())
        } else if (mainWindow.processIndex === 1) {
            currentDynamicContent.injectSummaryModel()
            currentDynamicContent.push(currentDynamicContent.summaryPage())
        }
        if (advanceId) {
            titration.sampleIDValue = nextSampleId(titration.sampleIDValue)
            titration.setTitrationSetupValues(electrode.electrodeType)
        }
        hideFullscreen()
        cycleIndex = 0
        processListview.clearList()
        splineSeries.removePoints(0, splineSeries.count)
    }

    function updateSetupStirSpeed(speed) {
        var names = { 1: "Very Slow", 2: "Slow", 3: "Medium", 4: "Fast", 5: "Very Fast" }
        return names.hasOwnProperty(speed) && typeof speed === "number" ? names[speed] : "No Stirring"
    }

    // The back end ended the run (the controller restarted, or the burette refused a dose).
    Connections {
        target: tc
        // Fake back ends of the page tests may lack the signal.
        ignoreUnknownSignals: true
        function onRunStopped(reason) {
            if (titrationRunning)
                stopCycle(reason)
        }
        function onRunStoppedByRestart() {
            if (!titrationRunning)
                return
            stopCycle((mainWindow.processIndex === 1
                       ? qsTr("The standardisation was stopped: the burette and probe controller restarted.")
                       : qsTr("The titration was stopped: the burette and probe controller restarted."))
                      + ls.translatedText)
        }
        // The burette never reached its load position: the cycle never began.
        function onRunNotStarted(reason) {
            if (titrationRunning)
                stopCycle(reason, true)
        }
        // The burette's return home after a cycle of this screen failed: said wherever the run
        // is shown now (this screen, or the summary after Complete).
        function onEndHomingFailed(reason) {
            if (lastRunMode !== "" && lastRunMode === dm.deviceMode)
                dynamicLoader.loadTitrationValidationPopUp(qsTr("Burette Not at Load") + ls.translatedText, reason, "")
        }
    }

    Connections {
        target: dm
        ignoreUnknownSignals: true
        function onSigMKAPointsToUI(volume, mV, calConc, precision, drift, slope, E0) {
            console.log("MKA point", volume, mV, calConc, precision, drift, slope, E0)
            addCycle(getExponentialValueFixed(volume), getExponentialValueFixed(mV),
                     getExponentialValueFixed(calConc), getExponentialValueFixed(precision),
                     getExponentialValueFixed(drift), getExponentialValueFixed(slope),
                     getExponentialValueFixed(E0))
        }
        function onMkaTitrationCompleted(avgConc, slope, spike) {
            timerRect.visible = false
            console.log("MKA cycle end", avgConc, slope, spike)
            processListview.addMkaCycle(getExponentialValueFixed(avgConc), getExponentialValueFixed(slope),
                                        mkaCycleArray.length + 1)
            onMkaCycleComplete(getExponentialValueFixed(avgConc), getExponentialValueFixed(slope),
                               getExponentialValueFixed(spike))
        }
    }

    // --- layout ---------------------------------------------------------------------------------------
    Image {
        id: image
        x: 580
        y: 26
        width: 40
        height: 40
        source: paths.closeIconBlue
        visible: !titrationRunning
    }
    MouseArea {
        id: mouseArea
        objectName: "closeArea"
        width: 88
        height: 80
        anchors.top: parent.top
        anchors.right: parent.right
        enabled: !titrationRunning
        onClicked: closeAction()
    }

    Text {
        id: pHLabel
        objectName: "pHLabel"
        x: 60; y: 122; width: 40; height: 20
        visible: !isMka
        text: phDisplay ? "pH: " : "mV: "
        horizontalAlignment: Text.AlignRight
        font.family: robotoMedium.name
        font.bold: true
        font.pixelSize: 18
        color: colors.arsenicColor
    }
    Text {
        id: pHValueLabel
        objectName: "pHValueLabel"
        x: 102; y: 122; width: 40; height: 20
        visible: !isMka
        font.family: robotoRegular.name
        font.pixelSize: 18
        // Grey while the controller does not answer: the value is not current.
        color: linkStatus.silent ? colors.suvaGreyColor : colors.arsenicColor
        onTextChanged: phLabelChange.restart()
        NumberAnimation on opacity { id: phLabelChange; from: 0; to: 1; duration: 120; running: false }
    }
    Rectangle {
        id: devider
        x: 168; y: 124; width: 2; height: 16
        visible: !isMka
        color: colors.arsenicColor
    }
    Text {
        id: mLLabel
        x: 186; y: 122; width: 26; height: 20
        visible: !isMka
        text: qsTr("mL: ") + ls.translatedText
        font.family: robotoMedium.name
        font.bold: true
        font.pixelSize: 18
        color: colors.arsenicColor
    }
    Text {
        id: mLValueLabel
        objectName: "mLValueLabel"
        x: 222; y: 122; width: 40; height: 20
        visible: !isMka
        font.family: robotoRegular.name
        font.pixelSize: 18
        color: linkStatus.silent ? colors.suvaGreyColor : colors.arsenicColor
        onTextChanged: mlLabelChange.restart()
        NumberAnimation on opacity { id: mlLabelChange; from: 0; to: 1; duration: 120; running: false }
    }

    // A stirrer speed the controller did not take (asked again with the next dose).
    LinkStatusText {
        id: linkStatus
        x: 10
        y: 146
        width: 338
        height: 48
        z: 2
        note: typeof tc !== "undefined" && tc.stirrerNotTaken === true
              ? qsTr("The stirrer is not as shown: the burette and probe controller did not take its speed.") + ls.translatedText : ""
    }

    Rectangle {
        id: graphFrame
        x: 0; y: 124; width: 348; height: 280
        color: colors.transparentColor
        visible: !isMka

        ChartView {
            id: chartView
            objectName: "chartView"
            anchors.fill: parent
            antialiasing: true
            backgroundColor: colors.transparentColor
            legend.visible: false

            ValueAxis {
                id: valueAxisX
                min: 0
                max: xMax
                tickCount: 2
                minorTickCount: 5
                color: colors.fiordColor
                titleText: "Vol. (mL)"
            }
            ValueAxis {
                id: valueAxisY
                min: 0
                max: phDisplay ? 14 : 100
                tickCount: 2
                minorTickCount: 5
                color: colors.fiordColor
                titleText: phDisplay ? "pH" : "mV"
            }
            LineSeries {
                id: splineSeries
                axisX: valueAxisX
                axisY: valueAxisY
                color: colors.outrageousOrangeColor
                width: 4
            }
            ScatterSeries {
                id: scatterSeries
                axisX: valueAxisX
                axisY: valueAxisY
                color: colors.outrageousOrangeColor
                visible: false
            }
        }
    }

    Rectangle {
        id: mkaTable
        x: 0; y: 124; width: 348; height: 32
        color: colors.transparentColor
        visible: isMka
        Repeater {
            model: [
                { x: 30, w: 80, t: QT_TR_NOOP("Vol.(mL)") },
                { x: 100, w: 52, t: QT_TR_NOOP("mV") },
                { x: 164, w: 82, t: QT_TR_NOOP("Est. Conc") },
                { x: 250, w: 90, t: QT_TR_NOOP("Precision") }
            ]
            Text {
                x: modelData.x
                width: modelData.w
                height: 24
                text: qsTr(modelData.t) + ls.translatedText
                font.family: robotoMedium.name
                font.bold: true
                font.pixelSize: 13
                color: colors.arsenicColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Repeater {
            model: [42, 100, 148, 260]
            Rectangle { x: modelData; width: 1; height: 24; color: colors.spindleColor }
        }
        Rectangle { x: 30; y: 30; width: 292; height: 2; color: colors.spindleColor }
    }

    ListModel {
        id: mkamodel
    }

    ListView {
        id: listView
        objectName: "mkaListView"
        x: 0; y: 155; width: 348; height: 216
        clip: true
        interactive: false
        cacheBuffer: 0
        visible: isMka
        model: mkamodel
        delegate: MKATitrationTable {
            cyclevalue: cycleValue
            volvalue: volValue
            mVvalue: mVValue
            concvalue: concValue
            precisionvalue: precisionValue
        }
    }

    Rectangle {
        id: timerRect
        objectName: "timerRect"
        x: 26; y: 155; width: 298; height: 36
        color: colors.whisperColor
        visible: isMka
        Text {
            id: additionValue
            x: 0; y: 8; width: 20; height: 20
            text: mkatimerCount
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            font.pixelSize: 13
        }
        AnimatedImage {
            id: animateImage
            x: 32; y: 5; width: 26; height: 26
            source: "../assets/Icon_Timer_Animate.gif"
            // Plays only while it is on screen: a hidden picture that plays still asks for frames.
            playing: visible
        }
    }

    Flickable {
        id: flickProcessList
        x: 340; y: 121; width: 243; height: 262
        clip: true
        contentHeight: processListview.contentHeight
        boundsBehavior: Flickable.StopAtBounds
        ProcessListView {
            id: processListview
            anchors.fill: parent
            boundsBehavior: Flickable.StopAtBounds
            onVolumeGenerated: {
                for (var i = 0; i < splineSeries.count; ++i) {
                    var p = splineSeries.at(i)
                    console.log("curve x", p.x)
                    if (p.x === volume) {
                        scatterSeries.append(p.x, p.y)
                        break
                    }
                }
            }
        }
    }
    CustomScrollBar {
        id: scrollBar
        x: flickProcessList.x + flickProcessList.width + 6
        y: 122
        width: 34
        height: 262
        flickable: flickProcessList
        upIcon: false
        downIcon: false
        insetHt: 262
        frameHt: 262
        handleheight: flickProcessList.contentHeight - flickProcessList.height <= 0 ? 262
                      : flickProcessList.height / flickProcessList.contentHeight * 262
    }

    Button {
        id: titrationButton
        objectName: "titrationButton"
        x: 70
        y: 400
        width: 220
        height: 60
        text: qsTr("Run 1st Cycle") + ls.translatedText
        background: Rectangle {
            radius: 10
            color: colors.summerSkyColor
        }
        contentItem: Item {
            Image {
                id: titrationImage
                x: 20 - titrationButton.leftPadding
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: paths.playBlueWhiteNew
            }
            Text {
                id: buttonText
                x: 46 - titrationButton.leftPadding
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                text: titrationButton.text
                color: colors.whiteColor
                font.family: robotoRegular.name
                font.pixelSize: 21
                renderType: Text.NativeRendering
                NumberAnimation on opacity { id: animateButtonTextChange; from: 0; to: 1; duration: 120; running: false }
            }
        }
        onClicked: cycleButtonClicked()
    }

    StirComponent {
        id: stirComponent
        anchors.left: titrationButton.right
        anchors.leftMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        onSwitchedOn: tc.qmlStartStirrer()
        onSwitchedOff: tc.qmlStopStirrer()
        onSpeedSelected: {
            if (dm.deviceMode === "Titration")
                titration.stirSpeed = updateSetupStirSpeed(speed)
            else if (dm.deviceMode === "Standardization")
                titrant.stirSpeed = updateSetupStirSpeed(speed)
            tc.qmlSetStirSpeed(speed)
        }
    }

    PopupAlternateButton {
        id: completeButton
        objectName: "completeButton"
        anchors.left: stirComponent.right
        anchors.leftMargin: 12
        y: 400
        width: 164
        height: 60
        text: qsTr("Complete") + ls.translatedText
        visible: false
        onClicked: completeRun()
    }
}
