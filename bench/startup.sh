#!/usr/bin/env bash
# Time to the first shown window and peak memory: Vantorel's main window
# against a one-label Qt program, both under Xvfb, median of N starts each.
#
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-15}
probe="$build/bench/startup_probe"
[ -x "$probe" ] || { echo "build $probe first" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# One line per kind: "<kind> <median ms> <median KiB>".
cat >"$XDG_RUNTIME_DIR/measure" <<SCRIPT
median() { sort -n | awk '{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }'; }
for kind in label vantorel; do
  for ((i = 0; i < $runs; i++)); do "$probe" "\$kind" "\$(date +%s%N)"; done >"\$XDG_RUNTIME_DIR/\$kind"
  echo "\$kind \$(cut -d' ' -f1 "\$XDG_RUNTIME_DIR/\$kind" | median) \$(cut -d' ' -f2 "\$XDG_RUNTIME_DIR/\$kind" | median)"
done
SCRIPT
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$XDG_RUNTIME_DIR/measure" | awk '
  { ms[NR] = $2; kb[NR] = $3; printf "%-9s first window %7.1f ms   peak RSS %7d KiB\n", $1, $2, $3 }
  END { printf "ratio     time %.2fx   memory %.2fx\n", ms[2] / ms[1], kb[2] / kb[1] }'
