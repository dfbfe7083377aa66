import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"

// "Standardize the Titrant": asked on the way to a titration when the titrant's concentration is
// to come from a standardisation that has not been run. "Yes" starts the standardisation; "No"
// runs with the titrant's nominal concentration.
PopupBackground {
    id: page
    objectName: "Titration13"
    visible: false
    title: qsTr("Standardize the Titrant") + ls.translatedText

    // When an opener sets it, "No" closes the prompt and calls it instead of storing the nominal
    // concentration and opening the titration pre-check; the close icon then only closes.
    // Cleared by every answer.
    property var declineAction: null

    function answerYes() {
        declineAction = null
        hidePopup()
        dynamicLoader.loadTitrantStandardization()
    }

    function answerNo() {
        var action = declineAction
        declineAction = null
        if (action) {
            hidePopup()
            action()
            return
        }
        titrant.useNominalConcentration(electrode.electrodeType)
        hidePopup()
        titrationStack.push(titrationPreCheck)
    }

    function close() {
        var action = declineAction
        declineAction = null
        hidePopup()
        if (!action)
            titrationStack.push(titrationPreCheck)
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: paths.iconCloseWindow
    }
    MouseArea {
        objectName: "closeArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: page.close()
    }

    Rectangle {
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            x: 26
            y: 38
            width: 409
            height: 72
            text: qsTr("Would you like to\nstandardize the titrant?") + ls.translatedText
            font.family: robotoRegular.name
            font.pixelSize: 35
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: colors.arsenicColor
        }
        Text {
            x: 29
            y: 130
            width: 403
            height: 47
            text: qsTr("Standardizing the titrant is strongly encouraged to provide an accurate reading.") + ls.translatedText
            font.family: robotoRegular.name
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: colors.arsenicColor
        }
        PopupAlternateButton {
            objectName: "noButton"
            x: 16
            y: 208
            text: qsTr("No") + ls.translatedText
            onClicked: page.answerNo()
        }
        PopupButton {
            objectName: "yesButton"
            x: 234
            y: 208
            text: qsTr("Yes") + ls.translatedText
            onClicked: page.answerYes()
        }
    }
}
