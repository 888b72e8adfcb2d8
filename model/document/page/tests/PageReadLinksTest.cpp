// The links and outlines a page read from a file ends with: the read links
// each geometry row as it is added and the post-read pass links every cell
// again, passing over what the first links settled. Linking everything once
// more must then change nothing, whatever the formulas refer to. The pass
// links and outlines one top-level shape after the other: the links must
// come in the order of linking the whole page at once, and the outlines
// must be those built after every link.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/testing/ParsedXml.h"
#include "model/text/DGText.h"

namespace {

constexpr unsigned kCurrentVersion = XmlFlags::WithVersion(0, 7, 9);
constexpr int kItemCells = 24;
constexpr int kSectionFlags = 5;

struct OwnedLinkedPage {
  OwnedLinkedPage() : page(new DGPage(nullptr)) { page->AddRef(); }
  ~OwnedLinkedPage() { page->Release(); }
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
  OwnedLinkedPage page;
  ParsedXml xml("<Page Type=\"Page\"><Layer Type=\"Layer\">" + first + second + "</Layer></Page>");
  page.page->Build(xml.Root(), kCurrentVersion);
  const std::vector<std::string> read = Links(*page.page);
  ASSERT_GT(read.size(), 100u);

  page.page->SetMaster();
  page.page->BuildDependents();
  EXPECT_EQ(Links(*page.page), read);
}

// Pages built here, written and read back: what the read builds after the
// shapes are in place is what the tests look at.
class PageReadPass : public ::testing::Test {
 protected:
  PageReadPass() : m_layer(*m_written.page->CreateObject("Layer", false)) {
    m_written.page->AppendChild(&m_layer, true);
  }

  // A shape of the kind with a triangle of geometry, 10 by 20, placed at the
  // point of its parent.
  DGShape& AddShape(DGObject& parent, const char* kind, float x, float y) {
    auto* shape = static_cast<DGShape*>(m_written.page->CreateObject(kind, false));
    parent.AppendChild(shape, true);
    shape->SetMaster();
    auto* section = new DGPathSegList(shape);
    section->MoveTo({0, 0}, true);
    section->LineTo({10, 0}, true);
    section->LineTo({10, 20}, true);
    shape->AddPathSegList(section);
    shape->GetDGWidth().SetResultFloat(10);
    shape->GetDGHeight().SetResultFloat(20);
    shape->GetDGParentPin().X.SetResultFloat(x);
    shape->GetDGParentPin().Y.SetResultFloat(y);
    return *shape;
  }

  // A formula that reads the later shape's width.
  static void ReadWidthOf(const DGShape& later, FValue& cell) {
    cell.SetFormula("Shape" + std::to_string(later.GetID()) + ".Width");
  }

  // The written page read into a fresh one.
  DGPage& Read() {
    rapidxml::xml_document<> document;
    auto* root = document.allocate_node(rapidxml::node_element, "Page");
    document.append_node(root);
    m_written.page->SaveTo(root, kCurrentVersion);
    ParsedXml xml(PrintXml(document, true));
    m_read.page->Build(xml.Root(), kCurrentVersion);
    return *m_read.page;
  }

  OwnedLinkedPage m_written;
  OwnedLinkedPage m_read;
  DGObject& m_layer;
};

// The first cell of the first geometry row of a shape.
FValue& FirstRowCell(DGShape& shape) {
  std::vector<FValue*> cells;
  shape.GetGeomsList().front()->GetValues(cells);
  return *cells.front();
}

DGShape& ShapeByID(DGPage& page, const DGShape& written) { return *page.GetObjectByID(written.GetID())->ObjToShape(); }

TEST_F(PageReadPass, LinksAShapeWholeWithItsSectionsAfterItsChildren) {
  DGShape& parent = AddShape(m_layer, "Group", 50, 50);
  DGShape& child = AddShape(parent, "Shape", 5, 5);
  DGShape& next = AddShape(m_layer, "Shape", 100, 50);
  DGShape& target = AddShape(m_layer, "Shape", 150, 50);
  for (FValue* reader : std::initializer_list<FValue*>{&parent.GetDGHeight(), &FirstRowCell(parent),
                                                       &child.GetDGHeight(), &next.GetDGHeight()})
    ReadWidthOf(target, *reader);

  DGPage& page = Read();
  std::vector<FValue*> readers;
  ShapeByID(page, target).GetDGWidth().ForEachDependent([&](FValue* cell) {
    if (cell->GetMaster()->GetID() != target.GetID()) readers.push_back(cell);
  });
  DGShape& readParent = ShapeByID(page, parent);
  EXPECT_EQ(readers, (std::vector<FValue*>{&readParent.GetDGHeight(), &ShapeByID(page, child).GetDGHeight(),
                                           &FirstRowCell(readParent), &ShapeByID(page, next).GetDGHeight()}));
}

// Each item's outline, matrix and alignment cells, in page order.
std::vector<std::string> Outlines(DGPage& page) {
  std::vector<std::string> out;
  DGObject* node = nullptr;
  while (page.PreTraverseIterate(node, false)) {
    DGItem* item = node->ObjToItem();
    if (!item) continue;
    const Gdiplus::RectF box = item->GetOutline();
    float matrix[6];
    item->GetMatrix().GetElements(matrix);
    std::string text = std::to_string(item->GetID()) + ":";
    for (float value : {box.X, box.Y, box.Width, box.Height}) text += " " + std::to_string(value);
    text += " |";
    for (float value : matrix) text += " " + std::to_string(value);
    text += " |";
    DGAlignmentSheet& align = item->GetAlignSheet();
    for (const FFloat* cell : {&align.AlignLeft, &align.AlignCenter, &align.AlignRight, &align.AlignTop,
                               &align.AlignMiddle, &align.AlignBottom})
      text += " " + std::to_string(cell->ResultFloat());
    out.push_back(text);
  }
  return out;
}

TEST_F(PageReadPass, OutlinesAreThoseBuiltAfterEveryLink) {
  // A group member and a shape whose pins and geometry read a shape that is
  // linked after both are outlined.
  DGShape& group = AddShape(m_layer, "Group", 50, 50);
  DGShape& member = AddShape(group, "Shape", 5, 5);
  DGShape& reader = AddShape(m_layer, "Shape", 100, 50);
  DGShape& target = AddShape(m_layer, "Shape", 150, 50);
  target.GetDGAngle().SetResultFloat(0.5f);
  for (FValue* cell :
       std::initializer_list<FValue*>{&member.GetDGParentPin().X, &FirstRowCell(member), &reader.GetDGLocalPin().Y,
                                      &FirstRowCell(reader), &group.GetDGWidth()})
    ReadWidthOf(target, *cell);

  DGPage& page = Read();
  const std::vector<std::string> read = Outlines(page);
  ASSERT_EQ(read.size(), 5u);
  page.BuildOutline();
  EXPECT_EQ(Outlines(page), read);
}

}  // namespace
