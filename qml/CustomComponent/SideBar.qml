import QtQuick 2.9
import "../Buttons"

// Stand-in for the side bar: the dark strip with its buttons and indicator, carrying the names
// other pages use; each function only logs its call.
Rectangle {
    id: sidebar
    objectName: "sideBar"
    width: 90
    height: 480
    clip: true
    color: colors.arsenicColor

    property int currentStackIndex: 0
    property int previousStackIndex: 0
    property int selectedStackIndex: 0

    property alias backButton: backButton
    property alias homeButton: homeButton
    property alias settingsButton: settingsButton
    property alias eventLogButton: eventLogButton
    property alias methodsButton: methodsButton
    property alias buretteButton: buretteButton
    property alias measureButton: measureButton
    property alias indicator: indicator

    SidebarButton { id: backButton; x: 20; y: 20; iconSource: "../assets/Icons_LeftNav/LeftNav_Back_Inactive.png" }
    SidebarButton { id: homeButton; x: 20; y: 84; iconSource: "../assets/Icons_LeftNav/LeftNav_Home_Selected.png" }
    SidebarButton { id: settingsButton; x: 20; y: 148; iconSource: "../assets/Icons_LeftNav/LeftNav_Settings_Active.png" }
    SidebarButton { id: eventLogButton; x: 20; y: 212; iconSource: "../assets/Icons_LeftNav/LeftNav_EventLog_Active.png" }
    SidebarButton { id: methodsButton; x: 20; y: 276; iconSource: "../assets/Icons_LeftNav/LeftNav_Methods_Active.png" }
    SidebarButton { id: buretteButton; x: 20; y: 340; iconSource: "../assets/Icons_LeftNav/LeftNav_Burette_Active.png" }
    SidebarButton { id: measureButton; x: 20; y: 404; iconSource: "../assets/Icons_LeftNav/LeftNav_Measure_Active.png" }

    Rectangle {
        id: indicator
        x: 85
        y: 104
        width: 16
        height: 16
        rotation: 45
        color: colors.azureColor
        transform: Scale { yScale: 1.35 }
    }

    Timer {
        id: startMeasureTimer
        interval: 200
        repeat: false
    }

    function switchToHome(forced) { console.log("SideBar.switchToHome", forced) }
    function switchToSettings(forced) { console.log("SideBar.switchToSettings", forced) }
    function switchToLogs(forced) { console.log("SideBar.switchToLogs", forced) }
    function switchToMethods(forced) { console.log("SideBar.switchToMethods", forced) }
    function switchToBurette(forced) { console.log("SideBar.switchToBurette", forced) }
    function switchToMeasure(forced) { console.log("SideBar.switchToMeasure", forced) }
    function backButtonAction() { console.log("SideBar.backButtonAction") }
    function switchToFirstPage() { console.log("SideBar.switchToFirstPage") }
    function checkIsForced(forced, index) { console.log("SideBar.checkIsForced", forced, index); return false }
    function checkProcessStatus() { console.log("SideBar.checkProcessStatus"); return false }
    function presentConfirmation() { console.log("SideBar.presentConfirmation") }
    function resetAndSwitchStack() { console.log("SideBar.resetAndSwitchStack") }
    function resetButtons() { console.log("SideBar.resetButtons") }
    function resetBackButton() { console.log("SideBar.resetBackButton") }
    function switchIndicatorColor() { console.log("SideBar.switchIndicatorColor") }
    function updateSidebarSwitch() { console.log("SideBar.updateSidebarSwitch") }
}
