#!/usr/bin/env python3
"""Checks the overlay edit tool (cmake/qml_overlay_edit.py) on small cases: each case is a base
text, one or more edits applied one after the other (as the layers of a chain), and the text
expected, or the error expected. Usage: check_overlay_edit.py TOOL"""
import os
import subprocess
import sys
import tempfile

BASE = """Item {
    id: root
    property int a: 1
    Rectangle {
        id: box
        width: 10
    }
    Text { text: "x" }
}"""

CASES = [
    ("a line replaced by several lines",
     ["line: ^\\s*property int a: 1$ => |\n| property int a: 2\n| property int b: 3"],
     BASE.replace("    property int a: 1", "    property int a: 2\n    property int b: 3"), None),
    ("a block replaced by several lines, indented as the block",
     ["block: ^\\s*id: box$ => |\n| Rectangle {\n|     id: box\n|\n|     height: 5\n| }"],
     BASE.replace("        width: 10", "\n        height: 5"), None),
    ("a one-line text goes on over continuation lines",
     ["line: ^\\s*Text \\{ text: \"x\" \\}$ => Text { text: \"y\" }\n| Text { text: \"z\" }"],
     BASE.replace('    Text { text: "x" }', '    Text { text: "y" }\n    Text { text: "z" }'), None),
    ("an addition of several lines, parentheses in it",
     ["add: |\n| function f(a) {\n|     return (a\n| }"],
     BASE[:-1] + "    function f(a) {\n        return (a\n    }\n}", None),
    ("two layers: the lower edit first, the upper on its result",
     ["line: ^\\s*width: 10$ => width: 20", "line: ^\\s*width: 20$ => width: 30"],
     BASE.replace("width: 10", "width: 30"), None),
    ("a continuation line without a rule", ["| stray"], None, "without a rule"),
    ("a continuation after a dropping rule", ["line: ^\\s*width: 10$\n| more"], None, "without text"),
    ("a rule that matches nothing", ["line: ^nothing$"], None, "no line matches"),
]


def run(tool, base_text, edits):
    with tempfile.TemporaryDirectory() as d:
        cur = os.path.join(d, "base.qml")
        with open(cur, "w", encoding="utf-8") as f:
            f.write(base_text)
        for n, edit in enumerate(edits):
            ep = os.path.join(d, "e%d.qml.edit" % n)
            with open(ep, "w", encoding="utf-8") as f:
                f.write(edit + "\n")
            out = os.path.join(d, "out.qml")
            p = subprocess.run([sys.executable, tool, cur, ep, out], capture_output=True, text=True)
            if p.returncode != 0:
                return None, p.stderr + p.stdout
            cur = out
        with open(cur, encoding="utf-8") as f:
            return f.read(), ""


def main(tool):
    bad = 0
    for name, edits, expected, error in CASES:
        text, err = run(tool, BASE, edits)
        if error is not None:
            ok = text is None and error in err
        else:
            ok = text == expected
        print(("ok   " if ok else "FAIL ") + name)
        if not ok:
            bad += 1
            print("  got:\n" + (text if text is not None else err))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
