.pragma library
// The words of an installation's outcome, as the popups that tell it share them: how many
// methods were stored, and the new names of those whose name was taken in the library.

// "3 methods installed"; "No method installed" for none.
function countText(n) {
    return n > 0 ? qsTr("%n methods installed", "", n) : qsTr("No method installed")
}

// The methods stored under another name than they were read by ("Copy D stored as Copy D~1"),
// the first `shown` by name and the rest counted; empty when every name was kept.
function renamedText(renamed, shown) {
    if (!renamed || renamed.length === 0)
        return ""
    var lines = []
    for (var i = 0; i < renamed.length && i < shown; ++i) {
        var names = [renamed[i].name, renamed[i].as]
        // one pass, so that a name holding "%2" stays as it is
        lines.push(qsTr("%1 stored as %2").replace(/%([12])/g, function (place, n) { return names[n - 1] }))
    }
    if (renamed.length > shown)
        lines.push(qsTr("%n more under new names", "", renamed.length - shown))
    return lines.join("; ")
}
