#!/usr/bin/env bash
# Installs every Debian package the build, the desktop run and the test suite need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build pkg-config git ccache
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5serialport5-dev
  qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
  libqt5charts5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
  qtvirtualkeyboard-plugin qml-module-qtquick-virtualkeyboard
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls
  qml-module-qtquick-controls2 qml-module-qtquick-layouts qml-module-qtquick-dialogs
  qml-module-qtgraphicaleffects qml-module-qtquick-localstorage qml-module-qtquick-extras
  qml-module-qt-labs-settings qml-module-qtcharts qml-module-qttest qml-module-qtquick-templates2
  libeigen3-dev libbenchmark-dev clang-14 libclang-rt-14-dev libssl-dev libsqlite3-dev
  fonts-roboto-unhinted fonts-noto-cjk xvfb xdotool x11-apps imagemagick sqlite3 python3
  ostree libostree-dev gnupg poppler-utils stress-ng socat
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
