import QtQuick 2.9
import "../Background"
import "../Buttons"

// The edit menu of a stored method (the current method): its name and password, its electrode,
// titrant and titration steps, a copy of it, its deletion; "Done Editing" leads to its pre-check.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Edit Method"
    visible: false
    header3Text: (typeof method !== "undefined" ? method.methodName : "") + ls.translatedText

    // 1 while a copy is being named on the name and password page, 0 for a rename.
    property int flag: 0
    property alias listView1: listView1
    property alias popupButton1: popupButton1

    // Acts on the entry at `index` as a tap on it does.
    function choose(index) {
        titration24.errorMessageVisibility = false
        listView1.currentIndex = index
        if (index === 0) {
            flag = 0
            titration24.prepareForEdit(qsTr("Edit Name | ") + method.methodName, method.methodName)
            methodStack.push(titration24)
        } else if (index === 1) {
            dynamicLoader.loadElectrodeSetup()
        } else if (index === 2) {
            dynamicLoader.loadTitrantSetup()
        } else if (index === 3) {
            dynamicLoader.loadTitrationSetup()
        } else if (index === 4) {
            if (dm.methodCount < 10) {
                flag = 1
                titration24.prepareForEdit(qsTr("Edit Name | ") + method.methodName, method.methodName)
                methodStack.pop()
                methodStack.push(titration24)
            } else {
                busy_popup.present("copyMethodError")
            }
        } else if (index === 5) {
            showPopup(titration26)
        }
    }

    ListModel {
        id: menuModel
        ListElement { title: QT_TR_NOOP("Edit Name and Password"); subTitle: ""; imagePath: "" }
        ListElement { title: ""; subTitle: QT_TR_NOOP("Edit Electrode"); imagePath: "../assets/Icons_Buttons/Button_Icon_Sensor.png" }
        ListElement { title: ""; subTitle: QT_TR_NOOP("Edit Titrant"); imagePath: "../assets/Icons_Buttons/Button_Icon_Titrant.png" }
        ListElement { title: ""; subTitle: QT_TR_NOOP("Edit Titration"); imagePath: "../assets/Icons_Buttons/Button_Icon_Titration.png" }
        ListElement { title: QT_TR_NOOP("Copy Method"); subTitle: ""; imagePath: "" }
        ListElement { title: QT_TR_NOOP("Delete Method"); subTitle: ""; imagePath: "" }
    }

    ListView {
        id: listView1
        objectName: "editMethodList"
        x: 30
        y: 130
        width: 440
        height: 250
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: menuModel
        delegate: EditMethodListButton {
            width: 440
            height: 70
            text: title === "" ? "" : qsTr(title) + ls.translatedText
            titleWithImage: subTitle === "" ? "" : qsTr(subTitle) + ls.translatedText
            imageSource: imagePath
            onClicked: mainContentBackground1.choose(index)
        }
    }

    CustomScrollBar {
        id: scrollBar
        x: 485
        y: 160
        width: 25
        height: 190
        flickable: listView1
        insetHt: 190
        frameHt: 190
    }

    Rectangle {
        x: 30
        y: 388
        width: 440
        height: 1
        color: "#d2d2d2"
    }

    PopupButton {
        id: popupButton1
        objectName: "doneEditing"
        x: 30
        y: 400
        text: qsTr("Done Editing") + ls.translatedText
        onClicked: {
            titration21.populateModel()
            methodPrecheck.changeHeaderButtonText()
            methodStack.push(methodPrecheck)
        }
    }
}
