// The main frame's library services: libraries opened into the library
// pane, as documents name them or as the model asks for a symbol.
#include "app/frame/CMainFrame.h"
#include "app/frame/PaneNames.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/view/LibraryShapeQuery.h"
#include "platform/core/Utf.h"

CSymbolListCtrl* CMainFrame::LoadLibraryFile(const std::wstring& path) {
  CSymbolListCtrl* list = m_libPane->LoadLibraryFile(path);
  wxAuiPaneInfo& pane = m_paneManager.GetPane(PaneNames::kLibrary);
  if (list && !pane.IsShown()) {
    pane.Show();
    m_paneManager.Update();
  }
  return list;
}

void CMainFrame::LoadLibraryFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) LoadLibraryFile(Platform::Utf8ToWide(path));
}

bool CMainFrame::FindLibraryFile(const std::string& libraryName, const std::string& symbolName, std::string& xml) {
  const std::string fileName = libraryName.substr(libraryName.rfind('\\') + 1);
  if (m_libPane->FindSymbol(fileName, symbolName, xml)) return true;
  // Documents name the library; a name that climbs out of the program's
  // library folder opens nothing.
  if (libraryName.find("..") != std::string::npos) return false;
  if (!LoadLibraryFile(L"\\library\\" + Platform::Utf8ToWide(libraryName) + L".dgt")) return false;
  return m_libPane->FindSymbol(fileName + ".dgt", symbolName, xml);
}

void CMainFrame::OnLibraryShape(LibraryShapeQuery& query) {
  if (!FindLibraryFile(query.Library(), query.Shape(), query.xml)) query.xml.clear();
}

void CMainFrame::OnRedrawLibraryIcons(wxCommandEvent& /*event*/) {
  if (DGPage* page = GetActivePage()) m_libPane->RedrawActiveLibraryIcons(*page);
}

void CMainFrame::OnAddFloorPlanDimensions(wxCommandEvent& /*event*/) {
  if (DGPage* page = GetActivePage()) m_libPane->AddActiveLibraryFloorPlanDimensions(*page);
}
