// The quick styles of the document's theme on the selected shapes: the
// gallery's item, or the item whose menu was opened, gives the shapes its
// shape format and its text format together as one undo step. The menus of
// the galleries' items also make a quick style the document's default for
// new shapes and a theme the default of new documents.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"
#include "model/render/Theme.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/undo/DocConfigAction.h"
#include "model/undo/QuickFormatAction.h"
#include "model/undo/StepNames.h"

namespace {

// Language-library names of the steps.
constexpr unsigned kQuickStyleStepName = 123;
constexpr unsigned kDefaultQuickStyleStepName = 62450;
// Every part of the text format, the text block measured again: what the
// step writes again on redo.
constexpr unsigned kQuickTextFormat = 0xFFFFFF0C;

}  // namespace

void CEditorView::BindQuickStyleCommands() {
  for (const int id : {CommandIds::kQuickStyleGallery, CommandIds::kApplyQuickStyle})
    Bind(wxEVT_MENU, &CEditorView::OnQuickStyle, this, id);
  Bind(wxEVT_MENU, &CEditorView::OnSetDefaultQuickStyle, this, CommandIds::kSetDefaultQuickStyle);
  Bind(wxEVT_MENU, &CEditorView::OnSetDefaultTheme, this, CommandIds::kSetDefaultTheme);
}

void CEditorView::OnQuickStyle(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  const int style = event.GetInt();
  if (!item || !m_pEditorDoc || ActiveClipFrame() || style < 0 || style >= gallery::kQuickStyleCells) return;
  const Theme& theme = m_pEditorDoc->GetTheme();
  ShapeFormat shape;
  theme.GetQuickShapeFormat(shape, style);
  TextFormat text;
  theme.GetQuickTextFormat(text, style);
  std::vector<DGItem*> items;
  item->GetObjectVector(items);
  Gdiplus::RectF dirty = PaintedOutline(items);
  FileStep(new QuickFormatAction(items, shape, text, FormatCodes::kWhole, StepNames::Load(kQuickStyleStepName)));
  for (DGItem* each : items) {
    each->SetFormat(shape, FormatCodes::kWhole);
    each->SetTextFormat(text, kQuickTextFormat, false);
  }
  Gdiplus::RectF::Union(dirty, dirty, PaintedOutline(items));
  ViewInvalidateShapes(dirty, true, true, false);
}

// The default is part of the document's settings, so it is undone with them.
void CEditorView::OnSetDefaultQuickStyle(wxCommandEvent& event) {
  const int style = event.GetInt();
  if (!m_pEditorDoc || style < 0 || style >= gallery::kQuickStyleCells) return;
  FileStep(new DocConfigAction(m_pEditorDoc, StepNames::Load(kDefaultQuickStyleStepName),
                               DocConfigAction::eDocConfigSettingsOnly));
  m_pEditorDoc->GetDocConfig().DefaultQuickFmt = style;
}

// Item 0 of the theme gallery is the document's own theme, item i the theme
// list's position i - 1.
void CEditorView::OnSetDefaultTheme(wxCommandEvent& event) {
  const int position = event.GetInt() - 1;
  if (position >= 0) GetGlobalConfig().DefaultTheme = position;
}
