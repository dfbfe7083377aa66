#!/usr/bin/env bash
# Lays out a sandbox root for the desktop run or a test: the instrument folders and one
# stand-in per instrument program. Usage: make-sandbox.sh ROOT
set -euo pipefail
root=${1:?usage: make-sandbox.sh ROOT}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$root"/{bin,dev,var/Vantrel/log/simdata,var/home/root,media/usb,opt/www,opt/startup,opt/Vantrel/bin,usr/share/vantrel,sys/class/pwm/pwmchip0,standin}
for cmd in bash echo grep mount umount mkdir chmod cp rm find tar date hwclock reboot systemctl connmanctl ostree python; do
  ln -sf "$here/standin" "$root/bin/$cmd"
done
touch "$root/commands.log"
