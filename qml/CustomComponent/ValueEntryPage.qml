import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "NumberFormat.js" as NumberFormat

// One value typed on a page of its own: a title beside a field, a unit, an error line and Save.
// A member page gives the data (texts, checks, stored form, empty value, where the value goes,
// which page reloads and which change it marks) and an alias of `fieldText` under its own name;
// the behaviour lives here once.
//
// Save: the checks run in their order (a check fails when the value read from the text lies
// outside [lower, upper] or the text does not match its pattern); a non-empty text must also
// read as a number not below the first check's lower bound. On a refusal the check's message
// shows and nothing else happens. Otherwise the page pops (by `popRule`), stores (empty text:
// `emptyValue`; else the stored form), reloads the setup page by `reloadRule`, marks the change
// by `changeMark`, and emits `saved`.
MainContentBackground {
    id: entryPage
    color: colors.lightWhiteSmokeColor
    header3Text: title

    // --- texts (translated by the member, e.g. qsTr("...") + ls.translatedText) -----------------
    property string title: ""
    property string fieldLabel: title
    property string unit: ""
    // The message of a one-check page; `checks` may give one per check instead.
    property string message: ""

    // --- checks -------------------------------------------------------------------------------
    // How Save reads the value it tests: "float" (parseFloat) or "int" (parseInt).
    property string parse: "float"
    // One-check shorthand: closed range and input pattern (a RegExp, a pattern text, or null).
    property var lowerBound: 0
    property var upperBound: 0   // a number, or a function giving the bound when Save runs
    property var pattern: null
    // Several checks in order: [{ lower, upper, pattern, message }]; empty: the shorthand above.
    property var checks: []

    // --- stored form --------------------------------------------------------------------------
    // Decimals of the stored text (value.toFixed(decimals)); -1 stores parseFloat of the text.
    property int decimals: -1
    // Optional function(value, text) giving what is stored for a non-empty text.
    property var storeForm: null
    // Stored for an empty field; undefined refuses the empty field with the first message.
    property var emptyValue: 0

    // --- target -------------------------------------------------------------------------------
    // Model object (the titration setup when none is given) and property that take the value,
    // or a function(stored, isEmpty) that stores.
    property var targetModel: null
    property string targetProperty: ""
    property var store: null

    // --- return -------------------------------------------------------------------------------
    // "first": pop, then store; "afterStore": store, then pop; "none": the reload pops.
    property string popRule: "first"
    property string emptyPopRule: popRule
    // Which setup page rebuilds its rows (see reloadSetup()), or a function() of the member.
    property string reloadRule: "titration"
    property var reload: null
    // "titration", "titrant" or "": the change mark after a store; markOnEmpty: also for "".
    property string changeMark: ""
    property bool markOnEmpty: true

    // --- field state --------------------------------------------------------------------------
    property alias fieldText: textInput.text
    property string textInputLastValue: textInput.text
    property string labelText: textInput.text
    property alias errorMessageVisibility: errorMessage.visible
    property alias field: textInput
    property alias fieldFrame: fieldFrame
    property alias titleLabel: titleLabel
    property alias unitLabel: unitLabel
    property alias errorLabel: errorMessage
    property alias saveButton: saveButton
    property int maximumLength: 20
    // False while the page has nothing to edit: Save then does nothing at all.
    property bool canSave: true
    // What the error line says: the message of the check that refused the last text (its index
    // in the checks, so that the line follows the member's message into a new language), or,
    // with -1, the text handed to showError().
    property int refusedCheck: -1
    property string handedRefusal: ""

    // After a store (`stored` is what went to the model); after a refusal; after the reload,
    // with the name of the page asked to rebuild ("" for none).
    signal saved(var stored, bool wasEmpty)
    signal refused(string message)
    signal setupReloaded(string target)

    // Fixed-decimal text of a model number, "" for a value that is not one (a missing property).
    function fixedText(value, decimals) {
        var n = Number(value)
        if (value === undefined || value === null || isNaN(n))
            return ""
        return NumberFormat.fixedForm(n, decimals)
    }

    // The electrode kind of the method, read when asked (its setter raises no change signal);
    // "" while there is no electrode setup.
    function electrodeKind() {
        return typeof electrode !== "undefined" ? electrode.electrodeType : ""
    }

    // Text of the titration setup's property `name`: with `decimals` decimals, or the shortest
    // text without; "" while there is no titration setup.
    function storedText(name, decimals) {
        if (typeof titration === "undefined")
            return ""
        return (decimals === undefined || decimals < 0) ? plainText(titration[name]) : fixedText(titration[name], decimals)
    }

    // The shortest text of a model number, "" for a value that is not one.
    function plainText(value) {
        var n = Number(value)
        if (value === undefined || value === null || isNaN(n))
            return ""
        return String(parseFloat(n.toPrecision(7)))   // without single-precision noise
    }

    function _regExp(p) {
        if (p === null || p === undefined || p === "")
            return null
        return (typeof p === "string") ? new RegExp(p) : p
    }

    function _checkList() {
        if (checks && checks.length > 0)
            return checks
        return [{ lower: lowerBound, upper: upperBound, pattern: pattern, message: message }]
    }

    function _bound(b) {
        return (typeof b === "function") ? b() : b
    }

    // The message of check `i`.
    function messageOf(i) {
        var c = _checkList()[i]
        return c && c.message !== undefined ? c.message : message
    }

    // The check that refuses `text` (its index), or -1 when Save may store it.
    function refusingCheck(text) {
        var list = _checkList()
        var value = parse === "int" ? parseInt(text, 10) : parseFloat(text)
        for (var i = 0; i < list.length; ++i) {
            var c = list[i]
            var re = _regExp(c.pattern)
            if (value > _bound(c.upper) || value < _bound(c.lower) || (re !== null && !re.test(labelText)))
                return i
        }
        if (text.length === 0)
            return emptyValue === undefined ? 0 : -1
        // A text that the checks let through must still be a number inside the lower bound:
        // a lone sign or point, or "-0.5" on a page tested on the whole-number reading.
        var reading = parseFloat(text)
        if (isNaN(reading) || reading < _bound(list[0].lower))
            return 0
        return -1
    }

    // The message that refuses `text`, or "" when Save may store it.
    function refusalFor(text) {
        var i = refusingCheck(text)
        return i < 0 ? "" : messageOf(i)
    }

    function storedFormOf(text) {
        var value = parseFloat(text)
        if (storeForm)
            return storeForm(value, text)
        var stored = decimals >= 0 ? NumberFormat.fixedForm(value, decimals) : value
        return stored === 0 ? 0 : stored   // never a negative zero
    }

    function _write(stored, isEmpty) {
        if (store)
            store(stored, isEmpty)
        else if (targetProperty !== "")
            (targetModel ? targetModel : titration)[targetProperty] = stored
    }

    function _pop() {
        if (currentStack)
            currentStack.pop()
    }

    // Rebuilds the setup page that is showing, by `reloadRule`:
    //  "titration"      process step (processIndex 0): the process stack; else titration06
    //  "titrationOrMka" as "titration", but titrationSetupMka for an "ISE-MKA" electrode
    //  "byElectrode"    as "titrationOrMka" for the known kinds and an empty one; none for others
    //  "mka"            process step: the process stack; else titrationSetupMka
    //  "titrant"        titrant process step (processIndex 1): the process stack; else titration05
    //  "none"           nothing
    function reloadSetup() {
        if (reload) {
            reload()
            return
        }
        var type = electrodeKind()
        var target = ""
        switch (reloadRule) {
        case "titration":
            target = processIndex === 0 ? "currentDynamicContent" : "titration06"
            break
        case "titrationOrMka":
            target = processIndex === 0 ? "currentDynamicContent"
                                        : (type === "ISE-MKA" ? "titrationSetupMka" : "titration06")
            break
        case "byElectrode":
            if (processIndex === 0)
                target = "currentDynamicContent"
            else if (type === "ISE-MKA")
                target = "titrationSetupMka"
            else if (type === "pH" || type === "Redox" || type === "ISE-Titration" || type === "" || type === undefined)
                target = "titration06"
            break
        case "mka":
            target = processIndex === 0 ? "currentDynamicContent" : "titrationSetupMka"
            break
        case "titrant":
            target = processIndex === 1 ? "currentDynamicContent" : "titration05"
            break
        }
        reloadByName(target)
    }

    // Asks the named setup page to rebuild its rows and reports it.
    function reloadByName(target) {
        switch (target) {
        case "currentDynamicContent": currentDynamicContent.loadModel(); break
        case "titration06": titration06.loadModelData(); break
        case "titrationSetupMka": titrationSetupMka.loadModelData(); break
        case "titration05": titration05.loadModelData(); break
        case "directMeasure": directMeasure.loadModelData(); break
        default: target = ""
        }
        setupReloaded(target)
    }

    function _mark() {
        if (changeMark === "titration")
            titrationChanged()
        else if (changeMark === "titrant")
            titrantChanged()
    }

    function showError(text) {
        refusedCheck = -1
        handedRefusal = text
        errorMessage.visible = true
        refused(text)
    }

    // The refusal of check `i`.
    function showCheckRefusal(i) {
        refusedCheck = i
        errorMessage.visible = true
        refused(messageOf(i))
    }

    function save() {
        if (!canSave)
            return false
        var text = textInput.text
        var refusing = refusingCheck(text)
        if (refusing >= 0) {
            showCheckRefusal(refusing)
            return false
        }
        var isEmpty = text.length === 0
        var stored = isEmpty ? emptyValue : storedFormOf(text)
        var rule = isEmpty ? emptyPopRule : popRule
        if (rule === "first")
            _pop()
        _write(stored, isEmpty)
        if (rule === "afterStore")
            _pop()
        reloadSetup()
        if (!isEmpty || markOnEmpty)
            _mark()
        saved(stored, isEmpty)
        return true
    }

    // Removes the first ASCII letter; the text change this makes runs the filter again, so
    // every letter goes.
    function filterLetters() {
        NumberFormat.dropFirstLetter(textInput)
    }

    FitText {
        id: titleLabel
        x: 34
        y: 185
        width: 103
        height: 51
        text: entryPage.fieldLabel
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        color: colors.arsenicColor
    }

    Rectangle {
        id: fieldFrame
        anchors.left: titleLabel.right
        anchors.leftMargin: 24
        y: 180
        width: 267
        height: 60
        radius: 10
        color: colors.deepazureColor
        border.width: 2
        border.color: textInput.focus ? colors.summerSkyColor : colors.deepazureColor

        TextInput {
            id: textInput
            x: 20
            y: 0
            width: 228
            height: 60
            clip: true
            maximumLength: entryPage.maximumLength
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            inputMethodHints: Qt.ImhDigitsOnly
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.summerSkyColor

            onFocusChanged: {
                if (focus) {
                    currentEdit = textInput
                    text = ""
                    errorMessage.visible = false
                } else if (text.length < 1) {
                    text = entryPage.textInputLastValue
                } else {
                    entryPage.textInputLastValue = text
                }
            }
            onEditingFinished: focus = false
            onTextChanged: entryPage.filterLetters()
        }
    }

    FitText {
        id: unitLabel
        x: 461
        y: 185
        width: 80
        height: 51
        text: entryPage.unit
        visible: text !== ""
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        color: colors.arsenicColor
    }

    Label {
        id: errorMessage
        x: 163
        y: 230
        width: 331
        height: 81
        visible: false
        text: entryPage.refusedCheck >= 0 ? entryPage.messageOf(entryPage.refusedCheck) : entryPage.handedRefusal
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
        onClicked: entryPage.save()
    }
}
