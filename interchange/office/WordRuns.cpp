/*
 * Turns laid-out text into WordprocessingML: a paragraph, its properties, its runs, and the body
 * properties of a shape. A caller makes the paragraph with AppendParagraph and passes the returned
 * node on to the property and run writers. The properties have to be appended before the first
 * run, because each element goes after those already there and "w:pPr" must come first in "w:p".
 * Nothing is kept between calls: ids, font mode and scales all arrive as arguments.
 */
#include "interchange/office/WordRuns.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/ParagraphSpacing.h"
#include "model/render/format/ColorUtil.h"
#include "model/text/DGTextLayoutRecords.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace WordRuns {

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

constexpr int kBold = 700;
// "w:line" of the automatic rule counts 240ths of a line.
constexpr int kLinePerTwentieth = 12;
// The font sizes Word accepts, in half-points.
constexpr long long kMinFontSize = 2;
constexpr long long kMaxFontSize = 3276;

const char* Justification(int alignment) {
  if (alignment == PFA_RIGHT) return "right";
  if (alignment == PFA_CENTER) return "center";
  return nullptr;
}

// The four characters XML counts as white space; a no-break space is not among them and leaves a
// run unmarked.
bool IsXmlBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

// The line spacing of a paragraph by its rule: lines (in 240ths, as
// "auto"), or a height in twips at least or exactly, scaled as the fonts
// are.
void AppendLineSpacing(Node* element, const PARAFORMAT2& format, float scale) {
  const std::optional<ParagraphSpacing> spacing = ParagraphSpacing::Of(format);
  if (!spacing) return;
  if (spacing->kind == ParagraphSpacing::Kind::kLines) {
    // The value counts twentieths of a line, so 20 gives 240, a single line, and 30 gives 360, one
    // and a half; the scale plays no part here.
    SetWhole(element, "w:line", DrawingMLNodes::Whole(double(spacing->value) * kLinePerTwentieth));
    Set(element, "w:lineRule", "auto");
    return;
  }
  // A height that scales down to nothing is written as 1.
  SetWhole(element, "w:line", std::max(1LL, DrawingMLNodes::Whole(double(spacing->value) * scale)));
  Set(element, "w:lineRule", spacing->kind == ParagraphSpacing::Kind::kAtLeast ? "atLeast" : "exact");
}

}  // namespace

Node* AppendParagraph(Node* parent, const ParagraphIds& ids) {
  Node* paragraph = Append(parent, "w:p");
  Set(paragraph, "w:rsidR", ids.rsidR);
  Set(paragraph, "w:rsidRDefault", ids.rsidRDefault);
  Set(paragraph, "w:rsidP", ids.rsidP);
  return paragraph;
}

void AppendParagraphProperties(Node* paragraph, const PARAFORMAT2& format, float scale) {
  Node* properties = Append(paragraph, "w:pPr");
  Set(Append(properties, "w:snapToGrid"), "w:val", "0");
  Node* spacing = Append(properties, "w:spacing");
  for (const char* name : {"w:before", "w:beforeAutospacing", "w:after", "w:afterAutospacing"}) Set(spacing, name, "0");
  AppendLineSpacing(spacing, format, scale);
  if (const char* justification = Justification(format.wAlignment))
    Set(Append(properties, "w:jc"), "w:val", justification);
}

void AppendRun(Node* paragraph, const DGTextR& run, Fonts fonts, float fontScale) {
  Node* element = Append(paragraph, "w:r");
  Node* properties = Append(element, "w:rPr");
  const std::string face = WCSToUTF8(run.font.lfFaceName);
  Node* faces = Append(properties, "w:rFonts");
  DrawingMLNodes::SetText(faces, "w:ascii", face);
  if (fonts == Fonts::kEveryScript) {
    DrawingMLNodes::SetText(faces, "w:hAnsi", face);
    DrawingMLNodes::SetText(faces, "w:cs", face);
  } else {
    Set(faces, "w:hint", "eastAsia");
  }
  // A COLORREF keeps red in its lowest byte, so the channels are taken out one by one rather than
  // passed on as a whole.
  const COLORREF color = run.textColor;
  Set(Append(properties, "w:color"), "w:val",
      ColorUtil::RGBToStringPPT(Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color))));
  // At a fontScale of 2 a height of 12 gives 24 half-points, which is 12 points; zero or negative
  // heights end at 2 and very large ones at 3276.
  const long long size =
      std::clamp(DrawingMLNodes::Whole(double(run.font.lfHeight) * fontScale), kMinFontSize, kMaxFontSize);
  SetWhole(Append(properties, "w:sz"), "w:val", size);
  // Complex scripts take their size from this element and not from "w:sz", so both carry the same
  // number.
  SetWhole(Append(properties, "w:szCs"), "w:val", size);
  if (run.font.lfItalic) Append(properties, "w:i");
  if (run.font.lfWeight == kBold) Append(properties, "w:b");
  if (run.font.lfUnderline) Set(Append(properties, "w:u"), "w:val", "single");
  if (run.font.lfStrikeOut) Append(properties, "w:strike");
  if (run.fontOffset != 0)
    Set(Append(properties, "w:vertAlign"), "w:val", run.fontOffset < 0 ? "subscript" : "superscript");
  Node* text = DrawingMLNodes::AppendText(element, "w:t", WCSToUTF8(run.text));
  // Readers drop blanks at the ends of a text unless told to keep them.
  if (!run.text.empty() && (IsXmlBlank(run.text.front()) || IsXmlBlank(run.text.back())))
    Set(text, "xml:space", "preserve");
}

// A shape's text box has to be appended before this call, since "wps:bodyPr" follows "wps:txbx".
void AppendBodyProperties(Node* shape, int vertical, long long inset) {
  Node* body = Append(shape, "wps:bodyPr");
  Set(body, "wrap", "square");
  SetWhole(body, "lIns", inset);
  Set(body, "tIns", "0");
  SetWhole(body, "rIns", inset);
  Set(body, "bIns", "0");
  Set(body, "rtlCol", "0");
  const char* anchor = DrawingMLNodes::AnchorName(vertical);
  Set(body, "anchor", anchor ? anchor : "ctr");
}

}  // namespace WordRuns
