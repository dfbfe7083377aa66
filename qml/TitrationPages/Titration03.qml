import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The start of a new method: the three set-up steps, and "Start Setup", which opens the
// electrode set-up page and then turns the current method into a fresh, unsaved one under the
// reserved identifier, its set-up pages' rows made anew before the electrode page takes a tap.
MainContentBackground {
    id: page
    objectName: "New Titration Setup Process"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("New Titration Setup Process") + ls.translatedText

    property alias nextButton: nextButton
    readonly property int newMethodId: 99999

    function loadMethodValues() {
        setup.currentMethodId = newMethodId
        method.id = setup.currentMethodId
        method.newTitration()
        method.isNewTitrationProcessStarted = true
        dm.reInitializeMethodModel(newMethodId)
        method.blankConcentration = 0
        titration04.reIntializeUI()
        titration04.loadModelData()
        titration05.reInitializeUI()
        titration06.reInitializeUI()
        titrantSetupMka.reInitializeUI()
        titrationSetupMka.reInitializeUI()
        electrodeCalibrationProcessStack.resetmeasureByElectrodeType()
        titration.reagentWeightType = ""
    }

    Label {
        id: stepLabel
        x: 59
        anchors.bottom: label2.top
        anchors.bottomMargin: 38
        width: 432
        font.pixelSize: 31
        color: colors.arsenicColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Lines break between words, never inside one ("h|at" in German).
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        fontSizeMode: Text.VerticalFit
        text: qsTr("There are 3 steps to setting up a titration") + ls.translatedText + ":"
    }

    Label {
        id: label1
        x: 90; y: 254; width: 27; height: 32
        font.bold: true
        font.pixelSize: 43
        color: colors.spindleColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        text: "1"
    }
    Label {
        id: label2
        x: 262; y: 254; width: 26; height: 32
        font.bold: true
        font.pixelSize: 43
        color: colors.spindleColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        text: "2"
    }
    Label {
        id: label5
        x: 429; y: 254; width: 27; height: 32
        font.bold: true
        font.pixelSize: 43
        color: colors.spindleColor
        horizontalAlignment: Text.AlignHCenter
        text: "3"
    }

    Rectangle {
        id: rectangle01
        x: 30; y: 300; width: 146; height: 48
        color: colors.azureColor
        Image { x: 0; y: 0; width: 24; height: 45; source: paths.electrodeLarge; fillMode: Image.PreserveAspectCrop }
        FitText {
            // two lines of 21 px take 52 px
            x: 32; y: -3; width: 114; height: 52
            text: qsTr("Setup Electrode") + ls.translatedText
            fullPixelSize: 21
            color: colors.arsenicColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }
    Rectangle {
        id: rectangle2
        x: 202; y: 300; width: 146; height: 48
        color: colors.azureColor
        Image { x: 0; y: 0; width: 27; height: 45; source: paths.titrantLarge; fillMode: Image.PreserveAspectCrop }
        FitText {
            x: 35; y: -3; width: 111; height: 52
            text: qsTr("Setup Titrant") + ls.translatedText
            fullPixelSize: 21
            color: colors.arsenicColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }
    Rectangle {
        id: rectangle3
        x: 364; y: 300; width: 156; height: 48
        color: colors.azureColor
        Image { x: 0; y: 0; width: 46; height: 45; source: paths.largeTitration; fillMode: Image.PreserveAspectCrop }
        FitText {
            x: 54; y: -2; width: 100; height: 52
            text: qsTr("Setup Titration") + ls.translatedText
            fullPixelSize: 21
            color: colors.arsenicColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }
    }

    InteriorSettingsBlueButton {
        id: nextButton
        x: 165
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Start Setup") + ls.translatedText
        onClicked: {
            titrationStack.push(titration04)
            page.loadMethodValues()
        }
    }
}
