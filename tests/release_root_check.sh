#!/usr/bin/env bash
# scripts/release-root takes away a root that a killed run left mounted
# without touching what was bound into it, and refuses a path it must not
# remove. Needs root (to mount); skipped otherwise.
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
exit $failed
