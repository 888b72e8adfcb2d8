// Rich text as WordprocessingML: the model lays the text out into
// paragraphs of runs, and each paragraph becomes one "w:p" of runs with
// their fonts, in a shape's text box or straight in a table cell; the
// reader wraps the lines again.
#include <algorithm>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeScale.h"
#include "interchange/office/WordExport.h"
#include "interchange/office/WordRuns.h"
#include "model/core/DGItem.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/DGTextLayoutRecords.h"

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Node;

bool HasWordParagraph(const DGTextParaCollection& paragraphs) {
  return std::any_of(paragraphs.begin(), paragraphs.end(), [](const auto& each) { return each != nullptr; });
}

void AppendWordParagraphs(Node* parent, const DGTextParaCollection& paragraphs, const WordRuns::ParagraphIds& ids,
                          WordRuns::Fonts fonts, float fontScale) {
  for (const auto& each : paragraphs) {
    if (!each) continue;
    Node* paragraph = WordRuns::AppendParagraph(parent, ids);
    WordRuns::AppendParagraphProperties(paragraph, each->GetParaFormat(), fontScale / 2);
    for (const auto& run : each->GetRuns())
      if (run) WordRuns::AppendRun(paragraph, *run, fonts, fontScale);
  }
}

}  // namespace

bool WordExport::ExportText(DGText* pText, XmlNode* pParent, bool /*bOwnShape*/) {
  if (!pText || !pText->IsShow() || pText->IsTextEmpty() || !pParent || !pParent->document()) return false;
  const DGTextParaCollection& paragraphs = pText->LaidOutParagraphs(pText->GetCacheRichEditRect());
  // A text box must hold a paragraph.
  if (!HasWordParagraph(paragraphs)) return false;
  Node* content = Append(Append(pParent, "wps:txbx"), "w:txbxContent");
  AppendWordParagraphs(content, paragraphs, WordRuns::kShapeTextIds, WordRuns::Fonts::kLatinWithHint, m_fFontScale);
  WordRuns::AppendBodyProperties(pParent, pText->GetTextFormat().m_vAlign,
                                 OfficeScale::ScaledInset(WordRuns::kTextInset, m_fScale));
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
      WordRuns::AppendParagraph(pParent, WordRuns::kCellTextIds);
    else
      WordRuns::AppendBodyProperties(pParent, format.m_vAlign,
                                     OfficeScale::ScaledInset(WordRuns::kTextInset, m_fScale));
    return;
  }
  Node* content = bTableCell ? pParent : Append(Append(pParent, "wps:txbx"), "w:txbxContent");
  AppendWordParagraphs(content, paragraphs, WordRuns::kCellTextIds, WordRuns::Fonts::kEveryScript, m_fFontScale);
  if (!bTableCell)
    WordRuns::AppendBodyProperties(pParent, format.m_vAlign, OfficeScale::ScaledInset(WordRuns::kTextInset, m_fScale));
}
