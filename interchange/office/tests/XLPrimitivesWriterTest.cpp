// The drawing primitives in a worksheet drawing: the spreadsheet's own
// containers around the same geometry, placement and rounding in EMU, the
// counters they move, and pictures whose blip binds its own prefix.
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "interchange/office/tests/XLDrawingTestSupport.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace xl_test {
namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

// Each test hands one or more drawing primitives the inherited writer and drawing node, then reads
// the node back as printed XML, as attributes or as a placement. The writer's counters for shape
// ids, relationship ids and media files carry over from one call to the next, so the order of
// calls within a test decides the expected numbers. Calls that must write nothing are checked from
// both sides: the node stays empty and the counters stay where they were. The last test lets
// xmllint judge the output of four primitives together.
class XLPrimitivesWriter : public ::testing::Test, public DrawingWriting {
 protected:
  // The counter holds the last id given out, so the first shape of a test gets 41.
  XLPrimitivesWriter() { writer.m_nShapeId = 40; }
};

TEST_F(XLPrimitivesWriter, ARectangleWithoutLineOrFillIsInvisibleInTheSpreadsheetsContainers) {
  // The offset is added to the position only: x is (10.25 + 100) * 10000 = 1102500 and y is (20 +
  // 50) * 10000 = 700000, while the width stays 30.5 * 10000 = 305000.
  writer.ExportRect(RectF(10.25f, 20, 30.5f, 12), nullptr, nullptr, drawing, PointF(100, 50));
  // A null line and a null fill are both spelt out as noFill. Leaving the elements away would let
  // the reader choose its own defaults.
  EXPECT_EQ(Written(),
            "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"41\" name=\"rect\"/><xdr:cNvSpPr/>"
            "</xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x=\"1102500\" y=\"700000\"/><a:ext cx=\"305000\" cy=\"120000\"/>"
            "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln>"
            "</xdr:spPr></xdr:sp>");
}

TEST_F(XLPrimitivesWriter, HalvesRoundAwayFromZero) {
  // With 10000 EMU per pixel, 0.00025 pixel is 2.5 EMU.
  writer.ExportRect(RectF(-0.00025f, 0.00025f, 0.00025f, -0.00025f), nullptr, nullptr, drawing, PointF());
  // Placement gives "x,y width,height". The -2.5 must become -3 and the 2.5 must become 3;
  // rounding halves to even would give -2 and 2, and adding a half before rounding down would give
  // -2 for the negative one. The sign of the height is kept here as well.
  EXPECT_EQ(Placement(Written(0)), "-3,3 3,-3");
}

TEST_F(XLPrimitivesWriter, PolygonsCloseTheirPointsUnmovedAndPolylinesCloseAsFlagged) {
  const PointF diamond[] = {{0, 6}, {6, 0}, {12, 6}, {6, 12}};
  // The rectangle gives the frame, and only the frame is moved by the offset: (3 + 1, 4 + 1)
  // becomes 40000, 50000. The points are scaled to EMU but neither the rectangle's corner nor the
  // offset is applied to them, so (0, 6) is written as 0, 60000.
  writer.ExportLines(diamond, 4, RectF(3, 4, 12, 6), nullptr, nullptr, drawing, PointF(1, 1));
  // The lowest point has y 120000 although the path is declared only 60000 high: points outside
  // the frame are neither clipped nor scaled into it.
  EXPECT_EQ(Printed(*At(Written(0), "xdr:spPr")),
            "<xdr:spPr><a:xfrm><a:off x=\"40000\" y=\"50000\"/><a:ext cx=\"120000\" cy=\"60000\"/></a:xfrm>"
            "<a:custGeom><a:pathLst><a:path w=\"120000\" h=\"60000\"><a:moveTo><a:pt x=\"0\" y=\"60000\"/>"
            "</a:moveTo><a:lnTo><a:pt x=\"60000\" y=\"0\"/></a:lnTo><a:lnTo><a:pt x=\"120000\" y=\"60000\"/>"
            "</a:lnTo><a:lnTo><a:pt x=\"60000\" y=\"120000\"/></a:lnTo><a:close/></a:path></a:pathLst>"
            "</a:custGeom><a:noFill/><a:ln><a:noFill/></a:ln></xdr:spPr>");
  EXPECT_EQ(Attrs(Written(0)), "macro= textlink=");
  EXPECT_EQ(Attrs(At(Written(0), "xdr:nvSpPr/xdr:cNvPr")), "id=41 name=lines");

  // The flags pair with the paths by position: the square of four points is closed, the line of
  // two points stays open.
  const std::list<std::vector<PointF>> paths = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {4, 4}}};
  writer.ExportLines2(paths, {true, false}, RectF(0, 0, 4, 4), nullptr, nullptr, drawing, PointF());
  std::vector<std::string> steps;
  // Each path opens with one moveTo, so a path of n points has n - 1 lnTo steps: three for the
  // square and one for the line.
  for (Node* path : Children(At(Written(1), "xdr:spPr/a:custGeom/a:pathLst"), "a:path"))
    steps.push_back(ChildNames(path));
  EXPECT_EQ(steps, (std::vector<std::string>{"a:moveTo a:lnTo a:lnTo a:lnTo a:close", "a:moveTo a:lnTo"}));
  // Both paths share one shape and so use up a single id.
  EXPECT_EQ(Attrs(At(Written(1), "xdr:nvSpPr/xdr:cNvPr")), "id=42 name=lines");
}

TEST_F(XLPrimitivesWriter, ATextBoxHoldsOneRunInItsFormat) {
  TextFormat format;
  format.SetFaceName(L"Liberation Sans");
  // The height of 8 is written in hundredths, as sz 800.
  format.m_font.lfHeight = 8;
  // A weight of 600 adds no bold attribute to the expected run.
  format.m_font.lfWeight = 600;
  // This alignment value comes out as algn "l", and the vertical value below it adds no anchor to
  // the body.
  format.m_hAlign = 3;
  format.m_vAlign = 0;
  format.m_color = DGColor(Gdiplus::Color(0xFFFF0000));
  // The leading, doubled and trailing blanks must all reach the a:t element, and the string must
  // not be split into several runs.
  writer.ExportString(RectF(0, 0, 50, 20), " two  blanks ", &format, drawing, PointF());
  EXPECT_EQ(Written(),
            "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"41\" name=\"Text 41\"/>"
            "<xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
            "<a:ext cx=\"500000\" cy=\"200000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
            "<a:noFill/></xdr:spPr><xdr:txBody><a:bodyPr wrap=\"square\" lIns=\"0\" rIns=\"0\" rtlCol=\"0\"/>"
            "<a:lstStyle/><a:p><a:pPr algn=\"l\"/><a:r><a:rPr sz=\"800\"><a:solidFill><a:srgbClr val=\"FF0000\"/>"
            "</a:solidFill><a:latin typeface=\"Liberation Sans\"/></a:rPr><a:t> two  blanks </a:t></a:r></a:p>"
            "</xdr:txBody></xdr:sp>");
}

TEST_F(XLPrimitivesWriter, PicturesTakeConsecutiveRelationshipsAndMediaFilesAndBindTheirPrefixes) {
  Gdiplus::Bitmap icon(16, 16);
  // This counter holds the next free relationship number, unlike the shape counter, which holds
  // the last one used. The first picture therefore takes rId3 and leaves 4 behind.
  writer.m_nRelId = 3;
  writer.ExportPic(RectF(2, 3, 16, 16), &icon, drawing, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  // The same bitmap is exported again to show that pictures are not shared: the second call gets a
  // relationship and a media file of its own.
  writer.ExportPic(RectF(20, 3, 16, 16), &icon, drawing, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  EXPECT_EQ(Printed(*Written(0)),
            "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"41\" name=\"Image 41\"/><xdr:cNvPicPr><a:picLocks "
            "noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr><xdr:blipFill><a:blip "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" r:embed=\"rId3\">"
            "<a:extLst><a:ext uri=\"{28A0092B-C50C-407E-A947-70E740481C1C}\"><a14:useLocalDpi "
            "xmlns:a14=\"http://schemas.microsoft.com/office/drawing/2010/main\" val=\"0\"/></a:ext></a:extLst>"
            "</a:blip><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm><a:off x=\"20000\" "
            "y=\"30000\"/><a:ext cx=\"160000\" cy=\"160000\"/></a:xfrm><a:prstGeom prst=\"rect\"/></xdr:spPr>"
            "</xdr:pic>");
  EXPECT_EQ(Attr(At(Written(1), "xdr:blipFill/a:blip"), "r:embed"), "rId4");
  // Media files are numbered apart from relationships, so rId3 points to image1 and rId4 to
  // image2. The target climbs one folder because it is relative to the drawing part.
  EXPECT_EQ(Printed(*writer.m_pSlideRels),
            "<Relationships><Relationship Id=\"rId3\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
            "Target=\"../media/image1.png\"/><Relationship Id=\"rId4\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
            "Target=\"../media/image2.png\"/></Relationships>");
  // ExportPic stores the file during the call itself; no later step of the writer is needed before
  // the target exists.
  EXPECT_TRUE(std::filesystem::is_regular_file(MediaDir() / "image1.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(MediaDir() / "image2.png"));
  // The index names the next file: it starts at 1 and two pictures move it to 3.
  EXPECT_EQ(writer.m_nImageIndex, 3);
}

TEST_F(XLPrimitivesWriter, ALinkedPictureTakesOneClickForTheFirstLinkBeforeItsOwnRelationship) {
  Gdiplus::Bitmap icon(16, 16);
  DGHyperLinkSheet links;
  for (const wchar_t* address : {L"https://example.org/one", L"https://example.org/two"}) {
    DGHyperLink* link = links.AutoAddHyperLink();
    link->Type = DGHyperLink::kWeb;
    link->Address = address;
  }
  writer.ExportPic(RectF(0, 0, 16, 16), &icon, drawing, PointF(), &links, Gdiplus::ImageFormatPNG);
  Node* name = At(Written(0), "xdr:nvPicPr/xdr:cNvPr");
  EXPECT_EQ(ChildNames(name), "a:hlinkClick");
  // Relationship numbers start at 2 here, and the link is registered before the picture, which is
  // why the click has rId2 and the blip rId3.
  EXPECT_EQ(Attr(name->first_node(), "r:id"), "rId2");
  EXPECT_EQ(Attr(At(Written(0), "xdr:blipFill/a:blip"), "r:embed"), "rId3");
  const std::vector<Node*> relationships = Children(writer.m_pSlideRels, "Relationship");
  // One link and one image make two; the second link must leave no unused relationship. The
  // assertion also guards the indexing that follows.
  ASSERT_EQ(relationships.size(), 2u);
  EXPECT_EQ(Attr(relationships[0], "Target"), "https://example.org/one");
}

TEST_F(XLPrimitivesWriter, NothingIsWrittenOutsideADocumentOrWithoutPointsPathsOrPicture) {
  const PointF one[] = {{0, 0}};
  TextFormat format;
  rapidxml::xml_document<> other;
  // The node comes from the other document's pool but is never appended to it, so no document can
  // be reached from it. The pool owns the node, so the document has to outlive it.
  Node* loose = other.allocate_node(rapidxml::node_element, "xdr:grpSp");
  // One point draws no line; two are enough, as the next test shows.
  writer.ExportLines(one, 1, RectF(), nullptr, nullptr, drawing, PointF());
  writer.ExportLines2({}, {}, RectF(), nullptr, nullptr, drawing, PointF());
  writer.ExportPic(RectF(), nullptr, drawing, PointF(), nullptr, Gdiplus::ImageFormatPNG);
  writer.ExportRect(RectF(), nullptr, nullptr, loose, PointF());
  writer.ExportString(RectF(), "text", &format, nullptr, PointF());
  EXPECT_EQ(drawing->first_node(), nullptr);
  EXPECT_EQ(loose->first_node(), nullptr);
  // The counters must not move either: a call that took a number before giving up would leave a
  // gap in the ids or a relationship number without an entry.
  EXPECT_EQ(writer.m_nShapeId, 40);
  EXPECT_EQ(writer.m_nRelId, 2);
  EXPECT_EQ(writer.m_nImageIndex, 1);
}

// The drawing's root binds only "xdr" and "a": every other prefix a
// primitive writes is bound where it is used.
TEST_F(XLPrimitivesWriter, TheDrawingStaysNamespaceWellFormed) {
  QUILLO_REQUIRE_TOOL("xmllint");
  Gdiplus::Bitmap icon(16, 16);
  DGHyperLinkSheet links;
  links.AutoAddHyperLink()->Address = L"https://example.org/";
  TextFormat format;
  const PointF two[] = {{0, 0}, {1, 1}};
  writer.ExportRect(RectF(0, 0, 1, 1), nullptr, nullptr, drawing, PointF());
  writer.ExportLines(two, 2, RectF(0, 0, 1, 1), nullptr, nullptr, drawing, PointF());
  writer.ExportString(RectF(0, 0, 1, 1), "x", &format, drawing, PointF());
  writer.ExportPic(RectF(0, 0, 16, 16), &icon, drawing, PointF(), &links, Gdiplus::ImageFormatPNG);
  const std::filesystem::path file = scratch.Path() / "drawing1.xml";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // xmllint opens the file.
  std::ofstream(file) << PrintXml(*drawing, false);
  const export_test::ToolRun run =
      export_test::RunTool("xmllint --noout " + export_test::Quoted(file), export_test::Errors::kInOutput);
  EXPECT_EQ(run.status, 0) << run.output;
  // xmllint can report an unbound prefix as a namespace error and still exit with 0, so the empty
  // output is what proves the prefixes.
  EXPECT_EQ(run.output, "");
}

}  // namespace
}  // namespace xl_test
