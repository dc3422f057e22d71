#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the repository differs from .clang-format.
# The formatter's version is pinned: another version formats some constructs differently.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
if ! report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format-14 --dry-run --Werror 2>&1); then
    files=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/  \1/p' <<<"$report" | sort -u)
    if [ -n "$files" ]; then
        printf 'Not formatted as .clang-format says (clang-format-14 -i FILE):\n%s\n' "$files" >&2
    else
        printf '%s\n' "$report" >&2
    fi
    exit 1
fi
