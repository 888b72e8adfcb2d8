#!/usr/bin/env bash
# Builds the sanitizer configuration, runs every test, checks that every
# C++ file is laid out as .clang-format says, that includes point only down
# the layers, that every text id the code names is in the English table,
# and that no code outside the platform layer converts paths through the
# standard library's wide strings.
#   scripts/test.sh [--clang]
# --clang also builds the program and its libraries with Clang in
# build-clang/, so that code only GCC accepts shows up; it runs at low
# priority on four jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang=0
for arg in "$@"; do
  case "$arg" in
    --clang) clang=1 ;;
    *) echo "usage: $0 [--clang]" >&2; exit 2 ;;
  esac
done
"$root/scripts/setup.sh" test
# GUI tests wait on their display server part of the time, so one test more
# than the cores keeps them busy.
(cd "$root/build-test" && ctest --output-on-failure --parallel "$(($(nproc) + 1))")
"$root/scripts/check-format.sh"
"$root/scripts/check-layers.sh"
"$root/scripts/check-text-ids.sh"
"$root/scripts/check-path-conversions.sh" "$root/build-test"
if ((clang)); then
  "$root/scripts/setup.sh" clang
fi
