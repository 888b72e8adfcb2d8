#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small repositories of one file each and
# checks which includes it refuses.
#   scripts/tests/check-layers-test.sh
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A repository holding one file at the given path with the given line.
repository() {
  local file=$1 line=$2 tree="$work/$RANDOM$RANDOM"
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$line" >"$tree/$file"
  git -C "$tree" init -q
  git -C "$tree" add .
  echo "$tree"
}

cases=0
failures=0
expect() {
  local verdict=$1 file=$2 line=$3 actual
  cases=$((cases + 1))
  if "$check" "$(repository "$file" "$line")" 2>/dev/null; then actual=passes; else actual=fails; fi
  if [ "$actual" != "$verdict" ]; then
    echo "FAILED: expected the check to say '$verdict' for $file holding: $line"
    failures=$((failures + 1))
  fi
}

expect passes app/view/A.cpp '#include "model/core/DGItem.h"'
expect passes model/core/A.cpp '#include "base/DGException.h"'
expect passes model/core/A.cpp '#include "model/undo/Action.h"'
expect passes model/core/A.cpp '#include <wx/wx.h>'
expect passes interchange/office/tests/ATest.cpp '#include "pdf/Folioprint.h"'
expect fails model/core/A.cpp '#include "app/view/CEditorView.h"'
expect fails model/core/A.h '#include "interchange/svg/SvgExport.h"'
expect fails platform/core/A.cpp '#include "base/DGException.h"'
expect fails base/A.cpp '#include "archive/ZipWriter.h"'
expect fails interchange/office/A.cpp '#include "pdf/Folioprint.h"'
expect fails interchange/office/tests/ATest.cpp '#include "app/view/CEditorView.h"'
expect fails thumbnail/A.cpp '#include "model/core/DGItem.h"'
expect fails model/tests/ATest.cpp '  #  include "app/shell/CEditorApp.h"'
# Inside the model: the lower level includes nothing of the upper one.
expect passes model/tools/A.cpp '#include "model/core/DGItem.h"'
expect passes model/core/A.cpp '#include "model/tools/operation/DGOpeAssist.h"'
expect passes model/core/tests/ATest.cpp '#include "model/table/DGTable.h"'
expect passes model/chart/A.cpp '#include "model/gantt/DGGantt.h"'
expect fails model/core/A.cpp '#include "model/tools/DGTool.h"'
expect fails model/undo/A.h '#include "model/table/DGTable.h"'
expect fails model/tools/operation/A.cpp '#include "model/layout/mmManager.h"'
expect fails model/document/page/A.cpp '#include "model/connect/DGConnectLine.h"'
# The window code files no undo step of its own outside tests.
expect passes app/view/A.cpp '  EditOfTheModel(*item);'
expect passes app/view/tests/ATest.cpp '  DGOpeAssist::ClearUndoAction();'
expect passes app/testing/A.cpp '  steps.DoAction(new ThemeAction(page, L""));'
expect passes model/tools/A.cpp '  DGOpeAssist::AddAction(&item, 72, {});'
expect fails app/view/A.cpp '  DGOpeAssist::AddAction(item, 72, L"");'
expect fails app/format/A.h '  steps.AddUndoAction(new TextFormatAction(&text, format, 1, name, false));'
expect fails app/view/A.cpp 'FileStep(new PageChangeAction(m_pEditorDoc, page, name));'

echo "$((cases - failures)) passed, $failures failed"
((failures == 0))
