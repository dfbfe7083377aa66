import QtQuick 2.9

// One row of the method list: the method's name on a plate (a tap opens the method for a run,
// holding it opens its quick view), a lock badge when it is protected, and its edit button.
// The page does the rest, 400 ms later the chosen method becomes the current one.
Rectangle {
    id: delegateItem
    width: 440
    height: 64
    color: colors.azureColor

    // The row's method (an entry of dm.methods).
    readonly property var entry: modelData
    readonly property bool isProtected: entry ? entry.isPasswordProtected === true : false

    // The method at the list's current position becomes the current method.
    function loadMethodValues() {
        titration21.loadSelectedMethod()
    }

    Rectangle {
        id: methodNameContainer
        objectName: "methodNamePlate"
        width: 400
        height: 64
        radius: 2
        color: colors.zirconColor

        Image {
            id: imageItem
            x: 15
            y: 17
            width: 28
            height: 30
            source: paths.buttonIconPlayBlue
        }

        Text {
            id: itexItem
            anchors.left: imageItem.right
            anchors.leftMargin: 15
            y: 20
            width: 204
            height: 24
            text: delegateItem.entry ? delegateItem.entry.methodName : ""
            font.family: robotoMedium.name
            font.pixelSize: 30
            font.capitalization: Font.MixedCase
            fontSizeMode: Text.VerticalFit
            color: colors.arsenicColor
        }
    }

    Image {
        id: editImage
        x: 402
        y: 7
        width: 50
        height: 50
        source: paths.editPencilOn
    }

    Image {
        id: lockImage
        objectName: "editLockBadge"
        x: 412
        y: 16
        width: 12
        height: 14
        source: paths.padlockDarkButton
        visible: delegateItem.isProtected
    }

    MouseArea {
        id: mouseArea
        objectName: "methodEditButton"
        x: 402
        y: 0
        width: 56
        height: 64
        onClicked: titration21.editAt(index)
    }

    MouseArea {
        id: mouseArea1
        objectName: "methodOpenArea"
        x: 0
        y: 0
        width: 400
        height: 64
        onClicked: titration21.openMethodAt(index)
        onPressAndHold: titration21.quickViewAt(index)
    }
}
