import QtQuick 2.2
import "../Settings/Product1.js" as Code

// A self-drawn drop-down box. Element 0 of the model is always the current choice: choosing a
// row swaps its text with element 0's.
Rectangle {
    id: comboBox
    smooth: true
    color: state === "dropDown" ? colorforeground : "#DEDEDE"

    property var dropDownobj: Code.lookupTableDropDown[parentRegion.screenSize]()
    property bool dropdownenabled: false
    property bool itemSelected: false
    property ListModel usermodel
    property string firstElement: ""
    property string imageSource: "qrc:/Images/Icon_Chevron_Swipe_Down.png"
    property int pixlSize: 0
    property string colorBgrnd: ""
    property string colorforeground: "white"
    property int setRadius: 0
    property bool sizeReduce: false
    property bool leftJustification: false
    property int childHeight: 40
    property string subString: ""
    property bool baseString: false
    property bool dispScreen: false
    property bool mouseOnDropdown: false
    property int dropDownIndex: -1

    property alias dropDown: dropDown

    function expandClicked() {
        comboBox.state = "dropDown"
        dropdownenabled = !dropdownenabled
    }

    function rowCount() {
        return usermodel ? usermodel.count : 0
    }

    function choose(index) {
        comboBox.state = ""
        dropdownenabled = !dropdownenabled
        if (index > 0) {
            var first = usermodel.get(0).DataName
            dropDownIndex = index
            usermodel.setProperty(0, "DataName", usermodel.get(index).DataName)
            usermodel.setProperty(index, "DataName", first)
            firstElement = usermodel.get(0).DataName
            itemSelected = !itemSelected
        }
    }

    Rectangle {
        id: chosenItem
        objectName: "chosenItem"
        anchors.fill: parent
        clip: true
        visible: !dropdownenabled
        color: dropdownenabled ? colorforeground : "transparent"

        Text {
            id: chosenItemText
            objectName: "chosenItemText"
            text: firstElement + " " + subString
            color: colorBgrnd
            font.pixelSize: pixlSize
            font.family: appStyle.font.familyRegular
            anchors.right: dropDownImage.left
            anchors.rightMargin: 10
            anchors.left: leftJustification ? chosenItem.left : undefined
            anchors.leftMargin: leftJustification ? 10 : 0
            anchors.verticalCenter: dropDownImage.verticalCenter
            elide: Text.ElideRight
            clip: true
        }

        Text {
            id: baseStringId
            text: "2"
            font.pixelSize: 20
            font.family: appStyle.font.familyRegular
            color: colorBgrnd
            anchors.left: chosenItemText.right
            anchors.leftMargin: -5
            anchors.top: chosenItemText.bottom
            anchors.topMargin: -25
            clip: true
            visible: baseString
        }

        Image {
            id: dropDownImage
            source: imageSource
            anchors.right: chosenItem.right
            anchors.rightMargin: 10
            anchors.top: chosenItem.top
            anchors.topMargin: chosenItem.height / 2 - height / 2
            width: sizeReduce ? 30 : implicitWidth
            height: sizeReduce ? 20 : implicitHeight
        }

        MouseArea {
            anchors.fill: parent
            onClicked: comboBox.expandClicked()
        }
    }

    Rectangle {
        id: dropDown
        objectName: "dropDownList"
        width: listView.width
        height: !dropdownenabled ? 0
              : (sizeReduce ? (rowCount() - 1) * childHeight : (rowCount() - 1) * comboBox.height)
        anchors.top: comboBox.top
        anchors.right: comboBox.right
        color: colorforeground
        radius: setRadius
        clip: true
        visible: dropdownenabled

        ListView {
            id: listView
            objectName: "dropDownListView"
            model: usermodel
            cacheBuffer: 0
            height: dropDown.height
            width: contentItem.childrenRect.width
            delegate: Rectangle {
                id: itemLstView
                width: itemX.contentWidth + 60
                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                height: index === 0 ? comboBox.height : childHeight
                color: colorchanged
                visible: comboBox.state !== ""

                Text {
                    id: itemX
                    text: DataName + " " + subString
                    color: colorBgrnd
                    font.pixelSize: pixlSize
                    font.family: appStyle.font.familyRegular
                    anchors.right: name1.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: name1.verticalCenter
                    elide: Text.ElideRight
                }

                Text {
                    text: "2"
                    font.pixelSize: 20
                    font.family: appStyle.font.familyRegular
                    color: colorBgrnd
                    anchors.left: itemX.right
                    anchors.leftMargin: -5
                    anchors.top: itemX.bottom
                    anchors.topMargin: -25
                    clip: true
                    visible: baseString
                }

                Image {
                    id: name1
                    source: imageSource
                    rotation: 180
                    fillMode: Image.PreserveAspectFit
                    visible: index === 0
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.top: parent.top
                    anchors.topMargin: parent.height / 2 - height / 2
                    width: sizeReduce ? 30 : implicitWidth
                    height: sizeReduce ? 20 : implicitHeight
                }

                MouseArea {
                    objectName: "dropDownRow" + index
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: {
                        comboBox.mouseOnDropdown = true
                        usermodel.setProperty(index, "colorchanged", "#DEDEDE")
                    }
                    onExited: {
                        comboBox.mouseOnDropdown = false
                        usermodel.setProperty(index, "colorchanged", "transparent")
                    }
                    onClicked: comboBox.choose(index)
                }
            }
        }
    }

    states: State {
        name: "dropDown"
        PropertyChanges {
            target: dropDown
            z: 100
            height: sizeReduce
                    ? (comboBox.rowCount() - 1) * childHeight + (comboBox.rowCount() - 1) * listView.spacing + comboBox.height
                    : comboBox.height * comboBox.rowCount()
        }
    }
}
