// The row sections as exact XML: user cells, shape data and its type
// numbers, control handles of shapes and of connectors, hyperlinks, scratch
// numbers, connection points and actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "interchange/vsdx/VsdxSections.h"
#include "interchange/vsdx/export/tests/VsdxWritersPeer.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/connect/DGConnectLine.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGRect.h"

namespace {

using namespace vsdx_writers_test;

// Checks the XML that the row section writer makes from the sheets of a shape and of a connector,
// partly as whole output and partly by searching for rows and cells. A test fills the sheets of
// the box or the connector, and Sections then clears the output, writes the item, adds its row
// sections and returns the text. The writer and its sheet node come from the base fixture. The
// connector's chosen text is a setting of that writer, so it has to be set before Sections runs.
// The last test passes the written nodes to the import and examines a second rectangle.
class VsdxRowSections : public WriterTest {
 protected:
  VsdxRowSections() {
    // The expected values count 96 pixels to the inch, so both items are one inch square and a
    // coordinate of 48 comes out as 0.5.
    box.GetDGWidth().SetResultFloat(96);
    box.GetDGHeight().SetResultFloat(96);
    connector.GetDGWidth().SetResultFloat(96);
    connector.GetDGHeight().SetResultFloat(96);
  }

  // Clear has to come first, or the rows of an earlier call would still be in the text. The nodes
  // outlive the call, which lets a test print them again with Written or walk them through sheet.
  std::string Sections(DGItem& item) {
    Clear();
    Write(&item);
    Writers::RowSections(writer, sheet);
    return Written();
  }

  // Puts position and anchor on the same point. The sheet takes ownership of the control, so the
  // returned reference is good only as long as the item keeps that row.
  static DGControl& AddControl(DGItem& item, const char* name, float x, float y) {
    auto control = std::make_unique<DGControl>();
    control->Name = name;
    control->Position.X.SetResultFloat(x);
    control->Position.Y.SetResultFloat(y);
    control->Anchor.X.SetResultFloat(x);
    control->Anchor.Y.SetResultFloat(y);
    return *item.GetControlSheet().AppendControl(std::move(control));
  }

  DGRect box;
  DGConnectLine connector;
};

TEST_F(VsdxRowSections, AnItemWithoutRowsWritesNoSection) { EXPECT_EQ(Sections(box), ""); }

TEST_F(VsdxRowSections, ShapeDataTypesBecomeThePackagesNumbers) {
  // Color and Custom have no number of their own here and share 0 with String.
  const struct {
    Data_Value_Type type;
    const char* visio;
  } cases[] = {
      {Data_Value_Type::String, "0"},    {Data_Value_Type::Number, "2"},       {Data_Value_Type::Date, "5"},
      {Data_Value_Type::Duration, "6"},  {Data_Value_Type::Currency, "7"},     {Data_Value_Type::Boolean, "3"},
      {Data_Value_Type::FixedList, "1"}, {Data_Value_Type::VariableList, "4"}, {Data_Value_Type::Color, "0"},
      {Data_Value_Type::Custom, "0"},
  };
  for (const auto& c : cases) {
    // The box is shared by the passes of the loop. Without emptying the sheet, the row of an
    // earlier type would remain and could satisfy the search for a later one.
    box.GetPropertySheet().DeletePropSheet();
    auto data = std::make_unique<DGProperty>();
    data->Name = "Cost";
    data->Type = static_cast<int>(c.type);
    box.GetPropertySheet().AppendProperty(std::move(data));
    EXPECT_NE(Sections(box).find(std::string("<Cell N=\"Type\" V=\"") + c.visio + "\"/>"), std::string::npos)
        << static_cast<int>(c.type) << Written();
  }
}

TEST_F(VsdxRowSections, ShapeDataAndUserRowsCarryTheirCellsInOrder) {
  auto data = std::make_unique<DGProperty>();
  data->Name = "Owner";
  data->Label = L"Owner \u00e9";
  data->Prompt = L"Who";
  data->Value = std::string("Ann");
  box.GetPropertySheet().AppendProperty(std::move(data));
  auto user = std::make_unique<DGVariant>();
  user->Name = "Where";
  // A point is converted to inches inside its PNT text: 96 and 48 pixels become PNT(1,0.5). Its y
  // is not turned over, and with a height of 96 this value could not show it, since 96 - 48 is 48
  // again.
  user->Value.SetValuePoint(96, 48);
  box.GetUserSheet().AppendVariant(std::move(user));
  // The User section comes before Property although the property was appended first, so the order
  // is the writer's and not that of the calls. Cells left unset, such as Format, are still written
  // with an empty value. The label's accented letter appears as its two UTF-8 bytes.
  EXPECT_EQ(Sections(box),
            "<Section N=\"User\"><Row N=\"Where\"><Cell N=\"Value\" V=\"PNT(1,0.5)\" U=\"PNT\"/>"
            "<Cell N=\"Prompt\" V=\"\"/></Row></Section>"
            "<Section N=\"Property\"><Row N=\"Owner\"><Cell N=\"Value\" V=\"Ann\" U=\"STR\"/>"
            "<Cell N=\"Label\" V=\"Owner \xc3\xa9\"/><Cell N=\"Format\" V=\"\"/><Cell N=\"Prompt\" V=\"Who\"/>"
            "<Cell N=\"Type\" V=\"0\"/><Cell N=\"Invisible\" V=\"0\"/></Row></Section>");
}

TEST_F(VsdxRowSections, AShapesControlsAllWriteTheirBehaviours) {
  DGControl& control = AddControl(box, "Corner", 48, 24);
  control.XBehaviour.SetResultFloat(1);
  control.Prompt = L"Drag";
  const std::string written = Sections(box);
  // The X of 48 pixels is 48 / 96 = 0.5. The search ends there and resumes at XCon, so the cells
  // between are left unchecked by this test.
  EXPECT_NE(written.find("<Section N=\"Control\"><Row N=\"Corner\"><Cell N=\"X\" V=\"0.5\"/>"), std::string::npos)
      << written;
  EXPECT_NE(written.find("<Cell N=\"XCon\" V=\"1\"/><Cell N=\"YCon\" V=\"0\"/><Cell N=\"CanGlue\" V=\"0\"/>"
                         "<Cell N=\"Prompt\" V=\"Drag\"/></Row></Section>"),
            std::string::npos)
      << written;
}

// Three controls are appended so that the chosen one has a neighbour on either side, which shows
// up an index that is off by one.
TEST_F(VsdxRowSections, AConnectorWritesOnlyTheControlOfItsChosenText) {
  AddControl(connector, "First", 0, 0);
  AddControl(connector, "Text", 48, 48);
  AddControl(connector, "Last", 96, 96);
  // The formula is the same whether the text is hidden or not. Only the value in V changes, 5 for
  // true and 0 for false in SetConnectorText.
  const std::string xCon =
      "<Cell N=\"XCon\" V=\"5\" F=\"IF(OR(STRSAME(SHAPETEXT(TheText), ), HideText), 5, 0)\"/>"
      "<Cell N=\"YCon\" V=\"0\"/>";
  Writers::SetConnectorText(writer, 1, true);
  std::string written = Sections(connector);
  // A connector's control is measured downwards from its origin: y = 48 gives -48 / 96 = -0.5.
  // Turned over in the height, as a box's would be, it would have been +0.5.
  EXPECT_NE(written.find("<Section N=\"Control\"><Row N=\"Text\"><Cell N=\"X\" V=\"0.5\"/>"
                         "<Cell N=\"Y\" V=\"-0.5\"/>"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find(xCon), std::string::npos) << written;
  EXPECT_EQ(written.find("First"), std::string::npos) << written;
  EXPECT_EQ(written.find("Last"), std::string::npos) << written;
  Writers::SetConnectorText(writer, 1, false);
  written = Sections(connector);
  EXPECT_NE(written.find("<Cell N=\"XCon\" V=\"0\" F=\"IF(OR(STRSAME(SHAPETEXT(TheText), ), HideText), 5, 0)\"/>"),
            std::string::npos)
      << written;
  // With -1 no control is chosen, yet the section itself is still written, empty. An item without
  // any controls, by contrast, gets no section.
  Writers::SetConnectorText(writer, -1, true);
  EXPECT_EQ(Sections(connector), "<Section N=\"Control\"/>");
}

TEST_F(VsdxRowSections, HyperlinksScratchConnectionPointsAndActions) {
  DGHyperLink* link = box.GetHyperLinkSheet().AutoAddHyperLink();
  link->Address = L"https://example.org/a?b=1&c=2";
  link->Description = L"Site";
  link->Default = true;
  auto numbers = std::make_unique<DGVariable>();
  numbers->X.SetResultFloat(96);
  // C is set although the expected Scratch row ends after A and B. The value 5 must therefore not
  // turn up in the output.
  numbers->C.SetResultFloat(5);
  box.GetVariableSheet().AppendVariable(std::move(numbers));
  auto point = std::make_unique<DGCPoint>();
  point->Position.X.SetResultFloat(96);
  point->Position.Y.SetResultFloat(24);
  point->Type = 2;
  point->Dynamic = true;
  box.GetCPointsSheet().AppendCPoint(std::move(point));
  auto action = std::make_unique<DGAction>();
  action->Name = "Run";
  action->Menu.SetResultStringU8("Run it");
  box.GetActionSheet().AppendAction(std::move(action));
  const std::string written = Sections(box);
  // The row name is read from the link because AutoAddHyperLink picks it. The ampersand in the
  // address has to be escaped as &amp; to keep the XML well formed.
  EXPECT_NE(written.find("<Section N=\"Hyperlink\"><Row N=\"" + link->Name +
                         "\"><Cell N=\"Address\" V=\"https://example.org/a?b=1&amp;c=2\"/>"
                         "<Cell N=\"SubAddress\" V=\"\"/><Cell N=\"Description\" V=\"Site\"/>"
                         "<Cell N=\"ExtraInfo\" V=\"\"/><Cell N=\"Default\" V=\"1\"/>"
                         "<Cell N=\"Invisible\" V=\"0\"/></Row></Section>"),
            std::string::npos)
      << written;
  // X is 96 / 96 = 1, while Y stays 0: scratch numbers are scaled to inches but not turned over in
  // the height, which would have given 1.
  EXPECT_NE(written.find("<Section N=\"Scratch\"><Row IX=\"0\"><Cell N=\"X\" V=\"1\"/><Cell N=\"Y\" V=\"0\"/>"
                         "<Cell N=\"A\" V=\"0\"/><Cell N=\"B\" V=\"0\"/></Row></Section>"),
            std::string::npos)
      << written;
  // Connection points are turned over: (96 - 24) / 96 = 0.75. The text searched for stops after
  // the value, so whatever follows in that cell does not matter here.
  EXPECT_NE(written.find("<Section N=\"Connection\"><Row IX=\"0\"><Cell N=\"X\" V=\"1\"/><Cell N=\"Y\" V=\"0.75\""),
            std::string::npos)
      << written;
  // Dynamic is what sets AutoGen to 1, and Type is passed on as its plain number.
  EXPECT_NE(written.find("<Cell N=\"Type\" V=\"2\"/><Cell N=\"AutoGen\" V=\"1\"/></Row></Section>"), std::string::npos)
      << written;
  EXPECT_NE(written.find("<Section N=\"Actions\"><Row N=\"Run\"><Cell N=\"Action\" V=\"0\"/>"
                         "<Cell N=\"Menu\" V=\"Run it\"/><Cell N=\"Checked\" V=\"0\"/>"
                         "<Cell N=\"Disabled\" V=\"0\"/><Cell N=\"Invisible\" V=\"0\"/></Row></Section>"),
            std::string::npos)
      << written;
}

TEST_F(VsdxRowSections, AConnectorsConnectionPointsAreMeasuredInItsHeight) {
  auto point = std::make_unique<DGCPoint>();
  point->Position.X.SetResultFloat(0);
  point->Position.Y.SetResultFloat(24);
  connector.GetCPointsSheet().AppendCPoint(std::move(point));
  // Unlike its controls, a connector's connection points are turned over in its height, so y = 24
  // gives (96 - 24) / 96 = 0.75 and not -0.25.
  EXPECT_NE(Sections(connector).find("<Row IX=\"0\"><Cell N=\"X\" V=\"0\"/><Cell N=\"Y\" V=\"0.75\""),
            std::string::npos)
      << Written();
}

TEST_F(VsdxRowSections, TheImportReadsTheRowsBackAsTheyWere) {
  auto data = std::make_unique<DGProperty>();
  data->Name = "Cost";
  data->Label = L"Cost \u20ac";
  data->Prompt = L"How much";
  data->Type = static_cast<int>(Data_Value_Type::Boolean);
  data->Value = std::string("yes");
  box.GetPropertySheet().AppendProperty(std::move(data));
  // Neither coordinate is half the height, so a missing or doubled turn of y changes the result:
  // 72 is written as (96 - 72) / 96 = 0.25 and read as 24 until it is turned back.
  DGControl& control = AddControl(box, "Handle", 24, 72);
  control.XBehaviour.SetResultFloat(2);
  control.Prompt = L"Drag me";
  auto point = std::make_unique<DGCPoint>();
  point->Position.X.SetResultFloat(12);
  point->Position.Y.SetResultFloat(84);
  point->Type = 1;
  box.GetCPointsSheet().AppendCPoint(std::move(point));
  DGHyperLink* link = box.GetHyperLinkSheet().AutoAddHyperLink();
  link->Address = L"C:\\files\\plan.dgdx";
  link->SubAddress = L"Page-2";
  link->Invisible = true;
  auto action = std::make_unique<DGAction>();
  action->Name = "Go";
  action->Menu.SetResultStringU8("Go there");
  action->Checked.SetResultBool(true);
  box.GetActionSheet().AppendAction(std::move(action));
  // The returned text is not needed. The call is made for the nodes it leaves under sheet, which
  // the loop below reads, so nothing may clear the writer in between.
  Sections(box);

  DGRect copy;
  // The copy needs the same height as the box, because the turn below subtracts from 96.
  copy.GetDGWidth().SetResultFloat(96);
  copy.GetDGHeight().SetResultFloat(96);
  VsFormulaProc translator;
  for (const auto* section = sheet->first_node(); section; section = section->next_sibling())
    EXPECT_TRUE(VsdxSections::ReadSection(*section, copy, translator)) << PrintXml(*section, true);
  // The import turns the vertical cells over once the shape's height is
  // known.
  for (FFloat* cell : VsdxSections::VerticalCells(copy)) cell->SetResultFloat(96 - cell->ResultFloat());

  // Rows are fetched by index and checked for null with ASSERT, which ends the test before a
  // missing row is dereferenced.
  const DGProperty* readData = copy.GetPropertySheet().GetAt(0);
  ASSERT_NE(readData, nullptr);
  EXPECT_EQ(readData->Name, "Cost");
  EXPECT_EQ(readData->Label, L"Cost \u20ac");
  EXPECT_EQ(readData->Prompt, L"How much");
  // Boolean went out as 3 in the package's numbering and has to return as the model's own type
  // number.
  EXPECT_EQ(readData->Type, static_cast<int>(Data_Value_Type::Boolean));
  const DGControl* readControl = copy.GetControlSheet().GetAt(0);
  ASSERT_NE(readControl, nullptr);
  EXPECT_FLOAT_EQ(readControl->Position.X.ResultFloat(), 24);
  EXPECT_FLOAT_EQ(readControl->Position.Y.ResultFloat(), 72);
  EXPECT_FLOAT_EQ(readControl->XBehaviour.ResultFloat(), 2);
  EXPECT_EQ(readControl->Prompt, L"Drag me");
  const DGCPoint* readPoint = copy.GetCPointsSheet().GetAt(0);
  ASSERT_NE(readPoint, nullptr);
  EXPECT_FLOAT_EQ(readPoint->Position.X.ResultFloat(), 12);
  EXPECT_FLOAT_EQ(readPoint->Position.Y.ResultFloat(), 84);
  EXPECT_EQ(readPoint->Type, 1);
  const DGHyperLink* readLink = copy.GetHyperLinkSheet().GetAt(0);
  ASSERT_NE(readLink, nullptr);
  // The link still belongs to the box, so the address is compared with the original object. Its
  // backslashes must come through unchanged.
  EXPECT_EQ(readLink->Address, link->Address);
  EXPECT_EQ(readLink->SubAddress, L"Page-2");
  EXPECT_TRUE(readLink->Invisible);
  const DGAction* readAction = copy.GetActionSheet().GetAt(0);
  ASSERT_NE(readAction, nullptr);
  EXPECT_EQ(readAction->Menu.ResultStringU8(), "Go there");
  EXPECT_TRUE(readAction->Checked.ResultBool());
}

}  // namespace
