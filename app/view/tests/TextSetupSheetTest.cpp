// The text format sheet opened by the paragraph options command on a shape
// of a shown document: it opens on the Text Block page, one changed option
// and OK change the drawn text as one undo step, and the undo gives back
// the saved page and its pixels. Cancel and a sheet closed without a
// change file nothing.
#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/format/CTextBlock.h"
#include "app/format/CTextFont.h"
#include "app/format/CTextSetup.h"
#include "app/shell/CommandIds.h"
#include "app/view/events/ThemePartDefinedEvent.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

class TextSetupSheetTest : public ShownViewFixture {
 protected:
  TextSetupSheetTest() {
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    const Gdiplus::PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    box->SetRectSize({centre.X - 80, centre.Y - 60}, {centre.X + 80, centre.Y + 60});
    DGText* text = box->GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(L"Sheet");
    text->EvaluateFormula();
    Show("text format sheet");
    Select({box});
  }
  const TextFormat& Format() { return box->GetTextSheet().GetAt(0)->GetTextFormat(); }
  // A list's row chosen as the user chooses it.
  static void Choose(wxChoice& list, int row) {
    list.SetSelection(row);
    wxCommandEvent chosen(wxEVT_CHOICE, list.GetId());
    chosen.SetEventObject(&list);
    chosen.SetInt(row);
    list.ProcessWindowEvent(chosen);
  }
  static void Press(CTextSetup& sheet, int id) {
    wxCommandEvent pressed(wxEVT_BUTTON, id);
    pressed.SetEventObject(sheet.FindWindow(id));
    sheet.ProcessWindowEvent(pressed);
  }

  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

TEST_F(TextSetupSheetTest, AnOptionChangedThenOkRedrawsTheTextAsOneStep) {
  const std::string saved = SavedXml(*page);
  const std::vector<unsigned> before = Drawn();
  int shownPage = -1;
  WizardScript<CTextSetup> script([&](CTextSetup& sheet) {
    shownPage = sheet.GetBookCtrl()->GetSelection();
    Choose(*sheet.GetTextBlockPage()->GetList(CTextBlock::kVAlignList), 0);
    Press(sheet, wxID_OK);
  });
  Run(CommandIds::kParagraphOptions);
  ASSERT_TRUE(script.ran);
  EXPECT_EQ(shownPage, CTextSetup::kTextBlockPage);
  EXPECT_EQ(Format().m_vAlign, 3);
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  EXPECT_NE(Drawn(), before) << "the text moved to the top";
  Deselect();
  document.GetActionManager().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
  EXPECT_EQ(Drawn(), before);
}

TEST_F(TextSetupSheetTest, CancelAndAnUnchangedOkFileNothing) {
  const std::string saved = SavedXml(*page);
  for (const int button : {wxID_CANCEL, wxID_OK}) {
    WizardScript<CTextSetup> script([&](CTextSetup& sheet) {
      if (button == wxID_CANCEL) {
        sheet.GetTextBlockPage()->GetEdit(CTextBlock::kSpaceBeforeEdit)->SetValue("3");
        sheet.EndModal(wxID_CANCEL);
        return;
      }
      Press(sheet, wxID_OK);
    });
    Run(CommandIds::kParagraphOptions);
    ASSERT_TRUE(script.ran);
  }
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
  EXPECT_EQ(SavedXml(*page), saved);
}

// Apply keeps the sheet open; a later change and OK make a second step.
TEST_F(TextSetupSheetTest, ApplyFilesAStepAndKeepsTheSheetOpen) {
  bool openAfterApply = false;
  WizardScript<CTextSetup> script([&](CTextSetup& sheet) {
    sheet.GetTextBlockPage()->GetEdit(CTextBlock::kSpaceBeforeEdit)->SetValue("2.5");
    Press(sheet, wxID_APPLY);
    openAfterApply = sheet.IsModal();
    sheet.ShowPage(CTextSetup::kFontPage);
    Choose(*sheet.GetFontPage().GetStyleList(), 1);
    Press(sheet, wxID_OK);
  });
  Run(CommandIds::kParagraphOptions);
  ASSERT_TRUE(script.ran);
  EXPECT_TRUE(openAfterApply);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 2);
  EXPECT_EQ(Format().m_para.dySpaceBefore, 600);
  EXPECT_EQ(Format().m_font.lfWeight, 700);
}

// Defining a font set: the sheet opens on the document theme's fonts and
// OK tells the main window the set, named after the chosen face, without
// a step.
TEST_F(TextSetupSheetTest, ADefinedFontSetIsToldToTheMainWindow) {
  std::wstring told;
  frame->Bind(EVT_FONT_SET_DEFINED, [&told](FontSetDefinedEvent& event) { told = event.GetPart().GetName(); });
  WizardScript<CTextSetup> script([&](CTextSetup& sheet) {
    wxComboBox* faces = sheet.GetFontPage().GetFaceList();
    faces->SetValue("DejaVu Serif");
    wxCommandEvent chosen(wxEVT_COMBOBOX, faces->GetId());
    chosen.SetEventObject(faces);
    faces->ProcessWindowEvent(chosen);
    Press(sheet, wxID_OK);
  });
  Run(CommandIds::kDefineThemeFonts);
  ASSERT_TRUE(script.ran);
  EXPECT_EQ(told, L"DejaVu Serif");
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
}

}  // namespace
