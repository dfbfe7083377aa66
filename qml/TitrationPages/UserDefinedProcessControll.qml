import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "User Defined Process Control"
    visible: false
    hasInfo: false
    header3Text: "UserDefinedProcessControll"
    property int isComingFromTitration: 0

    function refreshList(source) {
        console.log("UserDefinedProcessControll.refreshList", source)
    }
}
