#!/usr/bin/env bash
# Keeps the ids of the language library in one header, model/core/TextIds.h,
# and fails when
# - the header names an id twice;
# - it names a text that the English table lacks (an undo step, dialog or
#   message would show "Unknow" or nothing); menus and cursors are no texts;
# - code elsewhere looks a text up by a bare number, or keeps a constant of
#   its own, named like a text (k...Text, ...Name, ...Title, ...), for an id
#   the header names: a second name for the same text.
# Ids below 100 are kinds, not texts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
header=model/core/TextIds.h
table=lang/en/strings.xml
failed=0

declare -A named
while read -r name id; do
  if [[ -n ${named[$id]:-} ]]; then
    echo "$header: $id is named both ${named[$id]} and $name" >&2
    failed=1
  fi
  named[$id]=$name
  if ((id >= 100)) && [[ $name != *Menu && $name != *Cursor ]] && ! grep -q "<String Id=\"$id\">" "$table"; then
    echo "$header: $name: no text $id in $table" >&2
    failed=1
  fi
done < <(sed -nE 's/^ *constexpr unsigned (k[A-Za-z0-9_]+) = ([0-9]+);.*/\1 \2/p' "$header")

sources=(app model interchange pdf base)
lookup='(LoadResString|FormatResString|StepNames::Load|GetLanguageText|PreUndoAction2?)\([[:space:]]*[0-9]'
while IFS= read -r hit; do
  echo "$hit: a text id as a bare number; name it in $header" >&2
  failed=1
done < <(grep -rnE --include='*.cpp' --include='*.h' --exclude-dir=tests "$lookup" "${sources[@]}" || true)

textlike='(Text|Texts|Name|NameID|StepName|Step|Title|Caption|Tip|Label|Message|Filter|Question|Prompt|Heading)'
while IFS= read -r hit; do
  id=${hit##* = }
  id=${id%;}
  ((id < 100)) && continue
  if [[ -n ${named[$id]:-} ]]; then
    echo "${hit%% = *}: a second name for $id; use TextIds' ${named[$id]}" >&2
    failed=1
  fi
done < <(grep -rnoE --include='*.cpp' --include='*.h' --exclude-dir=tests \
  "constexpr unsigned (int )?k[A-Za-z0-9]*$textlike = [0-9]+;" "${sources[@]}" | grep -v "^$header:" || true)
exit "$failed"
