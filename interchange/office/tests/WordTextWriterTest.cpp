// The Word text writer: paragraphs of runs with their fonts, spacing and
// justification in a shape's text box or a table cell, the body
// properties' anchor, and blanks at the ends of a run kept.
#include <string>
#include <utility>

#include "interchange/office/tests/WordWriterFixture.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGText_Align.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using word_test::WordWriterTest;

// Builds small RTF texts in shapes or table cells, lets the Word writer turn them into markup, and
// compares that markup character by character or by its ends. TextBox supplies the text, a test
// hands it to the writer together with the root node, and Written or Take prints what was appended
// there. WordRun, WordParagraph and BodyProperties assemble the expected markup from the inside
// out. The root is shared by the calls within a test, so cases in a loop must use Take, which
// empties it, or they would see earlier output too.
class WordTextWriter : public WordWriterTest {
 protected:
  // The font system is one instance for the whole process, so the suite switches it to the
  // configured fonts once, and TearDownTestSuite must switch it back or later suites would run
  // with these fonts.
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
  static void TearDownTestSuite() { Gdiplus::FontSystem::Instance().UseSystemConfiguration(); }

  // Each call puts one more box on the page, so several texts can live side by side in a test. The
  // text stays with its box: the reference is used only while the page lives, and GetParent leads
  // back to the box.
  DGText& TextBox(const std::wstring& rtf) {
    DGRect& box = Box(page, 10, 20, 400, 100, 0xFFFFFFFF);
    DGText& text = *box.GetTextSheet().GetAt(0);
    text.CreateTextFromRTF(rtf);
    return text;
  }
};

// Leaves the outer RTF group open, so each test must close it with "}". Colour 0 is the empty
// first entry of the table and colour 1 is red, which is why \cf1 gives FF0000. The last blank
// only ends \fs24 and is not text, so a test's own leading blank survives.
const std::wstring kWordRtfHead =
    L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
    L"{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 ";

// A run of a shape's text: its switches after the size, black in Arial
// 12 points unless told.
std::string WordRun(const std::string& text, const std::string& switches = "", const char* color = "000000",
                    const char* size = "14", const char* face = "Arial") {
  // Mirrors the rule for marked blanks: a blank at either end asks for xml:space, one inside does
  // not. The default size 14 comes from \fs24, 24 half-points times the scale 0.6, which is 14.4,
  // cut to a whole number; \fs20 gives 12.
  const bool blank = !text.empty() && (text.front() == ' ' || text.back() == ' ');
  return std::string("<w:r><w:rPr><w:rFonts w:ascii=\"") + face + "\" w:hint=\"eastAsia\"/><w:color w:val=\"" + color +
         "\"/><w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/>" + switches + "</w:rPr>" +
         (text.empty() ? "<w:t/>" : (blank ? "<w:t xml:space=\"preserve\">" : "<w:t>") + text + "</w:t>") + "</w:r>";
}

const std::string kShapeParagraph = "<w:p w:rsidR=\"00B87C61\" w:rsidRDefault=\"00B87C61\" w:rsidP=\"00B87C61\">";
// The w:spacing element is left unclosed on purpose: WordParagraph adds the line attributes, if
// any, and then the "/>".
const std::string kNoSpacing =
    "<w:snapToGrid w:val=\"0\"/><w:spacing w:before=\"0\" w:beforeAutospacing=\"0\" w:after=\"0\" "
    "w:afterAutospacing=\"0\"";
// A paragraph that names no alignment is left-aligned, as the page draws
// it: Word's default, written without a justification.
std::string WordParagraph(const std::string& runs, const std::string& justification = "",
                          const std::string& lineSpacing = "") {
  return kShapeParagraph + "<w:pPr>" + kNoSpacing + lineSpacing + "/>" +
         (justification.empty() ? "" : "<w:jc w:val=\"" + justification + "\"/>") + "</w:pPr>" + runs + "</w:p>";
}
// The side margins at the writer's own scale, 0.6: 0.06 cm.
std::string BodyProperties(const char* anchor) {
  return std::string(
             "<wps:bodyPr wrap=\"square\" lIns=\"21600\" tIns=\"0\" rIns=\"21600\" bIns=\"0\" rtlCol=\"0\" anchor=\"") +
         anchor + "\"/>";
}

// The expected switches stand in the writer's order, italic before bold before underline, although
// the RTF turns bold on first.
TEST_F(WordTextWriter, RunsKeepTheirFontsSizesColoursAndSwitchesInOrder) {
  // Of two blanks after a switch such as \b0 the first ends the control word and the second is
  // text, so a run of one plain blank is expected between the formatted words.
  DGText& text = TextBox(kWordRtfHead +
                         L"plain \\b\\i\\ul all\\ulnone\\i0\\b0  \\strike struck\\strike0  \\cf1 red\\cf0  "
                         L"\\super up\\nosupersub  \\sub down\\nosupersub  \\f1\\fs20 small\\par}");
  EXPECT_TRUE(writer.ExportText(&text, root, false));
  EXPECT_EQ(Written(),
            "<wps:txbx><w:txbxContent>" +
                WordParagraph(WordRun("plain ") + WordRun("all", "<w:i/><w:b/><w:u w:val=\"single\"/>") + WordRun(" ") +
                              WordRun("struck", "<w:strike/>") + WordRun(" ") + WordRun("red", "", "FF0000") +
                              WordRun(" ") + WordRun("up", "<w:vertAlign w:val=\"superscript\"/>") + WordRun(" ") +
                              WordRun("down", "<w:vertAlign w:val=\"subscript\"/>") + WordRun(" ") +
                              WordRun("small", "", "000000", "12", "Courier New")) +
                "</w:txbxContent></wps:txbx>" + BodyProperties("ctr"));
}

TEST_F(WordTextWriter, OnlyBlanksAtTheEndsOfARunAreMarkedKept) {
  // The blank after \tab ends the control word, so that run ends in a TAB, which counts as a blank
  // at the end. The two blanks inside "in  side" need no mark.
  const std::pair<std::wstring, std::string> cases[] = {
      {L" lead", "<w:t xml:space=\"preserve\"> lead</w:t>"},
      {L"trail\\tab ", "<w:t xml:space=\"preserve\">trail\t</w:t>"},
      {L"in  side", "<w:t>in  side</w:t>"},
  };
  for (const auto& [plain, written] : cases) {
    writer.ExportText(&TextBox(kWordRtfHead + plain + L"\\par}"), root, false);
    const std::string markup = Take();
    EXPECT_NE(markup.find(written), std::string::npos) << markup;
  }
}

TEST_F(WordTextWriter, ParagraphsKeepTheirJustificationAndEmptyOnesAnEmptyRun) {
  // \pard resets the alignment before each new paragraph, so none inherits it from the one before.
  // Between "left" and "right" stands a paragraph without text, which must still appear with its
  // one empty run. Only right and centre are expected to write a w:jc.
  DGText& text = TextBox(kWordRtfHead +
                         L"\\ql left\\par\\pard\\par\\pard\\qr right\\par\\pard\\qj even\\par"
                         L"\\pard\\qc mid\\par}");
  writer.ExportText(&text, root, false);
  EXPECT_EQ(Written(), "<wps:txbx><w:txbxContent>" + WordParagraph(WordRun("left"), "") + WordParagraph(WordRun("")) +
                           WordParagraph(WordRun("right"), "right") + WordParagraph(WordRun("even"), "") +
                           WordParagraph(WordRun("mid"), "center") + "</w:txbxContent></wps:txbx>" +
                           BodyProperties("ctr"));
}

TEST_F(WordTextWriter, LineSpacingFollowsItsRule) {
  // With \slmult1 the value counts 240ths of a line and is not scaled: 240 is single spacing and
  // writes nothing, 252 is 1.05 lines. With \slmult0 it is a height, so 300 times 0.6 gives 180; a
  // negative sign means exactly that height, a positive one at least that.
  const std::pair<std::wstring, std::string> cases[] = {
      {L"\\sl240\\slmult1", ""},
      {L"\\sl252\\slmult1", " w:line=\"252\" w:lineRule=\"auto\""},
      {L"\\sl360\\slmult1", " w:line=\"360\" w:lineRule=\"auto\""},
      {L"\\sl480\\slmult1", " w:line=\"480\" w:lineRule=\"auto\""},
      // Heights in twips, scaled as the fonts are.
      {L"\\sl-300\\slmult0", " w:line=\"180\" w:lineRule=\"exact\""},
      {L"\\sl300\\slmult0", " w:line=\"180\" w:lineRule=\"atLeast\""},
  };
  for (const auto& [spacing, attributes] : cases) {
    writer.ExportText(&TextBox(kWordRtfHead + spacing + L" a\\par}"), root, false);
    EXPECT_EQ(Take(), "<wps:txbx><w:txbxContent>" + WordParagraph(WordRun("a"), "", attributes) +
                          "</w:txbxContent></wps:txbx>" + BodyProperties("ctr"))
        << std::string(spacing.begin(), spacing.end());
  }
}

TEST_F(WordTextWriter, TheBodyIsAnchoredByTheVerticalAlignment) {
  // The last two values name no vertical position and must fall back on the middle.
  const std::pair<int, const char*> cases[] = {
      {DGText_Align_Top, "t"},
      {DGText_Align_Bottom, "b"},
      {DGText_Align_Justify, "just"},
      {DGText_Align_Middle, "ctr"},
      {0, "ctr"},
      {DGText_Align_Right, "ctr"},
  };
  DGText& text = TextBox(kWordRtfHead + L"a\\par}");
  for (const auto& [vertical, anchor] : cases) {
    text.GetTextFormat().m_vAlign = vertical;
    writer.ExportText(&text, root, true);
    const std::string markup = Take();
    // 11 is the length of "</wps:txbx>", so the comparison starts right behind the text box and
    // covers everything up to the end.
    EXPECT_EQ(markup.substr(markup.find("</wps:txbx>") + 11), BodyProperties(anchor)) << vertical;
  }
}

TEST_F(WordTextWriter, FontSizesFollowTheScale) {
  // The first option is the scale and replaces the 0.6 the other expectations rely on: 22
  // half-points times 0.5 give 11.
  writer.SetOptions(0.5f, true, false, false);
  writer.ExportText(&TextBox(kWordRtfHead + L"\\fs22 a\\par}"), root, false);
  EXPECT_NE(Written().find("<w:sz w:val=\"11\"/><w:szCs w:val=\"11\"/>"), std::string::npos) << Written();
}

// The side margins shrink with the drawing, as the words do: a fixed
// margin would take a shrunk box's room and cut its last characters.
TEST_F(WordTextWriter, TheSideMarginsFollowTheScale) {
  // The margin is 36000 times the scale, so 0.25 gives 9000. At 2.0 it grows to 72000, which shows
  // that it is not capped at its full size.
  const std::pair<float, const char*> cases[] = {{1.0f, "36000"}, {0.5f, "18000"}, {0.25f, "9000"}, {2.0f, "72000"}};
  DGText& text = TextBox(kWordRtfHead + L"a\\par}");
  for (const auto& [scale, inset] : cases) {
    writer.SetOptions(scale, true, false, false);
    writer.ExportText(&text, root, false);
    const std::string markup = Take();
    EXPECT_NE(markup.find(std::string("lIns=\"") + inset + "\" tIns=\"0\" rIns=\"" + inset + "\""), std::string::npos)
        << scale << ": " << markup;
  }
}

TEST_F(WordTextWriter, EmptyHiddenOrUnplacedTextsWriteNothingAndSaySo) {
  DGText& hidden = TextBox(kWordRtfHead + L"hidden\\par}");
  hidden.SetTextMode(0x40);
  DGText& placed = TextBox(kWordRtfHead + L"placed\\par}");
  EXPECT_FALSE(writer.ExportText(&TextBox(L""), root, false));
  EXPECT_FALSE(writer.ExportText(&hidden, root, false));
  // A RapidXML node is allocated from its document's pool, and the loose node belongs to no
  // document, so the writer has to refuse it before it allocates.
  EXPECT_FALSE(writer.ExportText(&placed, &loose, false));
  EXPECT_FALSE(writer.ExportText(&placed, nullptr, false));
  EXPECT_FALSE(writer.ExportText(nullptr, root, false));
  // Nothing was taken since the first call, so this one look covers all the refused exports to the
  // root.
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(loose.first_node(), nullptr);
}

TEST_F(WordTextWriter, CharactersXmlCannotHoldAreDropped) {
  DGText& text = TextBox(L"");
  // The text is joined from pieces because a hex escape swallows every hex digit after it: "\x1F"
  // followed directly by "c" would be read as one character. Plain text is used so that no RTF
  // reader interprets the characters first.
  text.CreateTextFromPlainText(std::wstring(L"a\x01<b>&\x1F") + wchar_t(0xFFFE) + L"c");
  writer.ExportText(&text, root, false);
  EXPECT_NE(Written().find("<w:t>a&lt;b&gt;&amp;c</w:t>"), std::string::npos) << Written();
}

TEST_F(WordTextWriter, ATextBlockItemIsATextBoxPlacedLikeTheItemWithItsLink) {
  DGText& text = TextBox(kWordRtfHead + L"boxed\\par}");
  DGItem& box = *text.GetParent();
  // The box's corner is the parent pin less the local pin, (60, 45) - (50, 25) = (10, 20). The
  // offset {5, 5} passed below moves it to (15, 25), and at 0.6 and 10000 units to the pixel that
  // gives 90000 and 150000; the width 100 gives 600000.
  box.GetDGLocalPin().SetResultPointF({50, 25});
  box.GetDGParentPin().SetResultPointF({60, 45});
  box.GetDGWidth().SetResultFloat(100);
  box.GetDGHeight().SetResultFloat(50);
  DGHyperLink* link = box.GetHyperLinkSheet().AutoAddHyperLink();
  link->Type = DGHyperLink::kWeb;
  link->Address = L"https://example.org/";
  rapidxml::xml_document<> rels;
  writer.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
  // The id is raised before it is used, so the first shape becomes 12 and the second 13.
  writer.m_nShapeId = 11;
  const std::string frame =
      "<wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm><a:off x=\"90000\" y=\"150000\"/><a:ext cx=\"600000\" "
      "cy=\"300000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></wps:spPr>";
  writer.ExportTextShape(&text, root, {5, 5}, true);
  const std::string linked = Take();
  // Searching backwards from position 0 can match only there, so a result of 0 means that the
  // markup starts with this text.
  EXPECT_EQ(linked.rfind("<wps:wsp><wps:cNvPr id=\"12\" name=\"Text 12\"><a:hlinkClick r:id=\"rId7\" "
                         "action=\"ppaction://hlinkfile\"/></wps:cNvPr>" +
                             frame + "<wps:txbx><w:txbxContent>",
                         0),
            0u)
      << linked;
  // 132 is the length of the expected ending with its "ctr" anchor; a change to BodyProperties
  // changes this number as well.
  EXPECT_EQ(linked.substr(linked.size() - 132), "</w:txbxContent></wps:txbx>" + BodyProperties("ctr") + "</wps:wsp>");
  // A block of another item is placed like the block and carries no link;
  // hidden, it still gives its box, ended by empty body properties.
  text.SetTextMode(0x40);
  writer.ExportTextShape(&text, root, {5, 5}, false);
  const std::string hidden = Take();
  EXPECT_EQ(hidden.rfind("<wps:wsp><wps:cNvPr id=\"13\" name=\"Text 13\"/><wps:cNvSpPr txBox=\"1\"/>", 0), 0u)
      << hidden;
  // 45 is the length of this ending. It shows that no text box element stands between the shape's
  // properties and the empty body.
  EXPECT_EQ(hidden.substr(hidden.size() - 45), "<a:noFill/></wps:spPr><wps:bodyPr/></wps:wsp>");
  writer.ExportTextShape(&text, &loose, {0, 0}, true);
  writer.ExportTextShape(nullptr, root, {0, 0}, true);
  EXPECT_EQ(Written(), "");
}

class WordCellTextWriter : public WordTextWriter {
 protected:
  // Members are initialised in the order of their declaration, so table must stay declared before
  // cell, which is looked up in it.
  WordCellTextWriter() : table(AddBorderedTable()), cell(*table.GetCellList()[1]) {}
  DGTable& table;
  DGTableCell& cell;
};

TEST_F(WordCellTextWriter, AnEmptyTableCellGetsAnEmptyParagraphAndAnEmptyTextCellOnlyItsBody) {
  cell.GetCellTextFormat().m_vAlign = DGText_Align_Top;
  // The last argument chooses the surroundings: true writes bare paragraphs for a table cell,
  // false a text box with body properties. Word requires a paragraph in every table cell, hence
  // the empty one here.
  writer.ExportCellText(&cell, root, &table, true);
  EXPECT_EQ(Take(), "<w:p w:rsidR=\"00B87C61\" w:rsidRDefault=\"00902FA2\" w:rsidP=\"00B87C61\"/>");
  writer.ExportCellText(&cell, root, &table, false);
  EXPECT_EQ(Take(), BodyProperties("t"));
  writer.ExportCellText(nullptr, root, &table, true);
  writer.ExportCellText(&cell, &loose, &table, true);
  writer.ExportCellText(&cell, nullptr, &table, true);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(loose.first_node(), nullptr);
}

TEST_F(WordCellTextWriter, CellTextNamesItsFontForEveryScriptInTheCellOrATextBox) {
  // The blank at the end makes the cell's run need the mark for kept blanks.
  cell.SetPlainText(L"cell ");
  cell.GetCellTextFormat().m_vAlign = DGText_Align_Bottom;
  const std::string paragraph = "<w:p w:rsidR=\"00B87C61\" w:rsidRDefault=\"00902FA2\" w:rsidP=\"00B87C61\"><w:pPr>";
  writer.ExportCellText(&cell, root, &table, true);
  const std::string inCell = Take();
  EXPECT_EQ(inCell.rfind(paragraph, 0), 0u) << inCell;
  const std::string fonts = "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>";
  EXPECT_NE(inCell.find(fonts), std::string::npos) << inCell;
  EXPECT_NE(inCell.find("<w:t xml:space=\"preserve\">cell </w:t></w:r></w:p>"), std::string::npos) << inCell;
  // The same cell written as a text box must hold exactly the paragraph written for the table, so
  // the first result serves as the expectation for the second.
  writer.ExportCellText(&cell, root, &table, false);
  EXPECT_EQ(Take(), "<wps:txbx><w:txbxContent>" + inCell + "</w:txbxContent></wps:txbx>" + BodyProperties("b"));
}

TEST_F(WordCellTextWriter, AGanttCellIsATextBoxAtTheCellEvenWhenEmpty) {
  writer.m_nShapeId = 40;
  // The cell lies at (100, 0) and measures 100 by 40. With the offset {10, 20} and 6000 units to
  // the pixel, x is 110 * 6000 = 660000, y is 120000 and the height 240000.
  const std::string box =
      "<wps:wsp><wps:cNvPr id=\"41\" name=\"Text 41\"/><wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm>"
      "<a:off x=\"660000\" y=\"120000\"/><a:ext cx=\"600000\" cy=\"240000\"/></a:xfrm><a:prstGeom prst=\"rect\">"
      "<a:avLst/></a:prstGeom><a:noFill/></wps:spPr>";
  writer.ExportTextCell(&cell, root, {10, 20}, &table);
  EXPECT_EQ(Take(), box + BodyProperties("ctr") + "</wps:wsp>");
  cell.SetPlainText(L"cell");
  // The first export moved the id on to 41, so it is set back for the same expected box to fit
  // again.
  writer.m_nShapeId = 40;
  writer.ExportTextCell(&cell, root, {10, 20}, &table);
  const std::string written = Take();
  EXPECT_EQ(written.rfind(box + "<wps:txbx><w:txbxContent><w:p ", 0), 0u) << written;
  EXPECT_EQ(written.substr(written.size() - 132), "</w:txbxContent></wps:txbx>" + BodyProperties("ctr") + "</wps:wsp>");
  writer.ExportTextCell(&cell, &loose, {0, 0}, &table);
  writer.ExportTextCell(nullptr, root, {0, 0}, &table);
  EXPECT_EQ(Written(), "");
  // Still 41: refused exports use up no shape id.
  EXPECT_EQ(writer.m_nShapeId, 41);
}

}  // namespace
