import QtQuick 2.9
import "../ReportPages"

// Mock-up of a printed report sheet: logo, title and the rows' rules.
Rectangle {
    id: contentFrame
    objectName: "ReportGenerationScreen"
    width: 800
    height: 1000
    color: colors.whiteColor

    ReportSheetHeader { anchors.fill: parent }
    ReportSheetRules { count: 31; firstY: 154 }
}
