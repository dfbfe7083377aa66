import QtQuick 2.9
import "../Background"
import "../Buttons"

// The self test's result.
MainContentBackground {
    id: selfTestResult
    color: colors.azureColor
    header3Text: qsTr("Self Test") + ls.translatedText

    property alias restartButton: restartButton

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        spacing: 16
        Text {
            id: messageText
            width: 460
            horizontalAlignment: Text.AlignHCenter
            font.family: robotoRegular.name
            font.pixelSize: 22
            color: colors.arsenicColor
            text: qsTr("Selt-test complete!") + ls.translatedText
        }
        Text {
            id: messageText1
            width: 460
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 22
            color: colors.arsenicColor
            text: qsTr("No errors were detected.") + ls.translatedText
        }
        Text {
            id: messageText2
            width: 460
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 22
            color: colors.arsenicColor
            text: qsTr("Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.") + ls.translatedText
        }
    }

    PopupButton {
        id: restartButton
        objectName: "restartTestButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Re-Start Test") + ls.translatedText
    }
}
