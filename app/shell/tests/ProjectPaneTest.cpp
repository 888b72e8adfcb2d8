// The project pane of the program: pages of an open document added to a
// project, saved and read back, opened at their page with a double click;
// documents outside the project and failed saves told to the user; labels
// edited with F2 and kept to their limit; the pane's command shows it.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/treectrl.h>

#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CManagePane.h"
#include "app/frame/PaneNames.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "model/project/ProjectFile.h"

namespace {

class ProjectPaneTest : public EditorAppFixture {
 protected:
  static CManagePane& Pane() { return *CMainFrame::Get()->GetManagePane(); }
  static wxTreeCtrl& Tree() { return *Pane().GetTree(); }
  // The tree item at the path of child positions from the hidden root.
  static wxTreeItemId ItemAt(std::initializer_list<size_t> positions) {
    wxTreeItemId item = Tree().GetRootItem();
    for (size_t position : positions) {
      wxTreeItemIdValue cookie;
      item = Tree().GetFirstChild(item, cookie);
      for (size_t i = 0; i < position && item.IsOk(); ++i)
        item = Tree().GetNextChild(Tree().GetItemParent(item), cookie);
    }
    return item;
  }
  std::filesystem::path ProjectFile() const { return folder.Path() / "house.dgm"; }
  // A project with the pages of the open document, which lies beside it.
  void StartWithProjectOf(const std::vector<std::wstring>& pages) {
    ASSERT_TRUE(Start({WritePackage("plan.dgdx", pages).wstring()}));
    Pane().NewProject(L"House", ProjectFile());
    ASSERT_EQ(Pane().AddDocumentPages(*ActiveDocument()), static_cast<int>(pages.size()));
  }
};

ProjectItem PageItem(const std::wstring& title, int index) {
  return {title, L"plan.dgdx", index, ProjectItem::kPageImage, ProjectItem::kPageImage, {}};
}

TEST_F(ProjectPaneTest, PagesOfAnOpenDocumentAreSavedReadBackAndOpenedAtTheirPage) {
  StartWithProjectOf({L"Ground", L"First", L"Roof"});
  ProjectItem project{L"House", L"", 0, ProjectItem::kProjectImage, ProjectItem::kProjectImage, {}};
  project.children = {PageItem(L"Ground", 0), PageItem(L"First", 1), PageItem(L"Roof", 2)};
  EXPECT_EQ(Pane().GetItems(), std::vector<ProjectItem>{project});

  ASSERT_TRUE(Pane().SaveProject(ProjectFile()));
  EXPECT_EQ(ProjectFile::Load(ProjectFile()), std::vector<ProjectItem>{project});
  ASSERT_TRUE(Pane().LoadProject(ProjectFile()));
  EXPECT_EQ(Pane().GetItems(), (std::vector<ProjectItem>{project, project})) << "a project read joins as a new root";

  ActiveDocument()->SetActivePageIndex(0);
  wxTreeEvent doubleClick(wxEVT_TREE_ITEM_ACTIVATED, &Tree(), ItemAt({1, 2}));
  Tree().ProcessWindowEvent(doubleClick);
  EXPECT_EQ(ActiveDocument()->GetActivePageIndex(), 2);
  EXPECT_EQ(DocumentWindows(), 1u) << "the open document comes to the front";
  EXPECT_FALSE(Pane().OpenPage(ItemAt({1}))) << "a project is no page";
}

TEST_F(ProjectPaneTest, ADocumentOfOnePageIsNamedAfterItsFile) {
  StartWithProjectOf({L"Only"});
  EXPECT_EQ(Tree().GetItemText(ItemAt({0, 0})), "plan");
}

TEST_F(ProjectPaneTest, ADocumentOutsideTheProjectsFolderAddsNothingAndSaysWhy) {
  ASSERT_TRUE(Start({WritePackage("plan.dgdx").wstring()}));
  Pane().NewProject(L"Elsewhere", folder.Path() / "projects" / "elsewhere.dgm");
  EXPECT_EQ(Pane().AddDocumentPages(*ActiveDocument()), 0);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"plan.dgdx"), std::wstring::npos) << answers.messages[0];
  EXPECT_EQ(Tree().GetChildrenCount(ItemAt({0})), 0u);
}

TEST_F(ProjectPaneTest, AFailedSaveNamesTheFileAndKeepsTheOldProject) {
  StartWithProjectOf({L"Ground", L"First"});
  const std::filesystem::path missing = folder.Path() / "missing" / "house.dgm";
  EXPECT_FALSE(Pane().SaveProject(missing));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(missing.wstring()), std::wstring::npos) << answers.messages[0];
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ProjectPaneTest, LabelsAreEditedWithF2AndKeptToTheirLimit) {
  StartWithProjectOf({L"Ground", L"First"});
  wxAuiManager& panes = CMainFrame::Get()->GetPaneManager();
  panes.GetPane(PaneNames::kManage).Show();
  panes.Update();
  const wxTreeItemId page = ItemAt({0, 1});
  Tree().SelectItem(page);
  wxKeyEvent f2(wxEVT_KEY_DOWN);
  f2.m_keyCode = WXK_F2;
  wxTreeEvent key(wxEVT_TREE_KEY_DOWN, &Tree());
  key.SetKeyEvent(f2);
  Tree().ProcessWindowEvent(key);
  QuilloGuiTest::PumpEvents();
  EXPECT_NE(Tree().GetEditControl(), nullptr) << "F2 starts editing the label";
  Tree().EndEditLabel(page, true);
  QuilloGuiTest::PumpEvents();

  wxTreeEvent edited(wxEVT_TREE_END_LABEL_EDIT, &Tree(), page);
  edited.SetLabel(wxString(60, 'x'));
  Tree().ProcessWindowEvent(edited);
  EXPECT_EQ(Tree().GetItemText(page), wxString(CManagePane::kMaxLabelLength, 'x'));
}

TEST_F(ProjectPaneTest, ThePaneCommandShowsAndHidesThePane) {
  ASSERT_TRUE(Start());
  const wxAuiPaneInfo& pane = CMainFrame::Get()->GetPaneManager().GetPane(PaneNames::kManage);
  ASSERT_TRUE(pane.IsOk());
  EXPECT_FALSE(pane.IsShown());
  RunCommand(CommandIds::kManagePane);
  EXPECT_TRUE(pane.IsShown());
  RunCommand(CommandIds::kManagePane);
  EXPECT_FALSE(pane.IsShown());
}

}  // namespace
