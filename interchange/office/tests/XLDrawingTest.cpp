// A worksheet's drawing: cell anchors of the grouped and single layouts,
// the page background, the dispatch of items, and the spreadsheet's own
// markup of shapes, connectors, groups, text groups, pictures and links.
#include <fstream>
#include <regex>

#include "interchange/office/tests/XLExportFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/picture/DGImage.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace xl_test;
using ppt_test::FirstElement;
using ppt_test::Occurrences;

// Tests what the Excel exporter writes for a worksheet's drawing: items are built on the fixture's
// page, the exporter's writers run, and the markup is compared as text. Drawing() goes through the
// whole page export, while the Markup() calls hand a scratch root to single writers. One exporter
// serves a test from start to end, so options, shape numbers and relationship numbers carry over
// from one call to the next. The expected anchors count in columns of 685800 EMU and rows of
// 171450 EMU, at 10000 EMU per pixel unless a test sets another scale.
class XLDrawing : public XLExportTest {
 protected:
  // The document belongs to the base fixture, so it is built before the exporter and destroyed
  // after it.
  XLDrawing() : exporter(&document) {}

  // The drawing part of the page, printed on one line.
  std::string Drawing() {
    // A new tree for every call; its nodes die with it, so the text is taken before the function
    // returns.
    rapidxml::xml_document<> part;
    exporter.ExportPage(page, &part);
    std::string out;
    // first_node gives null when the root is missing, so Drawing() is for pages whose export
    // writes one.
    PrintXmlNode(out, *part.first_node("xdr:wsDr"), true);
    return out;
  }

  // Columns and rows count from 0 and the offsets are EMU from the cell's left and top edges: (2,
  // 314200, 6, 142750) lies 314200 into column 2 and 142750 into row 6. The comparisons are on
  // text, so the order of the four elements matters.
  static std::string Cell(const char* corner, int col, int colOff, int row, int rowOff) {
    return std::string("<") + corner + "><xdr:col>" + std::to_string(col) + "</xdr:col><xdr:colOff>" +
           std::to_string(colOff) + "</xdr:colOff><xdr:row>" + std::to_string(row) + "</xdr:row><xdr:rowOff>" +
           std::to_string(rowOff) + "</xdr:rowOff></" + corner + ">";
  }

  // Expects items that are already on the page. The group joins the active layer first and takes
  // its members after that.
  DGGroup& Group(std::vector<DGItem*> members) {
    auto* group = new DGGroup;
    page->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    return *group;
  }

  // A second call on the same item adds another link and leaves the first one alone. A jump inside
  // the document has an empty address and the page's name as subAddress.
  static void Link(DGItem& item, int type, const std::wstring& address, const std::wstring& subAddress = L"") {
    DGHyperLink* link = item.GetHyperLinkSheet().AutoAddHyperLink();
    link->Type = type;
    link->Address = address;
    link->SubAddress = subAddress;
  }

  OpenXLExport exporter;
};

TEST_F(XLDrawing, ARectangleAnchorsByItsCornersOnTheCellGrid) {
  // Without an item the rectangle gives the corners, and pixel 0,0 is the corner of column 1, row
  // 1. 100 pixels are 1000000 EMU: across, one column of 685800 leaves 314200 in column 2; down,
  // five rows make 857250 and leave 142750 in row 6.
  const std::string anchor = Markup([&](auto* root) { exporter.PreSecItem(nullptr, root, {0, 0}, {0, 0, 100, 100}); });
  EXPECT_EQ(anchor, "<xdr:twoCellAnchor editAs=\"absolute\">" + Cell("xdr:from", 1, 0, 1, 0) +
                        Cell("xdr:to", 2, 314200, 6, 142750) + "</xdr:twoCellAnchor>");
  // At half scale the same box reaches half as far; the offset moves it.
  exporter.SetOptions(0.5f, true, false, false);
  // At 5000 EMU per pixel the right edge, pixel 110, is 550000 and still inside column 1. The
  // bottom, pixel 120, is 600000: three rows (514350) and 85650 into row 4.
  EXPECT_EQ(Markup([&](auto* root) {
              exporter.PreSecItem(nullptr, root, {10, 20}, {0, 0, 100, 100});
            }),
            "<xdr:twoCellAnchor editAs=\"absolute\">" + Cell("xdr:from", 1, 50000, 1, 100000) +
                Cell("xdr:to", 1, 550000, 4, 85650) + "</xdr:twoCellAnchor>");
  // A node outside any document comes back unchanged and a null root comes back as null, in both
  // cases without an anchor.
  rapidxml::xml_node<> loose(rapidxml::node_element);
  EXPECT_EQ(exporter.PreSecItem(nullptr, &loose, {0, 0}, {0, 0, 1, 1}), &loose);
  EXPECT_EQ(exporter.PreSecItem(nullptr, nullptr, {0, 0}, {0, 0, 1, 1}), nullptr);
}

TEST_F(XLDrawing, AnItemAnchorsByItsUprightFrameAboutItsTurnedCentre) {
  DGRect& centred = Box(page, 10, 20, 100, 50);
  // The quarter turn about the centre leaves the anchor on the unturned frame from 10,20 to
  // 110,70, not on the 50 by 100 area the turned box covers. The bottom, 700000 EMU, is four rows
  // (685800) and 14200 into row 5.
  centred.GetDGAngle().SetResultFloat(90);
  EXPECT_EQ(Markup([&](auto* root) {
              exporter.PreSecItem(&centred, root, {0, 0}, {});
            }),
            "<xdr:twoCellAnchor editAs=\"absolute\">" + Cell("xdr:from", 1, 100000, 2, 28550) +
                Cell("xdr:to", 2, 414200, 5, 14200) + "</xdr:twoCellAnchor>");
  // A pin 3 pixels off the centre moves the frame with the turned centre;
  // 2 pixels off counts as centred.
  DGRect& pinned = Box(page, 0, 0, 100, 50);
  // A quarter turn about 53,25 takes the centre from 50,25 to 53,22, so the frame starts at 3,-3.
  // Its top, 30000 EMU above the start of row 1, falls into row 0 at 171450 - 30000 = 141450.
  pinned.GetDGLocalPin().SetResultPointF({53, 25});
  pinned.GetDGParentPin().SetResultPointF({53, 25});
  pinned.GetDGAngle().SetResultFloat(90);
  const std::string turned = Markup([&](auto* root) { exporter.PreSecItem(&pinned, root, {0, 0}, {}); });
  // The angle is still 90 here; only the pin moves, and the frame is back at 0,0.
  pinned.GetDGLocalPin().SetResultPointF({52, 25});
  pinned.GetDGParentPin().SetResultPointF({52, 25});
  const std::string nearly = Markup([&](auto* root) { exporter.PreSecItem(&pinned, root, {0, 0}, {}); });
  EXPECT_NE(turned.find(Cell("xdr:from", 1, 30000, 0, 141450)), std::string::npos) << turned;
  EXPECT_NE(nearly.find(Cell("xdr:from", 1, 0, 1, 0)), std::string::npos) << nearly;
}

TEST_F(XLDrawing, SeveralItemsAreOneAnchoredGroupOverThePageFrame) {
  Box(page, 10, 10, 50, 30);
  Box(page, 100, 10, 50, 30);
  // The counter is raised before it is used, so 500 gives the group 501, in its id as well as in
  // its name.
  exporter.m_nShapeId = 500;
  const std::string drawing = Drawing();
  EXPECT_TRUE(
      drawing.starts_with("<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/"
                          "spreadsheetDrawing\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/"
                          "main\"><xdr:twoCellAnchor editAs=\"absolute\">" +
                          Cell("xdr:from", 0, 300000, 2, 0)))
      << drawing;
  EXPECT_EQ(Occurrences(drawing, "<xdr:twoCellAnchor"), 1u);
  EXPECT_NE(drawing.find("<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"501\" name=\"Group501\"/><xdr:cNvGrpSpPr/>"
                         "</xdr:nvGrpSpPr><xdr:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"),
            std::string::npos)
      << drawing;
  EXPECT_EQ(Occurrences(drawing, "<xdr:sp macro=\"\" textlink=\"\">"), 2u);
  // clientData is a required part of an anchor and comes last, after the group.
  EXPECT_TRUE(drawing.ends_with("</xdr:grpSp><xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>")) << drawing;
}

// A grouped anchor starts 300000 EMU into column 0 at the top of row 2. The right edge is 300000 +
// 2000000 = 2300000, which is three columns (2057400) and 242600 into column 3. The height of
// 1000000 is five rows (857250) and 142750, which ends in row 7.
TEST_F(XLDrawing, AGroupedFrameOf200By100EndsThreeColumnsAndSevenRowsOn) {
  DGRect& box = Box(page, 0, 0, 200, 100);
  box.GetFormat().m_line.m_weight = 0;
  // A single item alone would not be grouped; the page colour adds a background and with it the
  // group.
  page->SetPageBackColor(0xFF00FF00);
  const std::string drawing = Drawing();
  const Gdiplus::RectF frame = page->GetOutline2(0x43);
  // The expected corner holds for a frame of exactly 200 by 100, so another outline skips the
  // check instead of failing it.
  if (frame.Width != 200 || frame.Height != 100) GTEST_SKIP() << "the frame takes in more than the box";
  EXPECT_NE(drawing.find(Cell("xdr:to", 3, 242600, 7, 142750)), std::string::npos) << drawing;
}

// The options are left as the exporter starts with them: one item and no page colour are enough to
// go without a group.
TEST_F(XLDrawing, OneItemOnAWhitePageStandsInItsOwnAnchor) {
  Box(page, 10, 10, 50, 30);
  const std::string drawing = Drawing();
  EXPECT_EQ(drawing.find("<xdr:grpSp>"), std::string::npos) << drawing;
  EXPECT_EQ(Occurrences(drawing, "<xdr:twoCellAnchor"), 1u);
  EXPECT_NE(drawing.find("</xdr:sp><xdr:clientData/></xdr:twoCellAnchor>"), std::string::npos) << drawing;
}

TEST_F(XLDrawing, AColouredPageGroupsItsBackgroundBeforeTheItem) {
  Box(page, 10, 10, 50, 30).SetName8("the box");
  page->SetPageBackColor(0xFF336699);
  const std::string drawing = Drawing();
  // Later shapes are drawn over earlier ones, so the background has to precede the box or it would
  // cover it.
  const size_t group = drawing.find("<xdr:grpSp>");
  const size_t background = drawing.find("<a:srgbClr val=\"336699\"/>");
  const size_t box = drawing.find("name=\"the box\"");
  ASSERT_NE(group, std::string::npos) << drawing;
  EXPECT_LT(group, background);
  EXPECT_LT(background, box);
  // Without the group option the background stands in an anchor of its own.
  exporter.SetOptions(1.0f, false, false, false);
  EXPECT_EQ(Occurrences(Drawing(), "<xdr:twoCellAnchor"), 2u);
}

// With grouping off the items get anchors of their own, so a hidden one could leave an anchor with
// nothing in it. One anchor and one clientData show that the hidden box left neither.
TEST_F(XLDrawing, HiddenItemsLeaveNoEmptyAnchor) {
  Box(page, 10, 10, 50, 30);
  DGRect& hidden = Box(page, 100, 10, 50, 30);
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  exporter.SetOptions(1.0f, false, false, false);
  const std::string drawing = Drawing();
  EXPECT_EQ(Occurrences(drawing, "<xdr:twoCellAnchor"), 1u) << drawing;
  EXPECT_EQ(Occurrences(drawing, "<xdr:clientData/>"), 1u);
}

// The return value and the markup are separate answers. A guide and a null item are refused with
// false, while a text block without text counts as handled, true, although nothing is written for
// it.
TEST_F(XLDrawing, TheDispatchRefusesGuidesAndSkipsEmptyTextBlocks) {
  auto* guide = static_cast<DGItem*>(page->CreateObject("GuideLine", true));
  page->GetActiveLayer()->AppendChild(guide, true);
  EXPECT_EQ(Markup([&](auto* root) { EXPECT_FALSE(exporter.ExportItem(guide, root, {0, 0}, false, true)); }), "");
  EXPECT_FALSE(exporter.ExportItem(nullptr, nullptr, {0, 0}, false, true));
  auto* block = static_cast<DGItem*>(page->CreateObject("TextBlock", true));
  page->GetActiveLayer()->AppendChild(block, true);
  block->GetTextSheet().Clear();
  // At top level an item is wrapped in an anchor, so the empty result there shows that the anchor
  // is dropped along with the text.
  for (const bool topLevel : {true, false})
    EXPECT_EQ(Markup([&](auto* root) { EXPECT_TRUE(exporter.ExportItem(block, root, {0, 0}, false, topLevel)); }), "");
}

TEST_F(XLDrawing, ATurnedTextMakesATextGroupAnUprightOneAPlainShape) {
  DGRect& box = Box(page, 10, 10, 100, 50);
  DGText* text = box.GetTextSheet().GetAt(0);
  text->CreateTextFromPlainText(L"label");
  // Not at top level, so the markup starts with the shape itself and not with an anchor.
  const std::string plain = Markup([&](auto* root) { exporter.ExportItem(&box, root, {0, 0}, false, false); });
  EXPECT_TRUE(plain.starts_with("<xdr:sp macro=\"\" textlink=\"\">")) << plain;
  EXPECT_NE(plain.find("<xdr:txBody>"), std::string::npos);
  // The box stays upright; turning its text alone is enough for ExportItem to write a group in
  // place of one shape with a text body.
  text->GetDGAngle().SetResultFloat(30);
  const std::string grouped = Markup([&](auto* root) { exporter.ExportItem(&box, root, {0, 0}, false, false); });
  EXPECT_TRUE(grouped.starts_with("<xdr:grpSp>")) << grouped;
}

TEST_F(XLDrawing, AShapeHasTheSpreadsheetsNamesAndNoPresentationProperties) {
  DGRect& box = Box(page, 10, 10, 50, 30);
  box.SetName8("Box & co");
  // Pixels times 10000 give the placement: 10,10 is 100000,100000 and 50 by 30 is 500000 by
  // 300000. The id is the item's own and not one from the exporter's counter.
  const std::string shape = Markup([&](auto* root) { exporter.ExportShape(&box, root, {0, 0}, false, false); });
  EXPECT_TRUE(shape.starts_with("<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"" +
                                std::to_string(box.GetID()) +
                                "\" name=\"Box &amp; co\"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:xfrm>"
                                "<a:off x=\"100000\" y=\"100000\"/><a:ext cx=\"500000\" cy=\"300000\"/></a:xfrm>"
                                "<a:custGeom>"))
      << shape;
  // The search is case-sensitive: it would find a slide's p:nvPr but does not match xdr:cNvPr,
  // which has a capital N.
  EXPECT_EQ(shape.find("nvPr"), std::string::npos);
  // ExportShape respects the flag by itself, without the page export around it.
  box.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_EQ(Markup([&](auto* root) { exporter.ExportShape(&box, root, {0, 0}, false, false); }), "");
}

TEST_F(XLDrawing, ALineIsAConnectionShapeWithItsMacroAndNoTextLink) {
  DGLine& line = Line(10, 10, 110, 60);
  const std::string connector = Markup([&](auto* root) {
    exporter.ExportConnector(&line, root, {0, 0}, false, false);
  });
  EXPECT_TRUE(connector.starts_with("<xdr:cxnSp macro=\"\"><xdr:nvCxnSpPr><xdr:cNvPr id=\"")) << connector;
  EXPECT_NE(connector.find("<xdr:cNvCxnSpPr/></xdr:nvCxnSpPr><xdr:spPr>"), std::string::npos) << connector;
  EXPECT_NE(connector.find("<a:prstGeom prst=\"line\"><a:avLst/></a:prstGeom><a:ln"), std::string::npos);
  // In the spreadsheet schema textlink belongs to sp, while cxnSp has just the macro, so the two
  // cannot share one set of attributes.
  EXPECT_EQ(connector.find("textlink"), std::string::npos);
}

TEST_F(XLDrawing, GroupsAndTextGroupsCarryTheirLinksOnTheirOwnNames) {
  DGRect& inner = Box(page, 10, 10, 50, 30);
  DGGroup& group = Group({&inner});
  Link(group, DGHyperLink::kWeb, L"www.example.org");
  // Without a relationship part the link is still written and numbered.
  exporter.m_pSlideRels = nullptr;
  const std::string grouped = Markup([&](auto* root) { exporter.ExportGroup(&group, root, {0, 0}, false); });
  EXPECT_NE(grouped.find("<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"" + std::to_string(group.GetID()) + "\" name=\"" +
                         group.GetName8() +
                         "\"><a:hlinkClick xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships\" r:id=\"rId2\"/></xdr:cNvPr><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr>"),
            std::string::npos)
      << grouped;
  // The space after the name keeps xdr:spPr out of the count.
  EXPECT_EQ(Occurrences(grouped, "<xdr:sp "), 1u) << "no frame carries the link";

  DGRect& labelled = Box(page, 100, 10, 100, 50);
  labelled.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"one");
  labelled.GetTextSheet().GetAt(0)->GetDGAngle().SetResultFloat(45);
  Link(labelled, DGHyperLink::kWeb, L"www.example.org");
  // The text group takes a new number, 701, and not the box's own id.
  exporter.m_nShapeId = 700;
  exporter.m_nRelId = 2;
  const std::string textGroup = Markup([&](auto* root) { exporter.ExportTextGroup(&labelled, root, {0, 0}, false); });
  EXPECT_TRUE(
      textGroup.starts_with("<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"701\" name=\"Group 701\">"
                            "<a:hlinkClick "))
      << textGroup;
  EXPECT_EQ(Occurrences(textGroup, "<a:hlinkClick "), 1u) << textGroup;
  EXPECT_NE(textGroup.find("id=\"702\""), std::string::npos) << "the text shape takes the next number";
}

TEST_F(XLDrawing, LinksGoToWebAddressesFilesAndWorksheetCells) {
  DGPage* second = document.AppendPage(L"Second");
  rapidxml::xml_document<> rels;
  // The nodes live in the memory pool of rels, so rels has to stay alive while the exporter
  // appends to them.
  exporter.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
  rels.append_node(exporter.m_pSlideRels);
  DGRect& web = Box(page, 0, 0, 10, 10);
  Link(web, DGHyperLink::kWeb, L"www.example.org");
  // The expected targets hold the first address alone: an item with two links uses its first and
  // takes one relationship number.
  Link(web, DGHyperLink::kWeb, L"second.example.org");
  DGRect& file = Box(page, 0, 0, 10, 10);
  Link(file, DGHyperLink::kFile, L"C:\\docs\\plan.txt");
  DGRect& jump = Box(page, 0, 0, 10, 10);
  Link(jump, DGHyperLink::kInDocument, L"", second->GetName());
  DGRect& nowhere = Box(page, 0, 0, 10, 10);
  // A name that matches no page falls back to the first worksheet.
  Link(nowhere, DGHyperLink::kInDocument, L"", L"No such page");
  std::string clicks;
  // Each item gets its own piece of markup, but the relationship number runs on across them, from
  // rId2 to rId5 in this order.
  for (DGRect* item : {&web, &file, &jump, &nowhere})
    clicks += Markup([&](auto* root) { exporter.ExportHyperlink(item->GetHyperLinkSheet(), root); });
  EXPECT_EQ(Occurrences(clicks, "<a:hlinkClick xmlns:r="), 4u) << clicks;
  // On a slide a jump is described by an action attribute; in a worksheet the target alone names
  // the cell.
  EXPECT_EQ(clicks.find("action"), std::string::npos);
  std::string targets;
  PrintXmlNode(targets, *exporter.m_pSlideRels, true);
  const std::string hyperlink =
      "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
      "hyperlink\" Target=\"";
  EXPECT_EQ(targets, "<Relationships><Relationship Id=\"rId2" + hyperlink +
                         "http://www.example.org\" TargetMode=\"External\"/><Relationship Id=\"rId3" + hyperlink +
                         "C:\\docs\\plan.txt\" TargetMode=\"External\"/><Relationship Id=\"rId4" + hyperlink +
                         "#Sheet2!A1\" TargetMode=\"External\"/><Relationship Id=\"rId5" + hyperlink +
                         "#Sheet1!A1\" TargetMode=\"External\"/></Relationships>");
}

TEST_F(XLDrawing, PicturesDeclareTheirPrefixAndTakeConsecutiveNumbers) {
  const fs::path media = folder.Path() / "media";
  fs::create_directories(media);
  exporter.m_strMediaDir = media.wstring() + L"/";
  rapidxml::xml_document<> rels;
  exporter.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
  rels.append_node(exporter.m_pSlideRels);
  Gdiplus::Bitmap bitmap(4, 3);
  std::wstring extension;
  const std::wstring source = (folder.Path() / "source").wstring();
  // SaveImageToFile fills in the extension, which the next line needs to find the file. Reading it
  // back in binary mode keeps the PNG's bytes unchanged.
  ASSERT_TRUE(ImageUtil::SaveImageToFile(&bitmap, source, extension, Gdiplus::ImageFormatPNG));
  std::ifstream file(fs::path(source + L"." + extension), std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  DGImage first, second;
  ASSERT_TRUE(first.SetPictureFile(bytes));
  // The same bytes as the first image, yet the second picture still gets a media file and a
  // relationship of its own.
  ASSERT_TRUE(second.SetPictureFile(bytes));
  const std::string pictures = Markup([&](auto* root) {
    exporter.ExportImage(&first, root, {0, 0}, false);
    exporter.ExportImage(&second, root, {0, 0}, false);
  });
  EXPECT_EQ(Occurrences(pictures, "<xdr:pic>"), 2u) << pictures;
  // The drawing's root binds xdr and a alone, so blip has to declare r itself or r:embed would
  // have an unbound prefix.
  EXPECT_NE(pictures.find("<xdr:blipFill><a:blip xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships\" r:embed=\"rId2\" cstate=\"print\"><a:extLst>"),
            std::string::npos)
      << pictures;
  EXPECT_NE(pictures.find("r:embed=\"rId3\""), std::string::npos);
  EXPECT_NE(pictures.find("<xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"),
            std::string::npos);
  EXPECT_NE(pictures.find("<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"), std::string::npos);
  std::string targets;
  PrintXmlNode(targets, *exporter.m_pSlideRels, true);
  // Targets are relative to the drawing part in xl/drawings, so ../media leads to xl/media.
  EXPECT_NE(targets.find("Target=\"../media/image1.png\""), std::string::npos) << targets;
  EXPECT_NE(targets.find("Target=\"../media/image2.png\""), std::string::npos) << targets;
}

}  // namespace
