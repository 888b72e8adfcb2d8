// The commands on the frame's theme lists. The theme gallery's item i
// stands for position i - 1 of the theme list (item 0 is the document's
// own theme), the colour-set gallery's item i for position i of the colour
// sets, and a gallery's chosen item is the one clicked last. Only the
// user's own entries are deleted: a predefined one would come back with
// the next start.
#include <wx/ribbon/bar.h>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/StripCells.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/MindMapThemeQuery.h"
#include "model/render/gallery/MindMapThemeStrip.h"

void CMainFrame::BindThemeCommands() {
  Bind(wxEVT_MENU, &CMainFrame::OnDeleteUserTheme, this, CommandIds::kDeleteUserTheme);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateDeleteUserTheme, this, CommandIds::kDeleteUserTheme);
  Bind(wxEVT_MENU, &CMainFrame::OnDeleteColorSet, this, CommandIds::kDeleteColorSet);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateDeleteColorSet, this, CommandIds::kDeleteColorSet);
  Bind(EVT_MIND_MAP_THEMES, &CMainFrame::OnMindMapThemeQuery, this);
}

void CMainFrame::RefillGalleries(int commandId) {
  if (m_ribbon)
    ForEachRibbonElement<CRibbonListButton>(*m_ribbon, commandId,
                                            [this](CRibbonListButton& gallery) { FillGallery(gallery); });
}

void CMainFrame::OnMindMapThemeQuery(MindMapThemeQuery& query) {
  const mmThemes& themes = m_themeLists.GetMindMapThemes();
  query.themes = &themes;
  if (query.WithPictures())
    query.pictures = StripCells(gallery::CreateMindMapThemeGalleryImage(themes), gallery::kMindMapThemeCellWidth);
}

void CMainFrame::OnDeleteUserTheme(wxCommandEvent& /*event*/) {
  if (!ReportThemeDeletion(m_themeLists.DeleteUserTheme(m_chosenThemeItem - 1))) return;
  m_chosenThemeItem = -1;
  RefillGalleries(CommandIds::kThemeGallery);
}

// A list that could not be written anywhere would bring the entry back at
// the next start: the user is told.
bool CMainFrame::ReportThemeDeletion(ThemeLists::Deletion deletion) {
  constexpr unsigned kThemeListNotSaved = 65206;
  if (deletion == ThemeLists::Deletion::kNotSaved)
    ShowMessage(LoadResString(kThemeListNotSaved), wxOK | wxICON_WARNING);
  return deletion != ThemeLists::Deletion::kRefused;
}

void CMainFrame::OnUpdateDeleteUserTheme(wxUpdateUIEvent& event) {
  event.Enable(m_themeLists.IsUserTheme(m_chosenThemeItem - 1));
}

void CMainFrame::OnDeleteColorSet(wxCommandEvent& /*event*/) {
  if (!ReportThemeDeletion(m_themeLists.DeleteUserColorSet(m_chosenColorSetItem))) return;
  m_chosenColorSetItem = -1;
  RefillGalleries(CommandIds::kThemeColorGallery);
}

void CMainFrame::OnUpdateDeleteColorSet(wxUpdateUIEvent& event) {
  event.Enable(m_themeLists.IsUserColorSet(m_chosenColorSetItem));
}
