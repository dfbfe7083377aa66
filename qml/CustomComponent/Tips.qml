import QtQuick 2.9

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
Item {
    id: page
    objectName: "Tips"
    visible: false
    width: 640
    height: 480

    function dismiss() {
        console.log("Tips.dismiss")
    }

    function presentTipsFor(pageTitle) {
        console.log("Tips.presentTipsFor", pageTitle)
    }
}
