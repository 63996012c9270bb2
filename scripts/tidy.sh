#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) over every source file of a configured build tree
# (default build/, needs its compile_commands.json) and the tests' shared support and test
# server; the test cases themselves run under the sanitizers instead, which keeps CI
# bounded. Findings are errors.
# Usage: scripts/tidy.sh [build-dir] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-4}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build/compile_commands.json is missing: configure the build first" >&2
  exit 2
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The build's -Werror is gcc's business: clang's own warnings must not end the run.
run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-error \
  "^$(pwd)/(engine|foundation|animation|data|net|screen|sprites|board|gui|windows|services|tutorials|app|tools|tests/support|tests/gameserver)/.*\\.cpp\$" \
  >"$log" 2>&1 || status=$?
grep -v -E '^(clang-tidy-14 |[0-9]+ warnings? generated\.$|Suppressed [0-9]+ warnings|Use -header-filter|$)' "$log" || true
exit "$status"
