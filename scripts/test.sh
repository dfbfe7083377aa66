#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${VANTREL_BUILD_DIR:-build}
# Every release of the release table (cmake/Releases.cmake), compiled through ccache.
RELEASES=$(sed -n 's/^set(VANTREL_RELEASE_TABLE \(.*\))$/\1/p' cmake/Releases.cmake | tr ' ' ';')
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_BUILD_TESTS=ON \
  "-DVANTREL_RELEASES=$RELEASES" ${LAUNCHER[@]+"${LAUNCHER[@]}"}
cmake --build "$BUILD" --parallel "$(nproc)"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
