#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite through CTest.
# --build-only stops after the build; --tests-only runs the suite on the build there is.
# VANTREL_TEST_JOBS: tests run at once (default: the number of processors).
# VANTREL_TESTS: a regular expression of the test names to run (ctest -R; default: every test).
set -euo pipefail
cd "$(dirname "$0")/.."
MODE=${1:-all}
BUILD=${VANTREL_BUILD_DIR:-build}
if [ "$MODE" != "--tests-only" ]; then
  bash scripts/install-deps.sh
  # Every release of the release table (cmake/Releases.cmake), compiled through ccache.
  RELEASES=$(sed -n 's/^set(VANTREL_RELEASE_TABLE \(.*\))$/\1/p' cmake/Releases.cmake | tr ' ' ';')
  LAUNCHER=()
  command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_BUILD_TESTS=ON \
    "-DVANTREL_RELEASES=$RELEASES" ${LAUNCHER[@]+"${LAUNCHER[@]}"}
  cmake --build "$BUILD" --parallel "$(nproc)"
fi
[ "$MODE" = "--build-only" ] && exit 0
cd "$BUILD"
# Every test has the time limit of its kind (tests/CMakeLists.txt); --timeout only holds for a
# test registered without one.
FILTER=()
[ -n "${VANTREL_TESTS:-}" ] && FILTER=(-R "$VANTREL_TESTS")
ctest --output-on-failure --parallel "${VANTREL_TEST_JOBS:-$(nproc)}" --timeout 600 ${FILTER[@]+"${FILTER[@]}"}
