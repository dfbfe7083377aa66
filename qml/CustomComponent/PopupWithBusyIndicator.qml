import QtQuick 2.9
import "../Buttons"

// The one full-screen message panel of report printing and export, the method library and the
// factory reset. What it shows is chosen by its state.
Item {
    id: root
    width: 640
    height: 480
    visible: false

    property var headerMSG
    property var messageMSG

    // What the states switch. Plain flags: an item's own `visible` reads false while the panel is
    // hidden, which a state would keep as the value to return to.
    property bool _closeControls: true
    property bool _crossAndButton: true
    property bool _header: true
    property bool _message: true

    function showHidePopup(header) {
        state = header
    }

    function present(header) {
        headerMSG = qsTr("Error") + ls.translatedText
        messageMSG = qsTr("Method log is full, new method cannot be saved.") + ls.translatedText
        state = header
    }

    function dismiss() {
        state = "nullState"
    }

    // The report controller's answer while a report runs. A count that is not a number of rows
    // (a driver without query sizes reports -1) is not shown as a count.
    function showPopupMultiInput(popupState, logCount, fileName) {
        if (popupState === "recordFound") {
            headerMSG = qsTr("Records") + ls.translatedText
            var count = Number(logCount)
            messageMSG = (isFinite(count) && count >= 0 && Math.floor(count) === count)
                    ? count + " Record Found" : "Records Found"
        } else if (popupState === "noRecordFound") {
            headerMSG = qsTr("Records") + ls.translatedText
            messageMSG = qsTr("No Record Found") + ls.translatedText
        } else if (popupState === "fileCreated") {
            headerMSG = qsTr("Report Creation") + ls.translatedText
            messageMSG = fileName + " File Created"
        } else if (popupState === "fileNotCreated") {
            headerMSG = qsTr("Report Creation") + ls.translatedText
            messageMSG = fileName + " File Not Created"
        } else if (popupState === "reportsMoved") {
            headerMSG = qsTr("Report Moved") + ls.translatedText
            messageMSG = logCount + " Reports Moved To " + fileName
        } else if (popupState === "usbNotReady") {
            headerMSG = qsTr("Error") + ls.translatedText
            messageMSG = qsTr("USB is not ready") + ls.translatedText
        } else if (popupState === "exportFailed") {
            // Why the reports did not reach the stick, as the back end words it.
            headerMSG = qsTr("Export") + ls.translatedText
            messageMSG = qsTranslate("ResourceManager", fileName) + ls.translatedText
        }
        state = popupState
        console.log("\n" + messageMSG + "\n")
    }

    Connections {
        target: typeof reportController !== "undefined" ? reportController : null
        ignoreUnknownSignals: true
        function onDismissPopup(popupState) { root.showHidePopup(popupState) }
        function onShowPopupMultiInput(popupState, logCount, fileName) {
            root.showPopupMultiInput(popupState, logCount, fileName)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#1f2d36"
        opacity: 0.96
    }

    // While shown, the message takes every touch of the screen: nothing under it, page or side
    // bar, is reached (its own cross and button lie above this layer).
    MouseArea {
        objectName: "busyTouchGuard"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: panel
        width: 460
        height: 334
        anchors.centerIn: parent
        color: "#F6F6F6"
        radius: 14

        Rectangle {
            id: headerContent
            width: parent.width
            height: 60
            anchors.top: parent.top
            color: "white"
            radius: 14

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 46
                color: "white"
            }

            Text {
                id: headerText
                visible: root._header
                anchors.fill: parent
                leftPadding: 14
                verticalAlignment: Text.AlignVCenter
                color: "#344550"
                font.pixelSize: 27
            }

            MouseArea {
                id: xButton
                objectName: "busyXButton"
                visible: root._crossAndButton
                enabled: root._closeControls
                width: 60
                height: 60
                anchors.right: parent.right
                onClicked: root.dismiss()

                Image {
                    width: 36
                    height: 36
                    anchors.centerIn: parent
                    source: "qrc:/assets/Icons_Misc/Icon_CloseWindow.png"
                }
            }
        }

        Item {
            id: content
            x: 0
            y: 63
            width: 460
            height: 271

            Text {
                id: messageText
                visible: root._message
                y: 45
                width: 304
                height: 114
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#344550"
                font.family: robotoRegular.name
                font.pixelSize: 30
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "Busy message goes here"
            }
        }
    }

    PopupAlternateButton {
        id: closeButton
        objectName: "busyCloseButton"
        visible: root._crossAndButton
        enabled: root._closeControls
        x: 252
        y: 331
        width: 140
        height: 61
        text: (root.state === "methodFull" ? qsTr("Continue") : qsTr("Close")) + ls.translatedText
        onClicked: root.closeClicked()
    }

    function closeClicked() {
        if (state !== "methodFull") {
            dismiss()
            return
        }
        dismiss()
        if (electrode.electrodeType === "pH" && method.lastCalibration === "") {
            showPopup(titration10)
            return
        }
        if (method.lastStandardization === "" && titrant.concInputMode === "Standardization") {
            showPopup(titration13)
            return
        }
        hidePopup()
        if (currentStack === methodStack)
            methodStack.push(titrationPreCheck)
        else
            titrationStack.push(titrationPreCheck)
    }

    states: [
        State {
            name: "exportStart"
            PropertyChanges { target: root; _crossAndButton: false; _closeControls: false }
            PropertyChanges { target: headerText; text: qsTr("Export") + ls.translatedText }
            PropertyChanges { target: messageText; text: qsTr("Export In Progress") + ls.translatedText }
            PropertyChanges { target: root; visible: true }
        },
        State {
            name: "importStart"
            PropertyChanges { target: root; _crossAndButton: false; _closeControls: false }
            PropertyChanges { target: headerText; text: qsTr("Import") + ls.translatedText }
            PropertyChanges { target: messageText; text: qsTr("Import In Progress") + ls.translatedText }
            PropertyChanges { target: root; visible: true }
        },
        State {
            name: "exportCompleted"
            PropertyChanges { target: headerText; text: qsTr("Export") + ls.translatedText }
            PropertyChanges { target: messageText; text: qsTr("Report Export Completed") + ls.translatedText }
            PropertyChanges { target: root; visible: true }
        },
        State {
            name: "printStart"
            PropertyChanges { target: root; _crossAndButton: false; _closeControls: false }
            PropertyChanges { target: headerText; text: qsTr("Print") + ls.translatedText }
            PropertyChanges { target: messageText; text: qsTr("Printing In Progress") + ls.translatedText }
            PropertyChanges { target: root; visible: true }
        },
        State {
            name: "printCompleted"
            PropertyChanges { target: headerText; text: qsTr("Print") + ls.translatedText }
            PropertyChanges { target: messageText; text: qsTr("Report Printing Completed") + ls.translatedText }
            PropertyChanges { target: root; visible: true }
        },
        State {
            name: "printFailed"
            PropertyChanges { target: headerText; text: qsTr("Print") + ls.translatedText }
            PropertyChanges { target: messageText; text: qsTr("Report Printing Failed") + ls.translatedText }
            PropertyChanges { target: root; visible: true }
        },
        // The header and message handed over (the outcomes below extend it).
        State {
            name: "message"
            PropertyChanges { target: headerText; text: root.headerMSG }
            PropertyChanges { target: messageText; text: root.messageMSG }
            PropertyChanges { target: root; visible: true }
        },
        // The records found while their export or print still runs: no Close until the outcome.
        State {
            name: "recordFound"
            extend: "message"
            PropertyChanges { target: root; _crossAndButton: false; _closeControls: false }
        },
        State {
            name: "noRecordFound"
            extend: "message"
        },
        State {
            name: "usbNotReady"
            extend: "message"
        },
        State {
            name: "fileCreated"
            extend: "message"
        },
        State {
            name: "fileNotCreated"
            extend: "message"
        },
        State {
            name: "exportFailed"
            extend: "message"
            // A sentence with its reason: wider, and made smaller where it would not fit.
            PropertyChanges { target: messageText; width: 400; fontSizeMode: Text.Fit; minimumPixelSize: 16 }
        },
        State {
            name: "reportsMoved"
            extend: "message"
        },
        State {
            name: "copyMethodError"
            extend: "message"
        },
        State {
            name: "methodFull"
            extend: "message"
        },
        State {
            name: "nullState"
            PropertyChanges { target: root; _crossAndButton: false; _closeControls: false }
            PropertyChanges { target: root; _header: false; _message: false }
            PropertyChanges { target: root; visible: false }
        },
        State {
            name: "factoryReset"
            PropertyChanges { target: root; _crossAndButton: false; _header: false }
            PropertyChanges {
                target: messageText
                text: qsTr("Restarting Application...") + ls.translatedText
                wrapMode: Text.NoWrap
            }
        }
    ]
}
