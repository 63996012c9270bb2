#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. The terminal gets what a
# person reads: each step, the tests' progress, every failure with its output and the
# summary; the whole output of every step goes to the log file named at the start.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p build
log="$PWD/build/test.log"
: >"$log"
echo "test.sh: the full log is $log"

step() {  # step "what" command...: runs the command into the log; on failure shows its end
    local what="$1"
    shift
    echo "== $what"
    if ! "$@" >>"$log" 2>&1; then
        echo "test.sh: $what failed; its last lines (all of it in $log):"
        tail -n 40 "$log"
        exit 1
    fi
}

step "installing what is missing" scripts/install-deps.sh
step "configuring" cmake --preset default
step "building" cmake --build --preset default

echo "== running the tests"
set +e
# ctest's own lines go to the log; the terminal gets a progress line per tenth of the tests
# and a line for each test that fails or is skipped.
ctest --preset default --output-on-failure 2>&1 | tee -a "$log" | awk '
    $0 ~ /^ *[0-9]+\/[0-9]+ Test/ {
        split($1, n, "/")
        if (n[2] > 0 && int(n[1] * 10 / n[2]) > shown) { shown = int(n[1] * 10 / n[2]); printf "   %d of %d tests run\n", n[1], n[2] }
        line = $0; gsub(/ \.\.\.+/, " ", line)
        if ($0 ~ /\*\*\*Skipped/) print "   skipped:" line
        else if ($0 ~ /\*\*\*|Not Run|BAD_COMMAND/) print "   FAILED:" line
    }
'
status=${PIPESTATUS[0]}
set -e

if [ "$status" -ne 0 ]; then
    echo "== the failed tests again, with their output"
    ctest --preset default --rerun-failed --output-on-failure 2>&1 | tee -a "$log" |
        grep -v "^ *Start " | sed -E 's/ \.\.\.+/ /' | head -n 400 || true
fi
echo "== summary"
grep -E "tests passed|Total Test time" "$log" | tail -n 2
sed -n '/The following tests FAILED:/,$p' "$log" | grep -E "^\s+[0-9]+ - " | sort -u || true
echo "test.sh: the full log is $log"
exit "$status"
