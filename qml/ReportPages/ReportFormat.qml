import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The report builder: composes the report string, graph string and curve images of a finished
// titration, standardisation, calibration or measurement from the run's records and the
// current settings, and stores them through reportModel. It shows nothing.
Item {
    id: page
    objectName: "ReportFormat"
    visible: false

    property bool isTitrationReport: true
    property var rSD
    property var avgConc
    property var calibrationModelObj
    property var standardizationObj
    property var titrationCyclesArray
    property var resolution
    property var mkaAdditionArray

    // --- helpers ---------------------------------------------------------------------------
    function _row(label, shortLabel, value, unit, number, shortNumber) {
        return [label, shortLabel, value, unit === undefined || unit === null ? "" : unit, number, shortNumber]
    }
    function _fixed(x, n) { return NumberFormat.fixedForm(x, n) }
    // An end-point volume and its unit: an end point not found is said in words, without "mL".
    function _volume(x) { return NumberFormat.endPointVolume(x) }
    function _volumeUnit(x) { return NumberFormat.endPointUnit(x) }
    function _sig(x) { return displayValues.sigFigsDec(Number(x), 4, 5) }
    // A cycle's result and its unit: one that does not exist (no end point) is said in words,
    // without a unit; a stored average or deviation text the same way.
    function _result(x) { return NumberFormat.result(x) }
    function _resultUnit(x, unit) { return NumberFormat.resultUnit(x, unit) }
    function _stored(text) { return NumberFormat.storedResult(text) }
    function _storedUnit(text, unit) { return NumberFormat.storedResultUnit(text, unit) }
    // The measured value at an end point, or the words of an end point the cycle did not find
    // (`volume` 0): a preset value is no value reached either then.
    function _endPointValue(volume, value) {
        return Number(volume) > 0 ? _fixed(value, resolution) : NumberFormat.endPointVolume(volume)
    }
    function _list(l) {
        var out = []
        if (!l)
            return out
        for (var i = 0; i < l.length; ++i)
            out.push(l[i])
        return out
    }
    function _kept(rows) {
        var out = []
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i][2] !== "NILL")
                out.push(rows[i].slice(0, 6))
        }
        return out
    }
    function _datePart(v) { return v === "NILL" ? "NILL" : displayValues.formatDate(v) }
    function _timePart(v) { return v === "NILL" ? "NILL" : displayValues.formatTime(v) }
    function _isMka() { return electrode.electrodeType === "ISE-MKA" }
    function _durationText(seconds) {
        var s = Math.floor(seconds)
        function two(n) { return (n < 10 ? "0" : "") + n }
        return two(Math.floor(s / 3600)) + ":" + two(Math.floor((s % 3600) / 60)) + ":" + two(s % 60)
    }
    function _seconds(t) {
        if (!t)
            return 0
        return t.getHours() * 3600 + t.getMinutes() * 60 + t.getSeconds()
    }
    // The run's results used a standardisation: one is linked to the run and the titrant's
    // concentration is not entered by hand (an entered one is what the results used).
    function _standardised() {
        return standardizationObj !== undefined && standardizationObj !== null && standardizationObj.id !== 0
                && titrant.concInputMode !== "Manual Entry"
    }

    // The standardised concentration over the nominal one, the nominal brought to the result
    // unit of the titrant setup `t` (M or mM).
    function _titerRatio(averageText, t) {
        if (!NumberFormat.isResult(String(averageText).trim()))
            return _stored(String(averageText).trim())
        var nominal = Number(t.nominalConc)
        if (t.resultUnits === "M" && t.nominalConc_Unit === "mM")
            nominal = nominal / 1000
        else if (t.resultUnits !== "M" && t.nominalConc_Unit !== "mM")
            nominal = nominal * 1000
        return nominal !== 0 ? _sig(Number(averageText) / nominal) : "NILL"
    }

    // --- composing and storing -------------------------------------------------------------
    function create_Report_Data(logId) {
        if (_isMka()) {
            dm.getMKAtitrationCycleFromDB(logId)
            dm.getMKAadditionFromDB(logId)
            titrationCyclesArray = _list(dm.mkaTitrationCycle)
            mkaAdditionArray = _list(dm.mkaAdditionCycle)
        } else {
            dm.getTitrationCycleLogFromDb(logId)
            titrationCyclesArray = _list(dm.titrationcycles)
        }
        if (dm.deviceMode !== "Titration" && dm.deviceMode !== "Standardization")
            return
        setResolution()
        isTitrationReport = dm.deviceMode === "Titration"
        if (isTitrationReport) {
            avgConc = titrationLogModel.AvgConc
            rSD = titrationLogModel.rsd
            calibrationModelObj = titrationLogModel.calibrationModel
            standardizationObj = titrationLogModel.standardisationLogModel
        } else {
            avgConc = standardisationLogModel.AvgConc
            rSD = standardisationLogModel.RSD
            calibrationModelObj = standardisationLogModel.calibrationModel
        }
        var text = returnReportString()
        if (text === "")
            return
        reportModel.reportString = text + "*****" + electrode.electrodeType
        reportModel.graphString = _isMka() ? returnMKAadditionArray() + "*****" + electrode.electrodeType
                                           : returnGraphString()
        setCycleImages()
        reportModel.dateFormat = setup.dateFormat_Index
        reportModel.timeFormat = setup.timeFormat_Index
        var id = isTitrationReport ? titrationLogModel.id : standardisationLogModel.id
        reportModel.setReportValues(id, dm.deviceMode, runtitration.mcreatedAt)
    }

    function setCycleImages() {
        reportModel.cycleImage1 = 0
        reportModel.cycleImage2 = 0
        reportModel.cycleImage3 = 0
        reportModel.cycleImage4 = 0
        reportModel.cycleImage5 = 0
        if (_isMka())
            return
        var cycles = titrationCyclesArray || []
        // The fifth slot keeps cycle 5's curve; later cycles have none.
        var n = Math.min(cycles.length, 5)
        for (var i = 0; i < n; ++i)
            reportModel["cycleImage" + (i + 1)] = cycles[i].cycleImage
    }

    function setResolution() {
        resolution = 1
        if (electrode.electrodeType === "pH" && titration.displayUnits === "pH")
            resolution = getCalMesResolution(electrode.resolution)
    }

    function getCalMesResolution(res) {
        var r = Number(res).toFixed(3)
        if (r === "0.100")
            return 1
        if (r === "0.010")
            return 2
        return 3
    }

    function returnGraphString() {
        var parts = []
        var cycles = titrationCyclesArray || []
        for (var i = 0; i < cycles.length; ++i)
            parts.push(cycles[i].graphPoints)
        return parts.join("+++++") + "=====" + (electrode.electrodeType === "pH" ? titration.displayUnits : "mV")
    }

    function returnReportString() {
        var methodRows, summaryRows
        var cycleBlocks = []
        var cycles = titrationCyclesArray || []
        var blank = runtitration.titrationType === "Direct Blank" || runtitration.titrationType === "Back Blank"
        var i
        if (dm.deviceMode === "Titration" && !blank) {
            methodRows = titration_MethodArray()
            summaryRows = _isMka() ? titrationMKA_ResultSummaryArray() : titration_ResultSummayArray()
            for (i = 0; i < cycles.length; ++i)
                cycleBlocks.push(_isMka() ? mka_CycleArray(cycles[i]) : titration_CycleArray(cycles[i]))
        } else if (dm.deviceMode === "Titration") {
            methodRows = blankRun_MethodArray()
            summaryRows = blank_titration_ResultSummayArray()
            for (i = 0; i < cycles.length; ++i)
                cycleBlocks.push(blank_titration_CycleArray(cycles[i]))
        } else {
            methodRows = standardization_MethodArray()
            summaryRows = standardization_SummaryArray()
            for (i = 0; i < cycles.length; ++i)
                cycleBlocks.push(standardization_CycleArray(cycles[i]))
        }
        var cycleTexts = []
        for (i = 0; i < cycleBlocks.length; ++i)
            cycleTexts.push(JSON.stringify(_kept(cycleBlocks[i])))
        return JSON.stringify(_kept(methodRows)) + "+++++" + cycleTexts.join("=====") + "+++++"
                + JSON.stringify(_kept(summaryRows))
    }

    function _runStamp() {
        var cycles = titrationCyclesArray || []
        return cycles.length > 0 ? cycles[cycles.length - 1].mcreatedAt : "NILL"
    }

    // --- method rows -----------------------------------------------------------------------
    function titration_MethodArray() {
        var gC = globalConditions
        var stamp = _runStamp()
        var standTitrant = _standardised() ? standardizationObj.titrantSetupModel : null
        var standAt = gC("Titrant Standardization Date & Time")
        var inputAt = gC("Titrant Input Date & Time")
        var blankAt = gC("Blank Input Date & Time")
        var mka = _isMka()
        var userDefined = titration.titrationProcessControl === "User Defined"
        var rows = [
            _row("Instrument Name", "Titrator Name", setup.instrumentName, "", 1, 0),
            _row("Date & Time", "", displayValues.formattedDateTime(stamp), "", 2, 1),
            _row("", "Date", _datePart(stamp), "", 3, 2),
            _row("", "Time", _timePart(stamp), "", 4, 3),
            _row("Method Name", "Method Name", method.methodName, "", 5, 4),
            _row("Sample ID", "Sample ID", gC("Sample ID"), "", 6, 5),
            _row("Titrant Name", "Titrant Name", gC("Titrant Name"), "", 7, 6),
            _row("Calibration Log Number", "Calibration Log #", gC("Calibration Log Number"), "", 8, 0),
            _row("Calibration Date & Time", "", gC("Calibration Date & Time"), "", 9, 0),
            _row("", "Calibrate Date", gC("Calibrate Date"), "", 10, 0),
            _row("", "Calibrate Time", gC("Calibrate Time"), "", 11, 0),
            _row("Average Slope Value", "Avg. Slope Value", gC("Average Slope Value"), "", 12, 0),
            _row("Average Offset Value", "Avg. Offset Value", gC("Average Offset Value"), "", 13, 0),
            _row("Titrant Nominal Concentration", "Titrant N Conc.", gC("Titrant Nominal Concentration"),
                 standTitrant ? standTitrant.nominalConc_Unit : "", 14, 0),
            _row("Titrant Actual Concentration", "Titrant A Conc.", gC("Titrant Actual Concentration"),
                 standTitrant ? standTitrant.resultUnits : "", 15, 0),
            _row("Titrant Standardization Date & Time", "", displayValues.formattedDateTime(standAt), "", 16, 0),
            _row("", "StandardizeDate", _datePart(standAt), "", 17, 0),
            _row("", "StandardizeTime", _timePart(standAt), "", 18, 0),
            _row("Titer Ratio", "Titer Ratio", gC("Titer Ratio"), "", 19, 0),
            _row("Titrant Concentration", "Titrant Conc.", gC("Titrant Concentration"), gC("Titrant Concentration Unit"), 20, 0),
            _row("Titrant Input Date & Time", "", displayValues.formattedDateTime(inputAt), "", 21, 0),
            _row("", "Titrant Date", _datePart(inputAt), "", 22, 0),
            _row("", "Titrant Time", _timePart(inputAt), "", 23, 0),
            _row("Titration Technique", "Titr Technique", gC("Titration Technique"), "", 24, 0),
            _row("Titration Type", "Titration Type", gC("Titration Type"), "", 25, 0),
            _row("Blank Required", "Blank Required", gC("Blank Required"), "", 26, 0),
            _row("Blank Input Date & Time", "", displayValues.formattedDateTime(blankAt), "", 27, 0),
            _row("", "Blank Date", _datePart(blankAt), "", 28, 0),
            _row("", "Blank Time", _timePart(blankAt), "", 29, 0),
            _row("Reagent Reaction Ratio", "Rgnt Rxn Ratio", gC("Reagent Reaction Ratio"), "", 30, 0),
            _row("Titrant Reaction Ratio", "Ttrnt Rxn Ratio", gC("Titrant Reaction Ratio"), "", 31, 0),
            _row("Reagent Amount", "Reagent Amount", gC("Reagent Amount"), "", 32, 0),
            _row("Reagent Concentration", "Reagent Conc.", gC("Reagent Concentration"), "M", 33, 0),
            _row("Reagent Volume", "Reagent Volume", gC("Reagent Volume"), "mL", 34, 0),
            _row("Reagent Molecular Weight", "Reagent MW", gC("Reagent Molecular Weight"), "g/mol", 35, 0),
            _row("Reagnet Purity", "Reagent Purity", gC("Reagent Purity"), "%", 36, 0),
            _row("Reaction Ratio", "Reaction Ratio", gC("Reaction Ratio"), "", 37, 0),
            _row("Sample Molecular Weight", "Sample MW", gC("Sample Molecular Weight"), "g/mol", 38, 0),
            _row("Sample Amount", "Sample Amount", gC("Sample Amount"), gC("Sample Amount Unit"), 39, 7),
            _row("Sample Density", "Sample Density", gC("Sample Density"), "g/cm^3", 40, 0),
            _row("Titrant Pre-dose Volume (Titration)", "Titrant Predose", gC("Titrant Pre-dose Volume (Titration)"), "mL", 41, 0),
            _row("Total Solution Volume", "Total Sol.Vol", gC("Total Solution Volume"), "mL", 42, 8),
            _row("Titrant Max Volume", "Titrant Max Vol", _fixed(titration.maxTotalTitrantVolume, 3), "mL", 43, 0),
            _row("Titration Process Control (Titration)", "Titrate Control", mka ? "NILL" : gC("Titration Process Control"), "", 44, 9),
            _row("Process Control", "Process Control", mka ? "NILL" : gC("User-Defined Process Control"), "", 45, 10),
            _row("MKA Process Control", "Process Control", gC("MKA Process Control"), "", 46, 11)
        ]
        return rows
    }

    function globalConditions(heading) {
        var mka = _isMka()
        var ph = electrode.electrodeType === "pH"
        var ise = electrode.electrodeType === "ISE-Titration" || mka
        var cal = calibrationModelObj && calibrationModelObj.id !== 0 ? calibrationModelObj : null
        var stand = _standardised()
        var standardisedTitrant = titrant.concInputMode === "Standardization"
        var back = titration.titrationType === "Back Titration"
        var direct = titration.titrationType === "Direct Titration"
        switch (heading) {
        case "Resolution": return ph ? electrode.resolution : "NILL"
        case "Buffer Group": return ph ? electrode.bufferGroup : "NILL"
        case "ISE Type": return ise ? electrode.iseType : "NILL"
        case "Significant Digits": return ise ? electrode.significantDigits : "NILL"
        case "Direct Measure Units": return ise ? electrode.directMeasureUnit : "NILL"
        case "Calibration Log Number": return !ph ? "NILL" : (cal ? cal.id : "")
        case "Calibration Date & Time": return !ph ? "NILL" : (cal ? displayValues.formattedDateTime(cal.mcreatedAt) : "")
        case "Calibrate Date": return !ph ? "NILL" : (cal ? displayValues.formatDate(cal.mcreatedAt) : "")
        case "Calibrate Time": return !ph ? "NILL" : (cal ? displayValues.formatTime(cal.mcreatedAt) : "")
        case "Average Slope Value": return !ph ? "NILL" : (cal ? _fixed(cal.avgSlope, 1) + " %" : "")
        case "Average Offset Value": return "NILL"
        case "Titrant Name":
            return titrant.titrantName === "User Defined" ? titrant.titrantName_userDefined : titrant.titrantName
        case "Titrant Nominal Concentration":
            if (isTitrationReport)
                return stand ? _sig(standardizationObj.titrantSetupModel.nominalConc) : "NILL"
            return _sig(titrant.nominalConc)
        case "Titrant Actual Concentration":
            if (isTitrationReport && !stand)
                return "NILL"
            return String(isTitrationReport ? standardizationObj.AvgConc : avgConc).split("|")[0].trim()
        case "Titrant Standardization Date & Time": return stand ? standardizationObj.createdAt : "NILL"
        case "Titer Ratio":
            if (!stand)
                return "NILL"
            return _titerRatio(String(standardizationObj.AvgConc).split("|")[0], standardizationObj.titrantSetupModel)
        // The concentration the results were computed with, in its own unit: the entered one,
        // or the nominal one the run went on with; a known-addition titrant's own.
        case "Titrant Concentration":
            if (stand)
                return "NILL"
            return _sig(mka ? titrant.titrantConcentrationValue : titrant.concentrationInUse())
        case "Titrant Concentration Unit":
            if (stand)
                return "NILL"
            if (mka)
                return titrant.titrantConcentration
            return titrant.concentrationInUseUnit()
        case "Titrant Input Date & Time": return stand ? "NILL" : titrant.mupdatedAt
        case "Standardization Technique": return standardisedTitrant ? titrant.standTechnique : "NILL"
        case "Standardization Number of Endpoints": return standardisedTitrant ? titrant.noOfEndPoints : "NILL"
        case "Standardization Reaction Ratio": return standardisedTitrant ? _fixed(titrant.standReactionRatio, 3) : "NILL"
        case "Standard Name":
            if (!standardisedTitrant)
                return "NILL"
            return titrant.standardName === "User Defined" ? titrant.standardName_userDefined : titrant.standardName
        case "Standard Amount":
            if (!standardisedTitrant)
                return "NILL"
            return (titrant.standAmount === "Fixed Weight" || titrant.standAmount === "Fixed Volume")
                    ? _fixed(titrant.standAmount_Value, 3) : titrant.standAmount
        case "Standard Amount Unit":
            if (!standardisedTitrant)
                return "NILL"
            return (titrant.standAmount === "Fixed Weight" || titrant.standAmount === "Fixed Volume") ? titrant.standAmount_Unit : ""
        case "Standard Amount Value":
            return standardisedTitrant && (titrant.standAmount === "Fixed Weight" || titrant.standAmount === "Fixed Volume")
                    ? _sig(titrant.standAmount_Value) : "NILL"
        case "Standard Molecular Weight":
            return standardisedTitrant && (titrant.standAmount === "Fixed Weight" || titrant.standAmount === "Variable Weight")
                    ? _fixed(titrant.standMolecularWeight, 3) : "NILL"
        case "Standard Purity":
            return standardisedTitrant && (titrant.standAmount === "Fixed Weight" || titrant.standAmount === "Variable Weight")
                    ? _fixed(titrant.standardPurity, 1) : "NILL"
        case "Standard Concentration":
            return standardisedTitrant && (titrant.standAmount === "Fixed Volume" || titrant.standAmount === "Variable Volume")
                    ? _sig(titrant.standConcentration) : "NILL"
        case "Titrant Molecular Weight": return mka ? _fixed(titrant.titrantMolecularWeight, 3) : "NILL"
        case "Standardization Pre-stir Duration": return standardisedTitrant ? titrant.preStirDuration : "NILL"
        case "Standardization Stir Speed": return standardisedTitrant ? titrant.stirSpeed : "NILL"
        case "Titrant Pre-dose Volume": return standardisedTitrant ? _fixed(titrant.preDoseTitrantVolume, 3) : "NILL"
        case "Titrant Max Total Volume": return standardisedTitrant ? _fixed(titrant.maxTotalVolume, 3) : "NILL"
        case "Standardization Process Control": return standardisedTitrant ? titrant.standProcessControl : "NILL"
        case "Blank Required":
            if (mka)
                return titration.blankRequired === "No" ? "No" : titration.blankRequiredValue + " M"
            return direct ? titration.blankRequired : "NILL"
        case "Blank Input Date & Time":
            if (mka || !direct || Number(titration.blankConcentration) === 0)
                return "NILL"
            var blankAt = runtitration.getLastBlankInput("Direct Blank")
            return blankAt ? blankAt : "NILL"
        case "Reaction Ratio":
            if (mka || !direct || titration.resultUnits === "Consumption mmol" || titration.resultUnits === "F*Consumption mmol")
                return "NILL"
            return _fixed(titration.reactionRatio, 3)
        case "Reagent Reaction Ratio": return back ? _fixed(titration.reagentReactionRatio, 3) : "NILL"
        case "Titrant Reaction Ratio": return back ? _fixed(titration.titrantReactionRatio, 3) : "NILL"
        case "Reagent Amount": return back ? titration.reagentAmount : "NILL"
        case "Reagent Molecular Weight":
            return back && titration.reagentAmount === "Manual Weight" ? _fixed(titration.reagentMolecularWeight, 3) : "NILL"
        case "Reagent Purity":
            return back && titration.reagentAmount === "Manual Weight" ? _fixed(titration.reagentPurity, 1) : "NILL"
        case "Reagent Volume":
            return back && titration.reagentAmount === "Manual Volume" ? _fixed(titration.reagentVolume, 3) : "NILL"
        case "Reagent Concentration":
            return back && titration.reagentAmount === "Manual Volume" ? _sig(titration.reagentConcentration) : "NILL"
        case "Sample Amount":
            return (titration.sampleAmount === "Fixed Weight" || titration.sampleAmount === "Fixed Volume")
                    ? _sig(titration.sampleAmountValue) : titration.sampleAmount
        case "Sample Amount Unit":
            return titration.sampleAmount === "Fixed Weight" ? "gram" : titration.sampleAmount === "Fixed Volume" ? "mL" : ""
        case "Sample Molecular Weight":
            return String(titration.resultUnits).indexOf("mg") >= 0 || String(titration.resultUnits).indexOf("g/") >= 0
                    ? _fixed(titration.sampleMolecularWeight, 3) : "NILL"
        case "Sample Density": return "NILL"
        case "Titrant Pre-dose Volume (Titration)": return mka ? "NILL" : _fixed(titration.preDoseTitrantVolume, 3)
        case "Total Solution Volume": return mka ? _fixed(titration.totalSolutionVolume, 3) : "NILL"
        case "Titration Process Control":
            return mka || titration.titrationProcessControl === "User Defined" ? "NILL" : titration.titrationProcessControl
        case "User-Defined Process Control":
            return mka || titration.titrationProcessControl !== "User Defined" ? "NILL" : titration.titrationProcessControl
        case "Sample ID":
            if (!isTitrationReport)
                return "NILL"
            if (runtitration.titrationType === "Back Blank" || runtitration.titrationType === "Direct Blank")
                return "Blank"
            return titration.sampleID === "None" ? "None" : titration.sampleIDValue
        case "Sample ID Method": return titration.sampleID
        case "Temperature Unit": return setup.temperatureFormat_Index == 0 ? "C" : "F"
        case "ATC Value": return _atc("calValue")
        case "ATC Temperature": return _atc("temperature")
        case "ATC Offset": return _atc("offset")
        case "Titration Technique": return mka ? "NILL" : titration.titrationTechnique
        case "Titration Type": return mka ? "NILL" : titration.titrationType
        case "MKA Process Control": return mka ? titration.mkaProcessControl : "NILL"
        }
        return "NILL"
    }

    // A value of the first point of a temperature-probe calibration in the set unit, with the
    // decimal the calibration summary shows; the offset is a difference of temperatures.
    function _atc(member) {
        var points = dm.calibrationcycles
        if (!points || points.length === 0)
            return ""
        var v = Number(points[0][member])
        return _fixed(member === "offset" ? displayValues.getConvertedTempDifference(v) : displayValues.getConvertedTemp(v), 1)
    }

    // --- cycle rows ------------------------------------------------------------------------
    function titration_CycleArray(cycleModel) {
        var n = titration.noOfEndPoints
        var c = function(h) { return cycleConditionCheck(cycleModel, h, n) }
        return [
            _row("Cycle Number", "Cycle Number", cycleModel.cycleNo, "", 1, 1),
            _row("Excluded", "Excluded", c("Excluded"), "", 2, 2),
            _row("Reagent Amount", "Reagent Amount", c("Reagent Amount"), "gram", 3, 3),
            _row("Sample Amount", "Sample Amount", c("Sample Amount"), c("Sample Amount Unit"), 4, 4),
            _row("Sample Concentration (1)", "Sample Conc. 1", _result(cycleModel.calCon),
                 _resultUnit(cycleModel.calCon, titration.resultUnits), 5, 5),
            _row("Sample Concentration (2)", "Sample Conc. 2", c("Sample Concentration (2)"),
                 n != 1 ? _resultUnit(cycleModel.calCon2, titration.resultUnits) : titration.resultUnits, 6, 6),
            _row("Sample Concentration (3)", "Sample Conc. 3", c("Sample Concentration (3)"),
                 n == 3 ? _resultUnit(cycleModel.calCon3, titration.resultUnits) : titration.resultUnits, 7, 7),
            _row("End Point Volume (1)", "EP Volume 1", _volume(cycleModel.veqp), _volumeUnit(cycleModel.veqp), 8, 8),
            _row("End Point Volume (2)", "EP Volume 2", c("End Point Volume (2)"), n != 1 ? _volumeUnit(cycleModel.veqp2) : "mL", 9, 9),
            _row("End Point Volume (3)", "EP Volume 3", c("End Point Volume (3)"), n == 3 ? _volumeUnit(cycleModel.veqp3) : "mL", 10, 10),
            _row("End Point Value (1)", "EP Value 1", c("Titration End Point Value (1)"),
                 _volumeUnit(cycleModel.veqp) ? titration.displayUnits : "", 11, 11),
            _row("End Point Value (2)", "EP Value 2", c("Titration End Point Value (2)"),
                 n == 1 || _volumeUnit(cycleModel.veqp2) ? titration.displayUnits : "", 12, 12),
            _row("End Point Value (3)", "EP Value 3", c("Titration End Point Value (3)"),
                 n != 3 || _volumeUnit(cycleModel.veqp3) ? titration.displayUnits : "", 13, 13),
            _row("Initial pH", "Initial pH", cycleConditionCheck(cycleModel, "Initial pH", 0), "", 14, 14),
            _row("Temperature", "Temperature", _fixed(displayValues.getConvertedTemp(cycleModel.temperature), 1),
                 globalConditions("Temperature Unit"), 15, 0),
            _row("Titration Duration (Minutes)", "Duration (Min)", c("Duration (Minutes)"), "", 16, 0)
        ]
    }

    function cycleConditionCheck(cycleModel, heading, noOfEndPoints) {
        var variableSample = titration.sampleAmount === "Variable Weight" || titration.sampleAmount === "Variable Volume"
        var variableStand = titrant.standAmount === "Variable Weight" || titrant.standAmount === "Variable Volume"
        switch (heading) {
        case "Excluded":
            return (_isMka() ? cycleModel.inclAvg : cycleModel.inclInAvg) ? "No" : "Yes"
        case "Reagent Amount":
            return isTitrationReport && titration.titrationType === "Back Titration" && titration.reagentAmount === "Manual Weight"
                    && titration.reagentWeightType === "Variable Weight" ? _sig(cycleModel.reagentAmountValue) : "NILL"
        case "Sample Amount": return isTitrationReport && variableSample ? _sig(cycleModel.sampleAmountValue) : "NILL"
        case "Sample Amount Unit":
            if (!isTitrationReport)
                return "NILL"
            return titration.sampleAmount === "Variable Weight" ? "gram" : titration.sampleAmount === "Variable Volume" ? "mL" : ""
        case "Standard Amount": return !isTitrationReport && variableStand ? _sig(cycleModel.standAmountValue) : "NILL"
        case "Standard Amount Unit": return isTitrationReport ? "NILL" : (variableStand ? titrant.standAmount_Unit : "")
        case "Sample Concentration (2)": return isTitrationReport && noOfEndPoints != 1 ? _result(cycleModel.calCon2) : "NILL"
        case "Sample Concentration (3)": return isTitrationReport && noOfEndPoints == 3 ? _result(cycleModel.calCon3) : "NILL"
        case "End Point Volume (2)": return noOfEndPoints != 1 ? _volume(cycleModel.veqp2) : "NILL"
        case "End Point Volume (3)": return noOfEndPoints == 3 ? _volume(cycleModel.veqp3) : "NILL"
        case "Titration End Point Value (1)":
            return _endPointValue(cycleModel.veqp, titration.titrationTechnique === "Preset End Pt." ? titration.endPointValues : cycleModel.epValue1)
        case "Titration End Point Value (2)":
            if (noOfEndPoints == 1)
                return "NILL"
            return _endPointValue(cycleModel.veqp2,
                                  titration.titrationTechnique === "Preset End Pt." ? titration.endPointValues_Second : cycleModel.epValue2)
        case "Titration End Point Value (3)":
            return noOfEndPoints == 3 ? _endPointValue(cycleModel.veqp3, titration.endPointValues_Third) : "NILL"
        case "Standardization End Point Value":
            return _endPointValue(cycleModel.veqp, titrant.standTechnique === "Preset End Pt." ? titrant.endPointsValues : cycleModel.epValue1)
        case "Initial pH":
            // With the digits the summary shows it ("2" is stored for 2.000).
            if (titration.displayUnits !== "pH")
                return "NILL"
            var initial = String(cycleModel.initialpH)
            return initial.trim() === "" || isNaN(Number(initial)) ? initial : _fixed(initial, resolution)
        case "Duration (Minutes)": return _durationText(_seconds(cycleModel.runningDuration))
        case "Back Blank Value (Reagent Value)": return runtitration.titrationType === "Back Blank" ? _result(cycleModel.calCon) : "NILL"
        case "Blank Value": return runtitration.titrationType === "Direct Blank" ? _result(cycleModel.calCon) : "NILL"
        }
        return undefined
    }

    // --- summary rows ----------------------------------------------------------------------
    function titration_ResultSummayArray() {
        var n = titration.noOfEndPoints
        var s = function(h) { return summaryCondtionCheck(h, n) }
        return [
            _row("Average Sample Concentration (1)", "Average Conc. 1", s("Average Sample Concentration (1)"),
                 _storedUnit(s("Average Sample Concentration (1)"), titration.resultUnits), 1, 1),
            _row("Average Sample Concentration (2)", "Average Conc. 2", s("Average Sample Concentration (2)"),
                 _storedUnit(s("Average Sample Concentration (2)"), titration.resultUnits), 2, 2),
            _row("Average Sample Concentration (3)", "Average Conc. 3", s("Average Sample Concentration (3)"),
                 _storedUnit(s("Average Sample Concentration (3)"), titration.resultUnits), 3, 3),
            _row("RSD (1)", "RSD (1)", s("RSD (1)"), "", 4, 4),
            _row("RSD (2)", "RSD (2)", s("RSD (2)"), "", 5, 5),
            _row("RSD (3)", "RSD (3)", s("RSD (3)"), "", 6, 6),
            _row("Temperature", "Temperature", s("Temperature"), globalConditions("Temperature Unit"), 7, 0),
            _row("Titration Duration (Minutes)", "Duration (Min)", s("Titration Duration (Minutes)"), "", 8, 0)
        ]
    }

    function titrationMKA_ResultSummaryArray() {
        return [
            _row("Average Sample Concentration", "Average Conc.", summaryCondtionCheck("Average Sample Concentration (1)", 1),
                 _storedUnit(summaryCondtionCheck("Average Sample Concentration (1)", 1), titration.resultUnits), 1, 1),
            _row("RSD", "RSD", summaryCondtionCheck("RSD (1)", 1), "", 2, 2),
            _row("Temperature", "Temperature", summaryCondtionCheck("Temperature", 1), globalConditions("Temperature Unit"), 3, 0),
            _row("Titration Duration (Minutes)", "Duration (Min)", summaryCondtionCheck("Titration Duration (Minutes)", 1), "", 4, 0)
        ]
    }

    function mka_CycleArray(cycleModel) {
        var c = function(h) { return cycleConditionCheck(cycleModel, h, 1) }
        return [
            _row("Cycle Number", "Cycle Number", cycleModel.cycleno, "", 1, 1),
            _row("Excluded", "Excluded", c("Excluded"), "", 2, 2),
            _row("Sample Amount", "Sample Amount", c("Sample Amount"), c("Sample Amount Unit"), 3, 3),
            _row("Sample Concentration", "Sample Conc.", _sig(cycleModel.avgCalconc), titration.resultUnits, 4, 4),
            _row("Precision", "Precision", _fixed(cycleModel.avgPrecision, 1), "%", 5, 5),
            _row("Spike Recovery", "Spike Recovery", _fixed(cycleModel.spikeRecovery, 1), "%", 6, 6),
            _row("Slope", "Slope", _fixed(cycleModel.slope, 1), "mV/dec", 7, 7),
            _row("Temperature", "Temperature", _fixed(displayValues.getConvertedTemp(cycleModel.temperature), 1),
                 globalConditions("Temperature Unit"), 8, 0),
            _row("Titration Duration (Minutes)", "Duration (Min)", c("Duration (Minutes)"), "", 9, 0)
        ]
    }

    function summaryCondtionCheck(heading, noOfEndPoints) {
        var part = function(text, k) {
            var parts = String(text === undefined || text === null ? "" : text).split("|")
            return parts.length > k ? _stored(parts[k].trim()) : "NILL"
        }
        var endPoint = function(k) { return k === 0 || (k === 1 && noOfEndPoints != 1) || (k === 2 && noOfEndPoints == 3) }
        var cycles = titrationCyclesArray || []
        var i
        switch (heading) {
        case "Average Sample Concentration (1)":
        case "Average Sample Concentration (2)":
        case "Average Sample Concentration (3)":
        case "RSD (1)":
        case "RSD (2)":
        case "RSD (3)":
            var k = Number(heading.charAt(heading.length - 2)) - 1
            if (!isTitrationReport || !endPoint(k))
                return "NILL"
            return part(heading.indexOf("RSD") === 0 ? rSD : avgConc, k)
        case "Average Blank": return runtitration.titrationType === "Direct Blank" ? part(avgConc, 0) : "NILL"
        case "Average Reagent": return runtitration.titrationType === "Back Blank" ? part(avgConc, 0) : "NILL"
        case "Temperature":
            var sum = 0
            for (i = 0; i < cycles.length; ++i)
                sum += Number(cycles[i].temperature)
            return _fixed(displayValues.getConvertedTemp(cycles.length ? sum / cycles.length : 0), 1)
        case "Titration Duration (Minutes)":
            var total = 0
            for (i = 0; i < cycles.length; ++i)
                total += _seconds(cycles[i].runningDuration)
            return _durationText(cycles.length ? total / cycles.length : 0)
        case "Titer Ratio": return _titerRatio(part(avgConc, 0), titrant)
        }
        return "NILL"
    }

    // --- standardisation and blank runs ----------------------------------------------------
    // The first five rows of the standardisation and blank-run method sections.
    function _runHeadRows(stamp) {
        return [
            _row("Instrument Name", "Titrator Name", setup.instrumentName, "", 1, 0),
            _row("Date & Time", "", displayValues.formattedDateTime(stamp), "", 2, 1),
            _row("", "Date", _datePart(stamp), "", 3, 2),
            _row("", "Time", _timePart(stamp), "", 4, 3),
            _row("Method Name", "Method Name", method.methodName, "", 5, 4)
        ]
    }

    function standardization_MethodArray() {
        var gC = globalConditions
        return _runHeadRows(_runStamp()).concat([
            _row("Titrant Name", "Titrant Name", gC("Titrant Name"), "", 6, 5),
            _row("Titrant ID", "Titrant ID", titrant.titrantID, "", 7, 6),
            _row("Calibration Log Number", "Calibration Log #", gC("Calibration Log Number"), "", 8, 7),
            _row("Calibration Date & Time", "", gC("Calibration Date & Time"), "", 9, 8),
            _row("", "Calibrate Date", gC("Calibrate Date"), "", 10, 9),
            _row("", "Calibrate Time", gC("Calibrate Time"), "", 11, 10),
            _row("Average Slope Value", "Avg. Slope Value", gC("Average Slope Value"), "", 12, 11),
            _row("Average Offset Value", "Avg. Offset Value", gC("Average Offset Value"), "", 13, 12),
            _row("Titrant Nominal Concentration", "Titrant N Conc.", gC("Titrant Nominal Concentration"), titrant.nominalConc_Unit, 14, 13),
            _row("Standardization Technique", "StdzTechnique", titrant.standTechnique, "", 15, 0),
            _row("Standardization Number of Endpoints", "Stdz Endpoints", titrant.noOfEndPoints, "", 16, 0),
            _row("Standardization Result Units", "Stdz ResultUnit", titrant.resultUnits, "", 17, 0),
            _row("Standardization Reaction Ratio", "Stdz Rxn Ratio", _fixed(titrant.standReactionRatio, 3), "", 18, 0),
            _row("Standard Name", "Standard Name", gC("Standard Name"), "", 19, 0),
            _row("Standard Amount", "Standard Amount", gC("Standard Amount"), gC("Standard Amount Unit"), 20, 14),
            _row("Standard Concentration", "Standard Conc.", gC("Standard Concentration"), titrant.standConcentration_Unit, 21, 15),
            _row("Standard Molecular Weight", "Standard MW", gC("Standard Molecular Weight"), titrant.standMolecularWeight_Unit, 22, 0),
            _row("Standard Purity", "Standard Purity", gC("Standard Purity"), titrant.standardPurity_Unit, 23, 0),
            _row("Titrant Molecular Weight", "Titrant MW", gC("Titrant Molecular Weight"), titrant.titrantMolecularWeight_Unit, 24, 0),
            _row("Titrant Pre-dose Volume(Standardization)", "Titrant Predose", gC("Titrant Pre-dose Volume"), titrant.preDoseTitrantVolume_Unit, 25, 0),
            _row("Titrant Max Total Volume(Standardization)", "Titrant Max Volume", gC("Titrant Max Total Volume"), titrant.maxTotalVolume_Unit, 26, 0),
            _row("Standardization Process Control", "Stdz Control", gC("Standardization Process Control"), "", 27, 0)
        ])
    }

    function blankRun_MethodArray() {
        var gC = globalConditions
        var standTitrant = _standardised() ? standardizationObj.titrantSetupModel : null
        var standAt = gC("Titrant Standardization Date & Time")
        var inputAt = gC("Titrant Input Date & Time")
        var blankAt = gC("Blank Input Date & Time")
        return _runHeadRows(_runStamp()).concat([
            _row("Sample ID", "Sample ID", gC("Sample ID"), "", 6, 5),
            _row("Titrant Name", "Titrant Name", gC("Titrant Name"), "", 7, 6),
            _row("Calibration Log Number", "Calibration Log #", gC("Calibration Log Number"), "", 8, 0),
            _row("Calibration Date & Time", "", gC("Calibration Date & Time"), "", 9, 0),
            _row("", "Calibrate Date", gC("Calibrate Date"), "", 10, 0),
            _row("", "Calibrate Time", gC("Calibrate Time"), "", 11, 0),
            _row("Average Slope Value", "Avg. Slope Value", gC("Average Slope Value"), "", 12, 0),
            _row("Average Offset Value", "Avg. Offset Value", gC("Average Offset Value"), "", 13, 0),
            _row("Titrant Nominal Concentration", "Titrant N Conc.", gC("Titrant Nominal Concentration"),
                 standTitrant ? standTitrant.nominalConc_Unit : "", 14, 0),
            _row("Titrant Actual Concentration", "Titrant A Conc.", gC("Titrant Actual Concentration"),
                 standTitrant ? standTitrant.resultUnits : "", 15, 0),
            _row("Titrant Standardization Date & Time", "", displayValues.formattedDateTime(standAt), "", 16, 0),
            _row("", "StandardizeDate", _datePart(standAt), "", 17, 0),
            _row("", "StandardizeTime", _timePart(standAt), "", 18, 0),
            _row("Titer Ratio", "Titer Ratio", gC("Titer Ratio"), "", 19, 0),
            _row("Titrant Concentration", "Titrant Conc.", gC("Titrant Concentration"), gC("Titrant Concentration Unit"), 20, 0),
            _row("Titrant Input Date & Time", "", displayValues.formattedDateTime(inputAt), "", 21, 0),
            _row("", "Titrant Date", _datePart(inputAt), "", 22, 0),
            _row("", "Titrant Time", _timePart(inputAt), "", 23, 0),
            _row("Titration Technique", "Titration Technique", titration.titrationTechnique, "", 24, 0),
            _row("Titration Type", "Titration Type", titration.titrationType, "", 25, 0),
            _row("Blank Input Date & Time", "", displayValues.formattedDateTime(blankAt), "", 27, 0),
            _row("", "Blank Date", _datePart(blankAt), "", 28, 0),
            _row("", "Blank Time", _timePart(blankAt), "", 29, 0)
        ])
    }

    function standardization_CycleArray(cycleModel) {
        var c = function(h) { return cycleConditionCheck(cycleModel, h, titrant.noOfEndPoints) }
        return [
            _row("Cycle Number", "Cycle Number", cycleModel.cycleNo, "", 1, 1),
            _row("Excluded", "Excluded", c("Excluded"), "", 2, 2),
            _row("Sample Amount", "Sample Amount", c("Standard Amount"), c("Standard Amount Unit"), 3, 3),
            _row("Actual Titrant Concentration", "Titrant Conc.", _result(cycleModel.calCon),
                 _resultUnit(cycleModel.calCon, titrant.resultUnits), 4, 4),
            _row("End Point Volume", "EP Volume", _volume(cycleModel.veqp), _volumeUnit(cycleModel.veqp), 5, 5),
            _row("End Point Value", "EP Value", c("Standardization End Point Value"),
                 _volumeUnit(cycleModel.veqp) ? titrant.endPoint_Unit : "", 6, 6),
            _row("Temperature", "Temperature", _fixed(displayValues.getConvertedTemp(cycleModel.temperature), 1),
                 globalConditions("Temperature Unit"), 7, 0),
            _row("Standardization Duration (Minutes)", "Duration (Min)", c("Duration (Minutes)"), "", 8, 0)
        ]
    }

    function standardization_SummaryArray() {
        return [
            _row("Average Titrant Concentration", "Average Titrant Conc.", _stored(String(avgConc).split("|")[0].trim()),
                 _storedUnit(String(avgConc).split("|")[0], titrant.resultUnits), 1, 1),
            _row("RSD", "RSD", _stored(String(rSD).split("|")[0].trim()), "", 2, 2),
            _row("Average Temperature", "Temperature", summaryCondtionCheck("Temperature"), globalConditions("Temperature Unit"), 3, 0),
            _row("Standardization Duration (Minutes)", "Duration (Min)", summaryCondtionCheck("Titration Duration (Minutes)"), "", 4, 0),
            _row("Titer Ratio", "Titer Ratio", summaryCondtionCheck("Titer Ratio"), "", 5, 0)
        ]
    }

    function blank_titration_CycleArray(cycleModel) {
        var c = function(h) { return cycleConditionCheck(cycleModel, h, 1) }
        return [
            _row("Cycle Number", "Cycle Number", cycleModel.cycleNo, "", 1, 1),
            _row("Excluded", "Excluded", c("Excluded"), "", 2, 2),
            _row("Blank Value", "Blank Value", c("Blank Value"), _resultUnit(cycleModel.calCon, "mmol"), 3, 3),
            _row("Back Blank Value (Reagent Value)", "Reagent Value", c("Back Blank Value (Reagent Value)"),
                 _resultUnit(cycleModel.calCon, "mmol"), 4, 4),
            _row("End Point Volume", "EP Volume", _volume(cycleModel.veqp), _volumeUnit(cycleModel.veqp), 5, 5),
            _row("End Point Value", "EP Value", c("Titration End Point Value (1)"),
                 _volumeUnit(cycleModel.veqp) ? titration.displayUnits : "", 6, 6),
            _row("Temperature", "Temperature", _fixed(displayValues.getConvertedTemp(cycleModel.temperature), 1),
                 globalConditions("Temperature Unit"), 7, 0),
            _row("Titration Duration (Minutes)", "Duration (Min)", c("Duration (Minutes)"), "", 8, 0)
        ]
    }

    function blank_titration_ResultSummayArray() {
        return [
            _row("Average Blank Value", "Average Blank", summaryCondtionCheck("Average Blank", 1),
                 _storedUnit(summaryCondtionCheck("Average Blank", 1), "mmol"), 1, 1),
            _row("Average Blank Value", "Average Reagent", summaryCondtionCheck("Average Reagent", 1),
                 _storedUnit(summaryCondtionCheck("Average Reagent", 1), "mmol"), 2, 2),
            _row("RSD", "RSD", summaryCondtionCheck("RSD (1)", 1), "", 3, 3),
            _row("Temperature", "Temperature", summaryCondtionCheck("Temperature", 1), globalConditions("Temperature Unit"), 4, 0),
            _row("Titration Duration (Minutes)", "Duration (Min)", summaryCondtionCheck("Titration Duration (Minutes)", 1), "", 5, 0)
        ]
    }

    // --- calibrations and measurements -----------------------------------------------------
    function create_Cal_Measure_Report(reportFor) {
        reportModel.cycleImage5 = 0
        reportModel.cycleImage4 = 0
        reportModel.cycleImage3 = 0
        reportModel.cycleImage2 = 0
        reportModel.cycleImage1 = 0
        if (reportFor === "Measurement") {
            reportModel.reportString = JSON.stringify(measurementArray())
            reportModel.setReportValues(measurementLogModel.id, reportFor, measurementLogModel.createdAt)
            return
        }
        console.log(reportFor)
        var cal = dm.calibrationModel
        if (!cal)
            return          // no calibration record: nothing to store
        reportModel.reportString = JSON.stringify(cal.electrodeType === "ATC" ? atcCalArray() : calibrationArray())
        reportModel.setReportValues(cal.id, reportFor, cal.mcreatedAt)
    }

    function _pos(label, y, value, gap) { return [label, 72, y, value, 280, y, gap] }

    function measurementArray() {
        var ise = measurement.readMode === "ISE"
        var y0 = ise ? 310 : 285
        var rows = [
            _pos("SW Rev", 160, reportController.returnBuildNumber(), 1),
            _pos("Sample ID", 210, calMeasureValues("Sample ID"), 0),
            _pos("Date/Time", 235, displayValues.formattedDateTime(measurementLogModel.createdAt), 1),
            _pos("Electrode Type", 260, measurement.readMode, 0)
        ]
        if (ise)
            rows.push(_pos("ISE Type", 285, dm.calibrationModel.iseType, 0))
        rows.push(_pos("Electrode Name", y0, measurement.sensorName, 0))
        rows.push(_pos(calMeasureValues("Measure_readModeLabel"), y0 + 25,
                       calMeasureValues("Measure_readModeValue") + " " + calMeasureValues("Measure_readModeUnits"), 0))
        rows.push(_pos("mV value", y0 + 50, _fixed(measurement.mV, 1) + " mV", 0))
        rows.push(_pos("Temperature", y0 + 75, _fixed(displayValues.getConvertedTemp(measurement.temp), 1) + " "
                       + globalConditions("Temperature Unit") + " " + calMeasureValues("Measure_TempMode"), 0))
        rows.push(_pos("Cal Log #", y0 + 125, calMeasureValues("Measure_Cal Log #"), 0))
        rows.push(_pos(calMeasureValues("Measure_avgSlopeLabel"), y0 + 150,
                       calMeasureValues("Measure_AverageSlope") + " " + calMeasureValues("Measure_slopeUnitsLabel"), 0))
        rows.push(_pos("Calibrated", y0 + 175, calMeasureValues("Measure_Calibrated"), 0))
        rows.push(_pos("Operator", y0 + 225, "_______________", 0))
        rows.push(_pos("Signature", y0 + 250, "_______________", 0))
        return rows
    }

    function atcCalArray() {
        var unit = globalConditions("Temperature Unit")
        return [
            _pos("SW Rev", 160, reportController.returnBuildNumber(), 1),
            _pos("Electrode Type", 210, dm.calibrationModel.electrodeType, 0),
            _pos("Calibration Time", 235, displayValues.formattedDateTime(dm.calibrationModel.mcreatedAt), 0),
            _pos("ATC Value", 285, globalConditions("ATC Value") + " " + unit, 0),
            _pos("Temperature", 310, globalConditions("ATC Temperature") + " " + unit, 0),
            _pos("Offset", 335, globalConditions("ATC Offset") + " " + unit, 0),
            _pos("Cal Log #", 360, dm.calibrationModel.id, 0),
            _pos("Operator", 410, "_______________", 0),
            _pos("Signature", 435, "_______________", 0)
        ]
    }

    function calibrationArray() {
        var cal = dm.calibrationModel
        var points = _list(dm.calibrationcycles)
        var unit = globalConditions("Temperature Unit")
        var rows = [
            _pos("SW Rev", 160, reportController.returnBuildNumber(), 1),
            _pos("Electrode Type", 210, cal.electrodeType, 0)
        ]
        var y = 235
        if (cal.electrodeType === "ISE") {
            rows.push(_pos("ISE Type", 235, cal.iseType, 0))
            y = 260
        }
        rows.push(_pos("Electrode Name", y, cal.electrodeName, 0))
        y += 25
        rows.push(_pos("Calibration Time", y, displayValues.formattedDateTime(cal.mcreatedAt), 1))
        var i
        for (i = 0; i < points.length; ++i) {
            var p = points[i]
            y += 50
            rows.push(_pos("Point", y, p.cycleNo, 0))
            y += 25
            // The concentration unit of the record is an ion-selective setting (a method's pH or
            // redox electrode keeps "ppm" there): pH values carry none, redox values "RmV" as on
            // the calibration summary.
            if (cal.electrodeType === "pH")
                rows.push(_pos("pH value", y, _fixed(p.calValue, getCalMesResolution(cal.resolution)), 0))
            else if (cal.electrodeType === "Redox")
                rows.push(_pos("Redox value", y, _fixed(p.calValue, 1) + " RmV", 0))
            else
                rows.push(_pos("Concentration", y, displayValues.sigFigsDec(p.calValue, cal.significantDigits, 4) + " "
                               + (cal.directMeasureUnit === "None" ? "" : cal.directMeasureUnit), 0))
            rows.push(_pos("mV", y + 25, _fixed(p.voltage, 1) + " mV", 0))
            y += 50
            rows.push(_pos("Temperature", y, _fixed(displayValues.getConvertedTemp(p.temperature), 1) + " " + unit
                           + " (" + p.temperatureMode + ")", 1))
        }
        y += 50
        if (cal.electrodeType !== "Redox") {
            for (i = 0; i < points.length; ++i) {
                if (i === points.length - 1 && i !== 0)
                    break
                rows.push(_pos("Slope " + (i + 1), y, _fixed(points[i].slope, 1) + calMeasureValues("Cal_slopeUnitsLabel"), 0))
                rows.push(_pos("Eo " + (i + 1), y + 25, _fixed(points[i].offset, 1) + " mV", 0))
                y += 50
            }
            y += 25
        }
        rows.push(_pos(calMeasureValues("Cal_avgSlopeLabel"), y, _fixed(cal.avgSlope, 1) + calMeasureValues("Cal_slopeUnitsLabel"), 0))
        y += 25
        rows.push(_pos("Cal Log #", y, cal.id, 0))
        y += 50
        rows.push(_pos("Operator", y, "_______________", 0))
        rows.push(_pos("Signature", y + 25, "_______________", 0))
        return rows
    }

    function calMeasureValues(valueOf) {
        var calibrated = measurement.calLogId !== 0
        switch (valueOf) {
        case "Sample ID": return measurement.sampleId !== "None" ? measurement.sampleIdValue : measurement.sampleId
        case "Measure_readModeLabel":
            return measurement.readMode === "pH" ? "pH value" : measurement.readMode === "Redox" ? "Redox value" : "Concentration"
        case "Measure_readModeValue":
            if (measurement.readMode === "pH")
                return _fixed(measurement.scaledValue, getCalMesResolution(measurement.resolution))
            if (measurement.readMode === "ISE")
                return displayValues.sigFigsDec(measurement.scaledValue, measurement.significantDigits, 4)
            return _fixed(measurement.scaledValue, 1)
        case "Measure_readModeUnits": return measurement.directMeasurementUnit === "None" ? "" : measurement.directMeasurementUnit
        case "Measure_TempMode": return measurement.isATC ? "(ATC)" : "(MAN)"
        case "Measure_avgSlopeLabel": return measurement.readMode === "Redox" ? "Offset" : "Average Slope"
        case "Measure_AverageSlope": return calibrated ? _fixed(measurement.calAvg, 1) : ""
        case "Measure_slopeUnitsLabel":
            if (!calibrated)
                return ""
            return measurement.readMode === "pH" ? " %" : measurement.readMode === "Redox" ? " mV" : " mV/dec"
        case "Measure_Cal Log #": return calibrated ? measurement.calLogId : ""
        case "Measure_Calibrated":
            return calibrated ? displayValues.formatDate(measurement.calDateTime) + " " + displayValues.formatTime(measurement.calDateTime) : ""
        case "Cal_avgSlopeLabel": return dm.calibrationModel.electrodeType === "Redox" ? "Offset" : "Average Slope"
        case "Cal_slopeUnitsLabel":
            return dm.calibrationModel.electrodeType === "pH" ? " %" : dm.calibrationModel.electrodeType === "Redox" ? " mV" : " mV/dec"
        }
        return undefined
    }

    // The known-addition records of the run: "|"-separated fields, each record ending in ",",
    // "++++++" wherever a record's cycle differs from the one before it.
    function returnMKAadditionArray() {
        var records = mkaAdditionArray || []
        var text = ""
        var previous = null
        for (var i = 0; i < records.length; ++i) {
            var r = records[i]
            if (previous !== null && r.cycleno !== previous)
                text += "++++++"
            previous = r.cycleno
            var conc = Number(r.calConc) === 0 ? "" : displayValues.sigFigsDec(Number(r.calConc), 4, 5)
            var precision = Number(r.precision) === 999 ? "" : _fixed(r.precision, 1)
            text += r.additionNo + "|" + _fixed(r.volume, 3) + "|" + _fixed(r.mVvalue, 1) + "|" + _fixed(r.drift, 1) + "|"
                    + _fixed(r.slope, 1) + "|" + _fixed(r.e0, 1) + "|" + conc + "|" + precision + ","
        }
        return text
    }
}
