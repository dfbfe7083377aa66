.pragma library
// The burette page's steps shared by its tests.

// A preset volume saved on the dispense-volume page, as the keypad's Save takes it.
function savePreset(burette, volumePage, entry) {
    burette.dispenseVolumeText = "Continuous"
    volumePage.isContinuous = true
    volumePage.loadUI()
    volumePage.presetValueRadioButton.checked = true
    volumePage.presetLabel.text = entry
    volumePage.savePreset()
}

// A value of the simulated slave's state ("position", "busy", "dosed_ul", ...), "" when absent.
function simState(testDriver, key) {
    var words = testDriver.simulator("state").split(" ")
    for (var i = 0; i < words.length; ++i) {
        if (words[i].indexOf(key + "=") === 0)
            return words[i].substring(key.length + 1)
    }
    return ""
}
