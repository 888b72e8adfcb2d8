// The ribbon's page colour button: the colour picked in its theme palette,
// or in the colour dialog its palette offers, goes to the active page as
// one undo step. The fill and line colour buttons are the quick formats'
// commands.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "model/render/format/DGColor.h"

void CEditorView::BindColorButtonCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnColorButton, this, CommandIds::kPageColorButton);
  Bind(wxEVT_MENU, &CEditorView::OnMorePageColors, this, CommandIds::kMorePageColors);
}

void CEditorView::OnColorButton(wxCommandEvent& event) {
  const long colorRef = event.GetInt();
  // A negative colour would end a preview; a command only applies.
  if (colorRef >= 0) ApplyGalleryPageColor(colorRef, *this, false);
}

// A colour from the dialog is the user's own: no theme tint applies.
void CEditorView::OnMorePageColors(wxCommandEvent& /*event*/) {
  if (const auto asked = AskColor(DGColor(0xFF, 0, 0, 0))) ApplyGalleryPageColor(*asked, *this, false);
}
