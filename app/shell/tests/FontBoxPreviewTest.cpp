// The ribbon's font face and size boxes in the running program: with the
// real pointer over an entry of a box's open list, the selected shape's
// text is drawn in that face or size without touching the document, and
// the pointer leaving the list ends the preview and gives the text its
// own size back.
#include <gtest/gtest.h>

#include <wx/odcombo.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include <memory>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryTextFormats.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

// The items whose texts a text preview draws.
constexpr unsigned kFontPreviewMark = 0x80;
constexpr int kFontStatusField = 2;
constexpr int kFramedWidth = 1900;

class FontBoxPreviewTest : public SharedStartFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WritePackage("fonts.dgdx", {L"Plan"}).wstring()}));
    // The boxes stand on the ribbon while the font panel is not shrunk: the
    // panels before it in the collapse order shrink first, and the frame
    // has room for the others.
    CMainFrame& frame = *CMainFrame::Get();
    frame.SetSize(wxSize(kFramedWidth, 800));
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&frame] { return frame.GetSize().x == kFramedWidth; }));
    QuilloGuiTest::PumpEvents();
    DGPage& page = *ActiveView()->GetActivePage();
    shape = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    page.GetActiveLayer()->AppendChild(shape, true);
    shape->SetRectSize({200, 200}, {300, 270});
    text = shape->GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(L"Quillo");
    tools = ActiveView()->GetToolSet();
    tool = std::make_unique<DGTool>(tools);
    tools->SetActiveTool(tool.get());
    tool->SelectObject(shape);
    QuilloGuiTest::PumpEvents();
  }
  void TearDown() override {
    if (tools) tools->SetActiveTool(eToolSelect);
  }
  static wxOwnerDrawnComboBox& Box(int id) {
    auto* box = dynamic_cast<wxOwnerDrawnComboBox*>(FindRibbonElement(*CMainFrame::Get()->GetRibbonBar(), id));
    EXPECT_NE(box, nullptr) << id;
    return *box;
  }
  // Opens the box's list with a click on its arrow and moves the pointer
  // over the entry; the list it shows.
  static wxVListBox& HoverEntry(wxOwnerDrawnComboBox& box, int entry) {
    const wxRect shown = box.GetScreenRect();
    wxUIActionSimulator pointer;
    pointer.MouseMove(shown.GetRight() - 4, shown.y + shown.height / 2);
    pointer.MouseClick();
    EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&box] { return box.IsPopupShown(); }));
    auto& list = *static_cast<wxVListBox*>(box.GetPopupControl()->GetControl());
    list.ScrollToRow(static_cast<size_t>(entry));
    QuilloGuiTest::PumpEvents();
    const wxRect item = list.GetItemRect(static_cast<size_t>(entry));
    pointer.MouseMove(list.ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2)));
    // The list marks the entry under the pointer as it tells the frame.
    EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&list, entry] { return list.GetSelection() == entry; }));
    return list;
  }
  static void LeaveAndClose(wxOwnerDrawnComboBox& box, wxVListBox& list) {
    const wxRect shown = list.GetScreenRect();
    wxUIActionSimulator pointer;
    pointer.MouseMove(shown.GetRight() + 200, shown.GetBottom() + 100);
    QuilloGuiTest::PumpEvents();
    box.Dismiss();
    QuilloGuiTest::PumpEvents();
  }

  DGRect* shape = nullptr;
  DGText* text = nullptr;
  DGToolSet* tools = nullptr;
  std::unique_ptr<DGTool> tool;
};

TEST_F(FontBoxPreviewTest, TheSizeUnderThePointerIsPreviewedAndTheTextGetsItsOwnSizeBack) {
  wxOwnerDrawnComboBox& box = Box(CommandIds::kTextFontSize);
  ASSERT_TRUE(box.IsShownOnScreen());
  const std::string saved = SavedXml(*ActiveView()->GetActivePage());
  const int steps = ActiveDocument()->GetActionManager().GetUndoDepth();
  const Gdiplus::RectF own = text->GetOutline();

  // "36", well above the text's own size.
  wxVListBox& list = HoverEntry(box, 17);
  EXPECT_TRUE(shape->IsSelFlag(kFontPreviewMark));
  EXPECT_EQ(ActiveView()->GetPreviewTextFormat().m_font.lfHeight, 36);
  EXPECT_GT(text->GetOutline().Height, own.Height) << "the text is measured in the previewed size";

  LeaveAndClose(box, list);
  EXPECT_FALSE(shape->IsSelFlag(kFontPreviewMark));
  EXPECT_EQ(ActiveView()->GetPreFormat(), 0u);
  EXPECT_FLOAT_EQ(text->GetOutline().Height, own.Height) << "the preview's size goes with it";
  EXPECT_EQ(SavedXml(*ActiveView()->GetActivePage()), saved);
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), steps);
}

TEST_F(FontBoxPreviewTest, TheFaceUnderThePointerIsPreviewedAndNamedInTheStatusBar) {
  wxOwnerDrawnComboBox& box = Box(CommandIds::kTextFontFace);
  ASSERT_TRUE(box.IsShownOnScreen());
  ASSERT_GT(box.GetCount(), 1u);
  const std::string saved = SavedXml(*ActiveView()->GetActivePage());

  wxVListBox& list = HoverEntry(box, 1);
  EXPECT_TRUE(shape->IsSelFlag(kFontPreviewMark));
  EXPECT_EQ(ActiveView()->GetPreviewTextFormat().GetFaceName(), box.GetString(1).ToStdWstring());
  EXPECT_EQ(CMainFrame::Get()->GetMainStatusBar()->GetStatusText(kFontStatusField), "Font: " + box.GetString(1));

  LeaveAndClose(box, list);
  EXPECT_FALSE(shape->IsSelFlag(kFontPreviewMark));
  EXPECT_EQ(CMainFrame::Get()->GetMainStatusBar()->GetStatusText(kFontStatusField), wxString());
  EXPECT_EQ(SavedXml(*ActiveView()->GetActivePage()), saved);
}

TEST_F(FontBoxPreviewTest, NothingIsPreviewedWithoutASelection) {
  tool->SelectObject(nullptr);
  QuilloGuiTest::PumpEvents();
  wxOwnerDrawnComboBox& box = Box(CommandIds::kTextFontSize);
  wxVListBox& list = HoverEntry(box, 17);
  EXPECT_EQ(ActiveView()->GetPreFormat(), 0u);
  EXPECT_FALSE(shape->IsSelFlag(kFontPreviewMark));
  LeaveAndClose(box, list);
}

}  // namespace
