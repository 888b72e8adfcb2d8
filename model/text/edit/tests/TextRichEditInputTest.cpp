// Keys and clicks reaching the editor: its view hears characters and
// navigation keys first and may take a key, presses put the caret and
// drags select.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/testing/HeadlessView.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// A view that records what the editor hands it and takes the Left key.
class KeyView : public HeadlessView {
 public:
  explicit KeyView(const TextRichEdit& editor) : m_editor(editor) {}
  void OnChar(unsigned ch, unsigned /*repeat*/, unsigned /*flags*/) override {
    chars.emplace_back(ch, m_editor.GetWindowText());
  }
  void OnKeyDown(unsigned key) override {
    downs.push_back(key);
    if (key == VK_LEFT) SetKeyHandled();
  }
  void OnKeyUp(unsigned key) override { ups.push_back(key); }

  std::vector<std::pair<unsigned, std::wstring>> chars;  // with the text the view saw
  std::vector<unsigned> downs;
  std::vector<unsigned> ups;

 private:
  const TextRichEdit& m_editor;
};

long Caret(const TextRichEdit& edit) {
  long start = 0, end = 0;
  edit.GetSel(start, end);
  return start == end ? end : -1;
}

TEST(TextRichEditInputTest, TheViewHearsKeysBeforeTheEditorActs) {
  TextRichEdit edit;
  KeyView view(edit);
  edit.SetParentView(&view);
  edit.OnChar('a');
  edit.OnChar('b');
  EXPECT_EQ(edit.GetWindowText(), L"ab");
  EXPECT_EQ(view.chars, (std::vector<std::pair<unsigned, std::wstring>>{{'a', L""}, {'b', L"a"}}));

  edit.OnKeyDown(VK_LEFT);
  EXPECT_EQ(Caret(edit), 2) << "the view took the key";
  edit.OnKeyDown(VK_RIGHT);
  edit.OnKeyDown(VK_HOME);
  EXPECT_EQ(Caret(edit), 0) << "Home is the editor's alone";
  EXPECT_EQ(view.downs, (std::vector<unsigned>{VK_LEFT, VK_RIGHT}));
  edit.OnKeyDown(VK_LEFT);
  EXPECT_EQ(Caret(edit), 0);
  edit.OnKeyDown(VK_RIGHT);
  EXPECT_EQ(Caret(edit), 1) << "the flag lasts one key";

  edit.OnKeyUp(VK_SHIFT);
  edit.OnKeyUp('A');
  EXPECT_EQ(view.ups, std::vector<unsigned>{VK_SHIFT});

  // Without a view the editor acts alone.
  edit.SetParentView(nullptr);
  edit.OnChar('c');
  EXPECT_EQ(edit.GetWindowText(), L"acb");
}

TEST(TextRichEditInputTest, PressesPutTheCaretAndDragsSelect) {
  TextRichEdit edit;
  edit.MoveWindow(30, 40, 400, 100);
  edit.SetWindowText(L"hello world");
  const Gdiplus::Point word = edit.PosFromChar(6);
  edit.OnLButtonDown({word.X + 1, word.Y + 2}, false);
  EXPECT_EQ(Caret(edit), 6);
  const Gdiplus::Point end = edit.PosFromChar(11);
  edit.OnMouseDrag({end.X + 5, end.Y + 2});
  long start = 0, stop = 0;
  edit.GetSel(start, stop);
  EXPECT_EQ(std::make_pair(start, stop), std::make_pair(6L, 11L));
  // A press with Shift reaches from the selection's start.
  edit.OnLButtonDown({1, word.Y + 2}, true);
  edit.GetSel(start, stop);
  EXPECT_EQ(std::make_pair(start, stop), std::make_pair(0L, 6L));
  EXPECT_EQ(edit.GetWindowRect(), (CRect{30, 40, 430, 140})) << "where the window sits";
}

}  // namespace
