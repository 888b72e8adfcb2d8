// The quick styles of the document's theme on the selected shapes: the
// gallery's item, or the item whose menu was opened, gives the shapes its
// shape format and its text format together as one undo step. The menus of
// the galleries' items also make a quick style the document's default for
// new shapes and a theme the default of new documents.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"
#include "model/undo/DocumentSettingsEdit.h"

void CEditorView::BindQuickStyleCommands() {
  for (const int id : {CommandIds::kQuickStyleGallery, CommandIds::kApplyQuickStyle})
    Bind(wxEVT_MENU, &CEditorView::OnQuickStyle, this, id);
  Bind(wxEVT_MENU, &CEditorView::OnSetDefaultQuickStyle, this, CommandIds::kSetDefaultQuickStyle);
  Bind(wxEVT_MENU, &CEditorView::OnSetDefaultTheme, this, CommandIds::kSetDefaultTheme);
}

// The gallery's hover and its click take the same course: the click is
// the preview made permanent.
void CEditorView::OnQuickStyle(wxCommandEvent& event) {
  if (ActiveClipFrame() || event.GetInt() < 0) return;
  ApplyGalleryQuickStyle(*this, event.GetInt(), false);
}

// The default is part of the document's settings, so it is undone with them.
void CEditorView::OnSetDefaultQuickStyle(wxCommandEvent& event) {
  if (m_pEditorDoc) DocumentSettingsEdit::SetDefaultQuickStyle(*m_pEditorDoc, event.GetInt());
}

// Item 0 of the theme gallery is the document's own theme, item i the theme
// list's position i - 1.
void CEditorView::OnSetDefaultTheme(wxCommandEvent& event) {
  const int position = event.GetInt() - 1;
  if (position >= 0) GetGlobalConfig().DefaultTheme = position;
}
