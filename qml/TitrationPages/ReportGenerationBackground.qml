import QtQuick 2.9
import "../ReportPages"

// Mock-up of an empty report sheet: logo and title only.
Rectangle {
    id: contentFrame
    objectName: "ReportGenerationBackground"
    width: 800
    height: 1000
    color: colors.whiteColor

    ReportSheetHeader { anchors.fill: parent }
}
