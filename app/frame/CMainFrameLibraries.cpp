// The main frame's library services: libraries opened into the library
// pane, as documents name them, as the model asks for a symbol, or as the
// user asks from the Library tab and the library menus.
#include "app/frame/CMainFrame.h"

#include <wx/image.h>
#include <wx/menu.h>

#include <string>
#include <utility>
#include <vector>

#include "app/frame/PaneNames.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/CRibbonTooltipCtrl.h"
#include "app/frame/ribbon/RibbonMenu.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/SymbolIcon.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "app/view/events/LibrarySymbolQuery.h"
#include "model/core/TextIds.h"
#include "model/library/SymbolLibrary.h"
#include "platform/core/Utf.h"

namespace {

// The library-topics gallery shows at most this many symbols, in cells of
// this size, under this title.
constexpr size_t kLibraryTopicsShown = 80;
constexpr int kLibraryTopicCell = 48;
// The library menu's tooltip lies this far right of and below the pointer.
constexpr int kLibraryTipOffset = 16;
// The menu resource of the buttons that list the libraries: its first
// sub-menu is the library pane's, the second that of Insert's template
// button and the Library tab's open button, which leave its first entry
// (the button's own command) off, the third that of Home's New button.
constexpr unsigned kLibraryMenuResource = 440;
constexpr size_t kOpenLibraryPopup = 1;

}  // namespace

void CMainFrame::BindLibraryCommands() {
  Bind(wxEVT_MENU, &CMainFrame::OnLibraryTabCommand, this, CommandIds::kRibbonNewLibrary,
       CommandIds::kRibbonCloseLibrary);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateLibraryTabCommand, this, CommandIds::kRibbonNewLibrary,
       CommandIds::kRibbonCloseLibrary);
  Bind(wxEVT_MENU, &CMainFrame::OnLibraryMenu, this, CommandIds::kLibraryMenuFirst, CommandIds::kLibraryMenuLast);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateLibraryMenu, this, CommandIds::kLibraryMenuFirst,
       CommandIds::kLibraryMenuLast);
  // The pane's own commands, when a menu sends them.
  for (const int id : {CommandIds::kNewLibrary, CommandIds::kLibraryFromFolder, CommandIds::kOpenLibrary,
                       CommandIds::kSaveLibraryAs, CommandIds::kLibraryMenuButton})
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) {
          ShowLibraryPane();
          GetLibPane()->RunToolCommand(event.GetId());
        },
        id);
  // The template button opens the backstage view, whose New page offers
  // the templates; its menu opens libraries.
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ShowBackStage(true); }, CommandIds::kInsertTemplate);
}

void CMainFrame::ShowLibraryPane() {
  wxAuiPaneInfo& pane = GetPaneMade(PaneNames::kLibrary);
  if (pane.IsShown()) return;
  pane.Show();
  m_paneManager.Update();
}

void CMainFrame::OnLibraryTabCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case CommandIds::kRibbonNewLibrary:
      GetLibPane()->NewLibrary();
      break;
    case CommandIds::kRibbonLibraryFromFolder:
      if (!GetLibPane()->CreateLibraryFromFolderDialog()) return;
      break;
    case CommandIds::kRibbonOpenLibrary:
      if (!GetLibPane()->OpenLibraryFromDialog()) return;
      break;
    case CommandIds::kRibbonSaveLibraryAs:
      GetLibPane()->SaveActiveLibraryAs();
      return;
    case CommandIds::kRibbonCloseLibrary:
      GetLibPane()->CloseActiveLibrary();
      return;
    default:
      return;
  }
  ShowLibraryPane();
}

void CMainFrame::OnUpdateLibraryTabCommand(wxUpdateUIEvent& event) {
  if (event.GetId() >= CommandIds::kRibbonLibraryNothing) event.Enable(m_libPane && m_libPane->GetTabCount() > 0);
}

void CMainFrame::OnLibraryMenu(wxCommandEvent& event) {
  ShowLibraryPane();
  GetLibPane()->OnLibraryMenu(event.GetId());
}

void CMainFrame::OnUpdateLibraryMenu(wxUpdateUIEvent& event) {
  event.Check(m_libPane && m_libPane->IsLibraryOpen(event.GetId()));
}

bool CMainFrame::AppendLibraryMenu(unsigned resource, size_t popup, wxMenu& menu) {
  if (resource != kLibraryMenuResource) return false;
  const size_t start = menu.GetMenuItemCount();
  AppendResourceMenu(menu, resource, popup, *this);
  if (popup == kOpenLibraryPopup && menu.GetMenuItemCount() > start) menu.Destroy(menu.FindItemByPosition(start));
  GetLibPane()->BuildLibraryMenu(menu);
  return true;
}

void CMainFrame::PreviewLibrariesOnHover(wxMenu& menu) {
  const auto hide = [this] {
    if (m_libraryTip) m_libraryTip->Hide();
  };
  const auto onHighlight = [this, hide](wxMenuEvent& event) {
    std::vector<wxBitmap> icons;
    if (!CRibbonTooltipCtrl::IsLibraryCommand(event.GetMenuId()) ||
        !GetLibPane()->LoadLibraryIconsById(event.GetMenuId(), icons, CRibbonTooltipCtrl::kIconSize) || icons.empty())
      return hide();
    if (!m_libraryTip) m_libraryTip = new CRibbonTooltipCtrl(this);
    m_libraryTip->ShowIcons(std::move(icons), wxGetMousePosition() + wxPoint(kLibraryTipOffset, kLibraryTipOffset));
  };
  const auto bindTo = [&](wxMenu& each) {
    each.Bind(wxEVT_MENU_HIGHLIGHT, onHighlight);
    each.Bind(wxEVT_MENU_CLOSE, [hide](wxMenuEvent& event) {
      hide();
      event.Skip();
    });
  };
  bindTo(menu);
  for (wxMenuItem* item : menu.GetMenuItems())
    if (wxMenu* libraries = item->GetSubMenu()) bindTo(*libraries);
}

CSymbolListCtrl* CMainFrame::LoadLibraryFile(const std::wstring& path) {
  CSymbolListCtrl* list = GetLibPane()->LoadLibraryFile(path);
  if (list) ShowLibraryPane();
  return list;
}

void CMainFrame::LoadLibraryFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) LoadLibraryFile(Platform::Utf8ToWide(path));
}

bool CMainFrame::FindLibraryFile(const std::string& libraryName, const std::string& symbolName, std::string& xml) {
  const std::string fileName = libraryName.substr(libraryName.rfind('\\') + 1);
  if (GetLibPane()->FindSymbol(fileName, symbolName, xml)) return true;
  // Documents name the library; a name that climbs out of the program's
  // library folder opens nothing.
  if (libraryName.find("..") != std::string::npos) return false;
  if (!LoadLibraryFile(L"\\library\\" + Platform::Utf8ToWide(libraryName) + L".dgt")) return false;
  return GetLibPane()->FindSymbol(fileName + ".dgt", symbolName, xml);
}

void CMainFrame::OnLibraryShape(LibraryShapeQuery& query) {
  if (!FindLibraryFile(query.Library(), query.Shape(), query.xml)) query.xml.clear();
}

void CMainFrame::OnLibrarySymbol(LibrarySymbolQuery& query) {
  query.hasActiveTab = GetLibPane()->GetList(GetLibPane()->GetActiveTab()) != nullptr;
  GetLibPane()->GetSymbolData(query.Index(), query.xml, query.name);
}

void CMainFrame::OnRedrawLibraryIcons(wxCommandEvent& /*event*/) {
  if (DGPage* page = GetActivePage()) GetLibPane()->RedrawActiveLibraryIcons(*page);
}

void CMainFrame::OnAddFloorPlanDimensions(wxCommandEvent& /*event*/) {
  if (DGPage* page = GetActivePage()) GetLibPane()->AddActiveLibraryFloorPlanDimensions(*page);
}

void CMainFrame::FillLibraryTopicsGallery(CRibbonListButton& gallery) {
  gallery.RemoveAllItems();
  const CSymbolListCtrl* list = m_libPane ? m_libPane->GetList(m_libPane->GetActiveTab()) : nullptr;
  if (!list) return;
  const SymbolLibrary& library = list->Library();
  std::vector<std::wstring> names;
  std::vector<wxBitmap> icons;
  for (size_t i = 0; i < library.symbols.size() && i < kLibraryTopicsShown; ++i) {
    names.push_back(Platform::Utf8ToWide(library.symbols[i].name));
    const Gdiplus::Bitmap* icon = i < library.icons.size() ? library.icons[i].get() : nullptr;
    wxImage image = icon ? SymbolIconBitmap(*icon).ConvertToImage() : wxImage(kSymbolIconSize, kSymbolIconSize);
    image.Rescale(kLibraryTopicCell, kLibraryTopicCell, wxIMAGE_QUALITY_HIGH);
    icons.emplace_back(image);
  }
  gallery.LoadItems(LoadResString(TextIds::Frame::kLibraryTopicsTitle), names, icons);
}
