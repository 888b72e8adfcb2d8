// Every paste is one undo step: undo takes the pasted items and their glue
// away and leaves the page as it was, redo brings back the same items.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/ClipbdManager.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/tests/ClipboardTestSupport.h"
#include "model/geometry/DGRect.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"

using Platform::Clipboard;

namespace {

using namespace clipboard_test;

class ClipboardUndoTest : public ClipboardPage {
 protected:
  // The source of step names is shared by the whole process, so it is cleared here to keep one
  // test's names out of the next.
  ~ClipboardUndoTest() override { StepNames::SetSource(nullptr); }

  // The IDs come in layer order, so comparing two lists checks the stacking of the items as well
  // as their presence.
  std::vector<unsigned long> IDs() const {
    std::vector<unsigned long> ids;
    for (const DGItem* item : Items()) ids.push_back(item->GetID());
    return ids;
  }
  // The page as its file records it: items, cells, glue and tiles.
  std::string PageText() const {
    rapidxml::xml_document<> document;
    auto* root = document.allocate_node(rapidxml::node_element, "Page");
    document.append_node(root);
    m_page->SaveTo(root, XmlFlags::WithVersion(0, XmlFlags::kCurrentMajor, XmlFlags::kCurrentMinor));
    return PrintXml(*root, true);
  }
  ActionManager& Steps() { return m_document.GetActionManager(); }
};

TEST_F(ClipboardUndoTest, UndoTakesThePasteAwayAndRedoBringsItBack) {
  // Only the ID 543 yields a name, so the text "Paste" below also proves which ID the step asks
  // for.
  StepNames::SetSource([](unsigned id) { return id == 543 ? std::wstring(L"Paste") : std::wstring(); });
  DGRect& a = Box(100, 100);
  DGRect& b = Box(200, 100);
  m_page->AddConnect({a.GetID(), b.GetID(), "", "Right", 1, 2});
  Copy({&a, &b});
  const std::string before = PageText();
  const std::vector<unsigned long> idsBefore = IDs();

  Paste();
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  EXPECT_EQ(Steps().GetLastUndoAction()->GetText(), L"Paste");
  const std::string pasted = PageText();
  const std::vector<unsigned long> idsPasted = IDs();
  ASSERT_EQ(idsPasted.size(), 4u);
  const auto connects = m_page->GetConnects();
  EXPECT_EQ(connects.size(), 2u);
  // The addresses are kept to show that redo puts back the very same objects and not equal copies,
  // which matters to later steps that refer to them.
  std::vector<DGObject*> objects;
  for (size_t i = 2; i < 4; ++i) objects.push_back(m_page->GetObjectByID(idsPasted[i]));

  // The second round checks that a redone step can be undone again with the same result as the
  // first time.
  for (int round = 0; round < 2; ++round) {
    Steps().Undo(1);
    EXPECT_EQ(IDs(), idsBefore);
    EXPECT_EQ(m_page->GetObjectByID(idsPasted[2]), nullptr) << "the pasted IDs are free again";
    // The record between the copied shapes was there before the paste and must survive the undo.
    EXPECT_EQ(m_page->GetConnects().size(), 1u) << "the pasted glue goes with the items";
    EXPECT_EQ(PageText(), before);
    EXPECT_EQ(m_view.GetActiveObj()->ObjToMultiSel() != nullptr, true) << "the copied pair is selected again";

    Steps().Redo(1);
    EXPECT_EQ(IDs(), idsPasted);
    EXPECT_EQ(m_page->GetConnects(), connects);
    EXPECT_EQ(PageText(), pasted);
    for (size_t i = 2; i < 4; ++i) EXPECT_EQ(m_page->GetObjectByID(idsPasted[i]), objects[i - 2]);
  }
}

TEST_F(ClipboardUndoTest, TextAndPicturePastesAreStepsToo) {
  Board().content[Clipboard::kUnicodeText] = "pasted text";
  // The text block goes through the same step mechanism as shapes do, although nothing was copied
  // from a page.
  Paste(Clipboard::kUnicodeText);
  ASSERT_EQ(IDs().size(), 1u);
  EXPECT_EQ(m_view.GetActiveObj(), m_page->GetObjectByID(IDs()[0])) << "the new text block is selected";
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
  // No source of names is set in this test, so the step shows the fallback text exactly as the
  // program spells it.
  EXPECT_EQ(Steps().GetLastUndoAction()->GetText(), L"Unknow");
  Steps().Undo(1);
  EXPECT_TRUE(IDs().empty());
  Steps().Redo(1);
  EXPECT_EQ(IDs().size(), 1u);
}

TEST_F(ClipboardUndoTest, APasteThatPastesNothingFilesNoStep) {
  // A length of 8 takes in the literal's own NUL after its 7 characters, so the block ends as
  // private data should and fails only because Items is never closed.
  Board().content[Board().RegisterFormat(ClipbdManager::kPrivateFormat)] = std::string("<Items>", 8);
  Paste();
  Board().content.clear();
  Board().content[Board().RegisterFormat(ClipbdManager::kPrivateFormat)] = std::string("not xml", 8);
  Paste();
  EXPECT_TRUE(IDs().empty());
  // Neither attempt may leave an empty step behind, since the user would then undo something
  // without seeing any change.
  EXPECT_EQ(Steps().GetUndoDepth(), 0);
}

// A paste at a point centres what it pastes there, shapes and text alike,
// and is one undo step whose redo puts it there again; the paste count of
// the source page is left alone.
TEST_F(ClipboardUndoTest, APasteAtAPointCentresThePasteThereAsOneStep) {
  DGRect& a = Box(100, 100);
  DGRect& b = Box(200, 100);
  Copy({&a, &b});
  // The count is read after the copy and before the paste, so the check below sees only what
  // PasteAt does to it.
  const int pastes = Manager().GetPasteCount();
  const Gdiplus::PointF point(400, 300);
  Manager().PasteAt(&m_view, point);
  std::vector<DGItem*> items = Items();
  ASSERT_EQ(items.size(), 4u);
  // A temporary selection measures the pasted pair as one box, because it is their common centre
  // that belongs at the point, not the centre of either shape.
  DGMulSel pasted(m_page, true);
  pasted.AddSubObjs({items[2], items[3]});
  // The copied pair spans 100 to 240 across and 100 to 130 down. Its centre (170, 115) therefore
  // moves by 230 and 185 to reach (400, 300).
  EXPECT_NEAR(pasted.GetTopLeftPt().X + pasted.GetWidth() / 2, point.X, 0.01);
  EXPECT_NEAR(pasted.GetTopLeftPt().Y + pasted.GetHeight() / 2, point.Y, 0.01);
  EXPECT_EQ(Manager().GetPasteCount(), pastes);
  // Pasting and moving to the point count as one step, so a single undo must take back both.
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  const std::string after = PageText();
  // With the selection cleared, undo and redo cannot lean on the pasted pair still being selected.
  m_view.tool.SelectObject(nullptr);
  Steps().Undo(1);
  Steps().Redo(1);
  EXPECT_EQ(PageText(), after);

  // Replacing the whole content removes the private format, so this paste has to take the text.
  Board().content = {{Clipboard::kUnicodeText, "here"}};
  Manager().PasteAt(&m_view, point);
  const Gdiplus::PointF centre = Items().back()->GetCenterPt();
  EXPECT_NEAR(centre.X, point.X, 0.01);
  EXPECT_NEAR(centre.Y, point.Y, 0.01);
}

}  // namespace
