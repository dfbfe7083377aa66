import QtQuick 2.9
import "qrc:/Settings/Product1.js" as Code

// A component that imports the layout library, as the template widgets do: each instance holds
// its own copy of the tables.
Item {
    function table(name) { return Code[name] }
    function lookup(name, size) { return Code[name][size]() }
    function has(name, size) { return Code[name][size] !== undefined }
    function scale() { Code.scaleFactor() }
}
