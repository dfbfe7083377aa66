import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Buttons"
import "../CustomComponent"

// Import or export of configuration files over a USB stick in four steps: insert the stick,
// choose the files, transfer (a bar the host may drive through barValue), completion. The popup
// moves no data; a host does so on okclicked() and cancelClicked().
Rectangle {
    id: configPopup
    objectName: "settingsPopup"
    width: 540
    height: 400
    radius: 10
    z: 1
    x: parent ? parent.width / 2 - width / 2 : 0
    y: parent ? parent.height / 2 - height / 2 : 0

    property bool importFiles: true
    property int popupStage: 0

    property alias cancelBtnVisible: cancelBtn.visible
    property alias okBtnVisible: okBtn.visible
    property alias userMessage: descMessage.text
    property alias barValue: progressbar.value
    property alias headerValue: headerChkBox.checked
    property alias cancelBtnText: cancelBtn.buttonText
    property alias okBtnText: okBtn.buttonText
    property alias headerText: loginName.text
    property alias cancelButton: cancelBtn
    property alias okButton: okBtn
    property alias closeArea: mouseaArea
    property alias fileList: dirlist
    property alias fileModel: userFileListModel
    property alias allFilesBox: headerChkBox
    property alias progress: progressbar
    property alias timer: progressTimer

    signal okclicked()
    signal cancelClicked()

    function checkSelection() {
        for (var i = 0; i < userFileListModel.count; ++i) {
            if (!userFileListModel.get(i).fileSelection)
                return false
        }
        return true
    }

    onPopupStageChanged: {
        switch (popupStage) {
        case 0:
            descMessage.visible = true
            dirlist.visible = false
            progressTimer.stop()
            progressbar.value = 0
            okBtnVisible = true
            cancelBtnVisible = true
            okBtnText = qsTr("Ok") + ls.translatedText
            break
        case 1:
            dirlist.visible = true
            descMessage.visible = false
            okBtnVisible = true
            cancelBtnVisible = true
            okBtnText = "Export"
            break
        }
    }

    onOkclicked: {
        switch (popupStage) {
        case 1:
            dirlist.visible = true
            okBtnText = importFiles ? qsTr("Import") + ls.translatedText
                                    : qsTr("Export") + ls.translatedText
            descMessage.visible = false
            break
        case 2:
            dirlist.visible = false
            descMessage.visible = true
            okBtnVisible = false
            cancelBtnVisible = true
            userMessage = "Please do not remove your USB drive until transfer is complete."
            progressbar.visible = true
            progressTimer.start()
            break
        case 3:
            shader.visible = false
            configPopup.visible = false
            popupStage = 0
            progressbar.value = 0
            break
        }
    }

    onBarValueChanged: {
        if (barValue < 100)
            return
        progressTimer.stop()
        progressbar.visible = false
        okBtnText = qsTr("Ok") + ls.translatedText
        descMessage.text = importFiles ? "Import Completed !. \nYou may now remove your USB drive."
                                       : "Export Completed !. \nYou may now remove your USB drive."
        okBtnVisible = true
        cancelBtnVisible = false
    }

    Rectangle {
        id: popupHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 70
        color: "#FFFFFF"
        radius: 10

        Text {
            id: loginName
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.topMargin: parent.height / 2 - height / 2
            width: 150
            height: 52
            color: "#344550"
            font.pixelSize: 32
            font.family: appStyle.font.familyMedium
            text: configPopup.importFiles ? qsTr("Import Configuration Files") + ls.translatedText
                                          : qsTr("Export Configuration Files") + ls.translatedText
        }

        Image {
            id: name
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.topMargin: parent.height / 2 - height / 2
            source: "../assets/Images/Close_X_Icon_Blue.png"
            scale: mouseaArea.pressed ? 0.8 : 1

            MouseArea {
                id: mouseaArea
                anchors.fill: parent
                onClicked: {
                    parentRegion.shader.visible = false
                    configPopup.visible = false
                    configPopup.popupStage = 0
                    progressbar.visible = false
                    progressbar.value = 0
                    progressTimer.stop()
                }
            }
        }
    }

    Text {
        id: descMessage
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: popupHeader.bottom
        anchors.topMargin: 50
        color: "#344550"
        font.pixelSize: 28
        font.family: appStyle.font.familyMedium
        wrapMode: Text.WordWrap
        text: configPopup.importFiles
              ? qsTr("Please insert a USB stick with the configuration file you would like to upload.") + ls.translatedText
              : qsTr("Please insert a USB stick to export file to.") + ls.translatedText
    }

    CheckBoxCustom {
        id: headerChkBox
        anchors.top: popupHeader.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 60
        anchors.right: parent.right
        anchors.rightMargin: 20
        text: qsTr("All Files") + ls.translatedText
        visible: dirlist.visible
        onCheckedChanged: {
            if (!pressed)
                return
            for (var i = 0; i < userFileListModel.count; ++i)
                userFileListModel.setProperty(i, "fileSelection", checked)
        }
    }

    ListModel {
        id: userFileListModel
        ListElement { fileNames: "Users Database"; fileSelection: false }
        ListElement { fileNames: "System Settings(alarms,etc.)"; fileSelection: false }
        ListElement { fileNames: "UI Settings(snooze time,etc.)"; fileSelection: false }
        ListElement { fileNames: "Contact Us Information"; fileSelection: false }
    }

    ListView {
        id: dirlist
        anchors.top: headerChkBox.bottom
        anchors.topMargin: 5
        anchors.bottom: buttonRow.top
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        spacing: 5
        clip: true
        cacheBuffer: 0
        visible: false
        model: userFileListModel
        delegate: Rectangle {
            width: parent ? parent.width : 0
            height: checkerBox.height
            radius: 5
            color: index % 2 === 0 ? "lightgray" : "transparent"

            property alias box: checkerBox

            function checkSelection() {
                return configPopup.checkSelection()
            }

            CheckBoxCustom {
                id: checkerBox
                objectName: "fileBox_" + index
                anchors.left: parent.left
                anchors.leftMargin: 40
                height: 40
                text: fileNames
                checked: fileSelection
                onCheckedChanged: {
                    if (headerChkBox.pressed)
                        return
                    userFileListModel.setProperty(index, "fileSelection", checked)
                    checked = Qt.binding(function () { return fileSelection })
                    configPopup.headerValue = checkSelection()
                }
            }
        }
    }

    Timer {
        id: progressTimer
        interval: 2000
        repeat: true
        running: false
        onTriggered: progressbar.value = progressbar.value + 10
    }

    ProgressBar {
        id: progressbar
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.top: descMessage.bottom
        anchors.topMargin: 10
        width: 462
        height: 40
        visible: false
        minimumValue: 0
        maximumValue: 100
        style: ProgressBarStyle {
            background: Rectangle {
                radius: 1
                color: "lightgray"
                implicitWidth: 462
                implicitHeight: 40
            }
            progress: Rectangle {
                radius: 2
                color: "#137B13"
            }
        }
    }

    Rectangle {
        id: buttonRow
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: parent.width
        height: 70
        color: "#FFFFFF"
        radius: 10

        Row {
            objectName: "settingsPopupButtons"
            anchors.left: parent.left
            anchors.leftMargin: (cancelBtn.visible && okBtn.visible) ? 30 : 100
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 20

            PushButton {
                id: cancelBtn
                width: okBtn.visible ? 230 : 310
                height: 70
                color: "gray"
                radius: 10
                fontSize: 28
                fontColor: "#FFFFFF"
                buttonText: qsTr("Cancel") + ls.translatedText
                onClicked: configPopup.cancelClicked()
            }

            PushButton {
                id: okBtn
                width: cancelBtn.visible ? 230 : 310
                height: 70
                color: "#2a93d5"
                radius: 10
                fontSize: 28
                fontColor: "#FFFFFF"
                buttonText: qsTr("Yes") + ls.translatedText
                onClicked: {
                    configPopup.popupStage = configPopup.popupStage + 1
                    configPopup.okclicked()
                }
            }
        }
    }
}
