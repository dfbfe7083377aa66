import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent/NumberFormat.js" as NumberFormat

// One value of a user-defined process control, of the titration (`isFromTitration` 1) or of the
// titrant: `setPage(index)` readies the page for list row `index`, Save checks the entry with
// that row's pattern and limits, stores it and hands the typed text back to the list.
MainContentBackground {
    id: mainContentBackground
    objectName: ""
    visible: false
    color: colors.lightWhiteSmokeColor
    header3Text: titleLabel.text
    date: "4/15/16"

    property int contentIndex: 0
    property int isFromTitration: 0
    property string labelText: textInput.text
    property string textInputLastValue: textInput.text
    property alias errorMessageVisibility: errorMessage.visible
    property alias textInput: textInput
    property alias titleLabel: titleLabel
    property alias unitLabel: unitLabel
    property alias errorMessage: errorMessage
    property alias saveButton: saveButton

    // The seven values, by list row: model property, caption (translated part and fixed suffix),
    // help key, unit, decimals shown on opening (-1: an integer), pattern, limits, x of the error
    // line and the refusal.
    readonly property var members: [
        { property: "deltaE", caption: QT_TR_NOOP("Target"), suffix: " ΔE", key: "Target ΔE", unit: "mV",
          decimals: 1, pattern: /^\d{0,3}(\.\d{0,1})?$/, low: 0.1, high: 100, errorX: 155,
          message: QT_TR_NOOP("Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.") },
        { property: "deltaVmin", caption: QT_TR_NOOP("Minimum Dose"), suffix: " ΔVmin", key: "Minimum Dose ΔVmin", unit: "mL",
          decimals: 3, pattern: /^\d{0,2}(\.\d{0,20})?$/, low: 0.001, high: 10, errorX: 205,
          message: QT_TR_NOOP("Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.") },
        { property: "deltaVmax", caption: QT_TR_NOOP("Maximum Dose"), suffix: " ΔVmax", key: "Maximum Dose ΔVmax", unit: "mL",
          decimals: 3, pattern: /^\d{0,2}(\.\d{0,3})?$/, low: 0.001, high: 10, errorX: 205,
          message: QT_TR_NOOP("Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.") },
        { property: "stablityCriteria", caption: QT_TR_NOOP("Stability Criteria dE/dt"), suffix: "", key: "Stability Criteria dE/dt",
          unit: "mV/min", decimals: 1, pattern: /^\d{0,3}(\.\d{0,1})?$/, low: 0.1, high: 200, errorX: 205,
          message: QT_TR_NOOP("Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.") },
        { property: "tMin", caption: QT_TR_NOOP("Minimum Response Time tmin"), suffix: "", key: "Minimum Response Time tmin",
          unit: QT_TR_NOOP("sec"), decimals: -1, pattern: /^\d{0,3}?$/, low: 1, high: 150, errorX: 205,
          message: QT_TR_NOOP("Invalid value. Please enter a value between 1 - 150 without decimal.") },
        { property: "tMax", caption: QT_TR_NOOP("Maximum Response Time tmax"), suffix: "", key: "Maximum Response Time tmax",
          unit: QT_TR_NOOP("sec"), decimals: -1, pattern: /^\d{0,5}?$/, low: 1, high: 15000, errorX: 205,
          message: QT_TR_NOOP("Invalid value. Please enter a value between 1 - 15000 without decimal.") },
        { property: "threshold", caption: QT_TR_NOOP("Threshold"), suffix: "", key: "Threshold", unit: "mV/mL",
          decimals: -1, pattern: /^\d{0,5}?$/, low: 1, high: 20000, errorX: 205,
          message: QT_TR_NOOP("Invalid value. Please enter a value between 1 - 20000 without decimal.") }
    ]

    // The value the page is set up for (a member), null before the first; its caption, unit and
    // refusal show in the language of the moment.
    property var member: null

    function sourceModel() {
        return isFromTitration == 1 ? titration : titrant
    }

    function memberAt(index) {
        return (index === 0 || index === 1 || index === 2 || index === 3 || index === 4 || index === 5 || index === 6)
                ? members[index] : null
    }

    function setPage(index) {
        contentIndex = index
        textInput.text = "0"
        var m = memberAt(index)
        if (!m)
            return
        var value = sourceModel()[m.property]
        textInput.text = m.decimals < 0 ? String(value) : value.toFixed(m.decimals)
        member = m
        objectName = m.key
    }

    function saveAndPop() {
        var m = memberAt(contentIndex)
        if (!m)
            return
        var text = textInput.text
        var value = m.decimals < 0 ? parseInt(text) : parseFloat(text)
        if (!(value <= m.high && value >= m.low) || !m.pattern.test(labelText)) {
            errorMessage.x = m.errorX
            errorMessage.visible = true
            return
        }
        sourceModel()[m.property] = m.decimals < 0 ? parseInt(text, 10) : parseFloat(text)
        currentStack.pop()
        userDefinedProcessControll.updateList(contentIndex, text)
    }

    Text {
        id: titleLabel
        x: 34
        y: 185
        width: contentIndex === 0 ? paintedWidth : 145
        height: 51
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
        text: mainContentBackground.member ? qsTr(mainContentBackground.member.caption) + ls.translatedText + mainContentBackground.member.suffix : ""
    }

    Rectangle {
        id: rectangle
        y: 180
        height: 60
        radius: 10
        anchors.left: titleLabel.right
        anchors.leftMargin: 24
        anchors.right: unitLabel.left
        anchors.rightMargin: 24
        color: colors.deepazureColor
        border.width: 2
        border.color: textInput.activeFocus ? colors.summerSkyColor : colors.deepazureColor

        TextInput {
            id: textInput
            objectName: "valueInput"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            y: 0
            height: 60
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.summerSkyColor
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 20
            clip: true

            onEditingFinished: focus = false
            onActiveFocusChanged: {
                if (activeFocus) {
                    currentEdit = textInput
                    text = ""
                    errorMessage.visible = false
                } else if (text.length < 1) {
                    text = mainContentBackground.textInputLastValue
                } else {
                    mainContentBackground.textInputLastValue = text
                }
            }
            // Letters are dropped as they are typed, one per pass.
            onTextChanged: NumberFormat.dropFirstLetter(textInput)
        }
    }

    Text {
        id: unitLabel
        y: 185
        width: paintedWidth
        height: 51
        anchors.right: parent.right
        anchors.rightMargin: 34
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
        text: !mainContentBackground.member ? ""
              : mainContentBackground.member.unit === "sec" ? qsTr("sec") + ls.translatedText : mainContentBackground.member.unit
    }

    Label {
        id: errorMessage
        x: 163
        y: 230
        width: 331
        height: 81
        visible: false
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
        text: mainContentBackground.member ? qsTr(mainContentBackground.member.message) + ls.translatedText : ""
    }

    PopupButton {
        id: saveButton
        width: 200
        height: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: mainContentBackground.saveAndPop()
    }
}
