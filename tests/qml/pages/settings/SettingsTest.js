.pragma library
// Helpers of the settings page tests: the settings section opened in the real main window, its
// pages by objectName, and the slave's received commands.

.import "../../common/PageTest.js" as PageTest

// The main window with the settings section in front.
function open(test) {
    var window = PageTest.createMainWindow(test)
    PageTest.find(window, "sideBar").switchToSettings(false)
    test.compare(window.currentStack, window.settingsStack)
    return window
}

function page(test, window, name) {
    var p = PageTest.find(window, name)
    test.verify(p !== null, name)
    return p
}

// The page of a header text (pages without an objectName).
function pageByHeader(test, window, header) {
    var p = PageTest.find(window, null, function (o) { return o.header3Text === header })
    test.verify(p !== null, header)
    return p
}

// The commands the slave received (probe-data polls left out).
function slaveCommands(driver) {
    var list = []
    var lines = driver.transcript().split("\n")
    for (var i = 0; i < lines.length; ++i) {
        var parts = lines[i].split("\t")
        if (parts.length >= 3 && parts[1] === "RX" && parts[2] !== "MG")
            list.push(parts.slice(2).join("\t"))
    }
    return list
}

// The programs run since the log was last read, one "name\targ..." line each.
function commandLines(driver) {
    return driver.readFile("commands.log").split("\n").filter(function (l) { return l.length > 0 })
}
