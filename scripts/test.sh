#!/usr/bin/env bash
# Builds the sanitizer configuration and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
cd "$root/build-test"
ctest --output-on-failure --parallel "$(nproc)"
