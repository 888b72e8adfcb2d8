/*
 * Covers an item as a value: its fresh state, copying by Assign, the flip setters, and what its
 * destruction leaves behind in cells that read it. Assign is the core: cells, names and section
 * rows go over to the target and are bound to it, while flags add the matrix and selection or
 * leave out shape data, texts and hierarchy. The object types of both sides matter too, since end
 * points are not copied onto every kind of item.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/testing/TestItem.h"
#include "model/text/DGText.h"

namespace {

// An object that is not a DGItem, with just enough code to be handed to Assign.
class PlainNode : public DGObject {
 public:
  PlainNode() : DGObject(eObjDefs) {}
  DGObject* Clone(int) override { return new PlainNode; }
};

TEST(DGItemTest, FreshItemHoldsTheDefaults) {
  TestItem item(eObjConnector);
  EXPECT_EQ(item.GetDGTrans().GetFormulaU8(), "XTrans");
  for (FValue* cell : {static_cast<FValue*>(&item.GetDGWidth()), static_cast<FValue*>(&item.GetDGAngle()),
                       static_cast<FValue*>(&item.GetDGBeginPt().X), static_cast<FValue*>(&item.GetDGEndPt().Y)}) {
    EXPECT_EQ(cell->ResultFloat(), 0);
    EXPECT_EQ(cell->GetMaster(), nullptr);
  }
  EXPECT_FALSE(item.IsFlipX());
  EXPECT_TRUE(item.GetNameU().empty());
  EXPECT_TRUE(item.GetMatrix().IsIdentity());
  EXPECT_TRUE(item.GetCPointsSheet().IsEmpty());
  EXPECT_TRUE(item.GetTextSheet().IsEmpty());
  EXPECT_EQ(item.GetComment(), nullptr);
  // The three flag words are joined by OR, so the result is zero only when each of them is.
  EXPECT_EQ(item.GetSelFlag() | item.GetAreaMask() | item.GetLockFlag(), 0u);
}

TEST(DGItemTest, AssignFromANonItemChangesNothing) {
  TestItem item;
  item.SetIDNoBind(42);
  PlainNode node;
  // Even with kCopyID the ID stays 42: a source of the wrong class must be turned away before
  // anything is copied.
  item.Assign(node, DGObject::kCopyID);
  EXPECT_EQ(item.GetID(), 42u);
  EXPECT_EQ(item.GetObjectType(), eObjShape);
}

TEST(DGItemTest, AssignCopiesCellsNamesSectionsAndBinds) {
  TestItem source;
  source.GetDGWidth().SetFormula("Height*2");
  source.GetDGHeight() = 5.0f;
  source.SetNameU(L"Box");
  source.SetComment(std::make_unique<DGComment>());
  source.GetComment()->SetText(L"note");
  source.GetActionSheet().AutoAddAction();
  source.SetLockFlag(0x13);
  source.GetMiscSheet().SubLevel = {1, 2};
  source.GetMiscSheet().SuperLevel = 3;
  source.GetFormat().SetQuickMaskForce(7);
  TestItem copy;
  copy.Assign(source, DGItem::kCopyLeaveHierarchy);
  EXPECT_EQ(copy.GetDGWidth().GetFormulaU8(), "Height*2");
  EXPECT_EQ(copy.GetHeight(), 5.0f);
  EXPECT_EQ(copy.GetNameU(), L"Box");
  ASSERT_NE(copy.GetComment(), nullptr);
  // The comment must be a second object with the same text, as each item holds its own through a
  // unique_ptr.
  EXPECT_NE(copy.GetComment(), source.GetComment());
  EXPECT_EQ(copy.GetComment()->GetText(), L"note");
  EXPECT_EQ(copy.GetActionSheet().GetCount(), 1);
  EXPECT_EQ(copy.GetLockFlag(), 0x13u);
  // kCopyLeaveHierarchy keeps the target's own levels, here the empty defaults, while the lock
  // flags beside them are copied.
  EXPECT_TRUE(copy.GetMiscSheet().SubLevel.empty());
  EXPECT_EQ(copy.GetMiscSheet().SuperLevel, 0);
  EXPECT_EQ(copy.GetFormat().GetQuickMask(), 7);
  // The source was never bound, so these masters can only come from Assign binding the copy.
  EXPECT_EQ(copy.GetDGWidth().GetMaster(), &copy);
  EXPECT_EQ(copy.GetActionSheet().GetAt(0)->Menu.GetMaster(), &copy);
  EXPECT_EQ(copy.GetDGTrans().GetFormulaU8(), "XTrans");
}

TEST(DGItemTest, AssignFlagsSelectMatrixSelectionShapeDataAndTexts) {
  TestItem source;
  source.GetMatrix().Translate(5, 6);
  source.Mark(0x4);
  source.SetAreaMask(0x8);
  source.GetPropertySheet().AutoAddProperty();
  source.GetTextSheet().AppendText(std::make_unique<DGText>(&source));

  TestItem plain;
  plain.Mark(0x1);
  plain.Assign(source, 0);
  // With no flags the target keeps its own matrix, its selection mark 0x1 and its area mask, but
  // still receives shape data and texts.
  EXPECT_TRUE(plain.GetMatrix().IsIdentity());
  EXPECT_EQ(plain.GetSelFlag(), 0x1u);
  EXPECT_EQ(plain.GetAreaMask(), 0u);
  EXPECT_EQ(plain.GetPropertySheet().GetCount(), 1);
  EXPECT_EQ(plain.GetTextSheet().GetCount(), 1);
  EXPECT_EQ(plain.GetTextSheet().GetAt(0)->GetDGWidth().GetMaster(), &plain);

  TestItem flagged;
  // Two rows here against one in the source tell the cases apart: a count of 2 afterwards means
  // that the rows were neither replaced nor cleared.
  flagged.GetPropertySheet().AutoAddProperty();
  flagged.GetPropertySheet().AutoAddProperty();
  flagged.Assign(source,
                 DGItem::kCopyMatrix | DGItem::kCopySelection | DGItem::kCopyNoShapeData | DGItem::kCopyNoTexts);
  float m[6];
  flagged.GetMatrix().GetElements(m);
  // Elements 4 and 5 of a GDI+ matrix are its shift in x and y.
  EXPECT_EQ(m[4], 5);
  EXPECT_EQ(m[5], 6);
  EXPECT_EQ(flagged.GetSelFlag(), 0x4u);
  EXPECT_EQ(flagged.GetAreaMask(), 0x8u);
  EXPECT_EQ(flagged.GetPropertySheet().GetCount(), 2);
  EXPECT_TRUE(flagged.GetTextSheet().IsEmpty());
}

TEST(DGItemTest, EndPointsAreCopiedOnlyOntoOneDimensionalItems) {
  TestItem source(eObjConnector);
  source.GetDGBeginPt() = Gdiplus::PointF(3, 4);
  TestItem flat(eObjShape);
  flat.Assign(source, 0);
  // The flat shape keeps its zero although the source has end points; the line below takes them
  // over.
  EXPECT_EQ(flat.GetDGBeginPt().X.ResultFloat(), 0);
  TestItem line(eObjLine);
  line.Assign(source, 0);
  EXPECT_EQ(line.GetDGBeginPt().Y.ResultFloat(), 4);
}

TEST(DGItemTest, FlipSetterRespectsGuards) {
  TestItem item;
  item.GetDGFlipX().SetFormulaForce("GUARD(FALSE)");
  item.SetFlipX(true);
  // A guarded formula survives the setter and its result stays false. The plain formula below is
  // replaced by the value.
  EXPECT_FALSE(item.IsFlipX());
  EXPECT_EQ(item.GetDGFlipX().GetFormulaU8(), "GUARD(FALSE)");
  item.GetDGFlipY().SetFormulaForce("Width>1");
  item.SetFlipY(true);
  EXPECT_TRUE(item.IsFlipY());
  EXPECT_TRUE(item.GetDGFlipY().IsNoFormula());
}

TEST(DGItemTest, DestroyingAnItemLeavesOutsideReadersWithTheirValues) {
  TestItem reader;
  FFloat& cell = reader.GetDGWidth();
  cell.SetMaster(&reader);
  {
    // The inner scope destroys the item while the reader still lives.
    TestItem item;
    item.SetMaster();
    item.GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
    item.GetPropertySheet().AutoAddProperty();
    cell.SetFormulaForce("Prop.P1");
    item.GetPropertySheet().GetAt(0)->Value.AddRelation(&cell);
    // This value has to outlast the item: on destruction the reader loses its formula, which would
    // otherwise refer to a cell that is gone, but keeps its last result.
    cell = 2.0f;
  }
  EXPECT_TRUE(cell.IsNoFormula());
  EXPECT_EQ(cell.ResultFloat(), 2.0f);
}

}  // namespace
