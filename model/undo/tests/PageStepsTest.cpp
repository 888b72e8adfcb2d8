// The steps that change a page's layers, tree and hidden branches: each
// edit of the table is done, undone, redone and undone again, and the page
// as its file records it (with its active layer) must match the state
// before or after the edit at every turn, with the document marked changed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/DGConnectTo.h"
#include "model/core/XmlFlags.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/layout/ItemDrillAction.h"
#include "model/layout/ItemToggleAction.h"
#include "model/layout/mmManager.h"
#include "model/testing/EditedPage.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/ChangeActiveLayerAction.h"
#include "model/undo/DGPageShapesAction.h"
#include "model/undo/LayerEdit.h"
#include "model/undo/RemoveItemAction.h"
#include "model/undo/ReorderAction.h"
#include "model/undo/ReplaceItemAction.h"

namespace {

using namespace edited_page;

// The using-declarations make these members public, because the table lambdas and the free helpers
// below are no members of the fixture and reach it only through a PageSteps reference.
class PageSteps : public EditedPage {
 public:
  using EditedPage::Box;
  using EditedPage::document;
  using EditedPage::Item;
  using EditedPage::Items;
  using EditedPage::Manager;
  using EditedPage::page;
  using EditedPage::view;

  // The page as its file records it, and which layer is active.
  std::string Snapshot() {
    // A state is kept as one string, so two states compare with == and a mismatch prints as text.
    // The active layer index is added at the end, so a mere layer switch shows even if the saved
    // page reads the same.
    rapidxml::xml_document<> xml;
    auto* root = xml.allocate_node(rapidxml::node_element, "Page");
    xml.append_node(root);
    page->SaveTo(root, XmlFlags::WithVersion(0, XmlFlags::kCurrentMajor, XmlFlags::kCurrentMinor));
    // The chart fields belong to the document, not the page, so they are saved beside it. In
    // SpoiledShapesTest an added field is the only edit, and without this line its undoing would
    // go unnoticed.
    document.GetOrgFieldDisplay().SaveTo(root);
    return PrintXml(*root, true) + "active layer " + std::to_string(page->GetActiveLayerIndex());
  }
  // The new layer goes in behind the existing ones but does not become active; callers that want
  // to work on it call SetActiveLayer themselves.
  DGLayer& AddLayer() {
    auto* layer = static_cast<DGLayer*>(page->CreateObject("Layer", true));
    page->AppendChild(layer, true);
    return *layer;
  }
  // A connector from the right side of one shape to the left of the other.
  DGItem& Connect(DGItem& from, DGItem& to) {
    // The connector is appended last, so after two boxes it is Items()[2] and also Items().back();
    // several tests find it that way.
    DGItem* connector = page->CreateObject("ConnectLine", true)->ObjToItem();
    page->GetActiveLayer()->AppendChild(connector, true);
    connector->SetMaster();
    Glue(*connector, from, 3, true);
    Glue(*connector, to, 2, false);
    return *connector;
  }
  static void Glue(DGItem& connector, DGItem& target, int direction, bool begin) {
    // The link names its target by ID and by part, which is the base constant plus the index of
    // the connection point. Position and part come from the same index, so the two agree; the
    // target needs a point in the given direction.
    DGConnectTo to;
    const int point = target.GetCPointAtDir(direction, false);
    to.m_nShapeID = target.GetID();
    to.m_nPart = DGConnectTo::kPartInwardBase + point;
    to.m_pt = target.GetCPointPos(point);
    connector.ConnectToCPoint(to, begin);
  }
  // Files a replacement step for the item and puts a wider copy of it in
  // its place, handing the item's reference to the step.
  template <typename Step>
  Step& Replace(DGItem& item) {
    // The step is made while the item is still in the tree, so that it can record the item's
    // place. The reference returned is good only as long as the action manager keeps the step; a
    // failed undo drops it.
    auto* step = new Step(&item);
    DGObject* parent = item.GetParent();
    auto* replacement = static_cast<DGItem*>(item.Clone(0x243));
    // The replacement goes in while the item is still there, since the item marks the position.
    // The extra reference is taken before RemoveChild, so that the item outlives its removal and
    // the step can put it back.
    parent->AddChild(replacement, &item, true);
    item.AddRef();
    parent->RemoveChild(&item, false);
    replacement->BindToID(true);
    // A clone alone could save exactly like the item; the changed width makes the states before
    // and after differ.
    replacement->GetDGWidth().SetFloatValue(90);
    // Formulas that named the item name its replacement from now on.
    for (DGItem* other : Items()) {
      other->ClearDependents();
      other->BuildDependents();
    }
    File(step);
    return *step;
  }
  // Files a step made before the change it records.
  void File(Action* step) {
    // Unlike DoAction, this does not run the step: the caller makes the change itself. The redo
    // list is emptied first, because steps undone earlier no longer fit the page once a new edit
    // is made.
    Manager().EmptyRedoStack();
    Manager().AddUndoAction(step);
  }
};

// The functions get the fixture as an argument because the table is built before any test object
// exists. An edit must change the snapshot and leave exactly one step on the undo list; the test
// asserts both.
struct StepEdit {
  const char* name;
  // Builds the page the edit starts from.
  std::function<void(PageSteps&)> prepare;
  // Makes the edit and files its step.
  std::function<void(PageSteps&)> edit;
};

void ThreeBoxes(PageSteps& t) {
  t.Box(100, 100);
  t.Box(150, 120);
  t.Box(200, 140);
}

// What a collapse or drill command does: the first shape gets the bit, the
// others its ID.
void Hide(const std::vector<DGItem*>& items, int DGMiscSheet::*hidingID, unsigned bit) {
  // The list must not be empty. The member pointer picks the field to write, so one loop serves
  // both commands: Hide({a, c}, &DGMiscSheet::DrillerID, DGMiscSheet::kDriller) flags a and writes
  // a's ID into c alone.
  items[0]->GetMiscSheet().AddMiscFlag(bit);
  for (size_t i = 1; i < items.size(); ++i) items[i]->GetMiscSheet().*hidingID = static_cast<int>(items[0]->GetID());
}

// Moves the shape as an edit does: its dependants follow.
void MoveRight(DGItem& shape, float dx) {
  // Setting the value alone would leave cells that depend on it as they were; the update call
  // afterwards carries the move on to them, such as the end of a glued connector.
  auto& pinX = shape.GetDGParentPin().X;
  pinX.SetFloatValue(pinX.ResultFloat() + dx);
  DGOpeAssist::UpdateFormulaValue(&shape, pinX, eMsgMove, true);
}

// Two boxes and a connector glued to both, placed as an edit leaves them.
void GluedPair(PageSteps& t) {
  DGItem& left = t.Box(100, 100);
  DGItem& right = t.Box(300, 100);
  t.Connect(left, right);
  // A move by 0 shifts nothing but still runs the dependants' update. The connector thus settles
  // before the first snapshot, and an update made during an undo does not show up as a difference.
  MoveRight(left, 0);
  MoveRight(right, 0);
}

// Two chart shapes joined by a connector, and a shape the chart commands
// leave alone.
void OrgChart(PageSteps& t) {
  GluedPair(t);
  // Both boxes get the shape type before the fourth item is added. The order is then box,
  // connected box, connector, plain box, and the edits and spoilers index Items() accordingly.
  for (DGItem* shape : {t.Items()[0], t.Items()[1]}) shape->GetMiscSheet().SetShapeType(20);
  t.Box(500, 100);
  t.document.GetOrgFieldDisplay().AddField(std::make_unique<sOrgField>(L"Name"));
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// its type. Without it a failing case would print the parameter as raw bytes.
void PrintTo(const StepEdit& edit, std::ostream* out) { *out << edit.name; }

// Each row becomes a test of its own. Some edits run through DoAction, where the step makes the
// change; the others file a step and change the page by hand, as the commands do.
const StepEdit kStepEdits[] = {
    {"layer switch",
     [](PageSteps& t) {
       // Even on a page that starts with a single layer, two more make index 2 valid, which is
       // where the edit switches to.
       t.AddLayer();
       t.AddLayer();
     },
     [](PageSteps& t) { t.Manager().DoAction(new ChangeActiveLayerAction(&t.document, 2)); }},
    {"bring to front", ThreeBoxes,
     [](PageSteps& t) {
       DGItem* first = t.Items()[0];
       // The step takes down the child order when it is made, so it has to exist before
       // ChangeOrder; made afterwards, it would record the new order as the old one.
       t.File(new ReorderAction(first, L"front"));
       t.page->GetActiveLayer()->ChangeOrder(first, t.Items().back());
     }},
    {"bring to front on two layers",
     [](PageSteps& t) {
       ThreeBoxes(t);
       // The new layer must be active before the second three boxes are made: the edit takes the
       // first child of the active layer, so that layer needs boxes of its own.
       t.page->SetActiveLayer(&t.AddLayer());
       ThreeBoxes(t);
     },
     [](PageSteps& t) {
       DGLayer* second = t.page->GetActiveLayer();
       DGLayer* first = t.page->GetLayerByIndex(1);
       DGItem* front[] = {first->GetFirstChild()->ObjToItem(), second->GetFirstChild()->ObjToItem()};
       // One step covers shapes of two parents, so a single undo has to restore both layers'
       // orders. The selection is a local that ends with this function while the step lives on, so
       // the step may not lean on it later.
       DGMulSel selection(t.page, true);
       selection.AddSubObjs({front[0], front[1]});
       t.File(new ReorderAction(&selection, L"front"));
       first->ChangeOrder(front[0], first->GetLastChild());
       second->ChangeOrder(front[1], second->GetLastChild());
     }},
    {"collapse", ThreeBoxes,
     [](PageSteps& t) {
       const std::vector<DGItem*> items = t.Items();
       auto* step = new ItemToggleAction(items[0], L"collapse");
       // The shapes to be hidden are handed over before Hide writes the toggler's ID into them, so
       // the step sees them in their old state.
       step->AddToggledShapes({items[1], items[2]});
       t.File(step);
       Hide(items, &DGMiscSheet::TogglerID, DGMiscSheet::kToggler);
     }},
    {"drill", ThreeBoxes,
     [](PageSteps& t) {
       const std::vector<DGItem*> items = t.Items();
       auto* step = new ItemDrillAction(std::vector<DGItem*>{items[0]}, L"drill");
       step->AddDrilledShapes({items[2]});
       t.File(step);
       // The middle box is left out of both the step and the change, so an undo or redo that
       // touched it would show in the snapshot.
       Hide({items[0], items[2]}, &DGMiscSheet::DrillerID, DGMiscSheet::kDriller);
     }},
    {"remove a glued shape", GluedPair, [](PageSteps& t) { t.Manager().DoAction(new RemoveItemAction(t.Items()[0])); }},
    {"remove neighbours", ThreeBoxes,
     [](PageSteps& t) {
       // The two boxes are next to each other, so on undo neither can find its place by the other
       // unless that one is already back. The snapshot shows whether the old order returns.
       const std::vector<DGItem*> items = t.Items();
       t.Manager().DoAction(new RemoveItemAction(std::vector<DGItem*>{items[0], items[1]}));
     }},
    {"replace a glued shape", GluedPair, [](PageSteps& t) { t.Replace<ReplaceItemAction>(*t.Items()[0]); }},
    {"org chart display", OrgChart,
     [](PageSteps& t) {
       auto* step = new DGPageShapesAction(&t.document, L"display", true, true);
       // The field list is backed up by this separate call, which must come before "Title" is
       // added; otherwise the undo would bring back a list that already contains it.
       step->BackupOrgFields(t.document.GetOrgFieldDisplay());
       t.document.GetOrgFieldDisplay().AddField(std::make_unique<sOrgField>(L"Title"));
       for (DGItem* shape : {t.Items()[0], t.Items()[1]}) shape->GetDGWidth().SetFloatValue(90);
       // Item 2 is the connector. Tearing its beginning away to the origin checks that the step
       // restores connectors as well as the chart shapes' widths.
       t.Items()[2]->SetBeginPt(Gdiplus::PointF(0, 0));
       t.File(step);
     }},
};

class EditRoundTrip : public PageSteps, public ::testing::WithParamInterface<StepEdit> {};

// The second undo is the telling one: a step that swaps its records with the page could pass the
// first undo and still store a wrong state during the redo.
TEST_P(EditRoundTrip, UndoAndRedoAlternateBetweenBeforeAndAfter) {
  GetParam().prepare(*this);
  const std::string before = Snapshot();
  GetParam().edit(*this);
  const std::string after = Snapshot();
  ASSERT_NE(before, after) << "the edit changes the page";
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  for (const bool undo : {true, false, true}) {
    // The flag is cleared before every pass; otherwise the edit itself or the previous pass would
    // have set it already and the check below would prove nothing.
    document.SetModified(false);
    if (undo)
      Manager().Undo(1);
    else
      Manager().Redo(1);
    EXPECT_EQ(Snapshot(), undo ? before : after) << (undo ? "undone" : "redone");
    EXPECT_TRUE(document.IsModified());
    // A pass moves the step from one list to the other, so the sum stays 1. A step that fails is
    // dropped from both, which makes it 0.
    EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 1) << "the step stays";
  }
}

// A test name made of the case's name.
std::string Identifier(std::string name) {
  // GoogleTest accepts only letters, digits and underscores here, so "bring to front" becomes
  // "bring_to_front". Other characters pass through unchanged, so row names must avoid them and
  // must still differ from each other after the replacement.
  for (char& c : name)
    if (c == ' ' || c == '-') c = '_';
  return name;
}

std::string EditName(const ::testing::TestParamInfo<StepEdit>& edit) { return Identifier(edit.param.name); }

INSTANTIATE_TEST_SUITE_P(Edits, EditRoundTrip, ::testing::ValuesIn(kStepEdits), EditName);

// The tools add to and select in the tool set's layer: the switch and its
// undo and redo each tell the tool set.
TEST_F(PageSteps, TheToolSetFollowsEveryLayerSwitch) {
  // The tool set learns of the page first. The expectations then ask the tool set for its layer
  // and not the page, so a switch that changed only the page would fail.
  view.tools.NotifyPageChanged(page);
  DGLayer* first = page->GetActiveLayer();
  DGLayer& second = AddLayer();
  Manager().DoAction(new ChangeActiveLayerAction(&document, page->GetLayerIndex(&second)));
  EXPECT_EQ(view.tools.GetActiveLayer(), &second);
  Manager().Undo(1);
  EXPECT_EQ(view.tools.GetActiveLayer(), first);
  Manager().Redo(1);
  EXPECT_EQ(view.tools.GetActiveLayer(), &second);
}

// The step remembers the former layer by position. Of n layers the last sits at n - 1; once it is
// removed the positions end at n - 2, so the undo finds no layer there and must leave the page
// alone.
TEST_F(PageSteps, ALayerSwitchWhoseLayerWentAwayIsDropped) {
  AddLayer();
  DGLayer& last = AddLayer();
  page->SetActiveLayer(&last);
  Manager().DoAction(new ChangeActiveLayerAction(&document, 0));
  page->RemoveChild(&last);
  const std::string before = Snapshot();
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "no layer at the stored position: dropped";
}

// The layer list's choice as the view files it.
class LayerEditTest : public PageSteps {};

TEST_F(LayerEditTest, AnotherLayerIsOneStepAndTheActiveOneOrAStrangerNone) {
  DGLayer* first = page->GetActiveLayer();
  DGLayer& second = AddLayer();
  // The stranger is created by the page but never appended to it, so it is a proper layer that has
  // no index there.
  auto* stranger = static_cast<DGLayer*>(page->CreateObject("Layer", true));
  EXPECT_FALSE(LayerEdit::MakeActive(document, *page, *first));
  EXPECT_FALSE(LayerEdit::MakeActive(document, *page, *stranger));
  // No parent has taken the layer over, so the test gives up its reference itself.
  stranger->Release();
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_EQ(page->GetActiveLayer(), first);
  ASSERT_TRUE(LayerEdit::MakeActive(document, *page, second));
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(page->GetActiveLayer(), &second);
  Manager().Undo(1);
  EXPECT_EQ(page->GetActiveLayer(), first);
  Manager().Redo(1);
  EXPECT_EQ(page->GetActiveLayer(), &second);
}

// A z-order step whose records the tests can spoil.
struct OpenReorder : ReorderAction {
  using ReorderAction::m_childOrders;
  using ReorderAction::m_parentIDs;
  using ReorderAction::ReorderAction;
};

struct Spoiled {
  const char* name;
  // Spoils the records of a step made on the first of three boxes, or the
  // page under them.
  std::function<void(PageSteps&, OpenReorder&)> spoil;
};

void PrintTo(const Spoiled& spoiled, std::ostream* out) { *out << spoiled.name; }

// The first three rows change the page under an intact step, the others damage the records. With
// recorded children a, b, c, "a child twice" leaves a, b, a: the count is still right, so
// comparing lengths would not be enough to notice it.
const Spoiled kSpoiledOrders[] = {
    {"a child removed", [](PageSteps& t, OpenReorder&) { t.page->GetActiveLayer()->RemoveChild(t.Items()[1]); }},
    {"a child added", [](PageSteps& t, OpenReorder&) { t.Box(300, 300); }},
    {"a child moved into another",
     [](PageSteps& t, OpenReorder&) {
       const std::vector<DGItem*> items = t.Items();
       // The shape stays on the page under the same ID but is no longer a child of the layer, so
       // finding it by ID alone does not make the recorded order valid.
       t.page->GetActiveLayer()->MoveChildTo(items[2], items[0]);
     }},
    {"the parent gone", [](PageSteps&, OpenReorder& step) { step.m_parentIDs[0] = 0xFFFF; }},
    {"a child twice", [](PageSteps&, OpenReorder& step) { step.m_childOrders[0][2] = step.m_childOrders[0][0]; }},
    {"an unknown child", [](PageSteps&, OpenReorder& step) { step.m_childOrders[0][1] = 0xFFFF; }},
    {"a child missing", [](PageSteps&, OpenReorder& step) { step.m_childOrders[0].pop_back(); }},
    {"orders without parent", [](PageSteps&, OpenReorder& step) { step.m_childOrders.emplace_back(); }},
};

class SpoiledOrder : public PageSteps, public ::testing::WithParamInterface<Spoiled> {};

// The snapshot is taken after the spoiling, since some rows change the page themselves. The
// failing undo must then add nothing to that state, not even part of the old order. The step
// pointer may not be used after the undo, which drops the step.
TEST_P(SpoiledOrder, FailsAndLeavesTheOrderAsItIs) {
  ThreeBoxes(*this);
  auto* step = new OpenReorder(Items()[0], L"front");
  File(step);
  page->GetActiveLayer()->ChangeOrder(Items()[0], Items().back());
  GetParam().spoil(*this, *step);
  const std::string before = Snapshot();
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "the step is dropped";
}

std::string SpoiledName(const ::testing::TestParamInfo<Spoiled>& spoiled) { return Identifier(spoiled.param.name); }

INSTANTIATE_TEST_SUITE_P(Orders, SpoiledOrder, ::testing::ValuesIn(kSpoiledOrders), SpoiledName);

// A missing shape does not make this step fail, unlike a reorder. With the toggler removed, the
// undo still clears the ID in the other two boxes and the redo writes it back. The removed box's
// pointer is not used again.
TEST_F(PageSteps, ACollapseKeepsExchangingTheShapesThatRemain) {
  ThreeBoxes(*this);
  std::vector<DGItem*> items = Items();
  auto* step = new ItemToggleAction(items[0], L"collapse");
  step->AddToggledShapes({items[1], items[2]});
  File(step);
  Hide(items, &DGMiscSheet::TogglerID, DGMiscSheet::kToggler);
  page->GetActiveLayer()->RemoveChild(items[0]);
  Manager().Undo(1);
  EXPECT_EQ(items[1]->GetMiscSheet().TogglerID, 0);
  EXPECT_EQ(items[2]->GetMiscSheet().TogglerID, 0);
  Manager().Redo(1);
  EXPECT_NE(items[2]->GetMiscSheet().TogglerID, 0);
}

TEST_F(PageSteps, UndoingACollapseLaysTheMindMapOutAgain) {
  DGRect& root = Box(60, 85, 80, 30);
  DGRect& sub = Box(300, 0, 60, 20);
  root.GetMiscSheet().SetShapeType(15);
  root.GetMiscSheet().Layout = mmLytTreeRight;
  // The two shapes name each other by ID, the root in SubLevel and the branch in SuperLevel, so
  // the layout can see them as one tree.
  root.GetMiscSheet().SubLevel = {static_cast<int>(sub.GetID())};
  sub.GetMiscSheet().SetShapeType(17);
  sub.GetMiscSheet().SuperLevel = static_cast<int>(root.GetID());
  File(new ItemToggleAction(&root, L"collapse"));
  root.GetMiscSheet().AddMiscFlag(DGMiscSheet::kToggler);
  Manager().Undo(1);
  EXPECT_FALSE(root.IsToggler());
  // The root spans x 60 to 140, and the branch's pin is expected 40 further right, at 180. The
  // branch was made at x 300, so only a layout run by the undo can have brought it there.
  EXPECT_FLOAT_EQ(sub.GetDGParentPin().X.ResultFloat(), 140 + 40) << "beside the root, as the layout puts it";
}

TEST_F(PageSteps, ACollapseThatCannotFinishChangesNothing) {
  ThreeBoxes(*this);
  std::vector<DGItem*> items = Items();
  auto* step = new ItemToggleAction(items[0], L"collapse");
  step->AddToggledShapes({items[1]});
  File(step);
  Hide({items[0], items[1]}, &DGMiscSheet::TogglerID, DGMiscSheet::kToggler);
  const std::string collapsed = Snapshot();
  // The tool is taken away only after the collapse is filed and the snapshot taken, so the failure
  // happens inside the undo.
  view.tools.SetCurrentTool(nullptr);
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), collapsed) << "without a tool the selection cannot be switched";
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0);
  // Gives the view its tool back before the fixture is torn down.
  view.tools.SetCurrentTool(&view.tool);
}

TEST_F(PageSteps, AConnectorFollowsItsShapeAgainAfterTheRemovalIsUndone) {
  GluedPair(*this);
  DGItem* shape = Items()[0];
  const unsigned long connectorID = Items()[2]->GetID();
  // The connector is looked up by ID on every call and its formulas are evaluated first, so the
  // value read reflects the latest change and not an earlier evaluation.
  const auto beginX = [this, connectorID] {
    Item(connectorID)->EvaluateTransFormula();
    return Item(connectorID)->GetBeginPt(true).X;
  };
  const float glued = beginX();
  ASSERT_FLOAT_EQ(glued, 140) << "on the right side of the shape";
  Manager().DoAction(new RemoveItemAction(shape));
  EXPECT_TRUE(Item(connectorID)->GetDGBeginPt().X.IsNoFormula()) << "cut loose, where it was";
  EXPECT_FLOAT_EQ(beginX(), glued);
  Manager().Undo(1);
  // The undo must put back the very same object, not a copy; the next line goes on using the old
  // pointer.
  ASSERT_EQ(Item(shape->GetID()), shape);
  MoveRight(*shape, 50);
  // The beginning was at 140, stayed at 140 while the shape was out, and must reach 190 after the
  // move. Had the undo brought back the shape but not the gluing, it would still be at 140.
  EXPECT_FLOAT_EQ(beginX(), glued + 50);
}

// A removal step whose records the tests can spoil.
struct OpenRemoval : RemoveItemAction {
  using RemoveItemAction::m_itemIDs;
  using RemoveItemAction::m_parentIDs;
  using RemoveItemAction::RemoveItemAction;
};

struct SpoiledRemoval {
  const char* name;
  // Spoiled while the left box of a glued pair is out (then undone) or in
  // (then redone).
  bool whileOut;
  std::function<void(PageSteps&, OpenRemoval&)> spoil;
};

void PrintTo(const SpoiledRemoval& spoiled, std::ostream* out) { *out << spoiled.name; }

// The connector is the last item whether the left box is in (box, box, connector) or out (box,
// connector), so one function serves both rows.
void RemoveConnector(PageSteps& t, OpenRemoval&) { t.page->GetActiveLayer()->RemoveChild(t.Items().back()); }

const SpoiledRemoval kSpoiledRemovals[] = {
    {"the removed shape gone", false,
     [](PageSteps& t, OpenRemoval&) { t.page->GetActiveLayer()->RemoveChild(t.Items()[0]); }},
    {"the connector gone before redo", false, RemoveConnector},
    {"the connector gone before undo", true, RemoveConnector},
    {"a wrong parent", false, [](PageSteps& t, OpenRemoval& step) { step.m_parentIDs[0] = t.Items()[1]->GetID(); }},
    {"a vanished parent", false, [](PageSteps&, OpenRemoval& step) { step.m_parentIDs[0] = 0xFFFF; }},
    {"the shape twice", false,
     [](PageSteps&, OpenRemoval& step) {
       // Both lists grow together, two IDs and two parents, so only the repeated shape is wrong.
       // The row with a parent too many does the opposite: one shape against two parents.
       step.m_itemIDs.push_back(step.m_itemIDs[0]);
       step.m_parentIDs.push_back(step.m_parentIDs[0]);
     }},
    {"a parent too many", true, [](PageSteps&, OpenRemoval& step) { step.m_parentIDs.push_back(0); }},
};

class SpoiledRemovalTest : public PageSteps, public ::testing::WithParamInterface<SpoiledRemoval> {};

TEST_P(SpoiledRemovalTest, FailsAndLeavesThePageAsItIs) {
  GluedPair(*this);
  auto* step = new OpenRemoval(Items()[0]);
  Manager().DoAction(step);
  // DoAction has already taken the box out. The undo puts it back and moves the step to the redo
  // list, where it is spoiled and then redone; the other rows spoil it on the undo list.
  if (!GetParam().whileOut) Manager().Undo(1);
  GetParam().spoil(*this, *step);
  const std::string before = Snapshot();
  if (GetParam().whileOut)
    Manager().Undo(1);
  else
    Manager().Redo(1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "the step is dropped";
}

std::string SpoiledRemovalName(const ::testing::TestParamInfo<SpoiledRemoval>& spoiled) {
  return Identifier(spoiled.param.name);
}

INSTANTIATE_TEST_SUITE_P(Removals, SpoiledRemovalTest, ::testing::ValuesIn(kSpoiledRemovals), SpoiledRemovalName);

// A replacement step whose records the tests can spoil.
struct OpenReplacement : ReplaceItemAction {
  using ReplaceItemAction::m_itemIDs;
  using ReplaceItemAction::m_parentIDs;
  using ReplaceItemAction::ReplaceItemAction;
};

struct SpoiledReplacement {
  const char* name;
  std::function<void(PageSteps&, OpenReplacement&)> spoil;
};

void PrintTo(const SpoiledReplacement& spoiled, std::ostream* out) { *out << spoiled.name; }

const SpoiledReplacement kSpoiledReplacements[] = {
    {"the replacement gone",
     [](PageSteps& t, OpenReplacement&) { t.page->GetActiveLayer()->RemoveChild(t.Items()[0]); }},
    {"a wrong parent", [](PageSteps& t, OpenReplacement& step) { step.m_parentIDs[0] = t.Items()[1]->GetID(); }},
    {"a vanished parent", [](PageSteps&, OpenReplacement& step) { step.m_parentIDs[0] = 0xFFFF; }},
    {"a vanished item", [](PageSteps&, OpenReplacement& step) { step.m_itemIDs[0] = 0xFFFF; }},
};

class SpoiledReplacementTest : public PageSteps, public ::testing::WithParamInterface<SpoiledReplacement> {};

TEST_P(SpoiledReplacementTest, FailsAndLeavesThePageAsItIs) {
  GluedPair(*this);
  // Replace builds the derived step through its template parameter, so the test can reach the
  // records of the step that is filed. At this point the replacement stands at Items()[0], which
  // the first row removes.
  OpenReplacement& step = Replace<OpenReplacement>(*Items()[0]);
  GetParam().spoil(*this, step);
  const std::string before = Snapshot();
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "the step is dropped";
}

std::string SpoiledReplacementName(const ::testing::TestParamInfo<SpoiledReplacement>& spoiled) {
  return Identifier(spoiled.param.name);
}

INSTANTIATE_TEST_SUITE_P(Replacements, SpoiledReplacementTest, ::testing::ValuesIn(kSpoiledReplacements),
                         SpoiledReplacementName);

// A page shapes step whose records the tests can spoil.
struct OpenPageShapes : DGPageShapesAction {
  using DGPageShapesAction::DGPageShapesAction;
  using DGPageShapesAction::m_layers;
};

struct SpoiledShapes {
  const char* name;
  std::function<void(PageSteps&, OpenPageShapes&)> spoil;
};

void PrintTo(const SpoiledShapes& spoiled, std::ostream* out) { *out << spoiled.name; }

// Rows damage the page, the records or the view. In "a shape twice" the second record takes the
// first one's ID, so the number of records stays right while one shape is no longer covered.
const SpoiledShapes kSpoiledShapes[] = {
    {"a chart shape gone", [](PageSteps& t, OpenPageShapes&) { t.page->GetActiveLayer()->RemoveChild(t.Items()[1]); }},
    {"a wrong parent",
     [](PageSteps& t, OpenPageShapes& step) { step.m_layers[0]->shapes[1].parentID = t.Items()[2]->GetID(); }},
    {"a vanished parent", [](PageSteps&, OpenPageShapes& step) { step.m_layers[0]->shapes[0].parentID = 0xFFFF; }},
    {"a vanished page", [](PageSteps&, OpenPageShapes& step) { step.m_layers[0]->pageID = 0xFFFF; }},
    {"a shape twice",
     [](PageSteps&, OpenPageShapes& step) { step.m_layers[0]->shapes[1].itemID = step.m_layers[0]->shapes[0].itemID; }},
    {"no tool", [](PageSteps& t, OpenPageShapes&) { t.view.tools.SetCurrentTool(nullptr); }},
};

class SpoiledShapesTest : public PageSteps, public ::testing::WithParamInterface<SpoiledShapes> {};

TEST_P(SpoiledShapesTest, FailsAndLeavesTheDocumentAsItIs) {
  OrgChart(*this);
  auto* step = new OpenPageShapes(&document, L"display", true, true);
  step->BackupOrgFields(document.GetOrgFieldDisplay());
  // The added field is the only change, so a step that restored the fields before noticing the
  // spoiled shapes would be caught by the snapshot.
  document.GetOrgFieldDisplay().AddField(std::make_unique<sOrgField>(L"Title"));
  File(step);
  GetParam().spoil(*this, *step);
  const std::string before = Snapshot();
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "the step is dropped";
  // Needed by the "no tool" row, which left the view without one; for the other rows it changes
  // nothing.
  view.tools.SetCurrentTool(&view.tool);
}

std::string SpoiledShapesName(const ::testing::TestParamInfo<SpoiledShapes>& spoiled) {
  return Identifier(spoiled.param.name);
}

INSTANTIATE_TEST_SUITE_P(PageShapes, SpoiledShapesTest, ::testing::ValuesIn(kSpoiledShapes), SpoiledShapesName);

}  // namespace
