// Org-chart shapes following the document's field display: their shape
// data, their field texts and stacking formula, their size and photo.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"

using Gdiplus::PointF;

namespace {

// Checks how org-chart shapes take on the field set kept in their document. The fixture puts one
// 120 x 60 box on a page, and the helpers give it shape data rows, text blocks and user cells,
// while AddField fills the document's display. A test then applies the display to the shape, or
// has the document do it for its pages, and reads back rows, texts, formulas and size. Fields and
// cells must be in place before the apply call, since that call does the work.
class OrgDisplayTest : public ::testing::Test {
 protected:
  OrgDisplayTest() : m_page(m_document.AppendPage(L"Chart")) {
    m_shape = static_cast<DGRect*>(m_page->CreateObject("Rectangle", true));
    m_page->GetActiveLayer()->AppendChild(m_shape, true);
    m_shape->SetRectSize(PointF(100, 100), PointF(220, 160));
    m_shape->GetMiscSheet().SetShapeType(20);
    // The box's own text block would count among the field texts.
    m_shape->GetTextSheet().Clear();
  }

  // The raw pointer is taken before the move because the unique_ptr is empty afterwards; the
  // returned row lives in the shape's sheet.
  DGProperty& AddRow(const std::wstring& label, const std::wstring& value = L"") {
    auto row = std::make_unique<DGProperty>();
    row->Label = label;
    row->Value.SetResultString(value);
    DGProperty* added = row.get();
    m_shape->GetPropertySheet().AppendProperty(std::move(row));
    added->SetMaster(m_shape);
    return *added;
  }
  // A positive textID marks the field as shown. With -1 the field still gets a data row but no
  // text block, as Phone does in a test below.
  sOrgField& AddField(const std::wstring& name, int textID) {
    auto field = std::make_unique<sOrgField>(name);
    field->m_nTextID = textID;
    if (textID > 0) field->m_nFlags |= sOrgField::kShown;
    return Display().Append(std::move(field));
  }
  DGText& AddText(unsigned flags = 0) {
    DGText* text = m_shape->GetTextSheet().AddOrgText(m_shape, nullptr, false);
    text->AddTextFlag(flags);
    return *text;
  }
  DGVariant& AddUserCell(const std::string& name) {
    auto cell = std::make_unique<DGVariant>();
    cell->Name = name;
    DGVariant* added = cell.get();
    m_shape->GetUserSheet().AppendVariant(std::move(cell));
    added->SetMaster(m_shape);
    return *added;
  }
  std::vector<std::wstring> Labels() const {
    std::vector<std::wstring> labels;
    for (const DGProperty* row : m_shape->GetPropertySheet()) labels.push_back(row->Label);
    return labels;
  }
  sOrgFieldDisplay& Display() { return m_document.GetOrgFieldDisplay(); }
  // With no flags the shape keeps its size while rows, texts and photo still follow; 0x2 adds the
  // width. The returned area is the one the shape fills in.
  Gdiplus::RectF Apply(unsigned flags = 0) {
    Gdiplus::RectF area;
    m_shape->ApplyOrgDisplay(&Display(), area, flags);
    return area;
  }

  // Must stay declared before m_page, whose initializer already calls AppendPage on the document.
  DGDocument m_document;
  DGPage* m_page;
  DGRect* m_shape = nullptr;
};

// B finds its row by label and D, which has none, takes over the first row left, A, so D comes
// before B although it was added later. C is not named in the call but goes too: two fields keep
// two rows.
TEST_F(OrgDisplayTest, FieldsReuseRowsAndSurplusRowsGo) {
  AddRow(L"A");
  AddRow(L"B");
  AddRow(L"C");
  AddRow(L"Old");
  AddField(L"B", 1).m_nType = 2;
  AddField(L"D", -1).m_sFormat = "0.0";
  m_shape->ApplyOrgFields(&Display(), {L"Old"});
  EXPECT_EQ(Labels(), (std::vector<std::wstring>{L"D", L"B"}));
  const DGPropertySheet& rows = m_shape->GetPropertySheet();
  EXPECT_EQ(rows.GetAt(0)->Format.ResultStringU8(), "0.0") << "D took the row labelled A";
  EXPECT_EQ(rows.GetAt(1)->Type, 2);
  EXPECT_EQ(rows.GetAt(1)->TextID, 1);
  EXPECT_EQ(rows.GetAt(0)->ID, 1);
  EXPECT_EQ(rows.GetAt(1)->ID, 2);
}

// The sheet starts empty, so the row can only come from the field: its universal name becomes Name
// and its display name the Label.
TEST_F(OrgDisplayTest, MissingRowsAreAppendedWithTheirUniversalNames) {
  AddField(L"Name", 1).m_sNameU = "PersonName";
  m_shape->ApplyOrgFields(&Display(), {});
  ASSERT_EQ(m_shape->GetPropertySheet().GetCount(), 1);
  EXPECT_EQ(m_shape->GetPropertySheet().GetAt(0)->Name, "PersonName");
  EXPECT_EQ(m_shape->GetPropertySheet().GetAt(0)->Label, L"Name");
}

TEST_F(OrgDisplayTest, ShownFieldsFillTheirTextsInTheFieldsFormat) {
  AddRow(L"Name", L"Ann");
  AddRow(L"Title", L"Head");
  sOrgField& name = AddField(L"Name", 1);
  name.m_textFormat.SetFaceName(L"Courier New");
  AddField(L"Title", 2);
  AddField(L"Phone", -1);
  // The cell has to exist before the display is applied, because the stacking formula is written
  // into it: the command first, then one Height term for each field text in order.
  AddUserCell("TH");
  Apply();
  const DGTextSheet& texts = m_shape->GetTextSheet();
  ASSERT_EQ(texts.GetCount(), 2);
  EXPECT_EQ(texts.GetAt(0)->GetPlainText(), L"Ann");
  EXPECT_EQ(texts.GetAt(1)->GetPlainText(), L"Head");
  EXPECT_EQ(texts.GetAt(0)->GetTextFormat().GetFaceName(), L"Courier New");
  EXPECT_TRUE(texts.GetAt(0)->IsTextFlag(0x4));
  // The row is tied to the ID of the actual text block, not compared with the field's own number
  // 2.
  EXPECT_EQ(m_shape->GetPropertySheet().GetByLabel(L"Title")->TextID, texts.GetAt(1)->GetTextID());
  const std::string stacking = m_shape->GetUserSheet().GetByName("TH", true)->Value.GetFormulaU8();
  EXPECT_EQ(stacking, "SHAPECMD(\"orgTH\");@Text.T" + std::to_string(texts.GetAt(0)->GetTextID()) + ".Height;@Text.T" +
                          std::to_string(texts.GetAt(1)->GetTextID()) + ".Height");
}

TEST_F(OrgDisplayTest, SurplusTextsGoFromTheEndButTheShapesOwnStay) {
  AddRow(L"Name", L"Ann");
  AddField(L"Name", 1);
  AddText();
  // Flag 0x8 marks this block as the shape's own. One shown field needs one text, so of the two
  // unflagged blocks the last goes, and two remain: the first one and this.
  DGText& own = AddText(0x8);
  AddText();
  DGVariant& stacking = AddUserCell("TH");
  Apply();
  const DGTextSheet& texts = m_shape->GetTextSheet();
  ASSERT_EQ(texts.GetCount(), 2);
  EXPECT_EQ(texts.GetAt(1), &own) << "a block of the shape's own is skipped and counted";
  EXPECT_EQ(stacking.Value.GetFormulaU8(),
            "SHAPECMD(\"orgTH\");@Text.T" + std::to_string(texts.GetAt(0)->GetTextID()) + ".Height");
}

// One text exists and one field is shown, so the count stays at 1 and the cell keeps its 7, yet
// the text is still filled with Ann.
TEST_F(OrgDisplayTest, TheStackingFormulaStaysWhileTheTextCountDoes) {
  AddRow(L"Name", L"Ann");
  AddField(L"Name", 1);
  AddText();
  DGVariant& stacking = AddUserCell("TH");
  stacking.Value.SetFormulaForce(std::string("7"));
  Apply();
  EXPECT_EQ(stacking.Value.GetFormulaU8(), "7");
  EXPECT_EQ(m_shape->GetTextSheet().GetAt(0)->GetPlainText(), L"Ann");
}

// The display asks for 150 x 80 and the box is 120 x 60, so each dimension shows by itself whether
// it followed.
TEST_F(OrgDisplayTest, SizeFollowsOnlyWhenAskedAndPhotosFollowUnlessGuarded) {
  Display().m_fWidth = 150;
  Display().m_fHeight = 80;
  Display().m_bShowPhoto = true;
  DGVariant& photo = AddUserCell("Photo");
  photo.Value.SetResultBoolForce(false);
  Apply();
  EXPECT_FLOAT_EQ(m_shape->GetWidth(), 120) << "flag 0 keeps the size";
  EXPECT_TRUE(photo.Value.ResultBool());

  const Gdiplus::RectF area = Apply(0x2);
  EXPECT_FLOAT_EQ(m_shape->GetWidth(), 150);
  EXPECT_FLOAT_EQ(m_shape->GetHeight(), 60) << "only the width was asked";
  EXPECT_GE(area.Width, 150);

  Display().m_bShowPhoto = false;
  // The display now hides photos, so an unguarded cell would turn false; the unchanged formula
  // shows that GUARD holds.
  photo.Value.SetFormulaForce(std::string("GUARD(TRUE)"));
  Apply();
  EXPECT_EQ(photo.Value.GetFormulaU8(), "GUARD(TRUE)");
}

TEST_F(OrgDisplayTest, TheDocumentAppliesTheSetToEveryPageThroughGroupsAndLayers) {
  AddRow(L"Name", L"Ann");
  AddField(L"Name", 1);
  DGPage* second = m_document.AppendPage(L"Second");
  auto* other = static_cast<DGRect*>(second->CreateObject("Rectangle", true));
  second->GetActiveLayer()->AppendChild(other, true);
  other->SetRectSize(PointF(10, 10), PointF(130, 70));
  // A different kind from the fixture's 20, and no rows or texts of its own fields, so what it
  // holds afterwards came from the document's pass.
  other->GetMiscSheet().SetShapeType(21);
  const Gdiplus::RectF area = m_document.ApplyOrgFields({}, false);
  EXPECT_EQ(other->GetPropertySheet().GetCount(), 1);
  EXPECT_EQ(other->GetTextSheet().GetCount(), 1);
  EXPECT_EQ(m_shape->GetTextSheet().GetAt(0)->GetPlainText(), L"Ann");
  EXPECT_FALSE(area.IsEmptyArea()) << "the active page's area";

  Display().AddField(nullptr);
  Display().m_fWidth = 200;
  // 0x6 includes the 0x2 width bit, so both boxes, one on each page, go from 120 to 200 wide.
  m_document.ApplyOrgChartDisplay(0x6, false);
  EXPECT_FLOAT_EQ(other->GetWidth(), 200);
  EXPECT_FLOAT_EQ(m_shape->GetWidth(), 200);
}

}  // namespace
