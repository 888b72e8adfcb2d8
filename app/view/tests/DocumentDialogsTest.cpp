// The document dialogs run from the view's commands on a shown document,
// driven through their controls: what each changes is drawn or followed,
// and every change is one step that undo takes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CSelectTypeDlg.h"
#include "app/view/CWatermarkDlg.h"
#include "app/view/tests/HyperlinkDialogScript.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/DGWatermark.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/StubOpener.h"

namespace {

using namespace hyperlink_script;

// The control's event as the toolkit sends it after a click.
template <typename Control>
void Click(wxDialog& dialog, int id, wxEventType type) {
  // The reference cast throws when the control is of another class. A disabled control fails the
  // assertion and gets no event, as a user could not click it either.
  auto& control = dynamic_cast<Control&>(*dialog.FindWindow(id));
  ASSERT_TRUE(control.IsEnabled()) << id;
  // The toolkit has changed the control's state by the time its event arrives, so that is done by
  // hand here. A check box always ends checked: a second Click does not clear it. A plain button
  // has no value to set.
  if constexpr (std::is_same_v<Control, wxRadioButton> || std::is_same_v<Control, wxCheckBox>) control.SetValue(true);
  wxCommandEvent click(type, id);
  click.SetInt(1);
  click.SetEventObject(&control);
  control.ProcessWindowEvent(click);
}

// Each page holds one box: source on Page-1 carries the links, target on Page-2 is what a link can
// lead to. A test registers an answer for a dialog class and then runs the command; the answer
// works the dialog's controls and returns the code the dialog ends with. What the command did is
// then read from the document, its undo steps and the drawn pixels.
class DocumentDialogsTest : public ShownViewFixture {
 protected:
  DocumentDialogsTest() {
    // The ASSERT macros cannot be used in a constructor, so a failed load is reported and the
    // setup goes on.
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    first = document.AppendPage(L"Page-1");
    second = document.AppendPage(L"Page-2");
    source = AddBox(first, {20, 20});
    target = AddBox(second, {60, 60});
    // The commands start from Page-1, whichever page the two appends left active.
    document.SetActivePage(first);
    Show("document dialogs");
  }
  // The body runs before the members and the base are destroyed, so the shared operation data is
  // cleared while the document still exists, and the resource source stops pointing at language
  // before that member goes.
  ~DocumentDialogsTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
    CLanguageLibrary::SetResourceSource(nullptr);
  }
  ActionManager& Steps() { return document.GetActionManager(); }

  CLanguageLibrary language;
  QuilloGuiTest::ScriptedDialogs answers;
  DGPage* first = nullptr;
  DGPage* second = nullptr;
  DGRect* source = nullptr;
  DGRect* target = nullptr;
};

TEST_F(DocumentDialogsTest, AWatermarkTextIsDrawnOnThePageAndUndoneAsOneStep) {
  const std::vector<unsigned> plain = Drawn();
  // Set inside the answer and checked after Run, so it stays false as well when the dialog never
  // opens.
  bool openedPlain = false;
  answers.Answer<CWatermarkDlg>([&openedPlain](CWatermarkDlg& dialog) {
    openedPlain = dynamic_cast<wxRadioButton&>(*dialog.FindWindow(CWatermarkDlg::kNoneRadio)).GetValue() &&
                  !dialog.FindWindow(CWatermarkDlg::kTextBox)->IsEnabled() && !dialog.IsChanged() &&
                  dynamic_cast<wxComboBox&>(*dialog.FindWindow(CWatermarkDlg::kSizeBox)).GetValue() == "Auto";
    // The text radio comes first because the text box is disabled while none is chosen.
    Click<wxRadioButton>(dialog, CWatermarkDlg::kTextRadio, wxEVT_RADIOBUTTON);
    dynamic_cast<wxComboBox&>(*dialog.FindWindow(CWatermarkDlg::kTextBox)).SetValue("SECRET");
    Click<wxRadioButton>(dialog, CWatermarkDlg::kDiagonalRadio, wxEVT_RADIOBUTTON);
    Click<wxButton>(dialog, CWatermarkDlg::kApplyButton, wxEVT_BUTTON);
    EXPECT_FALSE(dialog.FindWindow(CWatermarkDlg::kApplyButton)->IsEnabled()) << "applied";
    // Does the applying that belongs to OK. Nothing has changed since Apply, so the undo depth
    // must still be 1 afterwards.
    dialog.ApplyIfChanged();
    return static_cast<int>(wxID_OK);
  });
  Run(CommandIds::kWatermarkDialog);
  EXPECT_TRUE(openedPlain) << "a document without watermark opens with none chosen";
  // The reference stays good through undo and redo, which change the document's watermark in
  // place; the checks below read it again after the undo.
  const DGWatermark& mark = document.GetWatermark();
  EXPECT_EQ(mark.GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(mark.GetText(), L"SECRET");
  EXPECT_EQ(mark.GetMode(), DGWatermark::kModeDiagonal);
  EXPECT_EQ(Steps().GetUndoDepth(), 1) << "OK after Apply files nothing more";
  const std::vector<unsigned> marked = Drawn();
  EXPECT_NE(marked, plain) << "the watermark is drawn";
  Steps().Undo(1);
  EXPECT_EQ(mark.GetType(), DGWatermark::kTypeNone);
  EXPECT_EQ(Drawn(), plain);
  Steps().Redo(1);
  EXPECT_EQ(Drawn(), marked);
}

TEST_F(DocumentDialogsTest, CancellingTheWatermarkDialogKeepsWhatWasApplied) {
  answers.Answer<CWatermarkDlg>([](CWatermarkDlg& dialog) {
    Click<wxRadioButton>(dialog, CWatermarkDlg::kTextRadio, wxEVT_RADIOBUTTON);
    Click<wxButton>(dialog, CWatermarkDlg::kApplyButton, wxEVT_BUTTON);
    // Makes a change that is never applied. Cancel has to drop this one and keep the text
    // watermark applied just before.
    Click<wxRadioButton>(dialog, CWatermarkDlg::kNoneRadio, wxEVT_RADIOBUTTON);
    EXPECT_TRUE(dialog.IsChanged());
    return static_cast<int>(wxID_CANCEL);
  });
  Run(CommandIds::kWatermarkDialog);
  EXPECT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeText);
  // No text was typed, so the applied one is what the box offered by itself.
  EXPECT_EQ(document.GetWatermark().GetText(), L"CONFIDENTIAL") << "the first suggestion";
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

TEST_F(DocumentDialogsTest, AWebLinkAddedThroughTheDialogIsFollowedByTheOpener) {
  Select({source});
  EXPECT_TRUE(State(CommandIds::kInsertHyperlink).GetEnabled());
  // The ampersand and the $( ) would mean something to a shell. The opener has to receive them
  // unchanged, within a single argument.
  const std::wstring address = L"https://example.org/a?b=1&c=$(touch x)";
  std::wstring description;
  answers.Answer<CHyperLinkDlg>([&](CHyperLinkDlg& dialog) {
    description = EditOf(dialog, CHyperLinkDlg::kDescriptionEdit).GetValue().ToStdWstring();
    return AnswerWebLink(dialog, address);
  });
  Run(CommandIds::kInsertHyperlink);
  EXPECT_EQ(description, L"Hyperlink1");
  ASSERT_EQ(source->GetHyperLinkSheet().GetCount(), 1);
  const DGHyperLink& link = *source->GetHyperLinkSheet().GetAt(0);
  EXPECT_EQ(link.Address, address);
  EXPECT_EQ(link.Name, "H1");
  EXPECT_EQ(Steps().GetUndoDepth(), 1);

  // The stub has to be in place before the link is followed, since it is what records the call.
  const StubOpener opener;
  view->DoHyperlink(source, 0, -1);
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{"https://example.org/a?b=1&c=$(touch x)"})
      << "the address reaches the opener as its one argument";

  // The selection must not hold the shape across the undo, and the ID is read beforehand, because
  // source is no longer the page's shape afterwards.
  Deselect();
  const unsigned long id = source->GetID();
  Steps().Undo(1);
  // Undo gives the shape back as another object of the same ID.
  EXPECT_EQ(first->GetObjectByID(id)->ObjToItem()->GetHyperLinkSheet().GetCount(), 0);
}

TEST_F(DocumentDialogsTest, LinksAddedAndDeletedInTheDialogReplaceTheShapesAsOneStep) {
  // These two are put on the sheet directly and file no step, so the depth of 1 checked later
  // belongs to the dialog alone.
  for (int i = 0; i < 2; ++i) source->GetHyperLinkSheet().AutoAddHyperLink()->Description = L"old";
  Select({source});
  std::vector<std::wstring> listed;
  answers.Answer<CHyperLinkDlg>([&listed](CHyperLinkDlg& dialog) {
    // The numbering goes on from the links already there: with two old ones, the three new ones
    // become Hyperlink3, Hyperlink4 and Hyperlink5.
    for (int i = 0; i < 3; ++i) Click<wxButton>(dialog, CHyperLinkDlg::kAddButton, wxEVT_BUTTON);
    for (const DGHyperLink& link : dialog.GetLinks()) listed.push_back(link.Description);
    // A file path does not stay when the link becomes a web address.
    Choose(dialog, CHyperLinkDlg::kTypeChoice, DGHyperLink::kFile - 1);
    hyperlink_script::Type(dialog, CHyperLinkDlg::kAddressEdit, L"/home/u/notes.txt");
    // The rows of the type list are the type constants less one.
    Choose(dialog, CHyperLinkDlg::kTypeChoice, DGHyperLink::kWeb - 1);
    EXPECT_EQ(EditOf(dialog, CHyperLinkDlg::kAddressEdit).GetValue(), "");
    auto& list = dynamic_cast<wxListBox&>(*dialog.FindWindow(CHyperLinkDlg::kLinkList));
    // Deleting the first row four times out of five leaves Hyperlink5, the link added last and the
    // one just made a web link. SetSelection sends no event, so the delete handler has to take the
    // row from the list itself.
    while (list.GetCount() > 1) {
      list.SetSelection(0);
      Click<wxButton>(dialog, CHyperLinkDlg::kDeleteButton, wxEVT_BUTTON);
    }
    EXPECT_EQ(list.GetSelection(), 0) << "the remaining link is current";
    // The answer returns without pressing OK, so the fields are stored into the current link by
    // hand.
    dialog.StoreCurrent();
    return static_cast<int>(wxID_OK);
  });
  Run(CommandIds::kInsertHyperlink);
  EXPECT_EQ(listed, (std::vector<std::wstring>{L"old", L"old", L"Hyperlink3", L"Hyperlink4", L"Hyperlink5"}));
  ASSERT_EQ(source->GetHyperLinkSheet().GetCount(), 1);
  EXPECT_EQ(source->GetHyperLinkSheet().GetAt(0)->Description, L"Hyperlink5");
  EXPECT_EQ(source->GetHyperLinkSheet().GetAt(0)->Type, DGHyperLink::kWeb);
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
  Deselect();
  const unsigned long id = source->GetID();
  Steps().Undo(1);
  // Three additions and four deletions are taken back together, which gives the two old links
  // again.
  EXPECT_EQ(first->GetObjectByID(id)->ObjToItem()->GetHyperLinkSheet().GetCount(), 2);
}

TEST_F(DocumentDialogsTest, ALinkToAShapeOnAnotherPageIsChosenFromTheListsAndShowsIt) {
  Select({source});
  answers.Answer<CHyperLinkDlg>([](CHyperLinkDlg& dialog) {
    EXPECT_EQ(ChoiceOf(dialog, CHyperLinkDlg::kTypeChoice).GetSelection(), 0) << "in this document";
    EXPECT_FALSE(EditOf(dialog, CHyperLinkDlg::kAddressEdit).IsEnabled());
    EXPECT_EQ(ChoiceOf(dialog, CHyperLinkDlg::kPageChoice).GetStringSelection(), "Page-1");
    // The page is chosen before the shape, because the shape list follows the page. Row 1 is the
    // target although it is the only box on Page-2, so row 0 stands for no shape of the page.
    Choose(dialog, CHyperLinkDlg::kPageChoice, 1);
    Choose(dialog, CHyperLinkDlg::kShapeChoice, 1);
    Choose(dialog, CHyperLinkDlg::kZoomChoice, 2);
    dialog.StoreCurrent();
    return static_cast<int>(wxID_OK);
  });
  Run(CommandIds::kInsertHyperlink);
  const std::wstring subAddress = L"Page-2?" + std::to_wstring(target->GetID());
  // No link was added by hand: on a shape without links the dialog starts with a new one.
  ASSERT_EQ(source->GetHyperLinkSheet().GetCount(), 1);
  // The sub-address is the page name, a question mark and the shape's ID, so a target with ID 7
  // gives "Page-2?7". The zoom goes into ExtraInfo as the text of the chosen row.
  EXPECT_EQ(source->GetHyperLinkSheet().GetAt(0)->SubAddress, subAddress);
  EXPECT_EQ(source->GetHyperLinkSheet().GetAt(0)->ExtraInfo, L"200%");

  // Opened again, the dialog shows the link's page and shape.
  answers.Answer<CHyperLinkDlg>([](CHyperLinkDlg& dialog) {
    EXPECT_EQ(ChoiceOf(dialog, CHyperLinkDlg::kPageChoice).GetStringSelection(), "Page-2");
    EXPECT_EQ(ChoiceOf(dialog, CHyperLinkDlg::kShapeChoice).GetSelection(), 1);
    EXPECT_EQ(ChoiceOf(dialog, CHyperLinkDlg::kZoomChoice).GetStringSelection(), "200%");
    // Cancelled, so the link followed below is still the one stored the first time.
    return static_cast<int>(wxID_CANCEL);
  });
  Run(CommandIds::kInsertHyperlink);

  view->DoHyperlink(source, 0, -1);
  EXPECT_EQ(document.GetActivePage(), second);
  // Following the link changes the page and selects the shape on it, not just the page.
  EXPECT_EQ(tool->GetActiveObj(), target);
}

TEST_F(DocumentDialogsTest, SelectByTypeSelectsTheCheckedKindsOnly) {
  auto* line = first->CreateObject("Line", true)->ObjToItem();
  first->GetActiveLayer()->AppendChild(line, true);
  answers.Answer<CSelectTypeDlg>([](CSelectTypeDlg& dialog) {
    // With connectors alone checked, the box on the same page must stay out, so the active object
    // is the line itself.
    Click<wxCheckBox>(dialog, CSelectTypeDlg::kConnectorsBox, wxEVT_CHECKBOX);
    return dialog.SelectChosenItems() ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_NONE);
  });
  Run(CommandIds::kSelectByType);
  EXPECT_EQ(tool->GetActiveObj(), line);

  answers.Answer<CSelectTypeDlg>([](CSelectTypeDlg& dialog) {
    EXPECT_FALSE(dialog.GetKinds().connectors) << "the boxes start clear";
    Click<wxCheckBox>(dialog, CSelectTypeDlg::kShapesBox, wxEVT_CHECKBOX);
    Click<wxCheckBox>(dialog, CSelectTypeDlg::kConnectorsBox, wxEVT_CHECKBOX);
    return dialog.SelectChosenItems() ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_NONE);
  });
  Run(CommandIds::kSelectByType);
  DGItem* selected = tool->GetActiveObj();
  // One selected item is the active object itself, while two are wrapped in a multiple selection,
  // which has to be unwrapped to be counted.
  ASSERT_TRUE(selected && selected->ObjToMultiSel());
  EXPECT_EQ(selected->ObjToMultiSel()->GetCount(), 2) << "the box and the line, not the other page's box";
}

}  // namespace
