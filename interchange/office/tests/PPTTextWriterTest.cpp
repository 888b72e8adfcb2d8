// The text body writer: runs with their fonts, paragraphs with their
// alignment, spacing and bullets, the body's anchor and turn, text blocks
// and cells as text boxes placed like their blocks.
#include <string>
#include <tuple>
#include <utility>

#include "interchange/office/tests/PPTWriterFixture.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGText_Align.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using ppt_test::WriterTest;

// The tests write a text block through the exporter into root and compare what Written() prints
// with the expected markup. Text sizes are in hundredths of a point and follow the writer's scale
// of 0.76, so 12 points give 12 * 0.76 * 100 = 912. Distances come to 7600 EMU for one document
// unit.
class TextWriter : public WriterTest {
 protected:
  // The font configuration belongs to a process-wide singleton, so the tear-down has to put the
  // system's back or later suites would run with the test fonts. The fixtures derived from this
  // one inherit both functions, and each of their suites switches for itself.
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
  static void TearDownTestSuite() { Gdiplus::FontSystem::Instance().UseSystemConfiguration(); }

  // Gives the first text block of a new box, filled from RTF. Tests that need the box itself, to
  // turn, flip or pin it, reach it through the block's GetParent().
  DGText& TextBox(float x, float y, float w, float h, const std::wstring& rtf) {
    DGRect& box = Box(page, x, y, w, h, 0xFFFFFFFF);
    DGText& text = *box.GetTextSheet().GetAt(0);
    text.CreateTextFromRTF(rtf);
    return text;
  }
};

// A run's properties as written: its size and switches, black unless
// coloured, in Arial unless named.
std::string RunXml(const std::string& text, const std::string& switches = " sz=\"912\"", const char* color = "000000",
                   const char* face = "Arial") {
  // The text goes in as it stands, so a caller has to pass it already escaped. Switches replace
  // the default as a whole, which is why callers that add bold or a baseline repeat the size.
  return "<a:r><a:rPr" + switches + "><a:solidFill><a:srgbClr val=\"" + color +
         "\"/></a:solidFill><a:latin typeface=\"" + face + "\"/></a:rPr><a:t>" + text + "</a:t></a:r>";
}
// An empty paragraph is expected to hold a run with an empty text and an end mark, both of the
// same size, so that the blank line keeps its height.
std::string EmptyRunXml(const std::string& size = "912") {
  return "<a:r><a:rPr sz=\"" + size +
         "\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill><a:latin typeface=\"Arial\"/></a:rPr><a:t/></a:r>"
         "<a:endParaRPr sz=\"" +
         size + "\"/>";
}
// The insets of 28000 and 18000 EMU at the writer's scale of 0.76.
const std::string kBlockBody =
    "<p:txBody><a:bodyPr wrap=\"square\" lIns=\"21280\" tIns=\"13680\" rIns=\"21280\" bIns=\"13680\" rtlCol=\"0\"";
// The group opened here is left open: each test ends its text with the closing brace. The colour
// table starts with an empty entry, so red is \cf1 and \cf0 is the default colour.
const std::wstring kRtfHead =
    L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
    L"{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 ";

// RTF takes one space after a control word as its delimiter. That is why only the first run,
// "plain ", keeps a space at its end, while the spaces after \b0, \i0 and the like vanish. The
// last run has 20 points: 20 * 0.76 * 100 = 1520.
TEST_F(TextWriter, RunsKeepTheirFontsSizesColoursAndSwitches) {
  DGText& text = TextBox(10, 20, 400, 100,
                         kRtfHead +
                             L"plain \\b bold\\b0 \\i slanted\\i0 \\ul under\\ulnone \\strike struck\\strike0 "
                             L"\\cf1 red\\cf0 \\super up\\nosupersub \\sub down\\nosupersub \\f1\\fs40 big\\par}");
  writer.ExportText(&text, root, false);
  EXPECT_EQ(Written(), kBlockBody + " anchor=\"ctr\"/><a:lstStyle/><a:p><a:pPr algn=\"l\"/>" + RunXml("plain ") +
                           RunXml("bold", " sz=\"912\" b=\"1\"") + RunXml("slanted", " sz=\"912\" i=\"1\"") +
                           RunXml("under", " sz=\"912\" u=\"sng\"") +
                           RunXml("struck", " sz=\"912\" strike=\"sngStrike\"") +
                           RunXml("red", " sz=\"912\"", "FF0000") + RunXml("up", " sz=\"912\" baseline=\"30000\"") +
                           RunXml("down", " sz=\"912\" baseline=\"-25000\"") +
                           RunXml("big", " sz=\"1520\"", "000000", "Courier New") + "</a:p></p:txBody>");
}

// At a scale of 0.5 the one point of \fs2 would come to 50 and is raised to 100, while the 12
// points of \fs24 give 600 and stay as they are.
TEST_F(TextWriter, FontSizesFollowTheScaleAndNoneFallsBelowTheSmallestReadersAccept) {
  DGText& text = TextBox(10, 20, 400, 100, kRtfHead + L"\\fs2 a\\fs24 b\\par}");
  writer.SetOptions(0.5f, true, true, false);
  writer.ExportText(&text, root, false);
  const std::string written = Written();
  EXPECT_NE(written.find("<a:rPr sz=\"100\">"), std::string::npos) << written;
  EXPECT_NE(written.find("<a:rPr sz=\"600\">"), std::string::npos) << written;
}

// Each \pard resets the paragraph's alignment, otherwise the one before would carry over. The
// second paragraph holds no text and has to come out left aligned with an empty run, not be left
// out.
TEST_F(TextWriter, ParagraphsKeepTheirAlignmentAndEmptyOnesTheirSize) {
  DGText& text = TextBox(10, 20, 400, 100,
                         kRtfHead +
                             L"\\ql left\\par\\pard\\par\\pard\\qr right\\par\\pard\\qj even\\par"
                             L"\\pard\\qc mid\\par}");
  writer.ExportText(&text, root, false);
  EXPECT_EQ(Written(), kBlockBody + " anchor=\"ctr\"/><a:lstStyle/><a:p><a:pPr algn=\"l\"/>" + RunXml("left") +
                           "</a:p><a:p><a:pPr algn=\"l\"/>" + EmptyRunXml() + "</a:p><a:p><a:pPr algn=\"r\"/>" +
                           RunXml("right") + "</a:p><a:p><a:pPr algn=\"just\"/>" + RunXml("even") +
                           "</a:p><a:p><a:pPr algn=\"ctr\"/>" + RunXml("mid") + "</a:p></p:txBody>");
}

// Proportional spacing counts 240 as one line: 252 / 240 gives 105000, 360 gives 150000 and 480
// gives 200000. The exact spacing of -300 twips is 15 points, written as 1500 without the writer's
// scale. Single spacing, 240, writes no spacing element at all. The order matters because
// DrawingML's schema wants the line spacing before the bullet's font and character.
TEST_F(TextWriter, SpacingByItsRuleComesBeforeTheBullet) {
  DGText& text = TextBox(10, 20, 400, 200,
                         kRtfHead +
                             L"\\sl252\\slmult1 a\\par\\pard\\sl360\\slmult1 b\\par\\pard\\sl480\\slmult1 c\\par"
                             L"\\pard\\sl-300\\slmult0 d\\par\\pard\\sl240\\slmult1 e\\par}");
  text.GetTextFormat().m_bullet = 1;
  writer.ExportText(&text, root, false);
  const std::string bullet = "<a:buFont typeface=\"Wingdings\" pitchFamily=\"2\" charset=\"2\"/><a:buChar char=\"l\"/>";
  const std::string pPr = "<a:p><a:pPr algn=\"l\" marL=\"150000\" indent=\"-150000\">";
  EXPECT_EQ(Written(), kBlockBody + " anchor=\"ctr\"/><a:lstStyle/>" + pPr +
                           "<a:lnSpc><a:spcPct val=\"105000\"/></a:lnSpc>" + bullet + "</a:pPr>" + RunXml("a") +
                           "</a:p>" + pPr + "<a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc>" + bullet + "</a:pPr>" +
                           RunXml("b") + "</a:p>" + pPr + "<a:lnSpc><a:spcPct val=\"200000\"/></a:lnSpc>" + bullet +
                           "</a:pPr>" + RunXml("c") + "</a:p>" + pPr + "<a:lnSpc><a:spcPts val=\"1500\"/></a:lnSpc>" +
                           bullet + "</a:pPr>" + RunXml("d") + "</a:p>" + pPr + bullet + "</a:pPr>" + RunXml("e") +
                           "</a:p></p:txBody>");
}

// Several numbers share one numbering, such as 5 and 11. Number 0 has to give a closed element
// with neither margin nor bullet, and 12 gives the margin with an empty bullet font and no
// character.
TEST_F(TextWriter, BulletNumbersGiveTheirBulletOrNumbering) {
  const std::pair<int, std::string> bullets[] = {
      {0, "<a:pPr algn=\"l\"/>"},
      {2,
       "<a:pPr algn=\"l\" marL=\"150000\" indent=\"-150000\"><a:buFont typeface=\"+mj-lt\"/>"
       "<a:buAutoNum type=\"arabicPeriod\"/></a:pPr>"},
      {4, "<a:buAutoNum type=\"romanUcPeriod\"/>"},
      {5, "<a:buAutoNum type=\"alphaUcPeriod\"/>"},
      {6, "<a:buAutoNum type=\"alphaLcParenR\"/>"},
      {7, "<a:buAutoNum type=\"alphaLcPeriod\"/>"},
      {8, "<a:buAutoNum type=\"romanUcPeriod\"/>"},
      {11, "<a:buAutoNum type=\"alphaUcPeriod\"/>"},
      {12, "<a:pPr algn=\"l\" marL=\"150000\" indent=\"-150000\"><a:buFont/></a:pPr>"},
  };
  DGText& text = TextBox(10, 20, 400, 100, kRtfHead + L"item\\par}");
  for (const auto& [number, look] : bullets) {
    text.GetTextFormat().m_bullet = number;
    // Written() prints all that root holds, so without this the look of an earlier number could
    // satisfy the search for a later one.
    root->remove_all_nodes();
    writer.ExportText(&text, root, false);
    EXPECT_NE(Written().find(look), std::string::npos) << number << ": " << Written();
  }
}

// Angles are written in 60000ths of a degree: 30 gives 1800000 and -45 gives -2700000. With
// ownShape set the body carries no turn although the block has one, and an anchor of 0 and an
// angle of 0 leave their attributes out.
TEST_F(TextWriter, TheBodyIsAnchoredAndTurnedLikeItsBlock) {
  DGText& text = TextBox(10, 20, 400, 100, kRtfHead + L"item\\par}");
  const std::tuple<int, float, bool, std::string> cases[] = {
      {DGText_Align_Top, 30, false, " anchor=\"t\" rot=\"1800000\"/>"},
      {DGText_Align_Bottom, -45, false, " anchor=\"b\" rot=\"-2700000\"/>"},
      {DGText_Align_Justify, 30, true, " anchor=\"just\"/>"},
      {0, 0, false, "/>"},
  };
  for (const auto& [anchor, angle, ownShape, attributes] : cases) {
    text.GetTextFormat().m_vAlign = anchor;
    text.GetDGAngle().SetResultFloat(angle);
    root->remove_all_nodes();
    writer.ExportText(&text, root, ownShape);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // body begins as expected whatever runs follow.
    EXPECT_EQ(Written().rfind(kBlockBody + attributes + "<a:lstStyle/><a:p>", 0), 0u) << Written();
  }
}

// Five calls, each with a different reason to write nothing: no text, a hidden text mode, a node
// outside any document, no node and no text block. The last three must also return without a
// crash.
TEST_F(TextWriter, EmptyHiddenOrUnplacedTextsGiveNoBody) {
  DGText& empty = TextBox(10, 20, 400, 100, L"");
  writer.ExportText(&empty, root, false);
  DGText& hidden = TextBox(10, 20, 400, 100, kRtfHead + L"hidden\\par}");
  hidden.SetTextMode(0x40);
  writer.ExportText(&hidden, root, false);
  DGText& placed = TextBox(10, 20, 400, 100, kRtfHead + L"placed\\par}");
  writer.ExportText(&placed, &loose, false);
  writer.ExportText(&placed, nullptr, false);
  writer.ExportText(nullptr, root, false);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(loose.first_node(), nullptr);
}

// XML 1.0 has no way to hold U+0001, U+001F or U+FFFE, not even as character references, so they
// go, while the markup characters are escaped and stay.
TEST_F(TextWriter, CharactersXmlCannotHoldAreDropped) {
  DGText& text = TextBox(10, 20, 400, 100, L"");
  // A hex escape takes in every hex digit that follows it, so the "c" has to stay in a literal of
  // its own: "\x1Fc" would be one character.
  text.CreateTextFromPlainText(std::wstring(L"a\x01<b>&\x1F") + wchar_t(0xFFFE) + L"c");
  writer.ExportText(&text, root, false);
  const std::string written = Written();
  EXPECT_NE(written.find("<a:t>a&lt;b&gt;&amp;c</a:t>"), std::string::npos) << written;
}

class TextShapeWriter : public TextWriter {
 protected:
  // The shape's frame, from its transform to the end of its outline.
  std::string Frame() {
    // Finds the first shape only, so a test that writes a second one has to empty root before it
    // calls this. When either mark is missing the whole output is returned, and the failed
    // comparison then shows what was written.
    const std::string written = Written();
    const size_t from = written.find("<a:xfrm"), to = written.find("<a:prstGeom");
    return from == std::string::npos || to == std::string::npos ? written : written.substr(from, to - from);
  }
};

// The offset is added to the item's place: (10 + 5) * 7600 = 114000 and (20 + 5) * 7600 = 190000.
// The shape counter is raised before it is used, so 11 gives the id 12 and stays at 12.
TEST_F(TextShapeWriter, ATextBlockItemIsATextBoxPlacedLikeTheItem) {
  DGText& text = TextBox(10, 20, 100, 50, kRtfHead + L"boxed\\par}");
  writer.m_nShapeId = 11;
  writer.ExportTextShape(&text, root, {5, 5}, true);
  const std::string written = Written();
  EXPECT_EQ(written.substr(0, written.find("<p:txBody>")),
            "<p:sp><p:nvSpPr><p:cNvPr id=\"12\" name=\"Text 12\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr>"
            "<p:spPr><a:xfrm><a:off x=\"114000\" y=\"190000\"/><a:ext cx=\"760000\" cy=\"380000\"/></a:xfrm>"
            "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr>");
  EXPECT_NE(written.find("<p:txBody><a:bodyPr wrap=\"square\""), std::string::npos);
  EXPECT_EQ(writer.m_nShapeId, 12);
}

// DrawingML turns a frame about its centre, so a box turned about another point has to be moved.
// The centre lies at (50, 25) from the corner; a turn of 90 degrees takes that to (-25, 50), so
// the centre lands at (175, 150). The unturned frame then starts at (125, 125), and 125 * 7600 =
// 950000.
TEST_F(TextShapeWriter, APinOffTheCentreMovesTheTurnedBox) {
  DGText& text = TextBox(10, 20, 100, 50, kRtfHead + L"turned\\par}");
  DGItem& box = *text.GetParent();
  // Turned by 90 degrees about its top left corner at (200, 100).
  box.GetDGLocalPin().SetResultPointF({0, 0});
  box.GetDGParentPin().SetResultPointF({200, 100});
  box.GetDGAngle().SetResultFloat(90);
  writer.ExportTextShape(&text, root, {0, 0}, true);
  EXPECT_EQ(Frame(),
            "<a:xfrm rot=\"5400000\"><a:off x=\"950000\" y=\"950000\"/><a:ext cx=\"760000\" cy=\"380000\"/>"
            "</a:xfrm>");
  // A pin within two pixels of the centre leaves the box where its pins say.
  box.GetDGLocalPin().SetResultPointF({51, 24});
  box.GetDGParentPin().SetResultPointF({200, 100});
  root->remove_all_nodes();
  writer.ExportTextShape(&text, root, {0, 0}, true);
  EXPECT_EQ(Frame(),
            "<a:xfrm rot=\"5400000\"><a:off x=\"1132400\" y=\"577600\"/><a:ext cx=\"760000\" cy=\"380000\"/>"
            "</a:xfrm>");
}

// The last argument chooses whose angle and flips count. With true the item's own angle is
// written; with false the block's angle is, and the flips of its owner reverse it.
TEST_F(TextShapeWriter, FlipsOfTheItemsAboveTurnTheTextBack) {
  DGText& text = TextBox(10, 20, 100, 50, kRtfHead + L"flipped\\par}");
  DGItem& box = *text.GetParent();
  box.GetDGAngle().SetResultFloat(30);
  box.SetFlipY(true);
  // The item's own flip is the text block item's: it is not counted.
  writer.ExportTextShape(&text, root, {0, 0}, true);
  EXPECT_EQ(Frame().rfind("<a:xfrm rot=\"1800000\">", 0), 0u) << Frame();
  // A block of a flipped owner turns the other way, once per flip.
  text.GetDGAngle().SetResultFloat(30);
  root->remove_all_nodes();
  writer.ExportTextShape(&text, root, {0, 0}, false);
  EXPECT_EQ(Frame().rfind("<a:xfrm flipV=\"true\" rot=\"-1800000\">", 0), 0u) << Frame();
  // With both flips the angle is reversed twice and is 30 degrees again, while flipV stays as it
  // was with one flip.
  box.SetFlipX(true);
  root->remove_all_nodes();
  writer.ExportTextShape(&text, root, {0, 0}, false);
  EXPECT_EQ(Frame().rfind("<a:xfrm flipV=\"true\" rot=\"1800000\">", 0), 0u) << Frame();
}

// Hiding the text drops only the body: the shape with its frame is still written. The 27
// characters compared at the end are the length of the expected closing text, so the two have to
// change together.
TEST_F(TextShapeWriter, AHiddenBlockStillGivesItsBoxWithoutABody) {
  DGText& text = TextBox(10, 20, 100, 50, kRtfHead + L"hidden\\par}");
  text.SetTextMode(0x40);
  writer.ExportTextShape(&text, root, {0, 0}, true);
  const std::string written = Written();
  EXPECT_EQ(written.find("<p:txBody>"), std::string::npos) << written;
  EXPECT_EQ(written.substr(written.size() - 27), "<a:noFill/></p:spPr></p:sp>");
  writer.ExportTextShape(&text, &loose, {0, 0}, true);
  writer.ExportTextShape(nullptr, root, {0, 0}, true);
  EXPECT_EQ(Written(), written);
  EXPECT_EQ(loose.first_node(), nullptr);
}

class CellTextWriter : public TextWriter {
 protected:
  // Members are initialised in the order of their declaration, so table has to stay declared
  // before cell, which is read out of it.
  CellTextWriter() : table(AddBorderedTable()), cell(*table.GetCellList()[1]) {}
  DGTable& table;
  DGTableCell& cell;
};

// Of the four calls only the first may write. Its size comes from the cell's font height: 10 *
// 0.76 * 100 = 760. An empty cell of a table still needs a body, while the same cell written with
// false gives nothing.
TEST_F(CellTextWriter, AnEmptyTableCellHasTheSmallestBodyAndAnEmptyGanttCellNone) {
  cell.GetCellTextFormat().m_font.lfHeight = 10;
  writer.ExportCellText(&cell, root, &table, true);
  writer.ExportCellText(&cell, root, &table, false);
  writer.ExportCellText(nullptr, root, &table, true);
  writer.ExportCellText(&cell, &loose, &table, true);
  EXPECT_EQ(Written(),
            "<a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr sz=\"760\" dirty=\"0\"/></a:p></a:txBody>");
  EXPECT_EQ(loose.first_node(), nullptr);
}

// A table cell's body has bare properties, so the bottom anchor must show only in the text box
// form, as anchor="b". The box's frame starts at 836000 / 7600 = 110 and 152000 / 7600 = 20, which
// is 100 to the right of the given point and level with it.
TEST_F(CellTextWriter, CellTextHasNoBulletsAndATextBoxBodyItsOwnInsets) {
  cell.SetPlainText(L"cell");
  cell.GetCellTextFormat().m_bullet = 1;
  cell.GetCellTextFormat().m_vAlign = DGText_Align_Bottom;
  writer.ExportCellText(&cell, root, &table, true);
  const std::string tableBody = Written();
  EXPECT_EQ(tableBody.rfind("<a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:pPr algn=", 0), 0u) << tableBody;
  EXPECT_EQ(tableBody.find("buFont"), std::string::npos);
  EXPECT_NE(tableBody.find("<a:t>cell</a:t>"), std::string::npos);
  root->remove_all_nodes();
  writer.m_nShapeId = 40;
  writer.ExportTextCell(&cell, root, {10, 20}, &table);
  const std::string box = Written();
  EXPECT_EQ(box.substr(0, box.find("<p:txBody>")),
            "<p:sp><p:nvSpPr><p:cNvPr id=\"41\" name=\"Text 41\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr>"
            "<p:spPr><a:xfrm><a:off x=\"836000\" y=\"152000\"/><a:ext cx=\"760000\" cy=\"304000\"/></a:xfrm>"
            "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr>");
  // 36000 EMU at the writer's scale of 0.76.
  EXPECT_NE(box.find("<p:txBody><a:bodyPr wrap=\"square\" lIns=\"27360\" tIns=\"0\" rIns=\"27360\" bIns=\"0\" "
                     "rtlCol=\"0\" anchor=\"b\"/><a:lstStyle/><a:p>"),
            std::string::npos)
      << box;
  writer.ExportTextCell(&cell, &loose, {0, 0}, &table);
  writer.ExportTextCell(nullptr, root, {0, 0}, &table);
  EXPECT_EQ(Written(), box);
}

}  // namespace
