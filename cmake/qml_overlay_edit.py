#!/usr/bin/env python3
"""Writes a release's form of a QML file: the file of the next layer with an edit applied.

An edit file (X.qml.edit) holds one rule a line ('#' starts a comment):
  line: REGEX                  drop every line that matches
  line: REGEX => TEXT          replace every matching line by TEXT (indented as the line)
  block: REGEX                 drop the block around the first matching line (from the line
                               that opens it to its closing brace)
  block: REGEX => TEXT         replace that block by TEXT (indented as its first line)
  add: TEXT                    add TEXT before the closing brace of the root object
TEXT goes on over the lines that follow the rule and start with "|": each adds the rest of its
line (after "| ") as a further line, indented as the first. A TEXT of "|" alone starts empty, so
"block: REGEX => |" or "add: |" gives all of its lines below the rule.
A rule that matches nothing is an error, so that an edit never outlives the code it changes.
Usage: qml_overlay_edit.py BASE EDIT OUT
"""
import re
import sys


def continuation(text):
    """The text of a continuation line ("| TEXT" or a bare "|"), else None."""
    if not text.startswith("|"):
        return None
    rest = text[1:]
    return rest[1:] if rest.startswith(" ") else rest


def parse(path):
    rules = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            text = raw.rstrip("\n")
            more = continuation(text)
            if more is not None:
                if not rules:
                    raise SystemExit("%s:%d: a continuation line without a rule" % (path, n))
                kind, pattern, repl, at = rules[-1]
                if kind == "add":
                    pattern = more if pattern == "|" else pattern + "\n" + more
                elif repl is None:
                    raise SystemExit("%s:%d: a continuation line after a rule without text" % (path, n))
                else:
                    repl = more if repl == "|" else repl + "\n" + more
                rules[-1] = (kind, pattern, repl, at)
                continue
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            kind, _, rest = text.partition(":")
            rest = rest.strip()
            pattern, sep, repl = rest.partition(" => ")
            rules.append((kind.strip(), pattern, repl if sep else None, n))
    return rules


def indented(indent, text):
    """TEXT as lines, each after the indent (empty lines stay empty)."""
    return [(indent + t) if t else "" for t in text.split("\n")]


def indent_of(line):
    return line[: len(line) - len(line.lstrip())]


def block_end(lines, start):
    depth = 0
    for i in range(start, len(lines)):
        code = lines[i].split("//")[0]
        depth += code.count("{") - code.count("}")
        if depth <= 0 and i >= start and "{" in "".join(lines[start:i + 1]):
            return i
    raise SystemExit("unbalanced block from line %d" % (start + 1))


def main(base, edit, out):
    with open(base, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for kind, pattern, repl, n in parse(edit):
        if kind == "add":
            last = max(i for i, l in enumerate(lines) if l.strip() == "}")
            lines[last:last] = indented("    ", pattern)
            continue
        rx = re.compile(pattern)
        hits = [i for i, l in enumerate(lines) if rx.search(l)]
        if not hits:
            raise SystemExit("%s:%d: no line matches %r" % (edit, n, pattern))
        if kind == "line":
            new = []
            for i, l in enumerate(lines):
                if i in hits:
                    if repl is not None:
                        new.extend(indented(indent_of(l), repl))
                else:
                    new.append(l)
            lines = new
        elif kind == "block":
            start = hits[0]
            while "{" not in lines[start].split("//")[0]:
                start -= 1
                if start < 0:
                    raise SystemExit("%s:%d: no block around %r" % (edit, n, pattern))
            end = block_end(lines, start)
            ind = indent_of(lines[start])
            lines[start:end + 1] = indented(ind, repl) if repl is not None else []
        else:
            raise SystemExit("%s:%d: unknown rule %r" % (edit, n, kind))
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main(*sys.argv[1:4])
