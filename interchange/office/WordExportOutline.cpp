// A mind map's topic outline as a Word document: one paragraph per topic,
// styled as the title or as the heading of its level, so that the
// document's navigation shows the map's structure.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/WordExport.h"
#include "model/layout/mmOutlineOffice.h"
#include "platform/core/Utf.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::AppendText;
using DrawingMLNodes::Set;

namespace {

// Word's built-in style numbers of the headings of levels 1 to 8; every
// other number of an outline paragraph is the title's.
constexpr int kFirstHeadingStyle = -2;
constexpr int kLastHeadingStyle = -9;
constexpr int kHeadingLevels = 8;
// Type sizes in half-points: the title's, the first headings' and the
// deeper headings'.
constexpr int kTitleSize = 56;
constexpr int kHeadingSizes[] = {32, 28, 26};
constexpr int kDeepHeadingSize = 24;

std::string StyleIdOf(int style) {
  if (style <= kFirstHeadingStyle && style >= kLastHeadingStyle)
    return "Heading" + std::to_string(kFirstHeadingStyle + 1 - style);
  return "Title";
}

// A bold paragraph style based on the normal one, followed by it; a
// heading carries its outline level.
void AppendParagraphStyle(DrawingMLNodes::Node* styles, const std::string& id, const std::string& name, int size,
                          int outlineLevel) {
  DrawingMLNodes::Node* style = Append(styles, "w:style");
  Set(style, "w:type", "paragraph");
  Set(style, "w:styleId", id);
  Set(Append(style, "w:name"), "w:val", name);
  Set(Append(style, "w:basedOn"), "w:val", "Normal");
  Set(Append(style, "w:next"), "w:val", "Normal");
  Append(style, "w:qFormat");
  DrawingMLNodes::Node* paragraph = Append(style, "w:pPr");
  Append(paragraph, "w:keepNext");
  if (outlineLevel >= 0) Set(Append(paragraph, "w:outlineLvl"), "w:val", std::to_string(outlineLevel));
  DrawingMLNodes::Node* run = Append(style, "w:rPr");
  Append(run, "w:b");
  Set(Append(run, "w:sz"), "w:val", std::to_string(size));
}

}  // namespace

bool WordExport::ExportOutline(std::wstring strName, const std::vector<mmOutlineParagraph>& paragraphs) {
  if (!InitExporting(std::move(strName)) || !AddOutlineStyles()) return false;
  return WriteMainDocument([&paragraphs](XmlNode* body) {
    for (const mmOutlineParagraph& outlined : paragraphs) {
      DrawingMLNodes::Node* paragraph = Append(body, "w:p");
      DrawingMLNodes::Node* properties = Append(paragraph, "w:pPr");
      Set(Append(properties, "w:pStyle"), "w:val", StyleIdOf(outlined.style));
      if (outlined.newPage) Append(properties, "w:pageBreakBefore");
      Set(AppendText(Append(paragraph, "w:r"), "w:t", Platform::WideToUtf8(outlined.text)), "xml:space", "preserve");
    }
  });
}

bool WordExport::AddOutlineStyles() const {
  const std::wstring path = m_strWordDir + L"styles.xml";
  XmlDocument styles;
  if (!XmlParser::LoadFile(path, &styles, 0)) return false;
  XmlNode* root = styles.first_node("w:styles");
  if (!root) return false;
  AppendParagraphStyle(root, "Title", "Title", kTitleSize, -1);
  for (int level = 1; level <= kHeadingLevels; ++level)
    AppendParagraphStyle(
        root, "Heading" + std::to_string(level), "heading " + std::to_string(level),
        level <= static_cast<int>(std::size(kHeadingSizes)) ? kHeadingSizes[level - 1] : kDeepHeadingSize, level - 1);
  // The reader drops the part's declaration, which the part written again
  // keeps.
  XmlDocument part;
  XmlParser::SaveDeclaration(&part, true);
  part.append_node(part.clone_node(root));
  return XmlParser::SaveToFile(path, &part, false);
}
