// The overflow check of the set-up steps whose rows show a chosen value beside their label: the
// titrant step in each concentration input mode, in one language: no label runs up to its value.

.import "../../common/PageTest.js" as PageTest
.import "Overflow.js" as Overflow
.import "TransferContent.js" as TransferContent

function checkAll(test, window, language) {
    ls.updateLanguage(language)
    var step = PageTest.find(window, "Setup Titrant", function (o) { return o.loadModelData !== undefined && o.titrantSetupModel !== undefined })
    test.verify(step, "the titrant step")
    var view = PageTest.find(step, null, function (o) { return o.contentY !== undefined && o.flickableDirection !== undefined })
    var modes = ["Manual Entry", "Standardization"]
    var kept = titrant.concInputMode
    var found = []
    for (var m = 0; m < modes.length; ++m) {
        titrant.concInputMode = modes[m]
        step.loadModelData()
        found = found.concat(TransferContent.measure(test, window, step, view, "[" + modes[m] + "]"))
    }
    titrant.concInputMode = kept
    step.loadModelData()
    return found
}
