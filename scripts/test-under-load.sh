#!/usr/bin/env bash
# Runs the whole test suite while the machine is kept busy, for a developer to try before a
# change lands (not part of CI): builds as scripts/test.sh does, then starts stress-ng on every
# processor and runs the suite VANTREL_LOAD_RUNS times in a row (default 1), stopping at the
# first failing run. At the end it says how long each run took and what load the machine had.
#   VANTREL_LOAD_CPUS   stress-ng workers (default: the number of processors)
#   VANTREL_LOAD_RUNS   runs in a row (default 1)
#   VANTREL_TEST_JOBS   tests run at once (default: the number of processors)
#   VANTREL_TESTS       a regular expression of the tests to run (default: the whole suite)
set -euo pipefail
cd "$(dirname "$0")/.."
CPUS=${VANTREL_LOAD_CPUS:-$(nproc)}
RUNS=${VANTREL_LOAD_RUNS:-1}
LOG=$(mktemp -d /tmp/vantrel-load.XXXXXX)

bash scripts/test.sh --build-only

stress-ng --cpu "$CPUS" --timeout 0 --metrics-brief >"$LOG/stress.txt" 2>&1 &
STRESS=$!
# The 1-minute load average every 5 s while the suite runs.
( while sleep 5; do cut -d' ' -f1 /proc/loadavg; done ) >"$LOG/load.txt" &
SAMPLER=$!
stop() {
  kill "$SAMPLER" 2>/dev/null || true
  kill -INT "$STRESS" 2>/dev/null || true
  wait "$STRESS" 2>/dev/null || true
}
trap stop EXIT

echo "test-under-load: stress-ng --cpu $CPUS on $(nproc) processors; $RUNS run(s); log in $LOG"
status=0
for run in $(seq 1 "$RUNS"); do
  start=$(date +%s)
  if bash scripts/test.sh --tests-only >"$LOG/run$run.txt" 2>&1; then result=passed; else result=FAILED; status=1; fi
  took=$(( $(date +%s) - start ))
  echo "run $run: $result in $((took / 60)) min $((took % 60)) s ($(grep -E 'tests passed' "$LOG/run$run.txt" || true))"
  if [ "$status" -ne 0 ]; then
    grep -A200 'The following tests FAILED' "$LOG/run$run.txt" || true
    break
  fi
done
stop
trap - EXIT
awk '{ n++; s += $1; if (n == 1 || $1 < lo) lo = $1; if ($1 > hi) hi = $1 }
     END { if (n) printf "load average (1 min) during the runs: min %.1f, mean %.1f, max %.1f over %d samples\n", lo, s / n, hi, n }' \
  "$LOG/load.txt"
exit "$status"
