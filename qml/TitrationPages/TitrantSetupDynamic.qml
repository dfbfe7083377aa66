import QtQuick 2.9

// The titrant setup as a step of the titrant standardisation: the setup page itself, saving the
// setup (`onlySetup`) or going on to the standardisation instead of to the titration step.
Titration05 {
    processVariant: true
    onlySetup: false
}
