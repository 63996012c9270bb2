#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format says, with
# the clang-format of Debian's toolchain (version 14: other versions format differently).
# With --fix the files are formatted in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P 8 -n 16 "$formatter" -i
  exit 0
fi

mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -P 8 -n 16 sh -c \
  'for f; do "$0" --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$formatter")
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: not formatted (run scripts/check-format.sh --fix):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
