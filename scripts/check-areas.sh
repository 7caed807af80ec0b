#!/usr/bin/env bash
# Checks that the core's areas include only downward, as src/core/CMakeLists.txt
# links them, and that an area's internal/ headers are included only by that
# area. Prints each offending include and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [base]="base"
  [text]="base text"
  [wells]="base text wells"
  [rock]="base rock"
  [stochastic]="base rock stochastic"
  [workspace]="base text wells rock stochastic workspace"
  [project]="base text wells rock stochastic workspace project"
)

status=0
for dir in src/core/*/; do
  area=$(basename "$dir")
  [ -n "${allowed[$area]:-}" ] || { echo "src/core/$area: an area not listed in scripts/check-areas.sh"; status=1; continue; }
  while IFS=: read -r file line used; do
    [[ " ${allowed[$area]} " == *" $used "* ]] || { echo "$file:$line: $area includes $used"; status=1; }
  done < <(grep -rnoE '#include "core/[a-z_]+/' "$dir" | sed -E 's|#include "core/([a-z_]+)/|\1|')
done

# internal/ headers from outside their area
while IFS=: read -r file line text; do
  owner=$(sed -E 's|.*core/([a-z_]+)/internal/.*|\1|' <<<"$text")
  [[ "$file" == src/core/"$owner"/* ]] || { echo "$file:$line: includes a header internal to $owner"; status=1; }
done < <(grep -rnE '#include "core/[a-z_]+/internal/' src tests bench examples || true)

[ -n "$(find src/core -maxdepth 1 -name '*.cpp')" ] && { echo "src/core: a .cpp outside every area"; status=1; }
exit $status
