#!/usr/bin/env bash
# Fails when a library folder includes a header of a folder that the top-level
# CMakeLists.txt lists after it: the folders are the layers, and a layer uses only the
# ones before it. app/, tests/, bench/, fuzz/ and tools/ sit above every layer.
set -euo pipefail
cd "$(dirname "$0")/.."
order=$(sed -n 's/^foreach(dir \(.*\))$/\1/p' CMakeLists.txt)
if [ -z "$order" ]; then
  echo "check-layers: no 'foreach(dir ...)' list of folders in CMakeLists.txt" >&2
  exit 2
fi
# shellcheck disable=SC2086
grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' $order |
  awk -v order="$order" '
    BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
    {
      split($0, parts, ":"); file = parts[1]; line = parts[2]
      split(file, path, "/"); folder = path[1]
      match($0, /"[a-z_]+\//); used = substr($0, RSTART + 1, RLENGTH - 2)
      if ((used in rank) && rank[used] > rank[folder]) {
        printf "%s:%s: %s/ includes %s/, which the build lists after it\n", file, line, folder, used > "/dev/stderr"
        bad = 1
      }
    }
    END { exit bad }'
