import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import Vantrel.Names 1.0

// The burette section: the burette size (stored as soon as it is picked), the installation
// date, the number of rinse cycles, how the dispense button doses, and the rinse and dispense
// buttons, both locked from the start of an action until the burette reports its end.
MainContentBackground {
    id: page
    objectName: "Burette"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Burette") + ls.translatedText

    // 0 idle, 1 running, 2 locked until the burette reports the end.
    property int rinseState: 0
    property int dispenseState: 0
    property alias buretteSizeButton: buretteSizeButton
    property alias installationButton: installationButton
    property alias dispenseButton: dispenseButton
    property alias rinseButton: rinseButton
    // The dose of the dispense button: a volume in mL ("2.50"), or "Continuous" (in English)
    // while the button doses as long as it is held.
    property string dispenseVolumeText: "Continuous"
    property alias installationDate: installationButton.detailText
    property alias buretteSizeModel: buretteSizeModel
    property alias debounceTimer: debounceTimer
    property alias refusalMessage: refusalMessage
    property alias rinseCyclesLabel: label4
    property alias linkStatus: linkStatus

    readonly property string lockedText: "- - - - -"
    // What the buttons say, in English (or the locked text); they show it in the language of
    // the moment.
    property string rinseWord: QT_TR_NOOP("Rinse")
    property string dispenseWord: QT_TR_NOOP("Dispense")
    // Why the last action ended before its time: a text the back end handed, or one of the
    // page's own ({context, source}); the line shows it in the language of the moment.
    property var refusal: ""

    // A button back at Rinse or Dispense because its motion ended by itself (completed, failed,
    // refused, or stopped by a restart of the controller), not by the chemist's Stop: a tap on it
    // within this time is the Stop a chemist aimed at it late (a hurried hand taps some 0.3 to
    // 1.5 s after the burette stops, or does not move), so it starts nothing and what the page
    // told stays. A retry once the line is read (a few seconds) comes after it and starts the
    // motion.
    readonly property int lateStopWindow: 1500
    property alias lateStopTimer: lateStopTimer
    // The motion under way ended by itself; the page marks the late-stop time once both buttons
    // are back at their start.
    property bool endedByItself: false

    function continuousMode() {
        return dispenseVolumeText === "Continuous"
    }

    function loadModelData() {
        var index = indexOfElementIn(setup.buretteSize + " mL", buretteSizeModel)
        if (index !== undefined)
            buretteSizeButton.setIndex = index
    }

    // A motion under way whose Stop the chemist has not tapped: a dose or rinse at Stop, or a
    // continuous dispense held.
    function stopShown() {
        return rinseState === 1 || dispenseState === 1 || (dispenseState === 0 && rinseState === 2)
    }

    // A tap on a start that is a late Stop (lateStopWindow).
    function lateStop() {
        if (!lateStopTimer.running)
            return false
        console.log("Burette: a tap as the motion ended taken for its Stop")
        return true
    }

    function dispenseWait() {
        console.log("Dispense Wait - Burette")
        // The dose delivered: its late Stop is counted from here, as the refill begins (a refill
        // longer than the window lets a next dose be tapped as soon as the button is back).
        if (dispenseState === 1)
            lateStopTimer.restart()
        dispenseWord = QT_TR_NOOP("Wait")
        dispenseState = 2
    }

    function dispenseCompleted() {
        console.log("Dispense completed - Burette")
        setIdle()
    }

    function rinseCompleted() {
        console.log("rinse completed - Burette")
        if (rinseState === 1)
            endedByItself = true
        setIdle()
    }

    function setIdle() {
        dispenseWord = QT_TR_NOOP("Dispense")
        dispenseState = 0
        rinseWord = QT_TR_NOOP("Rinse")
        rinseState = 0
        if (endedByItself)
            lateStopTimer.restart()
        endedByItself = false
    }

    // A dose, rinse or refill that ended before its time (refused by the burette, or the
    // controller restarted): the reason is shown and the page is ready again.
    function dispenseFailed(reason) {
        refusal = reason
        refusalMessage.visible = true
        if (stopShown())
            endedByItself = true
        setIdle()
    }

    function rinseClicked() {
        // Nothing starts while the controller does not answer (the status says so).
        if (rinseState === 0 && (linkStatus.silent || lateStop()))
            return
        if (rinseState === 0 && dm.rinseCycles > 0 && !debounceTimer.running) {
            refusalMessage.visible = false
            debounceTimer.start()
            tc.qmlStartRinse()
            rinseWord = QT_TR_NOOP("Stop")
            rinseState = 1
            dispenseWord = lockedText
            dispenseState = 2
        } else if (rinseState === 1 && !debounceTimer.running) {
            tc.qmlStopRinse()
            rinseWord = QT_TR_NOOP("Wait")
            rinseState = 2
        }
    }

    // Fixed-volume mode: a click starts or stops the dose.
    function dispenseClicked() {
        if (continuousMode())
            return
        if (dispenseState === 0 && !debounceTimer.running) {
            if (lateStop())
                return
            refusalMessage.visible = false
            // A volume the back end refuses starts nothing: both buttons stay usable and the
            // reason is shown (dispenseRefused).
            if (!tc.qmlStartDispense(parseFloat(dispenseVolumeLabel.text)))
                return
            debounceTimer.start()
            dispenseWord = QT_TR_NOOP("Stop")
            dispenseState = 1
            rinseWord = lockedText
            rinseState = 2
        } else if (dispenseState === 1 && !debounceTimer.running) {
            tc.qmlStopDispense()
            dispenseWord = QT_TR_NOOP("Wait")
            dispenseState = 2
        }
    }

    // Continuous mode: the burette doses while the button is held.
    function dispensePressedChanged(pressed) {
        if (!continuousMode() || dispenseState === 2)
            return
        // A release with nothing under way (the dispense ended by itself while held, or its press
        // was a late Stop) has nothing to stop.
        if (!pressed && rinseState === 0 && dispenseState === 0)
            return
        if (pressed) {
            if (rinseState === 0 && lateStop())
                return
            refusalMessage.visible = false
            tc.qmlStartDispense()
            // No rinse over a running stroke.
            rinseWord = lockedText
            rinseState = 2
        } else {
            tc.qmlStopDispense()
            dispenseWord = QT_TR_NOOP("Wait")
            dispenseState = 2
            rinseWord = lockedText
            rinseState = 2
        }
    }

    ListModel {
        id: buretteSizeModel
        ListElement { element: "10 mL" }
        ListElement { element: "20 mL" }
        ListElement { element: "50 mL" }
    }

    Timer {
        id: debounceTimer
        interval: 500
        repeat: false
        running: false
    }

    Timer {
        id: lateStopTimer
        interval: page.lateStopWindow
        repeat: false
    }

    Connections {
        target: setup
        function onValueChanged() {
            installationButton.detailText = displayValues.formatStringDate(setup.installationDate)
        }
    }

    Connections {
        target: typeof tc !== "undefined" ? tc : null
        // Fake back ends of the page tests may lack the signal.
        ignoreUnknownSignals: true
        function onDispenseRefused(reason) {
            page.refusal = reason
            refusalMessage.visible = true
        }
        function onDispenseFailed(reason) {
            if (page.rinseState !== 0 || page.dispenseState !== 0)
                page.dispenseFailed(reason)
        }
        function onDispenseStoppedByRestart(motion) {
            if (page.rinseState === 0 && page.dispenseState === 0)
                return
            page.dispenseFailed({ context: "Burette01", args: [],
                                  source: motion === BuretteMotion.rinse
                                          ? QT_TR_NOOP("The rinse was stopped: the burette and probe controller restarted.")
                                          : motion === BuretteMotion.refill
                                            ? QT_TR_NOOP("The refill was stopped: the burette and probe controller restarted.")
                                            : QT_TR_NOOP("The dose was stopped: the burette and probe controller restarted.") })
        }
    }

    DropdownComboButton {
        id: buretteSizeButton
        objectName: "buretteSizeButton"
        x: 30
        y: 128
        width: 490
        dropdown: true
        custom: true
        titleLabel: qsTr("Burette Size") + ls.translatedText
        comboModel: buretteSizeModel
        detailText: setup.buretteSize + " mL"
        onItemSelected: {
            var size = parseInt(itemString.split(" ")[0], 10)
            // The size the burette has already: nothing changes, nothing to say.
            if (size === setup.buretteSize)
                return
            setup.buretteSize = size
            console.log(">>>> burette size: " + setup.buretteSize)
            setup.setSetupValues()
            dynamicLoader.loadSuccessPopUp(qsTr("Burette Size Changed"), qsTr("Burette size has been saved with new size."), "")
        }
    }

    DropdownComboButton {
        id: installationButton
        objectName: "installationButton"
        x: 30
        anchors.top: buretteSizeButton.bottom
        anchors.topMargin: 6
        width: 490
        dropdown: false
        titleLabel: qsTr("Installation Date") + ls.translatedText
        detailText: displayValues.formatStringDate(setup.installationDate)
        pushTo: buretteInstallationDate
        onButtonPressed: {
            buretteInstallationDate.datePush()
            sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Active.png"
        }
    }

    Text {
        id: rinseCaption
        x: 30
        y: 286
        width: 230
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoMedium.name
        font.pixelSize: 21
        font.bold: true
        color: colors.arsenicColor
        text: qsTr("Rinse Cycles") + ls.translatedText
    }

    Text {
        id: dispenseCaption
        x: 290
        y: 286
        width: 230
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoMedium.name
        font.pixelSize: 21
        font.bold: true
        color: colors.arsenicColor
        text: qsTr("Dispense Volume") + ls.translatedText
    }

    Row {
        id: stepper
        anchors.horizontalCenter: rinseCaption.horizontalCenter
        y: 318
        spacing: 16

        // A stepper: every tap steps.
        TapButton {
            id: minusButton
            objectName: "minusButton"
            width: 44
            height: 44
            background: Rectangle { color: colors.transparentColor }
            contentItem: Image { source: paths.minusIcon; fillMode: Image.PreserveAspectFit }
            onClicked: {
                var count = parseInt(label4.text, 10)
                if (count > 1)
                    dm.rinseCycles = count - 1
            }
        }

        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: colors.summerSkyColor

            Text {
                id: label4
                anchors.centerIn: parent
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.whiteColor
                text: dm.rinseCycles
                onTextChanged: showTextChange.restart()

                NumberAnimation {
                    id: showTextChange
                    target: label4
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 160
                }
            }
        }

        // A stepper: every tap steps.
        TapButton {
            id: plusButton
            objectName: "plusButton"
            width: 44
            height: 44
            background: Rectangle { color: colors.transparentColor }
            contentItem: Image { source: paths.plusIcon; fillMode: Image.PreserveAspectFit }
            onClicked: {
                if (label4.text !== "10")
                    dm.rinseCycles = parseInt(label4.text, 10) + 1
            }
        }
    }

    Rectangle {
        id: dispenseVolumeBox
        x: 330
        y: 318
        width: 130
        height: 44
        radius: 8
        color: colors.zirconColor
        border.width: 2
        border.color: dispenseVolumeMouse.pressed ? colors.summerSkyColor : colors.zirconColor

        Text {
            id: dispenseVolumeLabel
            anchors.centerIn: parent
            font.family: robotoRegular.name
            font.pixelSize: 19
            color: colors.summerSkyColor
            text: page.continuousMode() ? qsTr("Continuous") + ls.translatedText : page.dispenseVolumeText
        }

        MouseArea {
            id: dispenseVolumeMouse
            objectName: "dispenseVolumeMouse"
            anchors.fill: parent
            onClicked: {
                buretteDispenseVolume.loadUI()
                buretteStack.push(buretteDispenseVolume)
                sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Active.png"
            }
        }
    }

    Text {
        anchors.left: dispenseVolumeBox.right
        anchors.leftMargin: 8
        anchors.verticalCenter: dispenseVolumeBox.verticalCenter
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.arsenicColor
        text: qsTr("mL") + ls.translatedText
    }

    // Why the last action ended before its time; long texts (German) take two smaller lines.
    FitText {
        id: refusalMessage
        objectName: "refusalMessage"
        x: 30
        y: 364
        width: 490
        height: 26
        fullPixelSize: 15
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: colors.orangepeelColor
        visible: false
        text: ls.shown(page.refusal) + ls.translatedText
    }

    LinkStatusText {
        id: linkStatus
        x: 30
        y: 364
        width: 490
        height: 24
        readingShown: false
    }

    Button {
        id: rinseButton
        objectName: "rinseButton"
        x: 30
        y: 390
        width: 200
        height: 56
        text: qsTr(page.rinseWord) + ls.translatedText
        background: Rectangle { radius: 10; color: colors.summerSkyColor }
        contentItem: Item {
            Image {
                id: rinseIcon
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                source: paths.rinseIcon
            }
            Text {
                anchors.fill: parent
                anchors.leftMargin: 36
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.whiteColor
                text: rinseButton.text
            }
        }
        onClicked: page.rinseClicked()
    }

    Button {
        id: dispenseButton
        objectName: "dispenseButton"
        x: 250
        y: 390
        width: 200
        height: 56
        text: qsTr(page.dispenseWord) + ls.translatedText
        background: Rectangle { radius: 10; color: colors.summerSkyColor }
        contentItem: Item {
            Image {
                id: dispenseIcon
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                source: paths.dispenseIcon
            }
            Text {
                anchors.fill: parent
                anchors.leftMargin: 36
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.whiteColor
                text: dispenseButton.text
            }
        }
        onClicked: page.dispenseClicked()
        onPressedChanged: page.dispensePressedChanged(pressed)
    }

    Component.onCompleted: loadModelData()
}
