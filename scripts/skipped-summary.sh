#!/usr/bin/env bash
# Prints one line naming the tests CTest skipped, with the reasons the tests gave.
# Usage: scripts/skipped-summary.sh CTEST_OUTPUT BUILD_DIR [CTEST_OUTPUT BUILD_DIR ...]
#   CTEST_OUTPUT is what ctest printed; BUILD_DIR holds the Testing/ folder of that run.
set -euo pipefail
parts=()
reasons=()
while [ $# -ge 2 ]; do
  output=$1 build=$2
  shift 2
  # "  5 - Name (Skipped)" in CTest's list of tests that did not run
  mapfile -t names < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$output")
  [ ${#names[@]} -gt 0 ] || continue
  joined=$(printf '%s, ' "${names[@]}")
  parts+=("${#names[@]} in $(basename "$build") (${joined%, })")
  log="$build/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || continue
  # GoogleTest prints the reason on the line after "file:line: Skipped"; Qt Test on "SKIP   : ..." lines.
  mapfile -t found < <({ grep -A1 ': Skipped$' "$log" | grep -v -e ': Skipped$' -e '^--$' || true
                         sed -n 's/^SKIP *: [^ ]* \(.*\)$/\1/p' "$log"; } | sort -u)
  reasons+=("${found[@]}")
done
if [ ${#parts[@]} -eq 0 ]; then
  echo "Skipped: none."
  exit 0
fi
mapfile -t reasons < <(printf '%s\n' "${reasons[@]}" | sed '/^$/d' | sort -u)
line="Skipped: $(IFS=';'; echo "${parts[*]}" | sed 's/;/; /g')"
[ ${#reasons[@]} -gt 0 ] && line+=" (because: $(IFS=';'; echo "${reasons[*]}" | sed 's/;/; /g'))"
echo "$line"
