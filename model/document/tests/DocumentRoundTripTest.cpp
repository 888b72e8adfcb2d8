// The document frame written and read back: the tests read it as the
// program's single-file loader does, through the readers of each part.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/XmlParser.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Node = rapidxml::xml_node<>;

// The major number sits in bits 8 and up and the minor in bits 4 to 7, so 7.9 becomes 0x700 | 0x90
// = 0x790, the value each part's Parse is given.
constexpr unsigned kVersion79 = (7 << 8) | (9 << 4);

// Reads the frame of a single-file document into a fresh document: the
// document parts in the loader's order, then each "Page" through the page's
// own reader.
class LoadedDocument : public DGDocument {
 public:
  // Returns false before any member is set when the file does not parse, has no root element or
  // has a root without a child element. Call it on a fresh document: stencils and pages are added
  // to what is there, so a second call would double them.
  bool Load(const fs::path& file) {
    // The nodes used below point into this document, so it has to live until the last page is
    // built.
    rapidxml::xml_document<> xml;
    if (!XmlParser::LoadFile(file.wstring(), &xml, 0)) return false;
    const Node* root = SectionXml::FirstElement(xml);
    // The properties element is found by place, as the root's first child element, and its name is
    // not checked. The pages follow it as siblings.
    const Node* props = root ? SectionXml::FirstElement(*root) : nullptr;
    if (!props) return false;
    SetDocGuid(std::string(SectionXml::AttributeText(*root, "DocGuid")));
    // The index is stored before any page exists, since the pages are only inserted at the end.
    RestoreActivePageIndex(SectionXml::ToInt(SectionXml::Text(props->first_node("ActivePageIndex"))));
    GetDocConfig().Parse(props->first_node("DocConfig"), kVersion79);
    GetPrintInfo().Parse(props->first_node("PrintConfig"), kVersion79);
    // The other parts take the first element of their name, while for the theme the last one is
    // asked for.
    GetTheme().Parse(SectionXml::Last(*props, "Theme"), kVersion79);
    ParseOrgFields(props->first_node("OrgFields"));
    // PageNumber hangs from the root and not from the properties element. Without it the document
    // keeps the numbering it was made with.
    if (const Node* numbering = root->first_node("PageNumber"))
      SetPageNumbering(SectionXml::ToInt(SectionXml::AttributeText(*numbering, "Style")),
                       SectionXml::ToInt(SectionXml::AttributeText(*numbering, "Position")));
    if (const Node* stencils = props->first_node("Stencils"))
      for (const Node* stencil = SectionXml::FirstElement(*stencils); stencil;
           stencil = SectionXml::NextElement(*stencil))
        GetStencils().emplace_back(SectionXml::Text(stencil));
    // Inserting at the current count puts each page behind the ones already read, so the pages
    // keep the file's order.
    for (const Node* element = props->next_sibling("Page"); element; element = element->next_sibling("Page")) {
      auto* page = new DGPage(this);
      page->Build(element, kVersion79);
      InsertPage(page, GetPagesCount());
    }
    return true;
  }
};

::testing::AssertionResult SameFrame(DGDocument& a, DGDocument& b) {
  // The groups are compared one after another and the first difference ends the comparison, so the
  // message names the earliest group that differs and says nothing of later ones.
  const DocConfig& x = a.GetDocConfig();
  const DocConfig& y = b.GetDocConfig();
  if (x.ConLineJumpSize != y.ConLineJumpSize || x.SolMask != y.SolMask || x.ShowGrid != y.ShowGrid ||
      x.PageMarginTop != y.PageMarginTop || x.mmLockCon != y.mmLockCon)
    return ::testing::AssertionFailure() << "document settings differ";
  const PrintInfo& p = a.GetPrintInfo();
  const PrintInfo& q = b.GetPrintInfo();
  if (p.m_paperIndex != q.m_paperIndex || p.m_portrait != q.m_portrait || p.m_zoom != q.m_zoom ||
      p.m_sheetsAcross != q.m_sheetsAcross)
    return ::testing::AssertionFailure() << "print set-ups differ";
  const auto& f = a.GetOrgFieldDisplay().GetFields();
  const auto& g = b.GetOrgFieldDisplay().GetFields();
  // Equal counts have to be settled first, because the loop uses one index for both lists.
  if (f.size() != g.size()) return ::testing::AssertionFailure() << "field counts differ";
  for (size_t i = 0; i < f.size(); ++i)
    if (f[i]->m_wsName != g[i]->m_wsName || f[i]->m_sNameU != g[i]->m_sNameU || f[i]->m_nType != g[i]->m_nType ||
        f[i]->m_sFormat != g[i]->m_sFormat || f[i]->m_nTextID != g[i]->m_nTextID)
      return ::testing::AssertionFailure() << "field " << i << " differs";
  if (a.GetOrgFieldDisplay().m_bShowPhoto != b.GetOrgFieldDisplay().m_bShowPhoto ||
      a.GetOrgFieldDisplay().m_fWidth != b.GetOrgFieldDisplay().m_fWidth)
    return ::testing::AssertionFailure() << "photo settings differ";
  if (a.GetDocGuid() != b.GetDocGuid() || a.GetActivePageIndex() != b.GetActivePageIndex() ||
      a.GetPageNumberStyle() != b.GetPageNumberStyle() || a.GetPageNumberPos() != b.GetPageNumberPos() ||
      a.GetStencils() != b.GetStencils() || a.GetPagesCount() != b.GetPagesCount() || a.GetTheme() != b.GetTheme())
    return ::testing::AssertionFailure() << "document members differ";
  return ::testing::AssertionSuccess();
}

// The document is saved, loaded and saved again, twice over. The members are compared after each
// load, but the bytes only between the second and third file, which both come from loaded
// documents.
TEST(DocumentRoundTripTest, TheFrameReadsBackEqualAndWritesTheSameBytes) {
  DGDocument document;
  document.AppendPage(L"One");
  document.AppendPage(L"Two");
  DocConfig& settings = document.GetDocConfig();
  // 4.5, 12.25 and 0.75 are exact in binary and short in decimal, so the exact comparison of
  // floats in SameFrame does not trip over rounding in the text.
  settings.ConLineJumpSize = 4.5f;
  settings.SolMask = 2;
  settings.ShowGrid = true;
  settings.PageMarginTop = 12.25f;
  settings.mmLockCon = false;
  PrintInfo& print = document.GetPrintInfo();
  print.m_paperIndex = 9;
  print.m_portrait = true;
  print.m_zoom = 0.75f;
  print.m_sheetsAcross = 3;
  sOrgFieldDisplay& fields = document.GetOrgFieldDisplay();
  fields.m_bShowPhoto = true;
  fields.m_fWidth = 88;
  // AddField works out the universal name itself, while Append takes the field as it is, which is
  // why the next field has its universal name set by hand.
  fields.AddField(std::make_unique<sOrgField>(L"Name"));
  sOrgField& title = fields.Append(std::make_unique<sOrgField>(L"T\u00eftle"));
  title.m_sNameU = "Title";
  // The ampersand has to be escaped in XML and turned back on reading, so this format covers that
  // path too.
  title.m_sFormat = "@;x&y";
  title.m_nTextID = 2;
  title.m_nType = 6;
  document.SetPageNumbering(4, 1);
  document.GetStencils() = {"shapes/basic.dgl", "\u00e4/flow.dgl"};
  document.GetTheme().SetName(L"Th\u00e8me");
  // One effect row is changed besides the name, so the saved theme differs from a default one in
  // more than its name.
  document.GetTheme().GetThemeEffect().RowAt(2).m_line.m_weight = 3;

  TestFolder folder;
  const fs::path first = folder.Path() / "first.dgx";
  const fs::path second = folder.Path() / "second.dgx";
  ASSERT_TRUE(document.SaveTo(first.wstring(), true));
  LoadedDocument loaded;
  ASSERT_TRUE(loaded.Load(first));
  EXPECT_TRUE(SameFrame(document, loaded));
  ASSERT_TRUE(loaded.SaveTo(second.wstring(), true));
  // Reading gives the layers of a new page their universal names (a layer
  // read with only a name takes it as its universal name too), so the bytes
  // settle after the first load and stay put from then on.
  LoadedDocument reloaded;
  ASSERT_TRUE(reloaded.Load(second));
  EXPECT_TRUE(SameFrame(loaded, reloaded));
  const fs::path third = folder.Path() / "third.dgx";
  ASSERT_TRUE(reloaded.SaveTo(third.wstring(), true));
  EXPECT_EQ(TestFolder::Read(third), TestFolder::Read(second));
}

}  // namespace
