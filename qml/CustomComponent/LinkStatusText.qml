import QtQuick 2.9
import "../Constants/Colors.js" as Colors

// Shown while the burette and probe controller (the slave) does not answer (tc.slaveSilent):
// says so and, on a page with a reading, that the reading shown is not current. It goes as
// soon as answers come back. While the controller answers it shows the page's note instead,
// when the page gives one (a setting the controller did not take), in the page's own words.
Rectangle {
    id: box
    objectName: "linkStatusText"
    // The page shows a reading of the slave (the text then says it is not current).
    property bool readingShown: true
    readonly property bool silent: typeof tc !== "undefined" && tc.slaveSilent === true
    // The page's text (translated, bound), shown while the controller answers; "" for none.
    property string note: ""
    readonly property bool noteShown: !silent && note !== ""
    property alias text: message.text

    visible: silent || noteShown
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
        text: box.noteShown ? box.note
                            : (box.readingShown
                               ? qsTr("No answer from the burette and probe controller. The reading shown is not current.")
                               : qsTr("No answer from the burette and probe controller.")) + ls.translatedText
    }
}
