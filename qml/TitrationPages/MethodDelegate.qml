import QtQuick 2.12

// One row of the method library: the method's name (a tap opens it for a run), its quick view
// and its edit button (a lock badge when it is protected); swiped to the left it uncovers its
// delete button, and a delete fades the row out for five seconds, during which a second tap
// or a drag undoes it. Protected methods are not deleted here.
Item {
    id: delegateItem
    width: 440
    height: 67

    // The row's method (an entry of dm.methods).
    readonly property var entry: modelData
    readonly property string methodName: entry ? entry.methodName : ""
    readonly property bool isProtected: entry ? entry.isPasswordProtected === true : false
    readonly property int openOffset: 62

    property alias methodCol: methodCol
    property alias itemCol: itemCol

    readonly property var listView: titration21.methodListView

    function fading() {
        return fadeaway.running
    }

    function isOpen() {
        return methodCol.onSwipe === openOffset
    }

    function slideTo(offset) {
        slide.stop()
        slide.to = offset
        slide.start()
    }

    // Cancels a running fade-out and closes the strip.
    function undoFade() {
        fadeaway.stop()
        methodNameContainer.opacity = 1
        slideTo(0)
    }

    // The actions run on the page: carrying out pending deletions rebuilds every row, this one
    // too, so the row hands over as its last step.
    function open() {
        titration21.openMethodAt(index)
    }

    function quickView() {
        listView.currentIndex = index
        if (fading() || isOpen()) {
            listView.undoDeleteMethod()
            return
        }
        titration21.quickViewAt(index)
    }

    function edit() {
        listView.currentIndex = index
        if (fading() || isOpen()) {
            listView.undoDeleteMethod()
            return
        }
        titration21.editAt(index)
    }

    function deleteTapped() {
        if (fading()) {
            undoFade()
            return
        }
        if (!isProtected)
            fadeaway.start()
    }

    function fadeEnded() {
        methodCol.visible = false
        itemCol.visible = false
        var positions = listView.deletedMethods
        positions.push(index)
        listView.deletedMethods = positions
        var ids = listView.deletedIds
        ids.push(entry.id)
        listView.deletedIds = ids
        remove.start()
        titration21.scrollBar.visible = (listView.model.length - listView.deletedMethods.length) > 4
    }

    // The method at the list's current position becomes the current method.
    function loadMethodValues() {
        titration21.loadSelectedMethod()
    }

    Row {
        id: itemCol
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 60

        Item {
            id: methodEditContainer
            objectName: "methodEditButton"
            width: 56
            height: 60
            Image {
                id: editImage
                anchors.centerIn: parent
                width: 32
                height: 32
                source: paths.editPencilOn
            }
            Image {
                id: lockImage
                objectName: "editLockBadge"
                width: 12
                height: 14
                x: parent.width / 2 - width / 2 - 8
                y: parent.height / 2 - height / 2 - 10
                source: paths.padlockDarkButton
                visible: delegateItem.isProtected
            }
            MouseArea {
                anchors.fill: parent
                onClicked: delegateItem.edit()
            }
        }

        Item {
            id: methodViewContainer
            objectName: "methodViewButton"
            width: 56
            height: 60
            Image {
                id: quickViewButton
                anchors.centerIn: parent
                width: 36
                height: 36
                source: paths.quickViewButton
            }
            MouseArea {
                anchors.fill: parent
                onClicked: delegateItem.quickView()
            }
        }
    }

    Item {
        id: methodCol
        width: 320
        height: parent.height
        property alias onSwipe: flickable.contentX
        property alias flickable: flickable
        property alias quickdelete: quickdelete

        Item {
            id: quickdelete
            objectName: "methodDeleteButton"
            x: parent.width - width
            width: 56
            height: 60
            z: methodCol.onSwipe === delegateItem.openOffset ? 1 : -1
            property alias deleteicon: deleteicon
            // The undo face: the white circular-arrows icon on a blue disc.
            Rectangle {
                anchors.centerIn: parent
                width: 44
                height: 44
                radius: 22
                color: colors.summerSkyColor
                visible: fadeaway.running
            }
            Image {
                id: deleteicon
                anchors.centerIn: parent
                width: 50
                height: 50
                source: fadeaway.running ? "../assets/Icons_Buttons/Button_Icon_Rinse.png" : paths.deleteTrash
            }
            Image {
                id: lockImage2
                width: 12
                height: 14
                x: parent.width / 2 - width / 2 - 8
                y: parent.height / 2 - height / 2 - 10
                source: paths.padlockDarkButton
                visible: delegateItem.isProtected
            }
            MouseArea {
                anchors.fill: parent
                enabled: quickdelete.z > 0
                onClicked: delegateItem.deleteTapped()
            }
        }

        Flickable {
            id: flickable
            width: 320
            height: 60
            contentWidth: 382
            contentHeight: methodNameContainer.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            flickDeceleration: 0.02
            maximumFlickVelocity: 200
            property alias methodNameContainer: methodNameContainer

            onMovementStarted: {
                if (fadeaway.running) {
                    fadeaway.stop()
                    methodNameContainer.opacity = 1
                    delegateItem.slideTo(0)
                }
            }
            onMovementEnded: delegateItem.slideTo(contentX < 20 ? 0 : delegateItem.openOffset)

            Rectangle {
                id: methodNameContainer
                objectName: "methodNamePlate"
                width: 320
                height: 60
                radius: 2
                opacity: 1
                color: colors.whiteColor
                property alias fadeaway: fadeaway

                Image {
                    id: imageItem
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 25
                    height: 25
                    source: paths.buttonIconPlayBlue
                }
                Text {
                    id: itexItem
                    anchors.left: imageItem.right
                    anchors.leftMargin: 30
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 24
                    text: delegateItem.methodName
                    font.family: robotoMedium.name
                    font.pixelSize: 30
                    fontSizeMode: Text.VerticalFit
                    font.capitalization: Font.MixedCase
                    elide: Text.ElideRight
                    color: colors.arsenicColor
                }
                MouseArea {
                    id: mouseArea1
                    anchors.fill: parent
                    onClicked: delegateItem.open()
                }

                NumberAnimation {
                    id: fadeaway
                    target: methodNameContainer
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: 5000
                    running: false
                    onFinished: delegateItem.fadeEnded()
                }
            }
        }
    }

    NumberAnimation {
        id: slide
        target: flickable
        property: "contentX"
        duration: 200
        easing.type: Easing.OutQuad
    }

    NumberAnimation {
        id: remove
        target: delegateItem
        property: "height"
        to: 0
        duration: 400
        easing.type: Easing.InOutQuad
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#d2d2d2"
        visible: methodCol.visible
    }
}
