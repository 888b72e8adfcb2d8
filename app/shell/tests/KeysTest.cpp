// The usual keys run the commands that exist, typed as the X server
// delivers them to the focused drawing view: the file commands, printing,
// help, turning the pages, zooming, selecting all, and the edit commands.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/eventfilter.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/uiaction.h>

#include <memory>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/PaneNames.h"
#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/ActionManager.h"

namespace {

// Sees the release of a key, the last of a typed combination (Ctrl, or the
// key itself when typed alone), wherever it goes: the keys before it have
// been handled by then.
class KeyRelease : public wxEventFilter {
 public:
  explicit KeyRelease(int key) : m_key(key) { wxEvtHandler::AddFilter(this); }
  ~KeyRelease() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == m_key) seen = true;
    return Event_Skip;
  }
  bool seen = false;

 private:
  int m_key;
};

// Takes the command of an id as the first to see it, so that a test sees
// which command a key gives without the command running (printing would
// open the print dialog).
class CommandCatcher : public wxEventFilter {
 public:
  explicit CommandCatcher(int id) : m_id(id) { wxEvtHandler::AddFilter(this); }
  ~CommandCatcher() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MENU || event.GetId() != m_id) return Event_Skip;
    ++seen;
    return Event_Processed;
  }
  int seen = 0;

 private:
  int m_id;
};

class KeysTest : public SharedStartFixture {
 protected:
  // The key with Ctrl (and the other modifiers) typed into the active
  // drawing view once it has the focus, and handled.
  static void Type(int key, int modifiers = wxMOD_CONTROL) {
    CEditorView& view = *ActiveView();
    view.SetFocus();
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&view] { return wxWindow::FindFocus() == &view; }));
    KeyRelease release((modifiers & wxMOD_CONTROL) ? WXK_CONTROL : key);
    ASSERT_TRUE(wxUIActionSimulator().Char(key, modifiers));
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&release] { return release.seen; }));
    QuilloGuiTest::PumpEvents();
  }
  static float Zoom() { return ActiveView()->GetActivePage()->GetUserZoomFactor(); }
};

// A shown package of coloured boxes whose view has a tool to select with.
class EditKeysTest : public KeysTest {
 protected:
  ~EditKeysTest() override {
    for (CEditorView* view : views) view->GetToolSet()->SetCurrentTool(nullptr);
  }
  // The active view selects with a tool of the test's.
  DGTool& Tool() {
    CEditorView* view = ActiveView();
    tools.push_back(std::make_unique<DGTool>(view->GetToolSet()));
    view->GetToolSet()->SetCurrentTool(tools.back().get());
    views.push_back(view);
    return *tools.back();
  }
  static DGItem* FirstItem(const DGPage& page) { return page.GetActiveLayer()->GetFirstChild()->ObjToItem(); }

  std::vector<std::unique_ptr<DGTool>> tools;
  std::vector<CEditorView*> views;
};

TEST_F(KeysTest, FileKeysRunTheFileCommands) {
  ASSERT_TRUE(Start({WritePackage("drawing.dgdx").wstring()}));
  Type('n');
  EXPECT_EQ(DocumentWindows(), 2u) << "Ctrl+N";
  Type('w');
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return DocumentWindows() == 1; })) << "Ctrl+W";

  Type('o');
  EXPECT_EQ(answers.proposedNames.size(), 1u) << "Ctrl+O asks which file";
  CEditorDoc& document = *ActiveDocument();
  document.Modify(true);
  Type('s');
  EXPECT_FALSE(document.IsModified()) << "Ctrl+S";
  EXPECT_EQ(answers.proposedNames.size(), 1u) << "a document's own file is saved without asking";
  Type('s', wxMOD_CONTROL | wxMOD_SHIFT);
  // Save As is export as, which proposes the name for any kind of file.
  EXPECT_EQ(answers.proposedNames, (std::vector<wxString>{"", "drawing"})) << "Ctrl+Shift+S";
}

// Once the last drawing has closed no window of its holds the keyboard;
// the main window's keys still work.
TEST_F(KeysTest, CtrlOOpensAFileWithNoDocumentOpen) {
  ASSERT_TRUE(Start({WritePackage("drawing.dgdx").wstring()}));
  RunCommand(CommandIds::kFileClose);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return DocumentWindows() == 0; }));
  QuilloGuiTest::PumpEvents();
  ASSERT_NE(wxWindow::FindFocus(), nullptr) << "a window of the main frame holds the keyboard";
  KeyRelease release(WXK_CONTROL);
  ASSERT_TRUE(wxUIActionSimulator().Char('o', wxMOD_CONTROL));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&release] { return release.seen; }));
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(answers.proposedNames.size(), 1u) << "Ctrl+O asks which file";
}

TEST_F(KeysTest, CtrlPageUpAndDownTurnThePages) {
  ASSERT_TRUE(Start({WritePackage("pages.dgdx", {L"A", L"B", L"C"}).wstring()}));
  std::vector<int> seen;
  for (const int key : {WXK_PAGEDOWN, WXK_PAGEDOWN, WXK_PAGEDOWN, WXK_PAGEUP, WXK_PAGEUP, WXK_PAGEUP}) {
    Type(key);
    seen.push_back(ActiveDocument()->GetActivePageIndex());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 1, 0, 0}));
}

TEST_F(KeysTest, CtrlPlusMinusAndZeroZoomByTheSliderSteps) {
  const struct {
    int key;
    float zoom;
  } steps[] = {{'+', 1.3f}, {'=', 1.6f}, {'-', 1.3f}, {'0', 1}, {'-', 0.9f}, {'+', 1}};
  ASSERT_TRUE(Start());
  for (const auto& step : steps) {
    Type(step.key);
    EXPECT_FLOAT_EQ(Zoom(), step.zoom) << step.key;
  }
  ActiveView()->OnZoomSlider(20);
  Type('+');
  EXPECT_FLOAT_EQ(Zoom(), 4) << "no further than 400 %";
}

TEST_F(KeysTest, ShiftedPlusZoomsInAsOnTheKeyboardsThatTypeItSo) {
  ASSERT_TRUE(Start());
  Type('=', wxMOD_CONTROL | wxMOD_SHIFT);
  EXPECT_FLOAT_EQ(Zoom(), 1.3f) << "Ctrl+Shift+=";
  Type('+', wxMOD_CONTROL | wxMOD_SHIFT);
  EXPECT_FLOAT_EQ(Zoom(), 1.6f) << "Ctrl+Shift++";
}

TEST_F(KeysTest, HelpPrintAndSelectAllKeys) {
  ASSERT_TRUE(Start({frame_test::WritePackage(folder, 1)}));
  Type(WXK_F1, wxMOD_NONE);
  EXPECT_TRUE(CMainFrame::Get()->IsPaneShown(PaneNames::kHelp)) << "F1 shows the help";
  {
    const CommandCatcher print(CommandIds::kFilePrint);
    Type('p');
    EXPECT_EQ(print.seen, 1) << "Ctrl+P prints";
  }
  Type('a');
  const DGLayer& layer = *ActiveView()->GetActivePage()->GetActiveLayer();
  DGMulSel* all = ActiveView()->GetActiveObj() ? ActiveView()->GetActiveObj()->ObjToMultiSel() : nullptr;
  ASSERT_NE(all, nullptr) << "Ctrl+A selects every shape";
  EXPECT_EQ(all->GetObjectList().size(), static_cast<size_t>(layer.GetChildrenCount()));
}

TEST_F(KeysTest, TheKeypadZoomsAsWell) {
  const struct {
    int key;
    float zoom;
  } steps[] = {{WXK_NUMPAD_ADD, 1.3f}, {WXK_NUMPAD_SUBTRACT, 1}, {WXK_NUMPAD_SUBTRACT, 0.9f}, {WXK_NUMPAD0, 1}};
  ASSERT_TRUE(Start());
  // The keypad's digits need Num Lock, which the server starts without.
  wxUIActionSimulator().Char(WXK_NUMLOCK, 0);
  for (const auto& step : steps) {
    Type(step.key);
    EXPECT_FLOAT_EQ(Zoom(), step.zoom) << step.key;
  }
  wxUIActionSimulator().Char(WXK_NUMLOCK, 0);
}

}  // namespace

namespace {

TEST_F(EditKeysTest, CutPasteDeleteAndThreeUndosShowTheOriginalPage) {
  const std::wstring path = frame_test::WritePackage(folder, 1);
  ASSERT_TRUE(Start({path}));
  CEditorView& view = *ActiveView();
  const DGPage& page = *view.GetActivePage();
  const unsigned id = FirstItem(page)->GetID();
  Tool().SelectObject(FirstItem(page));

  Type('x');
  EXPECT_EQ(page.GetObjectByID(id), nullptr) << "Ctrl+X";
  Type('v');
  const DGItem* pasted = view.GetActiveObj();
  ASSERT_NE(pasted, nullptr) << "Ctrl+V selects the pasted shape";
  const unsigned pastedId = pasted->GetID();
  Type(WXK_DELETE, wxMOD_NONE);
  EXPECT_EQ(page.GetObjectByID(pastedId), nullptr) << "Delete";
  for (int i = 0; i < 3; ++i) Type('z');
  EXPECT_NE(page.GetObjectByID(id), nullptr);
  EXPECT_EQ(page.GetObjectByID(pastedId), nullptr);

  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
  EXPECT_TRUE(frame_test::SamePixels(QuilloGuiTest::CaptureWindow(view), *frame_test::DrawnHeadless(path, view), 2));
  Type('y');
  EXPECT_EQ(page.GetObjectByID(id), nullptr) << "Ctrl+Y cuts again";
}

TEST_F(EditKeysTest, ShapesCopiedInOneDocumentPasteInAnother) {
  ASSERT_TRUE(Start({frame_test::WritePackage(folder, 1)}));
  const DGItem& copied = *FirstItem(*ActiveView()->GetActivePage());
  Tool().SelectObject(FirstItem(*ActiveView()->GetActivePage()));
  Type('c');
  Type('n');
  ASSERT_EQ(DocumentWindows(), 2u);
  Tool();
  Type('v');
  const DGItem* pasted = ActiveView()->GetActiveObj();
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->GetPage(), ActiveView()->GetActivePage());
  // Another page keeps the copied place.
  EXPECT_FLOAT_EQ(pasted->GetTopLeftPt().X, copied.GetTopLeftPt().X);
  EXPECT_FLOAT_EQ(pasted->GetTopLeftPt().Y, copied.GetTopLeftPt().Y);
  EXPECT_FLOAT_EQ(pasted->GetWidth(), copied.GetWidth());
}

TEST_F(EditKeysTest, TheUndoListUndoesItsCountOfStepsAsOneCommand) {
  ASSERT_TRUE(Start({frame_test::WritePackage(folder, 1)}));
  const auto enabled = [](int id) {
    wxUpdateUIEvent state(id);
    CMainFrame::Get()->ProcessWindowEvent(state);
    return state.GetEnabled();
  };
  EXPECT_FALSE(enabled(CommandIds::kEditUndo));
  Tool().SelectObject(FirstItem(*ActiveView()->GetActivePage()));
  for (int i = 0; i < 6; ++i) RunCommand(CommandIds::kEditDuplicate);
  EXPECT_TRUE(enabled(CommandIds::kEditUndo));
  EXPECT_FALSE(enabled(CommandIds::kEditRedo));
  CMainFrame::Get()->Undo(5);
  const ActionManager& steps = ActiveDocument()->GetActionManager();
  EXPECT_EQ(steps.GetUndoDepth(), 1);
  EXPECT_EQ(steps.GetRedoDepth(), 5);
  EXPECT_TRUE(enabled(CommandIds::kEditRedo));
}

TEST_F(EditKeysTest, TheEditPanelsButtonsRunTheCommands) {
  ASSERT_TRUE(Start({frame_test::WritePackage(folder, 1)}));
  Tool().SelectObject(FirstItem(*ActiveView()->GetActivePage()));
  const ActionManager& steps = ActiveDocument()->GetActionManager();
  const auto click = [](int id) {
    wxRibbonButtonBar* bar = BarWithButton(*CMainFrame::Get()->GetRibbonBar(), id);
    ASSERT_NE(bar, nullptr) << id;
    wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar);
    event.SetEventObject(bar);
    bar->ProcessWindowEvent(event);
  };
  click(CommandIds::kEditDuplicate);
  EXPECT_EQ(steps.GetUndoDepth(), 1);
  click(CommandIds::kEditUndo);
  EXPECT_EQ(steps.GetRedoDepth(), 1);
  click(CommandIds::kEditRedo);
  EXPECT_EQ(steps.GetUndoDepth(), 1);
  for (const int id : {CommandIds::kEditCut, CommandIds::kEditCopy, CommandIds::kEditPaste, CommandIds::kEditDelete})
    EXPECT_NE(BarWithButton(*CMainFrame::Get()->GetRibbonBar(), id), nullptr) << id;
}

}  // namespace
