import "../CustomComponent"

// The log print page: chosen log records on the receipt printer.
LogTransferPage {
    objectName: "PrintLogScreen"
    printMode: true
}
