import QtQuick 2.9
import QtTest 1.2
import "qrc:/CustomComponent/MenuRows.js" as MenuRows

// The row operations of the setup menus keep the rows and their entries in step.
TestCase {
    name: "MenuRows"

    QtObject {
        id: page
        property var dropdownDatasource: []
    }
    ListModel { id: rows }

    function init() {
        MenuRows.reset(page, rows, [{ title: "A" }, { title: "B" }, { title: "C" }], ["a", "b", "c"])
    }

    function titles() {
        var t = []
        for (var i = 0; i < rows.count; ++i)
            t.push(rows.get(i).title)
        return t.join(",")
    }

    function test_insertAfterTwiceGivesOneRow() {
        compare(MenuRows.insertAfter(page, rows, "B", { title: "X" }, "x"), 2)
        compare(MenuRows.insertAfter(page, rows, "B", { title: "X" }, "x2"), 2)
        compare(titles(), "A,B,X,C")
        compare(page.dropdownDatasource.join(","), "a,b,x2,c")
    }

    function test_missingAnchorChangesNothing() {
        compare(MenuRows.insertAfter(page, rows, "Q", { title: "X" }, "x"), -1)
        compare(MenuRows.insertBefore(page, rows, "Q", { title: "X" }, "x"), -1)
        compare(titles(), "A,B,C")
        compare(page.dropdownDatasource.length, 3)
    }

    function test_insertBeforeAndRemove() {
        compare(MenuRows.insertBefore(page, rows, "A", { title: "X" }, "x"), 0)
        compare(MenuRows.insertBefore(page, rows, "A", { title: "X" }, "x"), 0)
        verify(MenuRows.remove(page, rows, "B"))
        verify(!MenuRows.remove(page, rows, "B"))
        compare(titles(), "X,A,C")
        compare(page.dropdownDatasource.join(","), "x,a,c")
        verify(!MenuRows.removeAt(page, rows, 7))
    }

    function test_setRole() {
        verify(MenuRows.setRole(rows, "C", "selector", "5 mL"))
        compare(rows.get(2).selector, "5 mL")
        verify(!MenuRows.setRole(rows, "Z", "selector", "1"))
    }
}
