import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent/SharedFunctions.js" as Shared

// How samples are named: the prefix of automatically numbered identifiers of the titration
// setup, or, on the measurement stack, the prefix or the one manual identifier of the direct
// measurement. Identifiers end up in run records, reports, exports and on the printer, so the
// trimmed text alone is tested, against the main window's anchored identifier pattern.
MainContentBackground {
    id: contentPage
    visible: false
    color: colors.lightWhiteSmokeColor
    objectName: isManual ? "Sample ID-Manual" : "Sample ID-Auto-Incremental"
    header3Text: isManual ? qsTr("Sample ID - Manual") + ls.translatedText
                          : qsTr("Sample ID - Auto-Incremental") + ls.translatedText

    property bool isManual: false
    property string textInputLastValue: textInput.text
    property var regExpress: /_/
    property alias sampleId: textInput.text
    property alias rectBorder: textInputRectangle
    property alias errorMessageVisibility: errorMessage.visible
    property alias errorLabel: errorMessage
    property alias warningImage: warningImage
    property alias field: textInput
    property alias saveButton: saveButton

    readonly property int manualLength: 14
    // Why the last identifier was refused (in English), shown in the language of the moment.
    property string refusal: QT_TR_NOOP("Sample Id cannot be blank")
    readonly property int prefixLength: 10
    // The running number that the run screen gives an automatic identifier of the titration
    // setup after each run ("Water", then "Water_001", "Water_002", ...).
    readonly property var runningNumber: /(_[0-9]{3,})+$/

    signal setupReloaded(string target)

    function setManual(ismanual) {
        isManual = ismanual
        errorMessage.visible = false
        warningImage.visible = false
        if (currentStack !== measureStack && String(titration.sampleIDValue).length < 15 && isManual) {
            textInput.text = titration.sampleIDValue
            textInputLastValue = titration.sampleIDValue
        }
    }

    // The prefix the user typed of a stored automatic identifier: the identifier without the
    // running number the instrument appended. The page shows and checks this prefix alone.
    function prefixOf(identifier) {
        return String(identifier === undefined || identifier === null ? "" : identifier).replace(runningNumber, "")
    }

    function errorMessageVisible() {
        warningImage.visible = false
        errorMessage.visible = false
    }

    function leftPad(number, targetLength) {
        return Shared.leftPad(number, targetLength)
    }

    function hasValidCharacters(text) {
        return formatNum.test(text)
    }

    function showError(message, orangeBorder) {
        textInput.focus = false
        warningImage.visible = true
        refusal = message
        errorMessage.visible = true
        if (orangeBorder)
            textInputRectangle.border.color = colors.orangepeelColor
    }

    function reloadSetup() {
        var target
        if (processIndex === 0) {
            target = "currentDynamicContent"
            currentDynamicContent.loadModel()
        } else if (electrode.electrodeType === "ISE-MKA") {
            target = "titrationSetupMka"
            titrationSetupMka.loadModelData()
        } else {
            target = "titration06"
            titration06.loadModelData()
        }
        setupReloaded(target)
    }

    function reloadMeasurement() {
        directMeasure.loadModelData()
        setupReloaded("directMeasure")
    }

    function save() {
        textInput.text = textInput.text.replace(/^\s+|\s+$/g, "")
        var text = textInput.text
        if (text.length === 0 && textInputLastValue.length === 0) {
            showError(QT_TR_NOOP("Sample Id cannot be blank"), false)
            return false
        }
        var special = QT_TR_NOOP("Special characters are not allowed")
        var tooLongPrefix = QT_TR_NOOP("Invalid name. Please enter up to 10 alphanumeric characters.")
        if (currentStack === measureStack) {
            if (isManual) {
                if (text.length > manualLength) {
                    showError(QT_TR_NOOP("Invalid name. Please enter up to 14 alphanumeric characters."), false)
                    return false
                }
                if (!hasValidCharacters(text)) {
                    showError(special, false)
                    return false
                }
                measurementTemp.sampleId = "Manual"
                measurementTemp.sampleIDManual = text
                reloadMeasurement()
                currentStack.pop()
            } else {
                if (text.length > prefixLength) {
                    showError(tooLongPrefix, true)
                    return false
                }
                if (!hasValidCharacters(text) || regExpress.test(text)) {
                    showError(special, true)
                    return false
                }
                measurementTemp.sampleId = "Auto-Incremental"
                measurementTemp.sampleIDAutoInc = text + "_" + "001"
                currentStack.pop()
                reloadMeasurement()
            }
        } else {
            if (!hasValidCharacters(text) || regExpress.test(text)) {
                showError(special, true)
                return false
            }
            if (text.length > prefixLength) {
                showError(tooLongPrefix, true)
                return false
            }
            // The same prefix again keeps the stored identifier with its running number, so the
            // next run goes on counting; a new prefix starts again without one.
            var stored = String(titration.sampleIDValue)
            titration.sampleID = "Auto-Incremental"
            titration.sampleIDValue = text === prefixOf(stored) ? stored : text
            currentStack.pop()
        }
        reloadSetup()
        return true
    }

    Text {
        id: titleLabel
        x: 34
        y: 185
        width: 103
        height: 51
        text: qsTr("Sample ID") + ls.translatedText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: textInputRectangle
        anchors.left: titleLabel.right
        anchors.leftMargin: 24
        y: 180
        width: 309
        height: 60
        radius: 10
        color: colors.deepazureColor
        border.width: 2
        border.color: textInput.focus ? colors.summerSkyColor : colors.deepazureColor

        TextInput {
            id: textInput
            x: 20
            y: 0
            width: 269
            height: 60
            clip: true
            maximumLength: 20
            text: typeof titration !== "undefined" && titration.sampleIDValue !== undefined ? titration.sampleIDValue : ""
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            inputMethodHints: Qt.ImhNoPredictiveText
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.summerSkyColor

            onFocusChanged: {
                currentEdit = textInput
                if (focus) {
                    textInputRectangle.border.color = colors.summerSkyColor
                    text = ""
                    if (errorMessage.visible)
                        contentPage.errorMessageVisible()
                } else {
                    textInputRectangle.border.color = colors.deepazureColor
                    if (text.length < 1)
                        text = contentPage.textInputLastValue
                    else if (!contentPage.regExpress.test(text))
                        contentPage.textInputLastValue = text
                }
            }
            onEditingFinished: focus = false
            onDisplayTextChanged: {
                if (displayText.length > 15) {
                    text = displayText.substring(0, 15)
                    cursorPosition = 15
                }
            }
        }

        Image {
            id: warningImage
            x: 270
            y: 15
            width: 32
            height: 29
            source: paths.fieldInputError
            visible: false
        }
    }

    Label {
        id: errorMessage
        x: 161
        y: 252
        width: 309
        height: 20
        visible: false
        text: qsTr(contentPage.refusal) + ls.translatedText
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
        onClicked: contentPage.save()
    }
}
