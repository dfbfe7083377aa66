import QtQuick 2.9

// The temperature entry of the temperature pages: a caption, the input box and the unit shown.
// The box types through the main window's keypad (`currentEdit`), holds at most five characters,
// is emptied when it takes the focus and shows `lastValue` again when it is left empty.
Row {
    id: entry
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 16

    property alias caption: caption.text
    property alias unitText: unit.text
    property alias field: field
    property alias text: field.text
    property alias maximumLength: field.maximumLength
    property string lastValue: ""
    // Letters and line feeds are taken out one at a time as they come.
    property bool lettersRefused: false

    signal focusTaken()
    signal focusLeft()

    Text {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: box
        width: 130
        height: 56
        radius: 10
        color: colors.deepazureColor
        border.width: 2
        border.color: colors.deepazureColor

        TextInput {
            id: field
            objectName: "temperatureInput"
            anchors.fill: parent
            anchors.margins: 6
            clip: true
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            color: colors.summerSkyColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            inputMethodHints: Qt.ImhDigitsOnly

            onActiveFocusChanged: {
                if (activeFocus) {
                    box.border.color = colors.summerSkyColor
                    entry.focusTaken()
                    currentEdit = field
                    text = ""
                } else {
                    box.border.color = colors.deepazureColor
                    entry.focusLeft()
                    if (text === "")
                        text = entry.lastValue
                }
            }

            onTextChanged: {
                if (entry.lettersRefused) {
                    for (var i = 0; i < text.length; ++i) {
                        if (/[A-Za-z\n]/.test(text.charAt(i))) {
                            var at = cursorPosition
                            text = text.substring(0, i) + text.substring(i + 1)
                            cursorPosition = Math.max(0, at - 1)
                            return
                        }
                    }
                }
                if (text.length > 5) {
                    text = text.substring(0, 5)
                    cursorPosition = 5
                }
            }
        }
    }

    Text {
        id: unit
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 17
        color: colors.arsenicColor
    }
}
