import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/ClockTime.js" as ClockTime
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The home screen: the state of the current method (last titration, last pH calibration, last
// standardisation) and the ways on: a new method, repeating the last titration, a saved method,
// or the three processes of a method begun here and not yet named.
MainContentBackground {
    id: page
    objectName: "Home"
    width: 550
    clip: true
    header3Text: ""

    property alias setupNewTitrationButton: setupNewTitrationButton
    property alias startNewTitrationButton: startNewTitrationButton
    property alias repeatLastTitrationButton: repeatLastTitrationButton
    property alias usedSavedTitrationButton: usedSavedTitrationButton
    property alias savedTitrationFrame: savedTitrationFrame
    property alias electrodeRectangle: electrodeRectangle
    property alias titrantRectangle: titrantRectangle
    property alias titrationRectangle: titrationRectangle
    property alias calibratedLabel: calibratedLabel
    property alias lastTitrationNameLabel: lastTitrationNameLabel
    property alias standSolutionNameLabel: standSolutionNameLabel
    property alias dbTimer: dbTimer

    // The method objects of the back end, once they are there.
    readonly property bool hasMethod: typeof method !== "undefined" && typeof electrode !== "undefined"
                                      && typeof titrant !== "undefined" && typeof titration !== "undefined"
    readonly property string lastTitration: hasMethod && method.lastTitration ? method.lastTitration : ""
    readonly property string lastStandardization: hasMethod && method.lastStandardization ? method.lastStandardization : ""
    readonly property bool setupChanged: hasMethod && (electrode.isElectrodeChanged === true
                                                       || titrant.isTitrantChanged === true
                                                       || titration.isTitrationChanged === true)
    readonly property int methodCount: dm.methodCount !== undefined ? dm.methodCount : 0

    // The last pH calibration's average slope as the back end put it (shown in the language of now).
    property var avgSlope: undefined

    function stampText(stamp) {
        var date = displayValues.formatTime_Date(stamp)
        return displayValues.formatTime(date) + " | " + displayValues.formatDate(date)
    }

    function updateUI() {
        if (hasMethod) {
            console.log("Home :: isChangeFromHome " + method.isChangeFromHome)
            console.log("Home :: last titration " + method.lastTitration)
            console.log("Home :: method name " + method.methodName)
        }
        var calVisible = false
        if (typeof dm.getLastCalibrationTimeForTitration === "function") {
            dm.getLastCalibrationTimeForTitration()
            var t = dm.LastTitrationCalibrationTime
            calibratedDateLabel.text = displayValues.formatTime(t) + " | " + displayValues.formatDate(t)
            avgSlope = dm.LastTitrationCalAvg
            calVisible = dm.LastTitrationCalVisible === true
        }
        calibratedLabel.visible = calVisible
        calibratedDateLabel.visible = calVisible
        calibrateAvgSlopeLabel.visible = calVisible

        if (methodCount > 0 || lastTitration !== "" || lastStandardization !== "") {
            setupNewTitrationButton.visible = false
            savedTitrationFrame.visible = true
            var unnamed = hasMethod && method.isChangeFromHome === true && method.methodName === ""
            electrodeRectangle.visible = unnamed
            titrantRectangle.visible = unnamed
            titrationRectangle.visible = unnamed
            usedSavedTitrationButton.visible = methodCount > 0
            if (lastTitration !== "") {
                usedSavedTitrationButton.y = 100
                startNewTitrationButton.y = methodCount > 0 ? 190 : 105
            } else {
                usedSavedTitrationButton.y = 50
                startNewTitrationButton.y = 140
            }
        } else {
            startNewTitrationButton.y = 140
            usedSavedTitrationButton.y = 50
            setupNewTitrationButton.visible = true
            savedTitrationFrame.visible = false
        }
    }

    function displayTitrantUserDefined() {
        var t = method.titrantSetupModel
        return t.titrantName === "User Defined" ? t.titrantName_userDefined : t.titrantName
    }

    function setValues() {
        electrode.setElectrodeSetupValues()
        titrant.setTitrantSetupValues(electrode.electrodeType, false)
        titration.setTitrationSetupValues(electrode.electrodeType)
        dbTimer.stop()
    }

    function activateBackButton() {
        sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Active.png"
    }

    function startNewMethod() {
        titrationStack.push(titration03)
    }

    Image {
        x: -90
        y: 0
        width: 640
        height: 480
        source: paths.homeBackground
    }

    MenuButton {
        id: setupNewTitrationButton
        x: 94
        y: 196
        width: 362
        height: 100
        text: qsTr("Start a New Titration") + ls.translatedText
        onClicked: {
            page.startNewMethod()
            sideBar.switchIndicatorColor()
            page.activateBackButton()
        }
    }

    Rectangle {
        id: savedTitrationFrame
        x: 30
        y: 106
        width: 520
        height: 374
        radius: 10
        color: colors.transparentColor
        visible: false

        MenuButton {
            id: repeatLastTitrationButton
            x: 0
            y: 10
            width: 340
            height: 80
            visible: page.lastTitration !== ""
            text: (page.setupChanged ? qsTr("Run Titration") : qsTr("Repeat Last Titration")) + ls.translatedText
            onClicked: {
                titration05.setCycleModelValue()
                fromHomeStack = false
                titrationPreCheck.changeHeaderButtonText()
                titrationStack.push(titrationPreCheck)
                dbTimer.start()
                sideBar.switchIndicatorColor()
                titration15.isFromRepeatButton = true
                page.activateBackButton()
            }
        }

        MenuButton {
            id: usedSavedTitrationButton
            x: 0
            y: 50
            width: 340
            height: 80
            text: qsTr("Use a Saved Method") + ls.translatedText
            onClicked: {
                sideBar.methodsButton.accessiblePressAction()
                sideBar.popTo(methodStack, titration21)
            }
        }

        MenuButton {
            id: startNewTitrationButton
            x: 0
            y: 140
            width: 340
            height: 80
            text: qsTr("Start a New Titration") + ls.translatedText
            onClicked: {
                page.startNewMethod()
                titration15.isFromRepeatButton = false
                sideBar.switchIndicatorColor()
                page.activateBackButton()
            }
        }

        Rectangle {
            id: electrodeRectangle
            x: 0
            y: 294
            width: 140
            height: 60
            radius: 10
            color: colors.tangaroaColor
            visible: false
            Image { x: 10; y: 8; width: 15; height: 44; source: paths.sensorImage }
            FitText {
                x: 36; y: 0; width: 103; height: 60
                text: qsTr("Electrode") + ls.translatedText
                color: colors.whiteColor
                font.family: robotoRegular.name
                fullPixelSize: 21
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                anchors.fill: parent
                onClicked: dynamicLoader.loadElectrodeCalibrationWithSetup()
            }
        }

        Rectangle {
            id: titrantRectangle
            x: 152
            y: 294
            width: 140
            height: 60
            radius: 10
            color: colors.tangaroaColor
            visible: false
            Image { x: 10; y: 13; width: 18; height: 34; source: paths.iconTitrant }
            FitText {
                x: 42; y: 0; width: 98; height: 60
                text: qsTr("Titrant") + ls.translatedText
                color: colors.whiteColor
                font.family: robotoRegular.name
                fullPixelSize: 21
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                anchors.fill: parent
                onClicked: dynamicLoader.loadTitrantStandardizationWithSetup()
            }
        }

        Rectangle {
            id: titrationRectangle
            x: 304
            y: 294
            width: 140
            height: 60
            radius: 10
            color: colors.tangaroaColor
            visible: false
            Image { x: 0; y: 5; width: 50; height: 50; source: paths.icontitration }
            FitText {
                x: 50; y: 0; width: 90; height: 60
                text: qsTr("Titration") + ls.translatedText
                color: colors.whiteColor
                font.family: robotoRegular.name
                fullPixelSize: 21
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    isHomeTitrationButton = true
                    dynamicLoader.loadTitrationWithSetup()
                }
            }
        }

        Button {
            id: infoButton
            x: 450
            y: 312
            width: 50
            height: 50
            background: Rectangle { color: colors.transparentColor }
        }

        // Information column.
        Label {
            id: lastTitrationLabel
            x: 362; y: 12; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.zumthorColor
            font.family: robotoRegular.name
            wrapMode: Text.WrapAnywhere
            text: qsTr("Last Titration") + ls.translatedText + ":"
            visible: page.lastTitration.length > 1 && !page.setupChanged
        }
        Label {
            id: lastTitrationDateLabel
            x: 362; y: 38; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.zumthorColor
            font.family: robotoRegular.name
            visible: page.lastTitration !== "" && !page.setupChanged
            text: visible ? page.stampText(page.lastTitration) : ""
        }
        Label {
            id: lastTitrationNameLabel
            x: 362; y: 64; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.zumthorColor
            font.family: robotoRegular.name
            visible: lastTitrationDateLabel.visible
            text: visible ? method.methodName : ""
        }
        Label {
            id: lastTitrationConcLabel
            objectName: "lastTitrationResult"
            x: 362; y: 90; width: 144; height: 28
            font.pixelSize: 14
            // a long result (three end points, a long unit) takes two lines at a smaller size
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.zumthorColor
            font.family: robotoRegular.name
            visible: lastTitrationDateLabel.visible
            // a run without an end point says so, without a unit
            text: visible ? NumberFormat.storedResultText(method.titrationSetupModel.avgConc,
                                                          NumberFormat.shortUnit(method.titrationSetupModel.resultUnits)) + ls.translatedText : ""
        }
        Label {
            id: calibratedLabel
            x: 362; y: 120; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.bermudaGreyColor
            font.family: robotoLight.name
            text: qsTr("Calibrated") + ls.translatedText + ":"
            visible: false
        }
        Label {
            id: calibratedDateLabel
            x: 362; y: 145; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.bermudaGreyColor
            font.family: robotoLight.name
            text: " "
            visible: false
        }
        Label {
            id: calibrateAvgSlopeLabel
            objectName: "calibrateAvgSlopeLabel"
            x: 362; y: 175; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.bermudaGreyColor
            font.family: robotoLight.name
            text: avgSlope !== undefined ? ls.shown(avgSlope) + ls.translatedText : " "
            visible: false
        }
        Label {
            id: standardizedLabel
            x: 362; y: 210; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.deepbermudaGreyColor
            font.family: robotoLight.name
            text: qsTr("Standardized") + ls.translatedText + ":"
            visible: page.lastStandardization !== "" && page.hasMethod && titrant.isTitrantChanged !== true
        }
        Label {
            id: standardizedDateLabel
            x: 362; y: 236; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.bermudaGreyColor
            font.family: robotoLight.name
            visible: standardizedLabel.visible
            text: visible ? page.stampText(page.lastStandardization) : ""
        }
        Label {
            id: standSolutionNameLabel
            x: 362; y: 262; width: 144; height: 24
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: colors.bermudaGreyColor
            font.family: robotoLight.name
            visible: standardizedLabel.visible
            text: visible ? Number(method.titrantSetupModel.titrantConcentrationValue).toFixed(3) + " "
                            + NumberFormat.shortUnit(method.titrantSetupModel.resultUnits) + " | " + page.displayTitrantUserDefined() : ""
        }
    }

    HeaderLabel {
        id: headerLabel1
        x: 30; y: 26; width: 150; height: 24
        color: colors.whiteColor
        text: " "
    }

    HeaderLabel {
        id: headerLabel2
        objectName: "homeClockLabel"
        x: 30; y: 50; width: 112; height: 24
        color: colors.whiteColor
        text: ""
    }

    Image {
        id: usbImage
        x: 268; y: 10; width: 14; height: 30
        source: "../assets/Images/usb.png"
        visible: typeof rm !== "undefined" && rm.usbIsReady === true
    }

    InfoButton {
        id: infoButton1
        anchors.right: parent.right
        anchors.rightMargin: 26
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
    }

    // The three setups are stored once the pre-check page is on screen.
    Timer {
        id: dbTimer
        interval: 500
        repeat: false
        onTriggered: page.setValues()
    }

    Timer {
        id: headerTimer
        objectName: "homeHeaderTimer"
        interval: 1000
        repeat: true
        // Ticks only while the page is on screen: the label of a hidden page that changes still
        // has the window drawn.
        running: page.visible
        onTriggered: {
            // A keyboard not made yet is not up; asking for it by name would make it, before
            // the home page's first frame.
            var keyboard = pages.madePage("inputPanel")
            tipsClickReceiver.enabled = !(keyboard && keyboard.active)
            var now = ClockTime.now()
            headerLabel2.text = displayValues.formatTimeWithSeconds(now) + " | " + displayValues.formatDate(now)
            if (headerLabel1.text !== setup.instrumentName)
                headerLabel1.text = setup.instrumentName
        }
    }

    Component.onCompleted: updateUI()
}
