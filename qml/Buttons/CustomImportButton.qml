import QtQuick 2.4
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtGraphicalEffects 1.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls.Material 2.0

// The blue "Import" button: the import icon drawn white at its left edge.
Button {
    id: button1
    width: 162
    height: 60
    text: qsTr("Import") + ls.translatedText

    style: BlueButtonStyle {}

    Image {
        id: image1
        y: 0
        width: 60
        height: 60
        anchors.left: parent.left
        anchors.leftMargin: 0
        source: "../assets/Icons_Buttons/Button_Icon_Import.png"
        smooth: true
        visible: false
    }

    ColorOverlay {
        objectName: "importIcon"
        anchors.fill: image1
        anchors.leftMargin: 1
        anchors.topMargin: 0
        anchors.rightMargin: -1
        anchors.bottomMargin: 0
        source: image1
        color: "#ffffff"
    }
}
