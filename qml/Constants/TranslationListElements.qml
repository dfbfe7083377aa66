import QtQuick 2.0

// The option texts of the method settings as list models, handed out by number. The texts are
// translated in the language in force when the lists are made; a later switch leaves them.
Item {
    ListModel {
        id: concInputModeModel
        ListElement { element: qsTr("Manual Entry") }
        ListElement { element: qsTr("Standardization") }
    }
    ListModel {
        id: standardizationTechniqueModel
        ListElement { element: qsTr("Equivalence Pt.") }
        ListElement { element: qsTr("Preset End Pt.") }
    }
    ListModel {
        id: standardAmountModel
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
        ListElement { element: qsTr("Fixed Volume") }
        ListElement { element: qsTr("Variable Volume") }
    }
    ListModel {
        id: standardProcessControlModel
        ListElement { element: qsTr("Routine") }
        ListElement { element: qsTr("Quick") }
        ListElement { element: qsTr("Careful") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: stirSpeedModel
        ListElement { element: qsTr("Very Slow") }
        ListElement { element: qsTr("Slow") }
        ListElement { element: qsTr("Medium") }
        ListElement { element: qsTr("Fast") }
        ListElement { element: qsTr("Very Fast") }
        ListElement { element: qsTr("No Stirring") }
    }
    ListModel {
        id: titrationTypeModel
        ListElement { element: qsTr("Direct Titration") }
        ListElement { element: qsTr("Back Titration") }
    }
    ListModel {
        id: blankRequiredModel
        ListElement { element: qsTr("No") }
        ListElement { element: qsTr("Fixed") }
        ListElement { element: qsTr("Variable") }
    }
    ListModel {
        id: sampleAmountModel
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
        ListElement { element: qsTr("Fixed Volume") }
        ListElement { element: qsTr("Variable Volume") }
    }
    ListModel {
        id: titrationProcessControlModel
        ListElement { element: qsTr("Routine") }
        ListElement { element: qsTr("Quick") }
        ListElement { element: qsTr("Careful") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: reagentAmountModel
        ListElement { element: qsTr("Manual Calc.") }
        ListElement { element: qsTr("Manual Volume") }
        ListElement { element: qsTr("Manual Weight") }
        ListElement { element: qsTr("Back Blank Titration") }
    }
    ListModel {
        id: sampleIdModel
        ListElement { element: qsTr("None") }
        ListElement { element: qsTr("Auto-Incremental") }
        ListElement { element: qsTr("Manual") }
    }
    ListModel {
        id: resultUnitsModel
        ListElement { element: "M" }
        ListElement { element: "mM" }
        ListElement { element: "mg/100mL" }
        ListElement { element: "mg/L" }
        ListElement { element: "g/100mL" }
        ListElement { element: "g/L" }
        ListElement { element: "ppm" }
        ListElement { element: "ppb" }
        ListElement { element: "oz/gal" }
        ListElement { element: "% w/v" }
        ListElement { element: "mol/kg" }
        ListElement { element: "mmol/kg" }
        ListElement { element: "mmol/g" }
        ListElement { element: "mg/100g" }
        ListElement { element: "mg/g" }
        ListElement { element: "mg/kg" }
        ListElement { element: "g/100g" }
        ListElement { element: "g/kg" }
        ListElement { element: qsTr("ppm by weight") }
        ListElement { element: "% w/w" }
        ListElement { element: "TAN" }
        ListElement { element: "TBN" }
        ListElement { element: qsTr("Consumption mmol") }
        ListElement { element: qsTr("F*Consumption mmol") }
    }
    ListModel {
        id: reagentWeightModel
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
    }
    ListModel {
        id: iseTypeModel
        ListElement { element: qsTr("Ammonia (NH3)") }
        ListElement { element: qsTr("Ammonium (NH4+)") }
        ListElement { element: qsTr("Bromide (Br-)") }
        ListElement { element: qsTr("Cadmium (Cd+2)") }
        ListElement { element: qsTr("Calcium (Ca+2)") }
        ListElement { element: qsTr("Carbon Dioxide (CO2)") }
        ListElement { element: qsTr("Chloride (Cl-)") }
        ListElement { element: qsTr("Chlorine (Cl2)") }
        ListElement { element: qsTr("Copper (Cu+2)") }
        ListElement { element: qsTr("Cyanide (CN-)") }
        ListElement { element: qsTr("Fluoride (F-)") }
        ListElement { element: qsTr("Fluoroborate (BF4-)") }
        ListElement { element: qsTr("Iodide (I-)") }
        ListElement { element: qsTr("Lead (Pb+2)") }
        ListElement { element: qsTr("Nitrate (NO3-)") }
        ListElement { element: qsTr("Potassium (K+)") }
        ListElement { element: qsTr("Silver (Ag+)") }
        ListElement { element: qsTr("Sodium (Na+)") }
        ListElement { element: qsTr("Sulfide (S-2)") }
        ListElement { element: qsTr("Surfactant") }
        ListElement { element: qsTr("Thiocyanate (SCN-)") }
        ListElement { element: qsTr("Monovalent Anion (X-)") }
        ListElement { element: qsTr("Monovalent Cation (X+)") }
        ListElement { element: qsTr("Divalent Anion (X-2)") }
        ListElement { element: qsTr("Divalent Cation (X+2)") }
    }
    ListModel {
        id: directMeasureUnitsModel
        ListElement { element: "ppm" }
        ListElement { element: "Molar" }
        ListElement { element: "mg/L" }
        ListElement { element: "%" }
        ListElement { element: "ppb" }
        ListElement { element: qsTr("None") }
    }
    ListModel {
        id: titrantNameModel
        ListElement { element: qsTr("Ammonia (NH3)") }
        ListElement { element: qsTr("Calcium (Ca+2)") }
        ListElement { element: qsTr("Carbon Dioxide (CO2)") }
        ListElement { element: qsTr("Chloride (Cl-)") }
        ListElement { element: qsTr("Fluoride (F-)") }
        ListElement { element: qsTr("Iodide (I-)") }
        ListElement { element: qsTr("Nitrate (NO3-)") }
        ListElement { element: qsTr("Potassium (K+)") }
        ListElement { element: qsTr("Sodium (Na+)") }
        ListElement { element: qsTr("Sodium Chloride (NaCl)") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: resultUnitsModelTwo
        ListElement { element: "M" }
        ListElement { element: "mM" }
        ListElement { element: "mg/100mL" }
        ListElement { element: "mg/L" }
        ListElement { element: "g/100mL" }
        ListElement { element: "g/L" }
        ListElement { element: "ppm" }
        ListElement { element: "ppb" }
        ListElement { element: "oz/gal" }
        ListElement { element: "% w/v" }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: sampleAmountModelTwo
        ListElement { element: qsTr("Fixed Volume") }
        ListElement { element: qsTr("Variable Volume") }
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
    }
    ListModel {
        id: mkaProcessControlModel
        ListElement { element: qsTr("Routine") }
        ListElement { element: qsTr("Quick") }
        ListElement { element: qsTr("Careful") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: titrantNameModelTwo
        ListElement { element: "NaOH" }
        ListElement { element: "HCl" }
        ListElement { element: "H2SO4" }
        ListElement { element: "AgNO3" }
        ListElement { element: "EDTA" }
        ListElement { element: "HClO4" }
        ListElement { element: "I2" }
        ListElement { element: "KIO3" }
        ListElement { element: "KOH" }
        ListElement { element: "Na2S2O3" }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: standardNameModel
        ListElement { element: "AgNO3" }
        ListElement { element: "Ascorbic Acid" }
        ListElement { element: "KCl" }
        ListElement { element: "KH(IO3)2" }
        ListElement { element: "KHP" }
        ListElement { element: "KIO3" }
        ListElement { element: "Na2S2O3" }
        ListElement { element: "NaCl" }
        ListElement { element: "THAM" }
        ListElement { element: qsTr("User Defined") }
    }

    function allModels() {
        return [concInputModeModel, standardizationTechniqueModel, standardAmountModel, standardProcessControlModel, stirSpeedModel, titrationTypeModel, blankRequiredModel, sampleAmountModel, titrationProcessControlModel, reagentAmountModel, sampleIdModel, resultUnitsModel, reagentWeightModel, iseTypeModel, directMeasureUnitsModel, titrantNameModel, resultUnitsModelTwo, sampleAmountModelTwo, mkaProcessControlModel, titrantNameModelTwo, standardNameModel]
    }

    // The texts stay in the language of the moment the lists were made.
    Component.onCompleted: {
        var models = allModels()
        for (var m = 0; m < models.length; ++m) {
            for (var i = 0; i < models[m].count; ++i)
                models[m].setProperty(i, "element", String(models[m].get(i).element))
        }
    }

    function setModel(modelIndex) {
        var models = allModels()
        for (var i = 0; i < models.length; ++i) {
            if (modelIndex === i)
                return models[i]
        }
        return undefined
    }
}
