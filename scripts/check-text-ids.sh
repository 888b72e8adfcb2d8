#!/usr/bin/env bash
# Fails when the code names a text of the language library that the English
# table lacks: an undo step, dialog or message would show "Unknow" or
# nothing. It reads the constants that hold such ids by their naming rule
# (`constexpr unsigned k...Name = N`, also `...StepName` and `...NameID`);
# ids below 100 are kinds, not texts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
table=lang/en/strings.xml
missing=0
while IFS= read -r hit; do
  id=${hit##* = }
  ((id < 100)) && continue
  if ! grep -q "<String Id=\"$id\">" "$table"; then
    echo "$hit: no text $id in $table" >&2
    missing=1
  fi
done < <(grep -rnoE --include='*.cpp' --include='*.h' \
  'constexpr unsigned (int )?k[A-Za-z0-9]*(Name|NameID|StepName) = [0-9]+' app model interchange pdf base)
exit "$missing"
