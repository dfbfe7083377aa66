import QtQuick 2.9
import QtQuick.Controls 2.0
import "../CustomComponent"

// Setting row of the setup menus: a caption on the left and, on the right, the current choice of
// a short drop-down list, a value text, or nothing. A list of more than four choices is shown on
// the option-list page instead; a navigation row pushes its entry page.
Rectangle {
    id: dropdownButton
    width: 440
    height: 70
    radius: 10
    color: colors.zirconColor

    property string titleLabel: "Title"
    property string detailText: ""
    property var comboModel: emptyModel
    property bool dropdown: true
    property bool custom: false
    property bool isInfo: false
    property bool indicatorImage: true
    property var pushTo
    property int selectedIndex: control.currentIndex
    property alias setIndex: control.currentIndex
    property alias customWidth: control.width
    // Once the row has held a list of more than four choices it looks like a navigation row.
    property bool longListLook: false
    property alias comboBox: control

    signal itemSelected(int itemIndex, string itemString)
    signal buttonPressed()
    signal multipleOptionsSelected()

    readonly property bool showsDropdown: dropdown && !longListLook

    function modelCount(model) {
        if (model === undefined || model === null)
            return 0
        if (model.count !== undefined)
            return model.count
        if (model.length !== undefined)
            return model.length
        return 0
    }

    // A touch anywhere on the row.
    function touch() {
        if (modelCount(control.model) > 4) {
            multipleOptionsSelected()
            return
        }
        if (dropdown) {
            if (popup.visible)
                popup.close()
            else
                popup.open()
            return
        }
        buttonPressed()
        if (!isInfo && pushTo)
            currentStack.push(pushTo)
    }

    ListModel {
        id: emptyModel
    }

    // Where the row's value begins: its text as drawn, or the arrow of a row without a value
    // text; the row's right edge when it shows neither.
    readonly property real valueLeft: {
        var left = width
        if (!control.visible)
            return left
        if (dropDownItemText.text.trim() !== "")
            left = control.x + dropDownItemText.x + dropDownItemText.width - dropDownItemText.rightPadding
                    - dropDownItemText.contentWidth
        if (dropDownImage.visible)
            left = Math.min(left, control.x + dropDownImage.x)
        return left
    }

    // The caption takes the room left of the value: a caption longer than that wraps onto a
    // second line and, if it must, shrinks, rather than run under the value.
    FitText {
        id: titleText
        anchors.left: parent.left
        width: Math.max(0, dropdownButton.valueLeft)
        height: parent.height
        leftPadding: 20
        rightPadding: 20
        verticalAlignment: Text.AlignVCenter
        color: colors.arsenicColor
        fullPixelSize: 21
        text: qsTr(titleLabel) + ls.translatedText
    }

    ComboBox {
        id: control
        x: dropdownButton.width - width
        y: 0
        width: 240
        height: 70
        model: comboModel
        visible: !isInfo

        onModelChanged: {
            if (dropdownButton.modelCount(model) > 4)
                dropdownButton.longListLook = true
        }

        onActivated: {
            var entry = comboModel && comboModel.get ? comboModel.get(control.currentIndex) : undefined
            dropdownButton.itemSelected(control.currentIndex, entry ? entry.element : "")
        }

        background: Rectangle {
            radius: 2
            color: colors.transparentColor
            implicitWidth: 120
            implicitHeight: 40
        }

        // The value, and each option of the open list below, shows whole in every language: a
        // text longer than its box shrinks to fit it (down to 12 px), as the kit's button labels
        // and the captions do.
        contentItem: Text {
            id: dropDownItemText
            leftPadding: 0
            rightPadding: dropdownButton.showsDropdown ? 30 : 46
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
            color: colors.suvaGreyColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            text: ((dropdown && !custom) ? qsTr(control.displayText) : qsTr(detailText)) + ls.translatedText
        }

        indicator: Image {
            id: dropDownImage
            anchors.right: control.right
            anchors.verticalCenter: control.verticalCenter
            anchors.rightMargin: dropdownButton.showsDropdown ? 14 : 20
            source: dropdownButton.showsDropdown ? paths.scrolldownIcon : paths.rightIcon
            visible: indicatorImage
        }

        delegate: ItemDelegate {
            width: control.width
            // (the option stands at the right: no room kept on the left)
            leftPadding: 0
            contentItem: Text {
                rightPadding: 42
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
                color: colors.suvaGreyColor
                font.family: robotoRegular.name
                font.pixelSize: 21
                text: dropdown ? qsTr(modelData.toString()) + ls.translatedText : ""
            }
        }

        popup: Popup {
            id: popup
            y: 0
            width: control.width
            padding: 1
            implicitHeight: Math.min(listview.contentHeight, 232)

            contentItem: ListView {
                id: listview
                clip: true
                cacheBuffer: 0
                model: popup.visible ? control.delegateModel : null
                currentIndex: control.highlightedIndex
                ScrollIndicator.vertical: ScrollIndicator { }
            }

            background: Rectangle {
                radius: 10
                color: colors.whiteColor
                Image {
                    x: control.width - 240 + 192
                    y: 21
                    source: paths.iconScrollUpChevron
                }
            }
        }
    }

    MouseArea {
        id: rowArea
        anchors.fill: parent
        onClicked: dropdownButton.touch()
    }

    // Captions and option texts that pages hand to the row, so that their translations live in
    // this component's translation context. Nothing reads these lists.
    ListModel {
        id: electrodeCaptions
        ListElement { element: qsTr("Electrode Type") }
        ListElement { element: qsTr("Electrode Name") }
        ListElement { element: qsTr("Resolution") }
        ListElement { element: qsTr("Buffer Group") }
        ListElement { element: qsTr("ISE Type") }
        ListElement { element: qsTr("Significant Digits") }
        ListElement { element: qsTr("Direct Measure Units") }
        ListElement { element: qsTr("Molar") }
    }
    ListModel {
        id: titrantCaptions
        ListElement { element: qsTr("Titrant Name") }
        ListElement { element: qsTr("Titrant ID") }
        ListElement { element: qsTr("Conc. Input Mode") }
        ListElement { element: qsTr("Nominal Concentration") }
        ListElement { element: qsTr("Standardize Tech.") }
        ListElement { element: qsTr("Number of Endpoints") }
        ListElement { element: qsTr("Result Units") }
        ListElement { element: qsTr("Standardize Reaction Ratio") }
        ListElement { element: qsTr("Standard Name") }
        ListElement { element: qsTr("Standard Amount") }
        ListElement { element: qsTr("Standard Concentration") }
        ListElement { element: qsTr("Pre-dose Titrant Volume") }
        ListElement { element: qsTr("Max Titrant Volume") }
        ListElement { element: qsTr("Stand. Process Control") }
        ListElement { element: qsTr("Pre-Stir Duration") }
        ListElement { element: qsTr("Stir Speed") }
        ListElement { element: qsTr("Endpoint Values") }
        ListElement { element: qsTr("Standard Molecular Wt") }
        ListElement { element: qsTr("Standard Purity") }
        ListElement { element: qsTr("Titrant Concentration") }
        ListElement { element: qsTr("Titrant Molecular Weight") }
        ListElement { element: qsTr("Conc. Value") }
    }
    ListModel {
        id: titrationCaptions
        ListElement { element: qsTr("Titration Technique") }
        ListElement { element: qsTr("Number of Endpoints") }
        ListElement { element: qsTr("Endpoint Values") }
        ListElement { element: qsTr("Display Units") }
        ListElement { element: qsTr("Titration Type") }
        ListElement { element: qsTr("Blank Required") }
        ListElement { element: qsTr("Result Units") }
        ListElement { element: qsTr("Reaction Ratio") }
        ListElement { element: qsTr("Sample Amount") }
        ListElement { element: qsTr("Pre-dose Titrant Volume") }
        ListElement { element: qsTr("Max Total Titrant Volume") }
        ListElement { element: qsTr("Titration Process Control") }
        ListElement { element: qsTr("Pre-stir Duration") }
        ListElement { element: qsTr("Stir Speed") }
        ListElement { element: qsTr("Sample ID") }
        ListElement { element: qsTr("Reagent Reaction Ratio") }
        ListElement { element: qsTr("Titrant Reaction Ratio") }
        ListElement { element: qsTr("Reagent Amount") }
        ListElement { element: qsTr("Sample Mol. Wt.") }
        ListElement { element: qsTr("Reagent Concentration") }
        ListElement { element: qsTr("Reagent Volume") }
        ListElement { element: qsTr("Reagent Molecular Wt") }
        ListElement { element: qsTr("Reagent Purity") }
        ListElement { element: qsTr("Reagent Weight") }
        ListElement { element: qsTr("Sample Density") }
        ListElement { element: qsTr("ISE Type") }
        ListElement { element: qsTr("Total Solution Volume") }
        ListElement { element: qsTr("MKA Process Control") }
        ListElement { element: qsTr("Auto-Incremental Prefix") }
        ListElement { element: qsTr("Fixed Blank Value") }
        ListElement { element: qsTr("Blank Manual Entry Value") }
        ListElement { element: qsTr("Blank Conc. Required") }
        ListElement { element: qsTr("MKA User Defined Process Control") }
        ListElement { element: qsTr("Constant Increment") }
        ListElement { element: qsTr("Measurement Stability") }
        ListElement { element: qsTr("Tmax") }
        ListElement { element: qsTr("Tmin") }
        ListElement { element: qsTr("Precision Level") }
        ListElement { element: qsTr("Titrant Name and Concentration") }
        ListElement { element: qsTr("Serving Size") }
    }
    ListModel {
        id: readModeCaptions
        ListElement { element: qsTr("Read Mode") }
    }
    ListModel {
        id: thresholdCaptions
        ListElement { element: qsTr("Threshold") }
    }
    ListModel {
        id: concInputModes
        ListElement { element: qsTr("Manual Entry") }
        ListElement { element: qsTr("Standardization") }
    }
    ListModel {
        id: techniques
        ListElement { element: qsTr("Equivalence Pt.") }
        ListElement { element: qsTr("Preset End Pt.") }
    }
    ListModel {
        id: standardAmountKinds
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
        ListElement { element: qsTr("Fixed Volume") }
        ListElement { element: qsTr("Variable Volume") }
    }
    ListModel {
        id: processControls
        ListElement { element: qsTr("Routine") }
        ListElement { element: qsTr("Quick") }
        ListElement { element: qsTr("Careful") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: stirSpeeds
        ListElement { element: qsTr("Very Slow") }
        ListElement { element: qsTr("Slow") }
        ListElement { element: qsTr("Medium") }
        ListElement { element: qsTr("Fast") }
        ListElement { element: qsTr("Very Fast") }
        ListElement { element: qsTr("No Stirring") }
    }
    ListModel {
        id: titrationTypes
        ListElement { element: qsTr("Ascorbic Acid") }
        ListElement { element: qsTr("Direct Titration") }
        ListElement { element: qsTr("Back Titration") }
    }
    ListModel {
        id: blankKinds
        ListElement { element: qsTr("No") }
        ListElement { element: qsTr("Fixed") }
        ListElement { element: qsTr("Variable") }
    }
    ListModel {
        id: sampleAmountKinds
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
        ListElement { element: qsTr("Fixed Volume") }
        ListElement { element: qsTr("Variable Volume") }
    }
    ListModel {
        id: titrationProcessControls
        ListElement { element: qsTr("Routine") }
        ListElement { element: qsTr("Quick") }
        ListElement { element: qsTr("Careful") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: blankEntryKinds
        ListElement { element: qsTr("Manual Calc.") }
        ListElement { element: qsTr("Manual Volume") }
        ListElement { element: qsTr("Manual Weight") }
        ListElement { element: qsTr("Back Blank Titration") }
    }
    ListModel {
        id: sampleIdKinds
        ListElement { element: qsTr("None") }
        ListElement { element: qsTr("Auto-Incremental") }
        ListElement { element: qsTr("Manual") }
    }
    ListModel {
        id: resultUnits
        ListElement { element: qsTr("ppm by weight") }
        ListElement { element: qsTr("Consumption mmol") }
        ListElement { element: qsTr("F*Consumption mmol") }
    }
    ListModel {
        id: reagentWeightModel
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
    }
    ListModel {
        id: iseTypeModel
        ListElement { element: qsTr("Ammonia (NH3)") }
        ListElement { element: qsTr("Ammonium (NH4+)") }
        ListElement { element: qsTr("Bromide (Br-)") }
        ListElement { element: qsTr("Cadmium (Cd2+)") }
        ListElement { element: qsTr("Calcium (Ca2+)") }
        ListElement { element: qsTr("Carbon Dioxide (CO2)") }
        ListElement { element: qsTr("Chloride (Cl-)") }
        ListElement { element: qsTr("Chlorine (Cl2)") }
        ListElement { element: qsTr("Copper (Cu2+)") }
        ListElement { element: qsTr("Cyanide (CN-)") }
        ListElement { element: qsTr("Fluoride (F-)") }
        ListElement { element: qsTr("Fluoroborate (BF4-)") }
        ListElement { element: qsTr("Iodide (I-)") }
        ListElement { element: qsTr("Lead (Pb2+)") }
        ListElement { element: qsTr("Nitrate (NO3-)") }
        ListElement { element: qsTr("Potassium (K+)") }
        ListElement { element: qsTr("Silver (Ag+)") }
        ListElement { element: qsTr("Sodium (Na+)") }
        ListElement { element: qsTr("Sulfide (S2-)") }
        ListElement { element: qsTr("Surfactant") }
        ListElement { element: qsTr("Thiocyanate (SCN-)") }
        ListElement { element: qsTr("Monovalent Anion (X-)") }
        ListElement { element: qsTr("Monovalent Cation (X+)") }
        ListElement { element: qsTr("Divalent Anion (X2-)") }
        ListElement { element: qsTr("Divalent Cation (X2+)") }
    }
    ListModel {
        id: durationUnits
        ListElement { element: qsTr("None") }
        ListElement { element: qsTr(" sec") }
        ListElement { element: qsTr("grams") }
    }
    ListModel {
        id: titrantNameModel
        ListElement { element: qsTr("Ammonia (NH3)") }
        ListElement { element: qsTr("Calcium (Ca+2)") }
        ListElement { element: qsTr("Carbon Dioxide (CO2)") }
        ListElement { element: qsTr("Chloride (Cl-)") }
        ListElement { element: qsTr("Fluoride (F-)") }
        ListElement { element: qsTr("Iodide (I-)") }
        ListElement { element: qsTr("Nitrate (NO3-)") }
        ListElement { element: qsTr("Potassium (K+)") }
        ListElement { element: qsTr("Sodium (Na+)") }
        ListElement { element: qsTr("Sodium Chloride (NaCl)") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: standardNameModel
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: reagentAmountKinds
        ListElement { element: qsTr("Fixed Volume") }
        ListElement { element: qsTr("Variable Volume") }
        ListElement { element: qsTr("Fixed Weight") }
        ListElement { element: qsTr("Variable Weight") }
    }
    ListModel {
        id: mkaProcessControls
        ListElement { element: qsTr("Routine") }
        ListElement { element: qsTr("Quick") }
        ListElement { element: qsTr("Careful") }
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: reagentNameModel
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: sampleNameModel
        ListElement { element: qsTr("User Defined") }
    }
    ListModel {
        id: displayCaptions
        ListElement { element: qsTr("Date Display") }
        ListElement { element: qsTr("Temperature Units") }
        ListElement { element: qsTr("Instrument Name") }
        ListElement { element: qsTr("Display Brightness") }
        ListElement { element: qsTr("Language") }
        ListElement { element: qsTr("Date") }
        ListElement { element: qsTr("Time") }
        ListElement { element: qsTr("Temperature Input") }
    }
    ListModel {
        id: directMeasureCaptions
        ListElement { element: qsTr("Read Mode") }
        ListElement { element: qsTr("Electrode Name") }
        ListElement { element: qsTr("Resolution") }
        ListElement { element: qsTr("Buffer Group") }
        ListElement { element: qsTr("Stir Speed") }
        ListElement { element: qsTr("Sample ID") }
    }
}
