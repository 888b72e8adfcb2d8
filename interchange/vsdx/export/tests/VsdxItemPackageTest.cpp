// A page holding every kind of item the item writers write, exported as a
// whole package: strict readers accept it, the outside Visio readers open
// its shapes and list its texts, and our own import reads it back.
#include <memory>
#include <string>
#include <vector>

#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/export/tests/VsdxExportTestSupport.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGGroup.h"
#include "model/picture/DGImage.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "model/text/DGText.h"

namespace {

using namespace vsdx_export_test;
using export_test::Quoted;
using export_test::RunTool;

// The texts the page shows, each once.
const std::vector<std::string> kTexts = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Theta"};

// AddEveryKind() fills the page the same way for each test. Each test then exports it and judges
// the result by other means, from the package's parts to the texts an import finds.
class VsdxItemPackage : public VsdxExportTest {
 protected:
  // Adds text blocks until the index exists and then replaces the content of that block, so an
  // item that already has a block keeps it and does not get a second one.
  void SetText(DGItem& item, int index, const std::wstring& content) {
    while (item.GetTextSheet().GetCount() <= index) DGText::AttachToItem(std::make_unique<DGText>(&item), &item);
    item.GetTextSheet().GetAt(index)->CreateTextFromPlainText(content);
  }

  // The kind must name an item that is a shape: the results of CreateObject and ObjToShape are
  // used without a check, so any other name would end in a null dereference.
  DGShape& NewItem(const char* kind, float x, float y, float w, float h) {
    auto* item = static_cast<DGItem*>(page->CreateObject(kind, true));
    page->GetActiveLayer()->AppendChild(item, true);
    Place(*item, x, y, w, h);
    return *item->ObjToShape();
  }

  // One item of every kind: a shape, a connector with two texts between
  // two shapes, a group with a caption, a shape with two texts, pictures
  // (one of them undecodable), a table and a Gantt chart.
  void AddEveryKind() {
    // The page is made large enough for the lowest item, the chart, which reaches to x = 920 and y
    // = 600.
    SizedPage(page, 1200, 900);
    DGRect& alpha = Box(page, 20, 20, 120, 60);
    SetText(alpha, 0, L"Alpha");
    DGRect& target = Box(page, 300, 20, 120, 60);
    // Blocks that come with the box are removed, which keeps this shape to a single Visio shape
    // without a text of its own. The two group members are cleared in the same way below.
    target.GetTextSheet().Clear();
    DGShape& connector = NewItem("ConnectLine", 140, 50, 160, 1);
    SetText(connector, 0, L"Beta");
    SetText(connector, 1, L"Gamma");
    // Glues the connector's begin to Alpha with 9 and its end to the target with 12. The 3 glues
    // each end to the shape as a whole rather than to one connection point.
    page->AddConnect({connector.GetID(), alpha.GetID(), "", "", 9, 3});
    page->AddConnect({connector.GetID(), target.GetID(), "", "", 12, 3});
    DGRect& left = Box(page, 20, 120, 60, 40);
    DGRect& right = Box(page, 100, 120, 60, 40);
    for (DGRect* member : {&left, &right}) member->GetTextSheet().Clear();
    // The group is put on the layer before it takes its members, which are on the same layer at
    // that point.
    auto* group = new DGGroup;
    page->GetActiveLayer()->AppendChild(group, true);
    std::vector<DGItem*> members{&left, &right};
    group->InitGroupObject(members);
    SetText(*group, 0, L"Delta");
    DGRect& twice = Box(page, 300, 120, 160, 80);
    SetText(twice, 0, L"Epsilon");
    SetText(twice, 1, L"Zeta");
    // The first picture can be decoded. The one after it cannot, and the result of its
    // SetPictureFile is discarded on purpose because the call is expected to fail.
    NewItem("Image", 20, 220, 64, 48).ObjToImage()->SetPictureFile(PictureTest::PictureFile("image/png", 8, 6));
    (void)NewItem("Image", 100, 220, 64, 48).ObjToImage()->SetPictureFile("no picture at all");
    DGTable& table = AddBorderedTable();
    table.GetCellList().front()->SetPlainText(L"Theta");
    DGGantt& chart = gantt_test::NewChart(*page, 2);
    Place(chart, 20, 400, 900, 200);
  }
};

// Two media files are expected although only one of the pictures can be decoded: the other one is
// still given an image file of its own.
TEST_F(VsdxItemPackage, EveryKindOfItemGivesAPackageStrictReadersAccept) {
  AddEveryKind();
  ASSERT_TRUE(Export()) << failure;
  EXPECT_TRUE(PassesChecks());
  const std::vector<std::string> files = Files();
  EXPECT_NE(std::find(files.begin(), files.end(), "visio/media/image1.png"), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), "visio/media/image2.png"), files.end());
}

// The readers run as separate programs on the zipped package. Only the presence of a drawing and
// of each text is checked, not their order or layout, which are up to the readers.
TEST_F(VsdxItemPackage, TheOutsideReaderDrawsThePageAndListsItsTexts) {
  QUILLO_REQUIRE_TOOL("vsd2xhtml");
  QUILLO_REQUIRE_TOOL("vsd2text");
  AddEveryKind();
  ASSERT_TRUE(Export()) << failure;
  const fs::path package = Zipped();
  ASSERT_FALSE(package.empty()) << zipFailure;
  const export_test::ToolRun drawn = RunTool("vsd2xhtml " + Quoted(package));
  EXPECT_EQ(drawn.status, 0);
  EXPECT_NE(drawn.output.find("<svg"), std::string::npos);
  const export_test::ToolRun listed = RunTool("vsd2text " + Quoted(package));
  EXPECT_EQ(listed.status, 0);
  for (const std::string& text : kTexts) EXPECT_NE(listed.output.find(text), std::string::npos) << text;
}

// The reimported page is compared by its texts alone. IDs and nesting are left out, since the
// export itself adds groups and text shapes, for example around the shape that has two texts.
TEST_F(VsdxItemPackage, OurImportReadsTheShapesAndTextsBack) {
  AddEveryKind();
  ASSERT_TRUE(Export()) << failure;
  const fs::path package = Zipped();
  ASSERT_FALSE(package.empty()) << zipFailure;
  ModifiedDocument back;
  ASSERT_EQ(VsdxImporter::OpenPackage(back, package.wstring()), DocumentLoadResult::kLoaded);
  DGPage* read = back.GetPageByIndex(0);
  ASSERT_NE(read, nullptr);
  std::wstring texts;
  DGObject* node = nullptr;
  // A null node starts the walk, which goes through the page's tree, so texts inside groups are
  // found too. The bar after each text keeps two neighbouring texts from forming a match across
  // their border.
  while (read->PreTraverseIterate(node, true))
    if (DGItem* item = node->ObjToItem())
      for (DGText* text : item->GetTextSheet()) texts += text->GetPlainText() + L"|";
  // The names are widened character by character, which is right only while they are plain ASCII.
  // A name with other letters would need a real UTF-8 conversion here.
  for (const std::string& text : kTexts)
    EXPECT_NE(texts.find(std::wstring(text.begin(), text.end())), std::wstring::npos) << text;
}

}  // namespace
