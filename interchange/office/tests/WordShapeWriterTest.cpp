// The Word shape and group writers: the element order of a shape ending in
// one "wps:bodyPr", groups anchored alone or nested, click actions on the
// group's own name and their relationships in the main document, and the
// transform that hands the offset back when it writes nothing.
#include "interchange/office/tests/WordExportFixture.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"

namespace {

using namespace word_test;

// Calls the shape, text group, group, link and transform writers one at a time and checks the
// start, the end or the number of elements in what they write. The derived class lifts these
// members to public so that the tests can call them directly. Links are numbered from m_nRelId and
// entered under m_pSlideRels, which the fixture supplies, so a test that expects a certain rId
// sets the number before it writes.
class OpenWordShapeWriters : public OpenWordExport {
 public:
  using OpenWordExport::OpenWordExport;
  using WordExport::ExportGroup;
  using WordExport::ExportHyperlink;
  using WordExport::ExportShape;
  using WordExport::ExportTextGroup;
  using WordExport::ExportTransform;
};

class WordShapeWriter : public WordExportTest {
 protected:
  WordShapeWriter() {
    // Appended to rels at once, because entries added under this node are allocated from the
    // document it belongs to.
    exporter.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
    rels.append_node(exporter.m_pSlideRels);
  }

  // The group is put on the layer before it takes its members. Members may be groups themselves,
  // which is how the nesting test builds its two levels.
  DGGroup& Group(std::vector<DGItem*> members) {
    auto* group = new DGGroup;
    page->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    return *group;
  }

  OpenWordShapeWriters exporter{&document};
  rapidxml::xml_document<> rels;
};

TEST_F(WordShapeWriter, AShapeWithoutTextEndsInAnEmptyBodyAndOneWithTextInItsTextsBody) {
  DGRect& box = Box(page, 10, 20, 100, 50);
  std::string written = Markup([&](auto* root) { exporter.ExportShape(&box, root, {0, 0}, false, false); });
  const std::string id = std::to_string(box.GetID());
  // A search with rfind from position 0 can match only at the start, so this is a prefix check.
  // The corner (10, 20) gives 60000 and 120000 EMU.
  EXPECT_EQ(written.rfind("<wps:wsp><wps:cNvPr id=\"" + id + "\" name=\"" + box.GetName8() +
                              "\"/><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x=\"60000\" y=\"120000\"/>"
                              "<a:ext cx=\"600000\" cy=\"300000\"/></a:xfrm><a:custGeom>",
                          0),
            0u)
      << written;
  EXPECT_NE(written.find("</wps:spPr><wps:bodyPr/></wps:wsp>"), std::string::npos) << written;

  box.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Words");
  written = Markup([&](auto* root) { exporter.ExportShape(&box, root, {0, 0}, false, false); });
  // The text brings its own wps:bodyPr, so the empty one has to be left out: the schema allows one
  // in a shape.
  EXPECT_EQ(Occurrences(written, "<wps:bodyPr"), 1u) << written;
  EXPECT_LT(written.find("<wps:txbx>"), written.find("<wps:bodyPr"));
  // Inside a text group the shape carries no text and no link.
  box.GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/";
  // The fourth argument marks the shape as part of a text group. The box still has its words and
  // its link, so it is this flag that keeps them out.
  written = Markup([&](auto* root) { exporter.ExportShape(&box, root, {0, 0}, true, false); });
  EXPECT_EQ(written.find("wps:txbx"), std::string::npos);
  EXPECT_EQ(written.find("a:hlinkClick"), std::string::npos);
  EXPECT_NE(written.find("</wps:spPr><wps:bodyPr/></wps:wsp>"), std::string::npos) << written;
}

TEST_F(WordShapeWriter, AGroupAnchoredAloneIsAWordGroupAndItsNestedGroupsAreGroupShapes) {
  DGRect& a = Box(page, 10, 10, 50, 30);
  DGRect& b = Box(page, 100, 10, 50, 30);
  DGGroup& inner = Group({&a, &b});
  DGRect& c = Box(page, 10, 100, 50, 30);
  DGGroup& outer = Group({&inner, &c});
  outer.GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/";
  exporter.m_nRelId = 7;
  // The last argument marks the group as anchored alone and gives wpg:wgp, while the group inside
  // is written as wpg:grpSp. The outer corner is that of its members, (10, 10), hence 60000 twice.
  const std::string written = Markup([&](auto* root) { exporter.ExportGroup(&outer, root, {0, 0}, false, true); });
  EXPECT_EQ(
      written.rfind("<wpg:wgp><wpg:cNvPr id=\"" + std::to_string(outer.GetID()) + "\" name=\"" + outer.GetName8() +
                        "\"><a:hlinkClick r:id=\"rId7\" action=\"ppaction://hlinkfile\"/>"
                        "</wpg:cNvPr><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"60000\" y=\"60000\"/>",
                    0),
      0u)
      << written;
  EXPECT_NE(written.find("<wpg:grpSp><wpg:cNvPr id=\"" + std::to_string(inner.GetID()) + "\""), std::string::npos);
  EXPECT_EQ(Occurrences(written, "<wpg:wgp>"), 1u);
  // One shape each for a, b and c; neither group adds one of its own.
  EXPECT_EQ(Occurrences(written, "<wps:wsp>"), 3u);
  // No frame rectangle carries the link.
  EXPECT_EQ(written.find("name=\"rect\""), std::string::npos);
  // The entry's Id is the one the click names. TargetMode External keeps the address from being
  // read as a part inside the package.
  EXPECT_EQ(PrintXml(*exporter.m_pSlideRels, true),
            "<Relationships><Relationship Id=\"rId7\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
            "Target=\"https://example.org/\" TargetMode=\"External\"/></Relationships>");
}

TEST_F(WordShapeWriter, ATextGroupTakesTheNextShapeIdAndCarriesTheLink) {
  DGRect& box = Box(page, 10, 10, 100, 50);
  box.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Words");
  box.GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/";
  // The group cannot reuse the box's id, because the shape inside still carries it, so it takes
  // the next shape number.
  const int id = exporter.m_nShapeId + 1;
  const std::string written = Markup([&](auto* root) { exporter.ExportTextGroup(&box, root, {0, 0}, false, false); });
  EXPECT_EQ(written.rfind("<wpg:grpSp><wpg:cNvPr id=\"" + std::to_string(id) + "\" name=\"Group " + std::to_string(id) +
                              "\"><a:hlinkClick ",
                          0),
            0u)
      << written;
  // The one click is the group's, so the shape inside was written without it.
  EXPECT_EQ(Occurrences(written, "a:hlinkClick"), 1u);
  EXPECT_NE(
      written.find("<wps:wsp><wps:cNvPr id=\"" + std::to_string(box.GetID()) + "\" name=\"" + box.GetName8() + "\"/>"),
      std::string::npos)
      << written;
}

TEST_F(WordShapeWriter, LinksIntoTheDocumentAreLeftOutAndExternalOnesNumberedOverTheDocument) {
  DGHyperLinkSheet links;
  // A SubAddress alone points into the document. It writes nothing and uses up no number, so the
  // next external link still gets rId7.
  links.AutoAddHyperLink()->SubAddress = L"Two";
  exporter.m_nRelId = 7;
  EXPECT_EQ(Markup([&](auto* root) { exporter.ExportHyperlink(links, root); }), "");
  EXPECT_EQ(exporter.m_nRelId, 7);
  DGHyperLinkSheet file;
  // A file path counts as external just as a web address does, and takes the same action.
  file.AutoAddHyperLink()->Address = L"C:\\notes\\plan.txt";
  EXPECT_EQ(Markup([&](auto* root) { exporter.ExportHyperlink(file, root); }),
            "<a:hlinkClick r:id=\"rId7\" action=\"ppaction://hlinkfile\"/>");
  EXPECT_EQ(exporter.m_nRelId, 8);
}

TEST_F(WordShapeWriter, ATransformThatIsNotWrittenHandsTheOffsetBack) {
  DGRect& box = Box(page, 10, 10, 100, 50);
  rapidxml::xml_node<> loose(rapidxml::node_element);
  // The node hangs in no document, so no transform can be written, and the offset comes back
  // without the box's corner worked into it.
  const Gdiplus::PointF back = exporter.ExportTransform(&box, &loose, {3, 4}, true);
  EXPECT_EQ(back.X, 3);
  EXPECT_EQ(back.Y, 4);
  // Item and node may both be null, and the offset is still returned.
  const Gdiplus::PointF corner = exporter.ExportTransform(nullptr, nullptr, {5, 6}, false);
  EXPECT_EQ(corner.X, 5);
  EXPECT_EQ(corner.Y, 6);
}

}  // namespace
