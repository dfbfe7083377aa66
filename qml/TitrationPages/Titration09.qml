import QtQuick 2.9
import "../Background"

// A short confirmation (a title and two lines, no button) that the dynamic loader creates for
// each call and ends after three seconds.
PopupBackground {
    id: successPopUp
    objectName: "Titration09"
    visible: false
    title: ""

    property string methodName: ""
    // The title and message as the caller passed them.
    property string shownTitle: ""
    property string shownMessage: ""

    // Centred in the window, wherever its creator places it.
    Component.onCompleted: x = 0
    property alias text1: text1
    property alias text2: text2

    function loadModel(title, message, name) {
        console.log("Titration09.loadModel", title, message, name)
        shownTitle = title
        shownMessage = message
        successPopUp.title = title + ls.translatedText
        text1.text = message + ls.translatedText
        text2.text = name + ls.translatedText
    }

    Column {
        x: 90 + 20
        y: 73 + 60
        width: 420
        height: 274
        spacing: 6
        Item { width: 1; height: 40 }
        Text {
            id: text1
            width: parent.width
            text: qsTr("Your method has\nbeen saved as") + ls.translatedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 24
            color: "#344550"
        }
        Text {
            id: text2
            width: parent.width
            text: successPopUp.methodName
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoBold.name
            font.bold: true
            font.pixelSize: 24
            color: "#344550"
        }
    }
}
