// Undo and redo inside a text block being edited, typed as the user types:
// a word made bold and then typed over comes back bold, whether the undo
// key is pressed while editing or after leaving the block.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <ostream>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"
#include "model/text/DGTextLayoutRecords.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

constexpr long kBoldWeight = 700;

// A block's words, and those of them drawn bold.
struct Words {
  std::wstring all;
  std::wstring bold;
  bool operator==(const Words&) const = default;
};

void PrintTo(const Words& words, std::ostream* out) {
  *out << testing::PrintToString(words.all) << " with bold " << testing::PrintToString(words.bold);
}

class TextEditUndoTest : public EditorAppFixture {
 protected:
  // A selected rectangle on the page, the view holding the keyboard.
  void SetUp() override {
    ASSERT_TRUE(Start());
    CEditorView& view = *ActiveView();
    DGPage& page = *view.GetActivePage();
    auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    page.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(100, 100), Gdiplus::PointF(400, 200));
    view.GetToolSet()->GetActiveTool()->SelectObject(box);
    block = box->GetTextSheet().GetAt(0);
    ASSERT_NE(block, nullptr);
    view.SetFocus();
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&view] { return wxWindow::FindFocus() == &view; }));
  }

  void Key(int key, int modifiers = wxMOD_NONE) {
    ASSERT_TRUE(simulator.Char(key, modifiers));
    QuilloGuiTest::PumpEvents();
  }
  void Type(const char* text) {
    ASSERT_TRUE(simulator.Text(text));
    QuilloGuiTest::PumpEvents();
  }

  // The block's words and its bold words, as the editor holds them while
  // the block is edited.
  Words Shown() const {
    std::wstring rtf = block->GetTextRTF();
    if (block->IsEditing()) DGText::RichEdit().GetRTF(rtf, true);
    DGTextParaCollection paragraphs;
    DGText::BuildTextPara(rtf, CRect(0, 0, 1000, 200), nullptr, paragraphs, nullptr);
    Words words;
    for (const auto& paragraph : paragraphs)
      for (const auto& run : paragraph->GetRuns()) {
        words.all += run->text;
        if (run->font.lfWeight >= kBoldWeight) words.bold += run->text;
      }
    return words;
  }

  wxUIActionSimulator simulator;
  DGText* block = nullptr;
};

TEST_F(TextEditUndoTest, AWordMadeBoldAndTypedOverComesBackBold) {
  for (const bool leaveFirst : {false, true}) {
    SCOPED_TRACE(leaveFirst ? "undone after leaving the block" : "undone while editing");
    block->CreateTextFromRTF(L"");
    Key(WXK_F2);
    Type("Hello world");
    // The word selected, as a drag over it selects it (the editor takes no
    // selection keys).
    DGText::RichEdit().SetSel(6, 11);
    RunCommand(CommandIds::kTextBold);
    QuilloGuiTest::PumpEvents();
    Type("X");
    if (leaveFirst) Key(WXK_ESCAPE);
    EXPECT_EQ(Shown().all, L"Hello X");

    Key('z', wxMOD_CONTROL);
    EXPECT_EQ(Shown(), (Words{L"Hello world", L"world"})) << "the typing is undone, the bold stays";
    Key('z', wxMOD_CONTROL);
    EXPECT_EQ(Shown(), (Words{L"Hello world", L""})) << "then the bold";
    Key('y', wxMOD_CONTROL);
    EXPECT_EQ(Shown(), (Words{L"Hello world", L"world"})) << "redo makes the word bold again";
    Key('y', wxMOD_CONTROL);
    EXPECT_EQ(Shown().all, L"Hello X") << "and both come back";
    Key(WXK_ESCAPE);
  }
}

}  // namespace
