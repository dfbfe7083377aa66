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
    FontLoader { id: robotoRegular; source: "qrc:/assets/Fonts/roboto.regular.ttf" }
    FontLoader { id: robotoMedium; source: "qrc:/assets/Fonts/roboto.medium.ttf" }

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
        property int buttonClicked: 0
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
    property int alrmCount: 0
    property int index: 0
    // Main-window names of the earlier pages; a test points them at the real main window.
    property var currentDynamicContent: null
    property var standardizationSummary: null
    property var mainWindow: null
    property var dynamicLoader: null
    property var titration12: null
    property var titrationStack: null
    property var titration01: null
    function showPopup(popup) {
        mainWindow.showPopup(popup)
    }
    Item {
        id: fw_popup
        visible: false
        property var signalItem: null
        property int firmwarestage: 0
    }
    property alias fw_popup: fw_popup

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
    }
}
