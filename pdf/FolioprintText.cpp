// Text blocks, table cells and single strings: the model lays the rich
// text out in runs of one character format, and each run is drawn by pango
// in its face, size, weight and slant at the run's place, with its back
// colour, underline, strikeout, superscript and subscript, and with the
// bullets and numbers of numbered paragraphs in front.
#include <algorithm>
#include <cmath>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/document/support/CDPI.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/DGTextLayoutRecords.h"
#include "pdf/Folioprint.h"
#include "pdf/NumberingLabels.h"
#include "pdf/TextRun.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

// Points to drawing units.
constexpr double kPointsToUnits = 1 / 0.75;
// Superscripts and subscripts are drawn smaller and moved by 3/7 of the
// font's descent or ascent.
constexpr double kOffsetSize = 0.7;
constexpr double kOffsetShift = 3.0 / 7.0;
constexpr int kBoldWeight = 700;

// How each writer lays out its strike and underlines.
enum RunKind { kBlockRun, kCellRun, kStringRun };

void SetColorRef(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

void SetArgb(cairo_t* cr, Gdiplus::ARGB color) {
  cairo_set_source_rgb(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0);
}

void Rule(cairo_t* cr, double x, double y, double width) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + width, y);
  cairo_stroke(cr);
}

// Run positions are the layout rectangle's corner plus device pixels;
// the block's own space starts at its top left.
struct RunPlacement {
  double left, top, devScale, originX, originY;
  double X(double x) const { return left + (x - left) / devScale - originX; }
  double Y(double y) const { return top + (y - top) / devScale - originY; }
};

TextRun RunText(const DGTextR& run) {
  const double size = run.font.lfHeight * kPointsToUnits * (run.fontOffset != 0 ? kOffsetSize : 1.0);
  return TextRun(TextRun::FaceFor(run.font.lfFaceName, run.text), run.font.lfWeight == kBoldWeight,
                 run.font.lfItalic != 0, size, WCSToUTF8(run.text));
}

// Superscripts move up, subscripts down, from the line's top at y.
double RunTop(const DGTextR& run, const TextRun& text, double y) {
  if (run.fontOffset < 0) return y + text.Ascent() * kOffsetShift;
  if (run.fontOffset > 0) return y - text.Descent() * kOffsetShift;
  return y;
}

// A text block's underline is as heavy as a 13th of the ascent, and lies
// two weights below the baseline.
double UnderlineWeight(const TextRun& text) { return std::max(text.Ascent() * 0.075, 1.0); }

// The label of a numbered paragraph ends where its first run starts.
TextRun LabelText(const std::wstring& label, const TextFormat& format) {
  return TextRun(TextRun::FaceFor(format.GetFaceName(), label), format.m_font.lfWeight == kBoldWeight,
                 format.m_font.lfItalic != 0, format.m_font.lfHeight * kPointsToUnits, WCSToUTF8(label + L"i"));
}

// The matrix from a text block's own space to its owner's: mirrored back
// about the pin where the owner is mirrored, so that the text reads the
// right way round, and turned by the block's angle.
Gdiplus::Matrix BlockMatrix(DGText& text) {
  DGItem* owner = text.GetParent();
  const Gdiplus::PointF pin = text.GetDGLocalPin().ResultPointF();
  const Gdiplus::PointF parentPin = text.GetDGParentPin().ResultPointF();
  float angle = text.GetDGAngle().ResultFloat();
  Gdiplus::Matrix m;
  int flipX = 0, flipY = 0;
  if (owner) owner->GetFlipTimes(flipX, flipY);
  if (flipX % 2) {
    m.Scale(-1, 1, Gdiplus::MatrixOrderAppend);
    m.Translate(2 * pin.X, 0, Gdiplus::MatrixOrderAppend);
    angle = -angle;
  }
  if (flipY % 2) {
    m.Scale(1, -1, Gdiplus::MatrixOrderAppend);
    m.Translate(0, 2 * pin.Y, Gdiplus::MatrixOrderAppend);
    angle = -angle;
  }
  if (angle != 0) {
    m.Translate(-pin.X, -pin.Y, Gdiplus::MatrixOrderAppend);
    m.Rotate(angle, Gdiplus::MatrixOrderAppend);
    m.Translate(pin.X, pin.Y, Gdiplus::MatrixOrderAppend);
  }
  m.Translate(parentPin.X - pin.X, parentPin.Y - pin.Y, Gdiplus::MatrixOrderAppend);
  return m;
}

// Calls label(text, x, y) for the label of each numbered paragraph and
// run(run, x, y) for each run of the laid-out block, at their places in
// the block's own space.
template <class Label, class Run>
void ForEachPiece(DGText& text, Label label, Run run) {
  const Gdiplus::PointF pin = text.GetDGLocalPin().ResultPointF();
  const Gdiplus::PointF globalPin = text.GetGlobalPin();
  const CRect box = text.GetCacheRichEditRect();
  const DGTextParaCollection& paragraphs = text.LaidOutParagraphs(box);
  const RunPlacement place{static_cast<double>(box.left), static_cast<double>(box.top), GetDPI().GetDevScale(),
                           globalPin.X - pin.X, globalPin.Y - pin.Y};
  int index = 0;
  for (const auto& paragraph : paragraphs) {
    const auto& runs = paragraph->GetRuns();
    if (paragraph->GetParaFormat().wNumbering != 0 && !runs.IsEmpty()) {
      const DGTextR& first = runs.GetAt(0);
      label(NumberingLabel(paragraph->GetParaFormat(), index), place.X(first.rect.X), place.Y(first.rect.Y));
    }
    for (const auto& each : runs) run(*each, place.X(each->rect.X), place.Y(each->rect.Y));
    ++index;
  }
}

// Grows the area by the box, given in the context's user space, in device
// space.
void Cover(cairo_t* cr, const TextRun::Covered& box, Gdiplus::RectF& area) {
  double xs[] = {box.left, box.right, box.right, box.left}, ys[] = {box.top, box.top, box.bottom, box.bottom};
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    const Gdiplus::RectF corner(static_cast<float>(xs[i]), static_cast<float>(ys[i]), 0, 0);
    if (area.Width < 0)
      area = corner;
    else
      Gdiplus::RectF::Union(area, area, corner);
  }
}

}  // namespace

void Folioprint::NoteUnshownCharacters(const DGItem* owner) {
  if (!m_shapeWithUnshownCharacters) m_shapeWithUnshownCharacters = owner;
}

bool Folioprint::DrawRun(const DGTextR& run, const TextRun& text, double x, double y, int kind) {
  cairo_t* cr = m_context.get();
  y = RunTop(run, text, y);
  if (kind == kBlockRun) cairo_set_line_width(cr, 1.0);
  if (run.HasHighlight()) {
    SetColorRef(cr, run.backColor);
    cairo_rectangle(cr, x, y, text.Width(), text.Height());
    cairo_fill(cr);
  }
  SetColorRef(cr, run.textColor);
  if (run.font.lfStrikeOut) Rule(cr, x, y + text.Height() * (kind == kBlockRun ? 0.575 : 0.62), text.Width());
  if (run.font.lfUnderline) {
    if (kind == kBlockRun) {
      const double weight = UnderlineWeight(text);
      cairo_save(cr);
      cairo_set_line_width(cr, weight);
      Rule(cr, x, y + text.Ascent() + 2 * weight, text.Width());
      cairo_restore(cr);
    } else {
      Rule(cr, x, y + text.Height(), text.Width());
    }
  }
  const double ratio = run.rect.Width > 0 && text.Width() > 0 ? run.rect.Width / text.Width() : 1.0;
  text.Show(cr, x, y, ratio < 1 ? ratio : 1.0);
  return text.ShowsEveryCharacter();
}

void Folioprint::DrawLabel(const std::wstring& label, const TextFormat& format, double x, double y) {
  cairo_t* cr = m_context.get();
  const TextRun text = LabelText(label, format);
  x -= text.Width();
  SetArgb(cr, format.m_color.ToColor().GetValue());
  if (format.m_font.lfStrikeOut) Rule(cr, x, y + text.Height() * 0.575, text.Width());
  if (format.m_font.lfUnderline) Rule(cr, x, y + text.Height() - 1, text.Width());
  const TextRun shown(TextRun::FaceFor(format.GetFaceName(), label), format.m_font.lfWeight == kBoldWeight,
                      format.m_font.lfItalic != 0, format.m_font.lfHeight * kPointsToUnits, WCSToUTF8(label));
  shown.Show(cr, x, y);
}

void Folioprint::ExportText(DGText* text) {
  if (!text || text->IsTextEmpty() || !text->IsShow()) return;
  cairo_t* cr = m_context.get();
  cairo_save(cr);
  if (Transform(Gdiplus::ToCairo(BlockMatrix(*text)))) {
    PendingText pending{text, {}, Gdiplus::RectF(0, 0, -1, -1), {}};
    cairo_get_matrix(cr, &pending.placement);
    ForEachPiece(
        *text,
        [&](const std::wstring& label, double x, double y) {
          const TextRun shown = LabelText(label, text->GetTextFormat());
          Cover(cr, {x - shown.Width(), y, x, y + shown.Height()}, pending.bounds);
          pending.pieces.push_back({nullptr, label, shown, x, y});
        },
        [&](const DGTextR& run, double x, double y) {
          const TextRun shown = RunText(run);
          const TextRun::Covered box = shown.CoveredBox();
          const double top = RunTop(run, shown, y);
          double bottom = top + box.bottom;
          if (run.font.lfUnderline) bottom = std::max(bottom, top + shown.Ascent() + 3 * UnderlineWeight(shown));
          Cover(cr, {x + box.left, top + box.top, x + box.right, bottom}, pending.bounds);
          pending.pieces.push_back({&run, {}, shown, x, y});
        });
    m_pendingTexts.push_back(std::move(pending));
  }
  cairo_restore(cr);
}

void Folioprint::DrawTextBlock(const PendingText& pending) {
  DGItem* owner = pending.text->GetParent();
  for (const TextPiece& piece : pending.pieces)
    if (!piece.run)
      DrawLabel(piece.label, pending.text->GetTextFormat(), piece.x, piece.y);
    else if (!DrawRun(*piece.run, piece.text, piece.x, piece.y, kBlockRun))
      NoteUnshownCharacters(owner);
}

void Folioprint::DrawTextsUnder(DGItem& item) {
  if (m_pendingTexts.empty()) return;
  Gdiplus::RectF area = item.GetOutline2(DGItem::kOutlinePainted);
  area = Gdiplus::RectF(area.X * m_scale, area.Y * m_scale, area.Width * m_scale, area.Height * m_scale);
  // Touching counts: a zero-wide line still paints its weight.
  const auto touches = [&](const PendingText& pending) {
    const Gdiplus::RectF& b = pending.bounds;
    return b.GetLeft() <= area.GetRight() && area.GetLeft() <= b.GetRight() && b.GetTop() <= area.GetBottom() &&
           area.GetTop() <= b.GetBottom();
  };
  if (std::any_of(m_pendingTexts.begin(), m_pendingTexts.end(), touches)) DrawPendingTexts();
}

void Folioprint::DrawPendingTexts() {
  cairo_t* cr = m_context.get();
  for (const PendingText& pending : m_pendingTexts) {
    cairo_save(cr);
    cairo_set_matrix(cr, &pending.placement);
    DrawTextBlock(pending);
    cairo_restore(cr);
  }
  m_pendingTexts.clear();
}

void Folioprint::ExportCellText(DGTextCell* cell, DGItem* owner) {
  if (!cell || cell->IsEmpty() || !owner) return;
  const CRect box = cell->GetRichEditRect(true);
  DGTextParaCollection paragraphs;
  DGText::BuildTextPara(cell->GetCellRtf(), box, owner->GetDGView(), paragraphs, &cell->GetCellTextFormat());
  const Gdiplus::PointF pin = owner->GetDGLocalPin().ResultPointF(), globalPin = owner->GetGlobalPin();
  const RunPlacement place{static_cast<double>(box.left), static_cast<double>(box.top), GetDPI().GetDevScale(),
                           globalPin.X - pin.X, globalPin.Y - pin.Y};
  for (const auto& paragraph : paragraphs)
    for (const auto& run : paragraph->GetRuns())
      if (!DrawRun(*run, RunText(*run), place.X(run->rect.X), place.Y(run->rect.Y), kCellRun))
        NoteUnshownCharacters(owner);
}

void Folioprint::ExportString(const std::string& text, const TextFormat* format, const Gdiplus::RectF& rect) {
  if (!format || !m_context) return;
  cairo_t* cr = m_context.get();
  const std::wstring wide = UTF8ToWCS(text.c_str());
  const bool shifted = format->m_fontOffset != 0;
  const TextRun run(TextRun::FaceFor(format->GetFaceName(), wide), format->m_font.lfWeight == kBoldWeight,
                    format->m_font.lfItalic != 0,
                    format->m_font.lfHeight * kPointsToUnits * (shifted ? kOffsetSize : 1.0), text);
  SetArgb(cr, format->m_color.ToColor().GetValue());
  const double x = rect.X + (rect.Width - run.Width()) * 0.5;
  double y = rect.Y + (rect.Height - run.Height()) * 0.5;
  if (format->m_fontOffset < 0) y += run.Ascent() * kOffsetShift;
  if (format->m_fontOffset > 0) y -= run.Descent() * kOffsetShift;
  if (format->m_font.lfStrikeOut) Rule(cr, x, y + run.Height() * 0.62, run.Width());
  if (format->m_font.lfUnderline) Rule(cr, x, y + run.Height(), run.Width());
  run.Show(cr, x, y);
}
