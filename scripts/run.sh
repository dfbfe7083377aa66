#!/usr/bin/env bash
# Installs what is missing, builds the application and runs it on the desktop in a sandbox
# root (default: ./sandbox) against the simulated slave.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${VANTREL_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel "$(nproc)" --target Vantrel vantrel_slave_sim
ROOT=${VANTREL_SANDBOX_ROOT:-$PWD/sandbox}
bash tools/standins/make-sandbox.sh "$ROOT"
export VANTREL_SANDBOX_ROOT="$ROOT"
# The simulated slave plays the instrument's microcontroller unless VANTREL_NO_SIMULATOR is set.
SIM=""
if [ -z "${VANTREL_NO_SIMULATOR:-}" ]; then
  "$BUILD/tools/slave-simulator/vantrel_slave_sim" --root "$ROOT" &
  SIM=$!
  trap '[ -n "$SIM" ] && kill $SIM 2>/dev/null || true' EXIT
fi
"$BUILD/src/Vantrel" "$@"
