import QtQuick 2.4
import QtQuick.Controls 2.0
import QtCharts 2.1
import "../Background"

// Earlier standardisation page: cycles run one after another through "tc", the live curve, the
// ended cycles and the stirrer speed list; Complete opens the standardisation summary.
MainContentBackground {
    id: mainContentBackground
    objectName: "titrantStandardization01"
    width: 550
    color: "#f6f7f7"
    header3Text: qsTr("Cycle No. 1 | RUNNING") + ls.translatedText

    property bool titrationRunning: false
    property int cycleIndex: 0
    property bool isStopButtonClicked: false
    property bool isStirPopup: false
    property bool isStiring: false
    property Rectangle axisIndicator: axisIndicator

    property alias stirButton: stirButton
    property alias stirPopup: stirPopup
    property alias splineSeries: splineSeries
    property alias cycleModel: cycleModel
    property alias titrationButton: titrationButton
    property alias titrationImage: titrationImage
    property alias completeButton: completeButton
    property alias chartView: chartView
    property alias valueAxisX: valueAxisX
    property alias valueAxisY: valueAxisY
    property alias stirListView: stirListView
    property alias hideStirPopup: hideStirPopup
    property alias showAxisChange: showAxisChange

    ListModel { id: cycleModel }

    ListModel {
        id: stirListModel
        ListElement { title: QT_TR_NOOP("Very Slow"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level01.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level01.png" }
        ListElement { title: QT_TR_NOOP("Slow"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level02.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level02.png" }
        ListElement { title: QT_TR_NOOP("Medium"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level03.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level03.png" }
        ListElement { title: QT_TR_NOOP("Fast"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level04.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level04.png" }
        ListElement { title: QT_TR_NOOP("Very Fast"); imageSource: "../assets/Icons_Buttons/Button_Stir_Off_Level05.png"; imageSourceOn: "../assets/Icons_Buttons/Button_Stir_On_Level05.png" }
    }

    function clearCurve() {
        if (splineSeries.count > 0)
            splineSeries.removePoints(0, splineSeries.count)
    }

    function start() {
        console.log("Start Titration")
        if (titrationRunning) {
            console.log("Titration already Running")
            return
        }
        runtitration.cycleno = cycleIndex
        cycleIndex = cycleIndex + 1
        titrationRunning = true
        console.log("Spline Series -> " + splineSeries)
        console.log("Spline Points count -> " + splineSeries.count)
        clearCurve()
        tc.qmlStartTitration()
        hideCompleteButton.start()
        titrationButton.text = qsTr("Stop Cycle") + ls.translatedText
        titrationImage.source = "../assets/Images/Button_Icon_Stop_White.png"
        header3Text = qsTr("Cycle No. ") + ls.translatedText + cycleIndex + qsTr(" | RUNNING") + ls.translatedText
    }

    function stop() {
        if (isStopButtonClicked) {
            isStopButtonClicked = false
            tc.qmlStopTitration()
        }
        updateCycleUI()
    }

    function updateCycleUI() {
        titrationRunning = false
        var name = "Cycle No. " + cycleIndex
        cycleModel.append({ name: name, volume: 0 + " mL" })
        updateCycleButtonText()
        titrationImage.source = "../assets/Images/Button_Icon_Play_blue.png"
        header3Text = name + qsTr(" | COMPLETE") + ls.translatedText
    }

    function ordinalCycle(n) {
        switch (n) {
        case 1: return qsTr("1st Cycle") + ls.translatedText
        case 2: return qsTr("2nd Cycle") + ls.translatedText
        case 3: return qsTr("3rd Cycle") + ls.translatedText
        }
        return n + qsTr("th Cycle") + ls.translatedText
    }

    function updateCycleButtonText() {
        var prefix = qsTr("Run ") + ls.translatedText
        showCompleteButton.start()
        titrationButton.text = prefix + ordinalCycle(cycleIndex + 1)
    }

    function addPointToChart(point) {
        if (point.x > 1000) {
            valueAxisX.max = point.x + 0.05 * point.x
            showAxisChange.start()
        }
        splineSeries.append(point.x, point.y)
    }

    // Ready for a first cycle again: the run button says so and Complete waits for a cycle.
    function readyForFirstCycle() {
        cycleIndex = 0
        cycleModel.clear()
        clearCurve()
        titrationButton.text = qsTr("Run ") + ls.translatedText + ordinalCycle(1)
        titrationImage.source = "../assets/Images/Button_Icon_Play_blue.png"
        hideCompleteButton.start()
    }

    function resetPage() {
        if (titrationRunning) {
            titrationRunning = false
            isStopButtonClicked = true
            stop()
        }
        if (isStirPopup) {
            isStirPopup = false
            hideStirPopup.start()
        }
        clearCurve()
        if (cycleModel.count > 0)
            cycleModel.clear()
        isStopButtonClicked = false
        cycleIndex = 0
    }

    Button {
        id: titrationButton
        objectName: "standardizationRunButton"
        x: 29
        y: 390
        width: 210
        height: 60
        text: qsTr("Run 1st Cycle") + ls.translatedText
        background: Rectangle {
            id: rectangle
            color: "#e8e8e8"
            radius: 10
            Image {
                id: titrationImage
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 20
                source: "../assets/Images/Button_Icon_Play_blue.png"
            }
        }
        contentItem: Item {
            Text {
                x: 46
                y: 5
                text: titrationButton.text
                font.family: robotoRegular.name
                font.pixelSize: 21
                renderType: Text.NativeRendering
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        onClicked: {
            if (!mainContentBackground.titrationRunning) {
                mainContentBackground.start()
            } else {
                mainContentBackground.isStopButtonClicked = true
                mainContentBackground.stop()
            }
        }
    }

    Button {
        id: stirButton
        width: 60
        height: 60
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        anchors.left: titrationButton.right
        anchors.leftMargin: 10
        background: Rectangle {
            color: "transparent"
            radius: 10
            Image {
                id: stirIcon
                source: {
                    var row = stirListModel.get(stirListView.currentIndex)
                    return row ? (mainContentBackground.isStiring ? row.imageSourceOn : row.imageSource) : ""
                }
            }
        }
        onClicked: {
            if (mainContentBackground.isStirPopup) {
                mainContentBackground.isStirPopup = false
                hideStirPopup.start()
            } else {
                mainContentBackground.isStiring = !mainContentBackground.isStiring
            }
            console.log("Standard Press")
        }
        onPressAndHold: {
            if (!mainContentBackground.isStirPopup) {
                mainContentBackground.isStirPopup = true
                stirPopup.visible = true
                showStirPopup.start()
            }
            console.log("Long Press")
        }
    }

    Button {
        id: completeButton
        objectName: "standardizationCompleteButton"
        width: 164
        height: 60
        y: 390
        anchors.left: stirButton.right
        anchors.leftMargin: 10
        text: qsTr("Complete") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 21
        background: Rectangle {
            id: rectangle1
            color: "#e8e8e8"
            radius: 10
        }
        Component.onCompleted: hideCompleteButton.start()
        onClicked: {
            console.log(">>>>> standardization complete")
            currentDynamicContent.push(standardizationSummary)
            mainContentBackground.readyForFirstCycle()
        }
    }

    Rectangle {
        id: axisIndicator
        x: 279
        y: 346
        width: 32
        height: 32
        radius: 16
        color: "#ff5d29"
        opacity: 0
    }

    Rectangle {
        id: graphFrame
        x: 0
        y: 84
        width: 348
        height: 320
        color: "transparent"

        ChartView {
            id: chartView
            anchors.fill: parent
            antialiasing: true
            backgroundColor: "transparent"
            legend.visible: false
            animationOptions: ChartView.SeriesAnimations
            animationDuration: 1500

            ValueAxis {
                id: valueAxisX
                min: 0
                max: 1000
                tickCount: 2
                minorTickCount: 5
                color: "#4f555a"
            }
            ValueAxis {
                id: valueAxisY
                min: 0
                max: 14
                tickCount: 2
                minorTickCount: 5
                color: "#4f555a"
            }
            SplineSeries {
                id: splineSeries
                axisX: valueAxisX
                axisY: valueAxisY
                color: "#ff5d29"
                width: 4
            }
        }
    }

    ListView {
        id: cycleListView
        x: 340
        y: 121
        width: 184
        height: 230
        clip: true
        cacheBuffer: 0
        model: cycleModel
        delegate: Rectangle {
            id: rectangle4
            width: 184
            height: 75
            color: "transparent"
            clip: true
            Text { x: 8; y: 14; width: 104; height: 15; text: name; font.pixelSize: 15; font.bold: true; color: "#344550" }
            Image { x: 152; y: 14; width: 24; height: 15; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Down.png" }
            Rectangle { id: rect1; width: 184; height: 1; color: "#C3C7CA"; anchors.bottom: parent.bottom }
            Column {
                x: 8
                y: 35
                width: 147
                height: 32
                spacing: 4
                Row {
                    spacing: 65
                    Text { id: text1; width: 27; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("E") + ls.translatedText }
                    Text { id: text2; width: 54; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: qsTr("  -- pH") + ls.translatedText }
                }
                Row {
                    spacing: 22
                    Text { id: text3; width: 62; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("Volume") + ls.translatedText }
                    Text { id: text5; width: 62; height: 14; font.pixelSize: 11; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: volume }
                }
            }
        }
    }

    Rectangle {
        id: stirPopup
        x: 184
        y: 57
        width: 183
        height: 327
        color: "#ffffff"
        radius: 10
        visible: false
        border.width: 2
        border.color: mainContentBackground.isStiring ? "#8f8f8f" : "#e8e8e8"

        Rectangle {
            id: rectangle2
            x: 84
            y: 316
            width: 16
            height: 16
            color: "#ffffff"
            rotation: 45
            border.width: 2
            border.color: stirPopup.border.color
        }

        Rectangle {
            x: 8
            y: 8
            width: 167
            height: 317
            ListView {
                id: stirListView
                width: 167
                height: 317
                model: stirListModel
                currentIndex: 2
                delegate: Item {
                    objectName: "stirRow_" + index
                    width: 168
                    height: 64
                    Row {
                        spacing: 10
                        Image {
                            width: 56
                            height: 56
                            source: mainContentBackground.isStiring ? imageSourceOn : imageSource
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr(title) + ls.translatedText
                            font.pixelSize: 21
                            color: "#344550"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            mainContentBackground.isStirPopup = false
                            hideStirPopup.start()
                            stirListView.currentIndex = index
                            tc.qmlSetStirSpeed(index + 1)
                        }
                    }
                }
            }
        }
    }

    ParallelAnimation {
        id: showStirPopup
        NumberAnimation { target: stirPopup; property: "y"; from: 100; to: 57; duration: 360; easing.type: Easing.InOutQuad }
        NumberAnimation { target: stirPopup; property: "opacity"; from: 0; to: 1; duration: 360; easing.type: Easing.InOutQuad }
    }
    ParallelAnimation {
        id: hideStirPopup
        NumberAnimation { target: stirPopup; property: "y"; from: 57; to: 100; duration: 360; easing.type: Easing.InOutQuad }
        NumberAnimation { target: stirPopup; property: "opacity"; from: 1; to: 0; duration: 360; easing.type: Easing.InOutQuad }
        onStopped: stirPopup.visible = false
    }
    ParallelAnimation {
        id: showAxisChange
        ScaleAnimator { target: axisIndicator; from: 0; to: 1.8; duration: 960 }
        OpacityAnimator { target: axisIndicator; from: 1; to: 0; duration: 960 }
    }
    ParallelAnimation {
        id: showCompleteButton
        ScaleAnimator { target: completeButton; from: 2; to: 1; duration: 320 }
        OpacityAnimator { target: completeButton; from: 0; to: 1; duration: 320 }
    }
    ParallelAnimation {
        id: hideCompleteButton
        ScaleAnimator { target: completeButton; from: 1; to: 0; duration: 320 }
        OpacityAnimator { target: completeButton; from: 1; to: 0; duration: 320 }
    }
}
