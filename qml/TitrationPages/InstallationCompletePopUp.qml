import QtQuick 2.9
import "../Background"
import "../Buttons"
import "InstallOutcome.js" as InstallOutcome

// The outcome of an installation: how many methods were stored, the new names of those whose
// name was taken and, when not every chosen one was stored, which were not and why.
PopupBackground {
    id: popup
    objectName: "InstallationCompletePopUp"
    visible: false
    title: qsTr(titleText) + ls.translatedText

    property alias yesButton: yesButton
    property alias returnHomeButton: returnHomeButton
    // The outcome shown, as method.installEntries tells it.
    property var outcome: ({ stored: [], renamed: [], notStored: [] })
    readonly property int storedCount: outcome && outcome.stored ? outcome.stored.length : 0
    readonly property var renamed: outcome && outcome.renamed ? outcome.renamed : []
    readonly property var notStored: outcome && outcome.notStored ? outcome.notStored : []
    readonly property string titleText: notStored.length === 0 ? QT_TR_NOOP("Installation Complete")
                                        : storedCount > 0 ? QT_TR_NOOP("Installation Incomplete")
                                                          : QT_TR_NOOP("Installation Failed")

    function showOutcome(result) {
        outcome = result
    }

    function countText() {
        return InstallOutcome.countText(storedCount)
    }

    // One line a reason: why, then the names of the methods it kept out.
    function notStoredText() {
        var reasons = [
            { why: "full", text: qsTr("Not installed, the method library is full:") },
            { why: "failed", text: qsTr("Not installed, could not be stored:") },
            { why: "gone", text: qsTr("Not installed, no longer read from the USB drive") }
        ]
        var lines = []
        for (var r = 0; r < reasons.length; ++r) {
            var names = []
            for (var i = 0; i < notStored.length; ++i)
                if (notStored[i].why === reasons[r].why)
                    names.push(notStored[i].name)
            if (names.length === 0)
                continue
            lines.push(reasons[r].why === "gone" ? reasons[r].text : reasons[r].text + " " + names.join(", "))
        }
        return lines.join("\n")
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        id: mouseArea
        objectName: "installationCompleteCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        // The texts grow with their translations; the count's size gives way to the rest.
        Text {
            id: text1
            objectName: "installedCount"
            x: 30
            y: 12
            width: 400
            height: text2.y - y - 8
            text: popup.countText() + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 32
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text2
            x: 30
            y: (renamedText.visible ? renamedText.y : notInstalledText.visible ? notInstalledText.y : 200) - height - 6
            width: 400
            text: qsTr("You may now remove your USB drive.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            id: renamedText
            objectName: "installedRenamed"
            x: 12
            y: (notInstalledText.visible ? notInstalledText.y - 4 : 200) - height
            width: 436
            text: InstallOutcome.renamedText(popup.renamed, 3) + ls.translatedText
            visible: popup.renamed.length > 0
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 15
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            id: notInstalledText
            objectName: "notInstalled"
            x: 12
            y: 200 - height
            width: 436
            text: popup.notStoredText() + ls.translatedText
            visible: popup.notStored.length > 0
            color: colors.orangepeelColor
            font.family: robotoRegular.name
            font.pixelSize: 15
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }

        PopupAlternateButton {
            id: returnHomeButton
            objectName: "returnHomeButton"
            x: 16
            y: 208
            text: qsTr("Return to Home") + ls.translatedText
            onClicked: hidePopup()
        }

        PopupButton {
            id: yesButton
            objectName: "viewMethodsButton"
            x: 234
            y: 208
            width: 208
            text: qsTr("View Methods") + ls.translatedText
            onClicked: {
                sideBar.switchToMethods(false)
                hidePopup()
            }
        }
    }
}
