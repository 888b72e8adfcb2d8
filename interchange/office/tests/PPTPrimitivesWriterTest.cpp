// The Gantt chart's drawing primitives: rectangles, polygons, polylines,
// one-run text boxes and pictures, their placement in EMU and the counters
// they move.
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/office/tests/PPTWriterTestSupport.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace ppt_test {
namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

// Draws one primitive at a time into a slide's shape tree and compares the markup that comes out
// with literal XML. The writer, the tree and the media folder come from SlideWriting, and each
// test starts with a fresh set. Within a test the writer keeps its counters from call to call, so
// the expected ids, relationship numbers and picture file names depend on the order of the calls.
class PPTPrimitivesWriter : public ::testing::Test, public SlideWriting {
 protected:
  // The first shape written takes id 41 and leaves the counter at 41, so a counter still at 40
  // shows that no id was taken.
  PPTPrimitivesWriter() { writer.m_nShapeId = 40; }

  // Indexes the tree's children from zero in the order they were written and gives null past the
  // last one.
  Node* Shape(size_t i) {
    std::vector<Node*> shapes;
    for (Node* child = tree->first_node(); child; child = child->next_sibling()) shapes.push_back(child);
    return i < shapes.size() ? shapes[i] : nullptr;
  }
};

TEST_F(PPTPrimitivesWriter, ARectangleWithoutLineOrFillIsInvisibleAndPlacedInEmu) {
  // The offset is added before scaling at 7600 EMU a unit: (10 + 5) * 7600 = 114000 and (20 + 5) *
  // 7600 = 190000. The size takes the scale alone: 30 * 7600 = 228000.
  writer.ExportRect(RectF(10, 20, 30, 40), nullptr, nullptr, tree, PointF(5, 5));
  EXPECT_EQ(Printed(*tree),
            "<p:spTree><p:sp><p:nvSpPr><p:cNvPr id=\"41\" name=\"rect\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>"
            "<a:xfrm><a:off x=\"114000\" y=\"190000\"/><a:ext cx=\"228000\" cy=\"304000\"/></a:xfrm>"
            "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></p:spPr></p:sp>"
            "</p:spTree>");
}

TEST_F(PPTPrimitivesWriter, PolygonsAreAlwaysClosedAndPolylinesAsTheirFlagsSay) {
  const PointF two[] = {{0, 0}, {10, 5}};
  // Two points are enough for a polygon, and the path is closed without any flag. Its w and h are
  // the rectangle's size in EMU, 10 * 7600 by 5 * 7600, so the points are written on the same
  // scale.
  writer.ExportLines(two, 2, RectF(0, 0, 10, 5), nullptr, nullptr, tree, PointF());
  EXPECT_EQ(Printed(*At(Shape(0), "p:spPr/a:custGeom")),
            "<a:custGeom><a:pathLst><a:path w=\"76000\" h=\"38000\"><a:moveTo><a:pt x=\"0\" y=\"0\"/></a:moveTo>"
            "<a:lnTo><a:pt x=\"76000\" y=\"38000\"/></a:lnTo><a:close/></a:path></a:pathLst></a:custGeom>");
  EXPECT_EQ(Attr(At(Shape(0), "p:nvSpPr/p:cNvPr"), "name"), "lines");

  const std::list<std::vector<PointF>> paths = {{{0, 0}, {1, 0}, {1, 1}}, {{2, 2}, {3, 3}}, {{4, 4}}};
  // Flags belong to paths by position. The first path is closed, the second stays open, and the
  // third, a single point, is kept as a bare moveTo. They share one pathLst and therefore one
  // shape.
  writer.ExportLines2(paths, {true, false, false}, RectF(0, 0, 10, 10), nullptr, nullptr, tree, PointF());
  std::vector<std::string> steps;
  for (Node* path : Children(At(Shape(1), "p:spPr/a:custGeom/a:pathLst"), "a:path")) steps.push_back(ChildNames(path));
  EXPECT_EQ(steps, (std::vector<std::string>{"a:moveTo a:lnTo a:lnTo a:close", "a:moveTo a:lnTo", "a:moveTo"}));
  EXPECT_EQ(ChildNames(At(Shape(1), "p:spPr")), "a:xfrm a:custGeom a:noFill a:ln");
}

TEST_F(PPTPrimitivesWriter, TooFewPointsNoPathsNoPictureOrNoDocumentWriteNothingAndTakeNoId) {
  const PointF one[] = {{0, 0}};
  writer.ExportLines(one, 1, RectF(), nullptr, nullptr, tree, PointF());
  writer.ExportLines2({}, {}, RectF(), nullptr, nullptr, tree, PointF());
  writer.ExportPic(RectF(), nullptr, tree, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  rapidxml::xml_document<> other;
  // The node is allocated from another document but never appended to it, so walking up its
  // parents reaches no document.
  Node* loose = other.allocate_node(rapidxml::node_element, "p:grpSp");
  TextFormat format;
  writer.ExportRect(RectF(), nullptr, nullptr, loose, PointF());
  writer.ExportString(RectF(), "text", &format, nullptr, PointF());
  EXPECT_EQ(tree->first_node(), nullptr);
  EXPECT_EQ(loose->first_node(), nullptr);
  // Refused calls must not use up numbers: the next shape is still 41, the next relationship rId2
  // and the next file image1.
  EXPECT_EQ(writer.m_nShapeId, 40);
  EXPECT_EQ(writer.m_nRelId, 2);
  EXPECT_EQ(writer.m_nImageIndex, 1);
}

TEST_F(PPTPrimitivesWriter, ATextBoxHoldsOneRunInItsFormat) {
  TextFormat format;
  format.SetFaceName(L"Liberation Sans");
  // The height is written in hundredths of a point as 10 * 76 = 760.
  format.m_font.lfHeight = 10;
  format.m_font.lfWeight = 700;
  format.m_font.lfItalic = 1;
  format.m_font.lfUnderline = 1;
  format.m_font.lfStrikeOut = 1;
  // The alpha of 0x80 does not reach the markup; the run's colour is plain 123456.
  format.m_color = DGColor(Gdiplus::Color(0x80123456));
  format.m_hAlign = DGText_Align_Center;
  format.m_vAlign = DGText_Align_Bottom;
  // A spacing of 20 stands for a single line, so 30 gives 30 / 20 = 150 percent, written as
  // 150000.
  format.m_para.dyLineSpacing = 30;
  // XML 1.0 has no legal form for the character 1, so it is dropped, while the ampersand is
  // escaped.
  writer.ExportString(RectF(0, 0, 50, 20), "A & B\x01", &format, tree, PointF());
  EXPECT_EQ(Attrs(At(Shape(0), "p:nvSpPr/p:cNvPr")), "id=41 name=Text 41");
  EXPECT_EQ(Attrs(At(Shape(0), "p:nvSpPr/p:cNvSpPr")), "txBox=1");
  EXPECT_EQ(ChildNames(At(Shape(0), "p:spPr")), "a:xfrm a:prstGeom a:noFill");
  EXPECT_EQ(Printed(*At(Shape(0), "p:txBody")),
            "<p:txBody><a:bodyPr wrap=\"square\" lIns=\"0\" rIns=\"0\" rtlCol=\"0\" anchor=\"b\"/><a:lstStyle/><a:p>"
            "<a:pPr algn=\"ctr\"><a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc></a:pPr><a:r><a:rPr i=\"1\" b=\"1\" "
            "u=\"sng\" strike=\"sngStrike\" sz=\"760\"><a:solidFill><a:srgbClr val=\"123456\"/></a:solidFill>"
            "<a:latin typeface=\"Liberation Sans\"/></a:rPr><a:t>A &amp; B</a:t></a:r></a:p></p:txBody>");

  struct Case {
    int weight, spacing, hAlign, vAlign;
    std::string bold, lineSpacing, align, anchor;
  };
  // The cases sit at the edges of the mappings. Weight 600 is not yet bold and 700 is. Spacings of
  // 20 and 10 write no lnSpc, while 21 gives 105000. Horizontal values 0 and 3 both become l, and
  // vertical value 1 leaves the anchor out.
  for (const Case& c :
       {Case{600, 20, 3, 1, "", "", "l", ""}, Case{400, 10, 2, 4, "", "", "r", "ctr"},
        Case{700, 21, 0, 3, "1", "105000", "l", "t"}, Case{700, 40, 1, 6, "1", "200000", "ctr", "just"}}) {
    format.m_font.lfWeight = c.weight;
    format.m_para.dyLineSpacing = c.spacing;
    format.m_hAlign = c.hAlign;
    format.m_vAlign = c.vAlign;
    // Without this, Shape(0) would still be the text box of the case before.
    tree->remove_all_nodes();
    writer.ExportString(RectF(), "x", &format, tree, PointF());
    Node* body = At(Shape(0), "p:txBody");
    EXPECT_EQ(Attr(At(body, "a:p/a:r/a:rPr"), "b"), c.bold) << c.weight;
    Node* spacing = At(body, "a:p/a:pPr/a:lnSpc/a:spcPct");
    EXPECT_EQ(spacing ? Attr(spacing, "val") : "", c.lineSpacing) << c.spacing;
    EXPECT_EQ(Attr(At(body, "a:p/a:pPr"), "algn"), c.align) << c.hAlign;
    EXPECT_EQ(Attr(At(body, "a:bodyPr"), "anchor"), c.anchor) << c.vAlign;
  }
}

TEST_F(PPTPrimitivesWriter, PicturesTakeConsecutiveRelationshipsAndMediaFiles) {
  Gdiplus::Bitmap icon(16, 16);
  writer.ExportPic(RectF(2, 3, 16, 16), &icon, tree, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  // The same bitmap is exported again and still gets a file and a relationship of its own.
  writer.ExportPic(RectF(20, 3, 16, 16), &icon, tree, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  EXPECT_EQ(Printed(*Shape(0)),
            "<p:pic><p:nvPicPr><p:cNvPr id=\"41\" name=\"Image 41\"/><p:cNvPicPr><a:picLocks noChangeAspect=\"1\"/>"
            "</p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed=\"rId2\"><a:extLst><a:ext "
            "uri=\"{28A0092B-C50C-407E-A947-70E740481C1C}\"><a14:useLocalDpi "
            "xmlns:a14=\"http://schemas.microsoft.com/office/drawing/2010/main\" val=\"0\"/></a:ext></a:extLst>"
            "</a:blip><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm><a:off x=\"15200\" "
            "y=\"22800\"/><a:ext cx=\"121600\" cy=\"121600\"/></a:xfrm><a:prstGeom prst=\"rect\"/></p:spPr></p:pic>");
  // The relationship counter starts at 2 and the file counter at 1, so rId2 goes with image1.png
  // and rId3 with image2.png.
  EXPECT_EQ(Attr(At(Shape(1), "p:blipFill/a:blip"), "r:embed"), "rId3");
  EXPECT_EQ(Printed(*writer.m_pSlideRels),
            "<Relationships><Relationship Id=\"rId2\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
            "Target=\"../media/image1.png\"/><Relationship Id=\"rId3\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
            "Target=\"../media/image2.png\"/></Relationships>");
  EXPECT_TRUE(std::filesystem::is_regular_file(MediaDir() / "image1.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(MediaDir() / "image2.png"));
  EXPECT_EQ(writer.m_nImageIndex, 3);

  // Without a relationship part the picture still names its id and file.
  writer.m_pSlideRels = nullptr;
  writer.ExportPic(RectF(), &icon, tree, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  EXPECT_EQ(Attr(At(Shape(2), "p:blipFill/a:blip"), "r:embed"), "rId4");
  EXPECT_TRUE(std::filesystem::is_regular_file(MediaDir() / "image3.png"));
  EXPECT_EQ(writer.m_nImageIndex, 4);
}

TEST_F(PPTPrimitivesWriter, APictureThatCannotBeWrittenIsLeftOut) {
  Gdiplus::Bitmap icon(16, 16);
  // This directory is never created, so the image file cannot be saved. The empty last component
  // gives the path its trailing separator.
  writer.m_strMediaDir = (folder.Path() / "missing" / "").wstring();
  writer.ExportPic(RectF(), &icon, tree, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  // A failed save must leave no trace, since a picture or a relationship without its file would
  // point at a missing part.
  EXPECT_EQ(tree->first_node(), nullptr);
  EXPECT_EQ(writer.m_pSlideRels->first_node(), nullptr);
  EXPECT_EQ(writer.m_nShapeId, 40);
  EXPECT_EQ(writer.m_nImageIndex, 1);
}

}  // namespace
}  // namespace ppt_test
