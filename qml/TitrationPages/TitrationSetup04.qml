import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent/NumberFormat.js" as NumberFormat
import "../CustomComponent"

// Target values of up to three end points, in pH (pH electrode shown in pH) or mV. `state`
// ("one", "two", "three") sets how many rows show; every field takes part in the checks.
MainContentBackground {
    id: endpointValuesPage
    visible: false
    objectName: "Endpoint Values"
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Endpoint Values") + ls.translatedText

    property alias endPointValues1: firstTextInput.text
    property alias endPointValues2: secondTextInput.text
    property alias endPointValues3: thirdTextInput.text
    property string textInputLastValue1: firstTextInput.text
    property string textInputLastValue2: secondTextInput.text
    property string textInputLastValue3: thirdTextInput.text
    property alias errorMessageVisibility: errorMessage.visible
    property alias errorLabel: errorMessage
    property alias saveButton: saveButton

    // The unit of the three labels; set each time the page shows (the models raise no change
    // signal for the electrode kind or the display unit).
    property string unitText: "mv"

    onVisibleChanged: {
        if (visible)
            unitText = unitFor()
    }

    function hasModels() {
        return typeof electrode !== "undefined" && typeof titration !== "undefined"
    }

    function unitFor() {
        if (!hasModels() || electrode.electrodeType !== "pH")
            return "mv"
        return titration.displayUnits === "pH" ? "pH" : "mV"
    }

    // The values are pH only for a pH electrode shown in pH; mV in every other case.
    function inPh() {
        return unitFor() === "pH"
    }

    property int rowTitleY1: 149
    property int rowTitleY2: 215
    property int rowTitleY3: 281
    property bool row2Visible: true
    property bool row3Visible: true
    property string title1: qsTr("Endpoint Values") + ls.translatedText
    property string title2: qsTr("Endpoint Values") + ls.translatedText
    property string title3: qsTr("Endpoint Values") + ls.translatedText

    signal setupReloaded(string target)

    // The stored end-point value `name` with three decimals, "" without a titration setup.
    function modelText(name) {
        if (typeof titration === "undefined")
            return ""
        var value = titration[name]
        var n = Number(value)
        return (value === undefined || isNaN(n)) ? "" : NumberFormat.fixedForm(n, 3)
    }

    // The message that refuses `text` in the current unit, or "".
    function refusalFor(text) {
        var whole = /^[+-]?(\d+\.?\d*|\.\d+)$/
        var v = parseFloat(text)
        if (inPh()) {
            if (!whole.test(text) || v < 0 || v > 14)
                return qsTr("Enter a pH value between 0.00 - 14.00") + ls.translatedText
        } else if (!whole.test(text) || v < -2000 || v > 2000) {
            return qsTr("Enter a mV value between -2000.0 - +2000.0 mV.") + ls.translatedText
        }
        return ""
    }

    function showError(text) {
        var positions = inPh() ? { "one": 263, "two": 297, "three": 330 } : { "one": 267, "two": 310, "three": 338 }
        if (positions.hasOwnProperty(state))
            errorMessage.y = positions[state]
        errorMessage.text = text
        errorMessage.visible = true
    }

    function save() {
        var texts = [firstTextInput.text, secondTextInput.text, thirdTextInput.text]
        for (var i = 0; i < texts.length; ++i) {
            var refusal = refusalFor(texts[i])
            if (refusal !== "") {
                showError(refusal)
                return false
            }
        }
        titration.endPointValues = parseFloat(texts[0])
        titration.endPointValues_Second = parseFloat(texts[1])
        titration.endPointValues_Third = parseFloat(texts[2])
        currentStack.pop()
        var target = processIndex === 0 ? "currentDynamicContent" : "titration06"
        if (target === "currentDynamicContent")
            currentDynamicContent.loadModel()
        else
            titration06.loadModelData()
        setupReloaded(target)
        titrationChanged()
        return true
    }

    // The letter filter, then at most three places after the point while the cursor stands
    // behind the point.
    function filterText(input) {
        var t = input.text
        if (NumberFormat.dropFirstLetter(input))
            return
        var p = t.indexOf(".")
        if (p >= 0 && t.length > p + 4 && input.cursorPosition > p) {
            input.text = t.substring(0, p + 4)
            input.cursorPosition = p + 4
        }
    }

    // The second and third fields have no maximum length of their own: cut them at 20.
    function capLength(input) {
        if (input.displayText.length > 20) {
            input.text = input.displayText.substring(0, 20)
            input.cursorPosition = 20
        }
    }

    function fieldFocusChanged(input, index) {
        if (input.focus) {
            input.text = ""
            errorMessage.visible = false
        } else if (input.text.length < 1) {
            input.text = [textInputLastValue1, textInputLastValue2, textInputLastValue3][index]
        } else if (index === 0) {
            textInputLastValue1 = input.text
        } else if (index === 1) {
            textInputLastValue2 = input.text
        } else {
            textInputLastValue3 = input.text
        }
    }

    // The keypad types into the focused field; the page moves up so that the field stays above it.
    function fieldActiveFocusChanged(input, index) {
        var names = ["1st", "2nd", "3rd"]
        if (input.activeFocus) {
            currentEdit = input
            console.log(">>>>>" + names[index] + " (-) page y" + endpointValuesPage.y)
            endpointValuesPage.y = index === 0 ? -60 : -100
        } else if (!firstTextInput.activeFocus && !secondTextInput.activeFocus && !thirdTextInput.activeFocus) {
            console.log(">>>>>" + names[index] + (index === 0 ? "  page y" : " page y") + endpointValuesPage.y)
            endpointValuesPage.y = 0
        }
    }

    FitText {
        id: titleLabel
        anchors.left: parent.left
        anchors.leftMargin: 39
        y: endpointValuesPage.rowTitleY1
        width: 103
        height: 51
        text: endpointValuesPage.title1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        fullPixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: rectangle1
        anchors.left: titleLabel.right
        anchors.leftMargin: 29
        y: endpointValuesPage.rowTitleY1 - 5
        width: 267
        height: 60
        radius: 10
        color: colors.deepazureColor
        border.width: 2
        border.color: firstTextInput.focus ? colors.summerSkyColor : colors.deepazureColor

        TextInput {
            id: firstTextInput
            x: 20
            y: 0
            width: 228
            height: 60
            clip: true
            maximumLength: 20
            text: endpointValuesPage.modelText("endPointValues")
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            inputMethodHints: Qt.ImhDigitsOnly
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.summerSkyColor
            onFocusChanged: endpointValuesPage.fieldFocusChanged(firstTextInput, 0)
            onActiveFocusChanged: endpointValuesPage.fieldActiveFocusChanged(firstTextInput, 0)
            onTextChanged: endpointValuesPage.filterText(firstTextInput)
            onDisplayTextChanged: endpointValuesPage.capLength(firstTextInput)
            onEditingFinished: focus = false
            Keys.onReturnPressed: {
                if (endpointValuesPage.state !== "one")
                    secondTextInput.forceActiveFocus()
                else
                    focus = false
            }
        }
    }

    Text {
        id: unitLabel
        x: 466
        y: endpointValuesPage.rowTitleY1
        width: 33
        height: 51
        text: endpointValuesPage.unitText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    FitText {
        id: titleLabel1
        anchors.left: parent.left
        anchors.leftMargin: 39
        y: endpointValuesPage.rowTitleY2
        width: 103
        height: 51
        visible: row2Visible
        text: endpointValuesPage.title2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        fullPixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: rectangle2
        anchors.left: titleLabel.right
        anchors.leftMargin: 29
        y: endpointValuesPage.rowTitleY2 - 5
        width: 267
        height: 60
        visible: row2Visible
        radius: 10
        color: colors.deepazureColor
        border.width: 2
        border.color: secondTextInput.focus ? colors.summerSkyColor : colors.deepazureColor

        TextInput {
            id: secondTextInput
            x: 20
            y: 0
            width: 228
            height: 60
            clip: true
            maximumLength: 32767
            text: endpointValuesPage.modelText("endPointValues_Second")
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            inputMethodHints: Qt.ImhDigitsOnly
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.summerSkyColor
            onFocusChanged: endpointValuesPage.fieldFocusChanged(secondTextInput, 1)
            onActiveFocusChanged: endpointValuesPage.fieldActiveFocusChanged(secondTextInput, 1)
            onTextChanged: endpointValuesPage.filterText(secondTextInput)
            onDisplayTextChanged: endpointValuesPage.capLength(secondTextInput)
            onEditingFinished: focus = false
            Keys.onReturnPressed: {
                if (endpointValuesPage.state === "three")
                    thirdTextInput.forceActiveFocus()
                else
                    focus = false
            }
        }
    }

    Text {
        id: unitLabel1
        x: 466
        y: endpointValuesPage.rowTitleY2
        width: 33
        height: 51
        visible: row2Visible
        text: endpointValuesPage.unitText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    FitText {
        id: titleLabel2
        anchors.left: parent.left
        anchors.leftMargin: 39
        y: endpointValuesPage.rowTitleY3
        width: 103
        height: 51
        visible: row3Visible
        text: endpointValuesPage.title3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        fullPixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: rectangle
        anchors.left: titleLabel.right
        anchors.leftMargin: 29
        y: endpointValuesPage.rowTitleY3 - 5
        width: 267
        height: 60
        visible: row3Visible
        radius: 10
        color: colors.deepazureColor
        border.width: 2
        border.color: thirdTextInput.focus ? colors.summerSkyColor : colors.deepazureColor

        TextInput {
            id: thirdTextInput
            x: 20
            y: 0
            width: 228
            height: 60
            clip: true
            maximumLength: 32767
            text: endpointValuesPage.modelText("endPointValues_Third")
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            inputMethodHints: Qt.ImhDigitsOnly
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.summerSkyColor
            onFocusChanged: endpointValuesPage.fieldFocusChanged(thirdTextInput, 2)
            onActiveFocusChanged: endpointValuesPage.fieldActiveFocusChanged(thirdTextInput, 2)
            onTextChanged: endpointValuesPage.filterText(thirdTextInput)
            onDisplayTextChanged: endpointValuesPage.capLength(thirdTextInput)
            onEditingFinished: focus = false
        }
    }

    Text {
        id: unitLabel2
        x: 466
        y: endpointValuesPage.rowTitleY3
        width: 33
        height: 51
        visible: row3Visible
        text: endpointValuesPage.unitText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    Label {
        id: errorMessage
        x: 171
        y: 338
        width: 331
        height: 56
        visible: false
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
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
        onClicked: endpointValuesPage.save()
    }

    states: [
        State {
            name: "one"
            PropertyChanges {
                target: endpointValuesPage
                rowTitleY1: 215; row2Visible: false; row3Visible: false
                title1: qsTr("First Endpoint") + ls.translatedText
                title2: qsTr("Second Endpoint") + ls.translatedText
                title3: qsTr("Third Endpoint") + ls.translatedText
            }
        },
        State {
            name: "two"
            PropertyChanges {
                target: endpointValuesPage
                rowTitleY1: 186; rowTitleY2: 252; row3Visible: false
                title1: qsTr("First Endpoint") + ls.translatedText
                title2: qsTr("Second Endpoint") + ls.translatedText
                title3: qsTr("Third Endpoint") + ls.translatedText
            }
        },
        State {
            name: "three"
            PropertyChanges {
                target: endpointValuesPage
                title1: qsTr("First Endpoint") + ls.translatedText
                title2: qsTr("Second Endpoint") + ls.translatedText
                title3: qsTr("Third Endpoint") + ls.translatedText
            }
        }
    ]
}
