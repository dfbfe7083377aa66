import QtQuick 2.9
import QtQuick.Controls 2.0
import "../Background"
import "../Buttons"

// The page on which the user picks one value of a list for a setting. An origin page fills it
// with setMultipleOptions() and pushes it; a tap on a row reports the row at once, "Save" hands
// the chosen index back through the main window.
MainContentBackground {
    id: root
    objectName: ""
    visible: false
    color: colors.azureColor
    // The heading the setup page hands in (in English), in the language of the moment.
    header3Text: (englishHeader3 !== "" ? qsTr(englishHeader3) : qsTr("Setup Titrant | 2 of 3")) + ls.translatedText

    property int selectedIndex: 0
    property string originPage: ""
    property string englishHeader3: ""
    property alias optionsListView: optionsListView
    property alias saveButton: saveButton
    property alias scrollBar: scrollBar

    signal saveButtonPressed(int selectedIndex, string title)
    signal optionSelected(int index, string option)

    // The headings the setup pages hand in (the pages' option lists mark their own texts for
    // this context).
    readonly property var headingTexts: [QT_TR_NOOP("Result Units"), QT_TR_NOOP("Stir Speed"),
        QT_TR_NOOP("Titrant Name"), QT_TR_NOOP("Standard Name"), QT_TR_NOOP("ISE Type"),
        QT_TR_NOOP("Direct Measure Units")]

    function setMultipleOptions(index, model, name, originPageString) {
        console.log("Multiple Options Origin - " + originPageString)
        originPage = originPageString
        englishHeader3 = name
        objectName = name
        optionsListView.model = model
        selectedIndex = index
        optionsListView.positionViewAtIndex(index, ListView.Contain)
    }

    // A row chosen by the user. Rows that become checked through the selection binding (on
    // opening, or when they scroll into view) report nothing.
    function chooseRow(index) {
        selectedIndex = index
        optionSelected(index, englishHeader3)
    }

    ListModel {
        id: initialModel
        ListElement { element: "Item" }
    }

    MouseArea {
        anchors.fill: parent
    }

    ListView {
        id: optionsListView
        x: 32
        y: 126
        width: 440
        height: 253
        spacing: 8
        clip: true
        cacheBuffer: 0
        model: initialModel

        delegate: RadioDelegate {
            id: radioDelegate
            width: 440
            // Every row as tall as a row of Latin text, whatever the script of its text: a row
            // set in a taller fallback font would make the view's estimate of its length wrong,
            // and the end the arrow scrolls to would show blank rows at the top.
            height: 47
            text: qsTr(element) + ls.translatedText
            checkable: false
            autoExclusive: false
            checked: index === root.selectedIndex
            onClicked: root.chooseRow(index)

            background: Rectangle {
                color: radioDelegate.pressed ? colors.preludeColor : colors.transparentColor
            }

            indicator: Rectangle {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 12
                border.width: 4
                border.color: colors.preludeColor
                color: colors.whiteColor

                Rectangle {
                    x: 4
                    y: 4
                    width: 16
                    height: 16
                    radius: 8
                    color: colors.summerSkyColor
                    visible: radioDelegate.checked
                }
            }

            contentItem: Label {
                text: radioDelegate.text
                color: colors.arsenicColor
                leftPadding: 28
                font.pixelSize: 25
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Rectangle {
        x: 32
        y: 379
        width: 440
        height: 2
        color: colors.spindleColor
    }

    InteriorSettingsBlueButton {
        id: saveButton
        x: 160
        y: 400
        text: qsTr("Save") + ls.translatedText
        onClicked: {
            console.log("Multiple Options selected index - " + root.selectedIndex)
            root.saveButtonPressed(root.selectedIndex, root.englishHeader3)
        }
    }

    CustomScrollBar {
        id: scrollBar
        anchors.left: optionsListView.right
        anchors.leftMargin: 20
        y: 156
        width: 34
        height: 229
        flickable: optionsListView
    }
}
