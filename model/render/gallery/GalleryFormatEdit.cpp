/*
 * Turns a chosen gallery entry into a change of the document. Each function first files an undo
 * action with the action manager and then calls the setters on the active item or page. The action
 * is built while the old values are still in place; with the order reversed it would be given an
 * item or page that has already changed.
 */
#include "model/render/gallery/GalleryFormatEdit.h"

#include <vector>

#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/undo/ActionManager.h"
#include "model/undo/PageChangeAction.h"
#include "model/undo/QuickFormatAction.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/StepNames.h"

namespace {

// The text fields a quick style sets.
constexpr unsigned kQuickStyleTextMask = 0xFFFFFF04;

std::vector<DGItem*> ItemsOf(DGItem& active) {
  std::vector<DGItem*> items;
  active.GetObjectVector(items);
  return items;
}

// A code that is neither line nor fill counts as a shadow. ApplyPart picks its setter by the same
// tests in the same order, so a new kind of code has to be added to both.
unsigned StepNameOf(unsigned code) {
  if (FormatCodes::IsLineCode(code)) return TextIds::Steps::kLine;
  if (FormatCodes::IsFillCode(code)) return TextIds::Steps::kQuickFill;
  return TextIds::Steps::kShadow;
}

}  // namespace

namespace GalleryFormatEdit {

void ApplyPart(ActionManager& steps, DGItem& active, const ShapeFormat& format, unsigned code) {
  steps.FileNewStep(new ShapeFormatAction(ItemsOf(active), format, code, StepNames::Load(StepNameOf(code))));
  if (FormatCodes::IsLineCode(code))
    active.SetLineFormat(format.m_line, code);
  else if (FormatCodes::IsFillCode(code))
    active.SetFillFormat(format.m_fill, code);
  else
    active.SetEffectFormat(format.m_effect, code);
}

void ApplyQuickStyle(ActionManager& steps, DGItem& active, const ShapeFormat& format, const TextFormat& text) {
  steps.FileNewStep(new QuickFormatAction(ItemsOf(active), format, text, FormatCodes::kWhole,
                                          StepNames::Load(TextIds::Steps::kApplyFormat)));
  active.SetFormat(format, FormatCodes::kWhole);
  active.SetTextFormat(text, kQuickStyleTextMask, false);
}

void ApplyPageColor(DGDocument& document, DGPage& page, unsigned color) {
  document.GetActionManager().FileNewStep(
      new PageChangeAction(&document, &page, StepNames::Load(TextIds::Steps::kPageSetup)));
  page.SetPageBackColor(color);
  // Runs after the colour is stored, because the grid's tile follows the background colour.
  page.CalGridRealPixelSpace();
}

}  // namespace GalleryFormatEdit
