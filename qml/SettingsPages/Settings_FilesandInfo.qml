import QtQuick 2.9
import "../Background"
import "../Buttons"

// The instrument's identity (serial number, model, burette installation date) and the way to
// the software versions.
MainContentBackground {
    id: filesInfoPage
    objectName: "Files and Info"
    color: colors.azureColor
    header3Text: qsTr("Files and Info") + ls.translatedText

    property alias serialNoValueText: serialNoValueText
    property alias modelNoValueText: modelNoValueText
    property alias buretteInstDateValueText: buretteInstDateValueText
    property alias viewSoftwareVersions: viewSoftwareVersions

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        columns: 2
        columnSpacing: 20
        rowSpacing: 20

        Text { id: serialNoText; width: 250; height: 26; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; font.family: robotoRegular.name; font.pixelSize: 18; color: colors.arsenicColor; text: qsTr("Serial No.") + ls.translatedText }
        Text { id: serialNoValueText; width: 200; height: 26; verticalAlignment: Text.AlignVCenter; font.family: robotoMedium.name; font.bold: true; font.pixelSize: 20; color: colors.arsenicColor; text: setup.mfgSerialNo }
        Text { id: modelNoText; width: 250; height: 26; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; font.family: robotoRegular.name; font.pixelSize: 18; color: colors.arsenicColor; text: qsTr("Model No.") + ls.translatedText }
        Text { id: modelNoValueText; width: 200; height: 26; verticalAlignment: Text.AlignVCenter; font.family: robotoMedium.name; font.bold: true; font.pixelSize: 20; color: colors.arsenicColor; text: dm.titratorModelNo }
        Text { id: buretteInstDateText; width: 250; height: 26; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; font.family: robotoRegular.name; font.pixelSize: 18; color: colors.arsenicColor; text: qsTr("Burette Installation Date") + ls.translatedText }
        Text { id: buretteInstDateValueText; width: 200; height: 26; verticalAlignment: Text.AlignVCenter; font.family: robotoMedium.name; font.bold: true; font.pixelSize: 20; color: colors.arsenicColor; text: displayValues.formatStringDate(setup.installationDate) }
    }

    PopupButton {
        id: viewSoftwareVersions
        objectName: "softwareVersionsButton"
        width: 260
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Software Versions") + ls.translatedText
        onClicked: {
            dm.getLoadedMspVersion()
            rm.refreshIpAddress()
            settingsStack.push(settingsFilesInfoFirmware)
        }
    }
}
