// The page set-up sheet in the running program: a user chooses A4 and
// landscape and presses OK; the view then shows the changed page as a view
// without a window draws it from the saved file, and one undo gives back
// the document as it was saved before. A page applied and the sheet then
// cancelled is one step all the same. The print set-up's orientation
// changes only on OK.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/pagesetup/CPageSetupDlg.h"
#include "app/view/pagesetup/CPageSize.h"
#include "app/view/pagesetup/CPrintSetup.h"
#include "app/view/pagesetup/CRulerGridPage.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/undo/ActionManager.h"

namespace {

using frame_test::SamePixels;

constexpr int kPageSetupTolerance = 2;

// Works the paper page as a user would: the paper chosen in the list and
// an orientation radio clicked, or a custom width typed, then OK. A message
// box the sheet shows is read and closed.
class PaperPageUser : public QuilloGuiTest::ScriptedDialogs {
 public:
  PaperPageUser() {
    AnswerMessages();
    Answer<CPageSetupDlg>([this](CPageSetupDlg& sheet) { return Work(sheet); });
  }
  int paper = kPaperA4;
  int orientation = CPageSize::kLandscape;
  std::wstring customWidth;
  bool confirmed = false;

 private:
  int Work(CPageSetupDlg& sheet) {
    if (customWidth.empty()) {
      auto* list = static_cast<wxChoice*>(sheet.FindWindow(CPageSize::kPaperList));
      list->SetSelection(paper);
      Send(sheet, wxEVT_CHOICE, CPageSize::kPaperList, paper);
      static_cast<wxRadioButton*>(sheet.FindWindow(orientation))->SetValue(true);
      Send(sheet, wxEVT_RADIOBUTTON, orientation, 1);
    } else {
      static_cast<wxRadioButton*>(sheet.FindWindow(CPageSize::kCustomSize))->SetValue(true);
      Send(sheet, wxEVT_RADIOBUTTON, CPageSize::kCustomSize, 1);
      static_cast<wxTextCtrl*>(sheet.FindWindow(CPageSize::kWidthEdit))->SetValue(customWidth);
    }
    confirmed = sheet.Confirm();
    return confirmed ? wxID_OK : wxID_CANCEL;
  }
  static void Send(wxDialog& sheet, wxEventType type, int id, int value) {
    wxCommandEvent event(type, id);
    event.SetEventObject(sheet.FindWindow(id));
    event.SetInt(value);
    sheet.FindWindow(id)->ProcessWindowEvent(event);
  }
};

// The document as its single XML file holds it (a package would add the
// times its entries were written).
std::string SavedBytes(frame_test::ShownPackage& shown, const char* name) {
  const std::filesystem::path path = shown.folder.Path() / name;
  EXPECT_TRUE(shown.document.SaveTo(path.wstring(), true));
  return TestFolder::Read(path);
}

TEST(PageSetupGuiTest, A4LandscapeShowsAsSavedAndOneUndoRestoresTheDocument) {
  frame_test::ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  // The page starts as an upright Letter sheet.
  DGPage* page = shown.view->GetActivePage();
  page->SetPreDefinedPaper(0);
  page->SetPageUnit(DGUnit_IN, true);
  page->SetPortrait(true);
  page->UpdateSpacings();
  shown.document.GetPrintInfo().m_portrait = true;
  shown.view->CenterView();
  shown.Settle();
  ASSERT_LT(page->GetWidth(), page->GetHeight());
  const std::string before = SavedBytes(shown, "before.dgx");

  PaperPageUser user;
  wxCommandEvent command(wxEVT_MENU, CommandIds::kPageSetup);
  shown.view->ProcessWindowEvent(command);
  ASSERT_EQ(user.Opened<CPageSetupDlg>(), 1);
  EXPECT_EQ(page->GetPreDefinedPaper(), kPaperA4);
  EXPECT_FLOAT_EQ(page->GetWidth(), 297 * 4);
  EXPECT_FLOAT_EQ(page->GetHeight(), 210 * 4);
  EXPECT_FALSE(shown.document.GetPrintInfo().m_portrait);
  EXPECT_EQ(shown.document.GetActionManager().GetUndoDepth(), 1) << "one step for the showing";

  shown.Settle();
  std::wstring changed = (shown.folder.Path() / "changed.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(shown.document, changed));
  shown.Settle();
  EXPECT_TRUE(SamePixels(QuilloGuiTest::CaptureWindow(*shown.view), *frame_test::DrawnHeadless(changed, *shown.view),
                         kPageSetupTolerance));

  wxCommandEvent undo(wxEVT_MENU, CommandIds::kEditUndo);
  shown.view->ProcessWindowEvent(undo);
  EXPECT_LT(page->GetWidth(), page->GetHeight());
  EXPECT_TRUE(SavedBytes(shown, "undone.dgx") == before) << "undo gives back the saved document";
}

// Portrait chosen for an A4 landscape page gives an upright A4 page, and
// the sheet shows it so when opened again.
TEST(PageSetupGuiTest, PortraitTurnsAnA4LandscapePageUpright) {
  frame_test::ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  DGPage* page = shown.view->GetActivePage();
  page->SetPreDefinedPaper(kPaperA4);
  page->SetPageUnit(DGUnit_MM, true);
  page->SetPortrait(false);
  shown.Settle();
  PaperPageUser user;
  user.orientation = CPageSize::kPortrait;
  wxCommandEvent command(wxEVT_MENU, CommandIds::kPageSetup);
  shown.view->ProcessWindowEvent(command);
  ASSERT_EQ(user.Opened<CPageSetupDlg>(), 1);
  EXPECT_EQ(page->GetPreDefinedPaper(), kPaperA4);
  EXPECT_FLOAT_EQ(page->GetWidth(), 210 * 4);
  EXPECT_FLOAT_EQ(page->GetHeight(), 297 * 4);
}

// A custom width beyond the largest side is refused with the bounds named,
// and the page keeps its size.
TEST(PageSetupGuiTest, AWidthBeyondTheBoundsIsRefusedWithAMessage) {
  // The message names the bounds in the program's own words.
  struct EnglishTexts {
    EnglishTexts() { CLanguageLibrary::SetResourceSource(&texts); }
    ~EnglishTexts() { CLanguageLibrary::SetResourceSource(nullptr); }
    CLanguageLibrary texts;
  } english;
  ASSERT_TRUE(english.texts.Load(CLanguageLibrary::PathOf(L"en")));
  frame_test::ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  DGPage* page = shown.view->GetActivePage();
  const float width = page->GetWidth();
  PaperPageUser user;
  user.customWidth = L"99999999999";
  wxCommandEvent command(wxEVT_MENU, CommandIds::kPageSetup);
  shown.view->ProcessWindowEvent(command);
  ASSERT_EQ(user.Opened<CPageSetupDlg>(), 1);
  EXPECT_FALSE(user.confirmed) << "the sheet stays open";
  ASSERT_EQ(user.messages.size(), 1u);
  EXPECT_NE(user.messages[0].find(L"20000"), std::wstring::npos) << wxString(user.messages[0]).utf8_string();
  EXPECT_FLOAT_EQ(page->GetWidth(), width);
}

// Applies the ruler and grid page with a new subdivision count, then
// cancels the sheet.
class ApplyThenCancelUser : public QuilloGuiTest::ScriptedDialogs {
 public:
  ApplyThenCancelUser() {
    Answer<CPageSetupDlg>([](CPageSetupDlg& sheet) {
      static_cast<wxTextCtrl*>(sheet.FindWindow(CRulerGridPage::kSubdivisionEdit))->SetValue("7");
      sheet.ApplyActivePage();
      return wxID_CANCEL;
    });
  }
};

TEST(PageSetupGuiTest, ApplyThenCancelIsStillOneStep) {
  frame_test::ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  DGPage* page = shown.view->GetActivePage();
  const int subdivisions = page->GetGridSubdivisions();
  ApplyThenCancelUser user;
  wxCommandEvent command(wxEVT_MENU, CommandIds::kRulerAndGrid);
  shown.view->ProcessWindowEvent(command);
  EXPECT_EQ(page->GetGridSubdivisions(), 7);
  ActionManager& actions = shown.document.GetActionManager();
  ASSERT_EQ(actions.GetUndoDepth(), 1);
  wxCommandEvent undo(wxEVT_MENU, CommandIds::kEditUndo);
  shown.view->ProcessWindowEvent(undo);
  EXPECT_EQ(page->GetGridSubdivisions(), subdivisions);
}

// Works the print set-up: landscape clicked, then OK or Cancel.
class PrintSetupUser : public QuilloGuiTest::ScriptedDialogs {
 public:
  PrintSetupUser() {
    Answer<CPrintSetup>([this](CPrintSetup& printSetup) {
      auto* landscape = static_cast<wxRadioButton*>(printSetup.FindWindow(CPrintSetup::kLandscape));
      landscape->SetValue(true);
      wxCommandEvent clicked(wxEVT_RADIOBUTTON, CPrintSetup::kLandscape);
      clicked.SetEventObject(landscape);
      landscape->ProcessWindowEvent(clicked);
      if (answer == wxID_OK) printSetup.Confirm();
      return answer;
    });
  }
  int answer = wxID_CANCEL;
};

TEST(PageSetupGuiTest, PrintSetUpCancelLeavesTheOrientationAndOkStoresIt) {
  frame_test::ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  PrintInfo& info = shown.document.GetPrintInfo();
  info.m_portrait = true;
  info.m_autoFitPage = false;
  PrintSetupUser user;
  wxCommandEvent command(wxEVT_MENU, CommandIds::kFilePrintSetup);
  shown.view->ProcessWindowEvent(command);
  ASSERT_EQ(user.Opened<CPrintSetup>(), 1);
  EXPECT_TRUE(info.m_portrait) << "Cancel leaves the orientation";
  user.answer = wxID_OK;
  shown.view->ProcessWindowEvent(command);
  ASSERT_EQ(user.Opened<CPrintSetup>(), 2);
  EXPECT_FALSE(info.m_portrait) << "OK stores it";
}

}  // namespace
