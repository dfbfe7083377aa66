#!/usr/bin/env python3
"""The page-name check on a page folder of its own: each line writes one page name in one of the
forms the check reads, misspelt or not, and the check must report exactly the misspelt ones.
Usage: test_check_pagenames.py REGISTRY_DIR"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_pagenames  # noqa: E402

# (file, lines, the lines (1-based) the check must report)
CASES = [
    ("Page.qml", [
        'Item {',
        '    property var a: pages.madePage("titration01")',
        '    property var b: pages.madePage("titraton01")',
        "    property var c: madePage('tips')",
        '    property var d: pages.pageNamed("sideBarr")',
        '    property var e: pages.titration05',
        '    property var f: pages.titration5',
        '    property bool g: pages.idleCreationDone',
        '    function h() { pages.makeAll(); return pages.madePage(name) }',
        '}',
    ], [3, 5, 7]),
    ("MainWindow/Stack.qml", [
        'SectionStack {',
        '    property string firstPage: ""',
        '    firstPage: "settings1"',
        '}',
        'SectionStack { firstPage: "log01" }',
    ], [3]),
    ("main.qml", [
        'PageRegistry {',
        '    idleOrder: ["dynamicLoader", "titrationProcesStack",',
        '        "inputPanel", "burette1"]',
        '}',
    ], [2, 3]),
    ("Helpers.js", [
        'function f() { return pages.madePage("busy_popup") || pages.madePage("busyPopup") }',
    ], [1]),
    ("r310/main.qml.edit", [
        'line: ^\\s*property var x: pages\\.madePage\\("tips"\\)$',
        'add: property var y: pages.madePage("tip")',
    ], [2]),
    ("notes.txt", ['pages.madePage("nothing read here")'], []),
]


def main(argv):
    registry = argv[1]
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        expected = set()
        for name, lines, faulty in CASES:
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
            expected |= {(path, n) for n in faulty}
        faults = check_pagenames.check(registry, [folder])
        found = set()
        for fault in faults:
            path, line = fault.split(":")[:2]
            found.add((path, int(line)))
        for path, line in sorted(expected - found):
            print("not reported: %s:%d" % (os.path.relpath(path, folder), line))
            failed += 1
        for path, line in sorted(found - expected):
            print("reported wrongly: %s:%d" % (os.path.relpath(path, folder), line))
            failed += 1
        if len(faults) != len(found):
            print("a line reported twice: %s" % faults)
            failed += 1
        if not any("did you mean titration01?" in fault for fault in faults):
            print("no close name offered for titraton01: %s" % faults)
            failed += 1
    print("%d failures" % failed if failed else "every misspelt name reported, none else")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
