#!/usr/bin/env bash
# Checks that the core's areas include only downward, as src/core/CMakeLists.txt
# links them, and that an area's internal/ headers are included only by that
# area, and that no window opens an undo step itself. Prints each offence and
# exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [base]="base"
  [text]="base text"
  [wells]="base text wells"
  [rock]="base rock"
  [stochastic]="base rock stochastic"
  [fluid]="base fluid"
  [seismic]="base rock seismic"
  [rockphysics]="base text wells fluid rock rockphysics"
  [forms]="base text wells rock stochastic fluid rockphysics forms"
  [workspace]="base text wells rock stochastic fluid seismic segy rockphysics forms workspace"
  [project]="base text wells rock stochastic fluid seismic segy rockphysics forms workspace project"
  [exports]="base text wells rock stochastic fluid seismic segy rockphysics forms workspace exports"
  [segy]="base segy"
)

status=0
for dir in src/core/*/; do
  area=$(basename "$dir")
  [ -n "${allowed[$area]:-}" ] || { echo "src/core/$area: an area not listed in scripts/check-areas.sh"; status=1; continue; }
  while IFS=: read -r file line used; do
    [[ " ${allowed[$area]} " == *" $used "* ]] || { echo "$file:$line: $area includes $used"; status=1; }
  done < <(grep -rnoE '#include "core/[a-z_]+/' "$dir" | sed -E 's|#include "core/([a-z_]+)/|\1|')
done

# internal/ headers from outside their area (the build refuses them too). Tests
# and benchmarks may open a step to set a state up, as commands do.
while IFS=: read -r file line text; do
  owner=$(sed -E 's|.*core/([a-z_]+)/internal/.*|\1|' <<<"$text")
  [[ "$file" == src/core/"$owner"/* ]] && continue
  [[ "$file" =~ ^(tests|bench)/ && "$text" == *'"core/workspace/internal/command_step.h"'* ]] && continue
  echo "$file:$line: includes a header internal to $owner"
  status=1
done < <(grep -rnE '#include "core/[a-z_]+/internal/' src tests bench examples || true)

# Windows and the batch program change the work through the commands alone,
# never in a step of their own nor on a workspace of their own.
while IFS= read -r hit; do
  echo "$hit: opens an undo step or writes a workspace; call a command (src/core/workspace/commands) instead"
  status=1
done < <({
  grep -rnE 'Document::Step|StepOpener|InStep\(|OutsideHistory\(|Workspace [a-zA-Z_]+;' src/ui src/app src/cli
  grep -rnE '[^a-zA-Z_]Workspace ?&' src/ui src/app src/cli | grep -vE 'const Workspace ?&'
} || true)

[ -n "$(find src/core -maxdepth 1 -name '*.cpp')" ] && { echo "src/core: a .cpp outside every area"; status=1; }
exit $status
