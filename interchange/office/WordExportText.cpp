// Rich text as WordprocessingML: the model lays the text out into
// paragraphs of runs, and each paragraph becomes one "w:p" of runs with
// their fonts, in a shape's text box or straight in a table cell; the
// reader wraps the lines again.
#include <algorithm>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/WordExport.h"
#include "model/core/DGItem.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/DGTextLayoutRecords.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Node;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

constexpr int kWordBold = 700;
constexpr int kWordSingleSpacing = 20;
// "w:line" of the automatic rule counts 240ths of a line.
constexpr int kWordLinePerTwentieth = 12;
// The font sizes Word accepts, in half-points.
constexpr long long kWordMinFontSize = 2;
constexpr long long kWordMaxFontSize = 3276;

// The revision ids a writer's paragraphs carry.
struct WordParagraphIds {
  const char* rsidR;
  const char* rsidRDefault;
  const char* rsidP;
};
constexpr WordParagraphIds kShapeTextIds{"00B87C61", "00B87C61", "00B87C61"};
constexpr WordParagraphIds kCellTextIds{"00B87C61", "00902FA2", "00B87C61"};

// How a writer names a run's font: shape texts by their Latin face with
// the East Asian hint, cell texts by the face for every script.
enum class WordRunFonts { kLatinWithHint, kEveryScript };

const char* WordJustification(int alignment) {
  if (alignment == PFA_RIGHT) return "right";
  if (alignment == PFA_CENTER) return "center";
  return nullptr;
}

bool IsXmlBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

// The line spacing of a paragraph by its rule: lines (in 240ths, as
// "auto"), or a height in twips at least or exactly, scaled as the fonts
// are.
void AppendWordLineSpacing(Node* spacing, const PARAFORMAT2& format, float scale) {
  int twentieths = format.dyLineSpacing;
  switch (format.bLineSpacingRule) {
    case kLineSpacingOneAndHalf:
      twentieths = kWordSingleSpacing * 3 / 2;
      break;
    case kLineSpacingDouble:
      twentieths = kWordSingleSpacing * 2;
      break;
    case kLineSpacingAtLeast:
    case kLineSpacingExactly:
      if (format.dyLineSpacing <= 0) return;
      SetWhole(spacing, "w:line", std::max(1LL, DrawingMLNodes::Whole(double(format.dyLineSpacing) * scale)));
      Set(spacing, "w:lineRule", format.bLineSpacingRule == kLineSpacingAtLeast ? "atLeast" : "exact");
      return;
    default:
      break;
  }
  if (twentieths <= kWordSingleSpacing) return;
  SetWhole(spacing, "w:line", DrawingMLNodes::Whole(double(twentieths) * kWordLinePerTwentieth));
  Set(spacing, "w:lineRule", "auto");
}

void AppendWordParagraphProperties(Node* paragraph, const PARAFORMAT2& format, float scale) {
  Node* properties = Append(paragraph, "w:pPr");
  Set(Append(properties, "w:snapToGrid"), "w:val", "0");
  Node* spacing = Append(properties, "w:spacing");
  for (const char* name : {"w:before", "w:beforeAutospacing", "w:after", "w:afterAutospacing"}) Set(spacing, name, "0");
  AppendWordLineSpacing(spacing, format, scale);
  if (const char* justification = WordJustification(format.wAlignment))
    Set(Append(properties, "w:jc"), "w:val", justification);
}

void AppendWordRun(Node* paragraph, const DGTextR& run, WordRunFonts fonts, float fontScale) {
  Node* element = Append(paragraph, "w:r");
  Node* properties = Append(element, "w:rPr");
  const std::string face = WCSToUTF8(run.font.lfFaceName);
  Node* faces = Append(properties, "w:rFonts");
  DrawingMLNodes::SetText(faces, "w:ascii", face);
  if (fonts == WordRunFonts::kEveryScript) {
    DrawingMLNodes::SetText(faces, "w:hAnsi", face);
    DrawingMLNodes::SetText(faces, "w:cs", face);
  } else {
    Set(faces, "w:hint", "eastAsia");
  }
  const COLORREF color = run.textColor;
  Set(Append(properties, "w:color"), "w:val",
      ColorUtil::RGBToStringPPT(Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color))));
  const long long size =
      std::clamp(DrawingMLNodes::Whole(double(run.font.lfHeight) * fontScale), kWordMinFontSize, kWordMaxFontSize);
  SetWhole(Append(properties, "w:sz"), "w:val", size);
  SetWhole(Append(properties, "w:szCs"), "w:val", size);
  if (run.font.lfItalic) Append(properties, "w:i");
  if (run.font.lfWeight == kWordBold) Append(properties, "w:b");
  if (run.font.lfUnderline) Set(Append(properties, "w:u"), "w:val", "single");
  if (run.font.lfStrikeOut) Append(properties, "w:strike");
  if (run.fontOffset != 0)
    Set(Append(properties, "w:vertAlign"), "w:val", run.fontOffset < 0 ? "subscript" : "superscript");
  Node* text = DrawingMLNodes::AppendText(element, "w:t", WCSToUTF8(run.text));
  // Readers drop blanks at the ends of a text unless told to keep them.
  if (!run.text.empty() && (IsXmlBlank(run.text.front()) || IsXmlBlank(run.text.back())))
    Set(text, "xml:space", "preserve");
}

Node* AppendWordParagraph(Node* parent, const WordParagraphIds& ids) {
  Node* paragraph = Append(parent, "w:p");
  Set(paragraph, "w:rsidR", ids.rsidR);
  Set(paragraph, "w:rsidRDefault", ids.rsidRDefault);
  Set(paragraph, "w:rsidP", ids.rsidP);
  return paragraph;
}

bool HasWordParagraph(const DGTextParaCollection& paragraphs) {
  return std::any_of(paragraphs.begin(), paragraphs.end(), [](const auto& each) { return each != nullptr; });
}

void AppendWordParagraphs(Node* parent, const DGTextParaCollection& paragraphs, const WordParagraphIds& ids,
                          WordRunFonts fonts, float fontScale) {
  for (const auto& each : paragraphs) {
    if (!each) continue;
    Node* paragraph = AppendWordParagraph(parent, ids);
    AppendWordParagraphProperties(paragraph, each->GetParaFormat(), fontScale / 2);
    for (const auto& run : each->GetRuns())
      if (run) AppendWordRun(paragraph, *run, fonts, fontScale);
  }
}

// The body properties that end a shape with text: fixed insets, anchored
// as the text format says.
void AppendWordBodyProperties(Node* shape, int vertical) {
  Node* body = Append(shape, "wps:bodyPr");
  for (const auto& [name, value] : {std::pair{"wrap", "square"},
                                    {"lIns", "36000"},
                                    {"tIns", "0"},
                                    {"rIns", "36000"},
                                    {"bIns", "0"},
                                    {"rtlCol", "0"}})
    Set(body, name, value);
  const char* anchor = DrawingMLNodes::AnchorName(vertical);
  Set(body, "anchor", anchor ? anchor : "ctr");
}

}  // namespace

bool WordExport::ExportText(DGText* pText, XmlNode* pParent, bool /*bOwnShape*/) {
  if (!pText || !pText->IsShow() || pText->IsTextEmpty() || !pParent || !pParent->document()) return false;
  DGTextParaCollection paragraphs;
  DGItem* owner = pText->GetParent();
  DGText::BuildTextPara(pText->GetTextRTF(), pText->GetCacheRichEditRect(), owner ? owner->GetDGView() : nullptr,
                        paragraphs, &pText->GetTextFormat());
  // A text box must hold a paragraph.
  if (!HasWordParagraph(paragraphs)) return false;
  Node* content = Append(Append(pParent, "wps:txbx"), "w:txbxContent");
  AppendWordParagraphs(content, paragraphs, kShapeTextIds, WordRunFonts::kLatinWithHint, m_fFontScale);
  AppendWordBodyProperties(pParent, pText->GetTextFormat().m_vAlign);
  return true;
}

void WordExport::ExportCellText(DGTextCell* pCell, XmlNode* pParent, DGItem* pItem, bool bTableCell) {
  if (!pCell || !pParent || !pParent->document()) return;
  const TextFormat& format = pCell->GetCellTextFormat();
  DGTextParaCollection paragraphs;
  if (!pCell->IsEmpty())
    DGText::BuildTextPara(pCell->GetCellRtf(), pCell->GetRichEditRect(true), pItem ? pItem->GetDGView() : nullptr,
                          paragraphs, &format);
  // A table cell must hold a paragraph, a text box too: an empty cell gets
  // an empty paragraph, an empty text cell no text box.
  if (!HasWordParagraph(paragraphs)) {
    if (bTableCell)
      AppendWordParagraph(pParent, kCellTextIds);
    else
      AppendWordBodyProperties(pParent, format.m_vAlign);
    return;
  }
  Node* content = bTableCell ? pParent : Append(Append(pParent, "wps:txbx"), "w:txbxContent");
  AppendWordParagraphs(content, paragraphs, kCellTextIds, WordRunFonts::kEveryScript, m_fFontScale);
  if (!bTableCell) AppendWordBodyProperties(pParent, format.m_vAlign);
}
