import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The popups of the popup frame, each hidden until shown (the main window's showPopup), and the
// routing only they use.
Rectangle {
    width: 640
    height: 480
    color: "transparent"

    PageSlot {
        name: "titration07"
        source: "../TitrationPages/Titration07.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration08"
        source: "../TitrationPages/Titration08.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration23"
        source: "../TitrationPages/Titration23.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration25"
        source: "../TitrationPages/Titration25.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration26"
        source: "../TitrationPages/Titration26.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration28"
        source: "../TitrationPages/Titration28.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "passwordVerificationPopUp"
        source: "../TitrationPages/PasswordVerificationPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationvalidationPopup"
        source: "../TitrationPages/TitrationValidationPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration10"
        source: "../TitrationPages/Titration10.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration12"
        source: "../TitrationPages/Titration12.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "calibrationSuccessPopop"
        source: "../MeterPages/CalibrationSuccessPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration13"
        source: "../TitrationPages/Titration13.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration15"
        source: "../TitrationPages/Titration15.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "variableSampleAmountPopup"
        source: "../TitrationPages/VariableSampleAmountPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "manualSampleIdPopup"
        source: "../TitrationPages/ManualSampleIdPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "variableStandardAmountPopup"
        source: "../TitrationPages/VariableStandardAmountPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "variablereagentweightPopup"
        source: "../TitrationPages/VariableReagentWeightPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration30"
        source: "../TitrationPages/Titration30.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "exportLogScreen"
        source: "../TitrationPages/ExportLogScreen.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "exportSummaryScreen"
        source: "../TitrationPages/ExportSummaryScreen.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "exportDateRange"
        source: "../TitrationPages/ExportDateRange.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "exportinProgressPopUp"
        source: "../TitrationPages/ExportinProgressPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "exportCompletePopUp"
        source: "../TitrationPages/ExportCompletePopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "printLogScreen"
        source: "../TitrationPages/PrintLogScreen.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "selectExportMethodsPopup"
        source: "../TitrationPages/SelectExportMethodsPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "installMethodsPopUp"
        source: "../TitrationPages/InstallMethodsPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "usbDetectionPopUp"
        source: "../TitrationPages/USBDetectionPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "installProgressPopUp"
        source: "../TitrationPages/InstallProgressPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "installationCompletePopUp"
        source: "../TitrationPages/InstallationCompletePopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "exportImportErrorPopUp"
        source: "../TitrationPages/ExportImportErrorPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "deleteConfirmPopUp"
        source: "../LogPages/DeleteLogConfirmPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "softwareProgressPopUp"
        source: "../Popup/FPopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "notificationPopUp"
        source: "../Popup/NotificationPopUp.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "softwareUpdatePopup"
        source: "../Popup/SWUpdatePopup.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "processDestroyConfirmationPopup"
        source: "../Popup/ProcessDestroyConfirmation.qml"
        properties: ({ "visible": false })
        onMade: {
            page.goneBack.connect(hidePopup)
            page.cancelled.connect(_processCancelled)
        }
    }

    // The process the confirmation popup was asked to cancel ends.
    function _processCancelled() {
        hidePopup()
        if (processIndex === 0) {
            if (currentDynamicContent && currentDynamicContent.skipSetup === true)
                currentStack.pop(currentStack === titrationStack ? pages.titrationPreCheck : pages.methodPrecheck)
            hideFullscreen()
        } else if (processIndex === 1) {
            hideFullscreen()
        } else if (processIndex === 2) {
            pages.sideBar.resetAndSwitchStack()
        }
    }
}
