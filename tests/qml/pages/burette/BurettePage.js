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
