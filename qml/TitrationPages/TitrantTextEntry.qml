import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../Background"
import "../Buttons"
import "../CustomComponent"

// A titrant text typed on the full keyboard (a user-defined name, the identifier): a caption
// beside a field of at most 20 characters, a warning sign and an orange frame on a refusal, an
// error line and Save. The member page gives the caption and `save()`; `refuse(message)` shows a
// refusal: a text to show (ls.shown), {context, source} for one of the member page's own, so that
// the line follows a change of language.
MainContentBackground {
    id: textPage
    color: colors.lightWhiteSmokeColor

    property string caption: ""
    property string textInputLastValue: textInput1.text
    property alias textInput1: textInput1
    property alias errorMessage: errorMessage
    property alias warningImage: warningImage
    property alias textRectangle: textRectangle
    property alias setText: textInput1.text
    property alias saveButton: saveButton
    property bool finishOnEnter: true
    property int errorHeight: 47
    // Why the last text was refused, as refuse() was handed it; "" when none.
    property var refusal: ""

    // Overridden by the member page.
    function save() {
    }

    function refuse(message) {
        warningImage.visible = true
        textRectangle.border.color = colors.orangepeelColor
        refusal = message
        errorMessage.visible = true
    }

    // Hides a refusal: the field looks idle again.
    function clearRefusal() {
        warningImage.visible = false
        refusal = ""
        errorMessage.visible = false
        textRectangle.border.color = colors.zirconColor
    }

    // Keeps the field at 20 characters, also while the input method composes.
    function capLength(text) {
        if (text.length > 20) {
            textInput1.text = text.substring(0, 20)
            textInput1.cursorPosition = 20
        }
    }

    RowLayout {
        x: 28
        y: 192

        FitText {
            id: label1
            Layout.preferredWidth: 131
            fitWidth: 131
            Layout.preferredHeight: 64
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            text: textPage.caption
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            fullPixelSize: 21
            color: colors.arsenicColor
        }

        Rectangle {
            id: textRectangle
            Layout.preferredWidth: 335
            Layout.preferredHeight: 64
            radius: 14
            color: colors.zirconColor
            border.width: 2
            border.color: colors.zirconColor

            TextInput {
                id: textInput1
                x: 16
                y: 2
                width: 264
                height: 60
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 21
                color: colors.summerSkyColor
                inputMethodHints: Qt.ImhNoPredictiveText
                focus: false

                onTextChanged: textPage.capLength(text)
                onDisplayTextChanged: textPage.capLength(displayText)
                onEditingFinished: {
                    if (textPage.finishOnEnter)
                        focus = false
                }
                onFocusChanged: {
                    if (focus) {
                        currentEdit = textInput1
                        textRectangle.border.color = colors.summerSkyColor
                        warningImage.visible = false
                        errorMessage.visible = false
                    } else {
                        textRectangle.border.color = colors.zirconColor
                        if (text.length === 0)
                            text = textPage.textInputLastValue
                        else
                            textPage.textInputLastValue = text
                    }
                }
            }

            Image {
                id: warningImage
                x: 287
                y: 17
                width: 32
                height: 29
                source: paths.fieldInputError
                visible: false
            }
        }
    }

    Label {
        id: errorMessage
        x: 167
        y: 262
        width: 331
        height: textPage.errorHeight
        visible: false
        text: ls.shown(textPage.refusal) + ls.translatedText
        wrapMode: Text.WordWrap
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
        onClicked: textPage.save()
    }
}
