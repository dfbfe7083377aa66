// The template's phrases in the current interface language, by phrase key. Each text is
// translated at the call; unknown keys give undefined.

function func(so) {
    switch (so) {
    case "Setpoint": return qsTr("SetPoint")
    case "Chart": return qsTr("Chart")
    case "Save": return qsTr("Save")
    case "Cancel": return qsTr("Cancel")
    case "OK": return qsTr("OK")
    case "Open": return qsTr("Open")
    case "Login": return qsTr("Login")
    case "Logout": return qsTr("Logout")
    case "Username": return qsTr("Username")
    case "Password": return qsTr("Password")
    }
    return undefined
}
