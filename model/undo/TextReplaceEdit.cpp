/*
 * Wraps a replacement over one page in a single undoable step and leaves its execution to the
 * action manager.
 */
#include "model/undo/TextReplaceEdit.h"

#include "model/document/DGDocument.h"
#include "model/undo/ActionManager.h"
#include "model/undo/TextReplaceAction.h"

namespace TextReplaceEdit {

bool ReplaceAll(DGDocument& document, DGPage& page, const std::wstring& find, const std::wstring& replacement,
                const std::wstring& stepName) {
  if (find.empty()) return false;
  document.GetActionManager().DoAction(new TextReplaceAction(&page, find, replacement, stepName));
  // True means that the step was handed over, not that an occurrence was found.
  return true;
}

}  // namespace TextReplaceEdit
