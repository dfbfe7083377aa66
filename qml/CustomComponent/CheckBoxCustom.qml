import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Settings/Product1.js" as Code

// Template check box: indicator pictures from the layout table for the host's screen size.
CheckBox {
    id: chkBox

    property var checkBoxobj: Code.variant(Code.lookupTableCheckBox, parentRegion.screenSize)
    property int checkBoxTextSpace: 10
    property string lblColor: "#2EA2EC"
    property int lblPixelSize: 28
    property alias comboChecked: chkBox.checked

    signal headerC(bool checker)

    onClicked: headerC(checked)

    style: CheckBoxStyle {
        id: checkStyle
        indicator: Image {
            id: imgButton
            objectName: "checkBoxIndicator"
            source: (chkBox.checkBoxobj === undefined) ? ""
                    : ((control.checked ? chkBox.checkBoxobj.imgButtonsource1
                                        : chkBox.checkBoxobj.imgButtonsource2) || "")
        }
        label: Text {
            text: control.text
            color: chkBox.lblColor
            leftPadding: chkBox.checkBoxTextSpace
            font.family: appStyle.font.familyRegular
            font.pixelSize: chkBox.lblPixelSize
        }
    }
}
