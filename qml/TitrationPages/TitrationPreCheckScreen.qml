import QtQuick 2.9

// The titration stack's pre-check page: run a blank, standardise, calibrate, or start the
// titration (which loads the titration process).
PreCheckPage {
    id: mainContentBackground
    visible: false
    variant: "screen"
}
