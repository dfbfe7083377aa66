import QtQuick 2.9
import "../ReportPages"

// Mock-up of the result-summary block of a report sheet.
Rectangle {
    id: contentFrame
    objectName: "ReportGenerationResultsSummary"
    width: 800
    height: 280
    color: colors.whiteColor

    ReportSheetRules { count: 11; firstY: 17 }
}
