import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The home section: the home page, the process pages pushed from it (electrode, titrant and
// titration set-up, pre-check, summaries) and the report generation screens.
SectionStack {
    id: stack
    objectName: "titrationStack"
    initialItem: pages.titration01
    onCurrentItemChanged: {
        pages.sideBar.resetBackButton()
        pages.sideBar.switchIndicatorColor()
    }
    Component.onCompleted: {
        console.log("Main :: titrationStackLoaded")
        mainWindow.currentStack = stack
    }

    PageSlot {
        name: "titration01"
        source: "../TitrationPages/Titration01.qml"
    }
    PageSlot {
        name: "titration03"
        source: "../TitrationPages/Titration03.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration04"
        source: "../TitrationPages/Titration04.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration05"
        source: "../TitrationPages/Titration05.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrantSetupMka"
        source: "../TitrationPages/TitrantSetupMKA.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titration06"
        source: "../TitrationPages/Titration06.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSetupMka"
        source: "../TitrationPages/TitrationSetupMKA.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationPreCheck"
        source: "../TitrationPages/TitrationPreCheckScreen.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "titrationSummaryPage"
        source: "../TitrationPages/TitrationSummary.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "standardizationSummary"
        source: "../TitrationPages/StandardizationSummary.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "reportGenerationScreen"
        source: "../TitrationPages/ReportGenerationScreen.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "reportGenerationScreenThree"
        source: "../TitrationPages/ReportGenerationScreenThree.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "reportGenerationScreenFive"
        source: "../TitrationPages/ReportGenerationScreenFive.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "reportGenerationBackgroung"
        source: "../TitrationPages/ReportGenerationBackground.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "reportGenerationResultsSumaary"
        source: "../TitrationPages/ReportGenerationResultsSummary.qml"
        properties: ({ "visible": false })
    }
}
