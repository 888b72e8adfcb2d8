// The Word forms of the Gantt chart's primitives: the scale labels as
// text boxes of one paragraph and one run in their format.
#include <string>
#include <tuple>

#include "interchange/office/tests/WordWriterFixture.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/render/format/DGColor.h"

namespace {

using word_test::WordWriterTest;

// Writes a label through ExportString under the fixture's root node and compares the markup. The
// constructor sets the format that the tests start from, and each test then changes the fields it
// is about. The rectangle and the offset are in units that come out at 6000 EMU each, and a label
// takes the next shape number as its id.
class WordPrimitivesWriter : public WordWriterTest {
 protected:
  WordPrimitivesWriter() {
    format.m_font.lfHeight = 10;
    std::wcscpy(format.m_font.lfFaceName, L"Arial");
    format.m_color = DGColor(Gdiplus::Color(0xFF2040E0));
  }
  TextFormat format;
};

TEST_F(WordPrimitivesWriter, ALabelIsATextBoxOfOneRunInItsFormat) {
  format.m_hAlign = DGText_Align_Left;
  writer.m_nShapeId = 7;
  // The offset is added to the corner before scaling: (10 + 1) * 6000 = 66000 and (20 + 2) * 6000
  // = 132000. The font height of 10 becomes 10 * 0.6 * 2 = 12 half-points. Left alignment writes
  // no w:jc.
  writer.ExportString({10, 20, 30, 5}, "Mon 1", &format, root, {1, 2});
  EXPECT_EQ(Written(),
            "<wps:wsp><wps:cNvPr id=\"8\" name=\"Text 8\"/><wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm>"
            "<a:off x=\"66000\" y=\"132000\"/><a:ext cx=\"180000\" cy=\"30000\"/></a:xfrm><a:prstGeom prst=\"rect\">"
            "<a:avLst/></a:prstGeom><a:noFill/></wps:spPr><wps:txbx><w:txbxContent>"
            "<w:p w:rsidR=\"00B87C61\" w:rsidRDefault=\"00B87C61\" w:rsidP=\"00B87C61\"><w:pPr>"
            "<w:snapToGrid w:val=\"0\"/><w:spacing w:before=\"0\" w:beforeAutospacing=\"0\" w:after=\"0\" "
            "w:afterAutospacing=\"0\"/></w:pPr><w:r><w:rPr><w:rFonts w:ascii=\"Arial\" w:hint=\"eastAsia\"/>"
            "<w:color w:val=\"2040E0\"/><w:sz w:val=\"12\"/><w:szCs w:val=\"12\"/></w:rPr><w:t>Mon 1</w:t></w:r></w:p>"
            "</w:txbxContent></wps:txbx><wps:bodyPr wrap=\"square\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" "
            "rtlCol=\"0\" anchor=\"ctr\"/></wps:wsp>");
  EXPECT_EQ(writer.m_nShapeId, 8);
}

TEST_F(WordPrimitivesWriter, TheFormatGivesJustificationSpacingSwitchesAndAnchor) {
  // Each case holds the horizontal and the vertical alignment, the font offset and a part the
  // markup must contain. The justified case also shows that no w:jc is written for it, as w:pPr
  // closes right after the spacing.
  const std::tuple<int, int, int, std::string> cases[] = {
      {DGText_Align_Center, DGText_Align_Top, -1,
       "<w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:rFonts w:ascii=\"Arial\" w:hint=\"eastAsia\"/>"
       "<w:color w:val=\"2040E0\"/><w:sz w:val=\"12\"/><w:szCs w:val=\"12\"/><w:i/><w:b/><w:u w:val=\"single\"/>"
       "<w:strike/><w:vertAlign w:val=\"subscript\"/>"},
      {DGText_Align_Right, DGText_Align_Bottom, 2, "<w:jc w:val=\"right\"/>"},
      {DGText_Align_Justify, DGText_Align_Justify, 0,
       "w:afterAutospacing=\"0\" w:line=\"360\" w:lineRule=\"auto\"/></w:pPr>"},
      {0, 0, 0, "anchor=\"ctr\"/>"},
  };
  format.m_font.lfItalic = format.m_font.lfUnderline = format.m_font.lfStrikeOut = 1;
  format.m_font.lfWeight = 700;
  format.m_para.bLineSpacingRule = 5;
  // Under rule 5 the spacing is in twentieths of a line, so 30 means 1.5 lines. Word counts 240 to
  // a line, which gives 360.
  format.m_para.dyLineSpacing = 30;
  for (const auto& [horizontal, vertical, offset, part] : cases) {
    format.m_hAlign = horizontal;
    format.m_vAlign = vertical;
    format.m_fontOffset = offset;
    writer.ExportString({0, 0, 10, 10}, "a", &format, root, {});
    const std::string written = Take();
    EXPECT_NE(written.find(part), std::string::npos) << horizontal << ": " << written;
  }
  // A positive offset raises the text, where the -1 of the first case lowers it.
  format.m_fontOffset = 2;
  writer.ExportString({0, 0, 10, 10}, "a", &format, root, {});
  EXPECT_NE(Take().find("<w:vertAlign w:val=\"superscript\"/>"), std::string::npos);
}

TEST_F(WordPrimitivesWriter, NoFormatOrNoDocumentWritesNothingAndTakesNoId) {
  writer.ExportString({0, 0, 10, 10}, "a", nullptr, root, {});
  // This node hangs in no document, so nothing can be allocated under it. The number must be taken
  // only after such checks, or labels that are not written would use up ids.
  writer.ExportString({0, 0, 10, 10}, "a", &format, &loose, {});
  writer.ExportString({0, 0, 10, 10}, "a", &format, nullptr, {});
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(loose.first_node(), nullptr);
  EXPECT_EQ(writer.m_nShapeId, 1);
}

}  // namespace
