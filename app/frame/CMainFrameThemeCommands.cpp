// The commands on the frame's theme lists. The theme gallery's item i
// stands for position i - 1 of the theme list (item 0 is the document's
// own theme), the colour-set gallery's item i for position i of the colour
// sets, and a gallery's chosen item is the one clicked last. Only the
// user's own entries are deleted: a predefined one would come back with
// the next start. A new or changed entry that cannot be written stays in
// its list for this run, and the user is told that it will not come back.
#include <wx/ribbon/bar.h>

#include "app/frame/CCreateThemeClrDlg.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/ThemeColorSetEdit.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/StripCells.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/events/MindMapThemeQuery.h"
#include "app/view/events/SaveThemesEvent.h"
#include "app/view/events/ThemePartDefinedEvent.h"
#include "model/core/TextIds.h"
#include "model/render/Theme.h"
#include "model/render/gallery/MindMapThemeStrip.h"

void CMainFrame::BindThemeCommands() {
  Bind(wxEVT_MENU, &CMainFrame::OnDeleteUserTheme, this, CommandIds::kDeleteUserTheme);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateDeleteUserTheme, this, CommandIds::kDeleteUserTheme);
  Bind(wxEVT_MENU, &CMainFrame::OnDeleteColorSet, this, CommandIds::kDeleteColorSet);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateDeleteColorSet, this, CommandIds::kDeleteColorSet);
  Bind(wxEVT_MENU, &CMainFrame::OnNewColorSet, this, CommandIds::kNewColorSet);
  Bind(wxEVT_MENU, &CMainFrame::OnEditColorSet, this, CommandIds::kEditColorSet);
  Bind(EVT_MIND_MAP_THEMES, &CMainFrame::OnMindMapThemeQuery, this);
  Bind(EVT_FONT_SET_DEFINED, &CMainFrame::OnFontSetDefined, this);
  Bind(EVT_EFFECT_SET_DEFINED, &CMainFrame::OnEffectSetDefined, this);
  Bind(EVT_THEME_DEFINED, &CMainFrame::OnThemeDefined, this);
  Bind(EVT_SAVE_THEMES,
       [this](wxCommandEvent& event) { event.SetInt(ReportThemeListSaved(GetThemeLists().SaveThemeSets())); });
}

void CMainFrame::RefillGalleries(int commandId) {
  if (m_ribbon)
    ForEachRibbonElement<CRibbonListButton>(*m_ribbon, commandId,
                                            [this](CRibbonListButton& gallery) { FillGallery(gallery); });
}

void CMainFrame::OnMindMapThemeQuery(MindMapThemeQuery& query) {
  const mmThemes& themes = GetThemeLists().GetMindMapThemes();
  query.themes = &themes;
  if (query.WithPictures())
    query.pictures = StripCells(gallery::CreateMindMapThemeGalleryImage(themes), gallery::kMindMapThemeCellWidth);
}

void CMainFrame::OnFontSetDefined(FontSetDefinedEvent& event) {
  ThemeText fontSet = event.GetPart();
  if (!GetThemeLists().GetFontSets().AddTxtTheme(fontSet)) return;
  ReportThemeListSaved(GetThemeLists().SaveThemeFontSets());
  RefillGalleries(CommandIds::kThemeFontGallery);
}

void CMainFrame::OnEffectSetDefined(EffectSetDefinedEvent& event) {
  ThemeEffect effectSet = event.GetPart();
  if (!GetThemeLists().GetEffectSets().AddEffTheme(effectSet)) return;
  ReportThemeListSaved(GetThemeLists().SaveThemeEffectSets());
  RefillGalleries(CommandIds::kThemeEffectGallery);
}

void CMainFrame::OnThemeDefined(ThemeDefinedEvent& event) {
  Theme theme = event.GetPart();
  if (!GetThemeLists().GetThemes().AddTheme(theme)) return;
  ReportThemeListSaved(GetThemeLists().SaveThemeSets());
  RefillGalleries(CommandIds::kThemeGallery);
}

void CMainFrame::OnDeleteUserTheme(wxCommandEvent& /*event*/) {
  if (!ReportThemeDeletion(GetThemeLists().DeleteUserTheme(m_chosenThemeItem - 1))) return;
  m_chosenThemeItem = -1;
  RefillGalleries(CommandIds::kThemeGallery);
}

// A list that could not be written anywhere would bring the entry back at
// the next start: the user is told.
bool CMainFrame::ReportThemeDeletion(ThemeLists::Deletion deletion) {
  if (deletion == ThemeLists::Deletion::kNotSaved) ReportThemeListSaved(false);
  return deletion != ThemeLists::Deletion::kRefused;
}

bool CMainFrame::ReportThemeListSaved(bool saved) {
  if (!saved) ShowMessage(LoadResString(TextIds::Frame::kThemeListNotSaved), wxOK | wxICON_WARNING);
  return saved;
}

void CMainFrame::OnUpdateDeleteUserTheme(wxUpdateUIEvent& event) {
  event.Enable(GetThemeLists().IsUserTheme(m_chosenThemeItem - 1));
}

void CMainFrame::OnDeleteColorSet(wxCommandEvent& /*event*/) {
  if (!ReportThemeDeletion(GetThemeLists().DeleteUserColorSet(m_chosenColorSetItem))) return;
  m_chosenColorSetItem = -1;
  RefillGalleries(CommandIds::kThemeColorGallery);
}

void CMainFrame::OnUpdateDeleteColorSet(wxUpdateUIEvent& event) {
  event.Enable(GetThemeLists().IsUserColorSet(m_chosenColorSetItem));
}

void CMainFrame::OnNewColorSet(wxCommandEvent& /*event*/) {
  ThemeColors& sets = GetThemeLists().GetColorSets();
  CEditorDoc* document = GetActiveEditorDoc();
  ThemeColor* set = document ? &document->GetTheme().GetThemeColor() : sets.GetThemeClrAt(0);
  if (set) RunColorSetDialog(*set, ThemeColorSetEdit::kCreateCopy);
}

void CMainFrame::OnEditColorSet(wxCommandEvent& /*event*/) {
  if (ThemeColor* set = GetThemeLists().GetColorSets().GetThemeClrAt(m_chosenColorSetItem))
    RunColorSetDialog(*set, ThemeColorSetEdit::kEditInPlace);
}

void CMainFrame::RunColorSetDialog(ThemeColor& set, int mode) {
  const auto kind = static_cast<ThemeColorSetEdit::Mode>(mode);
  CCreateThemeClrDlg dialog(this, set, kind);
  if (dialog.ShowModal() != wxID_OK) return;
  ThemeColorSetEdit::Apply(GetThemeLists().GetColorSets(), set, kind, dialog.GetColors(), dialog.GetSetName());
  ReportThemeListSaved(GetThemeLists().SaveThemeColorSets());
  RefillGalleries(CommandIds::kThemeColorGallery);
}
