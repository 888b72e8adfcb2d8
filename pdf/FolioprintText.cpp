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

}  // namespace

void Folioprint::NoteUnshownCharacters(const DGItem* owner) {
  if (!m_shapeWithUnshownCharacters) m_shapeWithUnshownCharacters = owner;
}

bool Folioprint::DrawRun(const DGTextR& run, double x, double y, int kind) {
  cairo_t* cr = m_context.get();
  const bool shifted = run.fontOffset != 0;
  const double size = run.font.lfHeight * kPointsToUnits * (shifted ? kOffsetSize : 1.0);
  const TextRun text(TextRun::FaceFor(run.font.lfFaceName, run.text), run.font.lfWeight == kBoldWeight,
                     run.font.lfItalic != 0, size, WCSToUTF8(run.text));
  if (run.fontOffset < 0) y += text.Ascent() * kOffsetShift;
  if (run.fontOffset > 0) y -= text.Descent() * kOffsetShift;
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
      const double weight = std::max(text.Ascent() * 0.075, 1.0);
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
  const TextRun text(TextRun::FaceFor(format.GetFaceName(), label), format.m_font.lfWeight == kBoldWeight,
                     format.m_font.lfItalic != 0, format.m_font.lfHeight * kPointsToUnits, WCSToUTF8(label + L"i"));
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
  DGItem* owner = text->GetParent();
  const Gdiplus::PointF pin = text->GetDGLocalPin().ResultPointF();
  const Gdiplus::PointF parentPin = text->GetDGParentPin().ResultPointF();
  const Gdiplus::PointF globalPin = text->GetGlobalPin();
  float angle = text->GetDGAngle().ResultFloat();
  Gdiplus::Matrix m;
  int flipX = 0, flipY = 0;
  if (owner) owner->GetFlipTimes(flipX, flipY);
  // A mirrored owner mirrors the block about its pin back, so that its
  // text reads the right way round.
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
  cairo_t* cr = m_context.get();
  cairo_save(cr);
  if (!Transform(Gdiplus::ToCairo(m))) {
    cairo_restore(cr);
    return;
  }
  const CRect box = text->GetCacheRichEditRect();
  const DGTextParaCollection& paragraphs = text->LaidOutParagraphs(box);
  const RunPlacement place{static_cast<double>(box.left), static_cast<double>(box.top), GetDPI().GetDevScale(),
                           globalPin.X - pin.X, globalPin.Y - pin.Y};
  int index = 0;
  for (const auto& paragraph : paragraphs) {
    const auto& runs = paragraph->GetRuns();
    if (paragraph->GetParaFormat().wNumbering != 0 && !runs.IsEmpty()) {
      const DGTextR& first = runs.GetAt(0);
      DrawLabel(NumberingLabel(paragraph->GetParaFormat(), index), text->GetTextFormat(), place.X(first.rect.X),
                place.Y(first.rect.Y));
    }
    for (const auto& run : runs)
      if (!DrawRun(*run, place.X(run->rect.X), place.Y(run->rect.Y), kBlockRun)) NoteUnshownCharacters(owner);
    ++index;
  }
  cairo_restore(cr);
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
      if (!DrawRun(*run, place.X(run->rect.X), place.Y(run->rect.Y), kCellRun)) NoteUnshownCharacters(owner);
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
