import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The pages of the processes (electrode calibration, titrant standardisation, titration): the
// process starter, the three process stacks and the set-up pages they show, with the value
// formatting and the option list those pages share. Declared in the main window before its
// stacks, the pages lie at the bottom of the window's items and go onto a stack when shown.
PageGroup {
    PageSlot {
        name: "dynamicLoader"
        source: "../CustomComponent/DynamicLoader.qml"
    }

    PageSlot {
        name: "displayValues"
        source: "../TitrationPages/DisplayValues.qml"
        properties: ({ "visible": false })
    }

    PageSlot {
        name: "multipleOptionsPage"
        source: "../CustomComponent/MultipleOptions.qml"
        properties: ({ "visible": false })
        onMade: {
            page.saveButtonPressed.connect(_optionSaved)
            page.optionSelected.connect(_optionEntered)
        }
    }
    PageSlot {
        name: "electrodeNamePage"
        source: "../TitrationPages/ElectrodeNamePopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "concentrationInputMode"
        source: "../TitrationPages/ConcentrationInputMode.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_01"
        source: "../TitrationPages/TitrantSetup_01.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_02"
        source: "../TitrationPages/TitrantSetup_02.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_04"
        source: "../TitrationPages/TitrantSetup_04.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_08"
        source: "../TitrationPages/TitrantSetup_08.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_10"
        source: "../TitrationPages/TitrantSetup_10.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_11"
        source: "../TitrationPages/TitrantSetup_11.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_12"
        source: "../TitrationPages/TitrantSetup_12.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_13"
        source: "../TitrationPages/TitrantSetup_13.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_14"
        source: "../TitrationPages/TitrantSetup_14.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_15"
        source: "../TitrationPages/TitrantSetup_15.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_16"
        source: "../TitrationPages/TitrantSetup_16.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_17"
        source: "../TitrationPages/TitrantSetup_17.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetup_19"
        source: "../TitrationPages/TitrantSetup_19.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantConcentration"
        source: "../TitrationPages/TitrantConcentration.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantMolecularWeight"
        source: "../TitrationPages/TitrantMolecularWeight.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup04"
        source: "../TitrationPages/TitrationSetup04.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup07"
        source: "../TitrationPages/TitrationSetup07.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup08"
        source: "../TitrationPages/TitrationSetup08.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup09"
        source: "../TitrationPages/TitrationSetup09.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup11"
        source: "../TitrationPages/TitrationSetup11.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup12"
        source: "../TitrationPages/TitrationSetup12.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup13"
        source: "../TitrationPages/TitrationSetup13.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup14"
        source: "../TitrationPages/TitrationSetup14.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup15"
        source: "../TitrationPages/TitrationSetup15.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup16"
        source: "../TitrationPages/TitrationSetup16.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup17"
        source: "../TitrationPages/TitrationSetup17.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup18"
        source: "../TitrationPages/TitrationSetup18.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup19"
        source: "../TitrationPages/TitrationSetup19.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup20"
        source: "../TitrationPages/TitrationSetup20.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup21"
        source: "../TitrationPages/TitrationSetup21.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup23"
        source: "../TitrationPages/TitrationSetup23.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetup25"
        source: "../TitrationPages/TitrationSetup25.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "userDefinedProcessControll"
        source: "../TitrationPages/UserDefinedProcessControll.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "userDefinedProcessControlDetail"
        source: "../TitrationPages/UserDefinedProcessControlDetail.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "precisionLevel"
        source: "../TitrationPages/PrecisionLevel.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "servingSize"
        source: "../TitrationPages/ServingSize.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "totalSolutionVolume"
        source: "../TitrationPages/TotalSolutionVolume.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "mkaProcessControl"
        source: "../TitrationPages/MKAProcessControl.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "mkaUserDefinedProcessControl"
        source: "../TitrationPages/MKAUserDefinedProcessControl.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "reportValuesPage"
        source: "../TitrationPages/AllTitrationReportValues.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "reportFormat"
        source: "../ReportPages/ReportFormat.qml"
        properties: ({ "visible": false })
    }

    PageSlot {
        name: "electrodeCalibrationProcessStack"
        source: "../MeterPages/ElectrodeCalibrationProcessStack.qml"
        properties: ({ "x": 90, "visible": false })
    }

    PageSlot {
        name: "titrantStandardizationProcessStack"
        source: "../TitrationPages/TitrantStandardizationProcessStack.qml"
        properties: ({ "x": 90, "visible": false })
    }

    PageSlot {
        name: "titrationProcessStack"
        source: "../TitrationPages/TitrationProcessStack.qml"
        properties: ({ "x": 90, "visible": false })
    }
}
