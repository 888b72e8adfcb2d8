// Text bodies and text boxes in a worksheet drawing: the spreadsheet's own
// body and box containers, its wider insets, the turn on the body or on the
// box, and cells whose empty lines keep their size.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/office/tests/XLDrawingTestSupport.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGText.h"
#include "pdf/tests/GanttChartFixture.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace xl_test {
namespace {

// Texts are built from RTF, exported as a bare body, as a text box or as a chart cell's box, and
// compared as printed XML. This head is shared by them: it selects Arial at 24 half-points, which
// comes out as sz 1200, and a colour table whose entry 1 is red. Its outer brace is left open, so
// every text appended to it has to end with a closing one. Tests that export more than once clear
// the drawing first, since the output is searched as a whole.
const std::wstring kXLRtfHead =
    L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 ";

// The fixture joins the chart helpers, which supply the page and the cells, with the drawing
// writer. The shape counter is set only in the tests that compare ids.
class XLTextWriter : public export_test::GanttChartTest, public DrawingWriting {
 protected:
  // The chart fixture is the first base, so the document exists before the writer's base receives
  // its address.
  XLTextWriter() : DrawingWriting(&document) {}
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
  static void TearDownTestSuite() { Gdiplus::FontSystem::Instance().UseSystemConfiguration(); }

  DGText& TextBox(const std::wstring& rtf, float x = 10, float y = 20, float w = 100, float h = 50) {
    // Every call adds another box to the page and returns that box's first text; the box itself is
    // reached through the text's parent.
    DGText& text = *Box(page, x, y, w, h, 0xFFFFFFFF).GetTextSheet().GetAt(0);
    text.CreateTextFromRTF(rtf);
    return text;
  }

  // The shape's frame, from its transform to its outline.
  std::string Frame() const {
    const std::string written = Written();
    const size_t from = written.find("<a:xfrm"), to = written.find("<a:prstGeom");
    // If either mark is missing, the whole output is returned, so that a failing comparison shows
    // what was written instead of an empty string.
    return from == std::string::npos || to == std::string::npos ? written : written.substr(from, to - from);
  }
};

// Paragraphs that name no alignment are left-aligned, as the page draws
// them.
TEST_F(XLTextWriter, ABlockBodyHasTheSpreadsheetsInsetsAndNoEndAfterAnEmptyLine) {
  DGText& text = TextBox(kXLRtfHead + L"one\\par\\pard\\par\\pard two\\par}");
  // The turn is set on the text, not on its box, and a bare body has no frame to carry it. It
  // therefore goes to the body as 30 * 60000 = 1800000.
  text.GetDGAngle().SetResultFloat(30);
  writer.ExportText(&text, drawing, false);
  // The empty middle paragraph is a run with an empty a:t and has no endParaRPr, unlike a cell's
  // empty line in the last test. The final \par opens no fourth paragraph.
  EXPECT_EQ(Written(),
            "<xdr:txBody><a:bodyPr wrap=\"square\" lIns=\"36000\" tIns=\"18000\" rIns=\"36000\" bIns=\"18000\" "
            "rtlCol=\"0\" anchor=\"ctr\" rot=\"1800000\"/><a:lstStyle/><a:p><a:pPr algn=\"l\"/><a:r><a:rPr "
            "sz=\"1200\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill><a:latin typeface=\"Arial\"/>"
            "</a:rPr><a:t>one</a:t></a:r></a:p><a:p><a:pPr algn=\"l\"/><a:r><a:rPr sz=\"1200\"><a:solidFill>"
            "<a:srgbClr val=\"000000\"/></a:solidFill><a:latin typeface=\"Arial\"/></a:rPr><a:t/></a:r></a:p>"
            "<a:p><a:pPr algn=\"l\"/><a:r><a:rPr sz=\"1200\"><a:solidFill><a:srgbClr val=\"000000\"/>"
            "</a:solidFill><a:latin typeface=\"Arial\"/></a:rPr><a:t>two</a:t></a:r></a:p></xdr:txBody>");
}

// The insets shrink with the drawing, as the words do: fixed insets would
// take a shrunk box's room and cut its last characters. Text blocks keep
// 36000 EMU at the sides and 18000 above and below, cell text boxes 36000
// at the sides, at full size.
TEST_F(XLTextWriter, TheInsetsFollowTheScale) {
  // The columns are the scale, a text block's side insets, its top and bottom insets, and a cell's
  // side insets. At a quarter, 36000 * 0.25 gives 9000 and 18000 * 0.25 gives 4500.
  const std::tuple<float, const char*, const char*, const char*> cases[] = {
      {1.0f, "36000", "18000", "36000"}, {0.5f, "18000", "9000", "18000"}, {0.25f, "9000", "4500", "9000"}};
  DGText& text = TextBox(kXLRtfHead + L"a\\par}");
  DGGantt& chart = EmptyChart();
  const std::unique_ptr<DGGanttText> cell = Text(chart, L"", Gdiplus::RectF(10, 20, 100, 30));
  cell->SetCellRtf(kXLRtfHead + L"cell\\par}");
  for (const auto& [scale, sides, topAndBottom, cellSides] : cases) {
    SCOPED_TRACE(scale);
    writer.SetOptions(scale, true, false, false);
    writer.ExportText(&text, drawing, false);
    EXPECT_NE(Written().find(std::string("lIns=\"") + sides + "\" tIns=\"" + topAndBottom + "\" rIns=\"" + sides +
                             "\" bIns=\"" + topAndBottom + "\""),
              std::string::npos)
        << Written();
    // Without this, the search for the cell's insets would also run over the text block written
    // just before.
    drawing->remove_all_nodes();
    writer.ExportTextCell(cell.get(), drawing, {0, 0}, &chart);
    // A cell's top inset is 0 at full size, so it has to stay 0 at each scale.
    EXPECT_NE(Written().find(std::string("lIns=\"") + cellSides + "\" tIns=\"0\" rIns=\"" + cellSides + "\""),
              std::string::npos)
        << Written();
    drawing->remove_all_nodes();
  }
}

TEST_F(XLTextWriter, RunsAndParagraphsKeepTheirLook) {
  // Each case holds the RTF, the bullet set on the text format and the fragment expected. In the
  // last one, \sl360 with \slmult1 means 360 / 240 = 1.5 lines, written as 150000; the negative
  // indent cancels the margin, so the number starts at the edge and the words stand 150000 EMU in.
  const std::tuple<std::wstring, int, std::string> cases[] = {
      {L"\\b bold\\b0\\par}", 0, "<a:rPr sz=\"1200\" b=\"1\">"},
      {L"\\sub low\\nosupersub\\par}", 0, "<a:rPr sz=\"1200\" baseline=\"-25000\">"},
      {L"\\super high\\nosupersub\\par}", 0, "<a:rPr sz=\"1200\" baseline=\"30000\">"},
      {L"\\cf1 red\\cf0\\par}", 0, "<a:srgbClr val=\"FF0000\"/>"},
      {L"\\sl360\\slmult1 listed\\par}", 2,
       "<a:pPr algn=\"l\" marL=\"150000\" indent=\"-150000\"><a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc>"
       "<a:buFont typeface=\"+mj-lt\"/><a:buAutoNum type=\"arabicPeriod\"/></a:pPr>"},
  };
  for (const auto& [rtf, bullet, look] : cases) {
    DGText& text = TextBox(kXLRtfHead + rtf);
    // The numbering comes from the text's format; the RTF of these cases holds no list.
    text.GetTextFormat().m_bullet = bullet;
    drawing->remove_all_nodes();
    writer.ExportText(&text, drawing, false);
    EXPECT_NE(Written().find(look), std::string::npos) << Written();
  }
}

TEST_F(XLTextWriter, ATextBoxIsTheSpreadsheetsShapeTurnedOnItsFrameNotItsBody) {
  DGText& text = TextBox(kXLRtfHead + L"boxed\\par}");
  // Here the box is turned, not the text as in the block test, so the angle belongs on the frame.
  // The body checked below closes without a rot, as a second one would turn the words twice.
  text.GetParent()->GetDGAngle().SetResultFloat(30);
  writer.m_nShapeId = 11;
  // The offset moves the box from (10, 20) to (15, 25), which gives 150000, 250000.
  writer.ExportTextShape(&text, drawing, {5, 5}, true);
  const std::string written = Written();
  EXPECT_EQ(written.substr(0, written.find("<xdr:txBody>")),
            "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"12\" name=\"Text 12\"/>"
            "<xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr><xdr:spPr><a:xfrm rot=\"1800000\"><a:off x=\"150000\" "
            "y=\"250000\"/><a:ext cx=\"1000000\" cy=\"500000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
            "</a:prstGeom><a:noFill/></xdr:spPr>");
  EXPECT_NE(written.find("<xdr:txBody><a:bodyPr wrap=\"square\" lIns=\"36000\" tIns=\"18000\" rIns=\"36000\" "
                         "bIns=\"18000\" rtlCol=\"0\" anchor=\"ctr\"/>"),
            std::string::npos)
      << written;
  EXPECT_EQ(writer.m_nShapeId, 12);
}

TEST_F(XLTextWriter, OnlyTheFlipsOfTheGroupsAboveATextItemTurnItBack) {
  DGText& text = TextBox(kXLRtfHead + L"turned\\par}");
  DGItem& item = *text.GetParent();
  item.GetDGAngle().SetResultFloat(30);
  item.SetFlipX(true);
  writer.ExportTextShape(&text, drawing, {}, true);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(Frame().rfind("<a:xfrm rot=\"1800000\">", 0), 0u) << "its own flip is not counted: " << Frame();

  // The item's own flip is taken back, so that the group's flip is the only one left to explain
  // the change of sign.
  item.SetFlipX(false);
  auto* group = new DGGroup;
  page->GetActiveLayer()->AppendChild(group, true);
  std::vector<DGItem*> members = {&item};
  group->InitGroupObject(members);
  group->SetFlipX(true);
  drawing->remove_all_nodes();
  writer.ExportTextShape(&text, drawing, {}, true);
  // Mirroring reverses the sense of a turn, so one horizontal flip above the item makes 30 degrees
  // -30. The words are not to be mirrored, so the frame carries the turn alone.
  EXPECT_EQ(Frame().rfind("<a:xfrm rot=\"-1800000\">", 0), 0u) << "no flipH, the turn negated: " << Frame();
}

TEST_F(XLTextWriter, ACellsBoxHasTheSpreadsheetsContainersAndItsEmptyLinesKeepTheirSize) {
  DGGantt& chart = EmptyChart();
  const std::unique_ptr<DGGanttText> cell = Text(chart, L"", Gdiplus::RectF(10, 20, 100, 30));
  writer.m_nShapeId = 40;
  writer.ExportTextCell(cell.get(), drawing, {1, 2}, &chart);
  // The offset (1, 2) moves the cell from (10, 20) to (11, 22), which gives 110000, 220000.
  // Without text the box is still written and still takes an id.
  EXPECT_EQ(Written(),
            "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"41\" name=\"Text 41\"/>"
            "<xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x=\"110000\" y=\"220000\"/>"
            "<a:ext cx=\"1000000\" cy=\"300000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
            "<a:noFill/></xdr:spPr></xdr:sp>")
      << "an empty cell has no body";

  cell->SetCellRtf(kXLRtfHead + L"first\\par\\pard\\par\\pard last\\par}");
  // Bottom alignment shows as anchor "b" in the body, where the text blocks above have "ctr".
  cell->GetCellTextFormat().m_vAlign = DGText_Align_Bottom;
  drawing->remove_all_nodes();
  writer.ExportTextCell(cell.get(), drawing, {1, 2}, &chart);
  const std::string written = Written();
  EXPECT_NE(written.find("<xdr:txBody><a:bodyPr wrap=\"square\" lIns=\"36000\" tIns=\"0\" rIns=\"36000\" bIns=\"0\" "
                         "rtlCol=\"0\" anchor=\"b\"/>"),
            std::string::npos)
      << written;
  // The empty line repeats its size at the paragraph's end: the empty run holds no character that
  // could give the line its 12 point height.
  EXPECT_NE(written.find("<a:t/></a:r><a:endParaRPr sz=\"1200\"/></a:p>"), std::string::npos) << written;
}

}  // namespace
}  // namespace xl_test
