import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.0 as Controls2
import QtQuick.Layouts 1.0
import QtGraphicalEffects 1.0
import "../Background"
import "../Buttons"
import "../CustomComponent"

// Mock-up of the titration summary: fixed run facts, a two-row result table, average and RSD,
// and export, print and repeat buttons without actions. It reads nothing from the back end.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Titration Summary"
    color: "#f6f7f7"
    header3Text: qsTr("Titration Summary") + ls.translatedText

    ColumnLayout {
        x: 32
        y: 127
        spacing: 0
        TableLabel {
            id: tableLabel1
            objectName: "mockTypeLabel"
            text: qsTr("Type: pH") + ls.translatedText
        }
        TableLabel {
            id: tableLabel2
            objectName: "mockDateLabel"
            text: "4/15/15 | 10:02 AM"
        }
    }

    ColumnLayout {
        x: 184
        y: 127
        spacing: 0
        TableLabel {
            id: tableLabel3
            objectName: "mockMethodLabel"
            text: qsTr("Method 01 - Mayo") + ls.translatedText
        }
        TableLabel {
            id: tableLabel4
            objectName: "mockTitrantLabel"
            text: qsTr("Titrant Name, %") + ls.translatedText
        }
    }

    TableLabel {
        id: tableLabel5
        objectName: "mockSensorLabel"
        x: 332
        y: 127
        text: qsTr("Sensor Name") + ls.translatedText
    }

    ListModel {
        id: libraryModel
        ListElement { inclAvg: ""; cycleNo: "1"; sampleId: "101"; calCon: "1.0|1.2|1.8"; veqp: "1.0|1.2|1.8"; initialPh: "1.9" }
        ListElement { inclAvg: ""; cycleNo: "2"; sampleId: "102"; calCon: "1.0|1.2|1.8"; veqp: "1.0|1.2|1.8"; initialPh: "2.0" }
    }

    TableView {
        id: tableView1
        objectName: "mockResultTable"
        x: 32
        y: 178
        width: 434
        height: 150
        model: libraryModel

        TableViewColumn { role: "inclAvg"; title: "Incl. in Avg"; width: 46 }
        TableViewColumn { role: "cycleNo"; title: "Cycle No."; width: 40 }
        TableViewColumn { role: "sampleId"; title: "Sample Id"; width: 54 }
        TableViewColumn { role: "calCon"; title: "Cal. Con. (mol/L)"; width: 90 }
        TableViewColumn { role: "veqp"; title: "VEQP (mL)"; width: 92 }
        TableViewColumn { role: "initialPh"; title: "Initial pH"; width: 40 }

        style: TableViewStyle {
            headerDelegate: Rectangle {
                objectName: "mockHeaderCell"
                height: 52
                width: textItem.implicitWidth
                Text {
                    id: textItem
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    text: styleData.value
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    wrapMode: Text.WordWrap
                    color: textColor
                    renderType: Text.NativeRendering
                }
            }
        }
    }

    Text {
        id: text1
        objectName: "mockInclAvg"
        x: 400
        y: 37
        width: 39
        height: 29
        text: qsTr("Incl. in Avg") + ls.translatedText
        font.pixelSize: 12
        wrapMode: Text.WordWrap
    }

    RowLayout {
        x: 85
        y: 343
        width: 184
        spacing: 0
        Text {
            id: text2
            objectName: "mockAverageCaption"
            Layout.preferredWidth: 160
            Layout.preferredHeight: 19
            text: qsTr("Average Result (mol/L)") + ls.translatedText + ":"
            font.family: robotoMedium.name
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            color: "#344550"
        }
        Text {
            id: text3
            objectName: "mockAverage"
            text: "1.2"
            font.family: robotoBold.name
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            color: "#344550"
        }
    }

    RowLayout {
        x: 317
        y: 343
        width: 92
        Text {
            id: text4
            objectName: "mockRsdCaption"
            Layout.preferredWidth: 160
            Layout.preferredHeight: 19
            text: qsTr("RSD") + ls.translatedText + ":"
            font.family: robotoMedium.name
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            color: "#344550"
        }
        Text {
            id: text5
            objectName: "mockRsd"
            text: "8%"
            font.family: robotoBold.name
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            color: "#344550"
        }
    }

    CustomExportButton {
        id: customExportButton1
        objectName: "mockExportButton"
        x: 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 162
        height: 60
    }

    Button {
        id: button2
        objectName: "mockPrintButton"
        width: 60
        height: 60
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.left: customExportButton1.right
        anchors.leftMargin: 10
        style: ButtonStyle {
            background: Rectangle {
                color: "#2ea2ec"
                radius: 10
            }
        }
        Image {
            id: image1
            x: 5
            y: 5
            smooth: true
            fillMode: Image.PreserveAspectCrop
            source: "../assets/Icons_Buttons/Button_Icon_Print.png"
            visible: false
        }
        ColorOverlay {
            anchors.fill: image1
            source: image1
            color: "#ffffff"
        }
    }

    InteriorSettingsBlueButton {
        id: interiorSettingsBlueButton1
        objectName: "mockRepeatButton"
        width: 192
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.left: button2.right
        anchors.leftMargin: 10
        text: qsTr("Repeat Titration") + ls.translatedText
    }
}
