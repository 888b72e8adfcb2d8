// The ribbon's font face and size boxes in the running program follow the
// selection: a selected shape's text face and size, the next shape's as the
// selection moves, the document's default text without a selection. A size
// the list does not hold leaves the size box as it was.
#include <gtest/gtest.h>

#include <wx/odcombo.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/TextFormat.h"
#include "model/render/Theme.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

class RibbonFontBoxesTest : public SharedStartFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WritePackage("boxes.dgdx", {L"Plan"}).wstring()}));
    tools = ActiveView()->GetToolSet();
    tool = std::make_unique<DGTool>(tools);
    tools->SetActiveTool(tool.get());
  }
  void TearDown() override {
    if (tools) tools->SetActiveTool(eToolSelect);
  }
  // A rectangle at the left edge whose text has the face and size.
  static DGRect* AddShape(float left, const std::wstring& face, int points) {
    DGPage& page = *ActiveView()->GetActivePage();
    auto* shape = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    page.GetActiveLayer()->AppendChild(shape, true);
    shape->SetRectSize({left, 200}, {left + 100, 270});
    DGText* text = shape->GetTextSheet().GetAt(0);
    text->GetTextFormat().SetFaceName(face);
    text->GetTextFormat().m_font.lfHeight = points;
    text->CreateTextFromPlainText(L"Quillo");
    return shape;
  }
  static wxOwnerDrawnComboBox& Box(int id) {
    auto* box = dynamic_cast<wxOwnerDrawnComboBox*>(FindRibbonElement(*CMainFrame::Get()->GetRibbonBar(), id));
    EXPECT_NE(box, nullptr) << id;
    return *box;
  }
  // The view's face and size commands with nothing selected give the
  // document's default text, which the boxes show then.
  static void SetDefaultText(const wxString& face, int points) {
    wxCommandEvent faceCommand(wxEVT_MENU, CommandIds::kTextFontFace);
    faceCommand.SetString(face);
    ActiveView()->ProcessWindowEvent(faceCommand);
    wxCommandEvent sizeCommand(wxEVT_MENU, CommandIds::kTextFontSize);
    sizeCommand.SetInt(points * 20);
    ActiveView()->ProcessWindowEvent(sizeCommand);
  }
  void Select(DGRect* shape) {
    tool->SelectObject(shape);
    QuilloGuiTest::PumpEvents();
  }

  DGToolSet* tools = nullptr;
  std::unique_ptr<DGTool> tool;
};

TEST_F(RibbonFontBoxesTest, TheBoxesShowTheSelectedTextAndTheDefaultWithoutSelection) {
  wxOwnerDrawnComboBox& faces = Box(CommandIds::kTextFontFace);
  wxOwnerDrawnComboBox& sizes = Box(CommandIds::kTextFontSize);
  const wxString defaultFace = "Nimbus Sans";
  const wxString defaultSize = "20";
  SetDefaultText(defaultFace, 20);
  EXPECT_EQ(ActiveDocument()->GetTheme().GetThemeText().GetBaseTextFormat().GetFaceName(), L"Nimbus Sans");
  EXPECT_EQ(faces.GetValue(), defaultFace);
  EXPECT_EQ(sizes.GetValue(), defaultSize);

  DGRect* serif = AddShape(100, L"DejaVu Serif", 14);
  DGRect* mono = AddShape(300, L"liberation mono", 36);
  struct Case {
    DGRect* selected;
    wxString face;
    wxString size;
  };
  for (const Case& shown : {Case{serif, "DejaVu Serif", "14"}, Case{mono, "Liberation Mono", "36"},
                            Case{nullptr, defaultFace, defaultSize}, Case{serif, "DejaVu Serif", "14"}}) {
    Select(shown.selected);
    EXPECT_TRUE(faces.GetValue().IsSameAs(shown.face, false)) << faces.GetValue() << " for " << shown.face;
    EXPECT_EQ(sizes.GetValue(), shown.size) << shown.face;
  }
}

// 13 points and an unknown face have no entries: the boxes keep the last
// shape's, and the commands still work from the selection's own format.
TEST_F(RibbonFontBoxesTest, ValuesTheListsLackLeaveTheBoxesAsTheyAre) {
  DGRect* serif = AddShape(100, L"DejaVu Serif", 14);
  DGRect* odd = AddShape(300, L"No Such Face Quillo", 13);
  Select(serif);
  Select(odd);
  EXPECT_EQ(Box(CommandIds::kTextFontFace).GetValue(), "DejaVu Serif");
  EXPECT_EQ(Box(CommandIds::kTextFontSize).GetValue(), "14");
  EXPECT_EQ(ActiveView()->GetPreviewTextFormat().m_font.lfHeight, 13) << "the selection's format is loaded";
}

// While a text is edited the boxes show the format at the caret: a range
// set in another size shows that size, and the End key moving the caret
// onto the text's own size shows that one.
TEST_F(RibbonFontBoxesTest, WhileEditingTheBoxesFollowTheEditorsSelection) {
  DGText& text = *AddShape(100, L"DejaVu Serif", 14)->GetTextSheet().GetAt(0);
  tool->SelectText(&text);
  text.StartEdit(true);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return !DGText::IsEditorPlacementPending(); }));
  DGText::RichEdit().SetSel(0, 3);
  wxCommandEvent sizeCommand(wxEVT_MENU, CommandIds::kTextFontSize);
  sizeCommand.SetInt(24 * 20);
  ActiveView()->ProcessWindowEvent(sizeCommand);
  wxOwnerDrawnComboBox& sizes = Box(CommandIds::kTextFontSize);
  EXPECT_EQ(sizes.GetValue(), "24");

  CEditorView& view = *ActiveView();
  view.SetFocus();
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&view] { return wxWindow::FindFocus() == &view; }));
  ASSERT_TRUE(wxUIActionSimulator().Char(WXK_END));
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&sizes] { return sizes.GetValue() == "14"; })) << sizes.GetValue();
  EXPECT_EQ(Box(CommandIds::kTextFontFace).GetValue(), "DejaVu Serif");
}

}  // namespace
