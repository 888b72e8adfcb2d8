/*
 * Tests how a document's field display is filled from a shape by InitFieldsFromShape. Each
 * property of the shape becomes a field, which takes its text format from the shape's texts or,
 * when there are none, from the theme; width, height and the photo switch come along too. The last
 * test shows when the call refuses: a chart member is on a page and the field list is not empty.
 */
#include <memory>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/testing/TestItem.h"
#include "model/text/DGText.h"

namespace {

// A library shape of 150 by 70 with the fields Name (shown in text 1) and
// Phone (in no text), and text blocks numbered 1 (in Courier New) and 2 (in
// Tahoma).
class LibraryShape : public TestItem {
 public:
  LibraryShape() : TestItem(150, 70) {
    AddProperty(L"Name", 1);
    // Neither text has the ID 5, so this field has to come out as not shown and with a fallback
    // format.
    AddProperty(L"Phone", 5);
    AddText(1, L"Courier New");
    // Tahoma has to stay the last text added, because the fallback format of Phone is expected to
    // be that of the last text.
    AddText(2, L"Tahoma");
  }
  void AddText(int id, const std::wstring& face) {
    auto text = std::make_unique<DGText>(this);
    text->SetTextID(id);
    text->GetTextFormat().SetFaceName(face);
    GetTextSheet().AppendText(std::move(text));
  }
  void AddProperty(const std::wstring& label, int textID) {
    auto property = std::make_unique<DGProperty>();
    property->Label = label;
    property->TextID = textID;
    GetPropertySheet().AppendProperty(std::move(property));
  }
};

TEST(DocumentOrgFieldsTest, ALibraryShapeGivesTheFieldsTheSizeAndThePhotoSwitch) {
  DGDocument document;
  LibraryShape shape;
  EXPECT_FALSE(document.InitFieldsFromShape(nullptr));
  ASSERT_TRUE(document.InitFieldsFromShape(&shape));
  const sOrgFieldDisplay& fields = document.GetOrgFieldDisplay();
  ASSERT_EQ(fields.GetFields().size(), 2u);
  EXPECT_EQ(fields.GetFields()[0]->m_wsName, L"Name");
  EXPECT_TRUE(fields.GetFields()[0]->IsType(sOrgField::kShown));
  EXPECT_EQ(fields.GetFields()[0]->m_nTextID, 1);
  EXPECT_FALSE(fields.GetFields()[1]->IsType(sOrgField::kShown));
  EXPECT_EQ(fields.GetFields()[0]->m_textFormat.GetFaceName(), L"Courier New") << "its own text's format";
  EXPECT_EQ(fields.GetFields()[1]->m_textFormat.GetFaceName(), L"Tahoma") << "the last text's format";
  EXPECT_FLOAT_EQ(fields.m_fWidth, 150);
  EXPECT_FLOAT_EQ(fields.m_fHeight, 70);
  EXPECT_TRUE(fields.m_bShowPhoto) << "no Photo cell";
  EXPECT_FALSE(shape.IsSelFlag(0x10));

  auto photo = std::make_unique<DGVariant>();
  photo->Name = "Photo";
  photo->Value.SetResultBoolForce(false);
  shape.GetUserSheet().AppendVariant(std::move(photo));
  // The display already holds two fields here, yet the second call succeeds: the document has no
  // page and so no chart member whose fields would have to be kept.
  ASSERT_TRUE(document.InitFieldsFromShape(&shape));
  EXPECT_FALSE(document.GetOrgFieldDisplay().m_bShowPhoto);
}

TEST(DocumentOrgFieldsTest, AShapeWithoutTextsGivesTheThemesQuickTextFormat) {
  DGDocument document;
  TestItem shape;
  auto property = std::make_unique<DGProperty>();
  property->Label = L"Name";
  property->TextID = 1;
  shape.GetPropertySheet().AppendProperty(std::move(property));
  // The 3 set here has to match the 3 given to GetQuickTextFormat below, since both formats are
  // compared as a whole. The size 17 goes into the theme before the call, so finding it in the
  // field shows that the format was taken from this document's theme.
  shape.GetFormat().SetQuickMaskForce(3);
  document.GetTheme().GetThemeText().FontSchemeAt(0).m_size = 17;
  ASSERT_TRUE(document.InitFieldsFromShape(&shape));
  TextFormat quick;
  document.GetTheme().GetQuickTextFormat(quick, 3);
  const sOrgField& field = *document.GetOrgFieldDisplay().GetFields()[0];
  EXPECT_EQ(field.m_textFormat, quick);
  EXPECT_EQ(field.m_textFormat.m_font.lfHeight, 17);
  EXPECT_FALSE(field.IsType(sOrgField::kShown)) << "no text shows it";
}

TEST(DocumentOrgFieldsTest, AnExistingChartKeepsItsFields) {
  DGDocument document;
  DGPage* page = document.AppendPage(L"Chart");
  auto* member = new TestItem;
  page->GetActiveLayer()->AppendChild(member, true);
  member->GetMiscSheet().SetShapeType(20);
  document.GetOrgFieldDisplay().Append(std::make_unique<sOrgField>(L"Kept"));
  LibraryShape shape;
  EXPECT_FALSE(document.InitFieldsFromShape(&shape));
  ASSERT_EQ(document.GetOrgFieldDisplay().GetFields().size(), 1u);
  EXPECT_EQ(document.GetOrgFieldDisplay().GetFields()[0]->m_wsName, L"Kept");
  // The member stays on its page and only the field list is emptied, so the refusal above needed
  // both.
  document.GetOrgFieldDisplay().Clear();
  EXPECT_TRUE(document.InitFieldsFromShape(&shape)) << "a chart with no fields takes the shape's";
}

}  // namespace
