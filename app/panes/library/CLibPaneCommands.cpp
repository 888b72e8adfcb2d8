// The library pane's own commands: the row of buttons above the search
// box, the library menu built from the program's library list, and the
// commands that make, open, save and close libraries, which the Library
// tab of the ribbon sends as well.
#include <wx/bmpbuttn.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/ArtIcon.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/FolderDialog.h"
#include "app/shell/SymbolIcon.h"
#include "app/view/CEditorView.h"
#include "model/core/TextIds.h"
#include "model/document/support/LocalizeUtil.h"
#include "model/document/support/ProductStrings.h"
#include "model/library/FolderLibrary.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Utf.h"

namespace {

// The pane's menu takes its commands from the first sub-menu of the menu
// resource that the ribbon's library menus share.
constexpr unsigned kLibraryMenuResource = 440;
constexpr size_t kPaneLibraryPopup = 0;

// The row's buttons: the command, its picture and its tooltip.
struct PaneTool {
  int command;
  const char* art;
  unsigned tooltip;
};
const PaneTool kPaneTools[] = {
    {CommandIds::kLibraryMenuButton, wxART_GO_DOWN, TextIds::Shell::kLibraryPaneTitle},
    {CommandIds::kNewLibrary, wxART_NEW, TextIds::Panes::kNewLibraryTip},
    {CommandIds::kLibraryFromFolder, wxART_FOLDER, TextIds::Panes::kLibraryFromFolderTip},
    {CommandIds::kOpenLibrary, wxART_FILE_OPEN, TextIds::Panes::kOpenLibraryTip},
    {CommandIds::kSaveLibraryAs, wxART_FILE_SAVE_AS, TextIds::Panes::kSaveLibraryAsTip},
};
const wxSize kToolIcon(16, 16);

// Both paths are resolved first, so a path with a leading backslash and the full path of the same
// file under the program folder count as equal. Only ASCII letters are compared without case:
// "\Office.lib" matches "\OFFICE.LIB", while names that differ in the case of an accented letter
// stay different.
bool SamePath(const std::wstring& a, const std::wstring& b) {
  return Platform::EqualsIgnoringAsciiCase(Platform::WideToUtf8(ResolveLibraryPath(a)),
                                           Platform::WideToUtf8(ResolveLibraryPath(b)));
}

}  // namespace

// Each button turns its click into a menu event carrying the command, and the binding made on the
// pane for that command hands it to RunToolCommand. A click and a menu entry with the same command
// therefore take one route. Every call adds a further set of buttons and bindings, so a pane
// should call this once.
void CLibPane::AddToolButtons(wxSizer& row) {
  for (const PaneTool& tool : kPaneTools) {
    // Window ids stop below the commands' numbers: the button keeps its
    // command apart.
    auto* button = new wxBitmapButton(this, wxID_ANY, ArtIcon(tool.art, wxART_TOOLBAR, kToolIcon));
    button->SetToolTip(LoadResString(tool.tooltip));
    // The button sends its command as a menu entry does; the pane runs it.
    button->Bind(wxEVT_BUTTON, [this, command = tool.command](wxCommandEvent&) {
      wxCommandEvent run(wxEVT_MENU, command);
      run.SetEventObject(this);
      ProcessWindowEvent(run);
    });
    // The handler does not skip the event, so a command that it takes goes no further up to the
    // parent windows.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { RunToolCommand(event.GetId()); }, tool.command);
    row.Add(button, 0, wxRIGHT, 2);
    m_toolButtons.emplace_back(tool.command, button);
  }
}

// The buttons carry automatic window ids, so a search by window id cannot find them by command;
// the pairs kept in AddToolButtons are the link. The button stays owned by the pane.
wxButton* CLibPane::GetToolButton(int command) const {
  for (const auto& [buttonCommand, button] : m_toolButtons)
    if (buttonCommand == command) return button;
  return nullptr;
}

// True says that the command belongs to the row, not that it succeeded: a cancelled dialog or a
// save that failed still gives true.
bool CLibPane::RunToolCommand(int command) {
  switch (command) {
    case CommandIds::kLibraryMenuButton:
      ShowLibraryMenu();
      return true;
    case CommandIds::kNewLibrary:
      NewLibrary();
      return true;
    case CommandIds::kLibraryFromFolder:
      CreateLibraryFromFolderDialog();
      return true;
    case CommandIds::kOpenLibrary:
      OpenLibraryFromDialog();
      return true;
    case CommandIds::kSaveLibraryAs:
      SaveActiveLibraryAs();
      return true;
    default:
      return false;
  }
}

bool CLibPane::LoadLibraryIcons(const std::wstring& path, std::vector<wxBitmap>& icons, int size) {
  ImageList read;
  std::string error;
  if (!ReadLibraryIcons(ResolveLibraryPath(path), read, error)) return false;
  // Empty icon slots are skipped, so positions in the result need not be symbol indexes: with
  // slots 0 and 2 filled and 1 empty, the icon of slot 2 lands one place after that of slot 0.
  // Icons already in the vector are kept, and a failed read has returned before adding to them.
  for (const auto& icon : read)
    if (icon) icons.push_back(SymbolIconBitmap(*icon, size));
  return true;
}

bool CLibPane::LoadLibraryIconsById(int commandId, std::vector<wxBitmap>& icons, int size) const {
  const auto found = m_catalogue.find(commandId);
  return found != m_catalogue.end() && LoadLibraryIcons(Platform::Utf8ToWide(found->second.path), icons, size);
}

void CLibPane::BuildLibraryMenu(wxMenu& menu) const {
  // The menu shows the list as it is now, while OnLibraryMenu and IsLibraryOpen look commands up
  // in m_catalogue. An entry that joined the list after the start is shown but opens nothing.
  for (const LibraryListGroup& group : LibraryList::Read(GetLibraryXMLFilePath())) {
    auto* libraries = new wxMenu;
    for (const LibraryListEntry& entry : group.entries) {
      // An entry that is no separator and has command 0 is left out, as it could not be told apart
      // when chosen. The others are check items, so that an open library can be shown ticked.
      if (entry.IsSeparator())
        libraries->AppendSeparator();
      else if (entry.commandId != 0)
        libraries->AppendCheckItem(entry.commandId, LocalizeUtil::GetLocalLibName(entry.name));
    }
    // The menu takes ownership of the sub-menu here, so it must not be deleted separately.
    menu.AppendSubMenu(libraries, LocalizeUtil::GetLocalTemplatesName(group.name));
  }
}

// Entries of the resource that are neither separators nor commands are passed over. Call this
// before BuildLibraryMenu, since the separator it ends with is what parts the commands from the
// categories.
void CLibPane::AppendLibraryCommands(wxMenu& menu) const {
  const MenuResource* commands = LoadResMenuPopup(kLibraryMenuResource, kPaneLibraryPopup);
  if (!commands) return;
  for (const MenuResource& entry : commands->entries) {
    if (entry.kind == MenuResource::Kind::kSeparator)
      menu.AppendSeparator();
    else if (entry.kind == MenuResource::Kind::kCommand)
      menu.Append(entry.id, entry.text);
  }
  if (menu.GetMenuItemCount() > 0) menu.AppendSeparator();
}

// Compares the listed path with the file path of each tab from the left and gives the first match.
// The search tab is passed over, as it shows matches and not a listed library, and so is a library
// without a path, which has no file to compare.
int CLibPane::TabOfListedLibrary(const LibraryListEntry& entry) const {
  for (int tab = 0; tab < GetTabCount(); ++tab) {
    const CSymbolListCtrl* list = GetList(tab);
    if (list != m_searchTab && !list->Library().path.empty() &&
        SamePath(list->Library().path, Platform::Utf8ToWide(entry.path)))
      return tab;
  }
  return -1;
}

bool CLibPane::IsLibraryOpen(int commandId) const {
  const auto found = m_catalogue.find(commandId);
  return found != m_catalogue.end() && TabOfListedLibrary(found->second) >= 0;
}

// The entry works as a switch. Null is also the result after closing a tab, or when the user chose
// to keep it, so callers cannot read null as a failed load.
CSymbolListCtrl* CLibPane::OnLibraryMenu(int commandId) {
  const auto found = m_catalogue.find(commandId);
  if (found == m_catalogue.end()) return nullptr;
  const LibraryListEntry& entry = found->second;
  if (const int open = TabOfListedLibrary(entry); open >= 0) {
    CloseLibraryTab(open);
    return nullptr;
  }
  // Set only after the closing branch, so the question that CloseLibraryTab may ask does not
  // appear under a busy cursor.
  wxBusyCursor busy;
  return LoadLibraryFile(ResolveLibraryPath(entry.path), Platform::Utf8ToWide(entry.download),
                         LocalizeUtil::GetLocalLibName(entry.name));
}

void CLibPane::ShowLibraryMenu() {
  wxMenu menu;
  AppendLibraryCommands(menu);
  BuildLibraryMenu(menu);
  wxWindow* button = GetToolButton(CommandIds::kLibraryMenuButton);
  // PopupMenu takes a position relative to the pane, which is also how the button's position is
  // given. A button at (4, 2) with a height of 26 opens the menu at (4, 28), right below it. The
  // menu can live on the stack because the call returns only once it is dismissed.
  if (menu.GetMenuItemCount() == 0 || !button) return;
  // The entries' checks and commands go through the pane to the frame.
  PopupMenu(&menu, button->GetPosition() + wxPoint(0, button->GetSize().y));
}

CSymbolListCtrl* CLibPane::NewLibrary() {
  auto library = std::make_unique<SymbolLibrary>();
  library->name = wxString(LoadResString(TextIds::Shell::kNewLibraryName)).utf8_string();
  // Both names start equal, so a later RenameLibraryTab changes them together.
  library->nameU = library->name;
  CSymbolListCtrl* list = AddLibraryTab(std::move(library));
  // Marked as changed although it is empty, so that closing the tab asks first.
  list->SetModified(true);
  return list;
}

CSymbolListCtrl* CLibPane::OpenLibraryFromDialog() {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                      LoadResString(TextIds::Shell::kLibraryFileFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return nullptr;
  wxBusyCursor busy;
  // Neither an address nor a name is passed: nothing can be downloaded for this path, and the
  // shown name is left to LoadLibraryFile, which may take it from the library list.
  return LoadLibraryFile(dialog.GetPath().ToStdWstring());
}

CSymbolListCtrl* CLibPane::CreateLibraryFromFolderDialog() {
  FolderDialog dialog(this, LoadResString(TextIds::Panes::kLibraryFromFolderTip));
  if (dialog.ShowModal() != wxID_OK || dialog.GetChosenFolder().empty()) return nullptr;
  return CreateLibraryFromFolder(dialog.GetChosenFolder().ToStdWstring());
}

CSymbolListCtrl* CLibPane::CreateLibraryFromFolder(const std::wstring& folder) {
  wxBusyCursor busy;
  // The source may never have been set, and calling an empty std::function throws, so it is tested
  // first. The view and its page may each be missing too, and all three cases lead to the empty
  // tab.
  CEditorView* view = m_activeView ? m_activeView() : nullptr;
  DGPage* page = view ? view->GetActivePage() : nullptr;
  auto library = std::make_unique<SymbolLibrary>();
  if (page) {
    *library = LibraryFromFolder(*page, folder);
  } else {
    // Without a drawing the symbols' items cannot be made; the tab named
    // after the folder still comes, to be filled by hand.
    library->name = FolderLibraryName(folder);
    library->nameU = library->name;
  }
  CSymbolListCtrl* list = AddLibraryTab(std::move(library));
  list->SetModified(true);
  return list;
}

bool CLibPane::SaveActiveLibraryAs() {
  const CSymbolListCtrl* list = GetList(GetActiveTab());
  // The search tab is refused here, before SaveLibraryAs can ask for a file.
  return list && list != m_searchTab && SaveLibraryAs(GetActiveTab());
}

bool CLibPane::CloseActiveLibrary() { return CloseLibraryTab(GetActiveTab()); }
