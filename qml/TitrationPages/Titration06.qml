import QtQuick 2.9

// "Setup Titration | 3 of 3", the last step of setting up a method: the titration setup menu on
// the method stack (creating or editing a method) or on the titration stack (setting up a run).
TitrationSetupMenu {
    inProcess: false
}
