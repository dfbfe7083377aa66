import QtQuick 2.9

// The method report's template: the 103 rows of a method report, each with its heading, the
// source of its value (0 filled by the report itself, 1 electrode, 2 titrant, 3 titration,
// 5 settings, 6 the export's common values), the value key, the unit key and the number format.
// The headings stay English: the method report recognises rows by them.
Item {
    id: reportValues
    objectName: "AllTitrationReportValues"
    visible: false

    property var msg: null

    // [heading, source, value key, unit key, digits]
    function _rows() {
        return [
            [qsTr("Titrator Model"), 0, "instrumentName"],
            [qsTr("Serial Number"), 0, "mfgSerialNo"],
            [qsTr("Software Rev."), 0, "buildnumber"],
            [qsTr("Titrator Name"), 5, "instrumentName", ""],
            [qsTr("Report Date"), 6, "currentDateText", ""],
            [qsTr("Report Time"), 6, "currentTimeText", ""],
            [qsTr("Method Name"), 6, "methodName", ""],
            [qsTr("Method Edited"), 6, "mupdatedAt", ""],
            [qsTr("Electrode Type"), 1, "electrodeType", ""],
            [qsTr("Electrode Name"), 1, "electrodeName", ""],
            [qsTr("Resolution"), 1, "resolution", ""],
            [qsTr("Buffer Group"), 1, "bufferGroup", ""],
            [qsTr("ISE Type"), 1, "iseType", ""],
            [qsTr("Measure Units"), 1, "directMeasureUnit", ""],
            [qsTr("Calibrate Log #"), 0, "(empty)", ""],
            [qsTr("Calibrate Date"), 6, "lastCalibration", ""],
            [qsTr("Calibrate Time"), 6, "lastCalibration", ""],
            [qsTr("Slope Value"), 0, "Slope Value", "slope_Unit"],
            [qsTr("Offset Value"), 0, "Offset Value", "offset_Unit"],
            [qsTr("Titrant Name"), 2, "titrantName", ""],
            [qsTr("Titrant ID"), 2, "titrantID", ""],
            [qsTr("Titrant Input M"), 2, "concInputMode", ""],
            [qsTr("Conc. Value"), 2, "concInputMode_manualEntry", "concInputMode_Unit", 4],
            [qsTr("Titrant N Conc."), 2, "nominalConc", "nominalConc_Unit", 4],
            [qsTr("Titrant A Conc."), 0, "Titrant Actual Concentration", "", 4],
            [qsTr("StandardizeDate"), 6, "lastStandardization", ""],
            [qsTr("StandardizeTime"), 6, "lastStandardization", ""],
            [qsTr("Titer Ratio"), 2, "titerRatio", "", 3],
            [qsTr("Titrant Conc."), 2, "concInputMode_manualEntry", "concInputMode_Unit", 4],
            [qsTr("Titrant In Date"), 6, "titrantinDate", ""],
            [qsTr("Titrant In Time"), 6, "titrantinTime", ""],
            [qsTr("Stdz Technique"), 2, "standTechnique", ""],
            [qsTr("Stdz Endpoints"), 2, "noOfEndPoints", "", 1],
            [qsTr("Stdz EP 1"), 2, "endPointsValues", "", 7],
            [qsTr("Stdz EP 2"), 2, "endPointsValueSecond", "endPoint_Unit", 7],
            [qsTr("Stdz ResultUnit"), 2, "resultUnits", ""],
            [qsTr("Stdz Rxn Ratio"), 2, "standReactionRatio", "", 3],
            [qsTr("Standard Name"), 2, "standardName", ""],
            [qsTr("Standard Amount"), 2, "standAmount", "", 4],
            [qsTr("Standard Amount Value"), 2, "standAmount_Value", "standAmount_Unit", 4],
            [qsTr("Standard MW"), 2, "standMolecularWeight", "standMolecularWeight_Unit", 3],
            [qsTr("Standard Purity"), 2, "standardPurity", "standardPurity_Unit", 1],
            [qsTr("Standard Conc."), 2, "standConcentration", "standConcentration_Unit", 4],
            [qsTr("Titrant MW"), 2, "titrantMolecularWeight", "titrantMolecularWeight_Unit", 3],
            [qsTr("Titrant Predose"), 2, "preDoseTitrantVolume", "preDoseTitrantVolume_Unit", 3],
            [qsTr("Titrant Max Vol"), 2, "maxTotalVolume", "maxTotalVolume_Unit", 3],
            [qsTr("Stdz Control"), 2, "standProcessControl", ""],
            [qsTr("DE"), 2, "deltaE", "deltaE_Unit"],
            [qsTr("DVmin"), 2, "deltaVmin", "deltaVmin_Unit"],
            [qsTr("DVmax"), 2, "deltaVmax", "deltaVmax_Unit"],
            [qsTr("dE/dt"), 2, "stablityCriteria", "dEdT_Unit"],
            [qsTr("tmin"), 2, "tMin", "tMin_Unit"],
            [qsTr("tmax"), 2, "tMax", "tMax_Unit"],
            [qsTr("Threshold"), 2, "threshold", "threshold_Unit"],
            [qsTr("Stdz Pre-stir"), 2, "preStirDuration", "preStirDuration_Unit"],
            [qsTr("Stdz Stir Speed"), 2, "stirSpeed", ""],
            [qsTr("Titration Tech."), 3, "titrationTechnique", ""],
            [qsTr("Titration EP#"), 3, "noOfEndPoints", ""],
            [qsTr("Titration EP 1"), 3, "endPointValues", "endPointValues_unit", 7],
            [qsTr("Titration EP 2"), 3, "endPointValues_Second", "endPointValues_unit", 7],
            [qsTr("Titration EP 3"), 3, "endPointValues_Third", "endPointValues_unit", 7],
            [qsTr("Titrate Display"), 3, "displayUnits", ""],
            [qsTr("Titration Type"), 3, "titrationType", ""],
            [qsTr("Blank Required"), 3, "blankRequired", ""],
            [qsTr("Blank Value"), 6, "blankRequiredValue", "blank_Unit"],
            [qsTr("Blank In Date"), 6, "mcreatedAtText", ""],
            [qsTr("Blank In Time"), 6, "mcreatedAtTimeText", ""],
            [qsTr("Titration Units"), 3, "resultUnits", ""],
            [qsTr("Reaction Ratio"), 3, "reactionRatio", "", 3],
            [qsTr("Rgnt Rxn Ratio"), 3, "reagentReactionRatio", "", 3],
            [qsTr("Ttrnt Rxn Ratio"), 3, "titrantReactionRatio", "", 3],
            [qsTr("Reagent Amount"), 3, "reagentAmount", ""],
            [qsTr("Reagent Amount Value"), 3, "reagentAmountValue", "reagentAmount_unit", 4],
            [qsTr("Reagent MW"), 3, "reagentMolecularWeight", "reagentMolecularWeight_unit", 3],
            [qsTr("Reagent Purity"), 3, "reagentPurity", "reagentPurity_unit", 1],
            [qsTr("Reagent Weight"), 3, "reagentWeight", "reagentWeight_unit", 3],
            [qsTr("Reagent Volume"), 3, "reagentVolume", "reagentVolume_unit", 3],
            [qsTr("Reagent Conc."), 3, "reagentConcentration", "reagentConcentration_unit", 4],
            [qsTr("Sample Amount"), 3, "sampleAmount", ""],
            [qsTr("Sample Amount Value"), 3, "sampleAmountValue", "sampleAmountValue_unit", 4],
            [qsTr("Sample MW"), 3, "sampleMolecularWeight", "sampleMolecularWeight_unit", 4],
            [qsTr("Sample Density"), 3, "sampleDensity", "sampleDensity_unit", 3],
            [qsTr("Total Sol. Vol."), 3, "totalSolutionVolume", "totalSolutionVolume_unit", 3],
            [qsTr("Titrate Predose"), 3, "preDoseTitrantVolume", "preDoseTitrantVolume_unit", 3],
            [qsTr("Titrate Max Vol"), 3, "maxTotalTitrantVolume", "maxTotalTitrantVolume_unit", 3],
            [qsTr("Process Control"), 3, "titrationProcessControl", ""],
            [qsTr("DE"), 3, "deltaE", "deltaE_Unit"],
            [qsTr("DVmin"), 3, "deltaVmin", "deltaVmin_Unit"],
            [qsTr("DVmax"), 3, "deltaVmax", "deltaVmax_Unit"],
            [qsTr("dE/dt"), 3, "stablityCriteria", "dEdT_Unit"],
            [qsTr("tmin"), 3, "tMin", "tMin_Unit"],
            [qsTr("tmax"), 3, "tMax", "tMax_Unit"],
            [qsTr("Titrate Threshold"), 3, "threshold", "threshold_Unit"],
            [qsTr("Titrate Prestir"), 3, "preStirDuration", "preStirDuration_unit"],
            [qsTr("Constant Increment"), 3, "mkaProcessControlConstant", "constantIncrement_unit"],
            [qsTr("Measurement Stability"), 3, "mkaProcessControlMeasurement", "measurementstability_unit"],
            [qsTr("Tmin"), 3, "tMin", "tMin_Unit"],
            [qsTr("Tmax"), 3, "tMax", "tMax_Unit"],
            [qsTr("dVmin"), 3, "deltaVmin", "deltaVmin_Unit"],
            [qsTr("dVmax"), 3, "deltaVmax", "deltaVmax_Unit"],
            [qsTr("Precision Level"), 3, "mkaProcessControlPrecision", "precision_unit"],
            [qsTr("Titration Stir"), 3, "stirSpeed", ""],
            [qsTr("Sample ID"), 3, "sampleID", ""]
        ]
    }

    function getMethodTextObject() {
        var rows = _rows()
        var text = {}
        for (var i = 0; i < rows.length; ++i) {
            var r = rows[i]
            var entry = {}
            // Members in ascending order of their names.
            if (r.length > 4)
                entry.digit = r[4]
            entry.heading = r[0]
            entry.index = r[1]
            if (r.length > 3)
                entry.unitValue = r[3]
            entry.value = r[2]
            text[String(i + 1)] = entry
        }
        return JSON.stringify(text)
    }

    function myQmlFunction(msg) {
        return JSON.stringify(msg)
    }
}
