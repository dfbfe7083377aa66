import QtQuick 2.9

// Step 1 of 3 of a new titration or method: the electrode setup page in its titration-step form,
// leading on to the titrant setup.
ElectrodeSetupDynamic {
    objectName: "Setup Electrode"
    titrationStep: true
}
