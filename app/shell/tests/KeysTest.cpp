// The usual keys run the commands that exist, typed as the X server
// delivers them to the focused drawing view: the file commands, turning
// the pages, and zooming.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/eventfilter.h>
#include <wx/uiaction.h>

#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGPage.h"

namespace {

// Sees the release of Ctrl, the last of a typed combination, wherever it
// goes: the keys before it have been handled by then.
class ControlRelease : public wxEventFilter {
 public:
  ControlRelease() { wxEvtHandler::AddFilter(this); }
  ~ControlRelease() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_CONTROL)
      seen = true;
    return Event_Skip;
  }
  bool seen = false;
};

class KeysTest : public EditorAppFixture {
 protected:
  // The key with Ctrl (and the other modifiers) typed into the active
  // drawing view once it has the focus, and handled.
  static void Type(int key, int modifiers = wxMOD_CONTROL) {
    CEditorView& view = *ActiveView();
    view.SetFocus();
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&view] { return wxWindow::FindFocus() == &view; }));
    ControlRelease release;
    ASSERT_TRUE(wxUIActionSimulator().Char(key, modifiers));
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&release] { return release.seen; }));
    QuilloGuiTest::PumpEvents();
  }
  static float Zoom() { return ActiveView()->GetActivePage()->GetUserZoomFactor(); }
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
  EXPECT_EQ(answers.proposedNames, (std::vector<wxString>{"", "drawing.dgdx"})) << "Ctrl+Shift+S";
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
