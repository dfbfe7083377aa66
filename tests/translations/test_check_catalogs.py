#!/usr/bin/env python3
"""The catalog check on one broken catalog: each entry carries one fault (or none) and the
check must report exactly that one; and on a catalog that lacks texts of the English one."""
import os
import sys
import tempfile
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_catalogs  # noqa: E402

GLOSSARY = "# test glossary\ntitrant\tTitrant\nend point|endpoint\tEndpunkt|Endpkt\n"

# (source, <translation> element, expected finding or None)
CASES = [
    ("Start", '<translation>Starten</translation>', None),
    ("Stop", '<translation type="unfinished"></translation>', "not translated (unfinished)"),
    ("Old text", '<translation type="vanished">Alter Text</translation>', "vanished"),
    ("Older text", '<translation type="obsolete">Älterer Text</translation>', "obsolete"),
    ("Empty", '<translation></translation>', "empty translation"),
    ("Volume %1 of %2", '<translation>Volumen %1</translation>', "placeholders"),
    ("Value %L1", '<translation>Wert %1</translation>', "placeholders"),
    ("Line one\nLine two", '<translation>Zeile eins Zeile zwei</translation>', "line breaks"),
    (" mL", '<translation>mL</translation>', "leading/trailing blanks"),
    ("Sample: ", '<translation>Probe:</translation>', "leading/trailing blanks"),
    ("Select titrants", '<translation>Maßlösungen wählen</translation>', 'glossary: "titrant"'),
    ("Endpoint reached", '<translation>Endpkt. erreicht</translation>', None),
    ("End-point reached", '<translation>Ende erreicht</translation>', 'glossary: "end point"'),
    ("Titrant titration", '<translation>Titrant</translation>', None),
    ("%n sample(s)", '<translation><numerusform>eine Probe</numerusform>'
                     '<numerusform>%n Proben</numerusform></translation>', None),
    ("%n cycle(s)", '<translation><numerusform>%n Zyklus</numerusform>'
                    '<numerusform></numerusform></translation>', "empty translation"),
    # Spelt otherwise in the second context below: by a hyphen, by a blank, or in other words.
    ("Reagent Concentration", '<translation>Reagenzkonzentration</translation>',
     'spelt "Reagenzkonzentration" here and "Reagenz-Konzentration" in [Row]'),
    ("Standard Name", '<translation>Standardname</translation>', 'spelt "Standardname" here and "Standard Name" in [Row]'),
    ("Sample ID", '<translation>Proben-ID</translation>', None),
]

# A second context: the same sources as a row of a set-up page would carry them.
ROW = [
    ("Reagent Concentration", '<translation>Reagenz-Konzentration</translation>'),
    ("Standard Name", '<translation>Standard Name</translation>'),
    ("Sample ID", '<translation>Probe</translation>'),
]


def check_stale(folder):
    """A catalog that lupdate left as it was (its language code unknown to Qt) lacks texts the
    English catalog holds; a text the sources no longer hold (vanished in English) is no lack."""
    english = os.path.join(folder, "English.ts")
    with open(english, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="en">'
                '<context><name>Page</name>'
                '<message><source>Start</source><translation type="unfinished"></translation></message>'
                '<message><source>Stop</source><translation type="unfinished"></translation></message>'
                '<message><source>Gone</source><translation type="vanished"></translation></message>'
                '</context><context><name>Other</name>'
                '<message><source>Start</source><translation type="unfinished"></translation></message>'
                '</context></TS>')
    stale = os.path.join(folder, "Stale.ts")
    with open(stale, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="xx">'
                '<context><name>Page</name><message><source>Start</source><translation>Los</translation></message>'
                '</context></TS>')
    return check_catalogs.check_complete(stale, english, "Stale")


def main():
    with tempfile.TemporaryDirectory() as folder:
        messages = "".join("<message><source>%s</source>%s</message>" % (escape(s), t) for s, t, _ in CASES)
        row = "".join("<message><source>%s</source>%s</message>" % (escape(s), t) for s, t in ROW)
        ts = os.path.join(folder, "Broken.ts")
        with open(ts, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="de">'
                    "<context><name>Page</name>%s</context><context><name>Row</name>%s</context></TS>"
                    % (messages, row))
        glossary = os.path.join(folder, "Broken.glossary")
        with open(glossary, "w", encoding="utf-8") as f:
            f.write(GLOSSARY)
        findings = check_catalogs.check_catalog(ts, glossary, "Broken")
        stale_findings = check_stale(folder)
    failures = 0
    for source, _, expected in CASES:
        prefix = 'Broken [Page] "%s": ' % source.replace("\n", "\\n")
        mine = [f[len(prefix):] for f in findings if f.startswith(prefix)]
        ok = (not mine) if expected is None else (len(mine) == 1 and expected in mine[0])
        if not ok:
            failures += 1
            print("FAIL %r: expected %r, got %r" % (source, expected, mine))
    if len(findings) != sum(1 for c in CASES if c[2]):
        failures += 1
        print("FAIL: %d findings for %d faults:\n  %s" % (len(findings), sum(1 for c in CASES if c[2]),
                                                        "\n  ".join(findings)))
    wanted = ['Stale: 2 text(s) of the sources are not in it', 'Stale [Other] "Start": not in the catalog',
              'Stale [Page] "Stop": not in the catalog']
    if len(stale_findings) != len(wanted) or any(not f.startswith(w) for f, w in zip(stale_findings, wanted)):
        failures += 1
        print("FAIL: a catalog lupdate left as it was: expected %r, got %r" % (wanted, stale_findings))
    print("%d case(s), %d failure(s)" % (len(CASES) + 1, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
