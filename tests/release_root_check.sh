#!/usr/bin/env bash
# scripts/release-root takes away a root that a killed run left mounted
# without touching what was bound into it, and refuses a path it must not
# remove; neither root script removes or empties a folder it did not make.
# Needs root (to mount); skipped otherwise.
#
#   release_root_check.sh <project folder>
set -uo pipefail
release=$1/scripts/release-root
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root"; exit 77; }
scratch=$(mktemp -d)
trap 'umount -R -l "$scratch"/root/* 2>/dev/null; rm -rf --one-file-system "$scratch"' EXIT
failed=0

# What a run killed with SIGKILL leaves: a host folder and a tmpfs bound in,
# one inside the other.
mkdir -p "$scratch/host" "$scratch/root/dev" "$scratch/root/var/cache/apt/archives"
echo kept >"$scratch/host/file"
touch "$scratch/root/.made-by-vantorel"  # as scripts/on-debian13 marks the roots it makes
mount --bind "$scratch/host" "$scratch/root/dev"
mount -t tmpfs tmpfs "$scratch/root/var/cache/apt/archives"
mount --bind "$scratch/host" "$scratch/root/var/cache/apt/archives"
"$release" "$scratch/root" || { echo "FAIL: release-root refused a root it could release" >&2; failed=1; }
[ "$(cat "$scratch/host/file" 2>/dev/null)" = kept ] || { echo "FAIL: the bound host folder was emptied" >&2; failed=1; }
[ ! -e "$scratch/root" ] || { echo "FAIL: the root is still there" >&2; failed=1; }
grep -q " $scratch/root" /proc/self/mountinfo && { echo "FAIL: still mounted" >&2; failed=1; }

# A root that is gone already is no fault; / is never removed.
"$release" "$scratch/root" || { echo "FAIL: a root already gone was refused" >&2; failed=1; }
"$release" / 2>/dev/null && { echo "FAIL: / was not refused" >&2; failed=1; }

# Folders that are someone else's: a root without the marker, and the cache
# variables of both root scripts pointed at a folder of someone's files (which
# holds a root/, a src/ and a qt-* of its own) or at /. Each is refused, says
# why, and leaves every file as it was.
decoy=$scratch/decoy
mkdir -p "$decoy/root/etc" "$decoy/src" "$decoy/qt-6.4.2-000000000000" "$decoy/bare"
for file in root/etc/passwd src/notes qt-6.4.2-000000000000/.complete bare/.complete; do echo mine >"$decoy/$file"; done
snapshot() { (cd "$decoy" && find . -printf '%p %s\n' | sort && cat root/etc/passwd src/notes); }
before=$(snapshot)
expect_refusal() {  # what, command...
  local what=$1 said
  shift
  if said=$("$@" 2>&1 </dev/null); then
    echo "FAIL: $what was not refused" >&2; failed=1
  elif ! grep -q refusing <<<"$said"; then
    echo "FAIL: $what did not say why it refused: $said" >&2; failed=1
  fi
  [ "$(snapshot)" = "$before" ] || { echo "FAIL: $what touched the decoy" >&2; failed=1; }
}
expect_refusal "a root without the marker" "$release" "$decoy/root"
expect_refusal "on-debian13 with a decoy cache" env VANTOREL_DEBIAN13_CACHE="$decoy" "$1/scripts/on-debian13"
expect_refusal "on-debian13 with / as its cache" env VANTOREL_DEBIAN13_CACHE=/ "$1/scripts/on-debian13"
expect_refusal "windows-qt with a decoy cache" "$1/scripts/windows-qt" "$decoy"
expect_refusal "windows-qt with / as its cache" "$1/scripts/windows-qt" /
exit $failed
