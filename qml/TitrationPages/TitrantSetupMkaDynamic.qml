import QtQuick 2.9

// The known-addition titrant setup as a step of the titrant standardisation: saving the setup
// (`onlySetup`) or going on to the standardisation.
TitrantSetupMKA {
    processVariant: true
    onlySetup: false
}
