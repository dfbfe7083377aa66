import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration24"
    visible: false
    header3Text: "Titration24"
    property alias textEdit1: nameField
    property alias textEdit2: passwordField
    property alias textEdit3: confirmField
    property bool errorMsg: false

    // Readies the page for naming a method set up on a setup menu: fields empty and unfocused,
    // password echo kept on, the hint shown as placeholder text, no error text.
    function prepareForSave(title) {
        console.log("Titration24.prepareForSave", title)
        header3Text = title
        nameField.text = ""
        passwordField.text = ""
        confirmField.text = ""
        nameField.focus = false
        passwordField.focus = false
        confirmField.focus = false
        errorMsg = false
    }

    TextInput { id: nameField; visible: false }
    TextInput { id: passwordField; visible: false; echoMode: TextInput.Password }
    TextInput { id: confirmField; visible: false; echoMode: TextInput.Password }
}
