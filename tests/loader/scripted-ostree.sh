#!/usr/bin/env bash
# Scripted stand-in of the OSTree tool for failure tests, installed as <root>/bin/ostree.
# Records its argument vector in <root>/commands.log like every stand-in. For the subcommand
# SUB (the first argument; "admin deploy" is "admin-deploy", "static-delta apply-offline" is
# "static-delta") it answers from <root>/standin/ostree-SUB.out (printed), .delay (seconds to
# wait first) and .exit (exit code, 0 when missing); <root>/standin/delay makes every call slow,
# as it does the other stand-ins.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
line="ostree"
for a in "$@"; do line+=$'\t'"$a"; done
printf '%s\n' "$line" >> "$root/commands.log"
sub=${1:-}
[ "$sub" = admin ] && sub="admin-${2:-}"
base=$root/standin/ostree-$sub
[ -f "$root/standin/delay" ] && sleep "$(cat "$root/standin/delay")"
[ -f "$base.delay" ] && sleep "$(cat "$base.delay")"
[ -f "$base.out" ] && cat "$base.out"
[ -f "$base.exit" ] && exit "$(cat "$base.exit")"
exit 0
