import QtQuick 2.9

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
Item {
    id: page
    objectName: "ReportFormat"
    visible: false
    function create_Cal_Measure_Report(reportFor) { console.log("ReportFormat.create_Cal_Measure_Report", reportFor) }
    function create_Report_Data(logId) { console.log("ReportFormat.create_Report_Data", logId) }
}
