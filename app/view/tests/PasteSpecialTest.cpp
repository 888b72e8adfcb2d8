// Paste special on a document shown in a frame: the dialog lists the
// clipboard's formats with the drawing's own data first, and the one
// chosen is pasted as one undo step even where the plain paste would take
// another.
#include <gtest/gtest.h>

#include <wx/listbox.h>

#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CEditorView.h"
#include "app/view/CPasteSpecialDlg.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/undo/ActionManager.h"

namespace {

// Notes the entries of the paste special dialog and picks the one of the
// text asked for, or cancels without one.
class PasteSpecialAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  PasteSpecialAnswer() {
    Answer<CPasteSpecialDlg>([this](CPasteSpecialDlg& dialog) {
      auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(CPasteSpecialDlg::kFormatList));
      for (const wxString& name : list->GetStrings()) offered.push_back(name.ToStdWstring());
      const int chosen = list->FindString(choice, true);
      if (chosen == wxNOT_FOUND) return wxID_CANCEL;
      list->SetSelection(chosen);
      return wxID_OK;
    });
  }
  wxString choice;
  std::vector<std::wstring> offered;
};

class PasteSpecialTest : public ShownViewFixture {
 protected:
  PasteSpecialTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {200, 180});
    Show("paste special");
    tool->SetActive();
    tool->SelectObject(box);
    Run(CommandIds::kEditCopy);
  }
  ~PasteSpecialTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  // The items of the active layer after the box.
  std::vector<DGItem*> Pasted() const {
    std::vector<DGItem*> items;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && item->GetID() != boxID) items.push_back(item);
    return items;
  }

  CLanguageLibrary language;
  PasteSpecialAnswer answer;
  DGPage* page = nullptr;
  DGRect* box = nullptr;
  unsigned long boxID = 0;
};

TEST_F(PasteSpecialTest, TheChosenBitmapIsPastedAsAPictureThoughTheDrawingsDataIsThere) {
  boxID = box->GetID();
  EXPECT_TRUE(State(CommandIds::kEditPasteSpecial).GetEnabled());
  answer.choice = "Bitmap";
  Run(CommandIds::kEditPasteSpecial);
  EXPECT_EQ(answer.offered, (std::vector<std::wstring>{L"Quillo Drawing Data", L"Picture (Enhanced Metafile)",
                                                       L"Device Independent Bitmap", L"Bitmap"}))
      << "a copy of shapes holds no text";
  const std::vector<DGItem*> pasted = Pasted();
  ASSERT_EQ(pasted.size(), 1u);
  EXPECT_NE(pasted[0]->ObjToImage(), nullptr);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 1);
}

TEST_F(PasteSpecialTest, TheDrawingsDataIsPastedAsShapesAndCancelPastesNothing) {
  boxID = box->GetID();
  Run(CommandIds::kEditPasteSpecial);
  EXPECT_TRUE(Pasted().empty()) << "cancelled";
  answer.choice = "Quillo Drawing Data";
  Run(CommandIds::kEditPasteSpecial);
  const std::vector<DGItem*> pasted = Pasted();
  ASSERT_EQ(pasted.size(), 1u);
  EXPECT_EQ(pasted[0]->GetElementName(), box->GetElementName());
}

}  // namespace
