// The Word page drawing: the choice between one anchored group and one
// anchored drawing per item, the anchors' places and extents in EMU, the
// page's fallback picture, background layers, and the dispatch of items.
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "interchange/office/tests/WordExportFixture.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/picture/DGImage.h"
#include "model/text/DGText.h"
#include "platform/testing/SamePixels.h"

namespace {

using namespace word_test;

// Builds small pages in memory, writes them through the exporter into a w:body node and compares
// the printed markup with expected strings. Page() empties the body before each write, while the
// relationships node and the exporter's picture, relationship and shape numbers carry on from one
// page to the next. Tests that need a known relationship number therefore set or read m_nRelId
// before they write. Lengths come out at 6000 EMU a unit at the scale of 0.6, and a page's anchors
// are counted from the top left of its shown items, not from the page's corner.
class WordPageWriter : public WordExportTest {
 protected:
  // The body and the relationships node are hung into xml and rels before any write, because new
  // nodes are allocated from the document above them. The media folder is made first, so that
  // pictures have a directory to land in.
  WordPageWriter() {
    fs::create_directories(folder.Path() / "media");
    exporter.m_strMediaDir = (folder.Path() / "media").wstring() + L"/";
    body = xml.allocate_node(rapidxml::node_element, "w:body");
    xml.append_node(body);
    exporter.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
    rels.append_node(exporter.m_pSlideRels);
  }

  // The body after the page is written, on one line.
  std::string Page(DGPage* target) {
    // Without this a second call would print the earlier page's markup as well.
    body->remove_all_nodes();
    exporter.ExportPage(target, body);
    return PrintXml(*body, true);
  }
  // Holds the entries of all pages written so far, so a test over several pages looks an entry up
  // by its Id and not by its place.
  std::string Relationships() const { return PrintXml(*exporter.m_pSlideRels, true); }

  // A box without line, so that its outline is its box.
  DGRect& Bare(DGPage* target, float x, float y, float w, float h, Gdiplus::ARGB fill = 0xFFFF0000) {
    DGRect& box = Box(target, x, y, w, h, fill);
    box.GetFormat().m_line.m_paint.SetType(Paint::ePaintNone);
    box.GetFormat().m_line.m_weight = 0;
    return box;
  }

  // The base fixture's document is constructed before this member, so its address can be taken
  // here. The node pointer the constructor puts into the exporter points into rels.
  OpenWordExport exporter{&document};
  rapidxml::xml_document<> xml, rels;
  rapidxml::xml_node<>* body = nullptr;
};

// The anchor's run up to its graphic data, for an item or page of that
// id, name, place and extent.
std::string AnchorRun(bool group, long long x, long long y, long long cx, long long cy, unsigned id,
                      const std::string& name) {
  // Requires names the namespace prefix a reader must understand to take this Choice, so it has to
  // change together with the uri of the graphic data: wpg with the group's, wps with the shape's.
  const std::string required = group ? "wpg" : "wps";
  const std::string uri = group ? "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"
                                : "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
  // The places are EMU from the text column and from the paragraph. The string ends with the
  // opened a:graphicData, so a caller appends the element it expects inside. The fixed attributes
  // are spelled out, and a new value or order in the writer has to be repeated here.
  return "<w:r w:rsidRPr=\"00B87C61\"><w:rPr><w:noProof/></w:rPr><mc:AlternateContent><mc:Choice Requires=\"" +
         required +
         "\"><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" "
         "relativeHeight=\"251659264\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\" "
         "wp14:anchorId=\"76144CC5\" wp14:editId=\"03D218EE\"><wp:simplePos x=\"0\" y=\"0\"/><wp:positionH "
         "relativeFrom=\"column\"><wp:posOffset>" +
         std::to_string(x) + "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>" +
         std::to_string(y) + "</wp:posOffset></wp:positionV><wp:extent cx=\"" + std::to_string(cx) + "\" cy=\"" +
         std::to_string(cy) +
         "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"29845\" b=\"29845\"/><wp:wrapNone/><wp:docPr id=\"" +
         std::to_string(id) + "\" name=\"" + name +
         "\"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
         "<a:graphicData uri=\"" +
         uri + "\">";
}

// Opens the paragraph that holds the page's runs. It is needed where the markup is compared from
// the start of the body; other tests search for AnchorRun wherever it stands.
constexpr const char* kPageParagraphStart =
    "<w:p w:rsidR=\"00C22B24\" w:rsidRPr=\"00B87C61\" w:rsidRDefault=\"00B87C61\" w:rsidP=\"00B87C61\">"
    "<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\"/><w:bookmarkEnd w:id=\"0\"/>";

// No options are set, so grouping is on, yet a single item needs no group. The box stands at (100,
// 50) but its anchor is at 0, 0, because the page's content starts at the box itself. Its 100 by
// 50 units become 600000 by 300000 EMU.
TEST_F(WordPageWriter, OneShownItemOnWhiteIsAnchoredAloneEvenWhenGrouping) {
  DGRect& box = Bare(page, 100, 50, 100, 50);
  const std::string written = Page(page);
  const std::string expectedStart = std::string("<w:body>") + kPageParagraphStart +
                                    AnchorRun(false, 0, 0, 600000, 300000, box.GetID(), box.GetName8()) +
                                    "<wps:wsp><wps:cNvPr id=\"" + std::to_string(box.GetID()) + "\" name=\"" +
                                    box.GetName8() + "\"/><wps:cNvSpPr/>";
  // Only a prefix is compared, which keeps the geometry that follows out of the expectation.
  EXPECT_EQ(written.substr(0, expectedStart.size()), expectedStart) << written;
  EXPECT_NE(written.find("<a:off x=\"0\" y=\"0\"/><a:ext cx=\"600000\" cy=\"300000\"/>"), std::string::npos);
  EXPECT_NE(written.find("<wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice>"
                         "</mc:AlternateContent></w:r></w:p></w:body>"),
            std::string::npos)
      << written;
  EXPECT_EQ(written.find("mc:Fallback"), std::string::npos);
  // The index still stands at 1, so no picture file was numbered for this page.
  EXPECT_EQ(exporter.m_nImageIndex, 1);
}

// The same single item on a white page would be anchored alone; the background rectangle is a
// second shape and makes the group. The content is 500 by 300 units, so the extent and the child
// extent are both 3000000 by 1800000 EMU, and equal extents leave the members' coordinates
// unscaled.
TEST_F(WordPageWriter, AColouredPageIsAGroupWithItsBackgroundFirstAndAFallbackPicture) {
  page->SetPageBackColor(0xFFF0F0F0);
  DGRect& box = Bare(page, 100, 50, 500, 300);
  // Read before the page is written, because the fallback picture takes this number and moves the
  // counter on.
  const int relId = exporter.m_nRelId;
  const std::string written = Page(page);
  EXPECT_NE(written.find(AnchorRun(true, 0, 0, 3000000, 1800000, page->GetID(), "One") +
                         "<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"3000000\" "
                         "cy=\"1800000\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"3000000\" cy=\"1800000\"/></a:xfrm>"
                         "</wpg:grpSpPr><wps:wsp>"),
            std::string::npos)
      << written;
  // The background rectangle comes before the item.
  const size_t background = written.find("<a:srgbClr val=\"F0F0F0\"/>");
  const size_t item = written.find("id=\"" + std::to_string(box.GetID()) + "\" name=");
  // An absent background would be npos, the largest size_t, and would fail this comparison too.
  EXPECT_LT(background, item);
  // The fallback's width and height are the group's extent divided by 100: 3000000 gives 30000 and
  // 1800000 gives 18000. Its r:id must be the Id of the relationship checked next.
  EXPECT_NE(
      written.find("</wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback>"
                   "<w:pict><v:shape id=\"One\" o:spid=\"_x0000_s1026\" type=\"#_x0000_t75\" "
                   "style=\"position:absolute;width:30000;height:18000;visibility:visible;mso-wrap-style:square\">"
                   "<v:imagedata r:id=\"rId" +
                   std::to_string(relId) + "\" o:title=\"\"/></v:shape></w:pict></mc:Fallback>"),
      std::string::npos)
      << written;
  EXPECT_EQ(Relationships(),
            "<Relationships><Relationship Id=\"rId" + std::to_string(relId) +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
                "Target=\"media/image1.png\"/></Relationships>");
  // Binary mode keeps the carriage return and the line feeds of the signature as they stand in the
  // file.
  std::ifstream picture(folder.Path() / "media" / "image1.png", std::ios::binary);
  std::string signature(8, '\0');
  picture.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << "the fallback picture is written compressed";
}

// The fallback picture is the page drawn on white, whether its colours
// fit a palette or not: two plain boxes have a handful, a picture of 400
// colours more than a palette holds.
TEST_F(WordPageWriter, TheFallbackPictureDecodesToThePageDrawnOnWhite) {
  // Both pages get at least two items, so both are written as groups and have a fallback picture
  // to decode.
  DGPage* many = document.AppendPage(L"Many");
  for (DGPage* target : {page, many}) {
    Box(target, 10, 10, 80, 40, 0xFF3C5C74);
    Box(target, 120, 30, 60, 60, 0xFFF0A000);
  }
  auto* picture = new DGImage;
  many->GetActiveLayer()->AppendChild(picture, true);
  auto* colours = new Gdiplus::Bitmap(20, 20);
  // The product is at most 399 * 40503 = 16160697, which is below 2^24, so it fills only the
  // colour bits under the opaque alpha. Each i gives a colour of its own, 400 in all, where a PNG
  // palette holds 256.
  for (int i = 0; i < 400; ++i) colours->SetPixel(i % 20, i / 20, Gdiplus::Color(0xFF000000U | (i * 40503U)));
  picture->SetBitmap(colours);
  // The place has the bitmap's own size of 20 by 20, so at scale 1 the colours are drawn without
  // being resized.
  Place(*picture, 200, 10, 20, 20);
  for (DGPage* target : {page, many}) {
    SCOPED_TRACE(target->GetName8());
    const std::string written = Page(target);
    // The matches point into the searched strings, so both strings are named variables that live
    // as long as the matches are read.
    std::smatch id, media;
    ASSERT_TRUE(std::regex_search(written, id, std::regex("<v:imagedata r:id=\"(rId[0-9]+)\"")));
    const std::string relationships = Relationships();
    // In the second round the first page's entry is still there, so the file is found through the
    // id that this page's picture names.
    ASSERT_TRUE(std::regex_search(relationships, media,
                                  std::regex("Id=\"" + id[1].str() + "\" [^>]* Target=\"media/([^\"]+)\"")));
    // The reference is drawn at scale 1 on opaque white, the form the media file has to decode to
    // pixel by pixel.
    const std::unique_ptr<Gdiplus::Bitmap> drawn(
        target->ObjectsToBitmap(1.0f, 1.0f, Gdiplus::Color(255, 255, 255, 255)));
    const fs::path file = folder.Path() / "media" / media[1].str();
    const std::unique_ptr<Gdiplus::Bitmap> decoded(Gdiplus::Bitmap::FromFile(Platform::WideFromPath(file).c_str()));
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(*drawn, *decoded));
  }
}

TEST_F(WordPageWriter, ATurnedTextMakesItsShapeATextGroupAndAnUnturnedOneAPlainShape) {
  DGRect& box = Bare(page, 100, 50, 100, 50);
  box.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"turned");
  std::string written = Page(page);
  EXPECT_EQ(written.find("wpg:wgp"), std::string::npos) << written;
  EXPECT_EQ(Occurrences(written, "<wps:bodyPr"), 1u);
  // Only the text's own angle changes, not the box's, and that alone turns the single shape into a
  // group that holds the shape and its text.
  box.GetTextSheet().GetAt(0)->GetDGAngle().SetResultFloat(30);
  written = Page(page);
  EXPECT_NE(written.find("<mc:Choice Requires=\"wpg\">"), std::string::npos) << written;
  // The group takes a new shape number and one more is taken after it, so once the page is written
  // the group's id is one below the counter.
  EXPECT_NE(written.find("<wpg:wgp><wpg:cNvPr id=\"" + std::to_string(exporter.m_nShapeId - 1)), std::string::npos)
      << written;
}

TEST_F(WordPageWriter, TwoGroupedPagesTakeTheNextPicturesAndRelationships) {
  DGPage* second = document.AppendPage(L"Two");
  for (DGPage* target : {page, second}) {
    Bare(target, 10, 10, 50, 30);
    Bare(target, 100, 10, 50, 30, 0xFF0000FF);
  }
  // Two items on each page make both pages groups. The picture index and the relationship number
  // run on over the pages: 1 and rId7 for the first, 2 and rId8 for the second.
  exporter.m_nRelId = 7;
  Page(page);
  Page(second);
  const std::string relationships = Relationships();
  EXPECT_NE(relationships.find("Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                               "relationships/image\" Target=\"media/image1.png\""),
            std::string::npos);
  EXPECT_NE(relationships.find("Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                               "relationships/image\" Target=\"media/image2.png\""),
            std::string::npos)
      << relationships;
}

TEST_F(WordPageWriter, WithoutGroupingEveryItemHasItsOwnRunAndNoFallback) {
  DGRect& first = Bare(page, 100, 50, 100, 50);
  DGRect& second = Bare(page, 300, 150, 50, 100);
  // The first argument is the scale and the second switches grouping. The third, used further
  // down, adds the background layers.
  exporter.SetOptions(0.6f, false, false, false);
  const std::string written = Page(page);
  // The space after w:r keeps w:rPr and similar names out of the count.
  EXPECT_EQ(Occurrences(written, "<w:r "), 2u);
  EXPECT_NE(written.find(AnchorRun(false, 0, 0, 600000, 300000, first.GetID(), first.GetName8())), std::string::npos)
      << written;
  // Both anchors are measured from the common top left at (100, 50). The second box is 200 to the
  // right and 100 down, which gives 1200000 and 600000 EMU.
  EXPECT_NE(written.find(AnchorRun(false, 1200000, 600000, 300000, 600000, second.GetID(), second.GetName8())),
            std::string::npos)
      << written;
  EXPECT_EQ(written.find("mc:Fallback"), std::string::npos);
}

TEST_F(WordPageWriter, HiddenItemsAndBackgroundLayersDoNotMakeAGroup) {
  Bare(page, 100, 50, 100, 50);
  // Two items stand on the layer, but only shown ones count towards a group, so the first box is
  // still anchored alone.
  Bare(page, 300, 50, 100, 50).GetMiscSheet().HideShape.SetResultBool(true);
  DGLayer* background = page->GetBkLayer();
  ASSERT_NE(background, nullptr);
  // The cast holds only as long as the name "Rectangle" creates a DGRect.
  auto& behind = *static_cast<DGRect*>(page->CreateObject("Rectangle", true));
  background->AppendChild(&behind, true);
  behind.SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(100, 100));
  std::string written = Page(page);
  EXPECT_EQ(written.find("wpg:wgp"), std::string::npos) << written;
  EXPECT_EQ(written.find("id=\"" + std::to_string(behind.GetID()) + "\""), std::string::npos);
  // With the background layers switched on, the unchanged page has two shapes to write, the one
  // behind and the shown box, and so becomes a group.
  exporter.SetOptions(0.6f, true, true, false);
  written = Page(page);
  EXPECT_NE(written.find("wpg:wgp"), std::string::npos);
  EXPECT_NE(written.find("<wps:cNvPr id=\"" + std::to_string(behind.GetID()) + "\""), std::string::npos);
}

TEST_F(WordPageWriter, AnAnchorStandsWhereTheItemsTurnedBoxStands) {
  // 100 by 50 with its pin at the top left, turned by 90 degrees: the
  // centre turns to 25 left of and 50 below the pin, so the unturned box
  // starts 75 left of and 25 below it.
  DGRect& box = Bare(page, 0, 0, 100, 50);
  box.GetDGLocalPin().SetResultPointF({0, 0});
  box.GetDGParentPin().SetResultPointF({200, 100});
  box.GetDGAngle().SetResultFloat(90);
  const auto anchorOf = [&](Gdiplus::PointF offset) {
    return ppt_test::PPTExportTest::Markup(
        [&](auto* paragraph) { exporter.PreSecItem(&box, paragraph, offset, false, {}); });
  };
  // The pin at (200, 100) less 75 and plus 25 gives (125, 125), and 125 * 6000 is 750000 on both
  // axes.
  EXPECT_NE(anchorOf({0, 0}).find("<wp:posOffset>750000</wp:posOffset></wp:positionH><wp:positionV "
                                  "relativeFrom=\"paragraph\"><wp:posOffset>750000</wp:posOffset>"),
            std::string::npos)
      << anchorOf({0, 0});
  // With the pin at the centre the turn does not move the box.
  box.GetDGLocalPin().SetResultPointF({50, 25});
  // The unturned box starts at (200 - 50, 100 - 25) = (150, 75). The offset is added before
  // scaling, so x is 160 * 6000 = 960000 and y is 75 * 6000 = 450000.
  EXPECT_NE(anchorOf({10, 0}).find("<wp:posOffset>960000</wp:posOffset></wp:positionH><wp:positionV "
                                   "relativeFrom=\"paragraph\"><wp:posOffset>450000</wp:posOffset>"),
            std::string::npos)
      << anchorOf({10, 0});
  // Without a paragraph, or with one that hangs in no document and so has no pool to allocate
  // from, the parent passed in comes back unchanged. A caller can tell from this that no anchor
  // was made.
  EXPECT_EQ(exporter.PreSecItem(&box, nullptr, {0, 0}, false, {}), nullptr);
  rapidxml::xml_node<> loose(rapidxml::node_element);
  EXPECT_EQ(exporter.PreSecItem(&box, &loose, {0, 0}, false, {}), &loose);
}

TEST_F(WordPageWriter, APictureAnchoredAloneIsAPictureElementWithItsMediaFile) {
  auto* picture = new DGImage;
  page->GetActiveLayer()->AppendChild(picture, true);
  picture->SetBitmap(new Gdiplus::Bitmap(4, 3));
  // The bitmap is 4 by 3 pixels but is placed at 40 by 30 units. The extent follows the place: 40
  // * 6000 = 240000 and 30 * 6000 = 180000.
  Place(*picture, 10, 10, 40, 30);
  exporter.m_nRelId = 7;
  const std::string written = Page(page);
  const std::string id = std::to_string(picture->GetID());
  EXPECT_NE(written.find(AnchorRun(false, 0, 0, 240000, 180000, picture->GetID(), picture->GetName8()) +
                         "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                         "<pic:nvPicPr><pic:cNvPr id=\"" +
                         id + "\" name=\"" + picture->GetName8() +
                         "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rId7\" cstate=\"print\">"),
            std::string::npos)
      << written;
  // The picture's own transform starts at 0, 0, because its place is already in the anchor.
  EXPECT_NE(written.find("</pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"240000\" "
                         "cy=\"180000\"/></a:xfrm><a:prstGeom prst=\"rect\">"),
            std::string::npos)
      << written;
  EXPECT_EQ(written.find("a:picLocks"), std::string::npos);
  // A bitmap set from memory becomes a .bmp file, unlike the fallback's .png. No fallback is
  // written for a lone picture, so it has the first index and rId7 to itself.
  EXPECT_NE(Relationships().find("Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                 "relationships/image\" Target=\"media/image1.bmp\""),
            std::string::npos)
      << Relationships();
  EXPECT_TRUE(fs::is_regular_file(folder.Path() / "media" / "image1.bmp"));
}

TEST_F(WordPageWriter, ATableOnAGroupedPageFollowsThePageParagraphInTheBody) {
  AddBorderedTable();
  // Two boxes make the page a group whatever the table counts for. A table is a block of the body
  // like a paragraph and cannot be a direct child of a w:p, so it has to wait until the page's
  // paragraph is closed.
  Bare(page, 300, 50, 100, 50);
  Bare(page, 450, 50, 100, 50);
  const std::string written = Page(page);
  // The boxes hold no text, so the first paragraph end is the page's own and not one from inside a
  // text box.
  const size_t paragraphEnd = written.find("</w:p>");
  const size_t table = written.find("<w:tbl>");
  // Checked first, because npos would pass the order check below.
  ASSERT_NE(table, std::string::npos) << written;
  EXPECT_LT(paragraphEnd, table);
}

}  // namespace
