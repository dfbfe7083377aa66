#!/bin/sh
# Starts a release's program for 10 s in a fresh sandbox root and checks its output and its
# database: no QML error, no missing folder, and the release's schema version in systemInfo.
# Usage: smoke.sh PROGRAM SANDBOX SCHEMA SQLITE3
set -u
program=$1 root=$2 schema=$3 sqlite=$4
rm -rf "$root" && mkdir -p "$root"
log="$root.log"
VANTREL_SANDBOX_ROOT="$root" timeout -s INT 10 "$program" >"$log" 2>&1
status=$?
if [ $status -ne 124 ] && [ $status -ne 0 ] && [ $status -ne 130 ]; then
    cat "$log"; echo "smoke: the program ended with status $status"; exit 1
fi
if grep -E "ReferenceError|is not a type|no such directory|TypeError|Cannot assign|qrc:/" "$log"; then
    echo "smoke: errors in the program's output"; exit 1
fi
version=$("$sqlite" "$root/var/VantrelDB" "SELECT dbVersion FROM systemInfo ORDER BY id DESC LIMIT 1")
echo "schema version: $version"
[ "$version" = "$schema" ] || { echo "smoke: schema version $version, expected $schema"; exit 1; }
echo "smoke: fine"
