// A shape's text: the rows of its "Character" and "Paragraph" sections,
// and its "Text" element laid into the first text block, each run of
// characters and paragraphs formatted by the row its marker names.
#include <string>
#include <string_view>
#include <vector>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/import/DrawingXmlText.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// The background of the text on lines and connectors, so that it reads
// over the line: white but for a blue of 254.
constexpr Gdiplus::ARGB kLineTextBack = 0xFFFFFEFF;

// A marker of the text: from its place to the next marker of its kind, or
// to the end.
struct TextRun {
  enum Kind { kParagraph, kTab, kCharacter } kind;
  int IX = -1;
  size_t start = 0;
  size_t end = std::wstring::npos;
};

bool RunKindOf(std::string_view name, TextRun::Kind& kind) {
  if (name == "pp") kind = TextRun::kParagraph;
  if (name == "tp") kind = TextRun::kTab;
  if (name == "cp") kind = TextRun::kCharacter;
  return name == "pp" || name == "tp" || name == "cp";
}

// The element's text (its pieces and the values its fields show) and its
// runs; the line feed that ends the last paragraph goes.
std::wstring GatherText(const rapidxml::xml_node<>& element, std::vector<TextRun>& runs) {
  std::wstring text;
  for (const rapidxml::xml_node<>* node = element.first_node(); node; node = node->next_sibling()) {
    if (node->type() == rapidxml::node_data) text += UTF8ToWCS(std::string(DrawingXml::Text(*node)));
    if (node->type() != rapidxml::node_element) continue;
    const std::string_view name(node->name(), node->name_size());
    if (name == "fld") text += UTF8ToWCS(std::string(DrawingXml::Text(*node)));
    TextRun::Kind kind;
    if (!RunKindOf(name, kind)) continue;
    for (TextRun& open : runs)
      if (open.kind == kind && open.end == std::wstring::npos) open.end = text.size();
    const std::string_view index = DrawingXml::Attr(*node, "IX");
    runs.push_back({kind, index.empty() ? -1 : DrawingXml::ToInt(index), text.size()});
  }
  if (text.ends_with(L"\r\n")) text.resize(text.size() - 2);
  if (text.ends_with(L'\n')) text.pop_back();
  return text;
}

// A white background is none, as the model reads it back.
Gdiplus::ARGB BlockBackground(const DGColor& color) {
  const Gdiplus::ARGB argb = color.ToColor().GetValue();
  return (argb & 0xFFFFFF) == 0xFFFFFF ? TextFormat::kNoBackColor : argb;
}

}  // namespace

void VsdxImporter::SeedTextRows(const Node& element, ShapeReading& reading) const {
  // A shape without a text style takes its text from its line style.
  std::string_view id = DrawingXml::Attr(element, "TextStyle");
  if (id.empty()) id = DrawingXml::Attr(element, "LineStyle");
  if (id.empty() || m_styles.All().empty() || DrawingXml::ToInt(id) == -1) return;
  const VsdxStyle& style = m_styles.ByID(DrawingXml::ToInt(id));
  if (style.character.IX != -1) reading.characters.push_back(style.character);
  if (style.paragraph.IX != -1) reading.paragraphs.push_back(style.paragraph);
}

void VsdxImporter::ReadTextSection(const Node& section, ShapeReading& reading) {
  const std::string_view name = DrawingXml::Attr(section, "N");
  if (name == "Character") VsdxTextRuns::ParseSection(section, reading.characters);
  if (name == "Paragraph") VsdxTextRuns::ParseSection(section, reading.paragraphs);
}

void VsdxImporter::ReadText(const Node& element, DGItem& item, ShapeReading& reading, bool master) {
  std::vector<TextRun> runs;
  const std::wstring content = GatherText(element, runs);
  reading.textRead = !content.empty();
  if (content.empty() && !item.GetTextSheet().GetAt(0)) return;
  DGText* block = FirstTextBlock(item);
  if (!block) return;
  if (const DGColor* background = reading.shadow.TextBackground())
    block->GetTextFormat().m_backColor = background->ToColor().GetValue();
  else if (item.ObjToLine() || item.ObjToConnectLine())
    block->GetTextFormat().m_backColor = kLineTextBack;
  if (content.empty()) {
    block->CreateTextFromPlainText(content);
    return;
  }
  // Laying a text out is most of its import: the block is measured once,
  // after its runs are formatted and, on a page, after the page's formulas
  // have given it its final size.
  block->FillFromPlainText(content);
  TextRichEdit& edit = DGText::TmpEdit();
  for (const TextRun& run : runs) {
    if (run.start >= content.size()) continue;
    const size_t length = std::min(run.end, content.size()) - run.start;
    if (length < 1) continue;
    const auto select = [&] {
      edit.SetSel(static_cast<long>(run.start), static_cast<long>(run.start + length));
      return &edit;
    };
    if (run.kind == TextRun::kCharacter)
      if (const VsdxCharacter* row = VsdxTextRuns::Find(reading.characters, run.IX))
        VsdxTextRuns::ApplyToSelection(*row, *select());
    if (run.kind == TextRun::kParagraph)
      if (const VsdxParagraph* row = VsdxTextRuns::Find(reading.paragraphs, run.IX))
        VsdxTextRuns::ApplyToSelection(*row, block->GetTextFormat(), *select());
  }
  std::wstring rtf;
  edit.GetRTF(rtf, true);
  block->SetTextRTF(rtf);
  block->AddTextFlag(DGText::kFlagDirty);
  block->UpdateTransform();
  if (!master && m_curPage && m_curPage->GetObjectByID(item.GetID()) == &item) {
    m_unmeasuredTexts.push_back(item.GetID());
    return;
  }
  block->GetCacheRichEditRect();
  block->UpdateOutline();
}

void VsdxImporter::MeasurePageTexts() {
  for (const unsigned long id : m_unmeasuredTexts) {
    DGObject* object = m_curPage->GetObjectByID(id);
    DGItem* item = object ? object->ObjToItem() : nullptr;
    if (DGText* block = item ? item->GetTextSheet().GetAt(0) : nullptr) {
      block->GetCacheRichEditRect();
      block->UpdateOutline();
    }
  }
  m_unmeasuredTexts.clear();
}

void VsdxImporter::FinishText(DGItem& item, const ShapeReading& reading) {
  if (reading.textRead) return;
  // Every shape can take a text later: one without a block of its own gets
  // the default block, centred on the shape and as large as it.
  DGText* block = FirstTextBlock(item);
  if (!block) return;
  TextFormat& own = block->GetTextFormat();
  if (!reading.characters.empty()) VsdxTextRuns::ApplyToFormat(reading.characters.front(), own);
  if (!reading.paragraphs.empty()) VsdxTextRuns::ApplyToFormat(reading.paragraphs.front(), own);
  const DGColor* background = reading.shadow.TextBackground();
  if (background) own.m_backColor = BlockBackground(*background);
  // An empty block's content is made of its format alone; a text the
  // master gave takes the background over all its runs.
  if (block->GetPlainText().empty()) {
    block->CreateTextFromPlainText({});
  } else if (background) {
    TextFormat format;
    format.m_backColor = own.m_backColor;
    block->SetTextFormat(format, TextFormat::kChangeBackColor);
  }
  block->UpdateTransform();
}
