import QtQuick 2.9
import "qrc:/CustomComponent" as Kit
import "qrc:/Constants/Colors.js" as ColorConstants
import "qrc:/Constants/Paths.js" as PathConstants

// The host screen the template components expect around them: the names they read from the
// scope that creates them. create(url, properties) builds a component inside this scope.
Item {
    id: host
    width: 640
    height: 480

    property var created: []
    // The tests reach the host's parts through these.
    property alias parentRegion: parentRegion
    property alias shader: shader
    property alias acessPopup: acessPopup
    property alias region1: region1
    property alias menuBar: menuBar
    property alias pageManager: pageManager
    property alias actionsData: actionsData
    property alias settings: settings
    property alias settingsBackup: settingsBackup
    // Main-window names the earlier pages and the kit's frames read.
    property var colors: ColorConstants
    property var paths: PathConstants
    property string dateTimeStr: "03/14/2026 09:20"
    FontLoader { id: robotoRegular; source: "qrc:/assets/Fonts/roboto.regular.ttf" }
    FontLoader { id: robotoMedium; source: "qrc:/assets/Fonts/roboto.medium.ttf" }
    FontLoader { id: robotoBold; source: "qrc:/assets/Fonts/roboto.bold.ttf" }

    // What a component's parent region offers.
    QtObject {
        id: parentRegion
        property real screenSize: 7
        property real scaleFactor: 1
        property var shader: shader
        property bool settingsSaved: false
        property int iconOverlayEventScrollCount: 0
        property bool iconOvrlayEvntLog: false
        property var menuBar: menuBar
        property var pageManager: pageManager
        // The alarm strip's, the status lines' and the legend's sources.
        property var alrmCount: "2 alarms"
        property int alarmRingBack: 60000
        property var dataModel: dataModel
        property var appSettings: appSettings
        property ListModel doorCounterModel: ListModel {
            ListElement { labels: "Door 1"; value: "3"; count: 1 }
            ListElement { labels: "Door 2"; value: "5"; count: 2 }
        }
        property ListModel temp_Excur_Model: ListModel {
            ListElement { labels: "High"; value: "4" }
        }
        property ListModel volt_Amb_Model: ListModel {
            ListElement { labels: "Line"; value: "230" }
            ListElement { labels: "Ambient"; value: "22" }
            ListElement { labels: "Peak"; value: "240" }
            ListElement { labels: "Low"; value: "210" }
        }
    }

    // What a check box of the alert list reports to.
    QtObject {
        id: dataModel
        property var reported: []
        function setCheckBoxStatus(status) {
            reported = reported.concat([status])
        }
    }

    // The chart settings the legend reads (records of five fields).
    QtObject {
        id: appSettings
        property var primYaxisAttr: []
        property bool secondaryYAxisOnOff: true
    }

    // The font style item (its type name starts in lower case, so it is loaded by URL).
    Loader { id: appStyleLoader; source: "qrc:/appstyle.qml" }
    property alias appStyle: appStyleLoader.item

    Rectangle {
        id: shader
        objectName: "hostShader"
        anchors.fill: parent
        color: "#80000000"
        visible: false
        z: 0.5
    }

    Rectangle {
        id: acessPopup
        objectName: "hostAccessPopup"
        width: 200
        height: 100
        visible: false
        z: 2
    }

    QtObject {
        id: region1
        property bool loginStatus: false
        property bool chartEditOn: false
        property string screenName: ""
    }

    Item {
        id: menuBar
        property var navYPosHist: []
        property int ypos: 0
        property var buttonClicked: 0
        property bool navBar: false
        property var pageName: []
        property int backImageCalls: 0
        function processBackImage() { backImageCalls += 1 }
        property ListModel listModel: ListModel {
            ListElement { value: true }
            ListElement { value: false }
            ListElement { value: false }
        }
    }

    // The stored settings the pickers restore from, and what receives their choice.
    QtObject {
        id: settings
        property var hourFormat: 1
        property string time: "00:00"
        property string lang: "English"
        property var values: ({ "TIME_FORMAT_24": "1", "DATE_FORMAT": "0" })
        function getsettingvalue(key) {
            return values.hasOwnProperty(key) ? values[key] : undefined
        }
    }
    QtObject {
        id: settingsBackup
        property string time: ""
        property var hourFormat
        property string date: ""
        property string lang: ""
    }

    // The action table of the page manager: an action's page.
    QtObject {
        id: actionsData
        property var pages: ({ "A": "PageA.qml", "B": "PageB.qml", "EventsLog": "PageB.qml" })
        function getValue(actionID, field) {
            if (field !== "page" || !pages.hasOwnProperty(actionID))
                return ""
            return Qt.resolvedUrl(pages[actionID])
        }
    }

    Kit.PageManager { id: pageManager; width: 100; height: 100; visible: false }

    // The time-axis chart's names (the badge's events).
    property real xAxisStartTime: 0
    property real timeFactor: 1
    property var rectOverlayList: []
    property var rectOverlayCount: []
    property var imageOverlayList: []
    property bool chartEditOn: false
    property var alrmCount: []
    property int index: 0
    // Main-window names of the earlier pages; a test points them at the real main window.
    property var currentDynamicContent: null
    property var standardizationSummary: null
    property var mainWindow: null
    property var dynamicLoader: null
    property var titration12: null
    property var titrationStack: null
    property var titration01: null
    property var shownPopups: []
    function showPopup(popup) {
        shownPopups = shownPopups.concat([popup])
        if (mainWindow)
            mainWindow.showPopup(popup)
    }
    // The method's password popup the edit-method form opens.
    Item { id: titration23; objectName: "hostTitration23"; visible: false }
    property alias titration23: titration23
    // What a component built on the standardisation form declares.
    property bool isStiring: false
    property bool isStirPopup: false
    QtObject {
        id: hideStirPopup
        property int runs: 0
        function start() { runs += 1 }
    }
    QtObject {
        id: hideCompleteButton
        property int runs: 0
        function start() { runs += 1 }
    }
    property alias hideStirPopup: hideStirPopup
    property alias hideCompleteButton: hideCompleteButton
    Item {
        id: fw_popup
        visible: false
        property var signalItem: null
        property int firmwarestage: 0
    }
    property alias fw_popup: fw_popup
    // The splash screen's names: itself (set by the test that creates it) and the wizard's first
    // page with its button animation.
    property var splashScreen: null
    QtObject {
        id: welcome01
        property QtObject showSetupButton: QtObject {
            property int runs: 0
            function start() { runs += 1 }
        }
    }
    property alias welcome01: welcome01

    function create(url, properties) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready)
            throw new Error(url + ": " + component.errorString())
        var object = component.createObject(host, properties || {})
        if (object === null)
            throw new Error(url + ": not created")
        created.push(object)
        return object
    }

    function clear() {
        for (var i = 0; i < created.length; ++i)
            created[i].destroy()
        created = []
        shader.visible = false
        acessPopup.visible = false
        shownPopups = []
    }
}
