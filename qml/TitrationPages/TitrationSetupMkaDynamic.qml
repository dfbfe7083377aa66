import QtQuick 2.9

// The known-addition titration setup as a step of the titration process stack: the answers of
// the option list come back through the process stack, and the action button saves the setup
// (setup-only instance) or goes on to the process's pre-check.
TitrationSetupMKA {
    dynamic: true
    multipleOptionsOrigin: "mkaTitrationDynamic"
}
