// The text block cells as exact XML: the whole-rectangle form, a text's own
// placement with the widened width and its formulas, connectors measured
// downwards, vertical alignment and the colour behind the first run.
#include <gtest/gtest.h>

#include <string>

#include "interchange/vsdx/export/tests/VsdxWritersPeer.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/TextFormat.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"

namespace {

using namespace vsdx_writers_test;

// Checks the text block cells written for shapes, connectors, table cells and plain strings. Block
// clears the output, writes the item with its text and calls TextBlock with a fixed rectangle of
// 192 by 96 pixels, which is the two by one inches of this constant. When the flag whole is set,
// or no text is given, the block fills that rectangle; otherwise the text's own size and pins are
// used, with factors of the item's size in the formulas. Cell and string blocks are written
// straight from the rectangle handed to them, without going through Block.
constexpr const char* kWholeBlock =
    "<Cell N=\"TxtWidth\" V=\"2\" F=\"Width*1\"/><Cell N=\"TxtHeight\" V=\"1\" F=\"Height*1\"/>"
    "<Cell N=\"TxtPinX\" V=\"1\" F=\"Width*0.5\"/><Cell N=\"TxtPinY\" V=\"0.5\" F=\"Height*0.5\"/>"
    "<Cell N=\"TxtLocPinX\" V=\"1\" F=\"TxtWidth*0.5\"/><Cell N=\"TxtLocPinY\" V=\"0.5\" F=\"TxtHeight*0.5\"/>"
    "<Cell N=\"TxtAngle\" V=\"0\"/>";

class VsdxTextBlock : public WriterTest {
 protected:
  // A rectangle of 200 by 120 on the page with one text block of 100 by 60
  // whose pin lies at (100, 30).
  VsdxTextBlock() : box(*static_cast<DGRect*>(page->CreateObject("Rectangle", true))) {
    // The box is created by the page and joins its active layer, so the fixture keeps only a
    // reference to it.
    page->GetActiveLayer()->AppendChild(&box, true);
    box.SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(200, 120));
    text = box.GetTextSheet().GetAt(0);
    Place(*text);
  }

  // The local pin is the middle of the 100 by 60 block, so the parent pin is also the block's
  // centre. Tests call this again after clearing a formula, to put the plain values back.
  static void Place(DGText& block) {
    block.GetDGWidth().SetResultFloat(100);
    block.GetDGHeight().SetResultFloat(60);
    block.GetDGParentPin().SetResultPointF({100, 30});
    block.GetDGLocalPin().SetResultPointF({50, 30});
  }

  // The rectangle differs from the box's 200 by 120 on purpose in effect: values of 2 and 1 inches
  // can only stem from it, those of the text only from the item.
  std::string Block(DGItem& item, DGText* block, bool whole) {
    Clear();
    Write(&item, block);
    Writers::TextBlock(writer, sheet, block, Gdiplus::RectF(0, 0, 192, 96), whole);
    return Written();
  }

  DGRect& box;
  DGText* text = nullptr;
};

TEST_F(VsdxTextBlock, WithoutATextTheRectangleFormAlone) {
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Block(box, nullptr, false), kWholeBlock);
  text->CreateTextFromPlainText(L"Words");
  text->GetTextFormat().m_vAlign = DGText_Align_Bottom;
  // With whole set, the text's own placement is ignored and only its alignment is added, bottom
  // being 2.
  EXPECT_EQ(Block(box, text, true), std::string(kWholeBlock) + "<Cell N=\"VerticalAlign\" V=\"2\"/>");
}

TEST_F(VsdxTextBlock, ATextsOwnPlacementWidenedInItsFormula) {
  text->GetDGWidth().SetFormula("");
  Place(*text);
  const std::string written = Block(box, text, false);
  // The width's value stays 100 / 96 = 1.04167 while its formula holds the widened 115 / 200 =
  // 0.575. The pin is turned over in the height of the box: (120 - 30) / 96 = 0.9375, with the
  // factor 90 / 120 = 0.75.
  EXPECT_EQ(written.substr(0, written.find("<Cell N=\"TxtLocPinX\"")),
            "<Cell N=\"TxtWidth\" V=\"1.04167\" F=\"Width*0.575\"/>"
            "<Cell N=\"TxtHeight\" V=\"0.625\" F=\"Height*0.5\"/>"
            "<Cell N=\"TxtPinX\" V=\"1.04167\" F=\"Width*0.5\"/>"
            "<Cell N=\"TxtPinY\" V=\"0.9375\" F=\"Height*0.75\"/>");
  EXPECT_NE(written.find("<Cell N=\"TxtLocPinY\" V=\"0.3125\" F=\"TxtHeight-30\"/><Cell N=\"TxtAngle\""),
            std::string::npos)
      << written;
}

TEST_F(VsdxTextBlock, AContentSizedTextIsWidenedInItsValueAndCentred) {
  // Bit 2 of the text mode marks the text as sized by its content. The widening then moves from
  // the formula into the value: 115 / 96 = 1.19792, with the factor left at 100 / 200 = 0.5.
  text->SetTextMode(text->GetTextMode() | 2);
  text->GetDGWidth().SetFormula("");
  Place(*text);
  const std::string written = Block(box, text, false);
  // 115 pixels wide, its centre 7.5 pixels further left: 92.5 / 96.
  EXPECT_NE(written.find("<Cell N=\"TxtWidth\" V=\"1.19792\" F=\"Width*0.5\"/>"), std::string::npos) << written;
  // The formula follows the moved centre too: 92.5 / 200 = 0.4625.
  EXPECT_NE(written.find("<Cell N=\"TxtPinX\" V=\"0.963542\" F=\"Width*0.4625\"/>"), std::string::npos) << written;
}

TEST_F(VsdxTextBlock, SizeFormulasOfTheContentStayThemselves) {
  const std::string self = "Text." + text->GetTextName();
  text->GetDGWidth().SetFormula("TEXTWIDTH(" + self + ")");
  text->GetDGHeight().SetFormula("GUARD(TEXTHEIGHT(" + self + "))");
  // Makes sure the model accepted the formula; an empty one would lead to the factor form instead.
  ASSERT_FALSE(text->GetDGWidth().GetFormulaU8().empty());
  const std::string written = Block(box, text, false);
  EXPECT_NE(written.find("F=\"TEXTWIDTH(TheText)\"/><Cell N=\"TxtHeight\""), std::string::npos) << written;
  // The text's own name becomes TheText, and the GUARD around the height is gone, since the
  // formula has to begin with TEXTHEIGHT.
  EXPECT_NE(written.find("F=\"TEXTHEIGHT(TheText)\"/><Cell N=\"TxtPinX\""), std::string::npos) << written;
}

TEST_F(VsdxTextBlock, AConnectorsTextIsMeasuredDownwards) {
  auto* connector = static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", true));
  page->GetActiveLayer()->AppendChild(connector, true);
  connector->GetDGWidth().SetResultFloat(200);
  connector->GetDGHeight().SetResultFloat(120);
  DGText own(connector);
  Place(own);
  const std::string written = Block(*connector, &own, false);
  // The value is -30 / 96 = -0.3125, not turned over in the height, while the factor keeps its
  // positive sign: 30 / 120 = 0.25.
  EXPECT_NE(written.find("<Cell N=\"TxtPinY\" V=\"-0.3125\" F=\"Height*0.25\"/>"), std::string::npos) << written;
}

TEST_F(VsdxTextBlock, AnItemWithoutSizeWritesValuesWithoutFactors) {
  // A factor would divide by this size, and a float division by zero gives inf or nan. The cell
  // therefore keeps its value of 60 / 96 = 0.625 and has no formula.
  box.GetDGWidth().SetResultFloat(0);
  box.GetDGHeight().SetResultFloat(0);
  const std::string written = Block(box, text, false);
  EXPECT_NE(written.find("<Cell N=\"TxtHeight\" V=\"0.625\"/>"), std::string::npos) << written;
  EXPECT_EQ(written.find("inf"), std::string::npos) << written;
  EXPECT_EQ(written.find("nan"), std::string::npos) << written;
}

TEST_F(VsdxTextBlock, AlignmentsAndTheColourBehindTheFirstRun) {
  // The first case highlights only its first run, which is enough for a TextBkgnd cell. A black
  // highlight writes none, and a justified vertical alignment falls back to 0 like top.
  const struct {
    const wchar_t* rtf;
    int vAlign;
    const char* cells;
  } cases[] = {
      {L"{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\highlight1 Red\\highlight0  plain}", DGText_Align_Middle,
       "<Cell N=\"VerticalAlign\" V=\"1\"/><Cell N=\"TextBkgnd\" V=\"#FF0000\"/>"},
      {L"{\\rtf1 Plain}", DGText_Align_Top, "<Cell N=\"VerticalAlign\" V=\"0\"/>"},
      {L"{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}\\highlight1 Black}", DGText_Align_Justify,
       "<Cell N=\"VerticalAlign\" V=\"0\"/>"},
  };
  for (const auto& c : cases) {
    text->CreateTextFromRTF(c.rtf);
    text->GetTextFormat().m_vAlign = c.vAlign;
    const std::string written = Block(box, text, true);
    // Skips the fixed cells by their length and compares only what follows them.
    EXPECT_EQ(written.substr(std::string(kWholeBlock).size()), c.cells) << written;
  }
}

TEST_F(VsdxTextBlock, CellsAndStringsFillTheirRectangle) {
  DGTableCell cell(Gdiplus::RectF(0, 0, 192, 96));
  cell.GetCellTextFormat().m_vAlign = DGText_Align_Bottom;
  Clear();
  Writers::CellTextBlock(writer, sheet, &cell, Gdiplus::RectF(0, 0, 192, 96));
  EXPECT_EQ(Written(), std::string(kWholeBlock) + "<Cell N=\"VerticalAlign\" V=\"2\"/>");
  Clear();
  // Without a cell there is no alignment to write, so the fixed cells stand alone.
  Writers::CellTextBlock(writer, sheet, nullptr, Gdiplus::RectF(0, 0, 192, 96));
  EXPECT_EQ(Written(), kWholeBlock);
  TextFormat format;
  format.m_vAlign = DGText_Align_Middle;
  // The alpha byte is left out of the colour: 0xFF00FF00 is written as #00FF00.
  format.m_backColor = 0xFF00FF00;
  Clear();
  Writers::StringTextBlock(writer, sheet, Gdiplus::RectF(0, 0, 192, 96), &format);
  EXPECT_EQ(Written(), std::string(kWholeBlock) +
                           "<Cell N=\"VerticalAlign\" V=\"1\"/>"
                           "<Cell N=\"TextBkgnd\" V=\"#00FF00\"/>");
  // This marker value means no background, and the TextBkgnd cell disappears altogether.
  format.m_backColor = TextFormat::kNoBackColor;
  Clear();
  Writers::StringTextBlock(writer, sheet, Gdiplus::RectF(0, 0, 192, 96), &format);
  EXPECT_EQ(Written(), std::string(kWholeBlock) + "<Cell N=\"VerticalAlign\" V=\"1\"/>");
}

}  // namespace
