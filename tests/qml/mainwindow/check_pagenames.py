#!/usr/bin/env python3
"""Checks every page name written as a literal in the pages and the releases' page layers
against the registry's names (qml/registry/pagenames.h).

A name the registry does not know resolves to nothing at run time (`pages.madePage("x")` and
`pages.pageNamed("x")` give null, `pages.x` undefined, as for a page a release leaves out), so a
misspelt one fails quietly. Looked at, in every .qml, .js and .edit file below the folders given:
  pageNamed("NAME"), madePage("NAME")   the registry's look-ups, `pages.` or not
  pages.NAME                            a registry property (or one of its own members)
  firstPage: "NAME"                     a section stack's first page (not its declaration)
  idleOrder: [ "NAME", ... ]            the names idle time makes first
Usage: check_pagenames.py REGISTRY_DIR FOLDER...   (REGISTRY_DIR holds pagenames.h and
pageregistry.h). Prints every unknown name with its file and line; exits 1 if there is one.
"""
import difflib
import os
import re
import sys

LOOKUP = re.compile(r"""\b(?:pageNamed|madePage)\(\s*(["'])([^"']*)\1\s*\)""")
PROPERTY = re.compile(r"\bpages\.([A-Za-z_]\w*)")
FIRST_PAGE = re.compile(r"""(?<!property string )\bfirstPage:\s*(["'])([^"']*)\1""")
IDLE_ORDER = re.compile(r"\bidleOrder:\s*\[([^\]]*)\]", re.S)
QUOTED = re.compile(r"""(["'])([^"']*)\1""")


def registry_names(registry_dir):
    with open(os.path.join(registry_dir, "pagenames.h"), encoding="utf-8") as f:
        names = set(re.findall(r"^\s*X\((\w+)\)", f.read(), re.M))
    if not names:
        raise SystemExit("no page names in %s/pagenames.h" % registry_dir)
    return names


def registry_members(registry_dir):
    """The registry's own properties, invokable functions and signals (pages.madePage, ...)."""
    with open(os.path.join(registry_dir, "pageregistry.h"), encoding="utf-8") as f:
        header = "\n".join(l for l in f.read().split("\n") if not l.lstrip().startswith("#"))
    members = set(re.findall(r"Q_PROPERTY\(\s*[\w:<>*]+\s+\**(\w+)", header))
    members |= set(re.findall(r"Q_INVOKABLE\s+[\w:<>]+\s*\**\s*(\w+)\(", header))
    signals = re.search(r"\bsignals:(.*?)(?:\bprivate|\bpublic|\bprotected)", header, re.S)
    if signals:
        members |= set(re.findall(r"\bvoid\s+(\w+)\(", signals.group(1)))
    members.add("objectName")
    return members


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def literals(text):
    """(line, name, form) of every page name written as a literal in a file's text."""
    for m in LOOKUP.finditer(text):
        yield line_of(text, m.start(2)), m.group(2), "look-up"
    for m in FIRST_PAGE.finditer(text):
        yield line_of(text, m.start(2)), m.group(2), "first page"
    for m in IDLE_ORDER.finditer(text):
        for q in QUOTED.finditer(m.group(1)):
            yield line_of(text, m.start(1) + q.start(2)), q.group(2), "idle order"


def check(registry_dir, folders):
    names = registry_names(registry_dir)
    members = registry_members(registry_dir)
    faults = []
    for folder in folders:
        for base, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith((".qml", ".js", ".edit")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                found = list(literals(text))
                for m in PROPERTY.finditer(text):
                    if m.group(1) not in members:
                        found.append((line_of(text, m.start(1)), m.group(1), "pages property"))
                for line, page, form in found:
                    if page not in names:
                        near = difflib.get_close_matches(page, names, 1)
                        hint = " (did you mean %s?)" % near[0] if near else ""
                        faults.append("%s:%d: %s \"%s\" is no registry name%s" % (path, line, form, page, hint))
    return faults


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    faults = check(argv[1], argv[2:])
    for fault in faults:
        print(fault)
    if faults:
        print("%d page names the registry does not know (qml/registry/pagenames.h)" % len(faults))
        return 1
    print("every page name written in the pages is a registry name")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
