// The project pane of the program: pages of an open document added to a
// project, saved and read back, opened at their page with a double click;
// documents outside the project and failed saves told to the user; labels
// edited with F2 and kept to their limit; the pane's command shows it. The
// pane's toolbar: new projects with their refused answers, documents of
// every form added from their files, folders, deletions, renames and
// moves, projects saved and opened through the file dialogs, the tree
// expanded, each tool offered only where it applies; the tree's context
// menu.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/filepicker.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CManagePane.h"
#include "app/frame/CNewProjectDlg.h"
#include "app/frame/PaneNames.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/testing/ScriptedDialogs.h"
#include "model/core/TextIds.h"
#include "model/document/DocumentFiles.h"
#include "model/project/ProjectFile.h"
#include "platform/core/Files.h"
#include "platform/core/Utf.h"

namespace {

class ProjectPaneTest : public EditorAppFixture {
 protected:
  // Reached through the main frame and dereferenced at once, as is the tree below, so a test must
  // have started the program before it uses either.
  static CManagePane& Pane() { return *CMainFrame::Get()->GetManagePane(); }
  static wxTreeCtrl& Tree() { return *Pane().GetTree(); }
  // The tree item at the path of child positions from the hidden root.
  static wxTreeItemId ItemAt(std::initializer_list<size_t> positions) {
    wxTreeItemId item = Tree().GetRootItem();
    // Each round goes one level down to the first child and then sideways. ItemAt({0, 2}) is the
    // third item of the first project, and an empty path gives the hidden root. A last position
    // beyond the children gives an invalid item.
    for (size_t position : positions) {
      wxTreeItemIdValue cookie;
      item = Tree().GetFirstChild(item, cookie);
      for (size_t i = 0; i < position && item.IsOk(); ++i)
        item = Tree().GetNextChild(Tree().GetItemParent(item), cookie);
    }
    return item;
  }
  // Returns whether the tool could run, not whether it changed anything: a new project refused by
  // its dialog still gives true, while moving the last item down gives false.
  static bool RunTool(int id) { return RunPaneTool(Pane(), id); }
  // Makes the pane if needed and shows it. The Update is what applies the change to the layout.
  // Tests that edit labels or ask for an item's place on the screen call this first.
  static void ShowPane() {
    CMainFrame::Get()->GetPaneMade(PaneNames::kManage).Show();
    CMainFrame::Get()->GetPaneManager().Update();
  }
  // Ends the label editing a tool started, keeping the label.
  static void EndEditing() {
    // The true means that the edit is discarded. Without an open editor there is nothing to end,
    // so this can follow any tool.
    if (Tree().GetEditControl()) Tree().EndEditLabel(Tree().GetSelection(), true);
    QuilloGuiTest::PumpEvents();
  }
  // The titles of the item's children, in order.
  static std::vector<std::wstring> TitlesUnder(const wxTreeItemId& item) {
    // Lists direct children only, so a folder's own pages do not appear among the titles of its
    // project.
    std::vector<std::wstring> titles;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = Tree().GetFirstChild(item, cookie); child.IsOk();
         child = Tree().GetNextChild(item, cookie))
      titles.push_back(Tree().GetItemText(child).ToStdWstring());
    return titles;
  }
  // Lies in the same folder as the documents the tests write, which is why the items expected
  // below name their document simply as plan.dgdx.
  std::filesystem::path ProjectFile() const { return folder.Path() / "house.dgm"; }
  // A project with the pages of the open document, which lies beside it.
  void StartWithProjectOf(const std::vector<std::wstring>& pages) {
    ASSERT_TRUE(Start({WritePackage("plan.dgdx", pages).wstring()}));
    // The project has to exist before the pages are added, because its folder decides whether a
    // document can belong to it.
    Pane().NewProject(L"House", ProjectFile());
    ASSERT_EQ(Pane().AddDocumentPages(*ActiveDocument()), static_cast<int>(pages.size()));
  }
};

// The item expected for a page: the document's path relative to the project, the page's index from
// 0, the page image twice, and no children.
ProjectItem PageItem(const std::wstring& title, int index) {
  return {title, L"plan.dgdx", index, ProjectItem::kPageImage, ProjectItem::kPageImage, {}};
}

TEST_F(ProjectPaneTest, PagesOfAnOpenDocumentAreSavedReadBackAndOpenedAtTheirPage) {
  StartWithProjectOf({L"Ground", L"First", L"Roof"});
  ProjectItem project{L"House", L"", 0, ProjectItem::kProjectImage, ProjectItem::kProjectImage, {}};
  project.children = {PageItem(L"Ground", 0), PageItem(L"First", 1), PageItem(L"Roof", 2)};
  EXPECT_EQ(Pane().GetItems(), std::vector<ProjectItem>{project});

  ASSERT_TRUE(Pane().SaveProject(ProjectFile()));
  // Reads the file without the pane, so a mistake in saving cannot be hidden by a matching one in
  // the pane's own loading.
  EXPECT_EQ(ProjectFile::Load(ProjectFile()), std::vector<ProjectItem>{project});
  ASSERT_TRUE(Pane().LoadProject(ProjectFile()));
  EXPECT_EQ(Pane().GetItems(), (std::vector<ProjectItem>{project, project})) << "a project read joins as a new root";

  // Starts on page 0, so that reaching page 2 below can only be the work of the double click.
  ActiveDocument()->SetActivePageIndex(0);
  // Path {1, 2} is Roof in the second root, the project just read back. So the items from the
  // file, and not only those added from the open document, must find their page.
  wxTreeEvent doubleClick(wxEVT_TREE_ITEM_ACTIVATED, &Tree(), ItemAt({1, 2}));
  Tree().ProcessWindowEvent(doubleClick);
  EXPECT_EQ(ActiveDocument()->GetActivePageIndex(), 2);
  EXPECT_EQ(DocumentWindows(), 1u) << "the open document comes to the front";
  // A path of one position leads to a project itself, which has no page to open.
  EXPECT_FALSE(Pane().OpenPage(ItemAt({1}))) << "a project is no page";
}

TEST_F(ProjectPaneTest, ADocumentOfOnePageIsNamedAfterItsFile) {
  StartWithProjectOf({L"Only"});
  // The page is called Only, but the label is the file name without its extension; with several
  // pages the labels are the page names.
  EXPECT_EQ(Tree().GetItemText(ItemAt({0, 0})), "plan");
}

TEST_F(ProjectPaneTest, ADocumentOutsideTheProjectsFolderAddsNothingAndSaysWhy) {
  ASSERT_TRUE(Start({WritePackage("plan.dgdx").wstring()}));
  // The project's folder is a subfolder of the one the document lies in, so the document is above
  // it and cannot belong to the project.
  Pane().NewProject(L"Elsewhere", folder.Path() / "projects" / "elsewhere.dgm");
  EXPECT_EQ(Pane().AddDocumentPages(*ActiveDocument()), 0);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"plan.dgdx"), std::wstring::npos) << answers.messages[0];
  EXPECT_EQ(Tree().GetChildrenCount(ItemAt({0})), 0u);
}

TEST_F(ProjectPaneTest, AFailedSaveNamesTheFileAndKeepsTheOldProject) {
  StartWithProjectOf({L"Ground", L"First"});
  // The folder in this path is never created, so the file has no place to go. The last check makes
  // sure that the save does not create it either.
  const std::filesystem::path missing = folder.Path() / "missing" / "house.dgm";
  EXPECT_FALSE(Pane().SaveProject(missing));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(missing.wstring()), std::wstring::npos) << answers.messages[0];
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ProjectPaneTest, LabelsAreEditedWithF2AndKeptToTheirLimit) {
  StartWithProjectOf({L"Ground", L"First"});
  ShowPane();
  const wxTreeItemId page = ItemAt({0, 1});
  Tree().SelectItem(page);
  // The tree control reports a key as a tree event with the key event inside it, so both are built
  // here and sent straight to the tree.
  wxKeyEvent f2(wxEVT_KEY_DOWN);
  f2.m_keyCode = WXK_F2;
  wxTreeEvent key(wxEVT_TREE_KEY_DOWN, &Tree());
  key.SetKeyEvent(f2);
  Tree().ProcessWindowEvent(key);
  QuilloGuiTest::PumpEvents();
  EXPECT_NE(Tree().GetEditControl(), nullptr) << "F2 starts editing the label";
  // Discards the edit and closes the editor, so that the second half starts from the unchanged
  // label.
  Tree().EndEditLabel(page, true);
  QuilloGuiTest::PumpEvents();

  // No editor is open now; the end of an edit is only reported, with a label of 60 characters. The
  // shortened text must therefore be set by the pane's own handler. The test needs the 60 to stay
  // above kMaxLabelLength.
  wxTreeEvent edited(wxEVT_TREE_END_LABEL_EDIT, &Tree(), page);
  edited.SetLabel(wxString(60, 'x'));
  Tree().ProcessWindowEvent(edited);
  EXPECT_EQ(Tree().GetItemText(page), wxString(CManagePane::kMaxLabelLength, 'x'));
}

TEST_F(ProjectPaneTest, ThePaneCommandShowsAndHidesThePane) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  // The pane has to be hidden at first, as the same command both shows and hides it and the steps
  // below count on that order.
  EXPECT_FALSE(frame.IsPaneShown(PaneNames::kManage));
  RunCommand(CommandIds::kManagePane);
  EXPECT_TRUE(frame.IsPaneShown(PaneNames::kManage));
  RunCommand(CommandIds::kManagePane);
  EXPECT_FALSE(frame.IsPaneShown(PaneNames::kManage));
}

// Answers the new-project dialog with a name and a folder, and with OK
// when the dialog takes them; other dialogs go on to the fixture's answers.
class NewProjectAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  NewProjectAnswer() : ScriptedDialogs(Others::PassOn) {
    // The answer reads name and folder when the dialog opens, not when it is registered here, so
    // one object serves many rounds with new values set in between.
    Answer<CNewProjectDlg>([this](CNewProjectDlg& dialog) {
      dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CNewProjectDlg::kNameEdit))->SetValue(name);
      dynamic_cast<wxDirPickerCtrl*>(dialog.FindWindow(CNewProjectDlg::kFolderEdit))->SetPath(folder);
      // Answers the dialog refuses end it with Cancel, so a refused round cannot leave the dialog
      // waiting.
      return dialog.AcceptAnswers() ? wxID_OK : wxID_CANCEL;
    });
  }
  wxString name;
  wxString folder;
};

TEST_F(ProjectPaneTest, ANewProjectTakesItsNameAndFolderAndRefusesOthersWithTheReason) {
  ASSERT_TRUE(Start());
  // Only named, never created: this folder stands for one that does not exist.
  const std::wstring missingFolder = (folder.Path() / "nowhere").wstring();
  // Every case has just one thing wrong, so the refusal has one possible reason. Of the names, one
  // is empty and two carry a path that would lead out of the chosen folder; of the folders, one is
  // missing and one is empty.
  const struct {
    const wchar_t* name;
    std::wstring folder;
    unsigned refusal;
  } refused[] = {{L"", folder.Path().wstring(), TextIds::Shell::kNewProjectNoName},
                 {L"../House", folder.Path().wstring(), TextIds::Shell::kNewProjectNoName},
                 {L"/tmp/House", folder.Path().wstring(), TextIds::Shell::kNewProjectNoName},
                 {L"House", missingFolder, TextIds::Shell::kNewProjectNoFolder},
                 {L"House", L"", TextIds::Shell::kNewProjectNoFolder}};
  NewProjectAnswer answer;
  for (const auto& c : refused) {
    // Printed as paths, the values appear in quotes, so an empty name or folder can still be seen
    // in a failure's message.
    SCOPED_TRACE(testing::Message() << std::filesystem::path(c.name) << " in " << std::filesystem::path(c.folder));
    answers.messages.clear();
    answer.name = c.name;
    answer.folder = c.folder;
    // True although the answers are refused: the tool itself ran. The refusal shows in the one
    // message and in the tree that stays empty.
    EXPECT_TRUE(RunTool(CommandIds::kNewProject));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], LoadResString(c.refusal));
    EXPECT_TRUE(Pane().GetItems().empty());
  }

  answer.name = L"House";
  answer.folder = folder.Path().wstring();
  EXPECT_TRUE(RunTool(CommandIds::kNewProject));
  // The project's path is the chosen folder, the name and the extension .dgm; the file name comes
  // from the name alone.
  EXPECT_EQ(Pane().GetProjectPath(), folder.Path() / "House.dgm");
  EXPECT_EQ(Pane().GetItems(),
            (std::vector<ProjectItem>{{L"House", L"", 0, ProjectItem::kProjectImage, ProjectItem::kProjectImage, {}}}));
  EXPECT_EQ(Tree().GetSelection(), ItemAt({0}));
}

TEST_F(ProjectPaneTest, DocumentFilesOfEveryFormAddTheirPagesWhateverTheExtensionsCase) {
  ASSERT_TRUE(Start());
  Pane().NewProject(L"House", ProjectFile());
  const std::filesystem::path package = WritePackage("plan.dgdx", {L"Ground", L"First", L"Roof"});
  DGDocument document;
  unsigned flags = 0;
  // The package is loaded once and then saved in the other two forms, so all three files hold the
  // same pages and any difference comes from the form.
  ASSERT_EQ(DocumentFiles::Open(document, package.wstring(), flags), DocumentLoadResult::kLoaded);
  for (const char* name : {"plan.dgx", "plan.DGXZ"}) {
    std::wstring path = (folder.Path() / name).wstring();
    ASSERT_TRUE(DocumentFiles::Save(document, path)) << name;
  }
  for (const char* name : {"plan.dgdx", "plan.dgx", "plan.DGXZ"}) {
    SCOPED_TRACE(name);
    Tree().SelectItem(ItemAt({0}));
    ASSERT_EQ(Pane().AddDocumentFile(folder.Path() / name), 3);
    const std::vector<ProjectItem> children = Pane().GetItems()[0].children;
    ASSERT_EQ(children.size(), 3u);
    const wchar_t* titles[] = {L"Ground", L"First", L"Roof"};
    // The second field is the file name exactly as given: plan.DGXZ keeps its capitals in the item
    // even though its extension is recognised regardless of case.
    for (int index = 0; index < 3; ++index)
      EXPECT_EQ(
          children[index],
          (ProjectItem{
              titles[index], Platform::Utf8ToWide(name), index, ProjectItem::kPageImage, ProjectItem::kPageImage, {}}));
    // Empties the project, so that the pages of the next file are again its children 0 to 2.
    Tree().DeleteChildren(ItemAt({0}));
  }
}

TEST_F(ProjectPaneTest, AnUnreadableDocumentIsToldAndAFileOfAnotherKindIgnored) {
  ASSERT_TRUE(Start());
  Pane().NewProject(L"House", ProjectFile());
  std::error_code error;
  ASSERT_TRUE(Platform::ReplaceFileContent(folder.Path() / "broken.dgx", "<not a drawing", error));
  ASSERT_TRUE(Platform::ReplaceFileContent(folder.Path() / "notes.txt", "plain text", error));
  // A file of another kind is passed over in silence. It comes before the broken drawing, so that
  // the single message counted afterwards can only be about the drawing.
  EXPECT_EQ(Pane().AddDocumentFile(folder.Path() / "notes.txt"), 0);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(Pane().AddDocumentFile(folder.Path() / "broken.dgx"), 0);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"broken.dgx"), std::wstring::npos) << answers.messages[0];
  EXPECT_EQ(Tree().GetChildrenCount(ItemAt({0})), 0u);
}

TEST_F(ProjectPaneTest, TheToolsAreOfferedWhereTheyApply) {
  ASSERT_TRUE(Start());
  // The order here is also the order in which offered() returns the IDs, so every expected list
  // below has to follow it.
  const int tools[] = {CommandIds::kNewProject,          CommandIds::kOpenProject,
                       CommandIds::kSaveProject,         CommandIds::kNewProjectFolder,
                       CommandIds::kAddProjectDocument,  CommandIds::kDeleteProjectItem,
                       CommandIds::kRenameProjectItem,   CommandIds::kMoveProjectItemUp,
                       CommandIds::kMoveProjectItemDown, CommandIds::kExpandProject};
  const auto offered = [&] {
    std::vector<int> ids;
    for (const int id : tools) {
      // A fresh event per tool, sent to the pane as the toolbar would do it; the tool counts as
      // offered if the pane leaves the event enabled.
      wxUpdateUIEvent state(id);
      Pane().ProcessWindowEvent(state);
      if (state.GetEnabled()) ids.push_back(id);
    }
    return ids;
  };
  using namespace CommandIds;
  EXPECT_EQ(offered(), (std::vector<int>{kNewProject, kOpenProject})) << "an empty tree";

  Pane().NewProject(L"House", ProjectFile());
  Pane().NewProject(L"Barn", folder.Path() / "barn.dgm");
  // The second of two projects is selected: there is a root before it, and still Move Up is not
  // offered.
  Tree().SelectItem(ItemAt({1}));
  EXPECT_EQ(offered(), (std::vector<int>{kNewProject, kOpenProject, kSaveProject, kNewProjectFolder,
                                         kAddProjectDocument, kDeleteProjectItem, kRenameProjectItem, kExpandProject}))
      << "a project: roots are not moved";

  // The project is selected anew for each folder, because making a folder moves the selection to
  // it. Ending the label edit leaves the tree ready for the next step.
  for (int folders = 0; folders < 2; ++folders) {
    Tree().SelectItem(ItemAt({0}));
    RunTool(kNewProjectFolder);
    EndEditing();
  }
  Tree().SelectItem(ItemAt({0, 1}));
  EXPECT_EQ(offered(),
            (std::vector<int>{kNewProject, kOpenProject, kSaveProject, kNewProjectFolder, kAddProjectDocument,
                              kDeleteProjectItem, kRenameProjectItem, kMoveProjectItemUp, kExpandProject}))
      << "the last of two folders";

  // Added straight to the tree and tied to no document. That is enough here, since only the state
  // of the tools is asked for. As the only child it can move neither up nor down.
  const wxTreeItemId page = Tree().AppendItem(ItemAt({0, 1}), "Page", ProjectItem::kPageImage);
  Tree().SelectItem(page);
  EXPECT_EQ(offered(), (std::vector<int>{kNewProject, kOpenProject, kSaveProject, kDeleteProjectItem,
                                         kRenameProjectItem, kExpandProject}))
      << "a single page: nothing is added under a page";
}

TEST_F(ProjectPaneTest, FoldersAreMadeMovedWithTheirPagesAndDeletedAfterAYes) {
  StartWithProjectOf({L"Ground", L"First", L"Roof"});
  ShowPane();
  Tree().SelectItem(ItemAt({0}));
  ASSERT_TRUE(RunTool(CommandIds::kNewProjectFolder));
  // The tool selects the folder it made, which is how the test gets hold of it.
  const wxTreeItemId added = Tree().GetSelection();
  EXPECT_EQ(Tree().GetItemText(added), LoadResString(TextIds::Shell::kNewFolderName));
  EXPECT_EQ(Tree().GetItemImage(added), ProjectItem::kFolderImage);
  EXPECT_NE(Tree().GetEditControl(), nullptr) << "its name is edited at once";
  EndEditing();
  Tree().SetItemText(added, "Upstairs");
  EXPECT_EQ(TitlesUnder(ItemAt({0})), (std::vector<std::wstring>{L"Ground", L"First", L"Roof", L"Upstairs"}));

  ASSERT_TRUE(RunTool(CommandIds::kMoveProjectItemUp));
  EXPECT_EQ(TitlesUnder(ItemAt({0})), (std::vector<std::wstring>{L"Ground", L"First", L"Upstairs", L"Roof"}));
  // The item's ID is taken again from the selection after each move. A tree control has no
  // operation that moves an item, so the ID from before the move cannot be relied on.
  const wxTreeItemId upstairs = Tree().GetSelection();
  EXPECT_EQ(Tree().GetItemText(upstairs), "Upstairs") << "the selection stays on the folder";

  // A child and the expanded state are added before the second move, to see below that both arrive
  // with the folder.
  Tree().AppendItem(upstairs, "Roof plan", ProjectItem::kPageImage, ProjectItem::kPageImage);
  Tree().Expand(upstairs);
  ASSERT_TRUE(RunTool(CommandIds::kMoveProjectItemDown));
  EXPECT_EQ(TitlesUnder(ItemAt({0})), (std::vector<std::wstring>{L"Ground", L"First", L"Roof", L"Upstairs"}));
  const wxTreeItemId moved = Tree().GetSelection();
  EXPECT_EQ(Tree().GetItemText(moved), "Upstairs");
  EXPECT_EQ(TitlesUnder(moved), (std::vector<std::wstring>{L"Roof plan"})) << "its pages move with it";
  EXPECT_TRUE(Tree().IsExpanded(moved));
  EXPECT_FALSE(RunTool(CommandIds::kMoveProjectItemDown)) << "the last item goes no further";

  // Answered with No first: the question must appear and the folder must stay. Only then does Yes
  // delete it.
  answers.messageAnswer = wxID_NO;
  ASSERT_TRUE(RunTool(CommandIds::kDeleteProjectItem));
  EXPECT_EQ(answers.messages.back(), LoadResString(TextIds::Shell::kDeleteProjectItemQuestion));
  EXPECT_EQ(TitlesUnder(ItemAt({0})), (std::vector<std::wstring>{L"Ground", L"First", L"Roof", L"Upstairs"}));
  answers.messageAnswer = wxID_YES;
  ASSERT_TRUE(RunTool(CommandIds::kDeleteProjectItem));
  EXPECT_EQ(TitlesUnder(ItemAt({0})), (std::vector<std::wstring>{L"Ground", L"First", L"Roof"}));
  EXPECT_EQ(Tree().GetItemText(Tree().GetSelection()), "Roof") << "the previous item is selected";
  // Deletes Roof, which selects First, and then First, which selects Ground. Ground is then the
  // only child left, so the next deletion has no previous item to go to.
  for (const char* next : {"First", "Ground"}) {
    ASSERT_TRUE(RunTool(CommandIds::kDeleteProjectItem));
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelection()), next);
  }
  ASSERT_TRUE(RunTool(CommandIds::kDeleteProjectItem));
  EXPECT_EQ(Tree().GetSelection(), ItemAt({0})) << "without a previous item its parent is selected";
}

TEST_F(ProjectPaneTest, AMovedPageStillOpensItsDocumentAtItsPage) {
  StartWithProjectOf({L"Ground", L"First", L"Roof"});
  // Moves Roof above First. Position {0, 2} then holds First, whose page index is 1, so tree
  // position and page index no longer agree.
  Tree().SelectItem(ItemAt({0, 2}));
  ASSERT_TRUE(RunTool(CommandIds::kMoveProjectItemUp));
  EXPECT_EQ(TitlesUnder(ItemAt({0})), (std::vector<std::wstring>{L"Ground", L"Roof", L"First"}));
  ActiveDocument()->SetActivePageIndex(0);
  // Opening by tree position would show page 2; the page shown must be 1, the index stored with
  // the item.
  wxTreeEvent doubleClick(wxEVT_TREE_ITEM_ACTIVATED, &Tree(), ItemAt({0, 2}));
  Tree().ProcessWindowEvent(doubleClick);
  EXPECT_EQ(ActiveDocument()->GetActivePageIndex(), 1) << "the moved page keeps its document and index";
}

TEST_F(ProjectPaneTest, RenameEditsTheSelectedLabelAndExpandAllOpensEveryItem) {
  StartWithProjectOf({L"Ground", L"First"});
  ShowPane();
  // Collapsed beforehand, so that the expanded state checked below must come from the tool.
  Tree().Collapse(ItemAt({0}));
  ASSERT_TRUE(RunTool(CommandIds::kExpandProject));
  EXPECT_TRUE(Tree().IsExpanded(ItemAt({0})));

  Tree().SelectItem(ItemAt({0, 1}));
  ASSERT_TRUE(RunTool(CommandIds::kRenameProjectItem));
  QuilloGuiTest::PumpEvents();
  EXPECT_NE(Tree().GetEditControl(), nullptr);
  EndEditing();
}

TEST_F(ProjectPaneTest, ProjectsAreSavedAndOpenedThroughTheFileDialogs) {
  StartWithProjectOf({L"Ground", L"First"});
  // The name given to the dialog has no extension, and the file is expected as copy.dgm.
  const std::filesystem::path saved = folder.Path() / "copy";
  answers.filePath = saved.wstring();
  ASSERT_TRUE(RunTool(CommandIds::kSaveProject));
  const std::filesystem::path withExtension = folder.Path() / "copy.dgm";
  ASSERT_TRUE(std::filesystem::exists(withExtension)) << "the project file gets its extension";
  EXPECT_EQ(Pane().GetProjectPath(), ProjectFile()) << "saving elsewhere keeps the current project";

  // Opening adds the project as a second root equal to the first, and makes its file the current
  // project path. Saving under another name above left that path unchanged.
  answers.filePath = withExtension.wstring();
  ASSERT_TRUE(RunTool(CommandIds::kOpenProject));
  const std::vector<ProjectItem> items = Pane().GetItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], items[0]);
  EXPECT_EQ(Pane().GetProjectPath(), withExtension);
}

TEST_F(ProjectPaneTest, TheContextMenuSelectsTheItemClickedAndRunsTheCommandChosen) {
  StartWithProjectOf({L"Ground", L"First", L"Roof"});
  ShowPane();
  // The project is selected to begin with, so that a menu built for Roof shows that the click
  // moved the selection.
  Tree().SelectItem(ItemAt({0}));
  wxRect roof;
  // The rectangle covers only the label, in the tree's client coordinates. It exists only for an
  // item that is visible, hence the pane shown before.
  ASSERT_TRUE(Tree().GetBoundingRect(ItemAt({0, 2}), roof, true));
  OpenedMenus menus;
  // The entry to be run from the menu once it opens; its items are recorded in menus.items as
  // well.
  menus.run = "Move Up";
  // A context menu event carries screen coordinates, so the point is converted from those of the
  // tree. Two pixels in from the label's corner is well within the label.
  wxContextMenuEvent click(wxEVT_CONTEXT_MENU, Tree().GetId(),
                           Tree().ClientToScreen(roof.GetPosition() + wxPoint(2, 2)));
  click.SetEventObject(&Tree());
  Tree().ProcessWindowEvent(click);
  ASSERT_EQ(menus.items.size(), 1u);
  // An empty text stands for a separator. The states are those from before the command ran: Roof
  // was still the last page, so Move Up was offered and Move Down was not.
  EXPECT_EQ(menus.items[0],
            (std::vector<std::wstring>{L"New Project...", L"Open Project...", L"Save Project...", L"",
                                       L"New Folder (disabled)", L"Add Document... (disabled)", L"", L"Delete",
                                       L"Rename", L"Move Up", L"Move Down (disabled)", L"", L"Expand All"}))
      << "the clicked page is the last";
  EXPECT_EQ(TitlesUnder(ItemAt({0})), (std::vector<std::wstring>{L"Ground", L"Roof", L"First"}));
  EXPECT_EQ(Tree().GetItemText(Tree().GetSelection()), "Roof");
}

}  // namespace
