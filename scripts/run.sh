#!/usr/bin/env bash
# Builds the release configuration and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" release
program="$root/build/bin/Quillo"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "The program itself is not built yet. Built so far, in $root/build/bin:"
ls "$root/build/bin" | grep -v -E '^(config|Config)$' | sed 's/^/  /'
echo "Run the tests with: scripts/test.sh"
