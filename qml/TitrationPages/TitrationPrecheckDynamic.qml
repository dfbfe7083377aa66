import QtQuick 2.9

// The pre-check step of the titration process: the process is loaded already, so the start
// shows the run screen.
PreCheckPage {
    id: mainContentBackground
    visible: false
    variant: "dynamic"
}
