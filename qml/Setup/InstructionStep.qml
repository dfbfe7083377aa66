import QtQuick 2.9
import "../Background"
import "../Buttons"
import "InstructionLabels.js" as InstructionLabels

// One assembly instruction of the set-up wizard: its title, one to three pictures side by side
// with their labels in the display language, and Back / Next. The six instruction steps are instances that set the texts, the pictures and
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
                id: picture
                objectName: "instructionPicture"
                width: step.pictures.length > 2 ? 190 : (step.pictures.length > 1 ? 280 : 420)
                height: pictureRow.height
                fillMode: Image.PreserveAspectFit
                asynchronous: false
                smooth: true
                source: modelData
                // The drawing's pixels to the item's: as painted, centred in the item.
                readonly property real drawnScale: sourceSize.width > 0 ? paintedWidth / sourceSize.width : 0
                readonly property real drawnLeft: (width - paintedWidth) / 2
                readonly property real drawnTop: (height - paintedHeight) / 2

                Repeater {
                    model: InstructionLabels.of(modelData)
                    Text {
                        objectName: "instructionLabel"
                        x: picture.drawnLeft + modelData.x * picture.drawnScale
                        y: picture.drawnTop + modelData.y * picture.drawnScale - baselineOffset
                        // (a longer translation is set smaller, up to the drawing's right edge)
                        width: Math.max(0, picture.paintedWidth - modelData.x * picture.drawnScale - 2)
                        visible: picture.drawnScale > 0
                        font.family: robotoRegular.name
                        font.pixelSize: Math.max(8, Math.round(modelData.size * picture.drawnScale))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        color: colors.arsenicColor
                        text: qsTranslate("InstructionStep", modelData.text) + ls.translatedText
                    }
                }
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
