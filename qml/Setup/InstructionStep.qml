import QtQuick 2.9
import "../Background"
import "../Buttons"

// One assembly instruction of the set-up wizard: its title, one to three pictures side by side
// and Back / Next. The six instruction steps are instances that set the texts, the pictures and
// the page that Next opens.
SetupBackground {
    id: step
    visible: false

    // Picture paths, left to right.
    property var pictures: []
    // The wizard page that Next pushes.
    property var nextPage: null
    property alias nextButton: nextButton
    property alias backButton: backButton

    // Emitted by Next before the next page is pushed.
    signal advancing()

    Row {
        id: pictureRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: step.title.indexOf("\n") >= 0 ? 118 : 96
        height: nextButton.y - y - 14
        spacing: 14

        Repeater {
            model: step.pictures
            Image {
                width: step.pictures.length > 2 ? 190 : (step.pictures.length > 1 ? 280 : 420)
                height: pictureRow.height
                fillMode: Image.PreserveAspectFit
                asynchronous: false
                smooth: true
                source: modelData
            }
        }
    }

    PopupAlternateButton {
        id: backButton
        objectName: "backButton"
        x: 92
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Back") + ls.translatedText
        onClicked: setupStack.pop()
    }

    PopupButton {
        id: nextButton
        objectName: "nextButton"
        anchors.left: backButton.right
        anchors.leftMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Next") + ls.translatedText
        onClicked: {
            step.advancing()
            setupStack.push(step.nextPage)
        }
    }
}
