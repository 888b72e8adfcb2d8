// The text with its pp and cp markers and the Character and Paragraph rows
// they name, as exact XML: runs and paragraphs, empty lines, styles,
// sizes by the page's unit, alignments, characters XML cannot hold, and
// the rows of a plain text format.
#include <gtest/gtest.h>

#include <string>

#include "interchange/vsdx/VsdxTextRuns.h"
#include "interchange/vsdx/export/tests/VsdxWritersPeer.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/TextFormat.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"

namespace {

using namespace vsdx_writers_test;

// Checks the Character and Paragraph rows and the marked-up text written for a text block, a table
// cell or a plain format. TextOf parses rich text into the fixture's text block and hands over to
// Again, which clears the output, writes the box with that text and calls TextSection. Again also
// serves alone, when a test has changed the writer's units or the page and wants the same text
// written anew. The two row builders spell out the expected rows, so a change in the cells or
// their order is made there. The last test reads written rows back through the import.
std::string CharacterRowOf(int index, const char* color, const char* style, const char* pos, const char* size,
                           const char* strike) {
  return "<Row IX=\"" + std::to_string(index) + "\"><Cell N=\"Font\" V=\"Arial\"/><Cell N=\"Color\" V=\"" + color +
         "\"/><Cell N=\"ColorTrans\" V=\"0\"/><Cell N=\"Style\" V=\"" + style +
         "\"/><Cell N=\"Case\" V=\"0\"/><Cell N=\"Pos\" V=\"" + pos +
         "\"/><Cell N=\"FontScale\" V=\"1\"/><Cell N=\"Size\" V=\"" + size +
         "\"/><Cell N=\"DblUnderline\" V=\"0\"/><Cell N=\"Overline\" V=\"0\"/><Cell N=\"Strikethru\" V=\"" + strike +
         "\"/><Cell N=\"DoubleStrikethrough\" V=\"0\"/><Cell N=\"AsianFont\" V=\"Themed\" F=\"THEMEVAL()\"/>"
         "<Cell N=\"ComplexScriptFont\" V=\"Arial\"/><Cell N=\"ComplexScriptSize\" V=\"-1\"/>"
         "<Cell N=\"LangID\" V=\"en-US\"/></Row>";
}

// The bullet cell, when given, stands between IndFirst and Flags; by default nothing is inserted
// there.
std::string ParagraphRowOf(int index, const char* align, const char* bullet = "") {
  return "<Row IX=\"" + std::to_string(index) +
         "\"><Cell N=\"SpLine\" V=\"-1\"/><Cell N=\"IndLeft\" V=\"0\"/><Cell N=\"IndRight\" V=\"0\"/>"
         "<Cell N=\"SpAfter\" V=\"0\"/><Cell N=\"SpBefore\" V=\"0\"/><Cell N=\"IndFirst\" V=\"0\"/>" +
         bullet + "<Cell N=\"Flags\" V=\"0\"/><Cell N=\"HorzAlign\" V=\"" + align + "\"/></Row>";
}

class VsdxText : public WriterTest {
 protected:
  // A rectangle of 400 by 200 on the page whose first text block holds the
  // rich text.
  VsdxText() : box(*static_cast<DGRect*>(page->CreateObject("Rectangle", true))) {
    page->GetActiveLayer()->AppendChild(&box, true);
    box.SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(400, 200));
    text = box.GetTextSheet().GetAt(0);
  }

  std::string TextOf(const std::wstring& rtf) {
    text->CreateTextFromRTF(rtf);
    return Again();
  }

  // Settings made on the writer beforehand, such as the pixels per inch or the font scale, survive
  // the Clear and take part in the new output.
  std::string Again() {
    Clear();
    Write(&box, text);
    Writers::TextSection(writer, sheet, text, nullptr);
    return Written();
  }

  DGRect& box;
  DGText* text = nullptr;
};

TEST_F(VsdxText, AnEmptyTextWritesNothing) {
  // An empty text leaves out the Character and Paragraph sections as well as the Text element, and
  // so do a missing text and a cell without content.
  EXPECT_EQ(TextOf(L""), "");
  Clear();
  Writers::TextSection(writer, sheet, nullptr, nullptr);
  DGTableCell cell(Gdiplus::RectF(0, 0, 100, 40));
  Writers::TextSection(writer, sheet, nullptr, &cell);
  EXPECT_EQ(Written(), "");
}

TEST_F(VsdxText, RunsAndParagraphsBehindTheirMarkers) {
  const std::string written = TextOf(
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24"
      L"\\b Bold\\b0  plain\\par\\qj\\cf1 Red}");
  // Character rows are counted through the whole text, so the second paragraph goes on with cp 2.
  // The line break is written at the end of the paragraph it closes, before the next pp. The size
  // is 24 half-points, 12 points: 12 / 72 = 0.166667. Justified is 3, and the first paragraph,
  // which names no alignment, gets 0.
  EXPECT_EQ(written, "<Section N=\"Character\">" + CharacterRowOf(0, "#000000", "1", "0", "0.166667", "0") +
                         CharacterRowOf(1, "#000000", "0", "0", "0.166667", "0") +
                         CharacterRowOf(2, "#FF0000", "0", "0", "0.166667", "0") +
                         "</Section><Section N=\"Paragraph\">" + ParagraphRowOf(0, "0") + ParagraphRowOf(1, "3") +
                         "</Section><Text><pp IX=\"0\"/><cp IX=\"0\"/>Bold<cp IX=\"1\"/> plain&#x0A;"
                         "<pp IX=\"1\"/><cp IX=\"2\"/>Red</Text>");
}

TEST_F(VsdxText, StylesPositionsAndSizesByThePagesUnit) {
  std::string written = TextOf(
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24\\b\\i\\ul All\\b0\\i0\\ulnone\\strike  struck\\strike0"
      L"\\sub  low\\nosupersub\\super  high}");
  // Style is a sum of bits, bold 1, italic 2 and underline 4, so the three together give 7.
  EXPECT_NE(written.find(CharacterRowOf(0, "#000000", "7", "0", "0.166667", "0")), std::string::npos) << written;
  // Strikethrough has a cell of its own and leaves Style at 0.
  EXPECT_NE(written.find(CharacterRowOf(1, "#000000", "0", "0", "0.166667", "1")), std::string::npos) << written;
  // Subscript is position 2 and superscript 1.
  EXPECT_NE(written.find("<Cell N=\"Pos\" V=\"2\"/>"), std::string::npos) << written;
  EXPECT_NE(written.find("<Cell N=\"Pos\" V=\"1\"/>"), std::string::npos) << written;
  // A metric page counts 96 x 4 / 3.78 pixels an inch: 12 points are then
  // 12 / 76.1905 of an inch.
  Writers::SetPixelPerIn(writer, 96 * 4 / 3.78f);
  written = Again();
  EXPECT_NE(written.find("<Cell N=\"Size\" V=\"0.1575\"/>"), std::string::npos) << written;
  // The unit is put back first so that the font scale acts alone: 2 x 0.166667 = 0.333333.
  Writers::SetPixelPerIn(writer, 96);
  Writers::SetFontScale(writer, 2);
  EXPECT_NE(Again().find("<Cell N=\"Size\" V=\"0.333333\"/>"), std::string::npos) << Written();
}

TEST_F(VsdxText, AnEmptyLineKeepsItsMarkersAndRowAndNumberingWritesABullet) {
  // The empty second paragraph still needs a row of both kinds. Were it skipped, the third
  // paragraph's markers would name row 1 instead of 2.
  const std::string written =
      TextOf(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 One\\par\\par\\pard{\\*\\pn\\pnlvlblt}\\qr Three}");
  // The layout gives the empty line one empty run.
  EXPECT_NE(written.find("<Text><pp IX=\"0\"/><cp IX=\"0\"/>One&#x0A;<pp IX=\"1\"/><cp IX=\"1\"/>&#x0A;"
                         "<pp IX=\"2\"/><cp IX=\"2\"/>Three</Text>"),
            std::string::npos)
      << written;
  // A paragraph that names no alignment is left-aligned, as the page draws it.
  EXPECT_NE(written.find(ParagraphRowOf(1, "0")), std::string::npos) << written;
  // The numbering group in the rich text yields Bullet 1, whereas the paragraph row before it has
  // no such cell.
  EXPECT_NE(written.find(ParagraphRowOf(2, "2", "<Cell N=\"Bullet\" V=\"1\"/>")), std::string::npos) << written;
}

TEST_F(VsdxText, CharactersXmlCannotHoldAreDropped) {
  // The control character 1 and the code 0xFFFE are not allowed in XML 1.0 even when escaped, so
  // they have to be dropped, while the markup characters are kept as entities.
  text->CreateTextFromPlainText(std::wstring(L"a\x01<b>\"&'") + wchar_t(0xFFFE) + L"z");
  const std::string written = Again();
  EXPECT_NE(written.find("/>a&lt;b&gt;&quot;&amp;&apos;z</Text>"), std::string::npos) << written;
  VsdxExporter::XmlDocument parsed;
  // The parser works inside the buffer it is given, so it gets a writable copy that stays alive
  // while the document is used.
  std::string copy = PrintXml(*sheet, true);
  EXPECT_NO_THROW(parsed.parse<0>(copy.data())) << copy;
}

TEST_F(VsdxText, FloorPlanTextsFollowThePagesDisplay) {
  text->CreateTextFromPlainText(L"Dimension");
  // Bit 0x40 ties the text to the page's display mode. Mode 0 suppresses it entirely, rows
  // included, and mode 1 writes it.
  text->SetTextMode(text->GetTextMode() | 0x40);
  page->SetHpDispMode(0);
  EXPECT_EQ(Again(), "");
  page->SetHpDispMode(1);
  EXPECT_NE(Again().find(">Dimension</Text>"), std::string::npos) << Written();
}

TEST_F(VsdxText, ACellsTextIsWrittenFromItsOwnRichText) {
  DGTableCell cell(Gdiplus::RectF(0, 0, 300, 40));
  cell.SetCellRtf(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 In a cell}");
  // The box is written without a text, and TextSection gets null for it, so the words can only
  // come from the cell.
  Write(&box);
  Writers::TextSection(writer, sheet, nullptr, &cell);
  const std::string written = Written();
  EXPECT_NE(written.find("<Text><pp IX=\"0\"/><cp IX=\"0\"/>In a cell</Text>"), std::string::npos) << written;
  EXPECT_NE(written.find(CharacterRowOf(0, "#000000", "0", "0", "0.166667", "0")), std::string::npos) << written;
}

TEST_F(VsdxText, APlainFormatsOneRowEach) {
  TextFormat format;
  format.SetFaceName(L"Arial");
  // The height counts as points here: 12 / 72 = 0.166667 of an inch.
  format.m_font.lfHeight = 12;
  format.m_font.lfWeight = 700;
  format.m_font.lfItalic = 1;
  // A negative offset lowers the text, which is written as position 2, the same as a subscript in
  // rich text.
  format.m_fontOffset = -1;
  format.m_color = DGColor(Gdiplus::Color(0xFF00FF00));
  format.m_hAlign = DGText_Align_Center;
  // Indents and spacing are in twentieths of a point, 1440 to the inch, so 1440 gives 1 and 720
  // gives 0.5.
  format.m_para.dxStartIndent = 1440;
  format.m_para.dySpaceAfter = 720;
  Writers::CharacterFromTxtFmt(writer, sheet, format);
  Writers::ParagraphFromTxtFmt(writer, sheet, format);
  // The two calls append to the same sheet without a Clear between them. Bold and italic add up to
  // style 3.
  EXPECT_EQ(Written(), "<Section N=\"Character\">" + CharacterRowOf(0, "#00FF00", "3", "2", "0.166667", "0") +
                           "</Section><Section N=\"Paragraph\"><Row IX=\"0\"><Cell N=\"SpLine\" V=\"-1\"/>"
                           "<Cell N=\"IndLeft\" V=\"1\"/><Cell N=\"IndRight\" V=\"0\"/>"
                           "<Cell N=\"SpAfter\" V=\"0.5\"/><Cell N=\"SpBefore\" V=\"0\"/>"
                           "<Cell N=\"IndFirst\" V=\"0\"/><Cell N=\"Flags\" V=\"0\"/>"
                           "<Cell N=\"HorzAlign\" V=\"1\"/></Row></Section>");
  const struct {
    int hAlign;
    const char* visio;
  } aligns[] = {{DGText_Align_Left, "0"}, {DGText_Align_Right, "2"}, {DGText_Align_Justify, "3"}};
  for (const auto& a : aligns) {
    format.m_hAlign = a.hAlign;
    // Without this the row of an earlier alignment would remain in the output and could hide a
    // wrong one.
    Clear();
    Writers::ParagraphFromTxtFmt(writer, sheet, format);
    EXPECT_NE(Written().find(std::string("<Cell N=\"HorzAlign\" V=\"") + a.visio + "\"/>"), std::string::npos)
        << Written();
  }
}

TEST_F(VsdxText, TheImportReadsAFormatsRowsBackAsItWas) {
  TextFormat format;
  format.SetFaceName(L"Courier New");
  format.m_font.lfHeight = 18;
  format.m_font.lfWeight = 700;
  format.m_font.lfUnderline = 1;
  format.m_fontOffset = 1;
  // The three colour bytes differ from one another, so red and blue changing places would be
  // noticed.
  format.m_color = DGColor(Gdiplus::Color(0xFF123456));
  format.m_hAlign = DGText_Align_Right;
  format.m_para.dxStartIndent = 720;
  format.m_para.dySpaceBefore = 240;
  Writers::CharacterFromTxtFmt(writer, sheet, format);
  Writers::ParagraphFromTxtFmt(writer, sheet, format);
  std::vector<VsdxCharacter> characters;
  std::vector<VsdxParagraph> paragraphs;
  // Character was written first and Paragraph second, which is why the first and the last section
  // can be taken without looking at their names.
  VsdxTextRuns::ParseSection(*sheet->first_node("Section"), characters);
  VsdxTextRuns::ParseSection(*sheet->last_node("Section"), paragraphs);
  // The sizes are asserted before element 0 of either list is used.
  ASSERT_EQ(characters.size(), 1u);
  ASSERT_EQ(paragraphs.size(), 1u);
  TextFormat read;
  VsdxTextRuns::ApplyToFormat(characters[0], read);
  VsdxTextRuns::ApplyToFormat(paragraphs[0], read);
  EXPECT_EQ(read.GetFaceName(), L"Courier New");
  // The size goes out as 18 / 72 = 0.25 of an inch and has to return as whole points.
  EXPECT_EQ(read.m_font.lfHeight, 18);
  EXPECT_EQ(read.m_font.lfWeight, 700);
  EXPECT_NE(read.m_font.lfUnderline, 0);
  EXPECT_EQ(read.m_font.lfItalic, 0);
  // The position cell says only raised or lowered, not how far, so just the sign is compared.
  EXPECT_GT(read.m_fontOffset, 0);
  // The mask leaves the alpha byte out of the comparison.
  EXPECT_EQ(read.m_color.ToColor().GetValue() & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(read.m_hAlign, DGText_Align_Right);
  EXPECT_EQ(read.m_para.dxStartIndent, 720);
  // 240 is a sixth of an inch, which has no exact decimal form, so the import has to arrive at the
  // whole number again.
  EXPECT_EQ(read.m_para.dySpaceBefore, 240);
}

}  // namespace
