// The select-by-type rules on a page holding one item of every kind: each
// set of checked kinds takes exactly its items, in layer order, each once;
// the page border, items inside groups and items of other layers are
// never taken.
#include "app/view/SelectByType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/ModifiedDocument.h"

namespace {

class SelectByTypeTest : public ::testing::Test {
 protected:
  SelectByTypeTest() {
    for (const char* kind : {"Group", "Rectangle", "ConnectLine", "Line", "FlexibleLine", "Image", "OLE", "GuideLine",
                             "Curve", "Rectangle"})
      Add(kind);
    // The last rectangle is the page border.
    items.back()->GetMiscSheet().SetShapeType(13);
    names.back() = "Border";
    // A member of the group and an item of another layer are never visited.
    items.front()->AppendChild(page->CreateObject("Rectangle", true), true);
    page->GetLayerByIndex(0)->AppendChild(page->CreateObject("Rectangle", true), true);
  }

  void Add(const char* kind) {
    auto* item = page->CreateObject(kind, true)->ObjToItem();
    ASSERT_TRUE(item) << kind;
    page->GetLayerByIndex(1)->AppendChild(item, true);
    items.push_back(item);
    names.emplace_back(kind);
  }

  std::vector<std::string> Taken(const SelectByType::Kinds& kinds) const {
    std::vector<std::string> taken;
    for (const DGItem* item : SelectByType::Collect(*page->GetLayerByIndex(1), kinds))
      for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) taken.push_back(names[i]);
    return taken;
  }

  ModifiedDocument document;
  DGPage* page = document.AppendPage(L"Page-1");
  std::vector<DGItem*> items;
  std::vector<std::string> names;
};

TEST_F(SelectByTypeTest, EachSetOfKindsTakesItsTopLevelItemsOnce) {
  const struct {
    const char* name;
    SelectByType::Kinds kinds;
    std::vector<std::string> taken;
  } cases[] = {
      {"nothing checked", {}, {}},
      {"groups", {.groups = true}, {"Group"}},
      {"shapes take groups, pictures and curves, not lines, guides or the border",
       {.shapes = true},
       {"Group", "Rectangle", "Image", "OLE", "Curve"}},
      {"connectors and lines", {.connectors = true}, {"ConnectLine", "Line", "FlexibleLine"}},
      {"pictures", {.pictures = true}, {"Image"}},
      {"embedded objects", {.oleObjects = true}, {"OLE"}},
      {"guide lines", {.guideLines = true}, {"GuideLine"}},
      {"shapes and connectors",
       {.shapes = true, .connectors = true},
       {"Group", "Rectangle", "ConnectLine", "Line", "FlexibleLine", "Image", "OLE", "Curve"}},
      {"everything, each once",
       {true, true, true, true, true, true},
       {"Group", "Rectangle", "ConnectLine", "Line", "FlexibleLine", "Image", "OLE", "GuideLine", "Curve"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Taken(c.kinds), c.taken) << c.name;
}

}  // namespace
