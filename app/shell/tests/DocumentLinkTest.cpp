// A shape's link into another document of the program, followed in the
// running program: the document opens, found beside the linking document
// when the link names another machine's folder, and shows the linked page
// at the link's zoom; neither document gains an undo step.
#include <gtest/gtest.h>

#include "app/shell/CEditorDoc.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/geometry/DGRect.h"
#include "model/undo/ActionManager.h"

namespace {

class DocumentLinkTest : public EditorAppFixture {};

TEST_F(DocumentLinkTest, ALinkedDocumentBesideThisOneOpensAtTheLinkedPageAndZoom) {
  WritePackage("target.dgdx", {L"Plan", L"Details", L"Notes"});
  ASSERT_TRUE(Start({WritePackage("source.dgdx").wstring()}));
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
  CEditorDoc* source = ActiveDocument();
  auto* box = new DGRect;
  source->GetActivePage()->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({10, 10}, {50, 40});
  DGHyperLink* link = box->GetHyperLinkSheet().AutoAddHyperLink();
  link->Address = L"C:\\Users\\someone\\drawings\\target.dgdx";
  link->SubAddress = L"Details";
  link->ExtraInfo = L"50%";
  link->Type = DGHyperLink::kFile;

  ActiveView()->DoHyperlink(box, 0, -1);
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));

  ASSERT_EQ(DocumentWindows(), 2u);
  CEditorDoc* target = ActiveDocument();
  ASSERT_NE(target, source);
  EXPECT_EQ(std::filesystem::path(target->GetFilename().ToStdString()), folder.Path() / "target.dgdx");
  ASSERT_NE(target->GetActivePage(), nullptr);
  EXPECT_EQ(target->GetActivePage()->GetName(), L"Details");
  EXPECT_FLOAT_EQ(target->GetActivePage()->GetUserZoomFactor(), 0.5f);
  EXPECT_FALSE(target->GetActionManager().CanUndo());
  EXPECT_FALSE(source->GetActionManager().CanUndo());
  EXPECT_TRUE(answers.messages.empty());
}

}  // namespace
