import "../CustomComponent"

// The log export page: chosen log records to the stick as CSV or PDF reports.
LogTransferPage {
    objectName: "ExportLogScreen"
    printMode: false
}
