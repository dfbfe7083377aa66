import QtQuick 2.9

// The titration setup menu as the setup step of a titration run: the process stack holds it
// twice, for the full run (leading on to the pre-check page) and setup only ("Edit Titration",
// closing with "Method Updated").
TitrationSetupMenu {
    inProcess: true
}
