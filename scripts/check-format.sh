#!/usr/bin/env bash
# Fails when a tracked C++ file is not laid out as `.clang-format` says.
# `git clang-format` lays out the lines of a change before it is committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run -Werror
