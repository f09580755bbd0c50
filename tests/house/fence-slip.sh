#!/usr/bin/env bash
# The build's own fences: with the include directories that the build gives it, a room compiles an include of what
# it may see and fails, naming the file and line, on one of what it may not.
#
#   fence-slip.sh COMPILER ROOM_INCLUDE_DIRECTORIES SEEN REFUSED [ROOM_INCLUDE_DIRECTORIES SEEN REFUSED]...
set -euo pipefail
compiler=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

while (($#)); do
    IFS=';' read -ra directories <<<"$1"
    seen=$2 refused=$3
    shift 3
    flags=(-std=c++20 -fsyntax-only "${directories[@]/#/-I}")

    printf '#include "%s"\n' "$seen" >"$folder/Slip.cpp"
    "$compiler" "${flags[@]}" "$folder/Slip.cpp" || { echo "$seen was refused" >&2; exit 1; }

    printf '#include "%s"\n#include "%s"\n' "$seen" "$refused" >"$folder/Slip.cpp"
    status=0
    found=$("$compiler" "${flags[@]}" "$folder/Slip.cpp" 2>&1) || status=$?
    echo "$found"
    ((status != 0)) || { echo "$refused was compiled" >&2; exit 1; }
    grep -qF "Slip.cpp:2:10: fatal error: $refused: No such file" <<<"$found" ||
        { echo "the include of $refused was not named with its line" >&2; exit 1; }
done
