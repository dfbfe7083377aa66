import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The user's own name of the standard, entered when "User Defined" is the standard's name;
// opened over the option list, it returns to the setup page that opened that list.
MainContentBackground {
    id: mainContentBackground
    objectName: "User Defined Standard Name"
    visible: false
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("User Defined Standard Name") + ls.translatedText

    property string textInputLastValue: ""
    property alias userDefinedName: textInput.text
    property alias errorMessage: errorMessage
    property alias textInput: textInput
    property alias saveButton: saveButton

    function save() {
        var text = textInput.text
        if (text.length > 0 && text.length < 15 && format.test(text)) {
            titrantChanged()
            titrant.standardName = "User Defined"
            titrant.standardName_userDefined = text
            var origin = multipleOptionsPage.originPage
            if (origin === "phTitrant") {
                titration05.loadModelData()
                if (currentStack == methodStack)
                    methodStack.pop(titration05)
                else
                    titrationStack.pop(titration05)
            } else if (origin === "phTitrantDynamic") {
                currentDynamicContent.loadModel()
                currentDynamicContent.popToSetup()
            }
            return
        }
        errorMessage.visible = true
    }

    FitText {
        id: titleLabel
        x: 34
        y: 189
        width: 88
        height: 41
        text: qsTr("Standard Name") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        fullPixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: inputBox
        anchors.left: titleLabel.right
        anchors.leftMargin: 24
        y: 180
        width: 310
        height: 60
        radius: 10
        color: colors.deepazureColor
        border.width: 2
        border.color: textInput.focus ? colors.summerSkyColor : colors.deepazureColor

        TextInput {
            id: textInput
            x: 20
            y: 0
            width: 282
            height: 60
            clip: true
            maximumLength: 20
            verticalAlignment: Text.AlignVCenter
            inputMethodHints: Qt.ImhNoPredictiveText
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.summerSkyColor

            onFocusChanged: {
                if (focus) {
                    text = ""
                    errorMessage.visible = false
                } else if (text.length < 1) {
                    text = mainContentBackground.textInputLastValue
                } else {
                    mainContentBackground.textInputLastValue = text
                }
            }
            onEditingFinished: focus = false
        }
    }

    Label {
        id: errorMessage
        x: 146
        y: 246
        visible: false
        text: qsTr("Invalid name. Please enter up to 14 alphanumeric \ncharacters.") + ls.translatedText
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
    }

    PopupButton {
        id: saveButton
        width: 200
        height: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: mainContentBackground.save()
    }
}
