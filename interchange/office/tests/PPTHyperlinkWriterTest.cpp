// The hyperlink writer: the first link of an item as a click action with
// its relationship: jumps to the slides of pages, files and web addresses
// as external links, and pages that have no slide left out.
#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"

namespace {

using namespace ppt_test;

class PPTHyperlinkWriter : public PPTExportTest {
 protected:
  // With the fixture's first page this makes four pages, so Two is slide 2 and again slide 4, and
  // Three is slide 3. The repeated name lets a case show that the first match wins.
  PPTHyperlinkWriter() {
    document.AppendPage(L"Two");
    document.AppendPage(L"Three");
    document.AppendPage(L"Two");
  }

  // The click action, then the relationship, written for the link.
  std::pair<std::string, std::string> Written(int type, const std::wstring& address,
                                              const std::wstring& subAddress = L"") {
    // Builds a sheet with a single link and exports it onto a fresh name element, with a
    // relationship list of its own standing in for the slide's.
    DGHyperLinkSheet links;
    DGHyperLink* link = links.AutoAddHyperLink();
    link->Type = type;
    link->Address = address;
    link->SubAddress = subAddress;
    std::string relationship;
    const std::string click = Markup([&](auto* root) {
      auto* rels = root->document()->allocate_node(rapidxml::node_element, "Relationships");
      root->append_node(rels);
      // The writer adds its relationship to this node, so it must be set before the export; it is
      // cleared afterwards because the node belongs to the markup document made for this call.
      exporter.m_pSlideRels = rels;
      auto* name = root->document()->allocate_node(rapidxml::node_element, "p:cNvPr");
      root->append_node(name);
      exporter.ExportHyperlink(links, name);
      exporter.m_pSlideRels = nullptr;
      PrintXmlNode(relationship, *rels, true);
      // The list is printed first and then taken out of the tree, so that the returned markup
      // holds the click action alone.
      root->remove_node(rels);
    });
    return {click, relationship};
  }

  OpenPPTExport exporter{&document};
};

constexpr const char* kSlideType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
constexpr const char* kLinkType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

struct LinkCase {
  const char* what;
  int type;
  const wchar_t* address;
  const wchar_t* subAddress;
  const char* action;
  const char* relationshipType;
  const char* target;
  bool external;
};

TEST_F(PPTHyperlinkWriter, LinksArePageJumpsOrExternalTargets) {
  const LinkCase cases[] = {
      {"a page", 1, L"", L"Three", "hlinksldjump", kSlideType, "slide3.xml", false},
      {"a page and a shape on it", 1, L"", L"Three?Box", "hlinksldjump", kSlideType, "slide3.xml", false},
      {"the first of two pages of one name", 1, L"", L"Two", "hlinksldjump", kSlideType, "slide2.xml", false},
      {"a page that does not exist", 1, L"", L"Nine", "hlinksldjump", kSlideType, "slide1.xml", false},
      {"no page at all", 1, L"", L"", "hlinksldjump", kSlideType, "slide1.xml", false},
      {"a web address without address", 3, L"", L"Three", "hlinksldjump", kSlideType, "slide3.xml", false},
      {"a file", 2, L"C:\\docs\\plan.dgdx", L"", "hlinkfile", kLinkType, "C:\\docs\\plan.dgdx", true},
      {"a web address without scheme", 3, L"example.org/a?b=1&c=2", L"", "hlinkfile", kLinkType,
       "http://example.org/a?b=1&amp;c=2", true},
      {"a web address", 3, L"https://example.org/", L"", "hlinkfile", kLinkType, "https://example.org/", true},
      {"an address of an unknown type", 7, L"mailto:a@example.org", L"", "hlinkfile", kLinkType, "mailto:a@example.org",
       true},
  };
  for (const LinkCase& c : cases) {
    // Each export uses up one relationship id, so the counter goes back to 2 to keep the expected
    // id the same in every case.
    exporter.m_nRelId = 2;
    const auto [click, relationship] = Written(c.type, c.address, c.subAddress);
    EXPECT_EQ(click,
              std::string("<p:cNvPr><a:hlinkClick r:id=\"rId2\" action=\"ppaction://") + c.action + "\"/></p:cNvPr>")
        << c.what;
    EXPECT_EQ(relationship, std::string("<Relationships><Relationship Id=\"rId2\" Type=\"") + c.relationshipType +
                                "\" Target=\"" + c.target + "\"" + (c.external ? " TargetMode=\"External\"" : "") +
                                "/></Relationships>")
        << c.what;
    EXPECT_EQ(exporter.m_nRelId, 3) << c.what;
  }
}

// Three links give one click action for each export, not three, and the second export takes rId3
// after rId2. A sheet without links writes nothing and uses no id, which is why the counter ends
// at 4 and not 5.
TEST_F(PPTHyperlinkWriter, OnlyTheFirstLinkCountsAndIdsFollowEachOther) {
  DGHyperLinkSheet links;
  for (const wchar_t* address : {L"https://one.example/", L"https://two.example/", L"https://three.example/"})
    links.AutoAddHyperLink()->Address = address;
  const std::string markup = Markup([&](auto* root) {
    exporter.ExportHyperlink(links, root);
    exporter.ExportHyperlink(links, root);
  });
  EXPECT_EQ(markup,
            "<a:hlinkClick r:id=\"rId2\" action=\"ppaction://hlinkfile\"/>"
            "<a:hlinkClick r:id=\"rId3\" action=\"ppaction://hlinkfile\"/>");
  DGHyperLinkSheet none;
  EXPECT_EQ(Markup([&](auto* root) { exporter.ExportHyperlink(none, root); }), "");
  EXPECT_EQ(exporter.m_nRelId, 4);
}

TEST_F(PPTHyperlinkWriter, WithTheActivePageAloneLinksToOtherPagesAreLeftOut) {
  // Index 2 is the page Three, counted from zero.
  document.SetActivePageIndex(2);
  // The last argument limits the export to the active page; 0.76 keeps the default 7600 EMU per
  // pixel.
  exporter.SetOptions(0.76f, true, true, true);
  // A link to a page without a slide leaves neither action nor relationship, and the counter stays
  // at 2, so no id is lost.
  EXPECT_EQ(Written(1, L"", L"Two"), std::make_pair(std::string("<p:cNvPr/>"), std::string("<Relationships/>")));
  EXPECT_EQ(exporter.m_nRelId, 2);
  // Three is now the only slide, so its target is slide1.xml, although it is the third page of the
  // document. Targets follow the slides written, not the page numbers.
  EXPECT_EQ(Written(1, L"", L"Three").second, std::string("<Relationships><Relationship Id=\"rId2\" Type=\"") +
                                                  kSlideType + "\" Target=\"slide1.xml\"/></Relationships>");
  // A file link doesn't depend on which pages are written, so it still goes out, with the next id.
  EXPECT_EQ(Written(2, L"C:\\x.txt", L"").first,
            "<p:cNvPr><a:hlinkClick r:id=\"rId3\" action=\"ppaction://hlinkfile\"/></p:cNvPr>");
}

// Runs the same rules through a whole package: the links of two boxes on one page share that
// slide's relationship list, in the order of the boxes, as rId2 and rId3.
TEST_F(PPTHyperlinkWriter, ShapesSlidesAndPackagesCarryTheirLinks) {
  Box(page, 10, 10, 50, 30).GetHyperLinkSheet().AutoAddHyperLink()->SubAddress = L"Three";
  DGHyperLink* web = Box(page, 100, 10, 50, 30).GetHyperLinkSheet().AutoAddHyperLink();
  web->Type = DGHyperLink::kWeb;
  // The control character can't stand in XML 1.0 even as an escape, so it disappears from the
  // target, while <, & and > are escaped and the missing scheme is added.
  web->Address = L"example.org/\x01<&>";
  PPTExport packaged(&document);
  WritePackage(packaged, "links");
  const std::string relationships = Part(packaged, "ppt/slides/_rels/slide1.xml.rels");
  EXPECT_NE(relationships.find("Id=\"rId2\" Type=\"" + std::string(kSlideType) + "\" Target=\"slide3.xml\""),
            std::string::npos)
      << relationships;
  EXPECT_NE(relationships.find("Id=\"rId3\" Type=\"" + std::string(kLinkType) +
                               "\" Target=\"http://example.org/&lt;&amp;&gt;\" TargetMode=\"External\""),
            std::string::npos)
      << relationships;
  packaged.RemoveTempFiles();
}

}  // namespace
