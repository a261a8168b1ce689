#!/usr/bin/env bash
# Checks the include layers of src/: no loop of includes between folders (two
# folders that include each other, or a longer ring), and no tab folder that
# includes the shell or the entry tab. Says what breaks a rule and exits 1.
set -u
cd "$(dirname "$0")/../src" || exit 2
status=0

# One "from to" line for each folder that includes a header of another.
edges=$(grep -rHoE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' -- */ |
  sed -E 's|^([a-z_]+)/[^:]*:#include "([a-z_]+)/$|\1 \2|' | awk '$1 != $2' | sort -u)
tsort <<<"$edges" >/dev/null || status=1  # tsort names the folders of a loop

for tab in entry maintenance credit analysis settlement invoice; do
  for lower in shell entry; do
    [[ $tab == "$lower" ]] && continue
    if grep -rlE "^#include \"$lower/" -- "$tab"; then
      echo "  ^ $tab/ includes $lower/"
      status=1
    fi
  done
done
exit $status
