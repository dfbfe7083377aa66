import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The methods section: the method library, a method's pages and its pre-check.
SectionStack {
    objectName: "methodStack"
    firstPage: "titration21"
    onCurrentItemChanged: pages.sideBar.resetBackButton()

    Rectangle {
        width: 640
        height: 480
        color: "#f6f7f7"
    }

    PageSlot {
        name: "titration21"
        onMade: placeInitialPage(page)
        source: "../TitrationPages/Titration21.qml"
    }
    PageSlot {
        name: "titration24"
        source: "../TitrationPages/Titration24.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration27"
        source: "../TitrationPages/Titration27.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration22"
        source: "../CustomComponent/TempTableView.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "methodPrecheck"
        source: "../TitrationPages/MethodPrecheck.qml"
        properties: ({ "visible": false })
    }
}
