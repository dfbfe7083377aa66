#!/usr/bin/env python3
"""scripts/update-catalogs.sh against a stand-in lupdate, in a copy of the tree with catalogs of
its own: lupdate leaves a catalog of a language code it does not know as it was, says so and
exits with 0, and the script must fail on that, naming the catalog; lupdate's other words are
passed on, and lupdate's own failure is the script's, with what lupdate said.

Usage: test_update_catalogs.py SCRIPT (the script in the source tree)."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

# The stand-in answers by the catalog's language code: "xx" as lupdate does for a code it does
# not know (its words verbatim), "warn" with a warning that is no failure, "fail" by failing;
# any other code updates nothing and says nothing. Each call is logged with its -ts catalog.
STANDIN = r'''#!/usr/bin/env python3
import os, re, sys
ts = sys.argv[sys.argv.index("-ts") + 1]
with open(os.environ["STANDIN_LOG"], "a") as log:
    log.write(os.path.basename(ts) + "\n")
code = re.search(r'language="([^"]*)"', open(ts, encoding="utf-8").read()).group(1)
if code == "xx":
    sys.stderr.write("File %s won't be updated: it contains translation but the target language is not recognized\n"
                     % os.path.abspath(ts))
elif code == "warn":
    sys.stderr.write("lupdate warning: a warning of no harm\n")
elif code == "fail":
    sys.stderr.write("lupdate error: cannot read the sources\n")
    sys.exit(3)
'''

# (name, {catalog: language code}, the script's exit status, words its error output must hold,
# words it must not hold)
CASES = [
    ("every code known", {"German.ts": "de", "Russian.ts": "ru"}, 0, [], ["update-catalogs:"]),
    ("a code lupdate does not know", {"German.ts": "de", "Dutch.ts": "xx", "Russian.ts": "ru"}, 1,
     ["won't be updated", 'update-catalogs: not updated, their language code unknown to lupdate: '
      'resources/translations/Dutch.ts (language="xx")', "language attribute of its TS element"],
     ["German.ts (", "Russian.ts ("]),
    ("two such codes", {"Dutch.ts": "xx", "Greek.ts": "xx"}, 1,
     ['resources/translations/Dutch.ts (language="xx") resources/translations/Greek.ts (language="xx")'], []),
    ("a warning of no harm", {"German.ts": "de", "Italian.ts": "warn"}, 0,
     ["lupdate warning: a warning of no harm"], ["update-catalogs:"]),
    ("lupdate fails", {"German.ts": "fail"}, 1,
     ["lupdate error: cannot read the sources", "update-catalogs: lupdate failed on resources/translations/German.ts"], []),
]


def run_case(script, catalogs):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts"))
        shutil.copy(script, os.path.join(root, "scripts", "update-catalogs.sh"))
        folder = os.path.join(root, "resources", "translations")
        os.makedirs(folder)
        for name, code in catalogs.items():
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n'
                        '<context><name>Page</name><message><source>Start</source><translation>Start</translation>'
                        '</message></context>\n</TS>\n' % code)
        bin_dir = os.path.join(root, "bin")
        os.makedirs(bin_dir)
        standin = os.path.join(bin_dir, "lupdate")
        with open(standin, "w") as f:
            f.write(STANDIN.replace("#!/usr/bin/env python3", "#!" + sys.executable, 1))
        os.chmod(standin, os.stat(standin).st_mode | stat.S_IXUSR)
        log = os.path.join(root, "calls.log")
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""), STANDIN_LOG=log)
        done = subprocess.run(["bash", os.path.join(root, "scripts", "update-catalogs.sh")], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=60)
        calls = open(log).read().split() if os.path.exists(log) else []
        return done.returncode, done.stderr, calls


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    script = sys.argv[1]
    failures = 0
    for name, catalogs, status, wanted, unwanted in CASES:
        code, said, calls = run_case(script, catalogs)
        faults = []
        if code != status:
            faults.append("exit status %d, expected %d" % (code, status))
        faults += ["no %r on its error output" % w for w in wanted if w not in said]
        faults += ["%r on its error output" % w for w in unwanted if w in said]
        if sorted(calls) != sorted(catalogs):
            faults.append("lupdate ran on %s, expected every catalog once" % calls)
        if faults:
            failures += 1
            print('FAIL "%s": %s\n  error output:\n    %s' % (name, "; ".join(faults), said.replace("\n", "\n    ")))
    print("%d case(s), %d failure(s)" % (len(CASES), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
