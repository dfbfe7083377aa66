import QtQuick 2.4

// Font style item of the template widgets: the four Roboto faces by family name.
Item {
    property QtObject font: QtObject {
        readonly property string familyRegular: robotoRegular.name
        readonly property string familyBold: robotoBold.name
        readonly property string familyMedium: robotoMedium.name
        readonly property string familyLight: robotoLight.name
    }

    // Each loader reports its status on the console (Null 0, Ready 1, Loading 2, Error 3), and
    // the file it could not load.
    function reportStatus(loader, failure) {
        console.log("Stataaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa: " + loader.status)
        if (loader.status === FontLoader.Error)
            console.log(loader.source + failure)
    }

    FontLoader {
        id: robotoRegular
        source: "../assets/Fonts/roboto.regular.ttf"
        onStatusChanged: reportStatus(robotoRegular, "")
    }
    FontLoader {
        id: robotoBold
        source: "../assets/Fonts/roboto.bold.ttf"
        onStatusChanged: reportStatus(robotoBold, " FAILED TO LOAD")
    }
    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
        onStatusChanged: reportStatus(robotoMedium, " FAILED TO LOAD")
    }
    FontLoader {
        id: robotoLight
        source: "../assets/Fonts/roboto.light.ttf"
        onStatusChanged: reportStatus(robotoLight, " FAILED TO LOAD")
    }
}
