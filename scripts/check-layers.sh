#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own or of a peer
# layer: the layers depend downwards only, so that each can be built and
# tested on what lies beneath it. Tests may include a peer layer to compare
# their output with it, never a layer above.
#   scripts/check-layers.sh [ROOT]   (ROOT defaults to this checkout)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
layers=(platform archive base model interchange pdf thumbnail app)
# git grep fails when nothing matches at all, which is no fault here.
{ git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z]+/' -- "${layers[@]/%//*.h}" "${layers[@]/%//*.cpp}" || true; } |
  awk '
    BEGIN {
      # What each top folder may include besides itself; peers only in tests.
      below["archive"] = " platform "
      below["base"] = " platform "
      below["model"] = " platform archive base "
      below["interchange"] = " platform archive base model "
      below["pdf"] = " platform archive base model "
      below["thumbnail"] = " platform archive "
      below["app"] = " platform archive base model interchange pdf "
      below["platform"] = " "
      peer["archive"] = "base"; peer["base"] = "archive"
      peer["interchange"] = "pdf"; peer["pdf"] = "interchange"
      found = 0
    }
    {
      split($0, path, "/"); layer = path[1]
      target = $0; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
      if (!(target in below) || target == layer || index(below[layer], " " target " ")) next
      file = $0; sub(/:.*/, "", file)
      if (file ~ /\/tests?(ing)?\// && peer[layer] == target) next
      print $0 ": " layer " may not include " target "/" > "/dev/stderr"
      found = 1
    }
    END { exit found }'
