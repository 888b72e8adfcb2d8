// The text of a shape as Visio keeps it: a "Text" element whose characters
// are interleaved with markers ("pp" a paragraph row, "cp" a character row)
// and the "Character" and "Paragraph" sections those markers name, from the
// model's rich text laid out into paragraphs of runs, or from one text
// format for a plain string.
#include <string>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxSheetXml.h"
#include "interchange/vsdx/export/VsdxTextLayout.h"
#include "model/document/page/DGPage.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace {

using XmlNode = rapidxml::xml_node<>;

// Text modes of blocks the page shows only in its floor-plan display.
constexpr unsigned kTextFloorPlanModes = 0x40 | 0x80;
// The weight is compared for equality with this, so a run of weight 600 or 900 is written as not
// bold.
constexpr int kTextBoldWeight = 700;
// Kept as a double so that dividing whole twips by it gives fractions: 720 twips become 0.5 inch,
// where integer division would give 0.
constexpr double kTextTwipsPerInch = 1440;

// Visio's horizontal alignment of a rich-edit paragraph alignment.
int TextHorzAlign(unsigned alignment) {
  // The low byte alone picks the alignment, so bits set above it do not matter; a value without a
  // case here is written as 0, left.
  switch (alignment & 0xFF) {
    case PFA_CENTER:
      return 1;
    case PFA_RIGHT:
      return 2;
    case PFA_JUSTIFY:
      return 3;
    default:
      return 0;
  }
}

// The rich-edit alignment of a text format's horizontal alignment.
unsigned TextFormatAlignment(int hAlign) {
  // Left has a case of its own because the default is justified: a value that is none of the three
  // named ones comes out as PFA_JUSTIFY.
  switch (hAlign) {
    case DGText_Align_Center:
      return PFA_CENTER;
    case DGText_Align_Right:
      return PFA_RIGHT;
    case DGText_Align_Left:
      return PFA_LEFT;
    default:
      return PFA_JUSTIFY;
  }
}

}  // namespace

// What a Character row says, from a laid-out run or a text format.
struct VsdxExporter::CharacterLook {
  std::wstring face;
  // Holds the font's lfHeight unchanged; CharacterRow reads it as points and turns it into inches.
  double points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  // CharacterRow looks at the sign alone, so the size of the shift is lost in the row.
  int offset = 0;
  std::string color;
};

// What a Paragraph row says, in twips, from a laid-out paragraph or a text
// format.
struct VsdxExporter::ParagraphLook {
  int startIndent = 0;
  int rightIndent = 0;
  int spaceAfter = 0;
  int spaceBefore = 0;
  int offset = 0;
  bool numbered = false;
  // A rich-edit PFA value, not Visio's number; ParagraphRow translates it through TextHorzAlign,
  // so both sources of a look have to deliver it in this form.
  unsigned alignment = PFA_LEFT;
};

// Writes from the text block when there is one and from the table cell otherwise; the cell is not
// looked at while text is set. Both are laid out into the same paragraph collection, and one pass
// over it fills the two sections and the marked text together, so that row numbers and markers
// cannot drift apart. Empty text returns before anything is added to the shape.
void VsdxExporter::TextSection(XmlNode* shape, DGText* text, DGTextCell* cell) {
  if (!shape) return;
  DGTextParaCollection paragraphs;
  DGView* view = m_pPage ? m_pPage->GetDGView() : nullptr;
  if (text) {
    if (text->IsTextEmpty()) return;
    // A floor-plan block is left out when the page is in another display mode; without a page
    // there is no mode to test and the block is written.
    if ((text->GetTextMode() & kTextFloorPlanModes) && m_pPage && m_pPage->GetHpDispMode() != 1) return;
    VsdxTextLayout::LayOut(*text, view, paragraphs);
  } else {
    if (!cell || cell->IsEmpty()) return;
    VsdxTextLayout::LayOut(*cell, view, paragraphs);
  }
  if (paragraphs.IsEmpty()) return;
  // The sections and the text element are built apart from the shape and hung into it after the
  // loop. This lets them fill side by side and still end up in the order Character, Paragraph,
  // Text.
  XmlNode* characters = VsdxPartXml::Element(*m_pXmlDoc, "Section");
  VsdxPartXml::Attribute(*m_pXmlDoc, characters, "N", "Character");
  XmlNode* paragraphRows = VsdxPartXml::Element(*m_pXmlDoc, "Section");
  VsdxPartXml::Attribute(*m_pXmlDoc, paragraphRows, "N", "Paragraph");
  XmlNode* textElement = VsdxPartXml::Element(*m_pXmlDoc, "Text");
  // Runs are numbered through the whole text and not restarted per paragraph, since one Character
  // section serves the shape. With two runs in the first paragraph and three in the second, the
  // second paragraph's runs get rows 2, 3 and 4.
  int run = 0;
  const int lastParagraph = paragraphs.GetCount() - 1;
  for (int j = 0; j <= lastParagraph; ++j) {
    DGTextPara& paragraph = paragraphs.GetAt(j);
    // The row gets the same index j as the "pp" marker that follows; a marker with another number
    // would give the paragraph another row's format.
    ParagraphSection(paragraphRows, &paragraph, j);
    VsdxPartXml::Attribute(*m_pXmlDoc, VsdxSheetXml::AppendElement(*m_pXmlDoc, *textElement, "pp"), "IX",
                           std::to_string(j));
    const auto& runs = paragraph.GetRuns();
    for (int k = 0; k < runs.GetCount(); ++k, ++run) {
      DGTextR& piece = runs.GetAt(k);
      CharacterSection(characters, &piece, run);
      // The marker has to stand before the characters it formats, so it is appended ahead of the
      // run's text node.
      VsdxPartXml::Attribute(*m_pXmlDoc, VsdxSheetXml::AppendElement(*m_pXmlDoc, *textElement, "cp"), "IX",
                             std::to_string(run));
      std::string content = WCSToUTF8(piece.text);
      // The paragraph break belongs to the last run of a paragraph. The last paragraph gets none,
      // as a closing newline would show as an extra empty line.
      if (k == runs.GetCount() - 1 && j < lastParagraph) content += '\n';
      VsdxSheetXml::AppendTextNode(*m_pXmlDoc, *textElement, content);
    }
  }
  // Without runs the Character section would have no rows, so it is left out, while the paragraph
  // rows and the text element are still written.
  if (run > 0) shape->append_node(characters);
  shape->append_node(paragraphRows);
  shape->append_node(textElement);
}

// Copies a laid-out run into a look and leaves the cells to CharacterRow, which
// CharacterFromTxtFmt uses as well; a change to the written cells therefore belongs there and
// reaches both.
void VsdxExporter::CharacterSection(XmlNode* section, DGTextR* run, int index) {
  if (!section || !run) return;
  CharacterLook look;
  look.face = run->font.lfFaceName;
  look.points = run->font.lfHeight;
  look.bold = run->font.lfWeight == kTextBoldWeight;
  look.italic = run->font.lfItalic != 0;
  look.underline = run->font.lfUnderline != 0;
  look.strikeOut = run->font.lfStrikeOut != 0;
  look.offset = run->fontOffset;
  look.color = VsdxTextLayout::ColorRefText(run->textColor);
  CharacterRow(section, look, index);
}

// For a plain string, which has one format throughout: it adds its own Character section to the
// shape with the single row 0, where TextSection passes in a section that it fills run by run.
void VsdxExporter::CharacterFromTxtFmt(XmlNode* shape, TextFormat& format) {
  if (!shape) return;
  CharacterLook look;
  look.face = format.GetFaceName();
  look.points = format.m_font.lfHeight;
  look.bold = format.m_font.lfWeight == kTextBoldWeight;
  look.italic = format.m_font.lfItalic != 0;
  look.underline = format.m_font.lfUnderline != 0;
  look.strikeOut = format.m_font.lfStrikeOut != 0;
  look.offset = format.m_fontOffset;
  look.color = ColorUtil::RGBToString(format.m_color.ToColor());
  CharacterRow(VsdxSheetXml::AppendSection(*m_pXmlDoc, *shape, "Character"), look, 0);
}

void VsdxExporter::CharacterRow(XmlNode* section, const CharacterLook& look, int index) {
  XmlNode* row = VsdxSheetXml::AppendRow(*m_pXmlDoc, *section, index);
  const std::string face = WCSToUTF8(look.face);
  // The style is a sum of bits, 1 for bold, 2 for italic and 4 for underline: bold and underlined
  // text gives 5. Strikeout has no bit here and goes into its own cell below.
  const int style = (look.bold ? 1 : 0) + (look.italic ? 2 : 0) + (look.underline ? 4 : 0);
  // Visio's position is 1 for superscript and 2 for subscript, so a raised run gives 1, a lowered
  // one 2 and an offset of 0 stays on the line.
  const char* position = look.offset > 0 ? "1" : look.offset < 0 ? "2" : "0";
  // Character sizes are inches of a page drawn at the page's pixels per
  // inch.
  const double size = m_fFontScale * look.points / (m_fPixelPerIn * 72.0 / 96.0);
  row->append_node(CellValString(face, "Font"));
  row->append_node(CellValString(look.color, "Color"));
  row->append_node(CellValString("0", "ColorTrans"));
  row->append_node(CellValString(std::to_string(style), "Style"));
  row->append_node(CellValString("0", "Case"));
  row->append_node(CellValString(position, "Pos"));
  row->append_node(CellValString("1", "FontScale"));
  // At 96 pixels per inch and a font scale of 1 the divisor is 72, so 12 points give 12 / 72,
  // about 0.1667 inch. A larger pixel count per inch makes the written size smaller in proportion.
  row->append_node(CellValString(VsdxPartXml::Number(size), "Size"));
  row->append_node(CellValString("0", "DblUnderline"));
  row->append_node(CellValString("0", "Overline"));
  row->append_node(CellValString(look.strikeOut ? "1" : "0", "Strikethru"));
  row->append_node(CellValString("0", "DoubleStrikethrough"));
  XmlNode* asian = CellValString("Themed", "AsianFont");
  CellAttribute(asian, "F", "THEMEVAL()");
  row->append_node(asian);
  row->append_node(CellValString(face, "ComplexScriptFont"));
  row->append_node(CellValString("-1", "ComplexScriptSize"));
  row->append_node(CellValString("en-US", "LangID"));
}

// Takes the paragraph's rich-edit format over as it is, in twips; ParagraphRow does the conversion
// to inches.
void VsdxExporter::ParagraphSection(XmlNode* section, DGTextPara* para, int index) {
  if (!section || !para) return;
  const PARAFORMAT2& format = para->GetParaFormat();
  ParagraphLook look;
  look.startIndent = format.dxStartIndent;
  look.rightIndent = format.dxRightIndent;
  look.spaceAfter = format.dySpaceAfter;
  look.spaceBefore = format.dySpaceBefore;
  look.offset = format.dxOffset;
  look.numbered = format.wNumbering != 0;
  look.alignment = format.wAlignment;
  ParagraphRow(section, look, index);
}

// Adds a Paragraph section with the single row 0. Indents and spacing come from the format's
// paragraph part, but the alignment comes from m_hAlign, which has to be turned into a PFA value
// first.
void VsdxExporter::ParagraphFromTxtFmt(XmlNode* shape, TextFormat& format) {
  if (!shape) return;
  ParagraphLook look;
  look.startIndent = format.m_para.dxStartIndent;
  look.rightIndent = format.m_para.dxRightIndent;
  look.spaceAfter = format.m_para.dySpaceAfter;
  look.spaceBefore = format.m_para.dySpaceBefore;
  look.offset = format.m_para.dxOffset;
  look.numbered = format.m_para.wNumbering != 0;
  look.alignment = TextFormatAlignment(format.m_hAlign);
  ParagraphRow(VsdxSheetXml::AppendSection(*m_pXmlDoc, *shape, "Paragraph"), look, 0);
}

void VsdxExporter::ParagraphRow(XmlNode* section, const ParagraphLook& look, int index) {
  XmlNode* row = VsdxSheetXml::AppendRow(*m_pXmlDoc, *section, index);
  // Visio reads a negative line spacing as a multiple of the line's own height, so -1 means single
  // spacing at whatever font size.
  row->append_node(CellValFloat(-1, "SpLine"));
  row->append_node(CellValFloat(static_cast<float>(look.startIndent / kTextTwipsPerInch), "IndLeft"));
  row->append_node(CellValFloat(static_cast<float>(look.rightIndent / kTextTwipsPerInch), "IndRight"));
  row->append_node(CellValFloat(static_cast<float>(look.spaceAfter / kTextTwipsPerInch), "SpAfter"));
  row->append_node(CellValFloat(static_cast<float>(look.spaceBefore / kTextTwipsPerInch), "SpBefore"));
  row->append_node(CellValFloat(static_cast<float>(look.offset / kTextTwipsPerInch), "IndFirst"));
  // Every kind of numbering becomes the same bullet style 1; a paragraph without numbering gets no
  // Bullet cell at all.
  if (look.numbered) row->append_node(CellValInt(1, "Bullet"));
  row->append_node(CellValInt(0, "Flags"));
  row->append_node(CellValInt(TextHorzAlign(look.alignment), "HorzAlign"));
}
