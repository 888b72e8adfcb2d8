#pragma once
// The project pane: a tree that groups pages of drawing documents into
// projects, folders and pages, read from and written to project files.
// A double click on a page opens its document at that page. Labels are
// edited in place (also with F2), at most kMaxLabelLength characters
// (CTreeCtrlEx). The
// toolbar above the tree makes, opens and saves projects, adds folders and
// documents, deletes, renames and moves items and expands the tree; the
// tree's context menu offers the same commands for the item clicked.
#include <wx/panel.h>
#include <wx/treebase.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame/CTreeCtrlEx.h"
#include "model/project/ProjectItem.h"

class CEditorDoc;
class DGDocument;
class wxContextMenuEvent;
class wxKeyEvent;
class wxTreeEvent;

class CManagePane : public wxPanel {
 public:
  static constexpr size_t kMaxLabelLength = CTreeCtrlEx::kMaxLabelLength;

  explicit CManagePane(wxWindow* parent);

  // A new root for a project whose file will be projectFile; later pages
  // are kept relative to that file's folder.
  void NewProject(const std::wstring& name, const std::filesystem::path& projectFile);
  // Adds the file's items as new roots and makes it the current project;
  // false, with the tree unchanged, when the file cannot be read.
  bool LoadProject(const std::filesystem::path& projectFile);
  // Writes the whole tree to the file; a failure tells the user which file
  // and why, keeps the file as it was and gives false.
  bool SaveProject(const std::filesystem::path& projectFile);
  // Adds the saved document's pages under the selected item (beside a
  // selected page); a document of one page is named after its file. A
  // document outside the current project's folder adds nothing and the
  // user hears why. The number of pages added.
  int AddDocumentPages(const CEditorDoc& document);
  // Adds the pages of the document file (package, single file or its
  // compressed form; the extension in any case) as AddDocumentPages does;
  // a file of another kind adds nothing, and one that cannot be read is
  // told to the user. The number of pages added.
  int AddDocumentFile(const std::filesystem::path& file);
  // Opens the page item's document at its page; false when the item is no
  // page or its document is gone.
  bool OpenPage(const wxTreeItemId& item);

  // The tree as project items, roots first.
  std::vector<ProjectItem> GetItems() const;
  CTreeCtrlEx* GetTree() const { return m_tree; }
  const std::filesystem::path& GetProjectPath() const { return m_projectPath; }

 private:
  void CreateToolBar();
  int AddPages(const std::filesystem::path& file, const DGDocument& document);
  wxTreeItemId AppendItem(const wxTreeItemId& parent, const ProjectItem& item);
  // The item with its subtree placed under parent after previous (first
  // when previous is not valid); the item itself is replaced by the copy,
  // which is returned.
  wxTreeItemId MoveItem(const wxTreeItemId& item, const wxTreeItemId& parent, const wxTreeItemId& previous);
  // The selected item; none while nothing is.
  wxTreeItemId Selected() const;
  // The selected item when it lies under a project or folder, for the
  // moves; roots stay where they are.
  wxTreeItemId MovableSelection() const;
  bool HasItems() const;
  ProjectItem ItemAt(const wxTreeItemId& id) const;
  bool IsPage(const wxTreeItemId& id) const;
  // Where added pages go: the selected item, or a selected page's parent.
  wxTreeItemId PageTarget() const;
  void OnItemActivated(wxTreeEvent& event);
  void OnTreeContextMenu(wxContextMenuEvent& event);
  void OnNewProject(wxCommandEvent& event);
  void OnOpenProject(wxCommandEvent& event);
  void OnSaveProject(wxCommandEvent& event);
  void OnNewFolder(wxCommandEvent& event);
  void OnAddDocument(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnRename(wxCommandEvent& event);
  void OnMoveUp(wxCommandEvent& event);
  void OnMoveDown(wxCommandEvent& event);
  void OnExpandAll(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);

  CTreeCtrlEx* m_tree = nullptr;
  // The current project's file; the base of the paths of pages added.
  std::filesystem::path m_projectPath;
};
