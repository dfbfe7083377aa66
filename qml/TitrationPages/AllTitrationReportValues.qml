import QtQuick 2.9

// Report row templates as JSON text: the method report's 103 rows, the row templates of the
// titration and titrant reports with their cycle and summary heading lists and long forms, and
// the common values object of a method. An entry names its heading, the source of its value
// (0 filled by the report itself, 1 electrode, 2 titrant, 3 titration, 5 settings, 6 the common
// values object, 7 the run), the value key, the unit key and the number format.
// The headings are never translated (and so never put through qsTr): the method report
// recognises rows by their English headings, in every language.
Item {
    id: reportValues
    objectName: "AllTitrationReportValues"
    visible: false

    property var msg: null

    // [heading, source, value key, unit key, digits]
    function _rows() {
        return [
            ["Titrator Model", 0, "instrumentName"],
            ["Serial Number", 0, "mfgSerialNo"],
            ["Software Rev.", 0, "buildnumber"],
            ["Titrator Name", 5, "instrumentName", ""],
            ["Report Date", 6, "currentDateText", ""],
            ["Report Time", 6, "currentTimeText", ""],
            ["Method Name", 6, "methodName", ""],
            ["Method Edited", 6, "mupdatedAt", ""],
            ["Electrode Type", 1, "electrodeType", ""],
            ["Electrode Name", 1, "electrodeName", ""],
            ["Resolution", 1, "resolution", ""],
            ["Buffer Group", 1, "bufferGroup", ""],
            ["ISE Type", 1, "iseType", ""],
            ["Measure Units", 1, "directMeasureUnit", ""],
            ["Calibrate Log #", 0, "", ""],
            ["Calibrate Date", 6, "lastCalibration", ""],
            ["Calibrate Time", 6, "lastCalibration", ""],
            ["Slope Value", 0, "Slope Value", "slope_Unit"],
            ["Offset Value", 0, "Offset Value", "offset_Unit"],
            ["Titrant Name", 2, "titrantName", ""],
            ["Titrant ID", 2, "titrantID", ""],
            ["Titrant Input M", 2, "concInputMode", ""],
            ["Conc. Value", 2, "concInputMode_manualEntry", "concInputMode_Unit", 4],
            ["Titrant N Conc.", 2, "nominalConc", "nominalConc_Unit", 4],
            ["Titrant A Conc.", 0, "Titrant Actual Concentration", "", 4],
            ["StandardizeDate", 6, "lastStandardization", ""],
            ["StandardizeTime", 6, "lastStandardization", ""],
            ["Titer Ratio", 2, "titerRatio", "", 3],
            ["Titrant Conc.", 2, "concInputMode_manualEntry", "concInputMode_Unit", 4],
            ["Titrant In Date", 6, "titrantinDate", ""],
            ["Titrant In Time", 6, "titrantinTime", ""],
            ["Stdz Technique", 2, "standTechnique", ""],
            ["Stdz Endpoints", 2, "noOfEndPoints", "", 1],
            ["Stdz EP 1", 2, "endPointsValues", "", 7],
            ["Stdz EP 2", 2, "endPointsValueSecond", "endPoint_Unit", 7],
            ["Stdz ResultUnit", 2, "resultUnits", ""],
            ["Stdz Rxn Ratio", 2, "standReactionRatio", "", 3],
            ["Standard Name", 2, "standardName", ""],
            ["Standard Amount", 2, "standAmount", "", 4],
            ["Standard Amount Value", 2, "standAmount_Value", "standAmount_Unit", 4],
            ["Standard MW", 2, "standMolecularWeight", "standMolecularWeight_Unit", 3],
            ["Standard Purity", 2, "standardPurity", "standardPurity_Unit", 1],
            ["Standard Conc.", 2, "standConcentration", "standConcentration_Unit", 4],
            ["Titrant MW", 2, "titrantMolecularWeight", "titrantMolecularWeight_Unit", 3],
            ["Titrant Predose", 2, "preDoseTitrantVolume", "preDoseTitrantVolume_Unit", 3],
            ["Titrant Max Vol", 2, "maxTotalVolume", "maxTotalVolume_Unit", 3],
            ["Stdz Control", 2, "standProcessControl", ""],
            ["DE", 2, "deltaE", "deltaE_Unit"],
            ["DVmin", 2, "deltaVmin", "deltaVmin_Unit"],
            ["DVmax", 2, "deltaVmax", "deltaVmax_Unit"],
            ["dE/dt", 2, "stablityCriteria", "dEdT_Unit"],
            ["tmin", 2, "tMin", "tMin_Unit"],
            ["tmax", 2, "tMax", "tMax_Unit"],
            ["Threshold", 2, "threshold", "threshold_Unit"],
            ["Stdz Pre-stir", 2, "preStirDuration", "preStirDuration_Unit"],
            ["Stdz Stir Speed", 2, "stirSpeed", ""],
            ["Titration Tech.", 3, "titrationTechnique", ""],
            ["Titration EP#", 3, "noOfEndPoints", ""],
            ["Titration EP 1", 3, "endPointValues", "endPointValues_unit", 7],
            ["Titration EP 2", 3, "endPointValues_Second", "endPointValues_unit", 7],
            ["Titration EP 3", 3, "endPointValues_Third", "endPointValues_unit", 7],
            ["Titrate Display", 3, "displayUnits", ""],
            ["Titration Type", 3, "titrationType", ""],
            ["Blank Required", 3, "blankRequired", ""],
            ["Blank Value", 6, "blankRequiredValue", "blank_Unit"],
            ["Blank In Date", 6, "mcreatedAtText", ""],
            ["Blank In Time", 6, "mcreatedAtTimeText", ""],
            ["Titration Units", 3, "resultUnits", ""],
            ["Reaction Ratio", 3, "reactionRatio", "", 3],
            ["Rgnt Rxn Ratio", 3, "reagentReactionRatio", "", 3],
            ["Ttrnt Rxn Ratio", 3, "titrantReactionRatio", "", 3],
            ["Reagent Amount", 3, "reagentAmount", ""],
            ["Reagent Amount Value", 3, "reagentAmountValue", "reagentAmount_unit", 4],
            ["Reagent MW", 3, "reagentMolecularWeight", "reagentMolecularWeight_unit", 3],
            ["Reagent Purity", 3, "reagentPurity", "reagentPurity_unit", 1],
            ["Reagent Weight", 3, "reagentWeight", "reagentWeight_unit", 3],
            ["Reagent Volume", 3, "reagentVolume", "reagentVolume_unit", 3],
            ["Reagent Conc.", 3, "reagentConcentration", "reagentConcentration_unit", 4],
            ["Sample Amount", 3, "sampleAmount", ""],
            ["Sample Amount Value", 3, "sampleAmountValue", "sampleAmountValue_unit", 4],
            ["Sample MW", 3, "sampleMolecularWeight", "sampleMolecularWeight_unit", 4],
            ["Sample Density", 3, "sampleDensity", "sampleDensity_unit", 3],
            ["Total Sol. Vol.", 3, "totalSolutionVolume", "totalSolutionVolume_unit", 3],
            ["Titrate Predose", 3, "preDoseTitrantVolume", "preDoseTitrantVolume_unit", 3],
            ["Titrate Max Vol", 3, "maxTotalTitrantVolume", "maxTotalTitrantVolume_unit", 3],
            ["Process Control", 3, "titrationProcessControl", ""],
            ["DE", 3, "deltaE", "deltaE_Unit"],
            ["DVmin", 3, "deltaVmin", "deltaVmin_Unit"],
            ["DVmax", 3, "deltaVmax", "deltaVmax_Unit"],
            ["dE/dt", 3, "stablityCriteria", "dEdT_Unit"],
            ["tmin", 3, "tMin", "tMin_Unit"],
            ["tmax", 3, "tMax", "tMax_Unit"],
            ["Titrate Threshold", 3, "threshold", "threshold_Unit"],
            ["Titrate Prestir", 3, "preStirDuration", "preStirDuration_unit"],
            ["Constant Increment", 3, "mkaProcessControlConstant", "constantIncrement_unit"],
            ["Measurement Stability", 3, "mkaProcessControlMeasurement", "measurementstability_unit"],
            ["Tmin", 3, "tMin", "tMin_Unit"],
            ["Tmax", 3, "tMax", "tMax_Unit"],
            ["dVmin", 3, "deltaVmin", "deltaVmin_Unit"],
            ["dVmax", 3, "deltaVmax", "deltaVmax_Unit"],
            ["Precision Level", 3, "mkaProcessControlPrecision", "precision_unit"],
            ["Titration Stir", 3, "stirSpeed", ""],
            ["Sample ID", 3, "sampleID", ""]
        ]
    }

    // An object of entries keyed "1" to "N" in order; each entry's members in ascending order
    // of their names, as the serialised text lists them.
    function _numbered(entries) {
        var out = {}
        for (var i = 0; i < entries.length; ++i)
            out[String(i + 1)] = _sortedMembers(entries[i])
        return out
    }

    function _sortedMembers(fields) {
        var entry = {}
        var names = Object.keys(fields).sort()
        for (var i = 0; i < names.length; ++i)
            entry[names[i]] = fields[names[i]]
        return entry
    }

    // [heading, source, value key (null: no value member), unit key, digits] as an entry.
    function _templateEntry(r) {
        var e = { heading: r[0], index: r[1] }
        if (r[2] !== null)
            e.value = r[2]
        if (r.length > 3)
            e.unitValue = r[3]
        if (r.length > 4)
            e.digit = r[4]
        return e
    }

    function getMethodTextObject() {
        return JSON.stringify(_numbered(_rows().map(_templateEntry)))
    }

    function myQmlFunction(msg) {
        return JSON.stringify(msg)
    }

    // --- the titration and titrant row templates and their common values -------------------

    // The common values object of one method: its name, dates and times as the settings format
    // them, and the unit texts the row templates name. Report type 0 adds the method's last
    // calibration.
    function createObjectForPdf(electrode, titrant, titration, method, setupObject, reportType) {
        var now = new Date()
        var weighed = titration.sampleAmount === "Fixed Weight" || titration.sampleAmount === "Variable Weight"
        var o = {
            blankValue_unit: "mmol",
            blank_Unit: electrode.electrodeType === "ISE-MKA" ? "M" : "mmol",
            constantIncrement_unit: "mV",
            currentDateText: displayValues.formatDate(now),
            currentTimeText: displayValues.formatTimeWithSeconds(now),
            endPointValues_unit: electrode.electrodeType === "pH" ? "pH" : "mV",
            installationDate: displayValues.formatStringDate(setupObject.installationDate),
            maxTotalTitrantVolume_unit: "mL",
            mcreatedAt: displayValues.formatDate(method.mcreatedAt) + " " + displayValues.formatTimeWithSeconds(method.mcreatedAt),
            mcreatedAtText: displayValues.formatDate(method.mcreatedAt),
            mcreatedAtTimeText: displayValues.formatTimeWithSeconds(method.mcreatedAt),
            measurementstability_unit: "mV/minute",
            methodName: method.methodName,
            mupdatedAt: displayValues.formatDate(method.mupdatedAt) + " " + displayValues.formatTimeWithSeconds(method.mupdatedAt),
            preDoseTitrantVolume_unit: "mL",
            preStirDuration_unit: "seconds",
            precision_unit: "%",
            reagentAmount_unit: "mmol",
            reagentConcentration_unit: "M",
            reagentMolecularWeight_unit: "g/mol",
            reagentPurity_unit: "%",
            reagentVolume_unit: "mL",
            reagentWeight_unit: "grams",
            sampleAmountValue_unit: weighed ? "grams" : "mL",
            sampleDensity_unit: "g/cm^3",
            sampleMolecularWeight_unit: "g/mol",
            titrantinDate: displayValues.formatDate(titrant.mupdatedAt),
            titrantinTime: displayValues.formatTimeWithSeconds(titrant.mupdatedAt),
            titrationGraph: "image",
            totalSolutionVolume_unit: "mL"
        }
        // Loose on purpose: a text that reads as 0 counts too, a missing argument does not.
        if (reportType == 0)
            o.lastCalibration = method.lastCalibration
        return JSON.stringify(_sortedMembers(o))
    }

    // [heading, source, value key (null: none), unit key, digits]
    function getValuesObjectTitration() {
        return JSON.stringify(_numbered([
            ["Titrator Name", 5, "instrumentName", ""],
            ["Date", 6, "currentDateText", ""],
            ["Time", 6, "currentTimeText", ""],
            ["Method Name", 6, "methodName", ""],
            ["Sample ID", 3, "sampleID", ""],
            ["Titrant Name", 2, "titrantName", ""],
            ["Calibrate Log #", 0, null, ""],
            ["Calibrate Date", 0, null, ""],
            ["Calibrate Time", 0, null, ""],
            ["Avg. Slope Value", 0, null, ""],
            ["Avg. Offset Value", 0, null, ""],
            ["Titrant A Conc.", 0, "Titrant Actual Concentration", ""],
            ["StandardizeDate", 6, "mcreatedAtText", ""],
            ["StandardizeTime", 6, "mcreatedAtTimeText", ""],
            ["Titer Ratio", 2, "titerRatio", "", 3],
            ["Titrant Conc.", 2, "titrantConcentrationValue", "concInputMode_Unit", 4],
            ["Titrant In Date", 6, "mcreatedAtText", ""],
            ["Titrant In Time", 6, "mcreatedAtTimeText", ""],
            ["Titration Tech.", 3, "titrationTechnique", ""],
            ["Titration Type", 3, "titrationType", ""],
            ["Blank Value", 3, "blankConcentration", "blankValue_unit", 3],
            ["Blank In Date", 6, "mcreatedAtText", ""],
            ["Blank In Time", 6, "mcreatedAtTimeText", ""],
            ["Reagent Amount", 3, "reagentAmountValue", "reagentAmount_unit", 4],
            ["Reagent Volume", 3, "reagentVolume", "reagentVolume_unit", 3],
            ["Reagent Conc.", 3, "reagentConcentration", "reagentConcentration_unit", 4],
            ["Sample MW", 3, "sampleMolecularWeight", "sampleMolecularWeight_unit", 3],
            ["Sample Amount", 3, "sampleAmount", ""],
            ["Sample Amount Val", 3, "sampleAmountValue", "sampleAmountValue_unit", 4],
            ["Sample Density", 3, "sampleDensity", "sampleDensity_unit"],
            ["Titrate Control", 3, "titrationProcessControl", ""],
            ["Control Setting", 3, "titrationProcessControl", ""]
        ].map(_templateEntry)))
    }

    function getValuesObjectTitrant() {
        return JSON.stringify(_numbered([
            ["Titrator Name", 5, "instrumentName", ""],
            ["Method Name", 6, "methodName", ""],
            ["Titrant Name", 2, "titrantName", ""],
            ["Titrant ID", 2, "titrantID", ""],
            ["Calibrate Log #", 0, "Calibration Log Number", ""],
            ["Calibrate Date", 0, "Calibration Date", ""],
            ["Calibrate Time", 0, "Calibration Time", ""],
            ["Avg. Slope Value", 0, "Slope Value", ""],
            ["Avg. Offset Value", 0, "Offset Value", ""],
            ["Titrant N Conc.", 2, "nominalConc", "nominalConc_Unit", 4],
            ["Stdz Technique", 2, "standTechnique", ""],
            ["Stdz Endpoints", 2, "noOfEndPoints", ""],
            ["Stdz ResultUnit", 2, "resultUnits", ""],
            ["Stdz Rxn Ratio", 2, "standReactionRatio", "", 3],
            ["Standard Name", 2, "standardName", ""],
            ["Standard Amount", 2, "standAmount", "", 4],
            ["Stand. Amount Value", 2, "standAmount_Value", "standAmount_Unit", 4],
            ["Standard MW", 2, "standMolecularWeight", "standMolecularWeight_Unit", 3],
            ["Standard Purity", 2, "standardPurity", "standardPurity_Unit", 1],
            ["Standard Conc.", 2, "standConcentration", "standConcentration_Unit", 4],
            ["Titrant MW", 2, "titrantMolecularWeight", "titrantMolecularWeight_Unit", 3],
            ["Titrant Predose", 2, "preDoseTitrantVolume", "preDoseTitrantVolume_Unit", 3],
            ["Titrant Max Vol", 2, "maxTotalVolume", "maxTotalVolume_Unit", 3],
            ["Stdz Control", 2, "standProcessControl", ""]
        ].map(_templateEntry)))
    }

    // --- cycle and result-summary heading lists --------------------------------------------

    function _headings(list) {
        return JSON.stringify(_numbered(list.map(function (h) { return { heading: h } })))
    }

    function getCycleObject() {
        return _headings(["Cycle Number", "Excluded", "Reagent Amount", "Sample Amount", "Sample Conc. 1",
                          "Sample Conc. 2", "Sample Conc. 3", "EP Volume 1", "EP Volume 2", "EP Volume 3",
                          "EP Value 1", "EP Value 2", "EP Value 3", "Temperature", "Duration (Min)"])
    }

    function getResultSummaryObject() {
        return _headings(["Result Summary", "Average Conc. 1", "Average Conc. 2", "Average Conc. 3", "RSD (1)",
                          "RSD (2)", "RSD (3)", "Temperature", "Duration (Min)"])
    }

    function getCycleObjectTitrant() {
        return _headings(["Cycle Number", "Excluded", "Standard Amount", "Titrant Conc. ", "Titrant Conc. 2",
                          "EP Volume 1", "EP Volume 2", "EP Value 1", "EP Value 2", "Temperature", "Duration (Min)"])
    }

    function getResultSummaryObjectTitrant() {
        return _headings(["Average Conc. 1", "Average Conc. 2", "RSD 1", "RSD 2", "Temperature", "Duration (Min)",
                          "Titer Ratio"])
    }

    // --- long report templates with the page position of every row --------------------------

    // Rows [key, heading, value key, source, unit source, unit key, digits (null: none), y,
    // label x (default 23; null: none)], the value column at x 300.
    function _positioned(rows) {
        var out = {}
        for (var i = 0; i < rows.length; ++i) {
            var r = rows[i]
            var e = { heading: r[1], index: r[3], unitIndex: r[4], unitValue: r[5], value: r[2], xr: 300, yl: r[7], yr: r[7] }
            if (r[6] !== null)
                e.digit = r[6]
            var xl = r.length > 8 ? r[8] : 23
            if (xl !== null)
                e.xl = xl
            out[String(r[0])] = _sortedMembers(e)
        }
        return out
    }

    function getLongTitrationPDFValues() {
        return JSON.stringify(_positioned([
            [1, "Instrument Name", "instrumentName", 5, 5, "", null, 246],
            [2, "Date & Time", "currentDate", 6, 6, "", null, 272],
            [3, "Method Name", "methodName", 6, 6, "", null, 296],
            [4, "Sample ID", "sampleID", 3, 6, "", null, 472],
            [5, "Titrant Name", "titrantName", 2, 6, "", null, 622],
            [6, "Calibration Log Number", "Calibration Log Number", 0, 6, "", null, 522],
            [7, "Calibration Date & Time", "Calibration Date & Time", 0, 6, "", null, 546],
            [8, "Average Slope Value", "Slope Value", 0, 6, "", null, 572],
            [9, "Average Offset Value", "Offset Value", 0, 6, "", null, 596],
            [10, "Titrant Actual Concentration", "titrantConcentration", 3, 6, "", null, 722],
            [11, "Titrant Standardization Date & Time", "mcreatedAt", 6, 6, "", null, 746],
            [12, "Titer Ratio", "titerRatio", 2, 6, "", 3, 772],
            [13, "Titrant Concentration", "titrantConcentrationValue", 2, 2, "concInputMode_Unit", 4, 796],
            [14, "Titrant Input Date & Time", "mcreatedAt", 6, 6, "", null, 822],
            [15, "Titration Technique", "titrationTechnique", 3, 6, "", null, 522],
            [16, "Titration Type", "titrationType", 3, 6, "", null, 646],
            [17, "Blank Value", "blankConcentration", 3, 6, "blankValue_unit", 3, 696],
            [18, "Blank Input Date Time", "mcreatedAt", 6, 6, "", null, 722],
            [19, "Reagent Amount", "reagentAmountValue", 3, 6, "reagentAmount_unit", 4, 846],
            [20, "Reagent Volume", "reagentVolume", 3, 6, "reagentVolume_unit", 3, 172],
            [21, "Reagent Concentration", "reagentConcentration", 3, 6, "reagentConcentration_unit", 4, 196],
            [22, "Sample Molecular Weight", "sampleMolecularWeight", 3, 6, "sampleMolecularWeight_unit", 3, 396, null],
            [23, "Sample Amount", "sampleAmount", 3, 6, "", null, 222],
            [24, "Sample Amount Value", "sampleAmountValue", 3, 6, "sampleAmountValue_unit", 4, 222],
            [25, "Sample Density", "sampleDensity", 3, 6, "sampleDensity_unit", 3, 222],
            [26, "Titration Process Control", "titrationProcessControl", 3, 6, "", null, 372],
            [27, "User Defined Process Control", "titrationProcessControl", 3, 6, "", null, 396],
            [100, "Cycle Number", "", 7, 6, "", null, 196],
            [101, "Excluded", "", 7, 6, "", null, 196],
            [102, "Reagent Amount", "reagentAmountValue", 3, 6, "reagentAmount_unit", null, 846],
            [103, "Sample Amount", "sampleAmountValue", 3, 6, "sampleAmountValue_unit", 4, 222],
            [104, "Sample Concentration (1)", "", 3, 6, "", null, 246],
            [105, "Sample Concentration (2)", "", 3, 6, "", null, 272],
            [106, "Sample Concentration (3)", "", 3, 6, "", null, 296],
            [107, "End Point Volume (1)", "", 3, 6, "", null, 322],
            [108, "End Point Volume (2)", "", 3, 6, "", null, 346],
            [109, "End Point Volume (3)", "", 3, 6, "", null, 372],
            [110, "End Point Value (1)", "endPointValues", 3, 6, "endPointValues_unit", 7, 396],
            [111, "End Point Value (2)", "endPointValues_Second", 3, 6, "endPointValues_unit", 7, 422],
            [112, "End Point Value (3)", "endPointValues_Third", 3, 6, "endPointValues_unit", 7, 446],
            [113, "Temperature", "", 3, 6, "", null, 446],
            [114, "Titration Duration (Minutes)", "", 3, 6, "", null, 446],
            [200, "Average Sample Concentration (1)", "", 7, 6, "", null, 222],
            [201, "Average Sample Concentration (2)", "", 3, 6, "", null, 246],
            [202, "Average Sample Concentration (3)", "", 3, 6, "", null, 272],
            [203, "RSD (1)", "", 3, 6, "", null, 296],
            [204, "RSD (2)", "", 3, 6, "", null, 322],
            [205, "RSD (3)", "", 3, 6, "", null, 346],
            [206, "Temperature", "", 3, 6, "", null, 372],
            [207, "Titration Duration (Minutes)", "", 3, 6, "", null, 396]
        ]))
    }

    function getStandardizationLongReport() {
        return JSON.stringify(_positioned([
            [1, "Instrument Name", "instrumentName", 5, 5, "", null, 246],
            [2, "Method Name", "methodName", 6, 6, "", null, 296],
            [3, "Titrant Name", "titrantName", 2, 6, "", null, 622],
            [4, "Titrant ID", "titrantID", 2, 6, "", null, 646],
            [5, "Calibration Log Number", "Calibration Log Number", 0, 6, "", null, 522],
            [6, "Calibration Date & Time", "Calibration Date & Time", 0, 6, "", null, 546],
            [7, "Average Slope Value", "Slope Value", 0, 6, "", null, 572],
            [8, "Average Offset Value", "Offset Value", 0, 6, "", null, 596],
            [9, "Titrant Nominal Concentration", "nominalConc", 2, 2, "nominalConc_Unit", 4, 696],
            [10, "Standardization Technique", "standTechnique", 2, 6, "", null, 846],
            [11, "Standardization Number of Endpoints", "noOfEndPoints", 2, 6, "", 1, 872],
            [12, "Standardization Result Units", "resultUnits", 2, 6, "", null, 198],
            [13, "Standardization Reaction Ratio", "standReactionRatio", 2, 6, "", 3, 222],
            [14, "Standard Name", "standardName", 2, 6, "", null, 246],
            [15, "Standard Amount", "standAmount", 2, 2, "", 4, 272],
            [16, "Standard Amount Value", "standAmount_Value", 2, 2, "standAmount_Unit", 4, 272],
            [17, "Standard Molecular Weight", "standMolecularWeight", 2, 2, "standMolecularWeight_Unit", 3, 296],
            [18, "Standard Purity", "standardPurity", 2, 6, "standardPurity_Unit", 1, 322],
            [19, "Standard Concentration", "standConcentration", 2, 2, "standConcentration_Unit", 4, 346],
            [20, "Titrant Molecular Weight", "titrantMolecularWeight", 2, 2, "titrantMolecularWeight_Unit", 3, 372],
            [21, "Titrant Pre-dose Volume (Standardization)", "preDoseTitrantVolume", 2, 6, "preDoseTitrantVolume_Unit", 3, 396],
            [22, "Titrant Max Total Volume (Standardization)", "maxTotalVolume", 2, 2, "maxTotalVolume_Unit", 3, 422],
            [23, "Standardization Process Control", "standProcessControl", 2, 6, "", null, 446],
            [100, "Cycle Number", "", 2, 6, "", null, 396],
            [101, "Excluded", "", 2, 0, "", null, 396],
            [102, "Standard Amount", "", 2, 2, "", null, 422, 0],
            [103, "Actual Titrant Concentration", "", 2, 0, "", null, 446],
            [104, "End Point Volume (1)", "", 2, 0, "", null, 446],
            [105, "End Point Volume (2)", "", 2, 0, "", null, 446],
            [106, "End Point Value (1)", "endPointsValues", 2, 2, "endPoint_Unit", 7, 896],
            [107, "End Point Value (2)", "", 2, 2, "endPoint_Unit", 7, 172],
            [108, "Temperature", "", 2, 0, "", null, 446],
            [109, "Standardization Duration (Minutes)", "", 2, 0, "", null, 446],
            [200, "Average Titrant Concentration (1)", "", 7, 6, "", null, 222],
            [201, "Average Titrant Concentration (2)", "", 3, 6, "", null, 246],
            [202, "Average Titrant Concentration (3)", "", 3, 6, "", null, 272],
            [203, "RSD (1)", "", 3, 6, "", null, 296],
            [204, "RSD (2)", "", 3, 6, "", null, 322],
            [205, "RSD (3)", "", 3, 6, "", null, 346],
            [206, "Average Temperature", "", 3, 6, "", null, 372],
            [207, "Titration Duration (Minutes)", "", 3, 6, "", null, 396],
            [208, "Titer Ratio", "", 3, 6, "", null, 396]
        ]))
    }
}
