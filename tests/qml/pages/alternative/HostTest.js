.pragma library
// Helpers of the template component tests: the template host in the test's own window.

function open(test) {
    var component = Qt.createComponent(Qt.resolvedUrl("TemplateHost.qml"))
    test.compare(component.status, 1 /* Component.Ready */, component.errorString())
    // The TestCase itself is not drawn: the host goes onto its window.
    var host = component.createObject(test.parent ? test.parent : test)
    test.verify(host !== null, "template host created")
    return host
}
