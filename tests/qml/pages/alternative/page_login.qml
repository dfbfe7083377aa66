import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's login popup in the template host: panel heights, error lines, completion list,
// the buttons' signals, closing, and where a tap leaves the focus.
TestCase {
    name: "TemplateLoginPopup"
    when: windowShown
    property var host: null
    property var popup: null

    SignalSpy { id: loggedSpy; signalName: "loggedIn" }
    SignalSpy { id: selectedSpy; signalName: "selected" }

    function initTestCase() {
        host = HostTest.open(this)
    }

    function init() {
        host.region1.loginStatus = false
        popup = host.create("qrc:/Popup/Popup.qml", { headerLabel: "Login" })
        popup.visible = true
        loggedSpy.target = popup
        selectedSpy.target = popup
        loggedSpy.clear()
        selectedSpy.clear()
    }

    function cleanup() {
        host.clear()
    }

    function test_heights_data() {
        return [
            { tag: "no error", name: false, pwd: false, panel: 236, popup: 306 },
            { tag: "user name", name: true, pwd: false, panel: 266, popup: 336 },
            { tag: "password", name: false, pwd: true, panel: 266, popup: 336 },
            { tag: "both", name: true, pwd: true, panel: 300, popup: 370 }
        ]
    }

    function test_heights(data) {
        popup.errName = data.name
        popup.errPwd = data.pwd
        compare(popup.popupLogin.height, data.panel)
        compare(popup.height, data.popup)
        compare(popup.userErrorLine.visible, data.name)
        compare(popup.passwordErrorLine.visible, data.pwd)
        compare(popup.userErrorLine.text, "Invalid Username")
        compare(popup.passwordErrorLine.text, "Invalid Password")
        var under = data.name ? popup.userErrorLine.y + popup.userErrorLine.height + 28
                              : popup.userfield.y + popup.userfield.height + 13
        compare(popup.passwordField.y, under)
    }

    function test_completion() {
        popup.keyWordList = ["anna", "bert", "carl"]
        popup.autoCompletion = true
        compare(popup.completionList.height, 120)
        waitForRendering(popup)
        var row = findChild(popup.completionList, "completion_1")
        verify(row !== null)
        mouseClick(row)
        compare(popup.userName, "bert")
    }

    function test_buttons() {
        mouseClick(popup.loginButton)
        compare(loggedSpy.count, 1, "Login with empty fields still reports")
        compare(loggedSpy.signalArguments[0][0], 0)
        host.region1.loginStatus = true
        compare(popup.loginButton.visible, false)
        compare(popup.btnRowVisible, true)
        mouseClick(popup.cancelbtnRow)
        mouseClick(popup.okButton)
        compare(selectedSpy.count, 2)
        compare(selectedSpy.signalArguments[0][0], 0)
        compare(selectedSpy.signalArguments[1][0], 1)
        compare(popup.visible, true, "neither hides the popup")
    }

    function test_close() {
        popup.userName = "anna"
        popup.password = "secret"
        host.shader.visible = true
        mouseClick(popup.closeArea)
        compare(popup.visible, false)
        compare(host.shader.visible, false)
        compare(popup.userName, "")
        compare(popup.password, "secret")
    }

    // A tap on a field leaves the focus in that field; Return moves it on.
    function test_tapKeepsFocus() {
        mouseClick(popup.userfield, 100, 30)
        verify(popup.userfield.editor.activeFocus, "the user-name field keeps the focus")
        verify(!popup.passwordField.editor.activeFocus)
        mouseClick(popup.passwordField, 100, 30)
        verify(popup.passwordField.editor.activeFocus)
        verify(!popup.userfield.editor.activeFocus)
        mouseClick(popup.userfield, 100, 30)
        keyClick(Qt.Key_Return)
        verify(popup.passwordField.editor.activeFocus, "Return moves on to the password")
        keyClick(Qt.Key_Return)
        verify(popup.loginButton.activeFocus, "and from there to Login")
    }
}
