#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own or of a peer
# layer: the layers depend downwards only, so that each can be built and
# tested on what lies beneath it. Tests may include a peer layer to compare
# their output with it, never a layer above.
# Inside model/ the same holds for its two levels: the lower one (core,
# formula, geometry, text, render, document, picture, undo and
# tools/operation) includes nothing of the upper one (the rest of tools,
# connect, layout, chart, gantt, table, import, library, shapesheet) outside
# tests.
# The window code (app/) builds no undo step itself outside tests: it calls
# an edit of the model, which opens the operation bracket or makes the step.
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
      split("core formula geometry text render document picture undo", low, " ")
      for (i in low) lowerModel[low[i]] = 1
      found = 0
    }
    # The level of a folder under model/: the operation bracket lies in the
    # tools folder but belongs to the lower level.
    function modelLevel(parts) {
      if (parts[2] == "tools" && parts[3] == "operation") return "lower"
      return (parts[2] in lowerModel) ? "lower" : "upper"
    }
    {
      split($0, path, "/"); layer = path[1]
      target = $0; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
      file = $0; sub(/:.*/, "", file)
      if (layer == "model" && target == "model" && file !~ /\/tests?(ing)?\//) {
        header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
        split(header, to, "/")
        if (modelLevel(path) == "lower" && modelLevel(to) == "upper") {
          print $0 ": the lower model may not include " header > "/dev/stderr"
          found = 1
        }
        next
      }
      if (!(target in below) || target == layer || index(below[layer], " " target " ")) next
      if (file ~ /\/tests?(ing)?\// && peer[layer] == target) next
      print $0 ": " layer " may not include " target "/" > "/dev/stderr"
      found = 1
    }
    END { exit found }' || found=1
# git grep and grep fail when nothing matches, which is what this rule wants.
steps=$({ git grep -nE 'DGOpeAssist::|new [A-Za-z]*Action\(' -- 'app/*.cpp' 'app/*.h' || true; } |
  { grep -vE '^[^:]*/tests?(ing)?/' || true; })
if [ -n "$steps" ]; then
  sed 's/$/: the window code builds an undo step; call an edit of the model instead/' <<<"$steps" >&2
  found=1
fi
exit "${found:-0}"
