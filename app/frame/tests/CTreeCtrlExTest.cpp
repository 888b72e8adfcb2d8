// Labels edited in place in the tree: F2 starts editing the selected item,
// once; the edit is kept to the limit, confirmed or cancelled; the parent
// hears of the start but not of the end.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "app/frame/CTreeCtrlEx.h"
#include "app/testing/EventPump.h"

namespace {

// A tree in a shown frame, where the frame counts the label events that reach it. Tree events
// travel up to the parent unless a handler keeps them, so the counts tell which ones the tree
// passes on.
class CTreeCtrlExTest : public ::testing::Test {
 protected:
  CTreeCtrlExTest() {
    m_frame = new wxFrame(nullptr, wxID_ANY, "tree", wxDefaultPosition, wxSize(300, 200));
    m_tree = new CTreeCtrlEx(m_frame, wxID_ANY, wxTR_HIDE_ROOT);
    const wxTreeItemId root = m_tree->AddRoot("root");
    m_item = m_tree->AppendItem(root, "Ground floor");
    m_frame->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [this](wxTreeEvent& event) {
      ++m_parentBegins;
      event.Skip();
    });
    m_frame->Bind(wxEVT_TREE_END_LABEL_EDIT, [this](wxTreeEvent& event) {
      ++m_parentEnds;
      event.Skip();
    });
    m_frame->Show();
    QuilloGuiTest::PumpEvents();
  }
  ~CTreeCtrlExTest() override { m_frame->Destroy(); }

  void PressF2() {
    wxKeyEvent f2(wxEVT_KEY_DOWN);
    f2.m_keyCode = WXK_F2;
    // The tree's own key event carries the F2 press, so no real keyboard or focus is needed.
    // Pending events are then pumped so that an editor has time to open before the test looks for
    // it.
    wxTreeEvent key(wxEVT_TREE_KEY_DOWN, m_tree);
    key.SetKeyEvent(f2);
    m_tree->ProcessWindowEvent(key);
    QuilloGuiTest::PumpEvents();
  }
  // What the tree is told when an edit ends with the label (cancelled for
  // none).
  void EndEdit(const wxString* label) {
    // The event is handed to the tree directly, without an editor having to close, so a test
    // decides exactly which label or cancellation the tree receives.
    wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, m_tree, m_item);
    if (label)
      end.SetLabel(*label);
    else
      end.SetEditCanceled(true);
    m_tree->ProcessWindowEvent(end);
  }

  wxFrame* m_frame = nullptr;
  CTreeCtrlEx* m_tree = nullptr;
  wxTreeItemId m_item;
  int m_parentBegins = 0;
  int m_parentEnds = 0;
};

TEST_F(CTreeCtrlExTest, F2EditsTheSelectedLabelOnce) {
  // Any selection the tree may have made by itself is cleared, so the first F2 has no item to
  // edit.
  m_tree->Unselect();
  PressF2();
  EXPECT_EQ(m_tree->GetEditControl(), nullptr) << "nothing selected";
  m_tree->SelectItem(m_item);
  PressF2();
  wxTextCtrl* editor = m_tree->GetEditControl();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(m_tree->IsEditing());
  EXPECT_EQ(m_parentBegins, 1) << "the parent hears of the start";
  PressF2();
  EXPECT_EQ(m_tree->GetEditControl(), editor) << "F2 while editing does nothing more";
  EXPECT_EQ(m_parentBegins, 1);
  // ChangeValue replaces the text without sending a text event; WriteText then tries to add one
  // more letter at the end.
  editor->ChangeValue(wxString(60, 'y'));
  editor->SetInsertionPointEnd();
  editor->WriteText("z");
  EXPECT_LE(editor->GetValue().length(), CTreeCtrlEx::kMaxLabelLength) << "the editor takes no more";
  // The second argument discards the edit, so the long text never reaches the item.
  m_tree->EndEditLabel(m_item, true);
  QuilloGuiTest::PumpEvents();
  EXPECT_FALSE(m_tree->IsEditing());
  EXPECT_EQ(m_tree->GetItemText(m_item), "Ground floor") << "cancelled";
}

TEST_F(CTreeCtrlExTest, ConfirmedLabelsAreKeptToTheLimitAndCancelledOnesStay) {
  m_tree->SelectItem(m_item);
  PressF2();
  const wxString sixty(60, 'x');
  EndEdit(&sixty);
  EXPECT_FALSE(m_tree->IsEditing());
  // The sixty letters are cut to the limit instead of being refused.
  EXPECT_EQ(m_tree->GetItemText(m_item), wxString(CTreeCtrlEx::kMaxLabelLength, 'x'));
  // A cancelled end leaves the label as the confirmed one set it, not as "Ground floor".
  EndEdit(nullptr);
  EXPECT_EQ(m_tree->GetItemText(m_item), wxString(CTreeCtrlEx::kMaxLabelLength, 'x'));
  // Two ends were sent, one confirmed and one cancelled, and the frame's handler saw neither.
  EXPECT_EQ(m_parentEnds, 0) << "the end is the tree's own";
}

}  // namespace
