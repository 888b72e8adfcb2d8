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
#include <wx/modalhook.h>
#include <wx/radiobut.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CWatermarkDlg.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/DGWatermark.h"
#include "model/tools/DGOpeAssist.h"
#include "model/undo/ActionManager.h"

namespace {

// Answers each dialog through the test's function for it; others cancel.
class DialogAnswers : public wxModalDialogHook {
 public:
  DialogAnswers() { Register(); }
  ~DialogAnswers() override { Unregister(); }
  std::function<int(CWatermarkDlg&)> watermark;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* asked = dynamic_cast<CWatermarkDlg*>(dialog)) return watermark ? watermark(*asked) : wxID_CANCEL;
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// The control's event as the toolkit sends it after a click.
template <typename Control>
void Click(wxDialog& dialog, int id, wxEventType type) {
  auto& control = dynamic_cast<Control&>(*dialog.FindWindow(id));
  ASSERT_TRUE(control.IsEnabled()) << id;
  if constexpr (std::is_same_v<Control, wxRadioButton> || std::is_same_v<Control, wxCheckBox>) control.SetValue(true);
  wxCommandEvent click(type, id);
  click.SetInt(1);
  click.SetEventObject(&control);
  control.ProcessWindowEvent(click);
}

DGRect* AddBox(DGPage* page, Gdiplus::PointF topLeft) {
  auto* box = new DGRect;
  page->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize(topLeft, {topLeft.X + 40, topLeft.Y + 30});
  return box;
}

class DocumentDialogsTest : public ShownViewFixture {
 protected:
  DocumentDialogsTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    first = document.AppendPage(L"Page-1");
    second = document.AppendPage(L"Page-2");
    source = AddBox(first, {20, 20});
    target = AddBox(second, {60, 60});
    document.SetActivePage(first);
    Show("document dialogs");
  }
  ~DocumentDialogsTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
    CLanguageLibrary::SetResourceSource(nullptr);
  }
  ActionManager& Steps() { return document.GetActionManager(); }

  CLanguageLibrary language;
  DialogAnswers answers;
  DGPage* first = nullptr;
  DGPage* second = nullptr;
  DGRect* source = nullptr;
  DGRect* target = nullptr;
};

TEST_F(DocumentDialogsTest, AWatermarkTextIsDrawnOnThePageAndUndoneAsOneStep) {
  const std::vector<unsigned> plain = Drawn();
  bool openedPlain = false;
  answers.watermark = [&openedPlain](CWatermarkDlg& dialog) {
    openedPlain = dynamic_cast<wxRadioButton&>(*dialog.FindWindow(CWatermarkDlg::kNoneRadio)).GetValue() &&
                  !dialog.FindWindow(CWatermarkDlg::kTextBox)->IsEnabled() && !dialog.IsChanged() &&
                  dynamic_cast<wxComboBox&>(*dialog.FindWindow(CWatermarkDlg::kSizeBox)).GetValue() == "Auto";
    Click<wxRadioButton>(dialog, CWatermarkDlg::kTextRadio, wxEVT_RADIOBUTTON);
    dynamic_cast<wxComboBox&>(*dialog.FindWindow(CWatermarkDlg::kTextBox)).SetValue("SECRET");
    Click<wxRadioButton>(dialog, CWatermarkDlg::kDiagonalRadio, wxEVT_RADIOBUTTON);
    Click<wxButton>(dialog, CWatermarkDlg::kApplyButton, wxEVT_BUTTON);
    EXPECT_FALSE(dialog.FindWindow(CWatermarkDlg::kApplyButton)->IsEnabled()) << "applied";
    dialog.ApplyIfChanged();
    return static_cast<int>(wxID_OK);
  };
  Run(CommandIds::kWatermarkDialog);
  EXPECT_TRUE(openedPlain) << "a document without watermark opens with none chosen";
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
  answers.watermark = [](CWatermarkDlg& dialog) {
    Click<wxRadioButton>(dialog, CWatermarkDlg::kTextRadio, wxEVT_RADIOBUTTON);
    Click<wxButton>(dialog, CWatermarkDlg::kApplyButton, wxEVT_BUTTON);
    Click<wxRadioButton>(dialog, CWatermarkDlg::kNoneRadio, wxEVT_RADIOBUTTON);
    EXPECT_TRUE(dialog.IsChanged());
    return static_cast<int>(wxID_CANCEL);
  };
  Run(CommandIds::kWatermarkDialog);
  EXPECT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(document.GetWatermark().GetText(), L"CONFIDENTIAL") << "the first suggestion";
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

}  // namespace
