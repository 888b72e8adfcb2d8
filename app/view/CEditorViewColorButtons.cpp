// The ribbon's page colour button: the colour picked in its theme palette
// goes to the active page as one undo step. The fill and line colour
// buttons are the quick formats' commands.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"

void CEditorView::BindColorButtonCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnColorButton, this, CommandIds::kPageColorButton);
}

void CEditorView::OnColorButton(wxCommandEvent& event) {
  const long colorRef = event.GetInt();
  // A negative colour would end a preview; a command only applies.
  if (colorRef >= 0) ApplyGalleryPageColor(colorRef, *this, false);
}
