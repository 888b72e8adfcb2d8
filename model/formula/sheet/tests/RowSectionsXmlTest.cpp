// The XML forms of the named row sections, current and older, and how their
// readers cope with missing, repeated and unknown content.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::Saved;
using SectionTest::XmlIn;
using SectionTest::XmlOut;

TEST(ActionSheetXml, WritesANewActionWithItsDefaultName) {
  DGActionSheet sheet;
  EXPECT_EQ(Saved(sheet), "");
  // The first action gets ID 1, and its name is "A" plus the ID. The menu has no text yet and is
  // written as an empty string cell.
  sheet.AutoAddAction();
  EXPECT_EQ(Saved(sheet),
            "<Actions><Act Name=\"A1\" ID=\"1\"><Action>0</Action><Menu U=\"STR\"/><Checked>0</Checked>"
            "<Disabled>0</Disabled><Invisible>0</Invisible><Timer>0</Timer></Act></Actions>");
}

TEST(ActionSheetXml, RoundTripsAndRepairsIDsAndNames) {
  // The first Checked and the last Disabled count, so both end up true. The second row repeats
  // name and ID and is given 5 and "A5". The third has an ID that is no number and gets 6; its
  // element name does not matter. It has a timer and no menu text, so it is not visible.
  XmlIn in(
      "<Actions>"
      "<Act Name='Open' ID='4'><Menu>&amp;Open</Menu><Checked>1</Checked><Checked>0</Checked>"
      "<Disabled>0</Disabled><Disabled>TRUE</Disabled><Bogus/></Act>"
      "<Act Name='Open' ID='4'/>"
      "<Whatever ID='abc'><Timer>TRUE</Timer></Whatever>"
      "</Actions>");
  DGActionSheet sheet;
  EXPECT_TRUE(sheet.Parse(in.Top()));
  ASSERT_EQ(sheet.GetCount(), 3);
  const DGAction& open = *sheet.GetAt(0);
  EXPECT_EQ(open.Menu.ResultStringU8(), "&Open");
  EXPECT_TRUE(open.Checked.ResultBool());
  EXPECT_TRUE(open.Disabled.ResultBool());
  EXPECT_TRUE(open.IsVisible());
  EXPECT_EQ(sheet.GetAt(1)->Name + "#" + std::to_string(sheet.GetAt(1)->ID), "A5#5");
  EXPECT_EQ(sheet.GetAt(2)->Name + "#" + std::to_string(sheet.GetAt(2)->ID), "A6#6");
  EXPECT_FALSE(sheet.GetAt(2)->IsVisible());
  EXPECT_TRUE(sheet.IsExistTimer());

  // Saving, reading and saving again must give the same text, so repaired IDs and names are not
  // changed a second time.
  DGActionSheet again;
  XmlIn written(Saved(sheet));
  EXPECT_TRUE(again.Parse(written.Top()));
  EXPECT_EQ(Saved(again), Saved(sheet));
  EXPECT_FALSE(sheet.Parse(nullptr));
}

TEST(ActionSheetXml, VisibilityAndTimers) {
  DGActionSheet sheet;
  // An action without menu text does not show.
  DGAction* noMenu = sheet.AutoAddAction();
  EXPECT_FALSE(noMenu->IsVisible());
  DGAction* timer = sheet.AutoAddAction();
  timer->Menu.SetResultStringU8("Tick");
  // Setting the formula leaves the result false, and the timer checks go by the result. Only the
  // true value set below hides the action, in spite of its menu text.
  timer->Timer.SetFormulaForce("1>2");
  EXPECT_TRUE(timer->IsVisible());
  EXPECT_FALSE(sheet.IsExistTimer());
  timer->Timer.SetResultBoolForce(true);
  EXPECT_FALSE(timer->IsVisible());
  EXPECT_TRUE(sheet.IsExistTimer());
}

TEST(ActionSheetXml, ReadsTheOlderLayout) {
  // This reader goes by element name, so "other" is skipped and takes no number: the next action
  // is "A2".
  XmlIn in(
      "<action-list><action menu='Open' act='SETF(&quot;Width&quot;,2)' check='TRUE' disable='Height>1'/>"
      "<other menu='Skipped'/><action act='3'/></action-list>");
  DGActionSheet sheet;
  EXPECT_TRUE(sheet.Parse3(in.Top(), nullptr));
  ASSERT_EQ(sheet.GetCount(), 2);
  const DGAction& first = *sheet.GetAt(0);
  EXPECT_EQ(first.Name, "A1");
  EXPECT_EQ(first.ID, 1);
  EXPECT_EQ(first.Menu.ResultStringU8(), "Open");
  // The menu is taken as text, while the other attributes may hold a value or a formula: TRUE
  // becomes a result, and "Height>1" a formula.
  EXPECT_TRUE(first.Menu.IsNoFormula());
  EXPECT_EQ(first.Action.GetFormulaU8(), "SETF(\"Width\",2)");
  EXPECT_TRUE(first.Checked.ResultBool());
  EXPECT_EQ(first.Disabled.GetFormulaU8(), "Height>1");
  EXPECT_EQ(sheet.GetAt(1)->Name, "A2");
  EXPECT_FLOAT_EQ(sheet.GetAt(1)->Action.ResultFloat(), 3);
  EXPECT_FALSE(sheet.Parse3(nullptr, nullptr));
}

TEST(ControlSheet, AddedHandleFollowsItsAnchor) {
  DGControlSheet sheet;
  auto row = std::make_unique<DGControl>();
  // An ID above the row count shows that the next one follows the highest ID: 5, not 2.
  row->ID = 4;
  DGControl* fourth = sheet.AppendControl(std::move(row));
  fourth->Position.X.SetResultFloat(2);
  DGControl* added = sheet.AutoAddControl();
  EXPECT_EQ(added->ID, 5);
  EXPECT_EQ(added->Name, "C5");
  // The anchor of an added handle refers to the handle's own position, by the name just given.
  EXPECT_EQ(added->Anchor.X.GetFormulaU8(), "Controls.C5.X");
  EXPECT_EQ(added->Anchor.Y.GetFormulaU8(), "Controls.C5.Y");
  EXPECT_EQ(added->XBehaviour.GetValueUnit(), VT_INT);
  EXPECT_EQ(sheet.GetIndex(added), 1);
  EXPECT_EQ(sheet.GetIndex(nullptr), -1);

  // The anchor is a copy of the handle first: a guarded handle formula
  // comes along and stays.
  fourth->Anchor.X.SetFormulaForce("GUARD(5)");
  fourth->Position.Y.SetFormulaForce("GUARD(1)");
  // X takes over the position, which has no guard, so its own GUARD(5) goes and the reference
  // takes its place. Y takes over GUARD(1), which then keeps the reference out.
  sheet.BuildDefaultDyn(0);
  // There is no row 9, and the call passes without effect.
  sheet.BuildDefaultDyn(9);
  EXPECT_EQ(fourth->Anchor.X.GetFormulaU8(), "Controls.C4.X");
  EXPECT_FLOAT_EQ(fourth->Anchor.X.ResultFloat(), 2);
  EXPECT_EQ(fourth->Anchor.Y.GetFormulaU8(), "GUARD(1)");
  // The check goes by the relation between the cells, not by the formula text: the formula is
  // already right here, but the answer is false until AddRelation links them.
  EXPECT_FALSE(fourth->IsAnchorXSame());
  fourth->Position.X.AddRelation(&fourth->Anchor.X);
  EXPECT_TRUE(fourth->IsAnchorXSame());
}

TEST(ControlSheetXml, WritesFlagsAndPromptAndReadsThemBack) {
  // "1" and "true" set a flag, "yes" does not. The last YBehaviour wins. Prompt is preferred to
  // Tip, which serves only where there is no Prompt. The second control has no ID and follows 2,
  // so it becomes "C3".
  XmlIn in(
      "<Controls><Control Name='Knob' ID='2' NoSnap='1' DynRangeX='yes' DynRgAng='true'>"
      "<X>3</X><YBehaviour>1</YBehaviour><YBehaviour>2</YBehaviour><Tip>tip</Tip><Prompt>Dr\xC3\xBC"
      "ck</Prompt>"
      "</Control><Control><Tip>only tip</Tip></Control></Controls>");
  DGControlSheet sheet;
  EXPECT_TRUE(sheet.Parse(in.Top()));
  ASSERT_EQ(sheet.GetCount(), 2);
  const DGControl& knob = *sheet.GetAt(0);
  EXPECT_TRUE(knob.IsIgnoreSnap());
  EXPECT_FALSE(knob.IsDynRangeX());
  EXPECT_TRUE(knob.IsDynRangeAng());
  EXPECT_FLOAT_EQ(knob.YBehaviour.ResultFloat(), 2);
  EXPECT_EQ(knob.Prompt, L"Dr\u00FCck");
  EXPECT_EQ(sheet.GetAt(1)->Prompt, L"only tip");
  EXPECT_EQ(sheet.GetAt(1)->Name, "C3");

  const std::string saved = Saved(sheet);
  // A flag that is set is written as TRUE however it was spelled when read, and one that is not
  // set is left out.
  EXPECT_NE(saved.find("<Control Name=\"Knob\" ID=\"2\" NoSnap=\"TRUE\" DynRgAng=\"TRUE\">"), std::string::npos);
  // The literal is split because a hex escape takes in the hex digits after it, and the "c" that
  // follows is one.
  EXPECT_NE(saved.find("<Prompt>Dr\xC3\xBC"
                       "ck</Prompt></Control>"),
            std::string::npos);
  // Text that came from a Tip is saved as a Prompt.
  EXPECT_EQ(saved.find("Tip"), std::string::npos);

  DGControlSheet empty;
  empty.AutoAddControl();
  EXPECT_NE(Saved(empty).find("<Prompt/></Control>"), std::string::npos);
}

// The item needs an ID and a page, because glue read from a control is stored on the page and
// names the item as its start.
class ControlSheetOlderLayout : public ::testing::Test {
 protected:
  ControlSheetOlderLayout() : m_page(nullptr) {
    m_item.SetIDNoBind(15);
    m_item.SetPage(&m_page);
  }
  // The item leaves the page while both still exist; this body runs before the members are
  // destroyed.
  ~ControlSheetOlderLayout() override { m_item.SetPage(nullptr); }
  DGPage m_page;
  TestItem m_item;
};

TEST_F(ControlSheetOlderLayout, ReadsCoordinatesFlagsAndGlue) {
  // For y, the part from "@" on is dropped, leaving 12. "skip" is passed over and takes no number.
  // Only the first control makes glue: the second names shape 0 and the third anchor -1, and
  // neither gives a record.
  XmlIn in(
      "<control-list>"
      "<control x='0.5' y='12@3' comment='Size' flag='6' visible='1' connectID='7' connectAnchor='2'/>"
      "<skip x='1'/>"
      "<control x='Width*0.5' connectID='0' connectAnchor='1'/>"
      "<control connectID='9' connectAnchor='-1'/>"
      "</control-list>");
  DGControlSheet sheet;
  EXPECT_TRUE(sheet.Parse3(in.Top(), &m_item));
  ASSERT_EQ(sheet.GetCount(), 3);
  const DGControl& first = *sheet.GetAt(0);
  EXPECT_EQ(first.Name, "C1");
  EXPECT_FLOAT_EQ(first.Position.X.ResultFloat(), 0);
  EXPECT_TRUE(first.Position.X.IsNoFormula());
  EXPECT_FLOAT_EQ(first.Position.Y.ResultFloat(), 12);
  EXPECT_EQ(first.Prompt, L"Size");
  EXPECT_TRUE(first.AutoSnap.ResultBool());
  EXPECT_TRUE(first.CanGlue.ResultBool());
  EXPECT_EQ(first.Anchor.X.GetFormulaU8(), "Controls.C1.X");
  EXPECT_EQ(first.Anchor.Y.GetFormulaU8(), "Controls.C1.Y");
  EXPECT_EQ(sheet.GetAt(1)->Position.X.GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(sheet.GetAt(2)->Name, "C3");

  ASSERT_EQ(m_page.GetConnects().size(), 1u);
  const DGConnect& glue = m_page.GetConnects()[0];
  EXPECT_EQ(glue.FromShape, 15u);
  // Parts count from 100: the control at index 0 is 100, and anchor 2 is 102.
  EXPECT_EQ(glue.FromPart, 100);
  EXPECT_EQ(glue.ToShape, 7u);
  EXPECT_EQ(glue.ToPart, 102);

  DGControlSheet again;
  again.Parse3(in.Top(), &m_item);
  EXPECT_EQ(m_page.GetConnects().size(), 1u);  // an equal record is not added twice
  DGControlSheet pageless;
  // Without an item there is no page to take the glue, but the rows are read all the same.
  EXPECT_TRUE(pageless.Parse3(in.Top(), nullptr));
  EXPECT_EQ(pageless.GetCount(), 3);
}

TEST(VariantSheetXml, KeepsIDsAndNamesAsRead) {
  // Unlike actions and controls, these rows are not repaired: ID 0, the empty name and the
  // repeated "Size" stay. The first Value and the last Prompt count.
  XmlIn in(
      "<Variants><Variant/><Variant Name='Size' ID='7'><Value U='STR'>big</Value><Value>2</Value>"
      "<Prompt>a</Prompt><Prompt>b</Prompt></Variant><Variant Name='Size' ID='3'/></Variants>");
  DGVariantSheet sheet;
  EXPECT_TRUE(sheet.Parse(in.Top()));
  ASSERT_EQ(sheet.GetCount(), 3);
  EXPECT_EQ(sheet.GetAt(0)->ID, 0);
  EXPECT_EQ(sheet.GetAt(0)->Name, "");
  EXPECT_EQ(sheet.GetAt(1)->Value.ResultStringU8(), "big");
  EXPECT_EQ(sheet.GetAt(1)->Prompt.ResultStringU8(), "b");
  EXPECT_EQ(sheet.GetAt(2)->Name, "Size");
  // Of two rows with the same name, the earlier one is found.
  EXPECT_EQ(sheet.GetByName("Size", true), sheet.GetAt(1));
  // The new ID does not come from the highest one in use, which is 7.
  EXPECT_EQ(sheet.AutoAddVariant()->ID, 4);

  const std::string saved = Saved(sheet);
  // An empty name is left out, while ID 0 is written.
  EXPECT_EQ(saved.rfind("<Variants><Variant ID=\"0\"><Value>0</Value>", 0), 0u) << saved;
  DGVariantSheet again;
  XmlIn written(saved);
  again.Parse(written.Top());
  EXPECT_EQ(Saved(again), saved);
}

TEST(CPointSheetXml, RepairsIDsAndReadsDynamicStrictly) {
  // The third point has no ID and gets 3, and the repeated 4 becomes 5. A type that is no number
  // reads as 0, and "yes" does not make a point dynamic.
  XmlIn in(
      "<CPoints><CPoint ID='1'/><CPoint ID='2'/><CPoint><X>1</X><Y>2</Y><Y>5</Y></CPoint>"
      "<CPoint ID='4' Type='abc' Dynamic='yes'/><CPoint ID='4' Type='2' Dynamic='1'/>"
      "<CPoint ID='99999999999'/></CPoints>");
  DGCPointSheet sheet;
  EXPECT_TRUE(sheet.Parse(in.Top()));
  ASSERT_EQ(sheet.GetCount(), 6);
  const DGCPoint& third = *sheet.GetAt(2);
  EXPECT_EQ(third.ID, 3);
  EXPECT_EQ(third.Name, "Pt3");
  EXPECT_FLOAT_EQ(third.Position.Y.ResultFloat(), 5);
  EXPECT_EQ(sheet.GetAt(3)->Type, 0);
  EXPECT_FALSE(sheet.GetAt(3)->Dynamic);
  EXPECT_EQ(sheet.GetAt(4)->ID, 5);
  EXPECT_TRUE(sheet.GetAt(4)->Dynamic);
  // The ID in the file is too large for a 32-bit int and is held at the largest value.
  EXPECT_EQ(sheet.GetAt(5)->ID, 2147483647);

  const std::string saved = Saved(sheet);
  // Dynamic is written only when true, so this point has no such attribute although the XML read
  // had one.
  EXPECT_NE(saved.find("<CPoint Name=\"Pt4\" ID=\"4\" Type=\"0\"><X>0</X>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<CPoint Name=\"Pt5\" ID=\"5\" Type=\"2\" Dynamic=\"TRUE\">"), std::string::npos);
  DGCPointSheet again;
  XmlIn written(saved);
  again.Parse(written.Top());
  EXPECT_EQ(Saved(again), saved);
}

TEST(CPointSheetXml, ReadsTheOlderLayout) {
  // Only "anchor" elements count, so the second point gets ID 2 in spite of the element between
  // them.
  XmlIn in("<anchor-list><anchor x='Width*0.5' y='0'/><other x='1'/><anchor x='2'/></anchor-list>");
  DGCPointSheet sheet;
  EXPECT_TRUE(sheet.Parse3(in.Top(), nullptr));
  ASSERT_EQ(sheet.GetCount(), 2);
  EXPECT_EQ(sheet.GetAt(0)->Name, "Pt1");
  EXPECT_EQ(sheet.GetAt(0)->Position.X.GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(sheet.GetAt(1)->Name, "Pt2");
  EXPECT_EQ(sheet.GetAt(1)->ID, 2);
  EXPECT_FLOAT_EQ(sheet.GetAt(1)->Position.X.ResultFloat(), 2);
}

}  // namespace
