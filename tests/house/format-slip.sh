#!/usr/bin/env bash
# The format check passes a file laid out as .clang-format asks, and names the file and line of one slip in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$root/.clang-format" "$folder/"
cd "$folder"

cat >Slip.cpp <<'SOURCE'
#include <string>

int width(const std::string& text) {
    return static_cast<int>(text.size());
}
SOURCE
"$root/cmake/format.sh" Slip.cpp || { echo "a file laid out as asked was refused" >&2; exit 1; }

sed -i 's/    return static_cast/  return  static_cast/' Slip.cpp
status=0
found=$("$root/cmake/format.sh" Slip.cpp 2>&1) || status=$?
echo "$found"
[[ $status == 1 ]] || { echo "expected the check to fail with 1, it gave $status" >&2; exit 1; }
grep -qx 'Slip.cpp:4: not laid out as .clang-format asks' <<<"$found" || { echo "the slip on line 4 was not named" >&2; exit 1; }
grep -q -- '--format' <<<"$found" || { echo "the failure does not say how to rewrite" >&2; exit 1; }

"$root/cmake/format.sh" --fix Slip.cpp
"$root/cmake/format.sh" Slip.cpp || { echo "--fix left the slip" >&2; exit 1; }
