#!/usr/bin/env bash
# Builds the release configuration and starts the program; every argument is
# a document file to open.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" release
exec "$root/build/bin/Quillo" "$@"
