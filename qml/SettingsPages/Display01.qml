import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../CustomComponent/MenuRows.js" as MenuRows
import "../CustomComponent/ClockTime.js" as ClockTime

// The display and regional settings: eight rows, six opening a value page (prepared here before
// the row pushes it) and two drop-down lists that store their choice at once. The rows reload on
// every change of the settings.
MainContentBackground {
    id: displayPage
    objectName: "Display"
    color: colors.azureColor
    header3Text: qsTr("Display") + ls.translatedText

    property alias displayListView: displayListView
    property alias displayListModel: displayListModel
    property alias dateFormatModel: dateFormatModel
    property alias temperatureUnitsModel: temperatureUnitsModel
    property var dropdownDatasource: [dispBrightPage, insNamePage, dateSettingsPage, dateFormatModel,
        timeHourPage, langSettingsPage, tempSettingsPage, temperatureUnitsModel]

    // The smallest positive single-precision value: an ATC temperature never set reads as it.
    readonly property real smallestFloat: 1.401298464324817e-45

    function indexOfElement(element) {
        var i = MenuRows.indexOf(displayListModel, element)
        return i === -1 ? undefined : i
    }

    function updateList(element, value) {
        MenuRows.setRole(displayListModel, element, "selector", value)
    }

    function setLoadIndex(element, value) {
        MenuRows.setRole(displayListModel, element, "loadIndex", -1)
        MenuRows.setRole(displayListModel, element, "loadIndex", value)
    }

    function loadModelData() {
        console.log("Display01.loadModelData")
        updateList("Display Brightness", String(setup.displayBrightness))
        updateList("Instrument Name", setup.instrumentName)
        updateList("Date", displayValues.formatDate(ClockTime.now()))
        updateList("Time", setup.time)
        updateList("Language", setup.language)
        updateList("Temperature Input", dm.isProbePresent() ? "ATC" : "MAN")
        setLoadIndex("Temperature Units", setup.temperatureFormat_Index)
        setLoadIndex("Date Display", setup.dateFormat_Index)
    }

    // Rows are created afresh, so that their captions are translated again.
    function reIntializeUI() {
        displayListView.model = 0
        displayListView.model = displayListModel
    }

    // Prepares the page a button row is about to open.
    function prepareRow(title) {
        if (title === "Instrument Name") {
            insNamePage.textInputLastValue = setup.instrumentName
            insNamePage.insValue = setup.instrumentName
        } else if (title === "Display Brightness") {
            dispBrightPage.loadBrightnessLevel()
        } else if (title === "Language") {
            langSettingsPage.setCurrentLanguage(setup.language)
        } else if (title === "Date") {
            dateSettingsPage.setCurrentDate()
        } else if (title === "Time") {
            timeHourPage.setCurrentTime(setup.time, setup.timeFormat_Index)
        } else if (title === "Temperature Input") {
            var row = indexOfElement(title)
            tempCurSettingsPage.errorMessageVisibility = false
            if (dm.isProbePresent()) {
                if (setup.temperatureInputAtc === 0 || setup.temperatureInputAtc === smallestFloat)
                    setup.temperatureInputAtc = dm.probeTemperature()
                tempCurSettingsPage.loadUI()
                MenuRows.setSource(displayPage, row, tempCurSettingsPage)
            } else {
                tempSettingsPage.errorMessageVisibility = false
                tempSettingsPage.loadUI()
                MenuRows.setSource(displayPage, row, tempSettingsPage)
            }
        }
    }

    function selectOption(title, itemIndex) {
        if (title === "Date Display")
            setup.dateFormat_Index = itemIndex
        else if (title === "Temperature Units")
            setup.temperatureFormat_Index = itemIndex
        setup.setSetupValues()
    }

    ListModel {
        id: displayListModel
        ListElement { title: "Display Brightness"; selector: "2"; isDropdown: false; loadIndex: 0 }
        ListElement { title: "Instrument Name"; selector: "VanTrel Titrator"; isDropdown: false; loadIndex: 0 }
        ListElement { title: "Date"; selector: "5/12/15"; isDropdown: false; loadIndex: 0 }
        ListElement { title: "Date Display"; selector: ""; isDropdown: true; loadIndex: 0 }
        ListElement { title: "Time"; selector: "10:05AM"; isDropdown: false; loadIndex: 0 }
        ListElement { title: "Language"; selector: "English"; isDropdown: false; loadIndex: 0 }
        ListElement { title: "Temperature Input"; selector: "MAN"; isDropdown: false; loadIndex: 0 }
        ListElement { title: "Temperature Units"; selector: ""; isDropdown: true; loadIndex: 0 }
    }

    ListModel {
        id: dateFormatModel
        ListElement { name: "MM/DD/YYYY" }
        ListElement { name: "DD/MM/YYYY" }
        ListElement { name: "MMM-DD-YYYY" }
        ListElement { name: "DD-MMM-YYYY" }
    }

    ListModel {
        id: temperatureUnitsModel
        ListElement { element: "°C" }
        ListElement { element: "°F" }
    }

    ListView {
        id: displayListView
        objectName: "displayListView"
        x: 40
        y: 124
        width: 440
        height: 280
        spacing: 8
        clip: true
        cacheBuffer: 0
        model: displayListModel
        delegate: DropdownComboButton {
            objectName: "displayRow_" + title
            titleLabel: title
            detailText: selector ? selector : ""
            dropdown: isDropdown
            setIndex: loadIndex
            comboModel: displayPage.dropdownDatasource[index]
            pushTo: displayPage.dropdownDatasource[index]
            onButtonPressed: displayPage.prepareRow(title)
            onItemSelected: displayPage.selectOption(title, itemIndex)
        }
    }

    CustomScrollBar {
        id: scrollBar
        anchors.left: displayListView.right
        anchors.leftMargin: 12
        y: displayListView.y
        width: 34
        height: displayListView.height
        flickable: displayListView
    }

    Rectangle {
        x: displayListView.x
        anchors.top: displayListView.bottom
        width: displayListView.width
        height: 2
        color: colors.spindleColor
    }

    Connections {
        target: setup
        function onValueChanged() { displayPage.loadModelData() }
    }
}
