import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The day list of a date picker's day wheel: the rows "01" to the month's length (28 to 31),
// each text in the role `role`; 31 rows until a length is set. A new length takes rows off or
// adds them at the end, so that the rows that stay are the same rows (a wheel whose list is
// cleared and refilled takes the new rows only later).
ListModel {
    property string role: "day"

    function setLength(days) {
        var n = Math.max(28, Math.min(31, days))
        if (count > n)
            remove(n, count - n)
        for (var d = count + 1; d <= n; ++d) {
            var row = {}
            row[role] = NumberFormat.twoDigits(d)
            append(row)
        }
    }

    Component.onCompleted: {
        if (count === 0)
            setLength(31)
    }
}
