import QtQuick 2.9
import QtQuick.Controls 2.2

Label {
    width: 100
    height: 24
    color: colors.arsenicColor
    font.family: robotoRegular.name
    font.pixelSize: 21
}
