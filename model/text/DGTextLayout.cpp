// The layout records the exporters read: RTF laid out in a temporary hidden
// control the size of the text rectangle, then read back line by line and
// character by character into paragraphs of runs or a flat list of
// positioned runs. Meant for export, not for drawing.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <vector>

#include "model/document/support/CDPI.h"
#include "model/text/DGText.h"
#include "model/text/DGTextLayoutRecords.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The layout control lies far outside every view.
constexpr int kOffScreen = 20000;
// Paragraph indents of the reset format, in twips.
constexpr int kResetSideIndent = 50;
constexpr int kTwipsPerInch = 1440;

// The interface font of the system, as the exporters expect in a run that
// was never filled.
LOGFONTW DefaultGuiFont() {
  LOGFONTW font;
  font.lfHeight = -11;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(font.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
  return font;
}

bool HasEffect(const CHARFORMAT2W& cf, uint32_t mask, uint32_t effect) {
  return (cf.dwMask & mask) && (cf.dwEffects & effect);
}

LOGFONTW FontOf(const CHARFORMAT2W& cf) {
  LOGFONTW font = DefaultGuiFont();
  font.lfHeight = cf.yHeight / 20;
  font.lfWeight = HasEffect(cf, CFM_BOLD, CFE_BOLD) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = HasEffect(cf, CFM_ITALIC, CFE_ITALIC);
  font.lfUnderline = HasEffect(cf, CFM_UNDERLINE, CFE_UNDERLINE);
  font.lfStrikeOut = HasEffect(cf, CFM_STRIKEOUT, CFE_STRIKEOUT);
  std::wcsncpy(font.lfFaceName, cf.szFaceName, LF_FACESIZE - 1);
  font.lfFaceName[LF_FACESIZE - 1] = 0;
  return font;
}

COLORREF TextColorOf(const CHARFORMAT2W& cf) { return (cf.dwMask & CFM_COLOR) ? cf.crTextColor : 0; }

int FontOffsetOf(const CHARFORMAT2W& cf) {
  if (HasEffect(cf, CFM_SUBSCRIPT, CFE_SUBSCRIPT)) return -1;
  if (HasEffect(cf, CFM_SUPERSCRIPT, CFE_SUPERSCRIPT)) return 1;
  return 0;
}

// One line of the control: its first character, its length without the
// paragraph break, and whether a paragraph break follows it.
struct Line {
  long first;
  long length;
  bool endsParagraph;
};

// The temporary control with the text laid out in the rectangle's size.
class LayoutControl {
 public:
  LayoutControl(const CRect& rect, const TextFormat* format, bool withDefault) {
    const float dpi = GetDPI().GetDevScale();
    m_edit.MoveWindow(kOffScreen, kOffScreen, static_cast<int>(std::lround(rect.Width() * dpi)),
                      static_cast<int>(std::lround(rect.Height() * dpi)));
    // A paragraph that names no alignment is left-aligned, as the page
    // drawing lays it out.
    PARAFORMAT2 left;
    left.dwMask = PFM_ALIGNMENT;
    left.wAlignment = PFA_LEFT;
    m_edit.SetDefaultParaFormat(left);
    if (withDefault) SetDefaultFormat(format);
  }

  TextRichEdit& Edit() { return m_edit; }

  std::vector<Line> Lines() const {
    std::vector<Line> lines;
    const std::wstring& text = m_edit.Document().Text();
    for (int line = 0; line < m_edit.GetLineCount(); ++line) {
      const long first = m_edit.LineIndex(line);
      if (first < 0) continue;
      const long length = m_edit.LineLength(first);
      const size_t after = static_cast<size_t>(first + length);
      lines.push_back({first, length, after < text.size() && text[after] == L'\r'});
    }
    return lines;
  }

  CHARFORMAT2W CharFormat(long index) {
    m_edit.SetSel(index, index + 1);
    CHARFORMAT2W cf;
    m_edit.GetSelectionCharFormat(cf);
    return cf;
  }

  PARAFORMAT2 ParaFormat(long index) {
    m_edit.SetSel(index, index);
    PARAFORMAT2 format;
    m_edit.GetParaFormat(format);
    return format;
  }

  PointF Pos(long index) const {
    const Gdiplus::Point at = m_edit.PosFromChar(index);
    return PointF(static_cast<float>(at.X), static_cast<float>(at.Y));
  }

  wchar_t Char(long index) const { return m_edit.Document().Text()[static_cast<size_t>(index)]; }

 private:
  // The given format, or the reset format with narrow side indents.
  void SetDefaultFormat(const TextFormat* format) {
    if (format) {
      m_edit.SetDefaultTextFormat(*format);
      return;
    }
    m_edit.SetDefaultTextFormat(TextFormat());
    PARAFORMAT2 indents;
    indents.dwMask = PFM_OFFSET | PFM_STARTINDENT | PFM_RIGHTINDENT;
    indents.dxStartIndent = kResetSideIndent;
    indents.dxRightIndent = kResetSideIndent;
    m_edit.SetDefaultParaFormat(indents);
  }

  TextRichEdit m_edit;
};

// The width of one character as the drawing layer measures it in its face
// and size, regular style.
float CharWidth(wchar_t ch, const CHARFORMAT2W& cf) {
  static Gdiplus::Bitmap surface(1, 1);
  static Gdiplus::Graphics measure(&surface);
  const Gdiplus::Font font(cf.szFaceName, cf.yHeight / 20.f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  RectF box;
  measure.MeasureString(&ch, 1, &font, PointF(0, 0), Gdiplus::StringFormat::GenericTypographic(), &box);
  return box.Width;
}

// A run of the characters [first, end) in the format cf, starting at the
// control's position of its first character.
std::unique_ptr<DGTextR> MakeRun(LayoutControl& control, const CRect& rect, long first, long end,
                                 const CHARFORMAT2W& cf) {
  auto run = std::make_unique<DGTextR>();
  run->font = FontOf(cf);
  run->pixelHeight = cf.yHeight * GetDPI().GetDPIY() / kTwipsPerInch;
  run->fontOffset = FontOffsetOf(cf);
  run->textColor = TextColorOf(cf);
  if ((cf.dwMask & CFM_BACKCOLOR) && !(cf.dwEffects & CFE_AUTOBACKCOLOR)) run->backColor = cf.crBackColor;
  for (long k = first; k < end; ++k) run->text += control.Char(k);
  const PointF at = control.Pos(first);
  run->rect = RectF(rect.left + at.X, rect.top + at.Y, 0, 0);
  return run;
}

// Where a run reaches: to the next run's start, or for the last run of a
// line to its last character plus that character's width.
void Extend(DGTextR& run, LayoutControl& control, long first, long reach) {
  const PointF from = control.Pos(first);
  const PointF to = control.Pos(reach);
  run.rect.Width = to.X - from.X;
  run.rect.Height = to.Y - from.Y;
}

// Cuts a line of two or more characters into runs of equal format; calls
// add(run, format, first) for each in order.
template <class Add>
void CutRuns(LayoutControl& control, const CRect& rect, const Line& line, Add add) {
  const long last = line.first + line.length - 1;
  long start = line.first;
  CHARFORMAT2W startFormat = control.CharFormat(start);
  for (long k = line.first + 1; k <= last; ++k) {
    const CHARFORMAT2W cf = control.CharFormat(k);
    if (DGText::IsSameCharFormat(cf, startFormat)) continue;
    auto run = MakeRun(control, rect, start, k, startFormat);
    Extend(*run, control, start, k);
    add(std::move(run), startFormat, false);
    start = k;
    startFormat = cf;
  }
  auto run = MakeRun(control, rect, start, last + 1, startFormat);
  Extend(*run, control, start, last);
  const wchar_t tail = control.Char(last);
  if (tail != L' ') run->rect.Width += CharWidth(tail, control.CharFormat(last));
  add(std::move(run), startFormat, true);
}

// Lines of a paragraph share a baseline: smaller runs move down by the
// difference to the line's largest, less one pixel.
void AlignBaselines(DGTextPara& para) {
  auto& runs = para.GetRuns();
  for (auto line = runs.begin(); line != runs.end();) {
    auto next = std::find_if(line + 1, runs.end(), [](const auto& run) { return run->lineStart; });
    int tallest = 0;
    for (auto r = line; r != next; ++r) tallest = std::max(tallest, (*r)->pixelHeight);
    for (auto r = line; r != next; ++r)
      if ((*r)->pixelHeight < tallest) (*r)->rect.Y += static_cast<float>(tallest - (*r)->pixelHeight - 1);
    line = next;
  }
}

// The largest font size in points of the line's characters.
int LargestFontSize(LayoutControl& control, const Line& line) {
  int largest = 0;
  for (long k = line.first; k < line.first + line.length; ++k)
    largest = std::max(largest, static_cast<int>(control.CharFormat(k).yHeight / 20));
  return largest;
}

}  // namespace

DGTextR::DGTextR() : font(DefaultGuiFont()) {}

bool DGTextR::HasHighlight() const {
  constexpr COLORREF kWhite = 0xFFFFFF;
  constexpr uint32_t kFormatNoneRgb = TextFormat::kNoBackColor & 0xFFFFFF;
  constexpr COLORREF kFormatNone = RGB(kFormatNoneRgb >> 16, (kFormatNoneRgb >> 8) & 0xFF, kFormatNoneRgb & 0xFF);
  return backColor != 0 && backColor != kWhite && backColor != kNoBackColor && backColor != kFormatNone;
}

DGTextItem::DGTextItem() : font(DefaultGuiFont()) {}

bool DGText::IsSameCharFormat(const CHARFORMAT2W& a, const CHARFORMAT2W& b) {
  return a.cbSize == b.cbSize && a.dwMask == b.dwMask && a.dwEffects == b.dwEffects && a.yHeight == b.yHeight &&
         a.yOffset == b.yOffset && a.crTextColor == b.crTextColor && a.bCharSet == b.bCharSet &&
         a.bPitchAndFamily == b.bPitchAndFamily && std::wcsncmp(a.szFaceName, b.szFaceName, LF_FACESIZE) == 0;
}

std::unique_ptr<DGTextItem> DGText::AddTextItem(const std::wstring& text, const CHARFORMAT2W& cf, PointF at) {
  auto item = std::make_unique<DGTextItem>();
  item->font = FontOf(cf);
  item->textColor = TextColorOf(cf);
  item->text = text;
  item->x = at.X;
  item->y = at.Y;
  return item;
}

void DGText::BuildTextPara(const std::wstring& rtf, const CRect& rect, DGView* /*parent*/, DGTextParaCollection& out,
                           const TextFormat* format) {
  out.Clear();
  LayoutControl control(rect, format, true);
  control.Edit().SetRTF(rtf);
  DGTextPara* para = nullptr;
  bool beginsParagraph = true;
  for (const Line& line : control.Lines()) {
    if (beginsParagraph || !para) para = out.AddTextPara(std::make_unique<DGTextPara>(control.ParaFormat(line.first)));
    beginsParagraph = line.endsParagraph;
    auto add = [&](std::unique_ptr<DGTextR> run, const CHARFORMAT2W&, bool) { para->GetRuns().Add(std::move(run)); };
    const int before = para->GetRuns().GetCount();
    if (line.length >= 2)
      CutRuns(control, rect, line, add);
    else if (line.length == 1 || line.endsParagraph)
      add(MakeRun(control, rect, line.first, line.first + line.length, control.CharFormat(line.first)), {}, true);
    if (para->GetRuns().GetCount() > before) para->GetRuns().GetAt(before).lineStart = true;
  }
  for (const auto& each : out) AlignBaselines(*each);
}

void DGText::BuildTextItem(const std::wstring& rtf, const CRect& rect, DGView* /*parent*/, DGTextItemCollection& out) {
  out.Clear();
  LayoutControl control(rect, nullptr, false);
  control.Edit().SetRTF(rtf);
  const int lineSpacing = control.Edit().GetLineSpacing();
  for (const Line& line : control.Lines()) {
    const short alignment = static_cast<short>(control.ParaFormat(line.first).wAlignment);
    auto add = [&](long first, const std::wstring& text, const CHARFORMAT2W& cf, int lineFontSize, bool lastOfLine) {
      const PointF at = control.Pos(first);
      auto item = AddTextItem(text, cf, PointF(rect.left + at.X, rect.top + at.Y));
      item->alignment = alignment;
      item->lineSpacing = lineSpacing;
      item->lineFontSize = lineFontSize;
      item->paragraph = lastOfLine && line.endsParagraph ? 1 : 0;
      out.Add(std::move(item));
    };
    if (line.length >= 2) {
      const int largest = LargestFontSize(control, line);
      long first = line.first;
      CutRuns(control, rect, line, [&](std::unique_ptr<DGTextR> run, const CHARFORMAT2W& cf, bool lastOfLine) {
        add(first, run->text, cf, largest, lastOfLine);
        first += static_cast<long>(run->text.size());
      });
    } else if (line.length == 1 || line.endsParagraph) {
      const CHARFORMAT2W cf = control.CharFormat(line.first);
      const std::wstring text = line.length == 1 ? std::wstring(1, control.Char(line.first)) : std::wstring();
      add(line.first, text, cf, cf.yHeight / 20, true);
    }
  }
}
