#!/usr/bin/env bash
# Fails when a tracked C++ file is not laid out as `.clang-format` says, or
# when a line of Markdown prose is longer than 100 characters (table rows
# excepted, since a row cannot be wrapped). `git clang-format` lays out the
# lines of a change before it is committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run -Werror
git ls-files -z '*.md' | xargs -0 awk '
  /^\|/ { next }
  length($0) > 100 { print FILENAME ":" FNR ": a Markdown line longer than 100 characters" > "/dev/stderr"; long = 1 }
  END { exit long }'
