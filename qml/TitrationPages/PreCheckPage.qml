import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Background"
import "../Buttons"

// The last page before a titration run, in its three variants: "screen" (the titration stack's
// pre-check), "dynamic" (the pre-check step of the titration process, whose process is already
// loaded) and "method" (the pre-check of a method opened from the method library). Its start
// button asks for what the method leaves to the run (sample identifier, reagent weight, sample
// amount) and then hands the run to the run screen.
MainContentBackground {
    id: mainContentBackground
    objectName: "Titration Pre-Check"
    color: colors.azureColor
    header3Text: (electrodeKind === "Redox" ? qsTr("Redox Titration | Pre-Check")
                  : electrodeKind === "ISE-MKA" ? qsTr("MKA Titration | Pre-Check")
                  : electrodeKind === "pH" ? qsTr("pH Titration | Pre-Check")
                  : qsTr("ISE Titration | Pre-Check")) + ls.translatedText

    property string variant: "screen"
    // The electrode type the header and the start button were last set for.
    property string electrodeKind: "pH"
    readonly property bool isDynamic: variant === "dynamic"
    readonly property bool isMethod: variant === "method"

    property alias runTitrationButton: runTitrationButton
    property alias runBlankButton: runBlankButton
    property alias standardizeButton: standardizeButton
    property alias calibrateButton: calibrateButton
    property alias instruction: text2

    function changeHeaderButtonText() {
        electrodeKind = electrode.electrodeType
        if (isMethod) {
            var allowed = setStartTitrationButtonVisiblity()
            runTitrationButton.visible = allowed
            runTitrationButton.enabled = allowed
        }
    }

    function blankButtonShown() {
        if (electrode.electrodeType === "ISE-MKA")
            return titration.blankRequired === "Determine"
        return (titration.titrationType == "Direct Titration" && titration.blankRequired == "Variable")
                || (titration.titrationType == "Back Titration" && titration.reagentAmount == "Back Blank Titration")
    }

    function backBlankMissing() {
        return titration.titrationType == "Back Titration" && titration.reagentAmount == "Back Blank Titration"
                && titration.blankConcentration == 0
    }

    // Starts the run: inside the titration process the run screen is shown; elsewhere the
    // titration process is loaded, which shows it.
    function startRun() {
        if (isDynamic)
            showFullscreenOn(startTitrationFullscreen)
        else
            dynamicLoader.loadTitration()
    }

    // The per-run inputs the method declares, in the order identifier, reagent weight, sample
    // amount; each prompt opens the next and the last starts the run.
    function askOrStart() {
        if (titration.sampleIDValue != (variant === "screen" ? "" : " ") && titration.sampleID != "Manual"
                && titration.sampleAmount != "Variable Weight" && titration.sampleAmount != "Variable Volume"
                && titration.reagentWeightType != "Variable Weight") {
            startRun()
            return
        }
        if (variant === "screen")
            variableSampleAmountPopup.errorMessageVisibility = false
        if (titration.sampleID === "Manual") {
            manualSampleIdPopup.errorMessageVisibility = false
            showPopup(manualSampleIdPopup)
        } else if (titration.reagentWeightType === "Variable Weight") {
            showPopup(variablereagentweightPopup)
            variablereagentweightPopup.state = ""
        } else if (titration.sampleAmount === "Variable Weight" || titration.sampleAmount === "Variable Volume") {
            if (!isMethod)
                variableSampleAmountPopup.textInputLastValue = titration.sampleAmountValue
            variableSampleAmountPopup.cycleNo = 0
            variableSampleAmountPopup.isNewProcess = !isDynamic
            showPopup(variableSampleAmountPopup)
            variableSampleAmountPopup.state = titration.sampleAmount === "Variable Volume" ? "volume" : ""
        } else {
            startRun()
        }
    }

    // The method pre-check, once the titrant's concentration is settled.
    function continueMethodStart() {
        dm.deviceMode = "Titration"
        titration05.setCycleModelValue()
        console.log("Method pre-check: titration starts")
        dm.blankTitrationMode = false
        if (titration.blankRequired != "Fixed" && titration.blankRequired != "Manual Entry")
            titration.blankRequiredValue = 0
        mainWindow.fromHomeStack = false
        askOrStart()
    }

    // The titrant was never standardised since its setup changed: the user is asked; only
    // "No" makes the run use (and store) the titrant's nominal concentration. The hand-entered
    // concentration and its unit stay as they are, for a later switch to Manual Entry.
    function useNominalConcentration() {
        titrant.useNominalConcentration(electrode.electrodeType)
        console.log("Titrant concentration (nominal): " + titrant.titrantConcentrationValue)
        continueMethodStart()
    }

    function startClicked() {
        if (isMethod) {
            dm.getStandardizedFetch(method.id)
            if (titrant.concInputMode != "Manual Entry" && dm.isStandardizedVal == false) {
                titration13.declineAction = useNominalConcentration
                showPopup(titration13)
                return
            }
            continueMethodStart()
            return
        }
        if (backBlankMissing())
            return
        dm.blankTitrationMode = false
        dm.deviceMode = "Titration"
        askOrStart()
    }

    function runBlankClicked() {
        dm.blankTitrationMode = true
        if (titration.titrationType == "Back Titration") {
            dm.titrationModel.titrationType = "Back Blank"
        } else {
            titration.blankRequiredValue = 9999
            dm.titrationModel.titrationType = "Direct Blank"
        }
        startRun()
    }

    function standardizeClicked() {
        if (isMethod) {
            dm.deviceMode = "Standardization"
            titration05.setCycleModelValue()
            dm.blankTitrationMode = false
        } else {
            dm.blankTitrationMode = false
            dm.deviceMode = "Standardization"
        }
        dynamicLoader.loadTitrantStandardization()
    }

    function calibrateClicked() {
        if (isMethod)
            method.calibratedElectrodeName = method.electrodeSetupModel.electrodeName
        dm.deviceMode = "Calibration"
        dm.isCalibrationFromMeasurement = false
        dm.initiateCalibrationModelFromTitration()
        dynamicLoader.loadElectrodeCalibration()
        mc.qmlStartCalibration()
    }

    Text {
        id: text2
        objectName: "instruction"
        x: isDynamic ? 35 : 65
        y: isDynamic ? 168 : 140
        width: isDynamic ? 480 : 420
        height: isDynamic ? 164 : 148
        text: (isDynamic ? qsTr("Make sure the electrode is in your\n sample solution before pressing\n the start titration button below.")
                         : isMethod ? qsTr("Make sure your electrode is in your sample solution before pressing the start titration button below.")
                                    : qsTr("Make sure the electrode is in your sample solution before pressing the start titration button below."))
              + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
        font.pixelSize: 31
        font.family: robotoRegular.name
        color: colors.arsenicColor
    }

    PopupAlternateButton {
        id: runBlankButton
        objectName: "runBlankButton"
        x: isDynamic ? 38 : 32
        y: isDynamic ? parent.height - 20 - height
                     : isMethod ? calibrateButton.y - 12 - height : parent.height - 95 - height
        width: isDynamic ? 210 : 220
        height: 60
        text: qsTr("Run a Blank") + ls.translatedText
        backgroundColor: isMethod ? ((titration.blankRequired == "Variable" || titration.reagentAmount == "Back Blank Titration")
                                     ? colors.summerSkyColor : colors.suvaGreyColor)
                                  : colors.suvaGreyColor
        visible: blankButtonShown()
        onVisibleChanged: if (visible) backgroundColor = colors.summerSkyColor
        Component.onCompleted: if (visible) backgroundColor = colors.summerSkyColor
        onClicked: runBlankClicked()
    }

    PopupAlternateButton {
        id: calibrateButton
        objectName: "calibrateButton"
        x: 32
        y: parent.height - 20 - height
        width: 220
        height: 60
        text: qsTr("Calibrate") + ls.translatedText
        visible: !isDynamic && titration.displayUnits != "mV" && (isMethod || titration15.isFromRepeatButton == true)
        onClicked: calibrateClicked()
        Image {
            x: 26; y: 6; width: 15; height: 48
            source: paths.sensorImage
        }
    }

    PopupAlternateButton {
        id: standardizeButton
        objectName: "standardizeButton"
        x: (isMethod ? runBlankButton.x + runBlankButton.width : calibrateButton.x + calibrateButton.width) + 12
        y: isMethod ? runTitrationButton.y - 13 - height : parent.height - 95 - height
        width: 220
        height: 60
        text: qsTr("Standardize") + ls.translatedText
        visible: !isDynamic && method.titrantSetupModel.concInputMode != "Manual Entry"
                 && (isMethod || titration15.isFromRepeatButton != false)
        onClicked: standardizeClicked()
        Image {
            x: 22; y: 15; width: 16; height: 31
            source: paths.iconTitrant
        }
    }

    Button {
        id: runTitrationButton
        objectName: "runTitrationButton"
        x: isMethod ? calibrateButton.x + calibrateButton.width + 12 : runBlankButton.x + runBlankButton.width + 12
        y: parent.height - (isMethod ? 19 : 20) - height
        width: isDynamic ? 210 : 220
        height: 60
        text: (mainContentBackground.electrodeKind === "ISE-MKA" ? qsTr("Start MKA") : qsTr("Start Titration")) + ls.translatedText
        visible: setStartTitrationButtonVisiblity()
        enabled: setStartTitrationButtonVisiblity()
        property color fillColor: isDynamic
                                  ? ((titration.blankRequired != "Variable" || titration.reagentAmount == "Back Blank Titration")
                                     ? colors.summerSkyColor : colors.suvaGreyColor)
                                  : ((titration.blankRequired == "Variable" || titration.reagentAmount == "Back Blank Titration")
                                     ? colors.suvaGreyColor : colors.summerSkyColor)
        style: ButtonStyle {
            background: Rectangle {
                radius: 10
                color: runTitrationButton.fillColor
            }
            label: Text {
                text: runTitrationButton.text
                renderType: Text.NativeRendering
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.whiteColor
            }
        }
        onClicked: startClicked()
    }
}
