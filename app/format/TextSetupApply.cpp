#include "app/format/TextSetupApply.h"

#include <string>

#include "app/format/FormatTargets.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/render/ThemeText.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/TextFormatAction.h"

namespace {

void FileTextSetupStep(DGView& view, Action* step) {
  ActionManager& steps = view.GetDocument()->GetActionManager();
  steps.EmptyRedoStack();
  steps.AddUndoAction(step);
}

void ApplyToTextBlock(TextSetupState& sheet, DGText& text, const std::wstring& name) {
  DGView& view = *sheet.GetView();
  const unsigned mask = sheet.GetMask();
  FileTextSetupStep(view, new TextFormatAction(&text, sheet.Working(), mask, name, false));
  Gdiplus::RectF area = text.GetOutline();
  text.SetTextFormat(sheet.Working(), mask | DGText::kChangeOutline);
  Gdiplus::RectF::Union(area, area, text.GetOutline());
  view.ViewInvalidateShapes(area, true, true, false);
}

void ApplyToItem(TextSetupState& sheet, DGItem& item, const std::wstring& name) {
  DGView& view = *sheet.GetView();
  const unsigned mask = sheet.GetMask();
  FormatTargets targets = FindFormatTargets(item);
  FileTextSetupStep(view, new TextFormatAction(targets.items, sheet.Working(), mask, name, false));
  for (DGItem* target : targets.items) {
    target->SetTextFormat(sheet.Working(), mask | DGText::kChangeOutline, false);
    Gdiplus::RectF::Union(targets.area, targets.area, target->GetOutline2(kFormatTargetOutline));
  }
  view.ViewInvalidateShapes(targets.area, true, true, false);
}

}  // namespace

namespace TextSetupApply {

bool ApplyTextSetup(TextSetupState& sheet) {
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
  if (DGText* text = sheet.GetText(); text && text->IsEditing()) {
    view->AddEditFormatAction(text->GetParent(), name);
    text->SetTextFormat(sheet.Working(), mask);
  } else if (DGTableCell* cell = sheet.GetEditingCell()) {
    view->AddEditFormatAction(sheet.GetItem(), name);
    cell->SetCellTextFormat(sheet.Working(), mask);
  } else if (text) {
    ApplyToTextBlock(sheet, *text, name);
  } else if (DGItem* item = sheet.GetItem()) {
    ApplyToItem(sheet, *item, name);
  }
  sheet.ClearMask();
  return true;
}

}  // namespace TextSetupApply
