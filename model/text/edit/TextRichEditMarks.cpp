/*
 * Paints an editor's selection or caret onto a Graphics, taking the range from GetSel and all
 * geometry from the editor's layout. The two functions exclude each other: a range with length
 * gives bars and an empty one gives the caret, so a caller can run both without asking which
 * applies.
 */
#include "model/text/edit/TextRichEditMarks.h"

#include <algorithm>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/richtext/CRichEditCtrl.h"
#include "platform/richtext/RichTextLayout.h"

namespace {

constexpr Gdiplus::ARGB kSelectionColor = 0x603399FF;
constexpr Gdiplus::ARGB kCaretColor = 0xFF000000;
// A caret in an empty editor.
constexpr float kEmptyLineHeight = 16.f;

}  // namespace

// A line that the selection runs past is marked to the layout's right
// edge.
void DrawEditorSelection(Gdiplus::Graphics& g, const CRichEditCtrl& editor) {
  long start = 0, end = 0;
  editor.GetSel(start, end);
  if (start == end) return;
  const RichText::RichTextLayout& layout = editor.Layout();
  const Gdiplus::SolidBrush brush{Gdiplus::Color(kSelectionColor)};
  // The line is clamped to the last one; a layout without lines gives -1 here, so the loop never
  // runs.
  const int last = std::min(layout.LineFromChar(static_cast<int>(end)), layout.LineCount() - 1);
  for (int line = layout.LineFromChar(static_cast<int>(start)); line >= 0 && line <= last; ++line) {
    // With lines starting at 0 and 10, a selection from 3 to 12 is marked from 3 on the first line
    // and from 10 on the second.
    const int from = std::max(static_cast<int>(start), layout.LineIndex(line));
    const float x0 = layout.PosFromChar(from).X;
    const float x1 = line < last ? static_cast<float>(layout.Width()) : layout.PosFromChar(static_cast<int>(end)).X;
    const auto top = static_cast<float>(layout.LineTop(line));
    // Two pixels at least, so a selection ending at a line's very start still shows there.
    g.FillRectangle(&brush, x0, top, std::max(x1 - x0, 2.f), static_cast<float>(layout.LineHeight(line)));
  }
}

void DrawEditorCaret(Gdiplus::Graphics& g, const CRichEditCtrl& editor) {
  long start = 0, end = 0;
  editor.GetSel(start, end);
  if (start != end) return;
  const RichText::RichTextLayout& layout = editor.Layout();
  // -1 stands for a layout without lines and selects the fixed height below.
  const int line =
      layout.LineCount() > 0 ? std::min(layout.LineFromChar(static_cast<int>(end)), layout.LineCount() - 1) : -1;
  const Gdiplus::PointF at = layout.PosFromChar(static_cast<int>(end));
  const float height = line >= 0 ? static_cast<float>(layout.LineHeight(line)) : kEmptyLineHeight;
  const Gdiplus::Pen pen{Gdiplus::Color(kCaretColor), 1};
  g.DrawLine(&pen, at.X, at.Y, at.X, at.Y + height);
}
