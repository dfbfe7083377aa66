import QtQuick 2.4

// Font style item of the template widgets: the four Roboto faces by family name.
Item {
    property QtObject font: QtObject {
        readonly property string familyRegular: robotoRegular.name
        readonly property string familyBold: robotoBold.name
        readonly property string familyMedium: robotoMedium.name
        readonly property string familyLight: robotoLight.name
    }

    FontLoader { id: robotoRegular; source: "../assets/Fonts/roboto.regular.ttf" }
    FontLoader { id: robotoBold; source: "../assets/Fonts/roboto.bold.ttf" }
    FontLoader { id: robotoMedium; source: "../assets/Fonts/roboto.medium.ttf" }
    FontLoader { id: robotoLight; source: "../assets/Fonts/roboto.light.ttf" }
}
