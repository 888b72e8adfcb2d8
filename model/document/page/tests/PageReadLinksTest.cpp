// The links a page read from a file ends with: the read links each geometry
// row as it is added and the post-read pass links every cell again, passing
// over what the first links settled. Linking everything once more must then
// change nothing, whatever the formulas refer to.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/XmlFlags.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/testing/ParsedXml.h"
#include "model/text/DGText.h"

namespace {

constexpr unsigned kCurrent = XmlFlags::WithVersion(0, 7, 9);
constexpr int kItemCells = 24;
constexpr int kSectionFlags = 5;

struct OwnedPage {
  OwnedPage() : page(new DGPage(nullptr)) { page->AddRef(); }
  ~OwnedPage() { page->Release(); }
  DGPage* page;
};

// Every cell of every item under the page, in a fixed order.
std::vector<FValue*> PageCells(DGPage& page) {
  std::vector<FValue*> cells;
  DGObject* node = nullptr;
  while (page.PreTraverseIterate(node, false)) {
    DGItem* item = node->ObjToItem();
    if (!item) continue;
    for (int id = 1; id <= kItemCells; ++id) cells.push_back(item->GetValueByID(id));
    for (DGText* text : item->GetTextSheet())
      for (int id = 0; id < DGText::kCellCount; ++id) cells.push_back(text->GetValueByID(id));
    DGShape* shape = item->ObjToShape();
    if (!shape) continue;
    for (DGPathSegList* section : shape->GetGeomsList()) {
      for (int number = 0; number < kSectionFlags; ++number) cells.push_back(section->GetValueByID(number));
      section->GetValues(cells);
    }
  }
  return cells;
}

// Each cell's formula, rate bits and both link lists in order, the linked
// cells named by their place in the page's list.
std::vector<std::string> Links(DGPage& page) {
  const std::vector<FValue*> cells = PageCells(page);
  std::map<const FValue*, size_t> place;
  for (size_t i = 0; i < cells.size(); ++i) place.emplace(cells[i], i);
  const auto names = [&place](const std::vector<FValue*>& list) {
    std::string text;
    for (const FValue* cell : list) {
      const auto found = place.find(cell);
      text += (found == place.end() ? std::string("?") : std::to_string(found->second)) + " ";
    }
    return text;
  };
  std::vector<std::string> out;
  for (FValue* cell : cells) {
    if (!cell) continue;
    out.push_back(cell->GetFormulaU8() + " | " + std::to_string(cell->GetValFlags() & FValue::kRateMask) + " | " +
                  names(cell->GetDependents()) + "| " + names(cell->GetPrecedents()));
  }
  return out;
}

std::string Row(const char* kind, const char* x, const char* y) {
  return std::string("<") + kind + "><X " + x + ">1</X><Y " + y + ">1</Y></" + kind + ">";
}

TEST(PageReadLinks, LinkingAgainAfterTheReadChangesNoList) {
  // Rates with and without the stored mode, two precedents, a reference to
  // a shape read later, one to a shape read earlier, one to no shape, the
  // parent's size, a row further down the same section and a section read
  // later.
  const std::string first = "<Shape Type=\"Shape\" ID=\"300\"><Geometries><Geometry><NoFill>1</NoFill>" +
                            Row("MoveTo", R"(F="Width*0" R="0" M="1")", R"(F="Height*0.5")") +
                            Row("LineTo", R"(F="Width*1" R="1" M="1")", R"(F="Width*2+Height")") +
                            Row("LineTo", R"(F="Shape301.Width")", R"(F="Shape999.Height")") +
                            Row("LineTo", R"(F="Parent.Width*0.5")", R"(F="Geometry1.X5")") +
                            Row("LineTo", R"(F="Geometry2.X1")", R"(F="Height*1" R="1" M="2")") +
                            "</Geometry><Geometry>" + Row("MoveTo", R"(F="Width*0.25")", R"(F="Height*0.75")") +
                            "</Geometry></Geometries></Shape>";
  const std::string second = "<Shape Type=\"Shape\" ID=\"301\"><Geometries><Geometry>" +
                             Row("MoveTo", R"(F="Shape300.Height*1")", R"(F="Width*1" R="1" M="1")") +
                             Row("LineTo", R"(F="Shape300.Geometry1.X2")", R"(F="Height*0.5")") +
                             "</Geometry></Geometries></Shape>";
  OwnedPage page;
  ParsedXml xml("<Page Type=\"Page\"><Layer Type=\"Layer\">" + first + second + "</Layer></Page>");
  page.page->Build(xml.Root(), kCurrent);
  const std::vector<std::string> read = Links(*page.page);
  ASSERT_GT(read.size(), 100u);

  page.page->SetMaster();
  page.page->BuildDependents();
  EXPECT_EQ(Links(*page.page), read);
}

}  // namespace
