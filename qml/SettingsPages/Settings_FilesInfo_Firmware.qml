import QtQuick 2.9
import "../Background"
import "../Buttons"

// The model, the application and firmware versions and the IP addresses, and the one update
// button: it installs what is waiting, else searches the USB stick, else tells where updates
// come from. An update the stick offered but the updater refused shows its status under the card.
MainContentBackground {
    id: firmwarePage
    objectName: "Firmware"
    color: colors.azureColor
    header3Text: qsTr("Software Versions") + ls.translatedText

    property alias uploadButton: uploadButton
    property alias statusText: statusText
    property alias fwVersionValueText: fwVersionValueText
    property alias appVersionValueText: appVersionValueText
    property alias ipAddress: ipAddress
    // The resource manager, once there is one.
    readonly property var resources: typeof rm !== "undefined" ? rm : null
    // The button's state as the back end names it (its English text); the button shows it in
    // the language of the moment.
    readonly property string buttonStatus: resources ? resources.updateButtonStatus : ""
    readonly property var buttonText: resources ? resources.updateButtonText : ""
    readonly property string versionStatus: resources ? resources.versionStatusQml : ""

    function pressUpdate() {
        console.log("Update is pressed")
        if (!resources)
            return
        if (rm.systemUpdateAvail || rm.mspUpdateAvail) {
            console.log("Updating system")
            rm.updateSoftware()
            showPopup(softwareProgressPopUp)
            return
        }
        if (rm.usbIsReady) {
            rm.checkUsbForUpdate()
            return
        }
        qmlShowSoftwareUpdateWarning()
    }

    Rectangle {
        id: backing
        anchors.horizontalCenter: parent.horizontalCenter
        y: 126
        width: 286
        height: 220
        color: colors.transparentColor

        Rectangle {
            id: card
            anchors.fill: parent
            radius: 10
            color: colors.whiteColor
            clip: true

            Rectangle {
                id: band
                width: parent.width
                height: 60
                radius: 10
                color: colors.whiteColor
                Text {
                    id: headerText
                    anchors.centerIn: parent
                    font.family: robotoMedium.name
                    font.bold: true
                    font.pixelSize: 18
                    color: colors.arsenicColor
                    text: qsTr(String(dm.titratorModelString))
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: colors.whiteSmokeColor
                }
            }

            Grid {
                anchors.top: band.bottom
                anchors.topMargin: 14
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 10
                rowSpacing: 20
                Text { id: appVersionText; width: 150; height: 28; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; font.family: robotoRegular.name; font.pixelSize: 16; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10; color: colors.arsenicColor; text: qsTr("Application Version") + ls.translatedText + ":" }
                Text { id: appVersionValueText; width: 100; height: 28; verticalAlignment: Text.AlignVCenter; font.family: robotoMedium.name; font.bold: true; font.pixelSize: 18; color: colors.arsenicColor; text: dm.appVersionNumber }
                Text { id: fwVersionText; width: 150; height: 28; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; font.family: robotoRegular.name; font.pixelSize: 16; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10; color: colors.arsenicColor; text: qsTr("Firmware Version") + ls.translatedText + ":" }
                Text { id: fwVersionValueText; width: 100; height: 28; verticalAlignment: Text.AlignVCenter; font.family: robotoMedium.name; font.bold: true; font.pixelSize: 18; color: colors.arsenicColor; text: dm.mspQmlVersion }
            }

            Text {
                id: ipAddress
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.family: robotoRegular.name
                font.pixelSize: 16
                color: colors.arsenicColor
                text: firmwarePage.resources ? firmwarePage.resources.ipAddress : ""
            }
        }
    }

    // The status of an update that the stick offered and the updater did not take.
    Text {
        id: statusText
        objectName: "updateStatus"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: backing.bottom
        anchors.topMargin: 12
        width: 460
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
        text: qsTranslate("ResourceManager", firmwarePage.versionStatus) + ls.translatedText
        visible: firmwarePage.buttonStatus === "Check for Updates"
                 && firmwarePage.versionStatus.length > 0
                 && firmwarePage.versionStatus !== "No new software available."
    }

    PopupButton {
        id: uploadButton
        objectName: "updateButton"
        width: 260
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: ls.shown(firmwarePage.buttonText) + ls.translatedText
        onClicked: firmwarePage.pressUpdate()
    }
}
