import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
SetupBackground {
    id: page
    objectName: "Setup_TBD05"
    visible: false
    title: "Setup_TBD05"
}
