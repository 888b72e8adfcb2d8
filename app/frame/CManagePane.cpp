/*
 * Shows projects, folders and document pages as a tree and runs the toolbar's and context menu's
 * commands on it. Loading turns ProjectItem records into tree items through AppendItem, and saving
 * reads them back through ItemAt; in between, the tree itself is the only store. Each item carries
 * the project file that was current when it was appended, so m_projectPath has to be set before
 * items are added. A page's path is kept relative to that project file's folder, and OpenPage
 * joins the two again. Commands act on the tree's selection, and OnUpdateCommand enables them by
 * the same selection.
 */
#include "app/frame/CManagePane.h"

#include <wx/filedlg.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include "app/frame/CNewProjectDlg.h"
#include "app/shell/ArtIcon.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/ContextMenu.h"
#include "base/FileHelpers.h"
#include "model/core/TextIds.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGPage.h"
#include "model/project/ProjectFile.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

// What a tree item carries besides its label and images.
class ProjectItemData : public wxTreeItemData {
 public:
  // The tree owns this object once it is attached to an item and deletes it together with the
  // item, so two items must not share one.
  ProjectItemData(std::wstring path, fs::path project, int index)
      : filePath(std::move(path)), projectPath(std::move(project)), pageIndex(index) {}
  // For a page, the document's path relative to the project file's folder, written with forward
  // slashes when AddPages makes it. Projects and new folders leave it empty.
  std::wstring filePath;
  // The project file that was current when the item was made or read.
  fs::path projectPath;
  // The page's position in its document, counted from 0. It is a plain index, so it does not
  // follow a page that is later moved within the document.
  int pageIndex;
};

// Used for the image list as well as for the icons put into it, so the two sizes agree.
const wxSize kTreeIcon(16, 16);

// One toolbar button: the command it sends and the art id of its icon.
struct ProjectTool {
  int id;
  const char* art;
};
// In the order of their tips in the language library.
constexpr ProjectTool kProjectTools[] = {{CommandIds::kNewProject, wxART_NEW},
                                         {CommandIds::kOpenProject, wxART_FILE_OPEN},
                                         {CommandIds::kSaveProject, wxART_FILE_SAVE},
                                         {CommandIds::kNewProjectFolder, wxART_NEW_DIR},
                                         {CommandIds::kAddProjectDocument, wxART_PLUS},
                                         {CommandIds::kDeleteProjectItem, wxART_DELETE},
                                         {CommandIds::kRenameProjectItem, wxART_EDIT},
                                         {CommandIds::kMoveProjectItemUp, wxART_GO_UP},
                                         {CommandIds::kMoveProjectItemDown, wxART_GO_DOWN},
                                         {CommandIds::kExpandProject, wxART_GOTO_LAST}};

// Where the open dialog starts: the sample projects shipped beside the
// program.
std::filesystem::path SampleProjectsFolder() {
  return Platform::ProgramFolder() / "samples" / "Quillo Examples" / "Project";
}

}  // namespace

CManagePane::CManagePane(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  SetSizer(sizer);
  CreateToolBar();
  m_tree = new CTreeCtrlEx(this, wxID_ANY, wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT);
  auto* images = new wxImageList(kTreeIcon.x, kTreeIcon.y);
  for (const char* art : {wxART_HELP_BOOK, wxART_FOLDER, wxART_NORMAL_FILE})
    images->Add(ArtIcon(art, wxART_LIST, kTreeIcon));
  // Tree items choose their icon by its position in this list, so the order of the three icons
  // above has to match the image constants of ProjectItem. The tree takes ownership of the list.
  m_tree->AssignImageList(images);
  // The root is hidden by the tree's style. It is the parent of all top-level items and has to
  // exist before the first one is appended.
  m_tree->AddRoot(wxString());
  sizer->Add(m_tree, 1, wxEXPAND);
  m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CManagePane::OnItemActivated, this);
  m_tree->Bind(wxEVT_CONTEXT_MENU, &CManagePane::OnTreeContextMenu, this);
  Bind(wxEVT_TOOL, &CManagePane::OnNewProject, this, CommandIds::kNewProject);
  Bind(wxEVT_TOOL, &CManagePane::OnOpenProject, this, CommandIds::kOpenProject);
  Bind(wxEVT_TOOL, &CManagePane::OnSaveProject, this, CommandIds::kSaveProject);
  Bind(wxEVT_TOOL, &CManagePane::OnNewFolder, this, CommandIds::kNewProjectFolder);
  Bind(wxEVT_TOOL, &CManagePane::OnAddDocument, this, CommandIds::kAddProjectDocument);
  Bind(wxEVT_TOOL, &CManagePane::OnDelete, this, CommandIds::kDeleteProjectItem);
  Bind(wxEVT_TOOL, &CManagePane::OnRename, this, CommandIds::kRenameProjectItem);
  Bind(wxEVT_TOOL, &CManagePane::OnMoveUp, this, CommandIds::kMoveProjectItemUp);
  Bind(wxEVT_TOOL, &CManagePane::OnMoveDown, this, CommandIds::kMoveProjectItemDown);
  Bind(wxEVT_TOOL, &CManagePane::OnExpandAll, this, CommandIds::kExpandProject);
  // One handler serves every tool and tells them apart by the event's id.
  for (const ProjectTool& tool : kProjectTools) Bind(wxEVT_UPDATE_UI, &CManagePane::OnUpdateCommand, this, tool.id);
}

void CManagePane::CreateToolBar() {
  auto* toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
  // The tips are consecutive text ids: the third tool, saving, takes the first id plus 2. A tool
  // inserted into kProjectTools therefore shifts the texts of those after it.
  unsigned tip = TextIds::Shell::kProjectToolTipFirst;
  for (const ProjectTool& tool : kProjectTools) {
    toolbar->AddTool(tool.id, LoadResString(tip), ArtIcon(tool.art, wxART_TOOLBAR, kTreeIcon), LoadResString(tip));
    ++tip;
  }
  // The toolbar is laid out only after its last tool has been added.
  toolbar->Realize();
  GetSizer()->Add(toolbar, 0, wxEXPAND);
}

// Adds a root to the tree and makes the given file the current project; nothing is written to disk
// here, and roots already in the tree stay.
void CManagePane::NewProject(const std::wstring& name, const fs::path& projectFile) {
  m_projectPath = projectFile;
  const wxTreeItemId root =
      AppendItem(m_tree->GetRootItem(), {name, L"", 0, ProjectItem::kProjectImage, ProjectItem::kProjectImage, {}});
  m_tree->SelectItem(root);
}

// A file that cannot be read leaves the tree and the current project untouched. Otherwise its
// roots are appended after those already there.
bool CManagePane::LoadProject(const fs::path& projectFile) {
  const std::optional<std::vector<ProjectItem>> roots = ProjectFile::Load(projectFile);
  if (!roots) return false;
  // Set before the loop, because AppendItem copies this path into each item it makes.
  m_projectPath = projectFile;
  for (const ProjectItem& root : *roots) AppendItem(m_tree->GetRootItem(), root);
  m_tree->ExpandAll();
  return true;
}

// Writes all roots of the tree to the one file. On failure the user sees the file's name with the
// system's error text, and the caller gets false.
bool CManagePane::SaveProject(const fs::path& projectFile) {
  std::error_code error;
  if (ProjectFile::Save(projectFile, GetItems(), error)) return true;
  ShowMessage(FormatResString(TextIds::Shell::kProjectNotSaved,
                              {Platform::WideFromPath(projectFile), wxString(error.message()).ToStdWstring()}),
              wxOK | wxICON_WARNING);
  return false;
}

// Takes a document that is already loaded, so its pages are added without reading the file again.
int CManagePane::AddDocumentPages(const CEditorDoc& document) {
  return AddPages(Platform::PathFromWide(document.GetFilename().ToStdWstring()), document);
}

int CManagePane::AddDocumentFile(const fs::path& file) {
  using DocumentFiles::Form;
  // The file's form and the target are checked first, so that no document is loaded when its pages
  // could not be added anyway.
  const Form form = DocumentFiles::FormOf(Platform::WideFromPath(file));
  if ((form != Form::kPackage && form != Form::kCompressed && form != Form::kSingleFile) || !PageTarget().IsOk())
    return 0;
  // Loaded only to learn the number and names of its pages; it is gone when the function returns.
  DGDocument document;
  unsigned parseFlags = 0;
  if (DocumentFiles::Open(document, Platform::WideFromPath(file), parseFlags) != DocumentLoadResult::kLoaded) {
    ShowMessage(FormatResString(TextIds::Shell::kProjectDocumentUnreadable, {Platform::WideFromPath(file)}),
                wxOK | wxICON_WARNING);
    return 0;
  }
  return AddPages(file, document);
}

// Returns the number of pages added. A missing target or an empty file name gives 0 without a
// message, while a document outside the project gives 0 with one.
int CManagePane::AddPages(const fs::path& file, const DGDocument& document) {
  const wxTreeItemId target = PageTarget();
  if (!target.IsOk() || file.empty()) return 0;
  // The comparison works on the path text alone and does not look at the disk. With a project in
  // /work/plan, the file /work/plan/sub/a becomes "sub/a" and /work/other/a becomes "../other/a".
  const fs::path relative = file.lexically_relative(m_projectPath.parent_path());
  if (m_projectPath.empty() || !ProjectFile::IsInsideProject(relative)) {
    ShowMessage(FormatResString(TextIds::Shell::kDocumentOutsideProject, {Platform::WideFromPath(file)}),
                wxOK | wxICON_WARNING);
    return 0;
  }
  const int pages = document.GetPagesCount();
  for (int index = 0; index < pages; ++index) {
    // A document with a single page is listed under its file's title; with several pages, each is
    // listed under its own name.
    const std::wstring title = pages == 1 ? GetFileTitleFromFileName(Platform::WideFromPath(file), 0)
                                          : document.GetPageByIndex(index)->GetName();
    const wxTreeItemId added = AppendItem(target, {title,
                                                   Platform::WideFromPath(relative.generic_string()),
                                                   index,
                                                   ProjectItem::kPageImage,
                                                   ProjectItem::kPageImage,
                                                   {}});
    m_tree->EnsureVisible(added);
    // Each added page is selected in turn, so the last one is selected at the end. The target was
    // fixed before the loop and is not affected.
    m_tree->SelectItem(added);
  }
  return pages;
}

// Returns false without a message for anything that is not a page with a path, and for a file that
// is missing or does not open.
bool CManagePane::OpenPage(const wxTreeItemId& item) {
  const auto* data = item.IsOk() ? dynamic_cast<const ProjectItemData*>(m_tree->GetItemData(item)) : nullptr;
  CEditorApp* app = CEditorApp::Get();
  // The test of the data comes before IsPage, so an invalid item never reaches the tree's image
  // lookup.
  if (!data || !app || !IsPage(item) || data->filePath.empty()) return false;
  // The stored path stays inside the project's folder (ProjectFile).
  const fs::path file = data->projectPath.parent_path() / Platform::PathFromWide(data->filePath);
  // With an error code, a failing file check gives false instead of throwing.
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  auto* document = dynamic_cast<DGDocument*>(app->OpenDocumentFile(Platform::WideFromPath(file)));
  if (!document) return false;
  document->SetActivePageIndex(data->pageIndex);
  return true;
}

// Collects the top-level items in display order; ItemAt brings in everything below them.
std::vector<ProjectItem> CManagePane::GetItems() const {
  std::vector<ProjectItem> roots;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie); child.IsOk();
       child = m_tree->GetNextChild(m_tree->GetRootItem(), cookie))
    roots.push_back(ItemAt(child));
  return roots;
}

// Adds the item and then its children recursively, and returns the id of the topmost one.
wxTreeItemId CManagePane::AppendItem(const wxTreeItemId& parent, const ProjectItem& item) {
  const wxTreeItemId id = m_tree->AppendItem(parent, item.title, item.image, item.selectedImage,
                                             new ProjectItemData(item.filePath, m_projectPath, item.pageIndex));
  for (const ProjectItem& child : item.children) AppendItem(id, child);
  return id;
}

// The reverse of AppendItem, so a label the user has edited becomes the saved title.
ProjectItem CManagePane::ItemAt(const wxTreeItemId& id) const {
  ProjectItem item;
  item.title = m_tree->GetItemText(id).ToStdWstring();
  item.image = m_tree->GetItemImage(id, wxTreeItemIcon_Normal);
  item.selectedImage = m_tree->GetItemImage(id, wxTreeItemIcon_Selected);
  // IsPage depends on the image, which is why the images are read first. Only pages take over path
  // and index; other items keep the defaults.
  if (const auto* data = dynamic_cast<const ProjectItemData*>(m_tree->GetItemData(id)); data && item.IsPage()) {
    item.filePath = data->filePath;
    item.pageIndex = data->pageIndex;
  }
  // The cookie holds the state of one walk over children, so each level of the recursion has its
  // own.
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = m_tree->GetFirstChild(id, cookie); child.IsOk(); child = m_tree->GetNextChild(id, cookie))
    item.children.push_back(ItemAt(child));
  return item;
}

// Moves an item with everything below it by copying it and deleting the original. An invalid
// previous places the copy first under the parent. The old id is unusable afterwards, so callers
// go on with the returned one.
wxTreeItemId CManagePane::MoveItem(const wxTreeItemId& item, const wxTreeItemId& parent, const wxTreeItemId& previous) {
  const auto* data = dynamic_cast<const ProjectItemData*>(m_tree->GetItemData(item));
  // The data is copied, because deleting the original item also deletes the data attached to it.
  auto* copiedData = data ? new ProjectItemData(*data) : nullptr;
  const wxString text = m_tree->GetItemText(item);
  const int image = m_tree->GetItemImage(item, wxTreeItemIcon_Normal);
  const int selectedImage = m_tree->GetItemImage(item, wxTreeItemIcon_Selected);
  const wxTreeItemId copy = previous.IsOk()
                                ? m_tree->InsertItem(parent, previous, text, image, selectedImage, copiedData)
                                : m_tree->PrependItem(parent, text, image, selectedImage, copiedData);
  // Read before the children leave the item, since an item without children cannot count as
  // expanded.
  const bool expanded = m_tree->IsExpanded(item);
  wxTreeItemIdValue cookie;
  wxTreeItemId lastMoved;
  // Each call removes the child it moves, so the next one is again the first, and the loop ends
  // when none is left. Children A, B, C keep their order: A is put first, B after A and C after B.
  for (wxTreeItemId child = m_tree->GetFirstChild(item, cookie); child.IsOk();
       child = m_tree->GetFirstChild(item, cookie))
    lastMoved = MoveItem(child, copy, lastMoved);
  // Expanding has to wait until the copy has its children.
  if (expanded) m_tree->Expand(copy);
  m_tree->Delete(item);
  return copy;
}

// The tree keeps its hidden root as the selection of an empty tree.
wxTreeItemId CManagePane::Selected() const {
  const wxTreeItemId selected = m_tree->GetSelection();
  // With the hidden root turned into an invalid id, callers need only test IsOk.
  return selected == m_tree->GetRootItem() ? wxTreeItemId() : selected;
}

// Top-level items are excluded, so moving up and down works only below a root.
wxTreeItemId CManagePane::MovableSelection() const {
  const wxTreeItemId selected = Selected();
  if (!selected.IsOk() || m_tree->GetItemParent(selected) == m_tree->GetRootItem()) return {};
  return selected;
}

// The false limits the count to direct children, which is enough to tell whether the tree is
// empty.
bool CManagePane::HasItems() const { return m_tree->GetChildrenCount(m_tree->GetRootItem(), false) > 0; }

// Puts the item's image into an otherwise blank record, so that the test is the same one ItemAt
// uses.
bool CManagePane::IsPage(const wxTreeItemId& id) const {
  return ProjectItem{L"", L"", 0, m_tree->GetItemImage(id), 0, {}}.IsPage();
}

// With a page selected, new pages go beside it under the same parent; with a project or folder
// selected, they go into it. Without a selection the id is invalid.
wxTreeItemId CManagePane::PageTarget() const {
  const wxTreeItemId selected = Selected();
  if (!selected.IsOk()) return {};
  return IsPage(selected) ? m_tree->GetItemParent(selected) : selected;
}

void CManagePane::OnItemActivated(wxTreeEvent& event) { OpenPage(event.GetItem()); }

// A click selects the item under it first; the menu's key opens the menu
// for the selection, at the tree's corner.
void CManagePane::OnTreeContextMenu(wxContextMenuEvent& event) {
  // Stays at 0, 0, the tree's corner, when the menu's key was used, because such an event carries
  // no position.
  wxPoint at;
  if (event.GetPosition() != wxDefaultPosition) {
    at = m_tree->ScreenToClient(event.GetPosition());
    int flags = 0;
    // A click on empty space hits no item and leaves the selection as it was.
    if (const wxTreeItemId item = m_tree->HitTest(at, flags); item.IsOk()) m_tree->SelectItem(item);
  }
  m_tree->SetFocus();
  ContextMenu menu(TextIds::Shell::kProjectContextMenu);
  // Comes after the selection has changed, since OnUpdateCommand judges the commands by the
  // selected item.
  menu.UpdateStates(*this);
  if (const int command = menu.Choose(*m_tree, at)) {
    // The choice is sent as a toolbar event, so the handlers bound for the buttons also serve the
    // menu. A result of 0 means that nothing was chosen.
    wxCommandEvent chosen(wxEVT_TOOL, command);
    chosen.SetEventObject(this);
    ProcessWindowEvent(chosen);
  }
}

void CManagePane::OnNewProject(wxCommandEvent& /*event*/) {
  CNewProjectDlg dialog(this);
  if (dialog.ShowModal() != wxID_OK) return;
  NewProject(dialog.GetProjectName(), dialog.GetProjectFile());
}

void CManagePane::OnOpenProject(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(this, wxEmptyString, Platform::WideFromPath(SampleProjectsFolder()), wxEmptyString,
                      LoadResString(TextIds::Shell::kProjectFileFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  LoadProject(Platform::PathFromWide(dialog.GetPath().ToStdWstring()));
}

// Saving elsewhere leaves the current project's file, the base of the
// pages added later, as it was.
void CManagePane::OnSaveProject(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                      LoadResString(TextIds::Shell::kProjectFileFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  fs::path file = Platform::PathFromWide(dialog.GetPath().ToStdWstring());
  // The save dialog adds no extension of its own.
  if (!file.has_extension()) file += ".dgm";
  SaveProject(file);
}

// Folders go under the selected project or folder, or become roots; the
// command is not offered while a page is selected.
void CManagePane::OnNewFolder(wxCommandEvent& /*event*/) {
  const wxTreeItemId selected = Selected();
  const wxTreeItemId parent = selected.IsOk() ? selected : m_tree->GetRootItem();
  const wxTreeItemId added = AppendItem(parent, {LoadResString(TextIds::Shell::kNewFolderName),
                                                 L"",
                                                 0,
                                                 ProjectItem::kFolderImage,
                                                 ProjectItem::kFolderImage,
                                                 {}});
  // Opens the folder's parents where needed, so that the new item can be seen before its label is
  // edited.
  m_tree->EnsureVisible(added);
  m_tree->SelectItem(added);
  // A tree that is not shown has no place for the label's editor.
  if (m_tree->IsShownOnScreen()) m_tree->EditLabel(added);
}

void CManagePane::OnAddDocument(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                      LoadResString(TextIds::Shell::kProjectDocumentFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  AddDocumentFile(Platform::PathFromWide(dialog.GetPath().ToStdWstring()));
}

// Removes the item and everything below it from the tree after a confirmation; the documents on
// disk are not touched.
void CManagePane::OnDelete(wxCommandEvent& /*event*/) {
  const wxTreeItemId selected = Selected();
  if (!selected.IsOk() ||
      ShowMessage(LoadResString(TextIds::Shell::kDeleteProjectItemQuestion), wxYES_NO | wxICON_QUESTION) != wxYES)
    return;
  // The neighbours are looked up before the deletion, because the item's id is no longer valid
  // after it. The previous sibling is selected next, otherwise the parent, unless that is the
  // hidden root.
  const wxTreeItemId previous = m_tree->GetPrevSibling(selected);
  const wxTreeItemId parent = m_tree->GetItemParent(selected);
  m_tree->Delete(selected);
  if (previous.IsOk())
    m_tree->SelectItem(previous);
  else if (parent != m_tree->GetRootItem())
    m_tree->SelectItem(parent);
}

void CManagePane::OnRename(wxCommandEvent& /*event*/) {
  const wxTreeItemId selected = Selected();
  // While a label is being edited, a second request is ignored. Renaming changes the label only; a
  // page's stored path stays the same.
  if (selected.IsOk() && !m_tree->GetEditControl()) m_tree->EditLabel(selected);
}

// The item before the selected one goes after it, so the selection stays.
void CManagePane::OnMoveUp(wxCommandEvent& /*event*/) {
  const wxTreeItemId selected = MovableSelection();
  const wxTreeItemId previous = selected.IsOk() ? m_tree->GetPrevSibling(selected) : wxTreeItemId();
  // With A, B and B selected, A is rebuilt after B, which gives B, A.
  if (previous.IsOk()) MoveItem(previous, m_tree->GetItemParent(selected), selected);
}

void CManagePane::OnMoveDown(wxCommandEvent& /*event*/) {
  const wxTreeItemId selected = MovableSelection();
  const wxTreeItemId next = selected.IsOk() ? m_tree->GetNextSibling(selected) : wxTreeItemId();
  // Here the selected item itself is rebuilt after its next sibling, so the selection has to be
  // set to the copy. A, B, C with A selected becomes B, A, C.
  if (next.IsOk()) m_tree->SelectItem(MoveItem(selected, m_tree->GetItemParent(selected), next));
}

void CManagePane::OnExpandAll(wxCommandEvent& /*event*/) { m_tree->ExpandAll(); }

void CManagePane::OnUpdateCommand(wxUpdateUIEvent& event) {
  const wxTreeItemId selected = Selected();
  const wxTreeItemId movable = MovableSelection();
  switch (event.GetId()) {
    case CommandIds::kSaveProject:
    case CommandIds::kExpandProject:
      event.Enable(HasItems());
      break;
    case CommandIds::kNewProjectFolder:
    case CommandIds::kAddProjectDocument:
      // A page cannot hold other items, so both commands are off while one is selected. They also
      // need at least one item in the tree.
      event.Enable(HasItems() && !(selected.IsOk() && IsPage(selected)));
      break;
    case CommandIds::kDeleteProjectItem:
    case CommandIds::kRenameProjectItem:
      event.Enable(selected.IsOk());
      break;
    case CommandIds::kMoveProjectItemUp:
      // Moving stays among siblings, so the first one cannot go up, nor the last one down.
      event.Enable(movable.IsOk() && m_tree->GetPrevSibling(movable).IsOk());
      break;
    case CommandIds::kMoveProjectItemDown:
      event.Enable(movable.IsOk() && m_tree->GetNextSibling(movable).IsOk());
      break;
    default:
      // Creating and opening a project do not depend on the tree's state.
      event.Enable(true);
  }
}
