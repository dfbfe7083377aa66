import QtQuick 2.9

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
Item {
    id: page
    objectName: "MKACustomSummaryElement"
    visible: false

}
