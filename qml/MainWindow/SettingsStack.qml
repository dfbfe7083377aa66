import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The settings section: display, diagnostics, notifications, files and information, date,
// time, language, temperature and screen settings.
SectionStack {
    objectName: "settingsStack"
    firstPage: "settings01"
    onCurrentItemChanged: pages.sideBar.resetBackButton()
    Component.onCompleted: console.log("Main :: settingsStackLoaded")

    PageSlot {
        name: "settings01"
        onMade: placeInitialPage(page)
        source: "../SettingsPages/Settings01.qml"
    }
    PageSlot {
        name: "display01"
        source: "../SettingsPages/Display01.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsSettings"
        source: "../SettingsPages/DiagnosticsSettings.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsFactoryReset"
        source: "../SettingsPages/Diagnostics_FactoryReset.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsFactoryReset01"
        source: "../SettingsPages/Diagnostics_FactoryReset01.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsFactoryReset02"
        source: "../SettingsPages/Diagnostics_FactoryReset02.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsSelfTest"
        source: "../SettingsPages/Diagnostics_SelfTest.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsSelfTest01"
        source: "../SettingsPages/Diagnostics_SelfTest01.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsSelftTest02"
        source: "../SettingsPages/Diagnostics_SelfTest02.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsConnectDevices"
        source: "../SettingsPages/Diagnostics_ConnectedDevices.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "settingsNotifications"
        source: "../SettingsPages/Settings_Notifications.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsNotifCalibrationDue"
        source: "../SettingsPages/Diagnostics_Notif_CalibrationDue.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "diagnosticsNotifMaintenanceDue"
        source: "../SettingsPages/Diagnostics_Notif_MaintenanceDue.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "settingsFilesandInfo"
        source: "../SettingsPages/Settings_FilesandInfo.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "settingsFilesInfoFirmware"
        source: "../SettingsPages/Settings_FilesInfo_Firmware.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "dispBrightPage"
        source: "../SettingsPages/DisplayBrightnessSettings.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "insNamePage"
        source: "../SettingsPages/InstrumentNameSettings.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "dateSettingsPage"
        source: "../SettingsPages/DateSettings.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "dateDisplayPage"
        source: "../SettingsPages/DateDisplay.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "timeHourPage"
        source: "../SettingsPages/TimeHoursDisplay.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "langSettingsPage"
        source: "../SettingsPages/LanguageSettings.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "tempSettingsPage"
        source: "../SettingsPages/TemperatureSettings.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "tempCurSettingsPage"
        source: "../SettingsPages/TemperatureCurrentSettings.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "tempUnitsPage"
        source: "../SettingsPages/TemperatureUnits.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "screenSensitivityPage"
        source: "../SettingsPages/ScreenSensitivity.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "screenSaverPage"
        source: "../SettingsPages/ScreenSaver.qml"
        properties: ({ "visible": false })
    }
}
