// The quick formats of the selected shapes: the shadow moved by two pixels
// or switched on and off, no line, the line weights of the weight gallery,
// a solid fill and no fill; the colour buttons and the galleries of fill,
// line, dash, arrows and shadow. Each is one undo step that keeps the
// items' formats from before; without a selection, or with no gallery item
// chosen, they do nothing.
#include <memory>
#include <optional>
#include <vector>

#include <wx/colordlg.h>
#include <wx/filedlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFillPaints.h"
#include "app/view/GalleryFormats.h"
#include "app/view/events/QuickStyleLineEvent.h"
#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/ThemeColor.h"
#include "model/tools/ShapeFormatEdit.h"
#include "model/undo/StepNames.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// A shadow command changes one field of the shadow.
constexpr unsigned kShadowOffsetXCode = 17;
constexpr unsigned kShadowOffsetYCode = 18;
constexpr unsigned kShadowModeCode = 11;
constexpr unsigned kLinePaintCode = 110;
constexpr unsigned kLineWeightCode = 101;
constexpr unsigned kSolidFillCode = 251;
constexpr unsigned kShadowColorCode = 12;
// The help page of the shadow commands.
constexpr const char* kShadowHelpTopic = "shadow.htm";
// How far a shadow command moves the shadow, in drawing pixels.
constexpr float kShadowStep = 2;

// A solid paint keeps its opacity when it takes another colour; any other
// paint becomes opaque.
DGColor WithKeptOpacity(DGColor color, const Paint& replaced) {
  color.SetAlpha(replaced.GetType() == Paint::ePaintSolid ? replaced.GetColorAt(0).GetAlpha() : 255);
  return color;
}

}  // namespace

void CEditorView::BindQuickFormatCommands() {
  using namespace CommandIds;
  Bind(wxEVT_MENU, &CEditorView::OnShadowCommand, this, kShadowUp, kShadowDown);
  Bind(wxEVT_MENU, &CEditorView::OnFillCommand, this, kSolidFill, kNoFill);
  Bind(wxEVT_MENU, &CEditorView::OnNoLine, this, kNoLine);
  Bind(wxEVT_MENU, &CEditorView::OnLineWeight, this, kLineWeightGallery);
  for (const int id :
       {kFillColorButton, kFillGradientGallery, kTextureGallery, kHatchGallery, kFillColorDialog, kTextureFile})
    Bind(wxEVT_MENU, &CEditorView::OnFillGallery, this, id);
  for (const int id : {kLineColorButton, kLineGradientGallery, kLineColorDialog})
    Bind(wxEVT_MENU, &CEditorView::OnLineGallery, this, id);
  Bind(wxEVT_MENU, &CEditorView::OnLineDash, this, kLineDashGallery);
  Bind(wxEVT_MENU, &CEditorView::OnLineArrows, this, kArrowGallery);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateLineArrows, this, kArrowGallery);
  Bind(wxEVT_MENU, &CEditorView::OnShadowGallery, this, kPresetShadowGallery, kShadowColorDialog);
  // "No line" stays enabled without a selection: it then takes the line
  // from the quick styles.
  for (const auto& [first, last] : {std::pair{kShadowUp, kShadowColorDialog}, std::pair{kFillColorButton, kNoFill},
                                    std::pair{kLineColorButton, kNoLine - 1}})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, first, last);
}

void CEditorView::ApplyQuickFormat(const ShapeFormat& format, unsigned code, unsigned stepName) {
  DGItem* item = GetActiveObj();
  if (!item || !m_pEditorDoc) return;
  ViewInvalidateShapes(
      ShapeFormatEdit::ApplyToSelection(m_pEditorDoc->GetActionManager(), *item, format, code, stepName), true, true,
      false);
}

void CEditorView::OnShadowCommand(wxCommandEvent& event) {
  ShowHelpTopic(kShadowHelpTopic);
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
  ApplyQuickFormat(format, code, TextIds::Steps::kShadow);
}

void CEditorView::OnFillCommand(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  ShapeFormat format = item->GetFormat();
  if (event.GetId() == CommandIds::kSolidFill)
    return ApplyQuickFormat(format, kSolidFillCode, TextIds::Steps::kQuickFill);
  format.m_fill.SetNone();
  ApplyQuickFormat(format, FormatCodes::kFill, TextIds::Steps::kQuickFill);
}

// With nothing selected the line goes from the quick styles, for the
// document; the shapes keep theirs.
void CEditorView::OnNoLine(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item && m_pEditorDoc) {
    wxCommandEvent noLine(EVT_NO_QUICK_STYLE_LINE, GetId());
    TellTopLevelWindow(noLine);
    return;
  }
  if (!item || ActiveClipFrame()) return;
  ShapeFormat format = item->GetFormat();
  format.m_line.m_paint.SetNone();
  ApplyQuickFormat(format, kLinePaintCode, TextIds::Steps::kLine);
}

void CEditorView::OnLineWeight(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  const int chosen = event.GetInt();
  if (!item || chosen < 0 || chosen >= static_cast<int>(kGalleryLineWeights.size())) return;
  ShapeFormat format = item->GetFormat();
  format.m_line.m_weight = kGalleryLineWeights[static_cast<size_t>(chosen)];
  ApplyQuickFormat(format, kLineWeightCode, TextIds::Steps::kLine);
}

// The colour picked, opaque; from a palette of theme colours it becomes
// the theme's cell it matches, so that it follows later theme changes.
DGColor CEditorView::PickedColor(long colorRef, bool themePalette) const {
  DGColor picked;
  picked.FromColorRef(static_cast<unsigned long>(colorRef));
  picked.SetAlpha(255);
  if (themePalette) m_pEditorDoc->GetTheme().GetThemeColor().UpdateColorTint(picked, picked.ToColor());
  return picked;
}

// The colour dialog opened on the colour; what it gives as 0x00BBGGRR, none
// when cancelled.
std::optional<long> CEditorView::AskColor(const DGColor& start) {
  wxColourData data;
  data.SetColour(wxColour(start.GetR(), start.GetG(), start.GetB()));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return static_cast<long>(dialog.GetColourData().GetColour().GetRGB());
}

// A gallery item or button colour below 0 stands for none; the dialogs
// take no item.
void CEditorView::OnFillGallery(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  const int chosen = event.GetInt();
  if (!item || !m_pEditorDoc) return;
  ShapeFormat format = item->GetFormat();
  Paint& fill = format.m_fill;
  switch (event.GetId()) {
    case CommandIds::kFillColorButton:
      if (chosen >= 0) ApplyFillColor(WithKeptOpacity(PickedColor(chosen, true), fill));
      return;
    case CommandIds::kFillColorDialog:
      if (ActiveClipFrame()) return;
      if (const auto asked = AskColor(fill.GetColorAt(0)))
        ApplyFillColor(WithKeptOpacity(PickedColor(*asked, false), fill));
      return;
    case CommandIds::kFillGradientGallery:
      if (chosen >= 0) ApplyGalleryFillGradient(*this, chosen, false);
      return;
    case CommandIds::kTextureGallery:
      if (chosen >= 0) ApplyGalleryTexture(*this, chosen, false);
      return;
    case CommandIds::kHatchGallery:
      if (chosen >= 0) ApplyGalleryHatch(*this, chosen, false);
      return;
    default:
      if (!AskTexture(fill)) return;
      ApplyQuickFormat(format, FormatCodes::kFill, TextIds::Steps::kQuickFill);
      return;
  }
}

// A picture file the user picks as the fill's texture; false when cancelled
// or, told to the user, when the file is no picture.
bool CEditorView::AskTexture(Paint& fill) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(TextIds::Shell::kPictureFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return false;
  const std::unique_ptr<Gdiplus::Bitmap> picture = LoadPictureOrTell(dialog.GetPath().ToStdWstring());
  if (!picture) return false;
  fill.SetTexture(L"", kOpaqueTexture, kNoTextureIndex);
  fill.SetTextureBitmap(picture.get());
  return true;
}

void CEditorView::ApplyFillColor(const DGColor& color) {
  DGItem* item = GetActiveObj();
  if (!item || !m_pEditorDoc) return;
  ViewInvalidateShapes(ShapeFormatEdit::ApplyFillColor(m_pEditorDoc->GetActionManager(), *item, color), true, true,
                       false);
}

void CEditorView::ApplyLineColor(const DGColor& color) {
  DGItem* item = GetActiveObj();
  if (!item || !m_pEditorDoc) return;
  ViewInvalidateShapes(ShapeFormatEdit::ApplyLineColor(m_pEditorDoc->GetActionManager(), *item, color), true, true,
                       false);
}

void CEditorView::OnLineGallery(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  const int chosen = event.GetInt();
  if (!item || !m_pEditorDoc) return;
  ShapeFormat format = item->GetFormat();
  Paint& paint = format.m_line.m_paint;
  if (event.GetId() == CommandIds::kLineColorButton) {
    if (chosen >= 0) ApplyLineColor(WithKeptOpacity(PickedColor(chosen, true), paint));
    return;
  }
  if (event.GetId() == CommandIds::kLineColorDialog) {
    const auto asked = ActiveClipFrame() ? std::nullopt : AskColor(paint.GetColorAt(0));
    if (asked) ApplyLineColor(WithKeptOpacity(PickedColor(*asked, false), paint));
    return;
  }
  if (chosen >= 0) ApplyGalleryLineGradient(*this, chosen, false);
}

// The galleries' hover and their click take the same course.
void CEditorView::OnLineDash(wxCommandEvent& event) {
  if (event.GetInt() >= 0) ApplyGalleryLineDash(*this, event.GetInt(), false);
}

void CEditorView::OnLineArrows(wxCommandEvent& event) {
  if (event.GetInt() >= 0) ApplyGalleryArrows(*this, event.GetInt(), false);
}

// Arrows belong to shapes with geometry, tables and selections of several;
// without a selection the gallery stays open to browse.
void CEditorView::OnUpdateLineArrows(wxUpdateUIEvent& event) {
  const DGItem* item = GetActiveObj();
  event.Enable(!item || (item->GetObjectType() & eObjShapeBit) != 0 || item->ObjToMultiSel() || item->ObjToTable());
}

void CEditorView::OnShadowGallery(wxCommandEvent& event) {
  const int chosen = event.GetInt();
  if (event.GetId() == CommandIds::kPresetShadowGallery) {
    if (chosen >= 0) ApplyGalleryPresetShadow(*this, chosen, false);
    return;
  }
  DGItem* item = GetActiveObj();
  if (!item || !m_pEditorDoc) return;
  ShapeFormat format = item->GetFormat();
  EffectFormat& shadow = format.m_effect;
  const auto asked =
      event.GetId() == CommandIds::kShadowColorButton ? std::optional<long>(chosen) : AskColor(DGColor(0xFF, 0, 0, 0));
  if (!asked || *asked < 0) return;
  DGColor picked = PickedColor(*asked, true);
  picked.SetAlpha(shadow.GetColor().GetAlpha());
  shadow.SetColor(picked);
  ApplyQuickFormat(format, kShadowColorCode, TextIds::Steps::kShadow);
}
