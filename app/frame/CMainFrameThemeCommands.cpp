// The commands on the frame's theme lists. The theme gallery's item i
// stands for position i - 1 of the theme list (item 0 is the document's
// own theme), and the gallery's chosen item is the one clicked last.
#include <wx/ribbon/bar.h>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/shell/CommandIds.h"

void CMainFrame::BindThemeCommands() {
  Bind(wxEVT_MENU, &CMainFrame::OnDeleteUserTheme, this, CommandIds::kDeleteUserTheme);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateDeleteUserTheme, this, CommandIds::kDeleteUserTheme);
}

void CMainFrame::OnDeleteUserTheme(wxCommandEvent& /*event*/) {
  if (!m_themeLists.DeleteUserTheme(m_chosenThemeItem - 1)) return;
  m_chosenThemeItem = -1;
  if (m_ribbon)
    ForEachRibbonElement<CRibbonListButton>(*m_ribbon, CommandIds::kThemeGallery,
                                            [this](CRibbonListButton& gallery) { FillGallery(gallery); });
}

void CMainFrame::OnUpdateDeleteUserTheme(wxUpdateUIEvent& event) {
  event.Enable(m_themeLists.IsUserTheme(m_chosenThemeItem - 1));
}
