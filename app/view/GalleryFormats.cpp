#include "app/view/GalleryFormats.h"

#include <algorithm>
#include <functional>

#include "app/view/CEditorView.h"
#include "app/view/GalleryFillPaints.h"
#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/Dash.h"
#include "model/render/Theme.h"
#include "model/render/gallery/GalleryFormatEdit.h"
#include "model/render/gallery/GalleryPaints.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/undo/ActionManager.h"

namespace {

// The marks of the items the drawing shows with the preview: their shape
// format, and with a quick style their texts too.
constexpr unsigned kMarkShape = 0x40;
constexpr unsigned kMarkShapeAndText = 0xC0;
// Format change codes: what a step records and what a setter copies.
constexpr unsigned kLineWeight = 101;
constexpr unsigned kLineDash = 102;
constexpr unsigned kArrows = 109;
constexpr unsigned kLineColor = 111;
constexpr unsigned kLinePaint = 110;
constexpr unsigned kFillColor = 201;
constexpr unsigned kShadowColor = 12;

// One gallery's way with the selection.
struct GalleryFormat {
  unsigned mode;
  unsigned marks;
  // Writes the entry into the view's previewed formats.
  std::function<void(DGItem& active)> preview;
  // Files the step for the items and gives them the previewed formats.
  std::function<void(DGItem& active)> apply;
  // How far the line drawn beyond the outline reaches.
  float margin = 0;
  // What the previewed part draws beyond the item's outline, asked before
  // and after the change; none when it draws within it.
  std::function<Gdiplus::RectF(DGItem& active)> reach = {};
};

void Include(Gdiplus::RectF& area, const Gdiplus::RectF& more) {
  if (more.Width > 0 && more.Height > 0) Gdiplus::RectF::Union(area, area, more);
}

ActionManager& Steps(CEditorView& view) { return view.GetEditorDoc()->GetActionManager(); }

// The gallery's way of applying the previewed part that `code` names.
std::function<void(DGItem& active)> ApplyPreviewed(CEditorView& view, unsigned code) {
  return [&view, code](DGItem& active) {
    GalleryFormatEdit::ApplyPart(Steps(view), active, view.GetPreviewShapeFormat(), code);
  };
}

// A preview and its end repaint only the area's part of the window; an
// apply, which changes the model, repaints the window whole.
void Repaint(CEditorView& view, Gdiplus::RectF area, float margin, bool applied) {
  area.Inflate(margin, margin);
  if (applied)
    view.ViewInvalidateShapes(area, true, true, false);
  else
    view.ViewInvalidatePreview(area, true, false);
}

// The common course: previewing marks the selection, ending unmarks it,
// applying files one step; the selection's outline is repainted.
void Run(CEditorView& view, bool end, bool preview, const GalleryFormat& gallery) {
  DGItem* active = view.GetActiveObj();
  if (!view.GetEditorDoc() || !view.GetActivePage() || !active) return;
  Gdiplus::RectF area = active->GetOutline2(DGItem::kOutlinePainted);
  if (gallery.reach) Include(area, gallery.reach(*active));
  if (end) {
    view.ClearPreFormat();
    active->RemoveSelFlag(gallery.marks, true);
  } else {
    gallery.preview(*active);
    if (preview) {
      view.SetPreFormat(gallery.mode);
      active->AddSelFlag(gallery.marks, true);
    } else {
      gallery.apply(*active);
      active->RemoveSelFlag(gallery.marks, true);
    }
  }
  if (gallery.reach) Include(area, gallery.reach(*active));
  Repaint(view, area, gallery.margin, !end && !preview);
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

// Arrow heads grow with the line's weight beyond its ends.
Gdiplus::RectF ArrowReach(DGItem& active) {
  const LineFormat& line = active.GetLineFormat();
  const float size = static_cast<float>(std::max(line.m_beginMarker.GetSize(), line.m_endMarker.GetSize()) + 2);
  Gdiplus::RectF area = active.GetOutline2(DGItem::kOutlinePainted);
  area.Inflate(size * std::max(line.m_weight, 1.0f), size * std::max(line.m_weight, 1.0f));
  return area;
}

// A line of no paint shows the previewed weight as solid black.
void MakeLineVisible(LineFormat& line) {
  if (line.m_paint.GetType() == Paint::ePaintNone) line.m_paint.SetSolidColorForce(DGColor(255, 0, 0, 0));
}

// The fill galleries: the entry's paint is made from the active item's
// fill; an entry that makes none ends the preview.
void RunFillEntry(CEditorView& view, bool preview, const std::function<bool(Paint& fill)>& take) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  DGItem* selected = view.GetActiveObj();
  Paint fill = selected ? selected->GetFormat().m_fill : Paint();
  const bool made = selected && take(fill);
  Run(view, !made, preview,
      {kPreviewFill, kMarkShape, [&](DGItem&) { previewed.m_fill = fill; }, ApplyPreviewed(view, FormatCodes::kFill)});
}

const ThemeColor* DocumentScheme(CEditorView& view) {
  return view.GetEditorDoc() ? &view.GetEditorDoc()->GetTheme().GetThemeColor() : nullptr;
}

}  // namespace

void ApplyGalleryFillColor(long colorRef, CEditorView& view, bool preview, bool themePalette) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  Run(view, colorRef == kEndColorPreview, preview,
      {kPreviewFillColor, kMarkShape,
       [&](DGItem& active) {
         previewed.m_fill.SetSolidColorForce(PickedColor(colorRef, view, active.GetFormat().m_fill, themePalette));
       },
       [&](DGItem&) { view.ApplyFillColor(previewed.m_fill.GetColorAt(0)); }});
}

void ApplyGalleryLineColor(long colorRef, CEditorView& view, bool preview, bool themePalette) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  Run(view, colorRef == kEndColorPreview, preview,
      {kPreviewLineColor, kMarkShape,
       [&](DGItem& active) {
         previewed.m_line.m_paint.SetSolidColorForce(
             PickedColor(colorRef, view, active.GetLineFormat().m_paint, themePalette));
       },
       [&](DGItem&) { view.ApplyLineColor(previewed.m_line.m_paint.GetColorAt(0)); }});
}

// The area grows by the weight drawn, or by the one last previewed when
// the preview ends.
void ApplyGalleryLineWeight(CEditorView& view, float weight, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  const bool end = weight == kEndWeightPreview;
  if (!end) previewed.m_line.m_weight = weight;
  Run(view, end, preview,
      {kPreviewLineWeight, kMarkShape, [](DGItem&) {}, ApplyPreviewed(view, kLineWeight), previewed.m_line.m_weight});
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
       [&](DGItem& active) { GalleryFormatEdit::ApplyQuickStyle(Steps(view), active, previewed, previewedText); }});
}

void ApplyGalleryLineDash(CEditorView& view, int entry, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  const bool listed = entry >= 0 && entry < Dash::kLastID;
  Run(view, !listed, preview,
      {kPreviewLineDash, kMarkShape, [&](DGItem&) { previewed.m_line.m_dash.SetID(entry + 1); },
       ApplyPreviewed(view, kLineDash)});
}

void ApplyGalleryArrows(CEditorView& view, int entry, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  const auto pair = gallery::ArrowGalleryPair(entry);
  Run(view, !pair, preview,
      {kPreviewArrows, kMarkShape,
       [&](DGItem&) {
         previewed.m_line.m_beginMarker.SetID(pair->begin);
         previewed.m_line.m_endMarker.SetID(pair->end);
       },
       ApplyPreviewed(view, kArrows), 0, ArrowReach});
}

// The preset starts from the item's own shadow; a shape without one takes
// the theme's shadow colour with it.
void ApplyGalleryPresetShadow(CEditorView& view, int preset, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  const bool listed = preset >= 0 && preset < Shadow::kPresetCount;
  Run(view, !listed, preview,
      {kPreviewPresetShadow, kMarkShape,
       [&](DGItem& active) {
         EffectFormat& shadow = previewed.m_effect;
         shadow.Assign(active.GetFormat().m_effect);
         if (shadow.GetMode() == Shadow::kNone) {
           DGColor themeShadow(shadow.GetColor().ToColor(), 0, ThemeColor::kShadowIndex);
           view.GetEditorDoc()->GetTheme().GetThemeColor().ReplaceColor(themeShadow);
           shadow.SetColor(themeShadow);
         }
         shadow.SetPreShadow(preset);
       },
       ApplyPreviewed(view, FormatCodes::kEffect), 0,
       [&](DGItem& active) { return previewed.m_effect.GetOutline(active); }});
}

void ApplyGalleryShadowColor(long colorRef, CEditorView& view, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  Run(view, colorRef == kEndColorPreview, preview,
      {kPreviewShadowColor, kMarkShape,
       [&](DGItem& active) {
         EffectFormat& shadow = previewed.m_effect;
         shadow.Assign(active.GetFormat().m_effect);
         DGColor picked = PickedColor(colorRef, view, Paint(), true);
         picked.SetAlpha(shadow.GetColor().GetAlpha());
         shadow.SetColor(picked);
       },
       ApplyPreviewed(view, kShadowColor), 0,
       [&](DGItem& active) { return active.GetFormat().m_effect.GetOutline(active); }});
}

void ApplyGalleryFillGradient(CEditorView& view, int entry, bool preview) {
  RunFillEntry(view, preview, [&](Paint& fill) {
    const auto gradient = gallery::GradientGalleryPaint(fill, DocumentScheme(view), entry);
    if (gradient) fill = *gradient;
    return gradient.has_value();
  });
}

void ApplyGalleryHatch(CEditorView& view, int style, bool preview) {
  RunFillEntry(view, preview, [style](Paint& fill) { return TakeGalleryHatch(fill, style); });
}

void ApplyGalleryTexture(CEditorView& view, int entry, bool preview) {
  RunFillEntry(view, preview, [entry](Paint& fill) { return TakeGalleryTexture(fill, entry); });
}

void ApplyGalleryNoFill(CEditorView& view, bool preview, bool end) {
  RunFillEntry(view, preview, [end](Paint& fill) {
    fill.SetNone();
    return !end;
  });
}

void ApplyGalleryLineGradient(CEditorView& view, int entry, bool preview) {
  ShapeFormat& previewed = view.GetPreviewShapeFormat();
  DGItem* selected = view.GetActiveObj();
  const auto gradient =
      selected ? gallery::GradientGalleryPaint(selected->GetLineFormat().m_paint, DocumentScheme(view), entry)
               : std::nullopt;
  Run(view, !gradient, preview,
      {kPreviewLineGradient, kMarkShape, [&](DGItem&) { previewed.m_line.m_paint = *gradient; },
       ApplyPreviewed(view, kLinePaint)});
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
      GalleryFormatEdit::ApplyPageColor(*view.GetEditorDoc(), *page, view.GetPrePageColor());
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
    case kPreviewFill:
      DGItem::SetFillFormat(format, previewed.m_fill, FormatCodes::kFill);
      return true;
    case kPreviewLineGradient:
      DGItem::SetLineFormat(format, previewed.m_line, kLinePaint);
      return true;
    case kPreviewLineDash:
      DGItem::SetLineFormat(format, previewed.m_line, kLineDash);
      return true;
    case kPreviewArrows:
      DGItem::SetLineFormat(format, previewed.m_line, kArrows);
      return true;
    case kPreviewPresetShadow:
      format.m_effect.Assign(previewed.m_effect);
      return true;
    case kPreviewShadowColor: {
      DGColor colour = previewed.m_effect.GetColor();
      colour.SetAlpha(format.m_effect.GetColor().GetAlpha());
      format.m_effect.SetColor(colour);
      return true;
    }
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
