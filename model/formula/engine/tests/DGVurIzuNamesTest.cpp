/*
 * Checks how a dotted name in a formula finds its value, starting from the cell that the formula
 * runs in. That cell leads to its owner item, and the name's parts then lead on to parents,
 * siblings, children, the page or a section row, and at last to a cell. A table test first covers
 * the splitting of one part into a word code and a number. The fixture then supplies a small page
 * on which the other tests set cells and compare values or error codes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/formula/engine/tests/FormulaEval.h"
#include "model/formula/engine/tests/ReferenceTestSupport.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

namespace {

// A part is split into its word and a trailing number. No number and an explicit 0 both report 0,
// so X and X0 look the same to a caller, yet Geometry0 is refused as unknown. Case matters:
// "width" is not a known word.
TEST(HashNameTest, ClassifiesPartsWithTheirNumbers) {
  const struct {
    const char* part;
    int code;
    int number;
  } cases[] = {
      {"Angle", FW_Angle, 0},
      {"X", FW_X, 0},
      {"X3", FW_X, 3},
      {"X0", FW_X, 0},
      {"A12", FW_A, 12},
      {"Shape12", FW_Shape, 12},
      {"Shape", FW_Shape, 0},
      {"Child2", FW_Child, 2},
      {"Geometry2", FW_Geometry, 2},
      {"Geometry0", FW_Unknown, 0},
      {"Geometry", FW_Geometry, 0},
      {"Text2", FW_Text, 2},
      {"TxtWidth1", FW_TxtWidth, 1},
      {"TxtWidth", FW_TxtWidth, 0},
      {"TxtLocPinY3", FW_TxtLocPinY, 3},
      {"TxtTrans4", FW_TxtTrans, 4},
      {"XTrans", FW_XTrans, 0},
      {"Nonsense", FW_Unknown, 0},
      {"width", FW_Unknown, 0},
      {"E3", FW_E, 3},
      {"F1", FW_F, 1},
  };
  for (const auto& c : cases) {
    // Starting from -1 shows that the number is written in every case, including unknown words,
    // where it must become 0.
    int number = -1;
    EXPECT_EQ(DGVurIzu::HashName(c.part, number), c.code) << c.part;
    EXPECT_EQ(number, c.number) << c.part;
  }
  int number = -1;
  EXPECT_EQ(DGVurIzu::HashName(nullptr, number), 0);
  EXPECT_EQ(number, 0);
}

// A group of two shapes and a loose shape on a layer; the formulas run in
// the first member's event cell.
class NamesTest : public ::testing::Test {
 protected:
  // The order of the calls fixes the names: first becomes Child1 of the group, second becomes
  // Child2 and the NextShape of first. The sizes differ, so a name that lands on the wrong item
  // gives a visibly wrong number.
  NamesTest() {
    group = &page.AddSized(100, 50, nullptr, eObjGroup);
    first = &page.AddSized(40, 20, group);
    second = &page.AddSized(30, 10, group);
    loose = &page.AddSized(12, 6);
    line = &page.Add(nullptr, eObjLine);
    line->GetDGEndPt().X.SetResultFloat(7);
  }

  // The event cell serves only as a starting point; its owner decides what a relative name such as
  // Parent means. Without an item the formula runs in first.
  Evaluation Read(const std::string& formula, DGItem* item = nullptr) {
    return Evaluate(formula, &(item ? item : first)->GetEventDrop());
  }
  double Number(const std::string& formula, DGItem* item = nullptr) {
    const Evaluation result = Read(formula, item);
    // An ASSERT cannot be used in a function that returns a value, so after a failure the number
    // is still returned and compared by the caller.
    EXPECT_EQ(result.code, 1) << formula;
    return result.value.x;
  }
  int Code(const std::string& formula, DGItem* item = nullptr) { return Read(formula, item).code; }

  PageWithLayer page;
  TestItem* group;
  TestItem* first;
  TestItem* second;
  TestItem* loose;
  TestItem* line;
};

TEST_F(NamesTest, ReadsOwnParentSiblingAndChildCells) {
  EXPECT_EQ(Number("Width"), 40);
  EXPECT_EQ(Number("Parent.Width"), 100);
  EXPECT_EQ(Number("NextShape.Height"), 10);
  // Children are counted from one: 30 from second plus 40 from first make 70.
  EXPECT_EQ(Number("Child2.Width+Child1.Width", group), 70);
  // The number after Shape is the item's ID, not its position, and it reaches an item outside the
  // group.
  EXPECT_EQ(Number("Shape" + std::to_string(loose->GetID()) + ".Width*2"), 24);
}

// The unit comes from the file: a text unit on a number cell must not turn
// its number into an empty text.
TEST_F(NamesTest, NumberCellsReadTheirNumberWhateverTheirUnit) {
  first->GetDGWidth().SetValueUnit(VT_STR);
  const Evaluation width = Read("Width");
  EXPECT_EQ(width.code, 1);
  EXPECT_EQ(width.value.kind, ExpVariant::Number);
  EXPECT_EQ(width.value.x, 40);
}

// The value a name reads into last held the name's text argument: a number
// or point read must not carry that text along.
TEST_F(NamesTest, ValuesReadAfterATextArgumentCarryNoText) {
  DGVariant* user = first->GetUserSheet().AutoAddVariant();
  user->Name = "Spot";
  user->Value.SetResultPoint(1.5, 2.5, true);
  for (const char* formula : {"Width(\"abc\")", "Var.Spot(\"abc\")"}) {
    const Evaluation read = Read(formula);
    EXPECT_EQ(read.code, 1) << formula;
    EXPECT_NE(read.value.kind, ExpVariant::Text) << formula;
    EXPECT_EQ(read.value.text, "") << formula;
  }
}

// Stepping to an item that is not there gives 20: first has no predecessor, and two steps forward
// run past second. An unknown ID gives 19. Parent alone is a syntax error, since a further part
// must follow, while a bare Shape with a valid ID gets as far as resolution and gives 16. BeginX
// fails with 21 on a sized shape, whereas the line answers EndX.
TEST_F(NamesTest, NavigationFailuresGiveTheirCodes) {
  const struct {
    const char* formula;
    int code;
  } cases[] = {
      {"Parent", 4},
      {"Child9.Width", 20},
      {"PrevShape.Width", 20},
      {"NextShape.NextShape.Width", 20},
      {"Shape999999.Width", 19},
      {"UserDef.Flag", 5},
      {"Nonsense", 5},
      {"BUILDDEP", 5},
      {"BeginX", 21},
      {"Geometry1.X1", 22},
  };
  for (const auto& c : cases) EXPECT_EQ(Code(c.formula), c.code) << c.formula;
  EXPECT_EQ(Code("Shape" + std::to_string(loose->GetID())), 16);
  EXPECT_EQ(Code("PrevShape.Width", &page.Page()), 23);
  EXPECT_EQ(Number("EndX", line), 7);
}

// Every cell of a segment is a name: the centre of an arc through a control
// point is E and F.
TEST_F(NamesTest, ReadsEveryGeometryCell) {
  auto* shape = new DGShape;
  (&page.Layer())->AppendChild(shape, true);
  shape->GetDGWidth().SetResultFloat(100);
  shape->GetDGHeight().SetResultFloat(100);
  shape->SetMaster();
  auto* section = new DGPathSegList(shape);
  shape->AddPathSegList(section);
  section->MoveTo({0, 50}, true);
  section->ArcTo({100, 50}, {50, 0}, {50, 50}, true);
  // Row numbers in names start at one, so this segment at index 1 is the one that E2, F2 and A2
  // refer to.
  DGPathSegEllipticalArcTo* arc = section->GetAt(1)->ToEllipticalArcTo();
  ASSERT_NE(arc, nullptr);
  EXPECT_FLOAT_EQ(Number("Geometry1.E2", shape), arc->GetDGCenterPt().X.ResultFloat());
  EXPECT_FLOAT_EQ(Number("Geometry1.F2", shape), arc->GetDGCenterPt().Y.ResultFloat());
  EXPECT_FLOAT_EQ(Number("Geometry1.A2", shape), arc->GetDGCtrlPt().X.ResultFloat());
  // Row 1 is the MoveTo, which has no centre cell.
  EXPECT_EQ(Code("Geometry1.E1", shape), 16);
}

TEST_F(NamesTest, PageAngleStaysWithinHalfATurn) {
  group->GetDGAngle().SetResultFloat(150);
  first->GetDGAngle().SetResultFloat(60);
  // The parent's angle is added to the item's own: 150 + 60 = 210, which is brought back by a full
  // turn to -150.
  EXPECT_FLOAT_EQ(Number("GAng"), -150);
  first->GetDGFlipX().SetResultBool(true);
  EXPECT_EQ(Number("FlipX"), 1);
}

TEST_F(NamesTest, ReadsThePage) {
  page.Page().GetDGWidth().SetResultFloat(297);
  page.Page().GetDGPageUnit().SetResultFloat(10001);
  EXPECT_EQ(Number("Page.Width"), 297);
  EXPECT_EQ(Number("Page.PageScale"), 1);
  const Evaluation unit = Read("Page.Unit");
  EXPECT_EQ(unit.value.kind, ExpVariant::Text);
  EXPECT_EQ(unit.value.text, "mm");
  // A further part after a page cell does not make the name fail, unlike Var.Spot.X on a section
  // row, which gives 16.
  EXPECT_EQ(Read("Page.Width.X").code, 1);
}

// Puts at least one row into each section first, then reads them all, by row number or by row
// name.
TEST_F(NamesTest, ReadsSectionRows) {
  first->GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
  first->GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
  first->GetVariableSheet().GetAt(1)->A.SetResultFloat(2.5f);
  DGControl* control = first->GetControlSheet().AutoAddControl();
  control->Name = "Row_1";
  control->Position.X.SetResultFloat(4);
  control->CanGlue.SetResultBool(true);
  auto row = std::make_unique<DGCPoint>();
  row->ID = 2;
  row->Position.Y.SetResultFloat(9);
  const DGCPoint* point = first->GetCPointsSheet().AppendCPoint(std::move(row));
  DGAction* action = first->GetActionSheet().AutoAddAction();
  action->Name = "Bold";
  action->Menu.SetResultStringU8("Bold text");
  DGVariant* user = first->GetUserSheet().AutoAddVariant();
  user->Name = "Spot";
  user->Value.SetResultPoint(1.5, 2.5, true);
  DGProperty* field = first->GetPropertySheet().AutoAddProperty();
  field->Name = "Cost";
  field->Type = 4;
  field->Value.SetResultDouble(12.25);
  AddText(*first, "T1", 33);

  EXPECT_EQ(Number("Numbers.A2"), 2.5);
  // A control named without a cell gives its X position. An action has no such default, so
  // Actions.Bold alone fails with 16.
  EXPECT_EQ(Number("Controls.Row_1"), 4);
  EXPECT_EQ(Number("Controls.Row_1.CanGlue"), 1);
  // The 2 in Y2 matches the ID set above, and the second term reaches the same point by its name:
  // 9 + 9 = 18.
  EXPECT_EQ(Number("CPoints.Y2+CPoints." + point->Name + ".Y"), 18);
  EXPECT_EQ(Read("Actions.Bold.Menu").value.text, "Bold text");
  EXPECT_EQ(Number("Actions.Bold.Checked"), 0);
  const Evaluation spot = Read("Var.Spot");
  EXPECT_EQ(spot.value.kind, ExpVariant::Point);
  EXPECT_EQ(spot.value.y, 2.5);
  EXPECT_EQ(Number("Prop.Cost"), 12.25);
  EXPECT_EQ(Number("Prop.Cost.Type"), 4);
  EXPECT_EQ(Number("Text.T1.Width"), 33);
  EXPECT_EQ(Read("Text.Hello").value.text, "Hello");

  // For most sections 17 means that the row was not found, and 16 that the row is there but the
  // cell is not. Connection points have codes of their own: 28 for an unknown number, 27 for an
  // unknown name and 26 for an unknown column letter.
  const struct {
    const char* formula;
    int code;
  } failures[] = {
      {"Numbers.A", 17},        {"Numbers.E2", 16},   {"Numbers.X3", 17},        {"Controls.Row_1.Z", 16},
      {"Controls.Missing", 17}, {"Controls", 16},     {"CPoints.X9", 28},        {"CPoints.Z2", 26},
      {"CPoints.Nope.X", 27},   {"Actions.Bold", 16}, {"Actions.Bold.Nope", 16}, {"Actions.Nope.Menu", 17},
      {"Var.Nope", 17},         {"Var.Spot.X", 16},   {"Prop.Nope", 17},         {"Prop.Cost.Nope", 16},
      {"Text.T9.Width", 25},    {"Text.T1.Nope", 16},
  };
  for (const auto& c : failures) EXPECT_EQ(Code(c.formula), c.code) << c.formula;
}

// No cell at all gives 18; a cell that belongs to no item gives 20, since there is nothing to
// start the search from.
TEST_F(NamesTest, NoCellOrOwnerIsAnError) {
  EXPECT_EQ(Evaluate("Width", nullptr).code, 18);
  FFloat orphan;
  EXPECT_EQ(Evaluate("Width", &orphan).code, 20);
}

}  // namespace
