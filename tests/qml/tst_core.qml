import QtQuick 2.9
import QtTest 1.2

TestCase {
    name: "Core"

    SignalSpy {
        id: languageSpy
        target: ls
        signalName: "translatedTextChanged"
    }

    SignalSpy {
        id: setupSpy
        target: setup
        signalName: "valueChanged"
    }

    function test_settingsReadAndStored() {
        compare(setup.isDataUpdated, false)
        compare(setup.dateFormat_Index, 0)
        compare(setup.displayBrightness, 3)
        compare(setup.phCalibrationDue, 24)
        setup.instrumentName = "QML bench"
        setupSpy.clear()
        setup.setSetupValues()
        compare(setupSpy.count, 1)
        compare(setup.instrumentName, "QML bench")
        setup.updatePhCalibrationDue(12)
        compare(setup.phCalibrationDue, 12)
        verify(Math.abs(setup.getTemperatureOffset()) < 1e-6)
    }

    function test_dataManager() {
        compare(dm.titratorModelNo, "Q5d")
        compare(dm.titratorModelString, "Pyxen Line Q5d All-in-One")
        compare(dm.appVersionNumber.indexOf("-g"), -1)
        compare(dm.rinseCycles, 3)
        dm.rinseCycles = 5
        compare(dm.rinseCycles, 5)
        dm.rinseCycles = 3
        compare(dm.isProbePresent(), false)
        compare(dm.probeTemperature(), setup.temperatureInput)
        dm.getLoadedMspVersion()
        compare(dm.mspQmlVersion, "Unknown Version")
    }

    function test_languageSwitch() {
        compare(ls.translatedText, "")
        languageSpy.clear()
        ls.updateLanguage("Français")
        compare(languageSpy.count, 1)
        ls.updateLanguage("English")
        compare(languageSpy.count, 2)
        compare(qsTr("Settings") + ls.translatedText, "Settings")
    }
}
