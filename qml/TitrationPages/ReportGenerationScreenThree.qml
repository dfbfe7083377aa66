import QtQuick 2.9
import "../ReportPages"

// Mock-up of a report sheet with the method rows, the cycle bar and a cycle beside its curve.
Rectangle {
    id: contentFrame
    objectName: "ReportGenerationScreenThree"
    width: 800
    height: 1000
    color: colors.whiteColor

    ReportSheetHeader { anchors.fill: parent }
    ReportSheetRules { count: 15; firstY: 131 }
    Rectangle {
        id: rectangle
        x: 82
        y: 511
        width: 634
        height: 23
        color: "#D8D8D8"
    }
    ReportSheetRules { count: 2; firstY: 509 }
    ReportSheetRules { count: 11; firstY: 559; ruleWidth: 400 }
    ReportSheetRules { count: 1; firstY: 834 }
    Image {
        id: graphImage
        x: 486
        y: 605
        width: 230
        height: 160
    }
}
