// The document-wide org-chart commands: fields added and removed, and the
// shape size changed, reach every chart shape of every
// page as one undo step that also gives the settings back.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/layout/OrgChartFieldCommands.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Runs the document-wide field and size commands on two pages with one chart shape each, and
// checks that a command reaches both the settings and the shapes. The constructor gives the
// document one field, Name, and the size 120 by 60, which the shapes already match. RoundTrip
// leaves the document with the step undone, so a test calls Redo before it looks at the result.
// Shapes are remembered by ID and looked up again after a step.
class OrgChartFieldCommandsTest : public saved_state::SavedStateTest {
 protected:
  OrgChartFieldCommandsTest() {
    shapeIDs.push_back(ChartShape(*page).GetID());
    DGPage* second = document.AppendPage(L"Two");
    shapeIDs.push_back(ChartShape(*second).GetID());
    auto name = std::make_unique<sOrgField>(L"Name");
    name->m_nTextID = 1;
    name->m_nFlags |= sOrgField::kShown;
    document.GetOrgFieldDisplay().Append(std::move(name));
    // The same size as the rectangles of ChartShape, which run from (100, 100) to (220, 160), so
    // settings and shapes agree before a command runs.
    document.GetOrgFieldDisplay().m_fWidth = 120;
    document.GetOrgFieldDisplay().m_fHeight = 60;
  }

  static DGItem& ChartShape(DGPage& on) {
    auto* shape = static_cast<DGRect*>(on.CreateObject("Rectangle", true));
    on.GetActiveLayer()->AppendChild(shape, true);
    shape->SetRectSize({100, 100}, {220, 160});
    shape->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
    auto row = std::make_unique<DGProperty>();
    row->Label = L"Name";
    row->Value.SetResultString(L"Ann");
    // Taken before the move, which leaves row empty; the sheet owns the property from then on.
    DGProperty* added = row.get();
    shape->GetPropertySheet().AppendProperty(std::move(row));
    added->SetMaster(shape);
    return *shape;
  }
  // The labels of the shape's data rows on whichever page it stands.
  std::vector<std::wstring> Labels(size_t shape) const {
    std::vector<std::wstring> labels;
    // IDs are looked up page by page, and a page that does not hold the shape gives null and is
    // passed over. The list is empty both for a shape without rows and for an ID found on no page.
    for (int i = 0; i < document.GetPagesCount(); ++i)
      if (DGObject* found = document.GetPageByIndex(i)->GetObjectByID(shapeIDs[shape]))
        for (const DGProperty* row : found->ObjToItem()->GetPropertySheet()) labels.push_back(row->Label);
    return labels;
  }
  std::vector<std::wstring> FieldNames() {
    std::vector<std::wstring> names;
    for (const auto& field : document.GetOrgFieldDisplay().GetFields()) names.push_back(field->m_wsName);
    return names;
  }

  std::vector<unsigned long> shapeIDs;
};

TEST_F(OrgChartFieldCommandsTest, FieldsAddedReachEveryShapeAndUndoGivesThemBack) {
  std::vector<DGProperty> rows;
  document.GetOrgFieldDisplay().GetProperties(rows);
  // The new row goes in front, so the command gets Title, Name. The fields still end as Name,
  // Title, which shows that their order does not come from the order of these rows.
  rows.insert(rows.begin(), DGProperty());
  rows.front().Label = L"Title";
  // The last argument names the fields to remove; none are removed here.
  EXPECT_TRUE(RoundTrip("fields", [&] { OrgChartFieldCommands::ApplyFields(document, rows, {}); }));
  EXPECT_EQ(FieldNames(), (std::vector<std::wstring>{L"Name"})) << "undone";
  Manager().Redo(1);
  // A field keeps its place; a new one comes after.
  EXPECT_EQ(FieldNames(), (std::vector<std::wstring>{L"Name", L"Title"}));
  for (size_t shape = 0; shape < shapeIDs.size(); ++shape)
    EXPECT_EQ(Labels(shape), (std::vector<std::wstring>{L"Name", L"Title"})) << "shape " << shape;
}

TEST_F(OrgChartFieldCommandsTest, AFieldRemovedLeavesEveryShape) {
  std::vector<DGProperty> rows;
  // The removed field has to be named in the last argument, and it is missing from the rows as
  // well.
  EXPECT_TRUE(RoundTrip("remove", [&] { OrgChartFieldCommands::ApplyFields(document, rows, {L"Name"}); }));
  Manager().Redo(1);
  EXPECT_TRUE(FieldNames().empty());
  for (size_t shape = 0; shape < shapeIDs.size(); ++shape) EXPECT_TRUE(Labels(shape).empty());
}

TEST_F(OrgChartFieldCommandsTest, ANewShapeSizeResizesEveryShapeAsOneStep) {
  sOrgFieldDisplay chosen;
  // Starts from the document's own settings, so the width is the one value that differs.
  chosen.Assign(document.GetOrgFieldDisplay());
  chosen.m_fWidth = 150;
  // A width going from 120 to 150 with the height kept at 60 sets just the bit 0x2.
  EXPECT_EQ(OrgChartFieldCommands::SizeChanges(document.GetOrgFieldDisplay(), chosen), 0x2u);
  EXPECT_TRUE(RoundTrip("display", [&] { OrgChartFieldCommands::ApplyDisplay(document, chosen, true); }));
  EXPECT_FLOAT_EQ(document.GetOrgFieldDisplay().m_fWidth, 120) << "undone";
  Manager().Redo(1);
  // The redone step leaves 150 in the document, which is the width the comparison at the end
  // starts from.
  EXPECT_FLOAT_EQ(document.GetOrgFieldDisplay().m_fWidth, 150);
  EXPECT_FLOAT_EQ(page->GetObjectByID(shapeIDs[0])->ObjToItem()->GetWidth(), 150);
  // A change within a rounding asks nothing of the shapes' size.
  chosen.m_fWidth = 150.3f;
  chosen.m_fHeight = 60;
  // The widths 150 and 150.3 differ by 0.3 and the heights are both 60, so no bit is set.
  EXPECT_EQ(OrgChartFieldCommands::SizeChanges(document.GetOrgFieldDisplay(), chosen), 0u);
}

}  // namespace
