#include "app/view/GalleryFormats.h"

#include <functional>
#include <vector>

#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/Theme.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/undo/ActionManager.h"
#include "model/undo/PageChangeAction.h"
#include "model/undo/QuickFormatAction.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/StepNames.h"

namespace {

// Language-library names of the steps.
constexpr unsigned kLineChangeName = 119;
constexpr unsigned kQuickStyleName = 123;
constexpr unsigned kPageChangeName = 2131;
// The marks of the items the drawing shows with the preview: their shape
// format, and with a quick style their texts too.
constexpr unsigned kMarkShape = 0x40;
constexpr unsigned kMarkShapeAndText = 0xC0;
// Format change codes: what a step records and what a setter copies.
constexpr unsigned kWholeFormat = 6;
constexpr unsigned kLineWeight = 101;
constexpr unsigned kLineColor = 111;
constexpr unsigned kFillColor = 201;
// The text fields a quick style sets.
constexpr unsigned kQuickStyleTextMask = 0xFFFFFF04;

// One gallery's way with the selection.
struct GalleryFormat {
  unsigned mode;
  unsigned marks;
  // Writes the entry into the view's previewed formats.
  std::function<void(DGItem& active)> preview;
  // Files the step for the items and gives them the previewed formats.
  std::function<void(DGItem& active, const std::vector<DGItem*>& items)> apply;
  // How far the line drawn beyond the outline reaches.
  float margin = 0;
};

void FileStep(CEditorView& view, Action* step) {
  ActionManager& actions = view.GetEditorDoc()->GetActionManager();
  actions.EmptyRedoStack();
  actions.AddUndoAction(step);
}

void Repaint(CEditorView& view, Gdiplus::RectF area, float margin) {
  area.Inflate(margin, margin);
  view.ViewInvalidateShapes(area, true, true, false);
}

// The common course: previewing marks the selection, ending unmarks it,
// applying files one step; the selection's outline is repainted.
void Run(CEditorView& view, bool end, bool preview, const GalleryFormat& gallery) {
  DGItem* active = view.GetActiveObj();
  if (!view.GetEditorDoc() || !view.GetActivePage() || !active) return;
  const Gdiplus::RectF area = active->GetOutline2(DGItem::kOutlinePainted);
  if (end) {
    view.ClearPreFormat();
    active->RemoveSelFlag(gallery.marks, true);
  } else {
    gallery.preview(*active);
    if (preview) {
      view.SetPreFormat(gallery.mode);
      active->AddSelFlag(gallery.marks, true);
    } else {
      std::vector<DGItem*> items;
      active->GetObjectVector(items);
      gallery.apply(*active, items);
      active->RemoveSelFlag(gallery.marks, true);
    }
  }
  Repaint(view, area, gallery.margin);
}

// The opaque colour of a COLORREF, as a reference to the theme's colour it
// matches when it comes from a theme palette, with the alpha of a solid
// paint it replaces.
DGColor PickedColor(long colorRef, const CEditorView& view, const Paint& current, bool themePalette) {
  DGColor picked;
  picked.FromColorRef(static_cast<unsigned long>(colorRef));
  if (themePalette) view.GetEditorDoc()->GetTheme().GetThemeColor().UpdateColorTint(picked, picked.ToColor());
  picked.SetAlpha(current.GetType() == Paint::ePaintSolid ? current.GetColorAt(0).ToColor().GetA() : 255);
  return picked;
}

// A line of no paint shows the previewed weight as solid black.
void MakeLineVisible(LineFormat& line) {
  if (line.m_paint.GetType() == Paint::ePaintNone) line.m_paint.SetSolidColorForce(DGColor(255, 0, 0, 0));
}

}  // namespace

void ApplyGalleryFillColor(long colorRef, CEditorView& view, bool preview, bool themePalette) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  Run(view, colorRef == kEndColorPreview, preview,
      {kPreviewFillColor, kMarkShape,
       [&](DGItem& active) {
         previewed.m_fill.SetSolidColorForce(PickedColor(colorRef, view, active.GetFormat().m_fill, themePalette));
       },
       [&](DGItem&, const std::vector<DGItem*>&) { view.ApplyFillColor(previewed.m_fill.GetColorAt(0)); }});
}

void ApplyGalleryLineColor(long colorRef, CEditorView& view, bool preview, bool themePalette) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  Run(view, colorRef == kEndColorPreview, preview,
      {kPreviewLineColor, kMarkShape,
       [&](DGItem& active) {
         previewed.m_line.m_paint.SetSolidColorForce(
             PickedColor(colorRef, view, active.GetLineFormat().m_paint, themePalette));
       },
       [&](DGItem&, const std::vector<DGItem*>&) { view.ApplyLineColor(previewed.m_line.m_paint.GetColorAt(0)); }});
}

// The area grows by the weight drawn, or by the one last previewed when
// the preview ends.
void ApplyGalleryLineWeight(CEditorView& view, float weight, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  const bool end = weight == kEndWeightPreview;
  if (!end) previewed.m_line.m_weight = weight;
  Run(view, end, preview,
      {kPreviewLineWeight, kMarkShape, [](DGItem&) {},
       [&](DGItem& active, const std::vector<DGItem*>& items) {
         FileStep(view, new ShapeFormatAction(items, previewed, kLineWeight, StepNames::Load(kLineChangeName)));
         active.SetLineFormat(previewed.m_line, kLineWeight);
       },
       previewed.m_line.m_weight});
}

void ApplyGalleryQuickStyle(CEditorView& view, int style, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  TextFormat& previewedText = view.GetPreviewTextFormat();
  const bool listed = style >= 0 && style < gallery::kQuickStyleCells;
  Run(view, !listed, preview,
      {kPreviewQuickStyle, kMarkShapeAndText,
       [&](DGItem&) {
         const Theme& theme = view.GetEditorDoc()->GetTheme();
         theme.GetQuickShapeFormat(previewed, style);
         theme.GetQuickTextFormat(previewedText, style);
       },
       [&](DGItem& active, const std::vector<DGItem*>& items) {
         FileStep(view, new QuickFormatAction(items, previewed, previewedText, kWholeFormat,
                                              StepNames::Load(kQuickStyleName)));
         active.SetFormat(previewed, kWholeFormat);
         active.SetTextFormat(previewedText, kQuickStyleTextMask, false);
       }});
}

// The whole view is drawn again: the grid's tile follows the page colour.
void ApplyGalleryPageColor(long colorRef, CEditorView& view, bool preview) {
  DGPage* page = view.GetActivePage();
  if (colorRef == kEndColorPreview) {
    if (page) page->CalGridRealPixelSpace();
    view.ClearPreFormat();
  } else {
    DGColor opaque;
    opaque.FromColorRef(static_cast<unsigned long>(colorRef));
    view.SetPrePageColor(opaque.ToColor().GetValue());
    if (!page || !view.GetEditorDoc()) return;
    if (preview) {
      view.SetPreFormat(DGView::kPreviewPageColor);
    } else {
      FileStep(view, new PageChangeAction(view.GetEditorDoc(), page, StepNames::Load(kPageChangeName)));
      page->SetPageBackColor(view.GetPrePageColor());
      page->CalGridRealPixelSpace();
    }
  }
  view.ViewInvalidateClient(DGView::kRepaintPage, view.GetActiveObj() != nullptr, false);
}

bool ShowPreviewedFormat(unsigned mode, const ShapeFormat& previewed, ShapeFormat& format) {
  switch (mode) {
    case kPreviewQuickStyle:
      format = previewed;
      return true;
    case kPreviewLineWeight:
      MakeLineVisible(format.m_line);
      DGItem::SetLineFormat(format, previewed.m_line, kLineWeight);
      return true;
    case kPreviewFillColor:
      DGItem::SetFillFormat(format, previewed.m_fill, kFillColor);
      return true;
    case kPreviewLineColor:
      DGItem::SetLineFormat(format, previewed.m_line, kLineColor);
      return true;
    default:
      return false;
  }
}

bool ShowPreviewedTextFormat(unsigned mode, const TextFormat& previewed, TextFormat& format) {
  if (mode != kPreviewQuickStyle) return false;
  format.AssignQuickText(previewed);
  format.m_previewMask = TextFormat::ExtractSetFlag(format.GetFormatMask());
  return true;
}
