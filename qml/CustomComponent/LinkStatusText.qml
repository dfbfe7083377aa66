import QtQuick 2.9
import "../Constants/Colors.js" as Colors

// Shown while the burette and probe controller (the slave) does not answer (tc.slaveSilent):
// says so and, on a page with a reading, that the reading shown is not current. It goes as
// soon as answers come back.
Rectangle {
    id: box
    objectName: "linkStatusText"
    // The page shows a reading of the slave (the text then says it is not current).
    property bool readingShown: true
    readonly property bool silent: typeof tc !== "undefined" && tc.slaveSilent === true
    property alias text: message.text

    visible: silent
    height: 48
    radius: 6
    color: Colors.whiteColor
    border.width: 2
    border.color: Colors.orangepeelColor

    FitText {
        id: message
        anchors.fill: parent
        anchors.margins: 4
        fullPixelSize: 17
        minimumPixelSize: 11
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoMedium.name
        color: Colors.arsenicColor
        text: (box.readingShown
               ? qsTr("No answer from the burette and probe controller. The reading shown is not current.")
               : qsTr("No answer from the burette and probe controller.")) + ls.translatedText
    }
}
