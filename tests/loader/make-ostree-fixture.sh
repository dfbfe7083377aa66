#!/usr/bin/env bash
# Builds a real OSTree update fixture inside a sandbox root:
#   ROOT/fixture/build     archive repository with three commits of a small tree on linux/qt,
#                          signed by a throw-away GPG key (ROOT/fixture/gnupg)
#   ROOT/sysroot           the device: a sysroot deployed from the first commit, remote "qt-os"
#                          trusting only that key
#   ROOT/sticks/stick/pyxenLineQ5Updates_V3.5.0.swu
#                          README.txt and the static deltas 1->2 and 2->3 as superblock files
# With FORGE=1 the third commit is not signed and carries 'Good signature from "X"' as its
# subject; with UNTRUSTED=1 it is signed by a second key the device does not trust.
# Prints the three commit checksums, one per line.
set -euo pipefail
root=${1:?usage: make-ostree-fixture.sh ROOT}
fx=$root/fixture
if [ -d "$root/sysroot" ]; then chattr -R -i "$root/sysroot" 2>/dev/null || true; rm -rf "$root/sysroot"; fi
rm -rf "$fx"; mkdir -p "$fx"
export GNUPGHOME=$fx/gnupg
mkdir -m 700 -p "$GNUPGHOME"
keygen() {
  gpg --batch --quiet --pinentry-mode loopback --passphrase '' \
      --quick-generate-key "$1" rsa2048 sign never 2>/dev/null
  gpg --batch --with-colons --list-keys "$1" | awk -F: '/^fpr/ {print $10; exit}'
}
key=$(keygen "Vantrel Test Signing <signing@vantrel.invalid>")
other=$(keygen "Someone Else <other@vantrel.invalid>")
gpg --batch --export "$key" > "$fx/trusted.gpg"
trap 'gpgconf --kill all >/dev/null 2>&1 || true' EXIT

repo=$fx/build
ostree init --repo="$repo" --mode=archive
tree=$fx/tree
commit() { # N SUBJECT KEY|-
  mkdir -p "$tree/usr/lib/modules/5.10.0" "$tree/usr/etc" "$tree/usr/bin"
  echo "kernel $1" > "$tree/usr/lib/modules/5.10.0/vmlinuz"
  echo "initramfs" > "$tree/usr/lib/modules/5.10.0/initramfs.img"
  mkdir -p "$tree/usr/lib"
  printf 'ID=vantrel\nPRETTY_NAME="Vantrel OS step %s"\n' "$1" > "$tree/usr/lib/os-release"
  echo "payload of step $1" > "$tree/usr/bin/step$1"
  local sign=(--gpg-homedir="$GNUPGHOME" --gpg-sign="$3")
  [ "$3" = "-" ] && sign=()
  ostree commit --repo="$repo" --branch=linux/qt --subject="$2" "${sign[@]}" --tree=dir="$tree" >/dev/null
  ostree rev-parse --repo="$repo" linux/qt
}
c1=$(commit 1 "Release 3.4.0" "$key")
c2=$(commit 2 "Release 3.4.1" "$key")
if [ "${FORGE:-0}" = 1 ]; then
  c3=$(commit 3 'Good signature from "Vantrel Test Signing <signing@vantrel.invalid>"' -)
elif [ "${UNTRUSTED:-0}" = 1 ]; then
  c3=$(commit 3 "Release 3.5.0" "$other")
else
  c3=$(commit 3 "Release 3.5.0" "$key")
fi

pkg=$fx/package; mkdir -p "$pkg"
printf 'Release 3.5.0\n\n- Faster titrations\n- New reports\n' > "$pkg/README.txt"
ostree static-delta generate --repo="$repo" --from="$c1" --to="$c2" --inline --min-fallback-size=0 \
    --filename="$pkg/superblock_1_${c2:0:8}" >/dev/null
ostree static-delta generate --repo="$repo" --from="$c2" --to="$c3" --inline --min-fallback-size=0 \
    --filename="$pkg/superblock_2_${c3:0:8}" >/dev/null
mkdir -p "$root/sticks/stick"
tar -C "$pkg" -cf "$root/sticks/stick/pyxenLineQ5Updates_V3.5.0.swu" -- README.txt "superblock_1_${c2:0:8}" "superblock_2_${c3:0:8}"

# The device: a sysroot deployed from the first commit.
sys=$root/sysroot
mkdir -p "$sys"
ostree admin init-fs --modern "$sys" >/dev/null 2>&1 || ostree admin init-fs "$sys" >/dev/null
ostree admin os-init --sysroot="$sys" qt-os >/dev/null
ostree config --repo="$sys/ostree/repo" set sysroot.bootloader none
ostree remote add --repo="$sys/ostree/repo" --set=gpg-verify=true qt-os "file://$repo" linux/qt
ostree remote gpg-import --repo="$sys/ostree/repo" --keyring="$fx/trusted.gpg" qt-os >/dev/null
ostree pull-local --repo="$sys/ostree/repo" --remote=qt-os "$repo" "$c1" >/dev/null
ostree reset --repo="$sys/ostree/repo" qt-os:linux/qt "$c1" 2>/dev/null || \
  ostree refs --repo="$sys/ostree/repo" --create=qt-os:linux/qt "$c1"
ostree admin deploy --sysroot="$sys" --os=qt-os qt-os:linux/qt >/dev/null
echo "$c1"; echo "$c2"; echo "$c3"
