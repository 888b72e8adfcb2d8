// The org-chart display options dialog: the fields in their display order,
// the photo size in the page's unit, and what OK and Cancel write into the
// document's field display.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/testing/EventPump.h"
#include "app/view/orgchart/COrgDisplayOption.h"
#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"

namespace {

// Opens the display options dialog, without a modal loop, on a document whose four fields are
// stored as Name 2, Title 1, Dept not shown and Phone 3. The tests change the dialog's controls,
// press its buttons by event and compare what the document holds afterwards. Two orders matter:
// Listed gives the dialog's display order, TextIDs the numbers in the document's stored order. The
// dialog is held by a raw pointer, and the destructor destroys it and pumps events so that the
// delayed deletion happens while the document and the language still exist.
class OrgDisplayOptionTest : public ::testing::Test {
 protected:
  OrgDisplayOptionTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    page = document.AppendPage(L"Page-1");
    // The page's unit decides the unit the size boxes show, so it is set before a dialog is
    // opened.
    page->SetPageUnit(DGUnit_IN, false);
    AddField(L"Name", 2);
    AddField(L"Title", 1);
    AddField(L"Dept", sOrgField::kNotShown);
    AddField(L"Phone", 3);
  }
  ~OrgDisplayOptionTest() override {
    if (dialog) dialog->Destroy();
    QuilloGuiTest::PumpEvents();
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  // A number above zero also sets the shown flag, so the flag and the number agree: Name with 2 is
  // shown, while Dept with kNotShown gets the shape-data flag alone.
  void AddField(const std::wstring& name, int textID) {
    auto field = std::make_unique<sOrgField>(name);
    field->m_nFlags = sOrgField::kInShapeData | (textID > 0 ? sOrgField::kShown : 0);
    field->m_nTextID = textID;
    document.GetOrgFieldDisplay().Append(std::move(field));
  }
  // Replaces the pointer the destructor uses, so a test that opens a second dialog must destroy
  // the first one itself.
  COrgDisplayOption& Open() {
    dialog = new COrgDisplayOption(nullptr, document);
    return *dialog;
  }
  // The event is handled before this returns, so the document can be read right after the press.
  static void Press(wxButton& button) {
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
  }
  void Press(int id) {
    auto* button = wxDynamicCast(dialog->FindWindow(id), wxButton);
    ASSERT_TRUE(button);
    Press(*button);
  }
  // A checked field is marked with a trailing "+", which puts order and checks into one
  // comparison.
  std::vector<wxString> Listed() const {
    std::vector<wxString> names;
    for (unsigned item = 0; item < dialog->GetFieldList().GetCount(); ++item)
      names.push_back(dialog->GetFieldList().GetString(item) + (dialog->GetFieldList().IsChecked(item) ? "+" : ""));
    return names;
  }
  std::vector<int> TextIDs() {
    std::vector<int> ids;
    for (const auto& field : document.GetOrgFieldDisplay().GetFields()) ids.push_back(field->m_nTextID);
    return ids;
  }

  CLanguageLibrary language;
  DGDocument document;
  DGPage* page = nullptr;
  COrgDisplayOption* dialog = nullptr;
};

TEST_F(OrgDisplayOptionTest, ListsTheShownFieldsInTheirOrderThenTheOthers) {
  Open();
  EXPECT_EQ(Listed(), (std::vector<wxString>{"Title+", "Name+", "Phone+", "Dept"}));
  dialog->GetFieldList().SetSelection(3);
  Press(dialog->GetDownButton());
  EXPECT_EQ(dialog->GetFieldList().GetSelection(), 3) << "the last field stays last";
}

TEST_F(OrgDisplayOptionTest, ShowsThePhotoSizeInThePageUnitAndReadsItBack) {
  // Set before Open, because the dialog fills its boxes when it is built.
  document.GetOrgFieldDisplay().m_fWidth = 144;
  Open();
  const std::wstring width = dialog->GetWidthBox().GetValue().ToStdWstring();
  EXPECT_EQ(width.substr(width.size() - 3), L" in");
  EXPECT_NEAR(DataFormat::NumberFromString2(width, ""), 144, 0.01);
  dialog->GetHeightBox().SetValue("1 in");
  dialog->GetShowPhotoBox().SetValue(true);
  Press(wxID_OK);
  // The untouched width went from number to text and back, so it is compared with a small
  // tolerance.
  EXPECT_NEAR(document.GetOrgFieldDisplay().m_fWidth, 144, 0.01);
  EXPECT_NEAR(document.GetOrgFieldDisplay().m_fHeight, GetPixelValue(1, DGUnit_IN), 0.01);
  EXPECT_TRUE(document.GetOrgFieldDisplay().m_bShowPhoto);
}

TEST_F(OrgDisplayOptionTest, MovingAFieldUpRenumbersTheShownFields) {
  Open();
  dialog->GetFieldList().SetSelection(2);  // Phone
  Press(dialog->GetUpButton());
  EXPECT_EQ(Listed(), (std::vector<wxString>{"Title+", "Phone+", "Name+", "Dept"}));
  Press(wxID_OK);
  // The list now reads Title, Phone, Name, which get 1, 2 and 3. In stored order that is Name 3,
  // Title 1, Dept none and Phone 2.
  EXPECT_EQ(TextIDs(), (std::vector<int>{3, 1, sOrgField::kNotShown, 2}));
}

TEST_F(OrgDisplayOptionTest, UncheckingEveryFieldShowsNone) {
  Open();
  for (unsigned item = 0; item < dialog->GetFieldList().GetCount(); ++item) dialog->GetFieldList().Check(item, false);
  Press(wxID_OK);
  EXPECT_EQ(TextIDs(), std::vector<int>(4, sOrgField::kNotShown));
  for (const auto& field : document.GetOrgFieldDisplay().GetFields()) EXPECT_FALSE(field->IsType(sOrgField::kShown));
}

TEST_F(OrgDisplayOptionTest, CancelAndUnreadableSizesLeaveTheSettings) {
  Open();
  // Item 3 is Dept, the one unchecked field; Cancel must drop this check along with the unreadable
  // width.
  dialog->GetFieldList().Check(3, true);
  dialog->GetWidthBox().SetValue("wide");
  Press(wxID_CANCEL);
  EXPECT_EQ(TextIDs(), (std::vector<int>{2, 1, sOrgField::kNotShown, 3}));
  dialog->Destroy();
  Open();
  dialog->GetWidthBox().SetValue("wide");
  dialog->GetHeightBox().SetValue("-2 in");
  Press(wxID_OK);
  // A text without a number and a negative size are both passed over, so the sizes the document
  // started with, 120 and 60, remain.
  EXPECT_EQ(document.GetOrgFieldDisplay().m_fWidth, 120);
  EXPECT_EQ(document.GetOrgFieldDisplay().m_fHeight, 60);
}

TEST_F(OrgDisplayOptionTest, WithoutAnActivePageThePhotoSizeStays) {
  DGDocument empty;
  // The fields are copied into a document that has no page and so no unit. The width box stays
  // empty, and even a size typed with its own unit is not taken.
  empty.GetOrgFieldDisplay().Assign(document.GetOrgFieldDisplay());
  dialog = new COrgDisplayOption(nullptr, empty);
  EXPECT_TRUE(dialog->GetWidthBox().GetValue().empty());
  dialog->GetWidthBox().SetValue("3 in");
  Press(wxID_OK);
  EXPECT_EQ(empty.GetOrgFieldDisplay().m_fWidth, 120);
}

// A field the document no longer has is passed over, and the others keep
// their numbers in list order.
TEST_F(OrgDisplayOptionTest, FieldsTheDocumentLostArePassedOver) {
  Open();
  sOrgFieldDisplay kept;
  // The copy is made before Clear empties the document's list; the fields other than Title are
  // then added back from it.
  kept.Assign(document.GetOrgFieldDisplay());
  document.GetOrgFieldDisplay().Clear();
  for (const auto& field : kept.GetFields())
    if (field->m_wsName != L"Title") document.GetOrgFieldDisplay().Append(std::make_unique<sOrgField>(*field));
  Press(wxID_OK);
  // The open dialog still lists Title, Name, Phone and Dept. Title is not found and uses up no
  // number, so Name gets 1 and Phone 2.
  EXPECT_EQ(TextIDs(), (std::vector<int>{1, sOrgField::kNotShown, 2}));
}

}  // namespace
