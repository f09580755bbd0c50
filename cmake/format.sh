#!/usr/bin/env bash
# Holds the C++ sources to the project's .clang-format, with the clang-format that packages.txt installs.
#
#   cmake/format.sh               names each place that differs as FILE:LINE, and fails if there is one
#   cmake/format.sh --fix         rewrites those places (this is ./check --format)
#   cmake/format.sh [--fix] FILE  only those files
#
# Without files it takes the sources that git knows, and those that it would add, from the checkout's root; outside git,
# those of the source folders.
set -euo pipefail

clang_format=clang-format-14
fix=0
if [[ ${1:-} == --fix ]]; then
    fix=1
    shift
fi
if ! command -v "$clang_format" >/dev/null; then
    echo "$clang_format is missing: ./check installs it, from packages.txt." >&2
    exit 2
fi

list_sources() {
    if (($#)); then
        printf '%s\0' "$@"
    else
        cd "$(dirname "$0")/.."
        local file
        if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
            find Classes devserver engine host mlib tests tools -name '*.cpp' -print0 -o -name '*.h' -print0
            return
        fi
        # A file that is deleted but not yet committed is still in git's list.
        git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | while IFS= read -r -d '' file; do
            [[ -f $file ]] && printf '%s\0' "$file"
        done
    fi
}

if ((fix)); then
    [[ $# -gt 0 ]] || cd "$(dirname "$0")/.."
    list_sources "$@" | xargs -0 -r -n 64 -P "$(nproc)" "$clang_format" -i
    exit
fi

# clang-format names where a change starts; one that starts at the end of a line is a slip in the next. Each batch
# writes its findings a line at a time, so that batches running side by side cannot cut into each other's lines.
export REPORT='/: warning: code should be clang-formatted/ {
    split($0, place, ":")
    getline text
    print place[1] ":" (place[3] > length(text) ? place[2] + 1 : place[2]) ": not laid out as .clang-format asks"
    fflush()
}'
[[ $# -gt 0 ]] || cd "$(dirname "$0")/.."
findings=$(list_sources "$@" |
    xargs -0 -r -n 64 -P "$(nproc)" sh -c '"$0" --dry-run "$@" 2>&1 | LC_ALL=C awk "$REPORT"' "$clang_format" | sort -u -t: -k1,1 -k2,2n)
if [[ -n $findings ]]; then
    printf '%s\n' "$findings"
    echo "Places not laid out as .clang-format asks: $(wc -l <<<"$findings"). ./check --format rewrites them." >&2
    exit 1
fi
