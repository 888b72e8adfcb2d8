/*
 * Sends the sheet's working format to whichever target its state holds, testing the targets in a
 * fixed order. The caller's format and a font set need no view and return early; the other targets
 * need a view with a document, for its undo steps and repainting.
 */
#include "app/format/TextSetupApply.h"

#include <string>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/render/ThemeText.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "model/tools/TextFormatEdit.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"

namespace TextSetupApply {

bool ApplyTextSetup(TextSetupState& sheet) {
  // The whole working format is assigned here, without consulting the change mask.
  if (TextFormat* external = sheet.GetExternal()) {
    external->Assign(sheet.Working());
    return true;
  }
  if (ThemeText* fontSet = sheet.GetFontSet()) {
    fontSet->SetTextFormat(sheet.Working());
    fontSet->SetName(sheet.Working().GetFaceName());
    if (sheet.GetDefineFontSet()) sheet.GetDefineFontSet()(*fontSet);
    return true;
  }
  DGView* view = sheet.GetView();
  if (!view || !view->GetDocument()) return false;
  const std::wstring name = StepNames::Load(TextIds::Steps::kTextFormat);
  const unsigned mask = sheet.GetMask();
  if (mask == 0) return true;
  ActionManager& steps = view->GetDocument()->GetActionManager();
  // A text block that is not being edited falls past this test to the block branch below.
  if (DGText* text = sheet.GetText(); text && text->IsEditing()) {
    view->AddEditFormatAction(text->GetParent(), name);
    text->SetTextFormat(sheet.Working(), mask);
  } else if (DGTableCell* cell = sheet.GetEditingCell()) {
    view->AddEditFormatAction(sheet.GetItem(), name);
    cell->SetCellTextFormat(sheet.Working(), mask);
  } else if (text) {
    view->ViewInvalidateShapes(TextFormatEdit::ApplyToBlock(steps, *text, sheet.Working(), mask, name, false), true,
                               true, false);
  } else if (DGItem* item = sheet.GetItem()) {
    view->ViewInvalidateShapes(
        TextFormatEdit::ApplyToTargets(steps, FindFormatTargets(*item), sheet.Working(), mask, name, false), true, true,
        false);
  }
  // With the mask empty, applying again without a new edit stops at the zero test above and files
  // no second step.
  sheet.ClearMask();
  return true;
}

}  // namespace TextSetupApply
