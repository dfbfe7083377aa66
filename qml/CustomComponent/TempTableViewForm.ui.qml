import QtQuick 2.4
import QtQuick.Controls 2.0 as Controls2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Background"
import "../Buttons"

// Designer form of the Edit Method menu: the frame, five menu entries without actions, a
// separator, "Done Editing" (which brings up the method's password popup) and a scroll bar.
MainContentBackground {
    id: mainContentBackground1
    color: "#f6f7f7"
    header3Text: qsTr("Edit Method | Method 1 - Mayo") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias listView1: listView1

    ListView {
        id: listView1
        objectName: "formMenuList"
        x: 32
        y: 126
        width: 440
        height: 253
        spacing: 8
        clip: true
        cacheBuffer: 0
        model: ListModel {
            ListElement { title: QT_TR_NOOP("Edit Name and Password") }
            ListElement { title: ""; image: "../assets/Icons_Buttons/Button_Icon_Sensor.png"; subTitle: QT_TR_NOOP("Edit Sensor") }
            ListElement { title: ""; image: "../assets/Icons_Buttons/Button_Icon_Titrant.png"; subTitle: QT_TR_NOOP("Edit Titrant") }
            ListElement { title: ""; image: "../assets/Icons_Buttons/Button_Icon_Titration.png"; subTitle: QT_TR_NOOP("Edit Titration") }
            ListElement { title: QT_TR_NOOP("Delete Method") }
        }
        delegate: EditMethodListButton {
            width: 440
            height: 70
            text: qsTr(title) + ls.translatedText
            imageSource: image || ""
            titleWithImage: subTitle ? qsTr(subTitle) + ls.translatedText : ""
        }
    }

    Rectangle {
        id: rectangle2
        objectName: "formSeparator"
        x: 32
        y: 379
        width: 440
        height: 2
        color: "#c3c7ca"
    }

    PopupButton {
        id: popupButton1
        objectName: "formDoneEditing"
        x: 160
        y: 400
        width: 230
        height: 60
        text: qsTr("Done Editing") + ls.translatedText
        onClicked: showPopup(titration23)
    }

    CustomScrollBar {
        id: customScrollBar1
        objectName: "formScrollBar"
        y: 152
        width: 34
        height: 229
        anchors.left: listView1.right
        anchors.leftMargin: 20
    }
}
