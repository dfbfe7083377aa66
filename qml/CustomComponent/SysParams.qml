import QtQuick 2.0

// Template parameter tile: a temperature (with degree images) or a speed (with its unit) in
// large digits. One tile on the screen shows the full form on the blurred home ground; several
// tiles show the compact form with the parameter's name and a set-point box that opens the
// template's set-point page.
Rectangle {
    id: tempScreen
    radius: 20
    color: countParams === 1 ? "#1F2D36" : "#21323D"

    property var sysParamTemp
    property string sysParamName: ""
    property int countParams: 0
    property string unitsSymbol: ""
    property bool speedParam: false
    property alias degreeSymbol: degreeSymbol.source
    property int count: 0
    readonly property bool compact: countParams > 1
    property alias setpointBox: labelBox

    function openSetpoint() {
        menuBar.listModel.setProperty(menuBar.buttonClicked, "value", false)
        menuBar.buttonClicked = 1
        menuBar.listModel.setProperty(1, "value", true)
        parentRegion.menuBar.ypos = 195
        menuBar.navBar = true
        region1.screenName = qsTr("Temperature SetPoint") + ls.translatedText
        menuBar.pageName.push("Temperature SetPoint")
        parentRegion.pageManager.setAction("SETPOINT")
        pageManager.pageDeep.push(2)
        console.log("Page ames are: " + menuBar.pageName)
    }

    Image {
        id: name
        objectName: "sysParamsGround"
        anchors.fill: parent
        anchors.topMargin: -50
        source: "../assets/Images/BG_Home_Blur.png"
        visible: tempScreen.countParams === 1
    }

    Text {
        id: sysName
        objectName: "sysParamsName"
        anchors.left: parent.left
        anchors.leftMargin: tempScreen.width / 2 - contentWidth / 2
        anchors.top: parent.top
        anchors.topMargin: tempScreen.height / 90
        text: tempScreen.sysParamName
        font.pixelSize: 28
        font.weight: Font.Normal
        font.family: appStyle.font.familyRegular
        color: "#FFFFFF"
        visible: tempScreen.compact
    }

    Text {
        id: sysTemp
        objectName: "sysParamsValue"
        anchors.left: parent.left
        anchors.leftMargin: tempScreen.width / 2 - width / 2 - row.width / 2
        anchors.top: parent.top
        anchors.topMargin: tempScreen.height / 2 - height / 2 - 35
        text: tempScreen.sysParamTemp === undefined ? "" : String(tempScreen.sysParamTemp)
        font.pixelSize: tempScreen.compact ? 108 : 250
        font.family: appStyle.font.familyMedium
        color: "#FFFFFF"
        antialiasing: true
    }

    Text {
        id: units
        objectName: "sysParamsUnits"
        anchors.left: sysTemp.right
        anchors.leftMargin: 10
        anchors.top: sysTemp.bottom
        anchors.topMargin: -120
        text: tempScreen.unitsSymbol
        font.pixelSize: 80
        font.family: appStyle.font.familyMedium
        color: "#FFFFFF"
        visible: tempScreen.speedParam
    }

    Row {
        id: row
        objectName: "sysParamsDegrees"
        anchors.left: sysTemp.right
        anchors.leftMargin: 10
        anchors.verticalCenter: sysTemp.verticalCenter
        spacing: tempScreen.compact ? 10 : 0
        visible: !tempScreen.speedParam

        Image {
            id: degree
            source: "../assets/Images/DegreeSymbol.png"
            width: tempScreen.compact ? implicitWidth * 70 / 100 : implicitWidth
            height: tempScreen.compact ? implicitHeight * 70 / 100 : implicitHeight
        }
        Image {
            id: degreeSymbol
            width: tempScreen.compact ? implicitWidth * 30 / 100 : implicitWidth
            height: tempScreen.compact ? implicitHeight * 30 / 100 : implicitHeight
        }
    }

    TextBox {
        id: labelBox
        objectName: "sysParamsSetpoint"
        anchors.left: parent.left
        anchors.leftMargin: tempScreen.width / 2 - width / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 240
        height: 70
        color: "#344550"
        imageSource: ""
        fontSizeTextBox: 28
        visible: tempScreen.compact
        valueText: sysTemp.text + (tempScreen.speedParam ? tempScreen.unitsSymbol : "°C")
        stringText: qsTr("Setpoint") + ls.translatedText
        onBoxClicked: tempScreen.openSetpoint()
    }
}
