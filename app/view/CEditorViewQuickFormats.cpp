// The quick formats of the selected shapes: the shadow moved by two pixels
// or switched on and off, no line, the line weights of the weight gallery,
// a solid fill and no fill. Each is one undo step that keeps the items'
// formats from before; without a selection they do nothing.
#include <array>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/StepNames.h"

namespace {

// Language-library names of the steps.
constexpr unsigned kLineStepName = 119;
constexpr unsigned kShadowStepName = 121;
constexpr unsigned kFillStepName = 62190;
// A shadow command changes one field of the shadow.
constexpr unsigned kShadowOffsetXCode = 17;
constexpr unsigned kShadowOffsetYCode = 18;
constexpr unsigned kShadowModeCode = 11;
constexpr unsigned kLinePaintCode = 110;
constexpr unsigned kLineWeightCode = 101;
constexpr unsigned kSolidFillCode = 251;
// How far a shadow command moves the shadow, in drawing pixels.
constexpr float kShadowStep = 2;
// The weight gallery's items, in points.
constexpr std::array<float, 9> kLineWeights = {0.25f, 0.75f, 1, 1.5f, 2, 3, 4, 5, 6};

}  // namespace

void CEditorView::BindQuickFormatCommands() {
  using namespace CommandIds;
  Bind(wxEVT_MENU, &CEditorView::OnShadowCommand, this, kShadowUp, kShadowDown);
  Bind(wxEVT_MENU, &CEditorView::OnFillCommand, this, kSolidFill, kNoFill);
  Bind(wxEVT_MENU, &CEditorView::OnNoLine, this, kNoLine);
  Bind(wxEVT_MENU, &CEditorView::OnLineWeight, this, kLineWeightGallery);
  for (const auto& [first, last] :
       {std::pair{kShadowUp, kShadowDown}, std::pair{kSolidFill, kNoFill}, std::pair{kNoLine, kNoLine}})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, first, last);
}

void CEditorView::ApplyQuickFormat(const ShapeFormat& format, unsigned code, unsigned stepName) {
  DGItem* item = GetActiveObj();
  if (!item || !m_pEditorDoc) return;
  std::vector<DGItem*> items;
  item->GetObjectVector(items);
  Gdiplus::RectF dirty = PaintedOutline(items);
  FileStep(new ShapeFormatAction(items, format, code, StepNames::Load(stepName)));
  for (DGItem* each : items) each->SetFormat(format, code);
  Gdiplus::RectF::Union(dirty, dirty, PaintedOutline(items));
  ViewInvalidateShapes(dirty, true, true, false);
}

void CEditorView::OnShadowCommand(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  if (!item) return;
  ShapeFormat format = item->GetFormat();
  EffectFormat& shadow = format.m_effect;
  unsigned code = kShadowModeCode;
  switch (event.GetId()) {
    case CommandIds::kShadowUp:
      shadow.OffsetY -= kShadowStep;
      code = kShadowOffsetYCode;
      break;
    case CommandIds::kShadowLeft:
      shadow.OffsetX -= kShadowStep;
      code = kShadowOffsetXCode;
      break;
    case CommandIds::kShadowRight:
      shadow.OffsetX += kShadowStep;
      code = kShadowOffsetXCode;
      break;
    case CommandIds::kShadowDown:
      shadow.OffsetY += kShadowStep;
      code = kShadowOffsetYCode;
      break;
    default:
      shadow.SetMode(shadow.GetMode() == Shadow::kNone ? Shadow::kOuter : Shadow::kNone);
      break;
  }
  ApplyQuickFormat(format, code, kShadowStepName);
}

void CEditorView::OnFillCommand(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  ShapeFormat format = item->GetFormat();
  if (event.GetId() == CommandIds::kSolidFill) return ApplyQuickFormat(format, kSolidFillCode, kFillStepName);
  format.m_fill.SetNone();
  ApplyQuickFormat(format, FormatCodes::kFill, kFillStepName);
}

void CEditorView::OnNoLine(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  ShapeFormat format = item->GetFormat();
  format.m_line.m_paint.SetNone();
  ApplyQuickFormat(format, kLinePaintCode, kLineStepName);
}

void CEditorView::OnLineWeight(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  const int chosen = event.GetInt();
  if (!item || chosen < 0 || chosen >= static_cast<int>(kLineWeights.size())) return;
  ShapeFormat format = item->GetFormat();
  format.m_line.m_weight = kLineWeights[static_cast<size_t>(chosen)];
  ApplyQuickFormat(format, kLineWeightCode, kLineStepName);
}
