#include "app/frame/CManagePane.h"

#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/frame/ThemeIcon.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ResourceIds.h"
#include "app/shell/ShowMessage.h"
#include "base/FileHelpers.h"
#include "model/document/page/DGPage.h"
#include "model/project/ProjectFile.h"

namespace fs = std::filesystem;

namespace {

// What a tree item carries besides its label and images.
class ProjectItemData : public wxTreeItemData {
 public:
  ProjectItemData(std::wstring path, fs::path project, int index)
      : filePath(std::move(path)), projectPath(std::move(project)), pageIndex(index) {}
  std::wstring filePath;
  // The project file that was current when the item was made or read.
  fs::path projectPath;
  int pageIndex;
};

const wxSize kTreeIcon(16, 16);

}  // namespace

CManagePane::CManagePane(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT);
  auto* images = new wxImageList(kTreeIcon.x, kTreeIcon.y);
  for (const char* art : {wxART_HELP_BOOK, wxART_FOLDER, wxART_NORMAL_FILE})
    images->Add(ThemeIcon(art, wxART_LIST, kTreeIcon));
  m_tree->AssignImageList(images);
  m_tree->AddRoot(wxString());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tree, 1, wxEXPAND);
  SetSizer(sizer);
  m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CManagePane::OnItemActivated, this);
  m_tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &CManagePane::OnBeginLabelEdit, this);
  m_tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &CManagePane::OnEndLabelEdit, this);
  m_tree->Bind(wxEVT_TREE_KEY_DOWN, &CManagePane::OnTreeKey, this);
}

void CManagePane::NewProject(const std::wstring& name, const fs::path& projectFile) {
  m_projectPath = projectFile;
  const wxTreeItemId root =
      AppendItem(m_tree->GetRootItem(), {name, L"", 0, ProjectItem::kProjectImage, ProjectItem::kProjectImage, {}});
  m_tree->SelectItem(root);
}

bool CManagePane::LoadProject(const fs::path& projectFile) {
  const std::optional<std::vector<ProjectItem>> roots = ProjectFile::Load(projectFile);
  if (!roots) return false;
  m_projectPath = projectFile;
  for (const ProjectItem& root : *roots) AppendItem(m_tree->GetRootItem(), root);
  m_tree->ExpandAll();
  return true;
}

bool CManagePane::SaveProject(const fs::path& projectFile) {
  std::error_code error;
  if (ProjectFile::Save(projectFile, GetItems(), error)) return true;
  ShowMessage(
      FormatResString(ResourceIds::kProjectNotSaved, {projectFile.wstring(), wxString(error.message()).ToStdWstring()}),
      wxOK | wxICON_WARNING);
  return false;
}

int CManagePane::AddDocumentPages(const CEditorDoc& document) {
  const wxTreeItemId target = PageTarget();
  const fs::path file(document.GetFilename().ToStdWstring());
  if (!target.IsOk() || file.empty()) return 0;
  const fs::path relative = file.lexically_relative(m_projectPath.parent_path());
  if (m_projectPath.empty() || !ProjectFile::IsInsideProject(relative)) {
    ShowMessage(FormatResString(ResourceIds::kDocumentOutsideProject, {file.wstring()}), wxOK | wxICON_WARNING);
    return 0;
  }
  const int pages = document.GetPagesCount();
  for (int index = 0; index < pages; ++index) {
    const std::wstring title =
        pages == 1 ? GetFileTitleFromFileName(file.wstring(), 0) : document.GetPageByIndex(index)->GetName();
    const wxTreeItemId added = AppendItem(
        target, {title, relative.generic_wstring(), index, ProjectItem::kPageImage, ProjectItem::kPageImage, {}});
    m_tree->EnsureVisible(added);
    m_tree->SelectItem(added);
  }
  return pages;
}

bool CManagePane::OpenPage(const wxTreeItemId& item) {
  const auto* data = item.IsOk() ? dynamic_cast<const ProjectItemData*>(m_tree->GetItemData(item)) : nullptr;
  CEditorApp* app = CEditorApp::Get();
  if (!data || !app || !IsPage(item) || data->filePath.empty()) return false;
  // The stored path stays inside the project's folder (ProjectFile).
  const fs::path file = data->projectPath.parent_path() / data->filePath;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  auto* document = dynamic_cast<DGDocument*>(app->OpenDocumentFile(file.wstring()));
  if (!document) return false;
  document->SetActivePageIndex(data->pageIndex);
  return true;
}

std::vector<ProjectItem> CManagePane::GetItems() const {
  std::vector<ProjectItem> roots;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie); child.IsOk();
       child = m_tree->GetNextChild(m_tree->GetRootItem(), cookie))
    roots.push_back(ItemAt(child));
  return roots;
}

wxTreeItemId CManagePane::AppendItem(const wxTreeItemId& parent, const ProjectItem& item) {
  const wxTreeItemId id = m_tree->AppendItem(parent, item.title, item.image, item.selectedImage,
                                             new ProjectItemData(item.filePath, m_projectPath, item.pageIndex));
  for (const ProjectItem& child : item.children) AppendItem(id, child);
  return id;
}

ProjectItem CManagePane::ItemAt(const wxTreeItemId& id) const {
  ProjectItem item;
  item.title = m_tree->GetItemText(id).ToStdWstring();
  item.image = m_tree->GetItemImage(id, wxTreeItemIcon_Normal);
  item.selectedImage = m_tree->GetItemImage(id, wxTreeItemIcon_Selected);
  if (const auto* data = dynamic_cast<const ProjectItemData*>(m_tree->GetItemData(id)); data && item.IsPage()) {
    item.filePath = data->filePath;
    item.pageIndex = data->pageIndex;
  }
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = m_tree->GetFirstChild(id, cookie); child.IsOk(); child = m_tree->GetNextChild(id, cookie))
    item.children.push_back(ItemAt(child));
  return item;
}

bool CManagePane::IsPage(const wxTreeItemId& id) const {
  return ProjectItem{L"", L"", 0, m_tree->GetItemImage(id), 0, {}}.IsPage();
}

wxTreeItemId CManagePane::PageTarget() const {
  const wxTreeItemId selected = m_tree->GetSelection();
  if (!selected.IsOk()) return {};
  return IsPage(selected) ? m_tree->GetItemParent(selected) : selected;
}

void CManagePane::OnItemActivated(wxTreeEvent& event) { OpenPage(event.GetItem()); }

// The tree makes its editor after telling that editing begins.
void CManagePane::OnBeginLabelEdit(wxTreeEvent& /*event*/) {
  CallAfter([this] {
    if (wxTextCtrl* editor = m_tree->GetEditControl()) editor->SetMaxLength(kMaxLabelLength);
  });
}

// A label that reaches the tree otherwise (pasted past the editor's limit)
// is cut to the limit all the same.
void CManagePane::OnEndLabelEdit(wxTreeEvent& event) {
  if (event.IsEditCancelled() || event.GetLabel().length() <= kMaxLabelLength) return;
  event.Veto();
  m_tree->SetItemText(event.GetItem(), event.GetLabel().Left(kMaxLabelLength));
}

void CManagePane::OnTreeKey(wxTreeEvent& event) {
  const wxTreeItemId selected = m_tree->GetSelection();
  if (event.GetKeyCode() == WXK_F2 && selected.IsOk())
    m_tree->EditLabel(selected);
  else
    event.Skip();
}
