#!/usr/bin/env bash
# End-to-end checks of brimel-cli: exit codes, JSON contents and written files.
# Usage: run.sh PATH/TO/brimel-cli SOURCE_DIR
# Needs only bash, grep, sed, awk and coreutils.
set -u
export LC_ALL=C

CLI=$1
SRC=$2
SMALL=$SRC/tests/data/cli-small.las
WELL_LAS=$SRC/examples/synthetic-well.las
WELL_DAT=$SRC/examples/synthetic-well.dat
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

FAILURES=0
CHECK=""
RC=0

# run NAME ARGS...: runs brimel-cli with ARGS; stdout, stderr and exit code kept.
run() {
    CHECK=$1
    shift
    "$CLI" "$@" >"$TMP/out" 2>"$TMP/err"
    RC=$?
}
fail() {
    echo "FAIL [$CHECK]: $*"
    FAILURES=$((FAILURES + 1))
}
expect_exit() {
    [ "$RC" -eq "$1" ] || fail "exit code $RC, expected $1; stderr: $(head -c 400 "$TMP/err")"
}
expect_out() {
    grep -qF -- "$1" "$TMP/out" || fail "stdout lacks '$1'; stdout: $(head -c 400 "$TMP/out")"
}
expect_no_out() {
    ! grep -qF -- "$1" "$TMP/out" || fail "stdout holds '$1'"
}
expect_err() {
    grep -qF -- "$1" "$TMP/err" || fail "stderr lacks '$1'; stderr: $(head -c 400 "$TMP/err")"
}
expect_equal() { # ACTUAL EXPECTED WHAT
    [ "$1" = "$2" ] || fail "$3 is '$1', expected '$2'"
}
# The number after "KEY": in stdout (first occurrence).
json_number() {
    grep -o "\"$1\":[^,}]*" "$TMP/out" | head -n 1 | sed 's/^[^:]*://'
}
# Element N (1-based) of the first array after "KEY":[ in stdout.
json_array_item() {
    sed -n "s/.*\"$1\":\[\([^]]*\)\].*/\1/p" "$TMP/out" | awk -F, -v n="$2" '{print $n}'
}
json_array_length() {
    sed -n "s/.*\"$1\":\[\([^]]*\)\].*/\1/p" "$TMP/out" | awk -F, '{print ($0 == "" ? 0 : NF)}'
}
round6() {
    awk -v x="$1" 'BEGIN { printf "%.6f", x }'
}
# roundn X N: X with N decimals.
roundn() {
    awk -v x="$1" -v n="$2" 'BEGIN { printf "%.*f", n, x }'
}
# The number of KEY inside the object "OBJECT":{...} of stdout (flat objects only).
json_member() {
    sed -n "s/.*\"$1\":{\([^}]*\)}.*/\1/p" "$TMP/out" | grep -o "\"$2\":[^,]*" | head -n 1 | sed 's/^[^:]*://'
}
# Trace N (1-based) of "traces":[[...],[...]] in stdout, its values separated by commas.
json_trace() {
    sed -n 's/.*"traces":\[\[\(.*\)\]\].*/\1/p' "$TMP/out" | awk -v n="$1" 'BEGIN { RS = "\\],\\[" } NR == n { printf "%s", $0 }'
}

# --- general usage ----------------------------------------------------------
run "no command"; expect_exit 2; expect_err "Usage: brimel-cli COMMAND"
run "unknown command" frobnicate; expect_exit 2; expect_err 'unknown command "frobnicate"'
run "general help" --help; expect_exit 0; expect_out "Usage: brimel-cli COMMAND"
# The version is the one set in project(VERSION ...) of the top CMakeLists.txt.
VERSION=$(sed -n 's/^project(Brimel VERSION \([0-9.]*\).*/\1/p' "$SRC/CMakeLists.txt")
run "version" --version; expect_exit 0
expect_equal "$(cat "$TMP/out")" "brimel-cli $VERSION" "the --version line"
for command in curves model rpp simulate project fluid fluidsub substitute wavelet gather wedge synthetic vs eei rpt; do
    run "$command --help" "$command" --help
    expect_exit 0
    expect_out "Usage: brimel-cli $command"
done

# --- curves -----------------------------------------------------------------
run "curves small LAS" curves "$SMALL"
expect_exit 0
expect_out '"format":"las","samples":10,"curves":[{"index":0,"name":" DEPT.M             : DEPTH","min":1000,"max":1004.5,"missing":0}'
expect_out '{"index":1,"name":" DT  .US/F          : P SONIC","min":80,"max":125,"missing":2}'
expect_out '"name":" RHOB.G/CC          : BULK \"DENSITY\"","min":2,"max":2.3999999999999999,"missing":1}]}'

run "curves OpendTect by extension, 1e30 missing" curves "$SRC/tests/data/four-curves.dat"
expect_exit 0
expect_out '"format":"opendtect","samples":5'
expect_out '{"index":1,"name":"DT \"sonic\"","min":100,"max":103,"missing":1}'
run "curves bad number names the line" curves "$SRC/tests/data/bad-number.las"
expect_exit 1; expect_err "bad-number.las"; expect_err "line 8"; expect_err '"abc"'

printf '~Version\n VERS. 3.0 :\n DLM. COMMA :\n~Log_Definition\n DEPT.M :\n ZONE. : {S}\n GR.API :\n~Log_Data\n1,sand,50\n2,shale,60\n' >"$TMP/v3.las"
run "curves names what the reader left out" curves "$TMP/v3.las"
expect_exit 0; expect_out '"samples":2'; expect_out '"notes":["Text columns left out: \"ZONE\""]'
mkdir "$TMP/folder.las"
run "curves refuses a folder" curves "$TMP/folder.las"; expect_exit 1; expect_err 'folder.las": it is a folder'

cp "$SMALL" "$TMP/small.txt"
run "curves: a non-.las name is read as OpendTect" curves "$TMP/small.txt"; expect_exit 1; expect_err "small.txt"
run "curves --format las overrides the extension" curves "$TMP/small.txt" --format las
expect_exit 0; expect_out '"format":"las","samples":10'
run "curves missing file" curves "$TMP/no-such-file.las"; expect_exit 1; expect_err "no-such-file.las"
run "curves bad format word" curves "$SMALL" --format csv; expect_exit 2; expect_err "--format"
run "curves without file" curves; expect_exit 2; expect_err "Usage: brimel-cli curves"
run "curves unknown option" curves "$SMALL" --colour red; expect_exit 2; expect_err "unknown option --colour"

if [ -f "$WELL_LAS" ] && [ -f "$WELL_DAT" ]; then
    run "curves example LAS" curves "$WELL_LAS"; expect_exit 0; expect_out '"format":"las"'
    las_samples=$(json_number samples)
    las_missing=$(grep -o '"missing":[0-9]*' "$TMP/out" | sed 's/.*://' | awk '{s += $1} END {print s + 0}')
    run "curves example OpendTect" curves "$WELL_DAT"; expect_exit 0; expect_out '"format":"opendtect"'
    expect_equal "$(json_number samples)" "$las_samples" "OpendTect sample count"
    dat_missing=$(grep -o '"missing":[0-9]*' "$TMP/out" | sed 's/.*://' | awk '{s += $1} END {print s + 0}')
    expect_equal "$dat_missing" "$las_missing" "OpendTect missing samples (1e30)"
    [ "$las_missing" -gt 0 ] || fail "the example well should have missing samples"
else
    CHECK="example well"; fail "examples/synthetic-well.las or .dat is missing"
fi

# --- model ------------------------------------------------------------------
UNITS=(--vp-unit us/ft:m/s --vs-unit us/ft:m/s)
run "model small LAS" model "$SMALL" --vp 1 --vs 2 --den 3 --top 1000.2 --marker 1002.2 --base 1004.1 "${UNITS[@]}"
expect_exit 0
expect_out '"picks":{"top":1000.2,"marker":1002.2,"base":1004.1}'
expect_out '"indices":{"top":0,"marker":4,"base":8}'
expect_equal "$(sed -n 's/.*"upper":{"vp":{"mean":\([^,]*\),.*/\1/p' "$TMP/out" | head -n 1)" \
    "2699.3272727272729" "upper Vp mean (slowness 100, 110, 120, gap, 125 us/ft in m/s)"
expect_out '"den":{"mean":2.3359999999999999,'
expect_out '"den":{"mean":2.1260000000000003,'
expect_equal "$(json_array_length rpp)" 46 "number of Rpp values"
expect_no_out "null"

run "model: a top below the marker goes 10 above it" model "$SMALL" --vp 1 --vs 2 --den 3 \
    --top 1003 --marker 1002.2 --base 1004.1 "${UNITS[@]}"
expect_exit 0; expect_out '"top":992.20000000000005'; expect_out '"indices":{"top":0,'

run "model: one-sample layer fails after the means" model "$SMALL" --vp 1 --vs 2 --den 3 \
    --top 1002.1 --marker 1002.2 --base 1004.1 "${UNITS[@]}"
expect_exit 1
expect_out '"upper":{"vp":{"mean":2438.4000000000001,"std":null}'
expect_out '"critical_angle":null,"intercept":null,"gradient":null,"rpp":[],"error":'
expect_err "brimel-cli: "

run "model unknown unit" model "$SMALL" --vp 1 --vs 2 --den 3 --top 1000.2 --marker 1002.2 --base 1004.1 \
    --vp-unit furlong/s:m/s
expect_exit 2; expect_err 'unknown unit "furlong/s"'
run "model curve index past the end" model "$SMALL" --vp 9 --vs 2 --den 3 --top 1000.2 --marker 1002.2 --base 1004.1
expect_exit 1; expect_err "--vp: curve 9 does not exist"
run "model bad depth" model "$SMALL" --vp 1 --vs 2 --den 3 --top 1000,2 --marker 1002.2 --base 1004.1
expect_exit 1; expect_err '--top: "1000,2" is an invalid float'
run "model missing option" model "$SMALL" --vp 1 --vs 2 --den 3 --top 1000.2 --marker 1002.2
expect_exit 2; expect_err "missing option --base"
run "model missing file" model "$TMP/gone.las" --vp 1 --vs 2 --den 3 --top 1 --marker 2 --base 3
expect_exit 1; expect_err "gone.las"

if [ -f "$WELL_LAS" ]; then
    # DT, DTS (us/ft) and RHOB; the shale over the gas sand is a class III
    # interface: negative intercept and gradient.
    run "model example well, shale over gas sand" model "$WELL_LAS" --vp 1 --vs 2 --den 3 "${UNITS[@]}" \
        --top 2239.936 --marker 2249.936 --base 2259.936
    expect_exit 0
    expect_equal "$(json_array_length rpp)" 46 "number of Rpp values"
    awk -v a="$(json_number intercept)" -v b="$(json_number gradient)" 'BEGIN { exit !(a < 0 && b < 0) }' ||
        fail "expected a class III interface, got intercept $(json_number intercept), gradient $(json_number gradient)"
    expect_out '"critical_angle":null' # the sand is slower than the shale
    [ "$(grep -o null "$TMP/out" | wc -l)" -eq 1 ] || fail "a statistic is null"
fi

# --- rpp --------------------------------------------------------------------
run "rpp worked example" rpp 2438 1006 2.25 2600 1700 2.05
expect_exit 0
expect_equal "$(json_array_length rpp)" 46 "number of Rpp values"
expect_equal "$(round6 "$(json_array_item rpp 1)")" "-0.014378" "Rpp at 0 degrees"
expect_equal "$(round6 "$(json_array_item rpp 46)")" "-0.222850" "Rpp at 45 degrees"
expect_equal "$(round6 "$(json_number intercept)")" "-0.014356" "intercept"
expect_equal "$(round6 "$(json_number gradient)")" "-0.506088" "gradient"
expect_out '"critical_angle":69.'
expect_no_out '"error"'

run "rpp past the critical angle" rpp 2500 1200 2.3 4000 2200 2.6
expect_exit 1
expect_equal "$(json_array_length rpp)" 39 "Rpp values before the failure"
expect_equal "$(round6 "$(json_array_item rpp 39)")" "0.509782" "Rpp at 38 degrees"
expect_equal "$(round6 "$(json_number critical_angle)")" "38.682187" "critical angle"
expect_out '"error":"'; expect_err "39"
grep -o '"error":"[^"]*"' "$TMP/out" | grep -q 39 || fail "the error does not name 39 degrees"

run "rpp reports every error" rpp 2438 0 2.25 2600 0 2.05
expect_exit 1
expect_out '"errors":["Intercept and gradient: division by zero (the mean Vs of the two layers is 0)","Rpp at 0 degrees: division by zero (the upper Vs is 0)"]'
expect_out '"error":"Intercept and gradient: division by zero'
expect_err "brimel-cli: Intercept and gradient: division by zero (the mean Vs of the two layers is 0)"
expect_err "brimel-cli: Rpp at 0 degrees: division by zero (the upper Vs is 0)"

run "rpp with the three approximations" rpp 2438 1006 2.25 2600 1700 2.05 --approx aki-richards,shuey2,shuey3
expect_exit 0
for name in aki-richards shuey2 shuey3; do
    expect_equal "$(json_array_length "$name")" 46 "number of $name values"
    # At normal incidence every approximation is the intercept A.
    expect_equal "$(round6 "$(json_array_item "$name" 1)")" "-0.014356" "$name at 0 degrees"
done
# Worked by hand at 30 degrees (sin² = 1/4, tan² = 1/3): A + B/4 and A + B/4 + C/12.
expect_equal "$(round6 "$(json_array_item shuey2 31)")" "-0.140878" "shuey2 at 30 degrees"
expect_equal "$(round6 "$(json_array_item shuey3 31)")" "-0.138198" "shuey3 at 30 degrees"
expect_equal "$(round6 "$(json_array_item aki-richards 31)")" "-0.146295" "aki-richards at 30 degrees"
run "rpp asks only the approximations named" rpp 2438 1006 2.25 2600 1700 2.05 --approx shuey2
expect_exit 0; expect_out '"approx":{"shuey2":['; expect_no_out '"shuey3"'; expect_no_out '"aki-richards"'
run "rpp without --approx prints no approximations" rpp 2438 1006 2.25 2600 1700 2.05; expect_no_out '"approx"'
run "rpp Aki-Richards past the critical angle" rpp 2500 1200 2.3 4000 2200 2.6 --approx aki-richards,shuey3
expect_exit 1
[ "$(json_array_item aki-richards 39)" != "null" ] || fail "aki-richards has a value at 38 degrees"
expect_equal "$(json_array_item aki-richards 40)" "null" "aki-richards at 39 degrees"
expect_equal "$(json_array_item aki-richards 46)" "null" "aki-richards at 45 degrees"
[ "$(json_array_item shuey3 46)" != "null" ] || fail "shuey3 needs no critical angle"
run "rpp unknown approximation" rpp 2438 1006 2.25 2600 1700 2.05 --approx aki-richards,shuey
expect_exit 2; expect_err 'unknown approximation "shuey"'
run "rpp no critical angle" rpp 2600 1700 2.05 2438 1006 2.25; expect_exit 0; expect_out '"critical_angle":null'
run "rpp bad number" rpp 2438 abc 2.25 2600 1700 2.05; expect_exit 1; expect_err 'VS1: "abc" is an invalid float'
run "rpp too few numbers" rpp 2438 1006 2.25; expect_exit 2; expect_err "Usage: brimel-cli rpp"
run "rpp negative number is a value" rpp -2438 1006 2.25 2600 1700 2.05; [ "$RC" -ne 2 ] || fail "read as an option"

# --- simulate ---------------------------------------------------------------
UPPER=(--upper 2438,1006,2.25 --upper-std 100,50,0.05 --upper-corr 0.8,0.7,0.7)
LOWER=(--lower 2600,1700,2.05 --lower-std 100,50,0.05 --lower-corr 0.8,0.7,0.7)

run "simulate first realization of seed 5489" simulate "${UPPER[@]}" "${LOWER[@]}" -n 3 --seed 5489 --values
expect_exit 0
expect_out '"seed":5489,"realizations":3,"values":[['
expect_equal "$(round6 "$(json_array_item values 1 | tr -d '[')")" "2337.785478" "first upper Vp"
expect_equal "$(round6 "$(json_array_item values 2)")" "931.606134" "first upper Vs"
expect_equal "$(round6 "$(json_array_item values 3)")" "2.178508" "first upper density"
[ "$(grep -o '\],\[' "$TMP/out" | wc -l)" -eq 2 ] || fail "expected 3 rows of values"
cp "$TMP/out" "$TMP/first-run"
run "simulate same seed, same output" simulate "${UPPER[@]}" "${LOWER[@]}" -n 3 --seed 5489 --values
cmp -s "$TMP/out" "$TMP/first-run" || fail "two runs with seed 5489 differ"

run "simulate clock seed is reported" simulate "${UPPER[@]}" "${LOWER[@]}" -n 2
expect_exit 0
grep -qE '^\{"seed":[0-9]+,"realizations":2\}$' "$TMP/out" || fail "unexpected output $(cat "$TMP/out")"

run "simulate not positive definite" simulate --upper 2438,1006,2.25 --upper-std 100,50,0.05 \
    --upper-corr 0.9,0.1,0.9 "${LOWER[@]}" --seed 1
expect_exit 1; expect_err "upper layer: the correlations (Vp-Vs 0.9, Vp-density 0.1, Vs-density 0.9) do not form a valid correlation matrix"
run "simulate negative st. dev." simulate --upper 2438,1006,2.25 --upper-std 100,-50,0.05 \
    --upper-corr 0.8,0.7,0.7 "${LOWER[@]}" --seed 1
expect_exit 1; expect_err "Upper Vs st. dev.: -50 must be 0 or more"
run "simulate no realization" simulate "${UPPER[@]}" "${LOWER[@]}" -n 0 --seed 1
expect_exit 1; expect_err "Nothing to simulate: the number of realizations is 0."

run "simulate realization past the critical angle" simulate --upper 2500,1200,2.3 --upper-std 1,1,0.01 \
    --upper-corr 0,0,0 --lower 4000,2200,2.6 --lower-std 1,1,0.01 --lower-corr 0,0,0 -n 5 --seed 7 \
    --table "$TMP/never.txt"
expect_exit 1; expect_out '"realizations":0,"error":"'
[ ! -e "$TMP/never.txt" ] || fail "a failed run wrote the table"

# The percentiles of three realizations, checked against the intercepts that
# rpp gives for the same realizations' values (P50 is the middle one, P10 at
# rank 0.2 lies a fifth of the way from the smallest to the middle one).
run "simulate percentiles" simulate "${UPPER[@]}" "${LOWER[@]}" -n 3 --seed 5489 --values --percentiles 10,50
expect_exit 0
expect_out '"percentiles":[{"p":10,"rpp":['
expect_out '{"p":50,"rpp":['
cp "$TMP/out" "$TMP/percentiles"
p10_intercept=$(grep -o '"intercept":[^,}]*' "$TMP/percentiles" | sed -n 1p | sed 's/.*://')
p50_intercept=$(grep -o '"intercept":[^,}]*' "$TMP/percentiles" | sed -n 2p | sed 's/.*://')
intercepts=""
for row in 1 2 3; do
    layers=$(sed 's/.*"values":\[\[//; s/\]\].*//; s/\],\[/\n/g' "$TMP/percentiles" | sed -n "${row}p" | tr ',' ' ')
    # shellcheck disable=SC2086
    run "rpp of realization $row" rpp $layers
    intercepts="$intercepts $(json_number intercept)"
done
sorted=$(echo $intercepts | tr ' ' '\n' | sort -g | tr '\n' ' ')
expect_equal "$(round6 "$p50_intercept")" "$(round6 "$(echo $sorted | awk '{print $2}')")" "P50 intercept"
expect_equal "$(round6 "$p10_intercept")" "$(echo $sorted | awk '{printf "%.6f", $1 + 0.2 * ($2 - $1)}')" "P10 intercept"
CHECK="simulate percentiles rpp"
[ "$(grep -o '"rpp":\[[^]]*\]' "$TMP/percentiles" | head -n 1 | tr ',' '\n' | wc -l)" -eq 46 ] ||
    fail "a percentile curve should have 46 values"

run "simulate percentile of 0" simulate "${UPPER[@]}" "${LOWER[@]}" -n 3 --percentiles 0,50
expect_exit 1; expect_err "--percentiles"; expect_err "greater than 0 and less than 100"
run "simulate percentile not a number" simulate "${UPPER[@]}" "${LOWER[@]}" -n 3 --percentiles 10,x
expect_exit 1; expect_err '"x" is an invalid float'
run "simulate percentiles of one realization" simulate "${UPPER[@]}" "${LOWER[@]}" -n 1 --percentiles 50
expect_exit 1; expect_out '"error":"'; expect_err "at least 2"

run "simulate bad number" simulate --upper 2438,x,2.25 --upper-std 100,50,0.05 --upper-corr 0.8,0.7,0.7 "${LOWER[@]}"
expect_exit 1; expect_err '"x" is an invalid float'
run "simulate two numbers for three" simulate --upper 2438,1006 --upper-std 100,50,0.05 --upper-corr 0.8,0.7,0.7 "${LOWER[@]}"
expect_exit 1; expect_err "--upper"
run "simulate missing lower layer" simulate "${UPPER[@]}"; expect_exit 2; expect_err "missing option --lower"
run "simulate --pdf without type" simulate "${UPPER[@]}" "${LOWER[@]}" --pdf "$TMP/p.txt"
expect_exit 2; expect_err "--pdf-type"

run "simulate table" simulate "${UPPER[@]}" "${LOWER[@]}" -n 4 --seed 11 --depths 1990,2000,2010 \
    --table "$TMP/table.txt"
expect_exit 0
[ "$(wc -l <"$TMP/table.txt")" -eq 5 ] || fail "the table should have a header and 4 lines"
[ "$(grep -c $'\r$' "$TMP/table.txt")" -eq 5 ] || fail "every table line should end with CR LF"
header=$(head -n 1 "$TMP/table.txt" | tr -d '\r')
expect_equal "${header:0:50}" "$(printf '%30s%20s' Name Vp1)" "start of the table header"
expect_equal "${#header}" 1110 "table header length"
grep -q '^ *Prob_4 ' "$TMP/table.txt" || fail "the table lacks Prob_4"

run "simulate rpp PDF" simulate "${UPPER[@]}" "${LOWER[@]}" -n 50 --seed 3 --prefix Run_ \
    --pdf "$TMP/rpp.txt" --pdf-type rpp --y-min -0.3 --y-max 0.1
expect_exit 0
[ "$(wc -l <"$TMP/rpp.txt")" -eq 63 ] || fail "the rpp PDF should have 13 + 50 lines"
[ "$(grep -c $'\r$' "$TMP/rpp.txt")" -eq 63 ] || fail "every PDF line should end with CR LF"
head -n 1 "$TMP/rpp.txt" | grep -qE $'^Probability Density Function 2D output by brimel on [0-3][0-9]\\.[01][0-9]\\.[0-9]{4},[0-2][0-9]:[0-5][0-9]:[0-5][0-9]\r$' ||
    fail "PDF first line: $(head -n 1 "$TMP/rpp.txt")"
expect_equal "$(sed -n '3,6p' "$TMP/rpp.txt" | tr -d '\r' | tr '\n' '|')" \
    "X Log Type        : Incident Angle|X Mid Bin Minimum : 0|X Bin Width       : 1|X No of Bins      : 46|" \
    "PDF x header"
expect_equal "$(sed -n '10p' "$TMP/rpp.txt" | tr -d '\r')" "Y Bin Width       : 0.0081632653" "PDF y width"
awk 'NR > 13 { for (i = 1; i <= length($0); i += 20) if (substr($0, i, 20) == sprintf("%-20s", "1")) found = 1 }
     END { exit !found }' "$TMP/rpp.txt" || fail "no PDF cell holds 1"

run "simulate ig PDF" simulate "${UPPER[@]}" "${LOWER[@]}" -n 20 --seed 3 \
    --pdf "$TMP/ig.txt" --pdf-type ig --x-min -0.1 --x-max 0.1 --x-bins 10 --y-min -1 --y-max 0 --y-bins 5
expect_exit 0
expect_equal "$(sed -n '3p;6p;8p;11p' "$TMP/ig.txt" | tr -d '\r' | tr '\n' '|')" \
    "X Log Type        : Intercept|X No of Bins      : 10|Y Log Type        : Gradient|Y No of Bins      : 5|" \
    "ig PDF header"
run "simulate ig PDF needs the x range" simulate "${UPPER[@]}" "${LOWER[@]}" \
    --pdf "$TMP/ig2.txt" --pdf-type ig --y-min -1 --y-max 0
expect_exit 2; expect_err "missing option --x-min"
run "simulate PDF with nothing inside the grid" simulate "${UPPER[@]}" "${LOWER[@]}" -n 5 --seed 3 \
    --pdf "$TMP/empty.txt" --pdf-type rpp --y-min 5 --y-max 6
expect_exit 1; expect_out '"error":"'
[ ! -e "$TMP/empty.txt" ] || fail "a failed PDF was written"

# --- projects ---------------------------------------------------------------
MODEL_ARGS=(model "$SMALL" --vp 1 --vs 2 --den 3 --top 1000.2 --marker 1002.2 --base 1004.1 "${UNITS[@]}")
run "model without a project" "${MODEL_ARGS[@]}"
MODEL_INTERCEPT=$(json_number intercept)
MODEL_RPP_10=$(json_array_item rpp 11)
run "model saves a project" "${MODEL_ARGS[@]}" --save-project "$TMP/model.brimel" --name "Top sand"
expect_exit 0; expect_out '"picks":{"top":1000.2,'
[ -s "$TMP/model.brimel" ] || fail "no project was written"
run "project of a model" project "$TMP/model.brimel"
expect_exit 0
expect_out '{"version":1,"well":{"path":"'"$SMALL"'","format":"las","curves":[" DEPT.M             : DEPTH",'
expect_out '"samples":10},"picks":{"top":1000.2,"marker":1002.2,"base":1004.1},"interfaces":[{"k":0,"name":"Top sand","live":true,"shown":true,"means":[2699.3272727272729,'
expect_equal "$(json_number intercept)" "$MODEL_INTERCEPT" "the project interface's intercept"
expect_equal "$(json_array_item rpp 11)" "$MODEL_RPP_10" "the project interface's Rpp at 10 degrees"
expect_equal "$(json_array_length rpp)" 46 "number of Rpp values of the project interface"
grep -q '"vpUnitCode":7' "$TMP/model.brimel" || fail "the project should hold the curves after conversion"

run "model project default name" "${MODEL_ARGS[@]}" --save-project "$TMP/default.brimel"
run "project default name" project "$TMP/default.brimel"; expect_exit 0; expect_out '"name":"Interface 1"'

run "model: a failing step writes no project" model "$SMALL" --vp 1 --vs 2 --den 3 \
    --top 1002.1 --marker 1002.2 --base 1004.1 "${UNITS[@]}" --save-project "$TMP/failed.brimel"
expect_exit 1
[ ! -e "$TMP/failed.brimel" ] || fail "a failed model wrote a project"

run "simulate saves a project" simulate "${UPPER[@]}" "${LOWER[@]}" -n 3 --seed 5489 --values --prefix Gas_ \
    --save-project "$TMP/sim.brimel"
expect_exit 0
SIM_VALUES=$(sed -n 's/.*"values":\[\(.*\)\]}$/\1/p' "$TMP/out" | tr -d '[]')
grep -q '"seed":5489,' "$TMP/sim.brimel" || fail "the project should hold the seed"
run "project of a simulation" project "$TMP/sim.brimel"
expect_exit 0
expect_out '"well":{"path":"","format":"las","curves":[],"samples":0}'
expect_out '{"k":0,"name":"Gas_1","live":true,"shown":true,"means":['
expect_out '{"k":2,"name":"Gas_3","live":true,"shown":true,"means":['
PROJECT_MEANS=$(grep -o '"means":\[[^]]*\]' "$TMP/out" | sed 's/"means":\[\(.*\)\]/\1/' | paste -sd, -)
expect_equal "$PROJECT_MEANS" "$SIM_VALUES" "the realizations' means in the project"

sed 's/"vpUpper":[^,]*/"vpUpper":0/g; s/"vsUpper":[^,]*/"vsUpper":0/g; s/"denUpper":[^,]*/"denUpper":0/g;
     s/"vpLower":[^,]*/"vpLower":0/g; s/"vsLower":[^,]*/"vsLower":0/g; s/"denLower":[^,]*/"denLower":0/g' \
    "$TMP/model.brimel" >"$TMP/zero.brimel"
run "project: an interface whose Rpp fails" project "$TMP/zero.brimel"
expect_exit 0; expect_out '"means":[0,0,0,0,0,0],"intercept":null,"gradient":null,"error":"'

sed 's/"live":true,"shown":true/"live":false,"shown":false/' "$TMP/model.brimel" >"$TMP/deleted.brimel"
run "project lists a deleted, hidden interface" project "$TMP/deleted.brimel"
expect_exit 0; expect_out '{"k":0,"name":"Top sand","live":false,"shown":false,"means":['

head -c 200 "$TMP/model.brimel" >"$TMP/truncated.brimel"
run "project truncated" project "$TMP/truncated.brimel"
expect_exit 1; expect_err "brimel-cli: Cannot open the project \"$TMP/truncated.brimel\": it is truncated"
sed 's/"version":1,/"version":7,/' "$TMP/model.brimel" >"$TMP/newer.brimel"
run "project of a newer version" project "$TMP/newer.brimel"
expect_exit 1; expect_err "it was saved by a newer Brimel (project version 7; this one opens version 1)"
sed 's/"colour":[0-9]*/"colour":"blue"/' "$TMP/model.brimel" >"$TMP/colour.brimel"
run "project with a wrong type" project "$TMP/colour.brimel"
expect_exit 1; expect_err "interfaces[0].colour: expected a whole number, found string"
run "project of a well file" project "$SMALL"
expect_exit 1; expect_err "it is not valid JSON (parse error at line 1, column 1"
run "project missing file" project "$TMP/gone.brimel"; expect_exit 1; expect_err 'gone.brimel": No such file or directory'
run "project refuses a folder" project "$TMP/folder.las"; expect_exit 1; expect_err 'folder.las": it is a folder'
run "project without file" project; expect_exit 2; expect_err "Usage: brimel-cli project"

# --- fluid ------------------------------------------------------------------
# The Batzle-Wang reference fluids at 20 MPa, 80 C, salinity 0.05, gas gravity 0.6, API 35.
CONDITIONS=(--pressure 20 --temperature 80 --salinity 0.05)
run "fluid reference" fluid "${CONDITIONS[@]}" --gas-gravity 0.6 --api 35
expect_exit 0
expect_equal "$(roundn "$(json_member brine density)" 6)" "1.016122" "brine density"
expect_equal "$(roundn "$(json_member brine modulus)" 5)" "2.72217" "brine modulus"
expect_equal "$(roundn "$(json_member brine velocity)" 2)" "1636.76" "brine velocity"
expect_equal "$(roundn "$(json_member gas density)" 6)" "0.129522" "gas density"
expect_equal "$(roundn "$(json_member gas modulus)" 7)" "0.0405147" "gas modulus"
expect_equal "$(roundn "$(json_member oil density)" 6)" "0.816717" "dead oil density"
expect_equal "$(roundn "$(json_member oil modulus)" 6)" "1.334825" "dead oil modulus"
expect_equal "$(roundn "$(json_member oil velocity)" 2)" "1278.43" "dead oil velocity"
expect_no_out '"velocity":null'
BRINE_K=$(json_member brine modulus); BRINE_RHO=$(json_member brine density)
GAS_K=$(json_member gas modulus); GAS_RHO=$(json_member gas density)
run "fluid brine alone" fluid "${CONDITIONS[@]}"; expect_exit 0; expect_no_out '"gas"'; expect_no_out '"oil"'
run "fluid live oil is lighter" fluid "${CONDITIONS[@]}" --gas-gravity 0.6 --api 35 --gor 100
expect_exit 0
awk -v live="$(json_member oil density)" 'BEGIN { exit !(live < 0.816717) }' || fail "a live oil should be lighter than the dead oil"
run "fluid live oil without gas gravity" fluid "${CONDITIONS[@]}" --api 35 --gor 100
expect_exit 2; expect_err "needs --gas-gravity"; expect_err "Usage: brimel-cli fluid"
run "fluid salinity out of range" fluid --pressure 20 --temperature 80 --salinity 0.4
expect_exit 1; expect_err "brimel-cli: --salinity: "
run "fluid temperature out of range" fluid --pressure 20 --temperature 400 --salinity 0.05
expect_exit 1; expect_err "--temperature: "

# --- fluidsub ---------------------------------------------------------------
ROCK=(--layer 3000,1500,2.25 --porosity 0.25 --mineral 37,2.65)
run "fluidsub Gassmann reference, brine to gas" fluidsub "${ROCK[@]}" --from 2.8,1.05 --to 0.05,0.2
expect_exit 0
expect_equal "$(roundn "$(json_number vp)" 4)" "2640.5628" "substituted Vp"
expect_equal "$(roundn "$(json_number vs)" 4)" "1576.2812" "substituted Vs"
expect_equal "$(roundn "$(json_number density)" 4)" "2.0375" "substituted density"
expect_equal "$(roundn "$(json_number dry_modulus)" 5)" "7.32838" "dry modulus"
expect_out '"fluid_before":{"modulus":2.7999999999999998,"density":1.05}'
GAS_ROCK=$(json_number vp),$(json_number vs),$(json_number density)
run "fluidsub gas back to brine returns the input" fluidsub --layer "$GAS_ROCK" --porosity 0.25 --mineral 37,2.65 \
    --from 0.05,0.2 --to 2.8,1.05
expect_exit 0
expect_equal "$(round6 "$(json_number vp)")" "3000.000000" "Vp after the round trip"
expect_equal "$(round6 "$(json_number vs)")" "1500.000000" "Vs after the round trip"
expect_equal "$(round6 "$(json_number density)")" "2.250000" "density after the round trip"

# From conditions: the target mix is Wood's of the brine and gas that 'fluid' printed.
run "fluidsub from conditions, brine to gas Sw 0.3" fluidsub "${ROCK[@]}" "${CONDITIONS[@]}" --gas-gravity 0.6 \
    --hydrocarbon gas --sw-from 1 --sw-to 0.3
expect_exit 0
expect_equal "$(roundn "$(json_member fluid_before modulus)" 9)" "$(roundn "$BRINE_K" 9)" "in-situ fluid modulus"
expect_equal "$(roundn "$(json_member fluid_after modulus)" 9)" \
    "$(awk -v b="$BRINE_K" -v g="$GAS_K" 'BEGIN { printf "%.9f", 1 / (0.3 / b + 0.7 / g) }')" "Wood's modulus at Sw 0.3"
expect_equal "$(roundn "$(json_member fluid_after density)" 9)" \
    "$(awk -v b="$BRINE_RHO" -v g="$GAS_RHO" 'BEGIN { printf "%.9f", 0.3 * b + 0.7 * g }')" "mixed density at Sw 0.3"
WOOD_K=$(json_member fluid_after modulus)
run "fluidsub patchy mixing is stiffer" fluidsub "${ROCK[@]}" "${CONDITIONS[@]}" --gas-gravity 0.6 \
    --hydrocarbon gas --sw-from 1 --sw-to 0.3 --mixing patchy
expect_exit 0
expect_equal "$(roundn "$(json_member fluid_after modulus)" 9)" \
    "$(awk -v b="$BRINE_K" -v g="$GAS_K" 'BEGIN { printf "%.9f", 0.3 * b + 0.7 * g }')" "patchy modulus at Sw 0.3"
run "fluidsub brine to brine changes nothing" fluidsub "${ROCK[@]}" "${CONDITIONS[@]}" --gas-gravity 0.6 \
    --hydrocarbon gas --sw-from 1 --sw-to 1
expect_exit 0; expect_equal "$(round6 "$(json_number vp)")" "3000.000000" "Vp"
run "fluidsub porosity out of range" fluidsub --layer 3000,1500,2.25 --porosity 1.2 --mineral 37,2.65 \
    --from 2.8,1.05 --to 0.05,0.2
expect_exit 1; expect_err "brimel-cli: --porosity: the porosity 1.2 is outside (0, 1)"
run "fluidsub fluid as stiff as the mineral" fluidsub "${ROCK[@]}" --from 37,1.05 --to 0.05,0.2
expect_exit 1; expect_err "--from: the in-situ fluid modulus 37 GPa is not below the mineral modulus"
run "fluidsub Sw out of range" fluidsub "${ROCK[@]}" "${CONDITIONS[@]}" --gas-gravity 0.6 \
    --hydrocarbon gas --sw-from 1 --sw-to 1.5
expect_exit 1; expect_err "--sw-to: "
run "fluidsub typed and conditions" fluidsub "${ROCK[@]}" --from 2.8,1.05 --to 0.05,0.2 --pressure 20
expect_exit 2; expect_err "--pressure cannot be given with --from and --to"
[ -n "$WOOD_K" ] || fail "no Wood modulus"

# --- substitute -------------------------------------------------------------
if [ -f "$WELL_LAS" ]; then
    # The gas sand of the example well (lower layer of the pick), gas at Sw 0.3 to brine.
    SAND=(--top 2249.936 --base 2259.936)
    FLUIDS=("${CONDITIONS[@]}" --gas-gravity 0.6 --hydrocarbon gas --sw-from 0.3 --sw-to 1)
    run "substitute example well" substitute "$WELL_LAS" --vp 1 --vs 2 --den 3 "${UNITS[@]}" "${SAND[@]}" \
        --porosity-value 0.25 "${FLUIDS[@]}" --output "$TMP/frm.las"
    expect_exit 0
    expect_equal "$(json_number substituted)" 66 "substituted samples (10 m at 0.1524 m)"
    expect_equal "$(json_number refused)" 0 "refused samples"
    expect_out '"first_problem":null' 
    expect_equal "$(json_number samples)" "$las_samples" "samples"
    expect_equal "$(( $(json_number substituted) + $(json_number unchanged) + $(json_number missing) + $(json_number refused) ))" \
        "$las_samples" "the four counts' sum"
    run "substitute: the LAS reads back" curves "$TMP/frm.las"
    expect_exit 0
    expect_equal "$(json_number samples)" "$las_samples" "samples read back"
    expect_out '"name":" VP_FRM.m/s'; expect_out '"name":" VS_FRM.m/s'; expect_out '"name":" RHO_FRM.G/CC'
    expect_out '"name":" DT.m/s'
    # The source's ~Well items, written back as it wrote them.
    well_section=$(sed -n '/^~Well/,/^~C/p' "$TMP/frm.las" | tr -s ' ')
    for item in 'STRT.M 2000.0000 : START DEPTH' 'STEP.M 0.1524 : STEP' 'COMP. BRIMEL EXAMPLES : COMPANY' \
        'WELL. SYNTHETIC-1 : WELL' 'UWI. SYN-0000001 : UNIQUE WELL ID'; do
        grep -qF " $item" <<<"$well_section" || fail "substitute --output lacks the ~Well item '$item'"
    done
    # Outside the interval VP_FRM is the converted DT: the same missing samples.
    dt_missing=$(grep -o '"index":1,[^}]*' "$TMP/out" | grep -o '"missing":[0-9]*')
    vp_missing=$(grep -o '"index":5,[^}]*' "$TMP/out" | grep -o '"missing":[0-9]*')
    expect_equal "$vp_missing" "$dt_missing" "VP_FRM's missing samples"
    # One sample of the sand, substituted again by fluidsub from the written input: the same values.
    row=$(awk '/^~A/ { data = 1; next } data && $1 > 2252 && $2 > 0 && $3 > 0 && $4 > 0 { print; exit }' "$TMP/frm.las")
    read -r z vp vs rho _gr vpfrm vsfrm rhofrm <<<"$row"
    run "substitute agrees with fluidsub at depth $z" fluidsub --layer "$vp,$vs,$rho" --porosity 0.25 \
        --minerals quartz=1 "${FLUIDS[@]}"
    expect_exit 0
    expect_equal "$(roundn "$(json_number vp)" 6)" "$(roundn "$vpfrm" 6)" "Vp at $z"
    expect_equal "$(roundn "$(json_number vs)" 6)" "$(roundn "$vsfrm" 6)" "Vs at $z"
    expect_equal "$(roundn "$(json_number density)" 6)" "$(roundn "$rhofrm" 6)" "density at $z"

    # Read as brine-filled, the gas sand has no dry frame: its samples are refused, written missing and counted.
    run "substitute counts refused samples" substitute "$WELL_LAS" --vp 1 --vs 2 --den 3 "${UNITS[@]}" "${SAND[@]}" \
        --porosity-value 0.25 "${CONDITIONS[@]}" --gas-gravity 0.6 --hydrocarbon gas --sw-from 1 --sw-to 0.3 \
        --output "$TMP/refused.las"
    expect_exit 0
    [ "$(json_number refused)" -gt 0 ] || fail "no sample refused"
    expect_out '"first_problem":{"depth":2250.'; expect_out 'dry-rock modulus'
    expect_equal "$(( $(json_number substituted) + $(json_number refused) ))" 66 "samples of the interval"

    echo old >"$TMP/kept.las"
    run "substitute refuses a slowness curve" substitute "$WELL_LAS" --vp 1 --vs 2 --den 3 "${SAND[@]}" \
        --porosity-value 0.25 "${FLUIDS[@]}" --output "$TMP/kept.las"
    expect_exit 1; expect_err "--vp: curve 1 is in us/ft, not m/s; convert it with --vp-unit us/ft:m/s"
    expect_equal "$(cat "$TMP/kept.las")" "old" "the file a refused run would have written"
fi
run "substitute without porosity" substitute "$SMALL" --vp 1 --vs 2 --den 3 --top 1000 --base 1002 \
    --from 2.8,1.05 --to 0.05,0.2 --output "$TMP/x.las"
expect_exit 2; expect_err "give one of --porosity and --porosity-value"
# One bound for a constant porosity, as in the window and fluidsub: inside (0, 1).
for phi in 0 1; do
    run "substitute refuses porosity $phi" substitute "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --top 1000 \
        --base 1002 --porosity-value "$phi" --from 2.8,1.05 --to 0.05,0.2 --output "$TMP/x.las"
    expect_exit 1; expect_err "--porosity-value: the porosity $phi is outside (0, 1)"
done
echo old >"$TMP/kept.las"
run "substitute over an interval below the well" substitute "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" \
    --top 2000 --base 2010 --porosity-value 0.2 --from 2.8,1.05 --to 0.05,0.2 --output "$TMP/kept.las"
expect_exit 1
expect_err "--top 2000 to --base 2010 holds no depth of the well, whose depths run from 1000 to 1004.5"
expect_equal "$(cat "$TMP/kept.las")" "old" "the file a refused run would have written"
run "substitute into a missing folder" substitute "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --top 1000 \
    --base 1002 --porosity-value 0.2 --from 2.8,1.05 --to 0.05,0.2 --output "$TMP/no/x.las"
expect_exit 1; expect_err "$TMP/no/x.las"

# --- vs and eei -------------------------------------------------------------
if [ -f "$WELL_LAS" ]; then
    # The example well has DTS: each prediction is compared with it; the four counts make up the well.
    for method in "gc --gamma 4" "mudrock" "line --line 0.5,0"; do
        # shellcheck disable=SC2086
        run "vs $method" vs "$WELL_LAS" --vp 1 --vs 2 "${UNITS[@]}" --method $method
        expect_exit 0
        expect_equal "$(json_number samples)" "$las_samples" "samples ($method)"
        expect_equal "$(( $(json_number predicted) + $(json_number missing) + $(json_number refused) ))" \
            "$las_samples" "the three counts' sum ($method)"
        rms=$(json_number rms_difference)
        awk -v r="$rms" 'BEGIN { exit !(r > 0 && r < 400) }' || fail "RMS difference $rms m/s ($method)"
    done
    run "vs gc-in-situ of the gas sand" vs "$WELL_LAS" --vp 1 --vp-unit us/ft:m/s --method gc-in-situ --den 3 \
        --porosity-value 0.25 "${CONDITIONS[@]}" --gas-gravity 0.6 --hydrocarbon gas --sw-from 0.3 \
        --top 2249.936 --base 2259.936 --output "$TMP/vs.las"
    expect_exit 0
    expect_equal "$(json_number samples)" 66 "samples of the sand"
    expect_out '"rms_difference":null'
    run "vs: the LAS reads back" curves "$TMP/vs.las"
    expect_exit 0
    expect_out '"name":" VS_PRED.m/s      : Vs predicted from Vp"'
    expect_equal "$(grep -o '"name":" VS_PRED[^}]*' "$TMP/out" | grep -o '"missing":[0-9]*')" \
        "\"missing\":$((las_samples - 66))" "VS_PRED's missing samples (outside the sand)"

    run "eei chi -51.3" eei "$WELL_LAS" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --chi -51.3 --output "$TMP/eei.las"
    expect_exit 0; expect_out '"curve":"EEI_M51"'
    run "eei: the LAS reads back" curves "$TMP/eei.las"
    expect_exit 0; expect_out '"name":" EEI_M51.m/s*G/CC  : EEI(chi -51.3 deg) normalised by Vp0 '
    # Typed normalisation: EEI(0) is the acoustic impedance whatever it is.
    run "eei typed normalisation" eei "$WELL_LAS" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --theta 30 --k 0.25 \
        --normalise 2800,1400,2.2
    expect_exit 0
    expect_out '"k":0.25,"vp0":2800,"vs0":1400,"rho0":2.2000000000000002,'; expect_out '"curve":"EI_30"'
    run "eei sweep against gamma ray" eei "$WELL_LAS" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --sweep 4
    expect_exit 0
    expect_equal "$(grep -o '{"chi":[^}]*}' "$TMP/out" | wc -l)" 182 "181 sweep points and the best"
    expect_out '"sweep":[{"chi":-90,'; expect_out '{"chi":90,'
fi
run "vs fractions that do not add up" vs "$SMALL" --vp 1 --vp-unit us/ft:m/s --method gc \
    --fractions sandstone=0.5,shale=0.4
expect_exit 1; expect_err "--fractions: The lithology fractions add up to 0.9, not 1"
run "vs negative fraction" vs "$SMALL" --vp 1 --vp-unit us/ft:m/s --method gc --fractions sandstone=1.1,shale=-0.1
expect_exit 1; expect_err "--fractions: The shale fraction -0.1 is negative"
run "vs GR shale at GR clean" vs "$SMALL" --vp 1 --vp-unit us/ft:m/s --method gc --gamma 3 --gr-clean 2 \
    --gr-shale 2
expect_exit 1; expect_err "GR shale 2 is not above GR clean 2"
run "vs of a slowness curve" vs "$SMALL" --vp 1 --method mudrock
expect_exit 1; expect_err "--vp: curve 1 is in us/ft, not m/s"
run "vs slow Vp on a line" vs "$SMALL" --vp 1 --vp-unit us/ft:m/s --method line --line 0.5,-1400
expect_exit 0
expect_out '"first_problem":{"depth":1000.5,"reason":"the Vp 2770.91 m/s gives a Vs of -14.5455 m/s on the line'
run "vs of an interval without Vp" vs "$SMALL" --vp 1 --vp-unit us/ft:m/s --method mudrock --top 1001.5 --base 1001.5
expect_exit 1; expect_err "No Vp sample in the interval"
echo old >"$TMP/kept.las"
run "vs refused keeps the file" vs "$SMALL" --vp 1 --vp-unit us/ft:m/s --method gc --fractions shale=2 \
    --output "$TMP/kept.las"
expect_exit 1; expect_equal "$(cat "$TMP/kept.las")" "old" "the file a refused run would have written"
run "eei chi past 90" eei "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --chi 90.5
expect_exit 1; expect_err "--chi: Chi 90.5 is outside [-90, 90] degrees"
run "eei theta 60" eei "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --theta 60
expect_exit 1; expect_err "--theta: Theta 60 is outside [0, 60) degrees"
run "eei K 1" eei "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --chi 0 --k 1
expect_exit 1; expect_err "--k: K 1 is outside (0, 1)"
run "eei zero normaliser" eei "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --chi 0 --normalise 2800,0,2.2
expect_exit 1; expect_err "--normalise: The normaliser Vs0 0 is not above 0"
run "eei sweep of two samples" eei "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --sweep 3 --top 1000 --base 1000.5
expect_exit 1; expect_err "The target curve has 2 samples"
run "eei sweep of three samples" eei "$SMALL" --vp 1 --vs 2 --den 3 "${UNITS[@]}" --sweep 3 --top 1000 --base 1001
expect_exit 0

# --- wavelet ----------------------------------------------------------------
run "wavelet Ricker reference" wavelet --frequency 25 --dt 0.002 --length 0.128
expect_exit 0
expect_equal "$(json_array_length amplitudes)" 65 "number of samples"
expect_equal "$(json_array_item times 1)" "-0.064000000000000001" "first time"
expect_equal "$(json_array_item amplitudes 33)" "1" "peak at t = 0"
for k in 1 2 3; do
    expected=$(echo "0.9274826 0.7271773 0.4451736" | cut -d' ' -f"$k")
    expect_equal "$(roundn "$(json_array_item amplitudes $((33 + k)))" 7)" "$expected" "w(+$((2 * k)) ms)"
    expect_equal "$(roundn "$(json_array_item amplitudes $((33 - k)))" 7)" "$expected" "w(-$((2 * k)) ms)"
done
printf '# time amplitude\n-0.002 0.5\n0 1\n0.002 0.5\n' >"$TMP/w.txt"
run "wavelet from a file" wavelet --wavelet "$TMP/w.txt"
expect_exit 0; expect_out '"times":[-0.002,0,0.002],"amplitudes":[0.5,1,0.5]'
printf -- '-0.002 0.5\n0 1\n0.003 0.5\n' >"$TMP/uneven.txt"
run "wavelet file with an uneven step" wavelet --wavelet "$TMP/uneven.txt"
expect_exit 1; expect_err "uneven.txt"; expect_err "line 3"
run "wavelet at the Nyquist frequency" wavelet --frequency 250 --dt 0.002 --length 0.128
expect_exit 1; expect_err "brimel-cli: --frequency: "
run "wavelet just below the Nyquist frequency" wavelet --frequency 249.9 --dt 0.002 --length 0.128; expect_exit 0
run "wavelet shorter than two samples" wavelet --frequency 25 --dt 0.002 --length 0.0039
expect_exit 1; expect_err "--length: "
run "wavelet of two samples' length" wavelet --frequency 25 --dt 0.002 --length 0.004
expect_exit 0; expect_equal "$(json_array_length amplitudes)" 3 "samples of a 4 ms wavelet"
run "wavelet without frequency" wavelet --dt 0.002 --length 0.128
expect_exit 2; expect_err "missing option --frequency (or --wavelet FILE)"

# --- gather -----------------------------------------------------------------
LAYERS=(--upper 2438,1006,2.25 --lower 2600,1700,2.05)
run "gather of the rpp worked example" gather "${LAYERS[@]}" --angles 0:30:10 --frequency 25 --dt 0.002 --length 0.128
expect_exit 0
expect_out '"angles":[0,10,20,30]'
expect_equal "$(json_array_length times)" 65 "samples per trace"
expect_equal "$(sed -n 's/.*"traces":\[\(.*\)\]\].*/\1/p' "$TMP/out" | grep -o '\],\[' | wc -l)" 3 "trace separators"
# At the interface each trace is Rpp at its angle (the wavelet's peak is 1).
expect_equal "$(round6 "$(json_trace 1 | cut -d, -f33)")" "-0.014378" "trace at 0 degrees, t = 0"
expect_equal "$(round6 "$(json_trace 4 | cut -d, -f33)")" \
    "$(round6 "$("$CLI" rpp 2438 1006 2.25 2600 1700 2.05 | sed -n 's/.*"rpp":\[\([^]]*\)\].*/\1/p' | cut -d, -f31)")" \
    "trace at 30 degrees, t = 0"
run "gather with a wavelet file" gather "${LAYERS[@]}" --angles 0:0:1 --wavelet "$TMP/w.txt"
expect_exit 0
expect_equal "$(json_array_length times)" 3 "samples of the file's wavelet"
expect_equal "$(round6 "$(json_trace 1 | cut -d, -f1)")" "-0.007189" "Rpp(0) times 0.5 before the interface"
expect_equal "$(round6 "$(json_trace 1 | cut -d, -f2)")" "-0.014378" "Rpp(0) at the interface"
run "gather: --dt other than the file's step" gather "${LAYERS[@]}" --angles 0:0:1 --wavelet "$TMP/w.txt" --dt 0.001
expect_exit 1; expect_err "--dt: 0.001 s differs from the step 0.002 s of the wavelet file"
run "gather angle past 89" gather "${LAYERS[@]}" --angles 0:95:5 --frequency 25 --dt 0.002 --length 0.128
expect_exit 1; expect_err "--angles: "
run "gather angle step 0" gather "${LAYERS[@]}" --angles 0:30:0 --frequency 25 --dt 0.002 --length 0.128
expect_exit 1; expect_err "--angles: "
run "gather without angles" gather "${LAYERS[@]}" --frequency 25 --dt 0.002 --length 0.128
expect_exit 2; expect_err "missing option --angles"

# --- wedge ------------------------------------------------------------------
# Tuning at 16 ms with 1.4449 times the top's Rpp: 1 - w(16 ms) of a 25 Hz Ricker.
run "wedge tuning reference" wedge --upper 2700,1200,2.35 --lower 3000,1500,2.2 --frequency 25 --dt 0.001 \
    --max-thickness 0.05
expect_exit 0
expect_equal "$(json_array_length thickness)" 51 "thicknesses 0 to 50 ms"
expect_equal "$(round6 "$(json_number tuning_thickness)")" "0.016000" "tuning thickness"
expect_equal "$(awk -v a="$(json_number tuning_amplitude)" -v r="$(json_number top_rpp)" 'BEGIN { printf "%.4f", a / r }')" \
    "1.4449" "tuning amplitude over R_top"
expect_equal "$(json_array_item amplitude 1)" "0" "a wedge of no thickness (top and base cancel)"
# A 5 Hz wavelet is long: by default it covers the thickest base, so at 100 ms
# the base still adds R_base w(100 ms) = -R_top w(100 ms).
run "wedge of a long wavelet" wedge --upper 2700,1200,2.35 --lower 3000,1500,2.2 --frequency 5 --dt 0.001 \
    --max-thickness 0.2
expect_exit 0
expect_equal "$(awk -v a="$(json_array_item amplitude 101)" -v r="$(json_number top_rpp)" 'BEGIN { printf "%.6f", a / r }')" \
    "$(awk 'BEGIN { x = (3.14159265358979 * 5 * 0.1) ^ 2; printf "%.6f", 1 - (1 - 2 * x) * exp(-x) }')" \
    "amplitude over R_top at 100 ms"
run "wedge angle past 89" wedge --upper 2700,1200,2.35 --lower 3000,1500,2.2 --frequency 25 --dt 0.001 \
    --max-thickness 0.05 --angle 90
expect_exit 1; expect_err "--angle: 90 is outside 0 to 89"

# --- synthetic --------------------------------------------------------------
if [ -f "$WELL_LAS" ]; then
    run "synthetic of the example pick with SEG-Y" synthetic "$WELL_LAS" --vp 1 --vs 2 --den 3 "${UNITS[@]}" \
        --top 2229.936 --base 2269.936 --frequency 25 --dt 0.001 --angles 0:30:10 --segy "$TMP/g.sgy"
    expect_exit 0
    expect_out '"angles":[0,10,20,30]'
    samples=$(json_array_length times)
    [ "$samples" -gt 10 ] || fail "too few samples: $samples"
    expect_out '"notes":['
    # 3600 header bytes, then per trace 240 header bytes and 4 bytes a sample.
    expect_equal "$(stat -c %s "$TMP/g.sgy")" "$((3600 + 4 * (240 + 4 * samples)))" "SEG-Y file size"
    run "synthetic of a slowness curve" synthetic "$WELL_LAS" --vp 1 --vs 2 --den 3 --top 2229.936 \
        --base 2269.936 --frequency 25 --dt 0.001 --angles 0:30:10
    expect_exit 1; expect_err "--vp: curve 1 is in us/ft, not m/s"
fi
run "synthetic top below base" synthetic "$SMALL" --vp 1 --vs 2 --den 3 --top 1003 --base 1001 \
    --frequency 25 --dt 0.001 --angles 0:30:10
expect_exit 1; expect_err "--top 1003 is not above --base 1001"
run "synthetic without file" synthetic --vp 1 --vs 2 --den 3 --top 1 --base 2 --frequency 25 --dt 0.001 --angles 0:3:1
expect_exit 2; expect_err "synthetic takes exactly one FILE"

# --- rpt --------------------------------------------------------------------
# The reference quartz sand; the Nth value of KEY in stdout, in order.
nth_number() {
    grep -o "\"$1\":[^,}]*" "$TMP/out" | sed -n "$2p" | sed 's/^[^:]*://'
}
SAND=(--mineral 36.6,45,2.65 --phic 0.4 --coordination 8.6 --pressure 25 --brine 2.8,1.05)
run "rpt soft sand with the defaults" rpt --model soft-sand "${SAND[@]}"
expect_exit 0
expect_out '{"dry":[{"porosity":0,"k":'
expect_out '"lines":[{"sw":1,"points":[{"porosity":0,"vp":'
expect_equal "$(grep -o '"sw":' "$TMP/out" | wc -l)" "1" "the number of lines with --sw left out"
expect_equal "$(grep -o '"k":' "$TMP/out" | wc -l)" "9" "the porosities of 0:0.4:0.05"
expect_equal "$(nth_number porosity 9)" "0.40000000000000002" "the last porosity, the upper bound exactly"
expect_equal "$(roundn "$(nth_number k 5)" 7)" "6.5501383" "Kdry at 0.2"
expect_equal "$(roundn "$(nth_number vp 5)" 4)" "3219.7239" "brine Vp at 0.2"
expect_equal "$(roundn "$(nth_number vs 5)" 4)" "1792.1746" "brine Vs at 0.2"
expect_out '"density":2.3300000000000001'
run "rpt stiff sand, brine and gas lines" rpt --model stiff-sand "${SAND[@]}" --hydrocarbon 0.05,0.2 --sw 1,0 \
    --porosity 0.2:0.2:0.05
expect_exit 0
expect_equal "$(roundn "$(nth_number vp 1)" 4)" "4274.0923" "stiff brine Vp at 0.2"
expect_equal "$(nth_number sw 2)" "0" "the second line's Sw"
run "rpt soft sand, gas by Wood" rpt --model soft-sand "${SAND[@]}" --hydrocarbon 0.05,0.2 --sw 0 \
    --porosity 0.2:0.2:0.05
expect_exit 0
expect_equal "$(roundn "$(nth_number vp 1)" 4)" "2780.2396" "gas Vp at 0.2"
expect_equal "$(roundn "$(nth_number vs 1)" 4)" "1861.3643" "gas Vs at 0.2"
run "rpt constant cement ends at phi_b" rpt --model constant-cement "${SAND[@]}" --phib 0.37
expect_exit 0
expect_equal "$(nth_number porosity 9)" "0.37" "the last porosity, phi_b exactly"
expect_equal "$(roundn "$(nth_number k 6)" 6)" "15.259226" "constant-cement Kdry at 0.25"
expect_equal "$(roundn "$(nth_number vp 6)" 4)" "4441.4017" "constant-cement brine Vp at 0.25"
run "rpt patchy is stiffer than Wood" rpt --model soft-sand "${SAND[@]}" --hydrocarbon 0.05,0.2 --sw 0.5 \
    --porosity 0.2:0.2:0.05 --mixing patchy
expect_exit 0
PATCHY_VP=$(nth_number vp 1)
run "rpt Wood at Sw 0.5" rpt --model soft-sand "${SAND[@]}" --hydrocarbon 0.05,0.2 --sw 0.5 --porosity 0.2:0.2:0.05
awk -v p="$PATCHY_VP" -v w="$(nth_number vp 1)" 'BEGIN { exit !(p > w + 100) }' || fail "patchy Vp $PATCHY_VP"
run "rpt porosity past phic" rpt --model soft-sand "${SAND[@]}" --porosity 0:0.41:0.05
expect_exit 1; expect_err "brimel-cli: --porosity: The porosity 0.41 is outside [0, 0.4]"
run "rpt phi_b at phic" rpt --model constant-cement "${SAND[@]}" --phib 0.4
expect_exit 1; expect_err "--phib: The cemented porosity phi_b 0.4 is not below the critical porosity 0.4"
run "rpt slip past 1" rpt --model soft-sand "${SAND[@]}" --slip 1.01
expect_exit 1; expect_err "--slip: The slip factor 1.01 is outside [0, 1]"
run "rpt Sw below 1 without hydrocarbon" rpt --model soft-sand "${SAND[@]}" --sw 0.5
expect_exit 2; expect_err "an Sw below 1 needs --hydrocarbon"; expect_err "Usage: brimel-cli rpt"
run "rpt cement of a sand" rpt --model soft-sand "${SAND[@]}" --phib 0.3
expect_exit 2; expect_err "--phib belongs to --model constant-cement"
# --- velocity units -----------------------------------------------------------
# The sonic of cli-small written in UNIT (bytes, as printf reads them).
sonic_well() {
    awk -v unit="$(printf '%b' "$1")" '/^ DT  \.US\/F/ { sub(/US\/F/, unit) } { print }' "$SMALL" >"$TMP/sonic.las"
}
PICK=(--vs 2 --den 3 --top 1000.2 --marker 1002.2 --base 1004.1 --vs-unit us/ft:m/s)
# UNIT|what the refusal says: every spelling of a slowness is known, and
# no other unit is taken as m/s.
for row in 'US/F|is in us/ft, not m/s; convert it with --vp-unit us/ft:m/s' \
    '\xc2\xb5s/ft|is in us/ft, not m/s' '\xce\xbcs/ft|is in us/ft, not m/s' '\xb5s/ft|is in us/ft, not m/s' \
    'US/FOOT|is in us/ft, not m/s' 'us/feet|is in us/ft, not m/s' 'microsec/ft|is in us/ft, not m/s' \
    'uspf|is in us/ft, not m/s' 'usec/m|is in us/m, not m/s' \
    'ms/ft|--vp: curve 1 "DT" is in "ms/ft", a unit Brimel does not know' \
    's/m|--vp: curve 1 "DT" is in "s/m", a unit Brimel does not know' \
    '|--vp: curve 1 "DT" has no unit; Brimel takes no velocity unit for granted: state it with --vp-unit FROM:m/s'; do
    unit=${row%%|*}
    sonic_well "$unit"
    run "model refuses a sonic in '$unit' not stated" model "$TMP/sonic.las" --vp 1 "${PICK[@]}"
    expect_exit 1; expect_err "${row#*|}"; expect_no_out "rpp"
done
sonic_well 'ms/ft'
run "model: a unit Brimel does not know, stated" model "$TMP/sonic.las" --vp 1 "${PICK[@]}" --vp-unit us/ft:m/s
expect_exit 0
expect_equal "$(sed -n 's/.*"upper":{"vp":{"mean":\([^,]*\),.*/\1/p' "$TMP/out" | head -n 1)" \
    "2699.3272727272729" "upper Vp mean of the stated slowness"
printf '~V\n VERS. 2.0 :\n~C\n DEPT.M :\n VP.M/S :\n VS.M/S :\n RHOB.G/C3 :\n~A\n1000 3000 1500 2.3\n1001 3100 1550 2.3\n1002 3000 1500 2.2\n1003 3300 1600 2.4\n1004 3000 1500 2.3\n' >"$TMP/vel.las"
sed 's/ VP.M\/S :/ VP. :/' "$TMP/vel.las" >"$TMP/vel-nounit.las"
run "model: a velocity without a unit is refused" model "$TMP/vel-nounit.las" --vp 1 --vs 2 --den 3 \
    --top 1000 --marker 1002 --base 1004
expect_exit 1; expect_err '--vp: curve 1 "VP" has no unit'
run "model: m/s:m/s states the unit" model "$TMP/vel-nounit.las" --vp 1 --vs 2 --den 3 \
    --top 1000 --marker 1002 --base 1004 --vp-unit m/s:m/s
expect_exit 0; expect_out '"upper":{"vp":{"mean":3033.3333333333335,'

# --- porosity in percent or fraction ---------------------------------------------
# PHI_UNIT PHI...: five samples of the reference sand at 1000 .. 1004 m.
porosity_well() {
    local unit=$1; shift
    { printf '~V\n VERS. 2.0 :\n~C\n DEPT.M :\n VP.M/S :\n VS.M/S :\n RHOB.G/C3 :\n PHI.%s :\n~A\n' "$unit"
      local depth=1000
      for phi in "$@"; do echo "$depth 3000 1500 2.25 $phi"; depth=$((depth + 1)); done; } >"$TMP/phi.las"
}
# 0.8 % leaves the sand no dry frame: every sample refused, read as percent by the unit.
for row in 'V/V|0.25 0.25 1.2 0.25 0.25|fraction|4' 'PU|25 25 25 25 25|percent|5' 'p.u.|0.8 0.8 0.8 0.8 0.8|percent|0' \
    '|25 25 0.2 25 25|percent|4' '%|30 25 25 25 25|percent|5'; do
    IFS='|' read -r unit values scale substituted <<<"$row"
    # shellcheck disable=SC2086 # the values are words on purpose
    porosity_well "$unit" $values
    run "substitute reads porosity in '$unit' ($values) as $scale" substitute "$TMP/phi.las" --vp 1 --vs 2 --den 3 \
        --top 1000 --base 1004 --porosity 4 --from 2.8,1.05 --to 0.05,0.2 --output "$TMP/phi-out.las"
    expect_exit 0; expect_out "\"porosity_read_as\":\"$scale\""
    expect_equal "$(json_number substituted)" "$substituted" "substituted samples"
done

if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES check(s) failed"
    exit 1
fi
echo "All brimel-cli checks passed."
