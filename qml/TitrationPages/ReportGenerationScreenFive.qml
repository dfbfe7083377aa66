import QtQuick 2.9
import "../ReportPages"

// Mock-up of one cycle block of a report sheet: its rows beside the curve.
Rectangle {
    id: contentFrame
    objectName: "ReportGenerationScreenFive"
    width: 800
    height: 330
    color: colors.whiteColor

    ReportSheetRules { count: 1; firstY: 16; ruleX: 76 }
    ReportSheetRules { count: 11; firstY: 41; ruleX: 76; ruleWidth: 400 }
    ReportSheetRules { count: 1; firstY: 316; ruleX: 76 }
    Image {
        id: graphImage
        x: 482
        y: 87
        width: 230
        height: 160
    }
}
