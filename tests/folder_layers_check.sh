#!/usr/bin/env bash
# folder_layers_check.sh SRC: the folders stand on one another in one order,
# each including only the folders below it, so that no folder includes one
# that includes it back, directly or round a circle. The README's map of the
# code gives the same order.
set -u
src=$1
# Lowest first.
layers=(drawing desktop elements fields accessibility windows)
status=0
for i in "${!layers[@]}"; do
    folder=${layers[$i]}
    allowed=" ${layers[*]:0:$i} $folder "
    while IFS=: read -r file line used; do
        if [[ $allowed != *" $used "* ]]; then
            echo "$file:$line: ui/$folder includes ui/$used, which stands above it" >&2
            status=1
        fi
    done < <(grep -Hno '#include "ui/[a-z_]*/' "$src/ui/$folder"/* | sed -E 's|#include "ui/([a-z_]*)/|\1|')
done
# The core stands below them all and on nothing but the standard library.
if grep -Hn -E '#include ["<](ui/|app/|Q)' "$src"/core/*; then
    echo "core/ includes the windows or Qt" >&2
    status=1
fi
exit $status
