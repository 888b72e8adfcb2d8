// Closing a document, or deleting one shape of it, leaves no cell linked to
// a cell that is gone: a shape held past the close, or a reader of a
// deleted shape, keeps its last value as a plain number. The sanitizer
// build turns any link left to a destroyed cell into a failure here, which
// is what a faster close that skips the unlinking must not bring.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/core/RefPtr.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/testing/TestItem.h"

namespace {

// A shape of the page's active layer, its cells bound and its width set.
TestItem& AddShape(DGPage& page, float width) {
  auto* item = new TestItem(eObjShape);
  page.GetActiveLayer()->AppendChild(item, true);
  item->SetMaster();
  item->GetDGWidth().SetResultFloat(width);
  return *item;
}

// Gives the cell the formula, links and runs it.
void Formula(FValue& cell, const std::string& formula) {
  cell.SetFormulaForce(formula);
  cell.BuildDependents();
  cell.Evaluate();
}

std::string WidthOf(const DGItem& item) { return "Shape" + std::to_string(item.GetID()) + ".Width"; }

// Two pages, on each a source read by two shapes, one of them through the
// other too, so that a close meets cells whose readers go before and after
// them.
void FillPages(DGDocument& document) {
  for (const wchar_t* name : {L"A", L"B"}) {
    DGPage& page = *document.AppendPage(name);
    TestItem& source = AddShape(page, 10);
    TestItem& reader = AddShape(page, 0);
    TestItem& second = AddShape(page, 0);
    Formula(reader.GetDGWidth(), WidthOf(source) + "*2");
    Formula(second.GetDGWidth(), WidthOf(source) + "+" + WidthOf(reader));
    Formula(source.GetDGHeight(), "Width/2");
  }
}

TEST(DocumentClose, ADocumentWhoseShapesReadEachOtherClosesCleanly) {
  auto document = std::make_unique<DGDocument>();
  FillPages(*document);
  TestItem& second = *static_cast<TestItem*>(document->GetPageByIndex(1)->GetActiveLayer()->GetLastChild());
  ASSERT_EQ(second.GetDGWidth().ResultFloat(), 30);
  document.reset();
}

TEST(DocumentClose, AShapeHeldPastTheCloseKeepsItsLastValueWithoutLinks) {
  RefPtr<TestItem> held;
  {
    DGDocument document;
    FillPages(document);
    DGLayer& layer = *document.GetPageByIndex(0)->GetActiveLayer();
    held = RefPtr<TestItem>(static_cast<TestItem*>(layer.GetLastChild()));
  }
  // What it read is gone: its width keeps the last result as a plain value.
  EXPECT_EQ(held->GetDGWidth().ResultFloat(), 30);
  EXPECT_TRUE(held->GetDGWidth().IsNoFormula());
  EXPECT_TRUE(held->GetDGWidth().GetPrecedents().empty());
  held->GetDGWidth().SetResultFloat(4);
  EXPECT_EQ(held->GetDGWidth().ResultFloat(), 4);
}

TEST(DocumentClose, AShapeDeletedAloneLeavesItsReadersPlainAndUnlinked) {
  DGDocument document;
  DGPage& page = *document.AppendPage(L"A");
  TestItem& source = AddShape(page, 10);
  TestItem& other = AddShape(page, 3);
  TestItem& reader = AddShape(page, 0);
  Formula(reader.GetDGWidth(), WidthOf(source) + "+" + WidthOf(other));
  ASSERT_EQ(reader.GetDGWidth().ResultFloat(), 13);

  source.GetParent()->RemoveChild(&source);

  EXPECT_EQ(reader.GetDGWidth().ResultFloat(), 13);
  EXPECT_TRUE(reader.GetDGWidth().IsNoFormula());
  EXPECT_TRUE(reader.GetDGWidth().GetPrecedents().empty());
  EXPECT_TRUE(other.GetDGWidth().GetDependents().empty());
}

}  // namespace
