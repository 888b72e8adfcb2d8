/*
 * Saves small documents as single files, parses the files back as XML and checks which elements
 * they hold and in what order. The fixture owns the folder, the path, the document and one parsed
 * tree: Saved writes the document and hands over to Load, which refills that tree and returns its
 * Document element. The nodes a test holds live in this tree, so they last only until the next
 * Saved or Load. Saves that must fail are judged by their result and by what is left in the
 * folder.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlParser.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Node = rapidxml::xml_node<>;

std::vector<std::string> ChildNames(const Node& parent) {
  std::vector<std::string> names;
  // Repeated names stay in the list, so two pages give Page twice. The length is passed along
  // because rapidxml does not promise that a name ends in a zero byte.
  for (const Node* child = SectionXml::FirstElement(parent); child; child = SectionXml::NextElement(*child))
    names.emplace_back(child->name(), child->name_size());
  return names;
}

class DocumentFileTest : public ::testing::Test {
 protected:
  // Writes the document and parses the file back into m_xml.
  const Node& Saved(bool noPreview = true) {
    // EXPECT rather than ASSERT: the ASSERT macros return without a value, which a function
    // returning a reference cannot do.
    EXPECT_TRUE(m_document.SaveTo(m_file.wstring(), noPreview));
    return Load();
  }
  const Node& Load() {
    m_xml.clear();
    EXPECT_TRUE(XmlParser::LoadFile(m_file.wstring(), &m_xml, 0));
    const Node* root = m_xml.first_node("Document");
    EXPECT_NE(root, nullptr);
    // An xml_document is itself an xml_node, so without a root the caller still gets a valid node
    // and no null reference.
    return root ? *root : m_xml;
  }

  TestFolder m_folder;
  // Built from m_folder, which must therefore stay declared before it.
  fs::path m_file = m_folder.Path() / "drawing.dgx";
  DGDocument m_document;
  rapidxml::xml_document<> m_xml;
};

TEST_F(DocumentFileTest, TheFrameHoldsTheSettingsThenThePages) {
  m_document.AppendPage(L"One");
  const Node& root = Saved();
  // Searching backwards from position 0 can only match at the very start, so this tests a prefix.
  EXPECT_EQ(
      TestFolder::Read(m_file).rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<Document ", 0),
      0u);
  EXPECT_EQ(SectionXml::AttributeText(root, "Version"), "7.9");
  EXPECT_EQ(SectionXml::AttributeText(root, "DocGuid"), m_document.GetDocGuid());
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"DocProps", "Page"}));
  const Node& props = *root.first_node("DocProps");
  EXPECT_EQ(ChildNames(props),
            (std::vector<std::string>{"DocConfig", "ActivePageIndex", "PrintConfig", "Theme", "WaterMark"}));
  EXPECT_EQ(SectionXml::Text(props.first_node("ActivePageIndex")), "0");
  EXPECT_EQ(ChildNames(*props.first_node("DocConfig")).size(), 20u);
}

TEST_F(DocumentFileTest, PageNumberingSitsBetweenTheSettingsAndThePages) {
  m_document.AppendPage(L"One");
  m_document.AppendPage(L"Two");
  m_document.SetPageNumbering(2, 3);
  // An empty stencil name is still written, as an empty element, so the list keeps its length.
  m_document.GetStencils() = {"basic.dgl", ""};
  const Node& root = Saved();
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"DocProps", "PageNumber", "Page", "Page"}));
  const Node& numbering = *root.first_node("PageNumber");
  EXPECT_EQ(SectionXml::AttributeText(numbering, "Style"), "2");
  EXPECT_EQ(SectionXml::AttributeText(numbering, "Position"), "3");
  EXPECT_EQ(numbering.first_node(), nullptr);
  const Node& props = *root.first_node("DocProps");
  EXPECT_EQ(ChildNames(props), (std::vector<std::string>{"DocConfig", "ActivePageIndex", "Stencils", "PrintConfig",
                                                         "Theme", "WaterMark"}));
  const Node& stencils = *props.first_node("Stencils");
  EXPECT_EQ(ChildNames(stencils), (std::vector<std::string>{"Stencil", "Stencil"}));
  EXPECT_EQ(SectionXml::Text(stencils.last_node("Stencil")), "");
}

TEST_F(DocumentFileTest, OrgChartFieldsFollowTheActivePageIndex) {
  sOrgFieldDisplay& fields = m_document.GetOrgFieldDisplay();
  fields.Append(std::make_unique<sOrgField>(L"Name"));
  fields.Append(std::make_unique<sOrgField>(L"Title"));
  const Node& props = *Saved().first_node("DocProps");
  EXPECT_EQ(ChildNames(props), (std::vector<std::string>{"DocConfig", "ActivePageIndex", "OrgFields", "PrintConfig",
                                                         "Theme", "WaterMark"}));
  const Node& org = *props.first_node("OrgFields");
  EXPECT_EQ(ChildNames(org), (std::vector<std::string>{"ShowPhoto", "Width", "Height", "Prop", "Prop"}));
  EXPECT_EQ(SectionXml::Text(org.first_node("Width")), "120");
  EXPECT_EQ(SectionXml::Text(org.first_node("Prop")->first_node("TextID")), "-1");
}

TEST_F(DocumentFileTest, APageAloneIsWrittenWithoutFieldsOrNumbering) {
  m_document.AppendPage(L"One");
  m_document.AppendPage(L"Two");
  m_document.SetPageNumbering(1, 2);
  m_document.GetOrgFieldDisplay().Append(std::make_unique<sOrgField>(L"Name"));
  // With two pages the valid indices are 0 and 1; -1 and 2 are refused before any file is made.
  EXPECT_FALSE(m_document.SavePageAsDoc(m_file.wstring(), -1));
  EXPECT_FALSE(m_document.SavePageAsDoc(m_file.wstring(), 2));
  EXPECT_FALSE(fs::exists(m_file));
  ASSERT_TRUE(m_document.SavePageAsDoc(m_file.wstring(), 1));
  const Node& root = Load();
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"DocProps", "Page", "Preview"}));
  EXPECT_EQ(ChildNames(*root.first_node("DocProps")),
            (std::vector<std::string>{"DocConfig", "ActivePageIndex", "PrintConfig", "Theme", "WaterMark"}));
}

TEST_F(DocumentFileTest, AFailedWriteLeavesTheOldFileAlone) {
  EXPECT_FALSE(m_document.SaveTo((m_folder.Path() / "missing" / "a.dgx").wstring(), true));
  EXPECT_FALSE(m_document.SavePageAsDoc((m_folder.Path() / "missing" / "a.dgx").wstring(), 0));
  // A directory that is not empty stands under the target name, so no file can be put in its
  // place.
  fs::create_directories(m_folder.Path() / "taken.dgx" / "inside");
  EXPECT_FALSE(m_document.SaveTo((m_folder.Path() / "taken.dgx").wstring(), true));
  EXPECT_TRUE(fs::is_directory(m_folder.Path() / "taken.dgx" / "inside"));
  // The one entry is taken.dgx; a leftover scratch file would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1)
      << "no scratch file is left";
}

TEST_F(DocumentFileTest, NoPreviewWithoutPagesAndAPreviewOfTheFirstPage) {
  EXPECT_EQ(ChildNames(Saved(false)), (std::vector<std::string>{"DocProps"}));
  m_document.AppendPage(L"One");
  EXPECT_EQ(ChildNames(Saved(false)), (std::vector<std::string>{"DocProps", "Page", "Preview"}));
}

}  // namespace
