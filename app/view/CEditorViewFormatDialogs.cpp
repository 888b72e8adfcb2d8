// The commands of the format dialogs: the Format Shape sheet opened on one
// of its pages, and following the active item while it is shown; the size
// and position dialog of the active item; the vector text dialog; the
// theme definition sheet and the saving of the theme list. The main
// window keeps one sheet for the whole run: the first opening makes it,
// later ones turn its page and load the selection again.
#include <utility>

#include "app/format/CDefineThemeDlg.h"
#include "app/format/CFormatShapeDlg.h"
#include "app/format/CGeometry.h"
#include "app/format/CVectorTextDlg.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFillPaints.h"
#include "app/view/events/SaveThemesEvent.h"
#include "app/view/events/ThemePartDefinedEvent.h"
#include "model/core/TextIds.h"
#include "model/render/Theme.h"

namespace {

constexpr const char* kGeometryHelpTopic = "geometry.htm";
constexpr const char* kVectorTextHelpTopic = "vectortext.htm";
constexpr const char* kDefineThemeHelpTopic = "defaultformat.htm";
// The default-format mode opens on the connector's line page, the effects
// mode on the fill page.
constexpr int kDefaultFormatFirstPage = 5;
constexpr int kEffectsFirstPage = 0;

// The commands and the page each opens.
constexpr std::pair<int, int> kSheetCommands[] = {{CommandIds::kFormatGradientFill, CFormatShapeDlg::kFillPage},
                                                  {CommandIds::kFormatTextureFill, CFormatShapeDlg::kFillPage},
                                                  {CommandIds::kFormatHatchFill, CFormatShapeDlg::kFillPage},
                                                  {CommandIds::kFormatFill, CFormatShapeDlg::kFillPage},
                                                  {CommandIds::kFormatLineGradient, CFormatShapeDlg::kLineColorPage},
                                                  {CommandIds::kFormatLine, CFormatShapeDlg::kLineColorPage},
                                                  {CommandIds::kFormatLineWeight, CFormatShapeDlg::kLineStylePage},
                                                  {CommandIds::kFormatLineDash, CFormatShapeDlg::kLineStylePage},
                                                  {CommandIds::kFormatArrows, CFormatShapeDlg::kLineStylePage},
                                                  {CommandIds::kFormatShadow, CFormatShapeDlg::kShadowPage}};

}  // namespace

// The fill, line colour and shadow entries need a selection, as the
// commands beside them in their galleries do; the weight and dash entries
// are always on, the arrows' follow the arrow gallery.
void CEditorView::BindFormatSheetCommands() {
  using namespace CommandIds;
  for (const auto& [command, page] : kSheetCommands)
    Bind(wxEVT_MENU, &CEditorView::OnFormatSheetCommand, this, command);
  for (const int id : {kFormatGradientFill, kFormatTextureFill, kFormatHatchFill, kFormatFill, kFormatLineGradient,
                       kFormatLine, kFormatShadow})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, id);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateLineArrows, this, kFormatArrows);
  Bind(wxEVT_MENU, &CEditorView::OnGeometryDialog, this, kSizeAndPosition);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, kSizeAndPosition);
  Bind(wxEVT_MENU, &CEditorView::OnVectorText, this, kVectorText);
  Bind(wxEVT_MENU, &CEditorView::OnDefineTheme, this, kDefineTheme);
  Bind(wxEVT_MENU, &CEditorView::OnCreateThemeEffects, this, kCreateThemeEffects);
  Bind(wxEVT_MENU, &CEditorView::OnSaveThemes, this, kSaveThemes);
}

void CEditorView::OnGeometryDialog(wxCommandEvent&) {
  ShowHelpTopic(kGeometryHelpTopic);
  DGItem* item = GetActiveObj();
  if (!item) return;
  CGeometry dialog(this, *item);
  dialog.ShowModal();
}

void CEditorView::OnVectorText(wxCommandEvent&) {
  ShowHelpTopic(kVectorTextHelpTopic);
  if (IsToolBusy()) return;
  CVectorTextDlg dialog(this, this);
  dialog.ShowModal();
}

// The document's theme takes the formats in place; kept as a theme, it
// joins the main frame's themes as well.
void CEditorView::OnDefineTheme(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  ShowHelpTopic(kDefineThemeHelpTopic);
  CDefineThemeDlg sheet(this, LoadResString(TextIds::View::kDefineThemeCaption), this, kDefaultFormatFirstPage,
                        ThemeDefinition::kDefaultFormat, GalleryTextureFolder());
  if (sheet.ShowModal() != wxID_OK) return;
  m_pEditorDoc->SetModified(true);
  if (!sheet.GetDefinition().IsSaveAsTheme()) return;
  ThemeDefinedEvent event(m_pEditorDoc->GetTheme());
  TellTopLevelWindow(event);
}

void CEditorView::OnCreateThemeEffects(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  CDefineThemeDlg sheet(this, "Create Theme Effects", this, kEffectsFirstPage, ThemeDefinition::kEffects,
                        GalleryTextureFolder());
  if (sheet.ShowModal() != wxID_OK) return;
  EffectSetDefinedEvent event(sheet.GetDefinition().GetEffectSet());
  TellTopLevelWindow(event);
}

// The main window writes its list and tells a failure itself.
void CEditorView::OnSaveThemes(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  wxCommandEvent save(EVT_SAVE_THEMES);
  save.SetInt(-1);
  TellTopLevelWindow(save);
  if (save.GetInt() == 1) ShowMessage(LoadResString(TextIds::View::kThemesSaved), wxOK | wxICON_INFORMATION);
}

void CEditorView::OnFormatSheetCommand(wxCommandEvent& event) {
  for (const auto& [command, page] : kSheetCommands)
    if (command == event.GetId()) return ShowFormatShapeDialog(page);
}

// Opened without an active item, the sheet lets go of the item it showed
// last, which may have gone since.
void CEditorView::ShowFormatShapeDialog(int page) {
  CFormatShapeDlg* sheet = CFormatShapeDlg::Find(this);
  if (!sheet) sheet = new CFormatShapeDlg(wxGetTopLevelParent(this), this, GalleryTextureFolder());
  if (DGItem* item = GetActiveObj()) {
    sheet->ShowPage(page);
    sheet->LoadShapeFormat(item, this);
  } else {
    sheet->GetState().SetView(this);
    sheet->GetState().ForgetItem();
    sheet->InitThemePaints();
    sheet->ShowPage(page);
  }
  sheet->Show();
  sheet->Raise();
}

void CEditorView::ReloadFormatShapeDialog() {
  CFormatShapeDlg* sheet = CFormatShapeDlg::Find(this);
  if (sheet && sheet->IsShown()) sheet->LoadShapeFormat(GetActiveObj(), this);
}
